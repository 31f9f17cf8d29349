#pragma once
// How a program samples one texture unit, read from the sampler token of its tex instruction and
// applied to the bound texture on every draw.
#include <cstdint>

namespace platform {

struct SamplerState {
    enum class Filter : uint8_t { Nearest, Linear };
    enum class MipFilter : uint8_t { None, Nearest, Linear };
    enum class Wrap : uint8_t { Clamp, Repeat };

    Filter filter = Filter::Nearest;
    MipFilter mip = MipFilter::None;
    Wrap wrap = Wrap::Clamp;
    float lodBias = 0; // in levels

    bool operator==(const SamplerState&) const = default;
    // A small key for caching GPU sampler objects (the bias is not part of it: it goes into the shader).
    uint32_t key() const
    {
        return uint32_t(filter) | uint32_t(mip) << 2 | uint32_t(wrap) << 4;
    }
};

} // namespace platform
