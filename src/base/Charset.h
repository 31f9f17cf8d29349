#pragma once
// The multi-byte character sets of the byte arrays besides UTF-8: "gb2312", read and written as
// GBK, and "shift_jis", as CP932. TextEncoding's table reaches them by name.
//
// Writing, a character the set lacks (or a malformed sequence of the UTF-8 text) becomes "?". Reading,
// bytes that do not decode become U+FFFD, and the text ends at the first NUL byte as UTF-8 text
// does (a NUL is never part of a two-byte character in either set).
#include <string>
#include <string_view>

namespace base {

class Charset {
public:
    enum class Kind { Gbk, Cp932 };

    Charset() = delete;

    static std::string encode(std::string_view utf8, Kind kind);
    static std::string decode(std::string_view bytes, Kind kind);
};

} // namespace base
