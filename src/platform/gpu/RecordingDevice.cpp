/*
 * Stands in for a GPU by keeping what it is given in a map of resources, keyed by id. The create
 * methods share one counter that starts at 1 and only grows, so an id is not used again after
 * destroy() and 0 stays free to mean none. Uploads look their resource up with at(), which throws
 * std::out_of_range for an id that isn't live.
 */
#include "platform/gpu/RecordingDevice.h"

#include "platform/gpu/CtfImage.h"

#include <cstring>

namespace platform {

void RecordingDevice::configureBackBuffer(int, int, int, bool) {}

void RecordingDevice::clear(const GpuState&, const float*, float, uint32_t, uint32_t) {}

void RecordingDevice::draw(const GpuState& state, uint32_t indexBuffer, int firstIndex, int indexCount)
{
    // Stores a full copy of the state, so later changes by the caller don't alter recorded draws.
    // The shader constants alone take (128 + 28) * 4 floats, or 2496 bytes, per draw.
    if (logging_) draws_.push_back(Draw{state, indexBuffer, firstIndex, indexCount});
}

// The pointer stays valid while other resources come and go, as std::map doesn't move its
// elements, but not after this id is destroyed.
const RecordingDevice::Resource* RecordingDevice::resource(uint32_t id) const
{
    auto it = resources_.find(id);
    return it == resources_.end() ? nullptr : &it->second;
}

uint32_t RecordingDevice::createVertexBuffer(int numVertices, int data32PerVertex)
{
    Resource r;
    r.kind = Resource::Kind::VertexBuffer;
    r.width = numVertices;
    r.height = data32PerVertex;
    r.vertices.assign(size_t(numVertices) * size_t(data32PerVertex), 0.0f);
    resources_[nextId_] = std::move(r);
    return nextId_++;
}

void RecordingDevice::uploadVertexBuffer(uint32_t id, size_t byteOffset, std::span<const uint8_t> bytes)
{
    Resource& r = resources_.at(id);
    // The offset counts bytes, not floats: byteOffset 16 starts at vertices[4]. The range isn't
    // checked here, so the caller must keep it inside the buffer.
    std::memcpy(reinterpret_cast<uint8_t*>(r.vertices.data()) + byteOffset, bytes.data(), bytes.size());
}

uint32_t RecordingDevice::createIndexBuffer(int numIndices)
{
    Resource r;
    r.kind = Resource::Kind::IndexBuffer;
    r.width = numIndices;
    r.indices.assign(size_t(numIndices), 0);
    resources_[nextId_] = std::move(r);
    return nextId_++;
}

void RecordingDevice::uploadIndexBuffer(uint32_t id, int firstIndex, std::span<const uint16_t> indices)
{
    Resource& r = resources_.at(id);
    std::copy(indices.begin(), indices.end(), r.indices.begin() + firstIndex);
}

uint32_t RecordingDevice::createProgram(const TranslatedProgram& program)
{
    Resource r;
    r.kind = Resource::Kind::Program;
    r.program = program;
    resources_[nextId_] = std::move(r);
    return nextId_++;
}

uint32_t RecordingDevice::createTexture(int width, int height, TextureFormat format, bool)
{
    Resource r;
    r.kind = Resource::Kind::Texture;
    r.width = width;
    r.height = height;
    r.format = format;
    resources_[nextId_] = std::move(r);
    return nextId_++;
}

void RecordingDevice::uploadTexture(uint32_t id, int level, int, int, std::span<const uint8_t>)
{
    // Uploading levels 0 and 2 gives 1 | 4 = 5.
    resources_.at(id).levelsUploaded |= 1u << level;
}

void RecordingDevice::uploadTextureRegion(uint32_t id, int, int, int, int, std::span<const uint8_t>)
{
    ++resources_.at(id).regionUploads;
}

void RecordingDevice::uploadCompressed(uint32_t id, const CtfImage& image, std::span<const uint8_t>)
{
    Resource& r = resources_.at(id);
    // Marks every level of the image at once: three levels give 7.
    for (size_t i = 0; i < image.levels().size(); ++i) r.levelsUploaded |= 1u << i;
    ++r.compressedUploads;
}

} // namespace platform
