#pragma once
// The gate-climbing contest's data manager (DataCenter::xueZhanData). The battle module's replies
// go to the contest screens by data key ("xueZhanIndex", "xueZhanGateInfo",
// "xueZhanYesterdayBuffer", "xueZhanNodeBuffer", "xueZhanNodePrize") or open the contest's
// pop-ups. It remembers whether the player is back from a contest fight, the rank prize not yet
// shown, and the ranking window, which counts only while it is open. The contest screens send
// their requests to the battle module themselves; the manager sends only the re-open after a
// fight.
#include "qz/game/dataCenter/managers/IXueZhanDataManager.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/ui/data/KeptPopUp.h"

#include "base/Object.h"

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class XueZhanDataManager final : public base::Object, public managers::IXueZhanDataManager {
public:
    // The buff kinds: the attribute a buff raises (the yesterday-buff choice sends one as `type`).
    static constexpr const char* HP_TYPE = "hp";
    static constexpr const char* MP_TYPE = "mp";
    static constexpr const char* ATK_TYPE = "atk";
    static constexpr const char* DEF_TYPE = "def";

    // Set when the player leaves a contest fight; the events page and the contest hub page clear it
    // when they are shown again from the page cache, or disposed.
    bool inBattle = false;

    void onOpenResult(const managers::Rec<managers::battle::BattleOpenInfo>& info) override;
    void onShowGate(const managers::Rec<managers::battle::BattleGateInfo>& info) override;
    void onShowYestodayBuff(const managers::Rec<managers::battle::BattleYestodayBuff>& buff) override;
    void onShowNodeBuff(const managers::Rec<managers::battle::BattleNodeBuff>& buff) override;
    void onShowNodePrize(const managers::Rec<managers::battle::BattleNodePrize>& prize) override;
    // Goes to the ranking window while it is open; dropped otherwise.
    void onPaiHang(const managers::Rec<managers::battle::BattlePaiHang>& ranking) override;
    // The lost fight's result pop-up.
    void onBattleFail(const managers::Rec<managers::battle::BattleResult>& result) override;
    // Kept until shown: at once when the events page shows the contest's cell, else the next time
    // it does (showPaiHangRizeWindow).
    void onShowPaihangPrize(const managers::Rec<managers::battle::BattlePaihangPrize>& prize) override;

    // A new ranking window, the one before it closed first.
    void showRankWindow();
    // Takes the ranking window down; the window's close calls it.
    void closeRankWindow();
    // The rank prize's window, when one is pending.
    void showPaiHangRizeWindow();
    // Back from a contest fight: to the contest hub page "09" (or the events page "04" without the
    // split of the contest) when `swapPage`, then the contest is opened again.
    void onBattleEnd(bool swapPage);

    // The ranking window while it is open; null otherwise.
    std::shared_ptr<engine::display::DisplayObject> rankWindow() const { return _rankWindow.open(); }
    const managers::Rec<managers::battle::BattlePaihangPrize>& prizeData() const { return _prizeData; }

private:
    managers::Rec<managers::battle::BattlePaihangPrize> _prizeData;
    KeptPopUp<game::handlers::DataScreen> _rankWindow;
};

} // namespace qz::ui::data
