#pragma once
// The fight page, page "07" (full-screen): every server fight report is played here. A report
// (setData with the key "", a FightReport or its plain object) chooses the music and the
// background by its type, gets an effect set for the fight start and the three round starts, and,
// once the effects' resources are in, the page's atlases ("ui_fight" and "ui_quest_bg_" + the
// background id); then the page builds: background, initiative picture, the skip button (on the
// interface root itself, hidden), a column of fighter cards per round for the first three rounds
// (left team's and right team's member of each position) with their face icons, and the battle
// playback over the two icon vectors. The first column flies in.
//
//   ui->createFightView(report);     // switches to "07" and hands the report to the page
//
// Report types: 1 robbery, 2 arena, 3 gate war, 4 campaign, 5 world boss, 6 cross-server, 7 ring,
// 92 dungeon. Music on delivery: "fight" (1, 4, 7, 92), "xuezhan" (2, 3, 6), "kouyelaixi" (5); on
// a rebuild type 6 plays "fight". Background: "xuezhan" (3), the chapter's (4), "kouyelaixi" (5),
// "xianren" otherwise. Type 5 sets the skip wait (WarDataLink::jumpRound) to 1 and hides the right
// fighters' HP ("?"), type 6 sets it to 0; type 4 shows "?" as the right team's morale. With a
// skip wait of 3 or more the skip timer never runs.
//
// A report delivered while the page is built releases what the last one built (disposeView) and
// rebuilds through reInitUI; the page cache's hooks do the same around a stay in the cache.
//
// Mended: a background id without an atlas (a campaign report without `extra.chapter`, a chapter
// outside the table) falls back to "xianren", traced; a report holding fewer rounds than
// min(result.round, 3) gets columns for the rounds it has, traced.
//
// Playback: the fight start effect (index 0) waits for the first column and the battle's
// resources, whichever comes last, then round start 1 (index 1), the initiative intro (the picture
// shrinks over the first card of the side with more morale, equal morale counting as the left, then
// settles on its plate) and round 0. Each later column arrives after the round before it has ended;
// its round start effect (index 2, 3) starts its round. Each skill's end lands on the cards of its
// round by attack type: 0 the damages last to first and the stuns of its talent effects, 1 the
// rebound on the attacker's side, 2 the first damage, 4 a revival, 5 the end of a stun. Half a
// second (five timer ticks) after the last round, or at once when the enabled skip button is
// pressed, showResultPage plays "bg" and opens what follows by report type: 6 the arena list "05"
// (skip wait 4), 5 the world boss's prize, with the card flip switch on 2 "05" and on a win the
// card flip pop-up, 1 the robbery's outcome ("04", "0401" or the result page, then the delayed
// pop-ups), otherwise the result page "0701". skipFightScene ends the fight for the world boss's
// page "0502".
//
// Skip button: a tap anywhere but on the button shows or hides it; the timer counts a call at once
// and one a second and enables it past jumpRound x 10 calls (type 3 at the first); pressed before,
// it shows "队长，敌况未明，不能跳过战斗".
//
// Decided: a report of more than three rounds ends after its third as after its last (a fourth
// round has no cards); with no plate on the side that moves first the initiative picture stays
// where its tween left it. Mended: the pending showResultPage goes with skipFightScene,
// disposeView and dispose, so it never runs on a page that is gone nor hands over twice; the end of
// effect 1, 2 or 3 or of the intro without a battle, and an arrival without an effect set, start
// nothing (traced). A round without fighters (a report of no rounds, a first round without
// members) has no column to wait for: the fight ends there as after its last round.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include "base/Value.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::animation {
class Tween;
}
namespace engine::display {
class DisplayObject;
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace qz::net::data::fight {
class FightReport;
class FightReportDamage;
} // namespace qz::net::data::fight
namespace qz::skills {
class Battle;
}
namespace qz::skills::effects {
class EffectSet;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::fight {

class FightRoleCell;

class FightPage : public UIWindow, public data::FightPageCalls {
public:
    using ReportPtr = std::shared_ptr<qz::net::data::fight::FightReport>;
    using IconVector = std::vector<std::shared_ptr<engine::display::DisplayObject>>;

    static constexpr const char* ATLAS = "ui_fight";
    static constexpr const char* BG_ATLAS = "ui_quest_bg_";
    // The rounds that get a column and a round start effect.
    static constexpr std::int32_t MAX_ROUNDS = 3;
    // The skip counter's value once skipping is allowed.
    static constexpr std::int32_t JUMP_ENABLED = 10000;
    // Timer ticks from the last round's end to showResultPage.
    static constexpr std::int32_t RESULT_TICKS = 5;
    // The initiative picture's shrink.
    static constexpr double XIANSHOU_SECONDS = 0.5;

    FightPage();
    ~FightPage() override;

    // The report as a FightReport record, or its plain object decoded into one; anything else
    // (or null) is traced and ignored.
    static ReportPtr reportOf(const base::Value& data, const char* who);
    // The background of a report's chapter (campaign reports), "xianren" (traced) when it has none.
    static std::string chapterBackground(const qz::net::data::fight::FightReport& report);
    // The background id of the report type (see above).
    static std::string getBgId(const qz::net::data::fight::FightReport& report);

    void setData(std::string_view key, const base::Value& data) override;
    void initUI() override;
    void addToCache() override;
    void createFromCache() override;
    void dispose() override;

    const ReportPtr& fightReport() const { return _data; }

    // The steps of the build.
    void initEffect();
    void effectSetLoadOkHandler();
    void reInitUI();
    void initRoundCell();
    void createRoleCellByRound(std::int32_t round);
    // The two morale plates (the initiative intro calls it).
    void createQiShiView();
    std::shared_ptr<engine::display::Sprite> createQiShiSp(std::int32_t qishi, const std::string& name,
                                                           std::int32_t side);
    void disposeView();

    // The playback handlers.
    virtual void battleLoadOk();
    virtual void battRoundOverHandler(std::int32_t round);
    virtual void battleSkillOverHandler(std::int32_t round, std::int32_t index, std::int32_t attactType,
                                        std::shared_ptr<qz::net::data::fight::FightReportDamage> info,
                                        const base::Value& telantEffects, const base::Value& removeEffects);
    virtual void oneEffectStopHandler(std::int32_t index);
    virtual void onCellMoveEnd(std::int32_t index);
    virtual void configJumpBtnEnabel();
    virtual void btnTouchEventHandle(engine::events::Event* event);
    virtual void touchEventHandle(engine::events::Event* event);
    void skipFightScene() override;
    virtual void showResultPage();
    // The second and third columns, after rounds 0 and 1.
    void showmemberRound2();
    void showmemberRound3();
    // The initiative intro: plates and picture, its tween, round 0, the picture onto its plate.
    void xianshouAni();
    void oncomp();
    void xianshou();

    // What the tests (and the playback flow) look at.
    bool isCreated() const { return _isCreated; }
    bool dataChanged() const { return _dataChanged; }
    std::int32_t jumpSecond() const { return _jumpSecond; }
    const std::vector<std::vector<std::shared_ptr<FightRoleCell>>>& cells() const { return _cells; }
    const std::vector<IconVector>& leftTeamCells() const { return _leftTeamCells; }
    const std::vector<IconVector>& rightTeamCells() const { return _rightTeamCells; }
    const std::shared_ptr<qz::skills::Battle>& battle() const { return _battle; }
    const std::shared_ptr<qz::skills::effects::EffectSet>& effectSet() const { return _effectSet; }
    const std::shared_ptr<engine::display::Sprite>& effectBattleContainer() const { return _effectBattleContainer; }
    const std::shared_ptr<engine::display::Sprite>& rolePanel() const { return _rolePanel; }
    const std::shared_ptr<components::QZButton>& btnJump() const { return _btnJump; }
    const std::shared_ptr<engine::display::Image>& xianshouImg() const { return _xianshouImg; }
    const std::shared_ptr<engine::display::Image>& backgroundImage() const { return _bgImage; }
    const std::shared_ptr<engine::display::Sprite>& team1QiShi() const { return _team1QiShi; }
    const std::shared_ptr<engine::display::Sprite>& team2QiShi() const { return _team2QiShi; }
    std::int32_t poolid() const { return _poolid; }
    std::int32_t totalMoveCount() const { return _totalMoveCount; }
    const std::array<bool, 3>& aryMoveEndOK() const { return _aryMoveEndOK; }
    bool battleLoaded() const { return _batlleLoadOK; }
    // The top of the column shown last (stage pixels).
    std::int32_t columnTop() const { return _columnTop; }

protected:
    // The state of one report's play, as a new report or a return from the cache starts it.
    void resetFightState();
    // Listening to "touch" on the interface root.
    void listenToRoot(bool on);
    void makeBackground();
    void makeXianshou();
    // Skip timer rule, cards, effect container on top, the battle, the first column.
    void buildFight();
    void removeQiShi();
    static void headLoadComplete() {}
    // Clears and forgets the battle (forgotten first: the ends it reports while clearing find
    // nothing to start); the effect set and the battle end together through endPlayback.
    void clearBattle();
    // The battle cleared and showResultPage half a second (RESULT_TICKS) later.
    void endAfterLastRound();
    void clearXianshouTween();
    // Whether the event's target is the skip button or a part of it.
    bool onJumpButton(const engine::events::Event& event) const;

    std::int32_t _poolid = 0;
    std::int32_t _jumpSecond = 0;
    bool _isCreated = false;
    bool _dataChanged = false;
    bool _batlleLoadOK = false;
    std::int32_t _totalMoveCount = 0;
    std::int32_t _moveEndNum = 0;
    std::int32_t _moveRound = 0;
    std::int32_t _columnTop = 0;
    std::shared_ptr<engine::display::Image> _xianshouImg;
    std::shared_ptr<components::QZButton> _btnJump;
    ReportPtr _data;
    std::shared_ptr<engine::display::Image> _bgImage;
    std::string _bgId;
    std::shared_ptr<engine::display::Sprite> _rolePanel;
    std::vector<std::vector<std::shared_ptr<FightRoleCell>>> _cells;
    std::vector<IconVector> _leftTeamCells;
    std::vector<IconVector> _rightTeamCells;
    std::shared_ptr<qz::skills::Battle> _battle;
    std::shared_ptr<qz::skills::effects::EffectSet> _effectSet;
    std::shared_ptr<engine::display::Sprite> _effectBattleContainer;
    std::array<bool, 3> _aryMoveEndOK{};
    std::shared_ptr<engine::display::Sprite> _team1QiShi;
    std::shared_ptr<engine::display::Sprite> _team2QiShi;
    bool _listening = false;
    std::shared_ptr<engine::animation::Tween> _xianshouTween;
};

} // namespace qz::ui::displays::fight
