#pragma once
// Settings of the GPU backends, chosen at start-up.

namespace platform {

struct GpuOptions {
    // Decode DXT1/DXT5 textures on the CPU even where the GPU reads them natively.
    bool decodeCompressedOnCpu = false;
};

} // namespace platform
