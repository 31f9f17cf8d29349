#pragma once
// The header of a compressed texture container (CTF) as the textures read it: the format, the
// power-of-two size and the number of mip levels stored. The bytes are kept whole and handed to
// the GPU unchanged; the GPU layer checks the levels themselves when they are uploaded.
//
//   bytes 0-2  "CTF"                         else ArgumentError "Invalid CTF data"
//   byte 6     format code: 0, 1 "bgra"; 2, 3 "compressed"; 4, 5 "compressedAlpha"
//                                            else Error "Invalid CTF format"
//   bytes 7, 8 log2 of the width and height, at most 12, else ArgumentError "Invalid CTF size"
//   byte 9     the number of mip levels stored
// Fewer than the ten header bytes: ArgumentError "Invalid CTF data".
#include "base/Object.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace base {
class ByteArray;
}

namespace engine::textures {

class CtfData : public base::Object {
public:
    static constexpr std::int32_t HEADER_LENGTH = 10;
    static constexpr std::int32_t MAX_LOG2_SIZE = 12;

    // Reads the header of the bytes; a null byte array is refused like a short one.
    explicit CtfData(std::shared_ptr<base::ByteArray> data);
    ~CtfData() override;

    std::string_view format() const { return mFormat; }
    std::int32_t width() const { return mWidth; }
    std::int32_t height() const { return mHeight; }
    std::int32_t numTextures() const { return mNumTextures; }
    const std::shared_ptr<base::ByteArray>& data() const { return mData; }

private:
    std::string_view mFormat;
    std::int32_t mWidth = 0;
    std::int32_t mHeight = 0;
    std::int32_t mNumTextures = 0;
    std::shared_ptr<base::ByteArray> mData;
};

} // namespace engine::textures
