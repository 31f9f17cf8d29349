/*
 * Keeps the choice of the concrete set in one place, so callers of make depend on EffectSet alone.
 */
#include "qz/skills/effects/EffectSet.h"

#include "qz/skills/effects/ClipEffectSet.h"

namespace qz::skills::effects {

std::shared_ptr<EffectSet> EffectSet::make(const ::base::Value& keys,
                                           const std::shared_ptr<engine::display::DisplayObjectContainer>& container)
{
    return ::base::make<ClipEffectSet>(keys, container);
}

} // namespace qz::skills::effects
