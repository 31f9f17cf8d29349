#pragma once
// An index buffer of the GPU context: numIndices 16-bit vertex indexes. It keeps a copy of the
// indexes so that draws can be checked against the vertex buffers.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class Context3D;

class IndexBuffer3D {
public:
    IndexBuffer3D(const std::shared_ptr<Context3D>& context, uint32_t id, int numIndices);
    ~IndexBuffer3D();
    IndexBuffer3D(const IndexBuffer3D&) = delete;
    IndexBuffer3D& operator=(const IndexBuffer3D&) = delete;

    int numIndices() const { return int(indices_.size()); }

    // Stores `count` indexes from the start of `data` at startOffset; each must be below 65536.
    void uploadFromVector(std::span<const uint32_t> data, int startOffset, int count);
    void dispose();

    bool disposed() const { return id_ == 0; }
    uint32_t id() const { return id_; }
    const Context3D* owner() const { return owner_; }
    // The largest index among those from `first` on, `count` of them.
    int maxIndex(int first, int count) const;

private:
    std::weak_ptr<Context3D> context_;
    const Context3D* owner_;
    uint32_t id_;
    std::vector<uint16_t> indices_;
    int maxIndex_ = 0; // over the whole buffer
};

} // namespace platform
