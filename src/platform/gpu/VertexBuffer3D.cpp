/*
 * Uploads vertex data as 32-bit floats into a run of whole vertices of a GPU buffer. Both upload
 * methods go through checkRange before they touch the context or the data, then turn vertex counts
 * into byte offsets for the device. They differ in the source: doubles are narrowed through the
 * context's shared scratch array, floats are passed on directly.
 */
#include "platform/gpu/VertexBuffer3D.h"

#include "base/Error.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/GpuDevice.h"

#include <cstring>

namespace platform {

VertexBuffer3D::VertexBuffer3D(const std::shared_ptr<Context3D>& context, uint32_t id, int numVertices,
                               int data32PerVertex)
    : GpuResource(context, id), numVertices_(numVertices), data32PerVertex_(data32PerVertex)
{
}

VertexBuffer3D::~VertexBuffer3D() = default;

void VertexBuffer3D::checkRange(size_t values, int startVertex, int numVertices) const
{
    if (id_ == 0) throw base::ArgumentError("uploadFromVector: the vertex buffer is disposed");
    // The sum is made in 64 bits so that two large ints cannot overflow. In a buffer of 100
    // vertices, start 90 with 20 vertices gives 110 and is refused; start 100 with none is
    // allowed.
    if (startVertex < 0 || numVertices < 0 || int64_t(startVertex) + numVertices > numVertices_)
        throw base::RangeError("uploadFromVector: vertices " + std::to_string(startVertex) + " to " +
                               std::to_string(int64_t(startVertex) + numVertices - 1) + " are outside the " +
                               std::to_string(numVertices_) + " of the buffer");
    // Surplus values are accepted and left unread.
    if (values < size_t(numVertices) * size_t(data32PerVertex_))
        throw base::RangeError("uploadFromVector: " + std::to_string(values) + " values are fewer than " +
                               std::to_string(numVertices) + " vertices need");
}

void VertexBuffer3D::uploadFromVector(std::span<const double> data, int startVertex, int numVertices)
{
    checkRange(data.size(), startVertex, numVertices);
    auto ctx = context_.lock();
    if (!ctx) throw base::Error("Context3D is disposed");
    GpuDevice& dev = ctx->device();
    size_t n = size_t(numVertices) * size_t(data32PerVertex_);
    std::vector<float>& floats = ctx->scratch();
    // The scratch array grows but is not shrunk here, so it may hold older values past n. For that
    // reason the upload below passes n * 4 bytes and not the array's whole size.
    if (floats.size() < n) floats.resize(n);
    for (size_t i = 0; i < n; ++i) floats[i] = float(data[i]);
    if (ctx->logging())
        ctx->log("uploadVertexBuffer #" + std::to_string(id_) + " " + std::to_string(startVertex) + " " +
                 std::to_string(numVertices));
    // Four bytes per value: starting at vertex 10 with 5 values per vertex gives byte offset 200.
    dev.uploadVertexBuffer(id_, size_t(startVertex) * size_t(data32PerVertex_) * 4,
                           std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(floats.data()), n * 4));
}

void VertexBuffer3D::uploadFromFloats(std::span<const float> data, int startVertex, int numVertices)
{
    checkRange(data.size(), startVertex, numVertices);
    auto ctx = context_.lock();
    if (!ctx) throw base::Error("Context3D is disposed");
    GpuDevice& dev = ctx->device();
    size_t n = size_t(numVertices) * size_t(data32PerVertex_);
    if (ctx->logging())
        ctx->log("uploadVertexBuffer #" + std::to_string(id_) + " " + std::to_string(startVertex) + " " +
                 std::to_string(numVertices));
    // The device reads straight from the caller's memory, without a conversion or a copy made
    // here.
    dev.uploadVertexBuffer(id_, size_t(startVertex) * size_t(data32PerVertex_) * 4,
                           std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.data()), n * 4));
}

} // namespace platform
