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
// The running half of the fight (what the handlers below do) is the playback flow; here they are
// wired only.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include "base/Value.h"

#include <array>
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

    // The playback handlers, wired here; the playback flow fills them.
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
};

} // namespace qz::ui::displays::fight
