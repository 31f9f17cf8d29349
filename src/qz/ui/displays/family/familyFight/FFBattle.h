#pragma once
// The playback of a whole guild fight report: a round player per round (each translating its
// round at construction), one resource set for every animation of the report, rounds started only
// when the replay page asks, and the page's two callbacks (an action ended, a round ended).
//
//   auto battle = base::make<FFBattle>(rounds, layer, {leftPortraits, rightPortraits});
//   battle->setRoundOverFunc(...);  battle->setSkillOverFunc(...);
//   battle->loadRes(FFBattle::ReadyFunction(this, &Page::ready));
//   battle->start(0);   ... on round over: start(n + 1), or clear() after the last
//
// Loading asks every round's needs, then the total-damage atlas, and calls the handler once
// everything was tried. The clips run on the kit's juggler and the delayed starts on the loop
// clock, so a replay depends only on the report and the frames stepped. stop() halts every round
// without a notice; clear() stops, disposes the rounds and empties the resource set (a load under
// way never reports); a second clear() does nothing. The rounds, the loading and the callbacks are
// BattlePlayer's, shared with the ordinary playback.
#include "qz/skills/battle/BattlePlayer.h"
#include "qz/ui/displays/family/familyFight/FFBattleOneRound.h"

#include <cstdint>
#include <memory>

namespace qz::ui::displays::family::familyFight {

class FFBattle : public qz::skills::battle::BattlePlayer<FFBattleOneRound, FFFightReportRound> {
public:
    FFBattle(Rounds rounds, std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells);
    ~FFBattle() override;

private:
    void handlerOneFightOver(std::int32_t round, std::int32_t index);
};

} // namespace qz::ui::displays::family::familyFight
