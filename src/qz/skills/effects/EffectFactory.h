#pragma once
// The catalogue of keyed interface effects. Only the key the interface shell needs so far is
// here; the catalogue with its resource names and effect classes comes with the effects.
#include <cstdint>

namespace qz::skills::effects {

class EffectFactory {
public:
    EffectFactory() = delete;

    // The busy indicator's turning clip, "loading".
    static constexpr std::int32_t KEY_Loading = 16;
};

} // namespace qz::skills::effects
