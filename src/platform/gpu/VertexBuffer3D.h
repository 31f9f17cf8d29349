#pragma once
// A vertex buffer of the GPU context: numVertices vertices of data32PerVertex 32-bit values each.
// It holds what was uploaded until the next upload; destroying or disposing it releases the GPU
// buffer (twice is harmless).
#include <cstdint>
#include <memory>
#include <span>

namespace platform {

class Context3D;

class VertexBuffer3D {
public:
    VertexBuffer3D(const std::shared_ptr<Context3D>& context, uint32_t id, int numVertices, int data32PerVertex);
    ~VertexBuffer3D();
    VertexBuffer3D(const VertexBuffer3D&) = delete;
    VertexBuffer3D& operator=(const VertexBuffer3D&) = delete;

    int numVertices() const { return numVertices_; }
    int data32PerVertex() const { return data32PerVertex_; }

    // Uploads numVertices vertices from the start of `data` (64-bit values stored as 32-bit floats).
    void uploadFromVector(std::span<const double> data, int startVertex, int numVertices);
    void uploadFromFloats(std::span<const float> data, int startVertex, int numVertices);
    void dispose();

    bool disposed() const { return id_ == 0; }
    uint32_t id() const { return id_; }
    const Context3D* owner() const { return owner_; }

private:
    void checkRange(size_t values, int startVertex, int numVertices) const;

    std::weak_ptr<Context3D> context_;
    const Context3D* owner_;
    uint32_t id_;
    int numVertices_;
    int data32PerVertex_;
};

} // namespace platform
