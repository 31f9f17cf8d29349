#pragma once
// What the two battle playbacks share (the ordinary one, Battle, and the guild replay's, FFBattle):
// a round player per round of the report, each translating its round at construction with one set
// of traced ids for the whole battle; one resource set for every round; rounds started only when
// the screen asks; the screen's two callbacks; stop and clear.
//
//   class Battle : public BattlePlayer<BattleOneRound, FightReportRound> { ... };
//   Battle::Battle(...) : BattlePlayer(rounds, layer, cells)
//   { build(SkillOverFunction(this, &Battle::handlerOneFightOver)); }
//
// Loading asks every round's needs, then the total-damage atlas and whatever the family always
// loads (alwaysNeeded), and calls the handler once everything was tried. stop() halts every round
// without a notice; clear() stops, disposes the rounds, empties the resource set (a load under way
// never reports) and forgets the screen's callbacks; a second clear() does nothing.
#include "base/Callback.h"
#include "base/Object.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/RoundPlayer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace qz::skills::battle {

template <class Round, class Record>
class BattlePlayer : public ::base::Object {
public:
    using Rounds = std::vector<std::shared_ptr<Record>>;
    using Cells = RoundPlayer::Cells;
    using RoundOverFunction = RoundPlayer::OverFunction;
    using SkillOverFunction = typename Round::OneFightOverFunction;
    using ReadyFunction = ::base::Callback<void()>;

    ~BattlePlayer() override { clear(); }

    void loadRes(ReadyFunction onReady)
    {
        if (cleared_) return;
        _resOKFunc = std::move(onReady);
        _battleRes->clear();
        addResNeed();
        _battleRes->setOkFunc(BattleRes::OkFunction(this, &BattlePlayer::resOkHandler));
        _battleRes->startLoad();
    }
    // Plays round `round`; a number outside the report does nothing.
    void start(std::int32_t round)
    {
        if (round < 0 || std::size_t(round) >= _vecBattleOneRound.size()) return;
        const auto player = _vecBattleOneRound[std::size_t(round)];
        player->start();
    }
    void stop()
    {
        const auto rounds = _vecBattleOneRound;
        for (const auto& round : rounds) round->stop();
    }
    void clear()
    {
        if (cleared_) return;
        cleared_ = true;
        stop();
        _aryFightReportRound.clear();
        const auto rounds = std::move(_vecBattleOneRound);
        _vecBattleOneRound.clear();
        for (const auto& round : rounds) round->dispose();
        if (_battleRes) _battleRes->clear();
        _resOKFunc = {};
        _roundOverFunc = {};
        _skillOverFunc = {};
    }

    std::int32_t roundNum() const { return roundNum_; }
    void setRoundOverFunc(RoundOverFunction function) { _roundOverFunc = std::move(function); }
    void setSkillOverFunc(SkillOverFunction function) { _skillOverFunc = std::move(function); }
    const std::shared_ptr<BattleRes>& battleRes() const { return _battleRes; }
    // The round players (none after clear).
    const std::vector<std::shared_ptr<Round>>& rounds() const { return _vecBattleOneRound; }

protected:
    BattlePlayer(Rounds rounds, std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells)
        : _aryFightReportRound(std::move(rounds)), _uiCells(std::move(uiCells)), _battleRes(::base::make<BattleRes>()),
          _container(std::move(container)), roundNum_(std::int32_t(_aryFightReportRound.size()))
    {
    }

    // Makes the round players, their action-ended notices going to `actionEnded` (the family's
    // handlerOneFightOver); called by the family's constructor.
    void build(const SkillOverFunction& actionEnded)
    {
        // One set for the whole battle: an unplayable id is traced once.
        const auto traced = std::make_shared<RoundPlayer::Traced>();
        for (std::int32_t i = 0; i < roundNum_; ++i) {
            auto round = ::base::make<Round>(i, _aryFightReportRound[std::size_t(i)],
                                             RoundOverFunction(this, &BattlePlayer::roundOverHandler), _container,
                                             _uiCells, _battleRes, traced);
            round->setFuncOneFightOver(actionEnded);
            _vecBattleOneRound.push_back(std::move(round));
        }
    }
    // What the family loads for every battle besides the total-damage atlas.
    virtual void alwaysNeeded() {}

    Rounds _aryFightReportRound;
    std::vector<std::shared_ptr<Round>> _vecBattleOneRound;
    Cells _uiCells;
    RoundOverFunction _roundOverFunc;
    SkillOverFunction _skillOverFunc;
    std::shared_ptr<BattleRes> _battleRes;
    std::shared_ptr<engine::display::DisplayObjectContainer> _container;
    ReadyFunction _resOKFunc;

private:
    void addResNeed()
    {
        for (const auto& round : _vecBattleOneRound) {
            for (const auto& need : round->resNeedVec()) _battleRes->addRes(need.type, need.resUrl);
        }
        _battleRes->addTotalDamageTextResNeed();
        alwaysNeeded();
    }
    void roundOverHandler(std::int32_t round)
    {
        if (!_roundOverFunc) return;
        const RoundOverFunction callback = _roundOverFunc;
        callback(round);
    }
    void resOkHandler()
    {
        if (!_resOKFunc) return;
        const ReadyFunction callback = _resOKFunc;
        callback();
    }

    std::int32_t roundNum_ = 0;
    bool cleared_ = false;
};

} // namespace qz::skills::battle
