#pragma once
// A vertex buffer of the GPU context: numVertices vertices of data32PerVertex 32-bit values each.
// It holds what was uploaded until the next upload; destroying or disposing it releases the GPU
// buffer (twice is harmless).
#include "platform/gpu/GpuResource.h"

#include <cstdint>
#include <memory>
#include <span>

namespace platform {

class Context3D;

class VertexBuffer3D : public GpuResource {
public:
    VertexBuffer3D(const std::shared_ptr<Context3D>& context, uint32_t id, int numVertices, int data32PerVertex);
    ~VertexBuffer3D();

    int numVertices() const { return numVertices_; }
    int data32PerVertex() const { return data32PerVertex_; }

    // Uploads numVertices vertices from the start of `data` (64-bit values stored as 32-bit floats).
    void uploadFromVector(std::span<const double> data, int startVertex, int numVertices);
    void uploadFromFloats(std::span<const float> data, int startVertex, int numVertices);

private:
    void checkRange(size_t values, int startVertex, int numVertices) const;

    int numVertices_;
    int data32PerVertex_;
};

} // namespace platform
