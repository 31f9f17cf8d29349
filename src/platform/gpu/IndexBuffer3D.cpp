/*
 * Checks index uploads, mirrors them in CPU memory and passes them to the device. The mirror
 * starts as zeros and answers maxIndex(). Every check precedes the first write, so a refused
 * upload leaves the mirror unchanged.
 */
#include "platform/gpu/IndexBuffer3D.h"

#include "base/Error.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/GpuDevice.h"

#include <algorithm>

namespace platform {

IndexBuffer3D::IndexBuffer3D(const std::shared_ptr<Context3D>& context, uint32_t id, int numIndices)
    : GpuResource(context, id), indices_(size_t(numIndices), 0)
{
}

IndexBuffer3D::~IndexBuffer3D() = default;

void IndexBuffer3D::uploadFromVector(std::span<const uint32_t> data, int startOffset, int count)
{
    if (id_ == 0) throw base::ArgumentError("uploadFromVector: the index buffer is disposed");
    // Summed in 64 bits so that large arguments can't overflow. With 6 indexes, offset 4 and count
    // 3 give 7 and throw, while offset 6 with count 0 passes.
    if (startOffset < 0 || count < 0 || int64_t(startOffset) + count > numIndices())
        throw base::RangeError("uploadFromVector: indexes " + std::to_string(startOffset) + " to " +
                               std::to_string(int64_t(startOffset) + count - 1) + " are outside the " +
                               std::to_string(numIndices()) + " of the buffer");
    if (data.size() < size_t(count))
        throw base::RangeError("uploadFromVector: " + std::to_string(data.size()) + " values are fewer than " +
                               std::to_string(count));
    for (int i = 0; i < count; ++i) {
        if (data[size_t(i)] > 0xFFFF)
            throw base::RangeError("uploadFromVector: index " + std::to_string(data[size_t(i)]) +
                                   " does not fit in 16 bits");
    }
    auto ctx = context_.lock();
    if (!ctx) throw base::Error("Context3D is disposed");
    GpuDevice& dev = ctx->device();
    for (int i = 0; i < count; ++i) indices_[size_t(startOffset + i)] = uint16_t(data[size_t(i)]);
    // Rescans the whole buffer, since the upload may have overwritten the previous maximum with
    // something smaller.
    maxIndex_ = indices_.empty() ? 0 : *std::max_element(indices_.begin(), indices_.end());
    if (ctx->logging())
        ctx->log("uploadIndexBuffer #" + std::to_string(id_) + " " + std::to_string(startOffset) + " " +
                 std::to_string(count));
    // Sent from the mirror, which already holds the values narrowed to 16 bits.
    dev.uploadIndexBuffer(id_, startOffset, std::span<const uint16_t>(indices_.data() + startOffset, size_t(count)));
}

int IndexBuffer3D::maxIndex(int first, int count) const
{
    // Other ranges are scanned on each call and must lie inside the buffer; an empty one gives 0.
    if (first == 0 && count == numIndices()) return maxIndex_;
    int m = 0;
    for (int i = first; i < first + count; ++i) m = std::max<int>(m, indices_[size_t(i)]);
    return m;
}

} // namespace platform
