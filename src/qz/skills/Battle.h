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
// nothing.
#include "base/Callback.h"
#include "base/Object.h"
#include "qz/skills/battle/BattleOneRound.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qz::skills {

class Battle : public ::base::Object {
public:
    using Rounds = std::vector<std::shared_ptr<qz::net::data::fight::FightReportRound>>;
    using Cells = battle::BattleOneRound::Cells;
    using RoundOverFunction = battle::BattleOneRound::OverFunction;
    using SkillOverFunction = battle::BattleOneRound::OneFightOverFunction;
    using ReadyFunction = ::base::Callback<void()>;

    Battle(Rounds rounds, std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells);
    ~Battle() override;

    void loadRes(ReadyFunction onReady);
    // Plays round `round`; a number outside the report does nothing.
    void start(std::int32_t round);
    void stop();
    void clear();

    std::int32_t roundNum() const { return roundNum_; }
    bool running() const { return false; }
    void setRoundOverFunc(RoundOverFunction function) { _roundOverFunc = std::move(function); }
    void setSkillOverFunc(SkillOverFunction function) { _skillOverFunc = std::move(function); }
    const std::shared_ptr<battle::BattleRes>& battleRes() const { return _battleRes; }
    void setBattleRes(std::shared_ptr<battle::BattleRes> res) { _battleRes = std::move(res); }

    // What the tests look at: the round players (none after clear).
    const std::vector<std::shared_ptr<battle::BattleOneRound>>& rounds() const { return _vecBattleOneRound; }

private:
    void roundOverHandler(std::int32_t round);
    void handlerOneFightOver(std::int32_t round, std::int32_t index, std::int32_t attactType,
                             std::shared_ptr<qz::net::data::fight::FightReportDamage> info,
                             const ::base::Value& telantEffects, const ::base::Value& removeEffects);
    void resOkHandler();
    void addResNeed();

    std::optional<Rounds> _aryFightReportRound;
    std::vector<std::shared_ptr<battle::BattleOneRound>> _vecBattleOneRound;
    Cells _uiCells;
    RoundOverFunction _roundOverFunc;
    SkillOverFunction _skillOverFunc;
    std::shared_ptr<battle::BattleRes> _battleRes;
    std::shared_ptr<engine::display::DisplayObjectContainer> _container;
    ReadyFunction _resOKFunc;
    std::int32_t roundNum_ = 0;
    bool cleared_ = false;
};

} // namespace qz::skills
