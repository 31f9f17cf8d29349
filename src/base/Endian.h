#pragma once
// The byte-order names of byte arrays and streams.
#include <string_view>

namespace base {

struct Endian {
    static constexpr std::string_view bigEndian = "bigEndian";
    static constexpr std::string_view littleEndian = "littleEndian";
};

} // namespace base
