#include "qz/ui/displays/family/familyFight/FFBattle.h"

#include "engine/display/DisplayObjectContainer.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"

#include <utility>

namespace qz::ui::displays::family::familyFight {

using qz::skills::battle::BattleRes;

FFBattle::FFBattle(Rounds rounds, std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells)
    : _aryFightReportRound(std::move(rounds)), _uiCells(std::move(uiCells)), _battleRes(::base::make<BattleRes>()),
      _container(std::move(container)), roundNum_(std::int32_t(_aryFightReportRound.size()))
{
    // One set for the whole report: an unplayable id is traced once.
    const auto traced = std::make_shared<FFBattleOneRound::Traced>();
    for (std::int32_t i = 0; i < roundNum_; ++i) {
        auto round = ::base::make<FFBattleOneRound>(i, _aryFightReportRound[std::size_t(i)],
                                                    RoundOverFunction(this, &FFBattle::roundOverHandler), _container,
                                                    _uiCells, _battleRes, traced);
        round->setFuncOneFightOver(SkillOverFunction(this, &FFBattle::handlerOneFightOver));
        _vecBattleOneRound.push_back(std::move(round));
    }
}

FFBattle::~FFBattle()
{
    clear();
}

void FFBattle::loadRes(ReadyFunction onReady)
{
    if (cleared_) return;
    _resOKFunc = std::move(onReady);
    _battleRes->clear();
    addResNeed();
    _battleRes->setOkFunc(BattleRes::OkFunction(this, &FFBattle::resOkHandler));
    _battleRes->startLoad();
}

void FFBattle::addResNeed()
{
    for (const auto& round : _vecBattleOneRound) {
        for (const auto& need : round->resNeedVec()) _battleRes->addRes(need.type, need.resUrl);
    }
    _battleRes->addTotalDamageTextResNeed();
}

void FFBattle::start(std::int32_t round)
{
    if (round < 0 || std::size_t(round) >= _vecBattleOneRound.size()) return;
    const auto player = _vecBattleOneRound[std::size_t(round)];
    player->start();
}

void FFBattle::stop()
{
    const auto rounds = _vecBattleOneRound;
    for (const auto& round : rounds) round->stop();
}

void FFBattle::clear()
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

void FFBattle::roundOverHandler(std::int32_t round)
{
    if (!_roundOverFunc) return;
    const RoundOverFunction callback = _roundOverFunc;
    callback(round);
}

void FFBattle::handlerOneFightOver(std::int32_t round, std::int32_t index)
{
    if (!_skillOverFunc) return;
    const SkillOverFunction callback = _skillOverFunc;
    callback(round, index);
}

void FFBattle::resOkHandler()
{
    if (!_resOKFunc) return;
    const ReadyFunction callback = _resOKFunc;
    callback();
}

} // namespace qz::ui::displays::family::familyFight
