#pragma once
// One round of a guild fight report played over the replay page's portraits. At construction the
// round becomes its queue of skill animations: with `showBuff`, the passive skills of team 1 and
// then of team 2 as buff animations, pass by pass (every member's first passive before anyone's
// second); then one animation per action of `fight`. Started, it plays the queue:
//
//   - a buff is followed by the next buff 250 ms later (a one-shot timer on the loop clock), unless
//     the next buff's caster is busy: then it waits until nothing runs any more;
//   - the first duel (smart skill) comes 2000 ms after the last buff was started, once a round;
//   - consecutive duels start together, in one frame; a round without buffs starts them at once;
//   - any other animation (full screen) plays alone: the next one waits until nothing runs.
// A start that comes first cancels the pending timer. After every animation but a buff the
// action-over callback gets (round, action index); when the queue is empty and nothing runs, the
// round-over callback gets the round.
//
//   auto round = base::make<FFBattleOneRound>(0, record, overFunc, layer, cells, res, traced);
//   round->setFuncOneFightOver(actionEnded);  ... load round->resNeedVec() ...  round->start();
//
// Cells: cells[0] team 1's portraits, cells[1] any other team's, each by round, then position.
// Report positions and ids are outside input: a position without a portrait makes its animation
// end at once when its turn comes (its action still reports its end), an id the catalogue lacks
// or a passive id that is no buff queues nothing, an action without targets queues nothing (each
// traced once per id or action within one `Traced` set: the battle's). A round with nothing queued
// reports its end when started.
#include "base/Callback.h"
#include "base/Object.h"
#include "qz/skills/battle/BattleResNeed.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
} // namespace engine::display
namespace qz::skills::base {
class SkillBase;
class SkillBaseSmart;
} // namespace qz::skills::base
namespace qz::skills::battle {
class BattleRes;
}

namespace qz::ui::displays::family::familyFight {

class FFFightReportOne;
class FFFightReportRound;
class FFFightTeam;

class FFBattleOneRound : public ::base::Object {
public:
    using Cells = std::vector<std::vector<std::vector<std::shared_ptr<engine::display::DisplayObject>>>>;
    using OverFunction = ::base::Callback<void(std::int32_t)>;
    using OneFightOverFunction = ::base::Callback<void(std::int32_t round, std::int32_t index)>;
    using SkillPtr = std::shared_ptr<qz::skills::base::SkillBase>;
    // What was already traced as unplayable (ids, and actions as "round/index").
    using Traced = std::set<std::string>;

    static constexpr std::int32_t TIME_GAP_BUFF_SKILL = 250;
    static constexpr std::int32_t TIME_GAP_SMART_SKILL = 2000;

    FFBattleOneRound(std::int32_t round, std::shared_ptr<FFFightReportRound> report, OverFunction overFunc,
                     std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells,
                     std::shared_ptr<qz::skills::battle::BattleRes> battleRes,
                     std::shared_ptr<Traced> traced = nullptr);
    ~FFBattleOneRound() override;

    void setFuncOneFightOver(OneFightOverFunction function) { _funcOneFightOver = std::move(function); }
    // Starts the next animation; with `previous`, only when it is the last one started (or nothing
    // runs).
    void start(const SkillPtr& previous = nullptr);
    // Halts the running animations without a notice and cancels the pending start.
    void stop();
    void dispose();

    bool running() const { return !_vecStartedSkill.empty(); }
    std::vector<qz::skills::battle::BattleResNeed> resNeedVec() const;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> roleCellsInStartedSkills() const;
    std::shared_ptr<engine::display::DisplayObject> getCell(std::int32_t round, std::int32_t side,
                                                            std::int32_t pos) const;
    // The face of member `pos` of team 1 (side 1) or team 2; 0 beyond the side's members.
    std::int32_t getFace(std::int32_t side, std::int32_t pos) const;
    static std::shared_ptr<qz::skills::base::SkillBaseSmart> castSkillSmart(const SkillPtr& skill);

    // What the tests look at.
    std::int32_t round() const { return _round; }
    const std::deque<SkillPtr>& queue() const { return _skillVec; }
    const std::vector<SkillPtr>& started() const { return _vecStartedSkill; }
    bool startPending() const { return _intervalId != 0; }
    bool waited() const { return _waitTime; }
    // Animations taken from the queue that have ended (or ended at once without a portrait).
    std::int32_t skillFinishNum() const { return _skillFinishNum; }

private:
    void createBuffSkills();
    void createBuffSkillForTeam(const FFFightTeam& team, std::int32_t side);
    void createFightSkills();
    void createOneFight(std::int32_t index, const FFFightReportOne& action);
    SkillPtr make(std::int32_t id, const char* what);
    // Traces `what` once per key in the battle's set.
    void traceOnce(const std::string& key, const std::string& what);
    std::shared_ptr<engine::display::DisplayObject> cellFor(const SkillPtr& skill, std::int32_t side, std::int32_t pos);
    void schedule(std::int32_t delay);
    void timerStart();
    void oneSkillStopHandler(const SkillPtr& skill);
    void actionOver(const SkillPtr& skill);
    void allStoppedHandler();
    void stopInterval();

    std::shared_ptr<FFFightReportRound> _fightReportRound;
    std::int32_t _round;
    std::deque<SkillPtr> _skillVec;
    std::vector<SkillPtr> _vecStartedSkill;
    OverFunction _overFunc;
    std::shared_ptr<engine::display::DisplayObjectContainer> _container;
    Cells _uiCells;
    OneFightOverFunction _funcOneFightOver;
    std::shared_ptr<qz::skills::battle::BattleRes> _battleRes;
    bool _waitTime = false;
    std::int32_t _skillFinishNum = 0;
    // The pending delayed start; 0 when none (timer ids start at 1).
    std::uint32_t _intervalId = 0;
    std::shared_ptr<Traced> traced_;
    // Animations given a missing portrait: they end at once when their turn comes.
    std::set<const qz::skills::base::SkillBase*> lacking_;
    bool disposed_ = false;
};

} // namespace qz::ui::displays::family::familyFight
