#pragma once
// An index buffer of the GPU context: numIndices 16-bit vertex indexes. It keeps a copy of the
// indexes so that draws can be checked against the vertex buffers.
#include "platform/gpu/GpuResource.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class Context3D;

class IndexBuffer3D : public GpuResource {
public:
    IndexBuffer3D(const std::shared_ptr<Context3D>& context, uint32_t id, int numIndices);
    ~IndexBuffer3D();

    int numIndices() const { return int(indices_.size()); }

    // Stores `count` indexes from the start of `data` at startOffset; each must be below 65536.
    void uploadFromVector(std::span<const uint32_t> data, int startOffset, int count);

    // The largest index among those from `first` on, `count` of them.
    int maxIndex(int first, int count) const;

private:
    std::vector<uint16_t> indices_;
    int maxIndex_ = 0; // over the whole buffer
};

} // namespace platform
