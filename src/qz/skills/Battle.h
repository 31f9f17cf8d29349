#pragma once
// One fight report played on a battle screen: a round player per round (each translating its
// round at construction), one resource set for every round, rounds started only when the screen
// asks, and the screen's two callbacks (an action ended, a round ended).
//
//   auto battle = base::make<Battle>(report->rounds, layer, cells);  // cells: team 1's, then any
//   battle->loadRes(BattleRes::OkFunction(this, &Page::ready));      //   other's; by round, position
//   battle->setRoundOverFunc(...);  battle->setSkillOverFunc(...);
//   battle->start(0);   ... on round over: start(n + 1), or clear() after the last
//
// Loading asks every round's needs, then always the total-damage atlas and the stun clip, and
// calls the handler once everything was tried. The clips run on the kit's juggler and the buffs'
// 250 ms gap on the loop clock, so a fight depends only on the report and the frames stepped.
//
// stop() halts the running animations of every round without a notice; clear() stops, disposes
// the rounds and empties the resource set (a load under way never reports); a second clear() does
// nothing. The rounds, the loading and the callbacks are BattlePlayer's, shared with the guild
// replay's playback.
#include "base/Value.h"
#include "qz/skills/battle/BattleOneRound.h"
#include "qz/skills/battle/BattlePlayer.h"

#include <cstdint>
#include <memory>

namespace qz::skills {

class Battle : public battle::BattlePlayer<battle::BattleOneRound, qz::net::data::fight::FightReportRound> {
public:
    Battle(Rounds rounds, std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells);
    ~Battle() override;

    bool running() const { return false; }
    void setBattleRes(std::shared_ptr<battle::BattleRes> res) { _battleRes = std::move(res); }

private:
    // The stun clip, loaded for every battle.
    void alwaysNeeded() override;
    void handlerOneFightOver(std::int32_t round, std::int32_t index, std::int32_t attactType,
                             std::shared_ptr<qz::net::data::fight::FightReportDamage> info,
                             const ::base::Value& telantEffects, const ::base::Value& removeEffects);
};

} // namespace qz::skills
