#pragma once
// The guild fight replay, page "0515" (full screen, not cached): a guild fight report played round
// by round. setData (any key, an FFFightReport or its plain object) sets the skip level
// (WarDataLink::jumpRound) to 0, prepares the opening effect (key 1) and plays the music of the
// report type ("xuezhan" 2, 3, 6; "kouyelaixi" 5, which also sets the skip level to 1; "fight"
// otherwise). Once the effect's resources are in, the atlases "ui_fight" and "ui_quest_bg_xuezhan"
// load and the page builds: background, the skip button (on the interface root itself, hidden),
// the card layer, the skip counter (only while the skip level is at most 2), every card and
// portrait of every round, then round 0's cards slide in (100 ms apart) with the info panel (gate,
// team 1's name, its four bonuses).
//
//   ui->swapPage("0515");  page->setData("familyGuanZhanRes", report);
//
// Playback: when round 0's cards are in, the playback (FFBattle) is made and loads; the opening
// effect plays; its end starts round 0. The end of every action lowers the HP of the cards its
// damages name (not in a special round); the end of a round brings in the next round's cards (a
// round whose team 1 continues keeps team 1's portraits of the round before in place), whose
// arrival starts it. The last round's end clears the playback on the next frame and switches to
// "0513"; music and skip level stay as they are.
//
// Skip: the counter (the shared 100 ms timer, 10 ticks, a call at once) enables the button past
// jumpRound x 10 calls; a tap anywhere but on the button shows or hides it; pressed before, it
// tells "队长，敌况未明，不能跳过战斗"; after, "bg" plays, the skip level becomes 4 and "0513" shows.
//
// Mended: a report of no rounds, or anything but a report, returns to "0513" on the next frame; a
// first round without showBuff makes its own portraits, as does a later one for a position the
// round before had none at; a round without cards starts at once. Decided: a second report handed
// to a page already replaying is ignored (traced): each showing is a new page. dispose() at any
// stage cancels every timer, leaves nothing on the juggler and takes the skip button off the root.
#include "qz/ui/displays/UIWindow.h"

#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::skills::effects {
class EffectSet;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::family::familyFight {

class FFBattle;
class FFFightReport;
class FFFightRoleCell;

class FFFightPage : public UIWindow {
public:
    using ReportPtr = std::shared_ptr<FFFightReport>;
    using IconVector = std::vector<std::shared_ptr<engine::display::DisplayObject>>;

    static constexpr const char* ATLAS = "ui_fight";
    static constexpr const char* BG_ATLAS = "ui_quest_bg_";
    // The skip counter's value once skipping is allowed.
    static constexpr std::int32_t JUMP_ENABLED = 10000;
    // The page shown after the replay.
    static constexpr const char* RETURN_PAGE = "0513";

    FFFightPage();
    ~FFFightPage() override;

    // The report as an FFFightReport, or its plain object decoded into one; null for anything else.
    static ReportPtr _fightReport(const base::Value& data);
    // The background id: "xuezhan" for every report.
    static std::string getBgId() { return "xuezhan"; }
    static std::string musicOf(std::int32_t type);

    void setData(std::string_view key, const base::Value& data) override;
    void initUI() override;
    void dispose() override;

    const ReportPtr& fightReport() const { return _data; }

    // The steps of the build.
    void initEffect();
    void effectSetLoadOkHandler();
    void initRoundCell();
    void createRoleCellByRound(std::int32_t round);
    void showFFFightInfo(std::int32_t round);
    void removeFightInfo();
    std::shared_ptr<components::QZIconLabel> getQzIconLabel(const std::string& icon, const std::string& text);
    void showResultPage();
    void disposeView();

    // The handlers.
    virtual void onCellMoveEnd(std::int32_t id);
    virtual void battleLoadOk();
    virtual void oneEffectStopHandler(std::int32_t index);
    virtual void battleSkillOverHandler(std::int32_t round, std::int32_t index);
    virtual void battRoundOverHandler(std::int32_t round);
    virtual void btnTouchEventHandle(engine::events::Event* event);
    virtual void touchEventHandle(engine::events::Event* event);
    virtual void configJumpBtnEnabel();

    // What the tests look at.
    std::int32_t jumpSecond() const { return _jumpSecond; }
    std::int32_t moveRound() const { return _moveRound; }
    const std::vector<std::vector<std::shared_ptr<FFFightRoleCell>>>& cells() const { return _cells; }
    const std::vector<IconVector>& leftTeamCells() const { return _leftTeamCells; }
    const std::vector<IconVector>& rightTeamCells() const { return _rightTeamCells; }
    const std::shared_ptr<FFBattle>& battle() const { return _battle; }
    const std::shared_ptr<qz::skills::effects::EffectSet>& effectSet() const { return _effectSet; }
    const std::shared_ptr<engine::display::Sprite>& effectBattleContainer() const { return _effectBattleContainer; }
    const std::shared_ptr<engine::display::Sprite>& rolePanel() const { return _rolePanel; }
    const std::shared_ptr<components::QZButton>& btnJump() const { return _btnJump; }
    const std::shared_ptr<engine::text::TextField>& curGuanShu() const { return _curGuanShu; }
    const std::shared_ptr<engine::text::TextField>& curTeamName() const { return _curTeamName; }
    std::vector<std::shared_ptr<components::QZIconLabel>> bonusLabels() const
    {
        return {_hpIcon, _atkIcon, _defIcon, _mpIcon};
    }
    std::int32_t poolid() const { return _poolid; }
    // The top of the cards of the round shown last (stage pixels).
    std::int32_t columnTop() const { return _columnTop; }

protected:
    void listenToRoot(bool on);
    // All cards of the round being placed are in: the playback is made (round 0) or started.
    void roundArrived();
    // After the last round: the playback cleared, "0513".
    void replayOver();
    void leave();
    static void headLoadComplete() {}

    std::shared_ptr<components::QZButton> _btnJump;
    ReportPtr _data;
    std::shared_ptr<engine::display::Sprite> _rolePanel;
    std::shared_ptr<engine::display::Image> _bgImage;
    std::int32_t _poolid = 0;
    std::vector<std::vector<std::shared_ptr<FFFightRoleCell>>> _cells;
    std::vector<IconVector> _leftTeamCells;
    std::vector<IconVector> _rightTeamCells;
    std::shared_ptr<FFBattle> _battle;
    std::shared_ptr<qz::skills::effects::EffectSet> _effectSet;
    std::shared_ptr<engine::display::Sprite> _effectBattleContainer;
    std::int32_t _jumpSecond = 0;
    std::int32_t _totalMoveCount = 0;
    std::int32_t _moveEndNum = 0;
    std::int32_t _moveRound = 0;
    std::int32_t _columnTop = 0;
    std::shared_ptr<engine::text::TextField> _curGuanShu, _curTeamName;
    std::shared_ptr<components::QZIconLabel> _hpIcon, _atkIcon, _defIcon, _mpIcon;
    bool _listening = false;
    bool _built = false;
    bool _leaving = false;
};

} // namespace qz::ui::displays::family::familyFight
