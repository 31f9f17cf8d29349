#pragma once
// The dice treasure hunt's prize table (DataCenter::tanbaoData): the 20 entries of record "die" of
// table "Huodong" (its `prize` object, "0" ... "19" -> {type, quantity}), and the gain counts of
// the last gains reply, for the gains window:
//
//   auto* hunt = data::manager<TanBaoManager>();
//   if (!hunt->tanbaoItems) hunt->tanbaoItems = hunt->getTanBaoItems();   // once, by the board page
//
// An entry's codes and grade come from its kind string (TanBaoItemIcon's TYPE_ codes, the wish
// star 24000043 and the seclusion item 24000053); the grades of the skill and material prizes come
// from where the entry sits in the table (9-11 and 12-17). A kind the client does not know keeps
// its place with codes 0 and grade 0. No record, or no `prize`, gives an empty list.
#include "base/Object.h"
#include "base/Value.h"
#include "qz/game/dataCenter/managers/ITanBaoManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine::textures {
class TextureAtlas;
}
namespace kit::data {
class ListCollection;
}

namespace qz::ui::displays::qiyu::tanbao {

// One entry of the prize table.
class TanBaoItemInfo : public base::Object {
public:
    std::int32_t index = 0;
    // The item id of an item prize, else the prize kind code.
    std::int32_t itemid = 0;
    std::int32_t count = 0;
    // 0 to 6.
    std::int32_t level = 0;
    // Always itemid.
    std::int32_t type = 0;
};

class TanBaoManager final : public base::Object, public game::dataCenter::managers::ITanBaoManager {
public:
    static constexpr std::int32_t XUYUAN_ITEM = 24000043;
    static constexpr std::int32_t BIGUAN_ITEM = 24000053;

    // The prize list, entry k at position k (a hole where the table skips a key); null until the
    // board page first builds.
    std::optional<std::vector<std::shared_ptr<TanBaoItemInfo>>> tanbaoItems;
    // The gain count of each entry from the last gains reply; null until then.
    base::Value gains = nullptr;

    // A new list built from the table; stores nothing.
    std::vector<std::shared_ptr<TanBaoItemInfo>> getTanBaoItems() const;
    // The entry at position `at` whose index is `at`; null when there is none.
    std::shared_ptr<TanBaoItemInfo> itemAt(std::int64_t at) const;
    // The gains window's rows: gold, silver, each ninjutsu and material grade of the list, the wish
    // star, the seclusion item; each {type, itemid, level, count, poolid, atlas}. Empty without gains.
    std::shared_ptr<kit::data::ListCollection> getGainsData(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t poolid) const;
};

} // namespace qz::ui::displays::qiyu::tanbao
