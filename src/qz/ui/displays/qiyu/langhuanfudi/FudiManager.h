#pragma once
// The prize dig's definitions between visits to the events hub (DataCenter::fudiManager): the
// grades' definitions of the last query reply that carried any (entry k - 1 is grade k), the event
// they were last asked for and the event of the latest reply. The hub's refresh asks for the
// definitions again at a new event, or while none are held.
//
// Ownership: holds the definitions.
#include "base/Object.h"
#include "qz/game/dataCenter/managers/IFudiManager.h"

#include <memory>
#include <optional>
#include <vector>

namespace qz::net::data::huodong {
class FudisInfo;
}

namespace qz::ui::displays::qiyu::langhuanfudi {

class FudiManager final : public base::Object, public game::dataCenter::managers::IFudiManager {
public:
    using Fudis = std::vector<std::shared_ptr<net::data::huodong::FudisInfo>>;

    bool hasFudis() const override { return fudis.has_value(); }

    // None until a query reply carries definitions.
    std::optional<Fudis> fudis;
};

} // namespace qz::ui::displays::qiyu::langhuanfudi
