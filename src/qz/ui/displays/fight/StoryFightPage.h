#pragma once
// The prologue fight page, page "0702" (full-screen): the two scripted fights of the new player's
// prologue. Nothing is sent or received: the page is told which fight to play (setData with the
// key "" and {id}), builds that fight's report from the fixed table in StoryFightPage.cpp and plays
// it with the battle playback over the fighter cards of the fight page. Before each round the
// fighters speak their lines one by one, 2 s apart, in a speech bubble over the speaker's face;
// only then does the round's intro effect run and the round play.
//
//   playerCreateData: showEffect1 ends → setData("", {id: 1})   fight 1, one round
//                     → showEffect2 (then the cards are released)
//                     showEffect2 ends → "0702", setData("", {id: 2})   fight 2, three rounds
//                     → showEffect3
//
// The first delivery loads the four intro effects (fight start, round banners 0 to 2), then the
// atlases "ui_fight" and "ui_game_start_bg" ("bg" fills the stage). The round-0 lines start when
// both the cards have arrived and the battle's resources are in: 1 s after the load when it came
// last, 2 s after the last card otherwise.
//
// Mended: a fight asked for while another plays first releases the one playing (its battle, cards,
// dialogue timer and intro effects stop); the dialogue timer ends with the page. Decided: a
// delivery without a numeric id is traced and ignored; one that comes while the first build loads
// replaces the fight asked for, so the last one asked for plays.
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Sprite;
} // namespace engine::display
namespace qz::net::data::fight {
class FightMember;
class FightReport;
class FightReportDamage;
class FightReportOne;
class FightReportRound;
} // namespace qz::net::data::fight
namespace qz::skills {
class Battle;
}
namespace qz::skills::effects {
class EffectSet;
}

namespace qz::ui::displays::fight {

class FightRoleCell;
class FightSpeekText;

class StoryFightPage : public UIWindow {
public:
    using ReportPtr = std::shared_ptr<qz::net::data::fight::FightReport>;
    using RoundPtr = std::shared_ptr<qz::net::data::fight::FightReportRound>;
    using IconVector = std::vector<std::shared_ptr<engine::display::DisplayObject>>;

    static constexpr const char* ATLAS = "ui_fight";
    static constexpr const char* BG_ATLAS = "ui_game_start_bg";

    // One spoken line: `pos` 1 a member of team 1 (left), 2 of team 2; `index` its place in the team.
    struct Line {
        std::int32_t index = 0;
        std::int32_t pos = 0;
        std::string content;
    };
    // Per round, the lines still to be spoken.
    using Talks = std::vector<std::vector<Line>>;
    // A damage as the builders take it.
    struct Hit {
        std::int32_t pos = 0;
        std::int32_t damage = 0;
    };

    // The report builders: new records at every call.
    static RoundPtr createNewFightReportRound();
    static std::shared_ptr<qz::net::data::fight::FightMember> getMember(std::int32_t face, const std::string& name,
                                                                        std::int32_t hp, std::int32_t mp);
    static std::shared_ptr<qz::net::data::fight::FightReportOne> getFightReportOne(std::int32_t fromTeam,
                                                                                   std::int32_t fromPos,
                                                                                   std::int32_t skill,
                                                                                   std::int32_t toTeam,
                                                                                   const std::vector<Hit>& list);
    static std::vector<std::shared_ptr<qz::net::data::fight::FightReportDamage>> getDamangeList(
        const std::vector<Hit>& list);
    // Fight 1 (one round) and fight 2 (three rounds, the last one special).
    static std::vector<RoundPtr> GetStoryFightRound1();
    static std::vector<RoundPtr> GetStoryFightReportRound2();
    // The lines of fight 1 for id 1, of fight 2 for any other id; one list per round.
    static Talks getTalkById(std::int32_t id);

    StoryFightPage();
    ~StoryFightPage() override;

    void setData(std::string_view key, const base::Value& data) override;
    void initUI() override;
    void dispose() override;

    void effectSetLoadOkHandler();
    void createUIByFight(std::int32_t fightId);
    void removeFightUI();
    void initRoundCell();
    void createRoleCellByRound(std::int32_t round);
    void showmemberRound2();
    void showmemberRound3();
    void speak();

    // The playback handlers.
    virtual void battleLoadOk();
    virtual void onCellMoveEnd(std::int32_t index);
    virtual void oneEffectStopHandler(std::int32_t index);
    virtual void battleSkillOverHandler(std::int32_t round, std::int32_t index, std::int32_t attactType,
                                        std::shared_ptr<qz::net::data::fight::FightReportDamage> info,
                                        const base::Value& telantEffects, const base::Value& removeEffects);
    virtual void battRoundOverHandler(std::int32_t round);

    // What the tests look at.
    const ReportPtr& fightReport() const { return _data; }
    std::int32_t fightId() const { return _fightId; }
    std::int32_t fightRoundId() const { return _fightRoundId; }
    bool battleLoaded() const { return _batlleLoadOK; }
    const std::vector<std::vector<std::shared_ptr<FightRoleCell>>>& cells() const { return _cells; }
    const std::vector<IconVector>& leftTeamCells() const { return _leftTeamCells; }
    const std::vector<IconVector>& rightTeamCells() const { return _rightTeamCells; }
    const std::shared_ptr<qz::skills::Battle>& battle() const { return _battle; }
    const std::shared_ptr<qz::skills::effects::EffectSet>& effectSet() const { return _effectSet; }
    const std::shared_ptr<engine::display::Sprite>& rolePanel() const { return _rolePanel; }
    const std::shared_ptr<FightSpeekText>& talkTxt() const { return _talkTxt; }
    const Talks& talks() const { return _talks; }
    const std::shared_ptr<engine::display::Sprite>& effectRoundContainer() const { return _effectRoundContainer; }
    const std::shared_ptr<engine::display::Sprite>& effectBattleContainer() const { return _effectBattleContainer; }

private:
    static void headLoadComplete() {}

    std::int32_t _poolid = 0;
    std::int32_t _playerId = -1;
    std::int32_t _fightId = 1;
    std::int32_t _fightRoundId = 0;
    bool _batlleLoadOK = false;
    std::int32_t _totalMoveCount = 0;
    std::int32_t _moveEndNum = 0;
    std::int32_t _moveRound = 0;
    std::int32_t _speekDelay = 0;
    std::shared_ptr<engine::display::Sprite> _rolePanel;
    ReportPtr _data;
    std::vector<std::vector<std::shared_ptr<FightRoleCell>>> _cells;
    std::vector<IconVector> _leftTeamCells;
    std::vector<IconVector> _rightTeamCells;
    std::shared_ptr<qz::skills::Battle> _battle;
    std::shared_ptr<qz::skills::effects::EffectSet> _effectSet;
    std::shared_ptr<engine::display::Sprite> _effectBattleContainer;
    std::shared_ptr<engine::display::Sprite> _effectRoundContainer;
    std::shared_ptr<FightSpeekText> _talkTxt;
    Talks _talks;
    std::array<bool, 3> _aryMoveEndOK{};
};

} // namespace qz::ui::displays::fight
