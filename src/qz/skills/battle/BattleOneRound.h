#pragma once
// One round of a fight report played: at construction the round is translated into its queue of
// skill animations (the showdown alone for a special round; else, for round 0 with the passive
// buffs on, every member's passive buffs round-robin, team 1 then team 2; then per action its main
// animation or talent follow-up, its multi-buff, the revivals of its targets, its rebound and the
// attacker's revival; a removal alone when the action removes buffs). When started it plays the
// queue one animation at a time, except that a buff followed by a buff on a free cell starts it
// 250 ms later on the loop clock (platform::setInterval); the next animation starts from the stop
// callback of the last one running. After every finished animation but a plain buff (type 4) the
// action-ended callback gets (round, index, kind, record, talent effects, removed buffs); when the
// queue is empty and nothing runs, the round-over callback gets the round.
//
//   auto round = base::make<BattleOneRound>(0, record, overFunc, layer, cells, res);
//   round->setFuncOneFightOver(actionEnded);
//   ... load round->resNeedVec() ... round->start();   round->stop();   round->dispose();
//
// Cells: cells[0] team 1's, cells[1] any other team's, each by round, then position. Report
// positions are outside input: a cell the screen did not supply is none (traced), and an
// animation given a missing cell ends at once when its turn comes, without starting. A skill id
// the catalogue lacks, or a passive id that is no buff, queues nothing (traced once per id for the
// ids of one `Traced` set: the battle's). A round with nothing to play reports its end when
// started. Actions whose `effect` is 1 have their skill written to 21019999 and show no main
// animation; revival records get their `team` written.
//
// stop() halts the running animations without a notice and leaves them in the started list (no
// later start resumes them). dispose() clears every stop callback before disposing, so nothing
// calls back into the round.
#include "base/Callback.h"
#include "base/Object.h"
#include "base/Value.h"
#include "qz/skills/battle/BattleResNeed.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <vector>

namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
} // namespace engine::display
namespace qz::net::data::fight {
class FightReportDamage;
class FightReportOne;
class FightReportRound;
class FightTeam;
} // namespace qz::net::data::fight
namespace qz::skills::base {
class SkillBase;
}

namespace qz::skills::battle {

class BattleRes;

class BattleOneRound : public ::base::Object {
public:
    using Cells = std::vector<std::vector<std::vector<std::shared_ptr<engine::display::DisplayObject>>>>;
    using OverFunction = ::base::Callback<void(std::int32_t)>;
    using OneFightOverFunction =
        ::base::Callback<void(std::int32_t round, std::int32_t index, std::int32_t attactType,
                              std::shared_ptr<qz::net::data::fight::FightReportDamage> info,
                              const ::base::Value& telantEffects, const ::base::Value& removeEffects)>;
    // Ids already traced as unplayable.
    using Traced = std::set<std::int32_t>;

    static constexpr std::int32_t TIME_GAP_BUFF_SKILL = 250;
    static constexpr std::int32_t TIME_GAP_SMART_SKILL = 1000;

    BattleOneRound(std::int32_t round, std::shared_ptr<qz::net::data::fight::FightReportRound> report,
                   OverFunction overFunc, std::shared_ptr<engine::display::DisplayObjectContainer> container,
                   Cells uiCells, std::shared_ptr<BattleRes> battleRes, std::shared_ptr<Traced> traced = nullptr);
    ~BattleOneRound() override;

    // Starts the next animation; with `skill`, only when it is the last one started (or nothing is).
    void start(const std::shared_ptr<qz::skills::base::SkillBase>& skill = nullptr);
    void stop();
    void dispose();
    void setFuncOneFightOver(OneFightOverFunction function) { _funcOneFightOver = std::move(function); }
    std::vector<BattleResNeed> resNeedVec() const;
    // Appends an animation to the queue with the round's container (the translation's last step;
    // tests build queues with it).
    void queue(std::shared_ptr<qz::skills::base::SkillBase> skill);

    bool running() const { return !_vecStartedSkill.empty(); }
    std::int32_t round() const { return _round; }
    std::int32_t skillFinishNum() const { return _skillFinishNum; }
    // What the tests look at: the queue and the started animations.
    const std::deque<std::shared_ptr<qz::skills::base::SkillBase>>& queue() const { return _skillVec; }
    const std::vector<std::shared_ptr<qz::skills::base::SkillBase>>& started() const { return _vecStartedSkill; }
    bool intervalPending() const { return _intervalId != 0; }

    std::shared_ptr<engine::display::DisplayObject> getCell(std::int32_t round, std::int32_t team, std::int32_t pos);
    std::int32_t getFace(std::int32_t team, std::int32_t pos) const;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> roleCellsInStartedSkills() const;

private:
    using SkillPtr = std::shared_ptr<qz::skills::base::SkillBase>;

    void createFightSkills();
    void createBuffSkills();
    void createBuffSkillForTeam(const qz::net::data::fight::FightTeam& team, std::int32_t teamNo);
    void createOneFight(std::int32_t index, qz::net::data::fight::FightReportOne& action);
    // The animation of `id`, or null (traced once per id).
    SkillPtr make(std::int32_t id, const char* what);
    // A cell of this round; a missing one marks `skill` to end at once.
    std::shared_ptr<engine::display::DisplayObject> cellFor(const SkillPtr& skill, std::int32_t team, std::int32_t pos);
    void oneSkillStopHandler(const SkillPtr& skill);
    void finished(const SkillPtr& skill);
    void allStoppedHandler();
    void stopInterval();
    void intervalTick();

    std::shared_ptr<qz::net::data::fight::FightReportRound> _fightReportRound;
    std::int32_t _round;
    std::deque<SkillPtr> _skillVec;
    std::vector<SkillPtr> _vecStartedSkill;
    std::int32_t _skillFinishNum = 0;
    OverFunction _overFunc;
    std::shared_ptr<engine::display::DisplayObjectContainer> _container;
    Cells _uiCells;
    OneFightOverFunction _funcOneFightOver;
    std::shared_ptr<BattleRes> _battleRes;
    // The pending 250 ms timer; 0 when none (timer ids start at 1).
    std::uint32_t _intervalId = 0;
    std::shared_ptr<Traced> traced_;
    std::set<const qz::skills::base::SkillBase*> lacking_;
    bool disposed_ = false;
};

} // namespace qz::skills::battle
