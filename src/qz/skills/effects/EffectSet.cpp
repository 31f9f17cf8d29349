#include "qz/skills/effects/EffectSet.h"

#include "qz/skills/effects/EffectSetStandIn.h"

namespace qz::skills::effects {

std::shared_ptr<EffectSet> EffectSet::make(const base::Value& keys,
                                           const std::shared_ptr<engine::display::DisplayObjectContainer>& container)
{
    return base::make<EffectSetStandIn>(keys, container);
}

} // namespace qz::skills::effects
