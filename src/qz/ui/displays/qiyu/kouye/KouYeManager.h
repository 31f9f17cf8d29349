#pragma once
// The world boss's data manager (DataCenter::kouyeData): keeps what the boss's replies leave
// between screens, turns rankings into the rows of the ranking lists, opens the ranking window and
// decides what follows a fight's playback or the event's end. It holds no timer and sends one
// request, the leave (27/8).
//
// - onPaiHang keeps the last result and opens KouYePaiHangWindow in its last-result mode.
// - showPrize keeps one prize record (1 a fight's, 2 a place's, 3 the summary), replacing any
//   pending one; with `now` it shows it at once. A fight prize so waits for the playback's end.
// - showPrizeNow, when the battle page's playback ends or the boss's hub page comes into view:
//   the battle page on stage goes back to "0502" (skipFightScene); a place prize or the summary
//   ends the event (the log queue dropped, 27/8, "09" with the contest hub switch, else "04", the
//   campaign's skip rule at 4); then the pending record's pop-up: the summary's ranking window for
//   places from 11 (none up to 10, who get the place prize), the items of a fight or place prize
//   (scrolls 25070001, silver -2, gold -1, each only above 0) in LiBaoInfoWindow "bag". The record
//   is cleared whatever happened.
//
// The fight page "0502" keeps its state here while it is away: the player's last state, the last
// live ranking and the attack lines not yet shown (oldest first).
//
// Ownership: holds the records it keeps; the windows it opens belong to the pop-up layer.
#include "base/Object.h"
#include "base/Value.h"
#include "qz/game/dataCenter/managers/IKouYeManager.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace kit::data {
class ListCollection;
}
namespace qz::net::data::worldboss {
class WorldBossActivePaiHang;
class WorldBossAttackInfo;
class WorldBossPlayerInfo;
class WorldBossSummary;
} // namespace qz::net::data::worldboss

namespace qz::ui::displays::qiyu::kouye {

class PaiHangData;

namespace managers = game::dataCenter::managers;

class KouYeManager final : public base::Object, public managers::IKouYeManager {
public:
    static constexpr std::int32_t FIGHT_PRIZE = 1;
    static constexpr std::int32_t PAIHANG_PRIZE = 2;
    static constexpr std::int32_t SUMMARY = 3;
    // The training scroll of the prizes.
    static constexpr std::int32_t SCROLL_ITEM = 25070001;

    using AttackQueue = std::deque<managers::Rec<managers::worldboss::WorldBossAttackInfo>>;
    using Rows = std::vector<std::shared_ptr<PaiHangData>>;

    void onPaiHang(const managers::Rec<managers::worldboss::WorldBossPaiHang>& ranking) override;
    void showPrize(std::int32_t kind, const base::Value& record, bool now) override;
    void showPrizeNow() override;

    // The last result's rows: "desc", the killing blow (index 0), then the places by falling
    // damage (the kept list is left sorted). Empty without a result, its killing blow or its list.
    std::shared_ptr<kit::data::ListCollection> getPaiHangListData(const base::Value& atlas,
                                                                  const base::Value& numAtlas);
    // The same over the summary, headed "worldBossDesc".
    std::shared_ptr<kit::data::ListCollection> getWorldBossSummary(const base::Value& atlas,
                                                                   const base::Value& numAtlas);
    // The live ranking's rows: the places by falling damage (the ranking's list left sorted), no
    // heading, no killing blow, no atlases.
    static Rows getDamageRankListData(const managers::Rec<managers::worldboss::WorldBossActivePaiHang>& ranking);

    // The fight page's kept state.
    managers::Rec<managers::worldboss::WorldBossActivePaiHang> tmpDamageRankData;
    // The attack lines not yet shown; none until the fight page makes the queue.
    std::optional<AttackQueue> tmpPlayerDamageInfo;
    managers::Rec<managers::worldboss::WorldBossPlayerInfo> tmpPlayerInfo;
    // The summary of the event that ended last; read by the summary's heading row.
    managers::Rec<managers::worldboss::WorldBossSummary> worldBossSummaryData;

    std::int32_t prizeType() const { return _prizeType; }
    const base::Value& prizeItem() const { return _prizeItem; }
    const managers::Rec<managers::worldboss::WorldBossPaiHang>& paiHangData() const { return _paiHangData; }

private:
    void showPrizeWindow();

    std::int32_t _prizeType = 0;
    managers::Rec<managers::worldboss::WorldBossPaiHang> _paiHangData;
    base::Value _prizeItem = nullptr;
};

} // namespace qz::ui::displays::qiyu::kouye
