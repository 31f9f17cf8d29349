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
// calls back into the round. The queue and its playing are RoundPlayer's, shared with the guild
// replay's round; this class translates the ordinary record and keeps the buff overlap.
#include "base/Callback.h"
#include "base/Value.h"
#include "qz/skills/battle/RoundPlayer.h"

#include <cstdint>
#include <memory>

namespace qz::net::data::fight {
class FightReportDamage;
class FightReportOne;
class FightReportRound;
class FightTeam;
} // namespace qz::net::data::fight

namespace qz::skills::battle {

class BattleOneRound : public RoundPlayer {
public:
    using OneFightOverFunction =
        ::base::Callback<void(std::int32_t round, std::int32_t index, std::int32_t attactType,
                              std::shared_ptr<qz::net::data::fight::FightReportDamage> info,
                              const ::base::Value& telantEffects, const ::base::Value& removeEffects)>;

    static constexpr std::int32_t TIME_GAP_BUFF_SKILL = 250;
    static constexpr std::int32_t TIME_GAP_SMART_SKILL = 1000;

    BattleOneRound(std::int32_t round, std::shared_ptr<qz::net::data::fight::FightReportRound> report,
                   OverFunction overFunc, std::shared_ptr<engine::display::DisplayObjectContainer> container,
                   Cells uiCells, std::shared_ptr<BattleRes> battleRes, std::shared_ptr<Traced> traced = nullptr);
    ~BattleOneRound() override;

    void setFuncOneFightOver(OneFightOverFunction function) { _funcOneFightOver = std::move(function); }
    std::int32_t getFace(std::int32_t team, std::int32_t pos) const override;

private:
    void afterStart(const SkillPtr& started) override;
    void actionEnded(const SkillPtr& skill) override;
    bool startsBesideRunning() const override { return false; }
    void released() override;

    void createFightSkills();
    void createBuffSkills();
    void createBuffSkillForTeam(const qz::net::data::fight::FightTeam& team, std::int32_t teamNo);
    void createOneFight(std::int32_t index, qz::net::data::fight::FightReportOne& action);
    // The revival of the member `record` stands for, on `team`.
    void queueRevival(std::int32_t index, std::int32_t direction, std::int32_t team,
                      const std::shared_ptr<qz::net::data::fight::FightReportDamage>& record);

    std::shared_ptr<qz::net::data::fight::FightReportRound> _fightReportRound;
    OneFightOverFunction _funcOneFightOver;
};

} // namespace qz::skills::battle
