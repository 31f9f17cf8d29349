#pragma once
// The titles manager (DataCenter::chengHaoData): a title of the player's team that the server
// reports changed (the achievement push) brings the stored "teamRes" up to date and shows the
// upgrade notice. The stored title of that id takes the pushed level, last level and availability
// (its time obtained and remaining validity stay); a title the list lacks is appended as pushed.
// The record is delivered again at once, so the shown team screens rebuild their titles page, and
// a ChengHaoUpGrade of the title opens: at once for 102, 106, 107 and every id above 1000, queued
// behind the open pop-up for the others (the later of two queued shows first).
//
// Without a stored "teamRes" the notice still opens and nothing is stored; a title the table lacks
// updates and delivers the list but opens no notice. Both are traced. The manager keeps no state.
#include "base/Object.h"
#include "qz/game/dataCenter/managers/IChengHaoManager.h"

namespace qz::ui::displays::chenghao {

class ChengHaoManager final : public base::Object, public game::dataCenter::managers::IChengHaoManager {
public:
    void showChengHaoUpGrade(
        const game::dataCenter::managers::Rec<game::dataCenter::managers::player::ChengJiuInfo>& info) override;

    // Whether the notice of that title waits for the pop-up queue.
    static bool queued(std::int32_t id);
};

} // namespace qz::ui::displays::chenghao
