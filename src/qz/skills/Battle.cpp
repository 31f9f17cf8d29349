#include "qz/skills/Battle.h"

#include "engine/display/DisplayObjectContainer.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/battle/BattleRes.h"

#include <utility>

namespace qz::skills {

using battle::BattleOneRound;
using battle::BattleRes;

Battle::Battle(Rounds rounds, std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells)
    : _aryFightReportRound(std::move(rounds)), _uiCells(std::move(uiCells)), _battleRes(::base::make<BattleRes>()),
      _container(std::move(container)), roundNum_(std::int32_t(_aryFightReportRound->size()))
{
    // One set of traced ids for the whole battle: an unplayable id is traced once.
    const auto traced = std::make_shared<BattleOneRound::Traced>();
    for (std::int32_t i = 0; i < roundNum_; ++i) {
        auto round = ::base::make<BattleOneRound>(i, (*_aryFightReportRound)[std::size_t(i)],
                                                  RoundOverFunction(this, &Battle::roundOverHandler), _container,
                                                  _uiCells, _battleRes, traced);
        round->setFuncOneFightOver(SkillOverFunction(this, &Battle::handlerOneFightOver));
        _vecBattleOneRound.push_back(std::move(round));
    }
}

Battle::~Battle()
{
    clear();
}

void Battle::loadRes(ReadyFunction onReady)
{
    if (cleared_) return;
    _resOKFunc = std::move(onReady);
    _battleRes->clear();
    addResNeed();
    _battleRes->setOkFunc(BattleRes::OkFunction(this, &Battle::resOkHandler));
    _battleRes->startLoad();
}

void Battle::addResNeed()
{
    for (const auto& round : _vecBattleOneRound) {
        for (const auto& need : round->resNeedVec()) _battleRes->addRes(need.type, need.resUrl);
    }
    _battleRes->addTotalDamageTextResNeed();
    _battleRes->addXuanyunResNeed();
}

void Battle::start(std::int32_t round)
{
    if (round < 0 || std::size_t(round) >= _vecBattleOneRound.size()) return;
    const auto player = _vecBattleOneRound[std::size_t(round)];
    player->start();
}

void Battle::stop()
{
    const auto rounds = _vecBattleOneRound;
    for (const auto& round : rounds) round->stop();
}

void Battle::clear()
{
    if (cleared_) return;
    cleared_ = true;
    stop();
    _aryFightReportRound.reset();
    const auto rounds = std::move(_vecBattleOneRound);
    _vecBattleOneRound.clear();
    for (const auto& round : rounds) round->dispose();
    if (_battleRes) _battleRes->clear();
    _resOKFunc = {};
}

void Battle::roundOverHandler(std::int32_t round)
{
    if (!_roundOverFunc) return;
    const RoundOverFunction callback = _roundOverFunc;
    callback(round);
}

void Battle::handlerOneFightOver(std::int32_t round, std::int32_t index, std::int32_t attactType,
                                 std::shared_ptr<qz::net::data::fight::FightReportDamage> info,
                                 const ::base::Value& telantEffects, const ::base::Value& removeEffects)
{
    if (!_skillOverFunc) return;
    const SkillOverFunction callback = _skillOverFunc;
    callback(round, index, attactType, std::move(info), telantEffects, removeEffects);
}

void Battle::resOkHandler()
{
    if (!_resOKFunc) return;
    const ReadyFunction callback = _resOKFunc;
    callback();
}

} // namespace qz::skills
