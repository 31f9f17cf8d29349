#pragma once
// The effect set of the catalogue's effects (EffectFactory): one effect per key list entry, made
// at once with the entry's data; the resources of all of them loaded together through one
// BattleRes (a file that several effects need loads once); each end of an effect reported with its
// index. An ended effect starts again from what is loaded.
//
// An entry whose key is not in the catalogue keeps its index with no effect: it never starts and
// never reports (traced when the set is made). An index outside the list, or any call after clear
// (also from an end function that clear calls), does nothing.
#include "qz/skills/effects/EffectSet.h"

#include "base/Value.h"

#include <memory>
#include <vector>

namespace qz::skills::battle {
class BattleRes;
}
namespace qz::skills::base {
class SkillBase;
}
namespace qz::skills::effects::uieffects {
class EffectBase;
}

namespace qz::skills::effects {

class ClipEffectSet final : public EffectSet {
public:
    ClipEffectSet(const ::base::Value& keys, const std::shared_ptr<engine::display::DisplayObjectContainer>& container);
    ~ClipEffectSet() override;

    void setFuncOneEffectStop(StopFunction function) override { _funcOneEffectStop = std::move(function); }
    void loadRes(ReadyFunction onReady) override;
    void startByIndex(std::int32_t index) override;
    void startByEffectKey(std::int32_t key) override;
    void stop(std::int32_t index) override;
    void stopAll() override;
    void clear() override;

    // The effect at `index` (null outside the list, for a key outside the catalogue, after clear).
    std::shared_ptr<uieffects::EffectBase> effect(std::int32_t index) const;
    std::size_t size() const { return _vecEffects.size(); }
    const std::shared_ptr<battle::BattleRes>& battleRes() const { return _battleRes; }

private:
    void createEffects();
    void addResNeed();
    void resOkHandler();
    void oneEffectStopHandler(const std::shared_ptr<qz::skills::base::SkillBase>& effect);

    ::base::Value _aryEffectKey;
    std::vector<std::shared_ptr<uieffects::EffectBase>> _vecEffects;
    std::weak_ptr<engine::display::DisplayObjectContainer> _container;
    StopFunction _funcOneEffectStop;
    ReadyFunction _resOkFunc;
    std::shared_ptr<battle::BattleRes> _battleRes;
    bool cleared_ = false;
};

} // namespace qz::skills::effects
