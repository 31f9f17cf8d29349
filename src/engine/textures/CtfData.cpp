/*
 * Reads format, size and level count from the first ten bytes in the constructor, which throws on
 * a bad header, so a finished object has passed these checks.
 */
#include "engine/textures/CtfData.h"

#include "base/ByteArray.h"
#include "base/Error.h"

namespace engine::textures {

CtfData::CtfData(std::shared_ptr<base::ByteArray> data) : mData(std::move(data))
{
    const base::ByteArray* bytes = mData.get();
    if (!bytes || bytes->length() < std::uint32_t(HEADER_LENGTH)) throw base::ArgumentError("Invalid CTF data");
    const std::uint8_t* b = bytes->data();
    if (b[0] != 'C' || b[1] != 'T' || b[2] != 'F') throw base::ArgumentError("Invalid CTF data");
    switch (b[6]) {
    case 0:
    case 1: mFormat = "bgra"; break;
    case 2:
    case 3: mFormat = "compressed"; break;
    case 4:
    case 5: mFormat = "compressedAlpha"; break;
    default: throw base::Error("Invalid CTF format");
    }
    // Checked before the shifts below, which the limit keeps within 32 bits: 11 gives 2048, and
    // the largest, 12, gives 4096.
    if (b[7] > MAX_LOG2_SIZE || b[8] > MAX_LOG2_SIZE) throw base::ArgumentError("Invalid CTF size");
    mWidth = std::int32_t(1) << b[7];
    mHeight = std::int32_t(1) << b[8];
    mNumTextures = b[9];
}

CtfData::~CtfData() = default;

} // namespace engine::textures
