/*
 * Builds one effect per key list entry, loads their resources through a shared BattleRes, and
 * passes starts, stops and ends between the caller and the effects by index. The constructor makes
 * the effects; loadRes then collects their needs, and an effect that ends comes back through
 * oneEffectStopHandler, which turns it into its index. Callbacks may call into the set again, so
 * the methods recheck cleared_ and the running state after them.
 */
#include "qz/skills/effects/ClipEffectSet.h"

#include "engine/display/DisplayObjectContainer.h"
#include "qz/common/Debug.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/effects/uieffects/EffectBase.h"

namespace qz::skills::effects {

using uieffects::EffectBase;

ClipEffectSet::ClipEffectSet(const ::base::Value& keys,
                             const std::shared_ptr<engine::display::DisplayObjectContainer>& container)
    : _aryEffectKey(keys), _container(container), _battleRes(::base::make<battle::BattleRes>())
{
    createEffects();
}

ClipEffectSet::~ClipEffectSet()
{
    for (const auto& effect : _vecEffects) {
        if (!effect) continue;
        // The stop function is taken off before dispose, so an end raised by it cannot call into a
        // set that is being destroyed.
        effect->setStopFunc({});
        effect->dispose();
    }
    if (_battleRes) _battleRes->clear();
}

void ClipEffectSet::createEffects()
{
    _vecEffects.clear();
    const std::size_t count = _aryEffectKey.isArray() ? _aryEffectKey.length() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const ::base::Value entry = _aryEffectKey.get(i);
        const ::base::Value key = entry.isObject() ? entry.get("effectKey") : ::base::Value();
        const ::base::Value data = entry.isObject() ? entry.get("data") : ::base::Value();
        auto effect = key.isNumber() ? EffectFactory::createEffect(key.toInt(), data, _battleRes) : nullptr;
        if (!effect) {
            qz::common::Debug::qzTrace("EffectSet: entry " + std::to_string(i) + " has no effect of key " +
                                       key.toString() + "; it never runs");
        } else {
            effect->setStopFunc(qz::skills::base::SkillBase::StopFunction(this, &ClipEffectSet::oneEffectStopHandler));
        }
        // A null effect is stored too, which keeps effect index and entry index equal: with keys
        // 3, 99, 5 the effect of key 5 stays at index 2.
        _vecEffects.push_back(std::move(effect));
    }
}

void ClipEffectSet::loadRes(ReadyFunction onReady)
{
    if (cleared_) return;
    _resOkFunc = std::move(onReady);
    _battleRes->clear();
    addResNeed();
    // Needs and handler are in place before startLoad, so a load that finishes inside that call is
    // still reported.
    _battleRes->setOkFunc(battle::BattleRes::OkFunction(this, &ClipEffectSet::resOkHandler));
    _battleRes->startLoad();
}

void ClipEffectSet::addResNeed()
{
    for (const auto& effect : _vecEffects) {
        if (!effect) continue;
        for (const auto& need : effect->resNeedVec()) _battleRes->addRes(need.type, need.resUrl);
    }
}

void ClipEffectSet::resOkHandler()
{
    if (cleared_ || !_resOkFunc) return;
    // A copy is called because the ready function may call clear or loadRes, which would replace
    // _resOkFunc while it runs.
    const ReadyFunction ready = _resOkFunc;
    ready();
}

std::shared_ptr<EffectBase> ClipEffectSet::effect(std::int32_t index) const
{
    if (cleared_ || index < 0 || std::size_t(index) >= _vecEffects.size()) return nullptr;
    return _vecEffects[std::size_t(index)];
}

void ClipEffectSet::startByIndex(std::int32_t index)
{
    const auto one = effect(index);
    if (!one) return;
    if (one->running()) one->stop();
    // The end function may have started it again, or cleared the set.
    if (cleared_ || one->running()) return;
    // The container is lent for the start only (the effect adds its clip and backdrop there), so
    // a screen holding its set is never held by it.
    if (const auto container = _container.lock()) one->setContainer(container);
    one->start();
}

void ClipEffectSet::startByEffectKey(std::int32_t key)
{
    for (std::size_t i = 0; i < _vecEffects.size(); ++i) {
        // The first match wins: with keys 5, 8, 5 a start by key 5 reaches index 0, and index 2
        // can be started by index only.
        if (_vecEffects[i] && _vecEffects[i]->effectKey() == key) {
            startByIndex(std::int32_t(i));
            return;
        }
    }
}

void ClipEffectSet::stop(std::int32_t index)
{
    if (const auto one = effect(index); one && one->running()) one->stop();
}

void ClipEffectSet::stopAll()
{
    // The size is read again on each pass, since an end function may clear the set and empty the
    // list.
    for (std::size_t i = 0; i < _vecEffects.size(); ++i) stop(std::int32_t(i));
}

void ClipEffectSet::clear()
{
    if (cleared_) return;
    // Ends are still reported while the effects are disposed; calls from there do nothing.
    cleared_ = true;
    // _vecEffects stays filled during the loop, because oneEffectStopHandler looks up the index of
    // an ending effect in it; the copy keeps the effects alive meanwhile.
    const auto effects = _vecEffects;
    for (const auto& one : effects) {
        if (one) one->dispose();
    }
    _vecEffects.clear();
    _resOkFunc = {};
    _battleRes->clear();
}

void ClipEffectSet::oneEffectStopHandler(const std::shared_ptr<qz::skills::base::SkillBase>& effect)
{
    for (std::size_t i = 0; i < _vecEffects.size(); ++i) {
        if (_vecEffects[i] == effect) {
            if (_funcOneEffectStop) {
                const StopFunction function = _funcOneEffectStop;
                function(std::int32_t(i));
            }
            return;
        }
    }
}

} // namespace qz::skills::effects
