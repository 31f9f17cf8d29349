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
// reports its end when started. The queue and its playing are RoundPlayer's, shared with the
// ordinary round; this class translates the guild record and keeps its buff gap, pause and duels.
#include "base/Callback.h"
#include "qz/skills/battle/RoundPlayer.h"

#include <cstdint>
#include <memory>

namespace qz::skills::base {
class SkillBaseSmart;
}

namespace qz::ui::displays::family::familyFight {

class FFFightReportOne;
class FFFightReportRound;
class FFFightTeam;

class FFBattleOneRound : public qz::skills::battle::RoundPlayer {
public:
    using OneFightOverFunction = ::base::Callback<void(std::int32_t round, std::int32_t index)>;

    static constexpr std::int32_t TIME_GAP_BUFF_SKILL = 250;
    static constexpr std::int32_t TIME_GAP_SMART_SKILL = 2000;

    FFBattleOneRound(std::int32_t round, std::shared_ptr<FFFightReportRound> report, OverFunction overFunc,
                     std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells,
                     std::shared_ptr<qz::skills::battle::BattleRes> battleRes,
                     std::shared_ptr<Traced> traced = nullptr);
    ~FFBattleOneRound() override;

    void setFuncOneFightOver(OneFightOverFunction function) { _funcOneFightOver = std::move(function); }
    // The face of member `pos` of team 1 (side 1) or team 2; 0 beyond the side's members.
    std::int32_t getFace(std::int32_t side, std::int32_t pos) const override;
    static std::shared_ptr<qz::skills::base::SkillBaseSmart> castSkillSmart(const SkillPtr& skill);

    // What the tests look at.
    bool startPending() const { return intervalPending(); }
    bool waited() const { return _waitTime; }

private:
    void afterStart(const SkillPtr& started) override;
    void actionEnded(const SkillPtr& skill) override;
    // Consecutive duels start together, also past one that ended at once.
    bool startsBesideRunning() const override { return true; }
    void released() override;

    void createBuffSkills();
    void createBuffSkillForTeam(const FFFightTeam& team, std::int32_t side);
    void createFightSkills();
    void createOneFight(std::int32_t index, const FFFightReportOne& action);

    std::shared_ptr<FFFightReportRound> _fightReportRound;
    OneFightOverFunction _funcOneFightOver;
    bool _waitTime = false;
};

} // namespace qz::ui::displays::family::familyFight
