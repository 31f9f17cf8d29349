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
// way never reports); a second clear() does nothing.
#include "qz/ui/displays/family/familyFight/FFBattleOneRound.h"

#include "base/Callback.h"
#include "base/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qz::ui::displays::family::familyFight {

class FFBattle : public ::base::Object {
public:
    using Rounds = std::vector<std::shared_ptr<FFFightReportRound>>;
    using Cells = FFBattleOneRound::Cells;
    using RoundOverFunction = FFBattleOneRound::OverFunction;
    using SkillOverFunction = FFBattleOneRound::OneFightOverFunction;
    using ReadyFunction = ::base::Callback<void()>;

    FFBattle(Rounds rounds, std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells);
    ~FFBattle() override;

    void loadRes(ReadyFunction onReady);
    // Plays round `round`; a number outside the report does nothing.
    void start(std::int32_t round);
    void stop();
    void clear();

    std::int32_t roundNum() const { return roundNum_; }
    void setRoundOverFunc(RoundOverFunction function) { _roundOverFunc = std::move(function); }
    void setSkillOverFunc(SkillOverFunction function) { _skillOverFunc = std::move(function); }
    const std::shared_ptr<qz::skills::battle::BattleRes>& battleRes() const { return _battleRes; }
    // The round players (none after clear).
    const std::vector<std::shared_ptr<FFBattleOneRound>>& rounds() const { return _vecBattleOneRound; }

private:
    void roundOverHandler(std::int32_t round);
    void handlerOneFightOver(std::int32_t round, std::int32_t index);
    void resOkHandler();
    void addResNeed();

    Rounds _aryFightReportRound;
    std::vector<std::shared_ptr<FFBattleOneRound>> _vecBattleOneRound;
    Cells _uiCells;
    RoundOverFunction _roundOverFunc;
    SkillOverFunction _skillOverFunc;
    std::shared_ptr<qz::skills::battle::BattleRes> _battleRes;
    std::shared_ptr<engine::display::DisplayObjectContainer> _container;
    ReadyFunction _resOKFunc;
    std::int32_t roundNum_ = 0;
    bool cleared_ = false;
};

} // namespace qz::ui::displays::family::familyFight
