#pragma once
// The character sets that byte arrays and file streams read and write text in ("readMultiByte",
// "writeMultiByte"). Names are matched without regard to case. "utf-8" is built in; further sets
// are added to the table in TextEncoding.cpp (or with `add`, for tests). A name that is not known is
// refused with ArgumentError rather than silently read as something else.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace base {

struct TextCodec {
    // Bytes in the character set to UTF-8. Must not throw on bad input: unreadable bytes become
    // U+FFFD.
    std::function<std::string(std::string_view bytes)> decode;
    // UTF-8 to bytes in the character set; characters it cannot hold become its substitute.
    std::function<std::string(std::string_view utf8)> encode;
};

class TextEncoding {
public:
    TextEncoding() = delete;

    // The codec for `charSet`; throws ArgumentError when the name is not known.
    static const TextCodec& find(std::string_view charSet);
    static bool has(std::string_view charSet);
    // Adds or replaces a character set.
    static void add(std::string_view charSet, TextCodec codec);

    static std::string decode(std::string_view charSet, std::string_view bytes) { return find(charSet).decode(bytes); }
    static std::string encode(std::string_view charSet, std::string_view utf8) { return find(charSet).encode(utf8); }

    // UTF-8 as the runtime reads it from bytes: a leading byte-order mark is skipped, the text ends
    // at the first NUL byte, and invalid sequences become U+FFFD.
    static std::string decodeUtf8(std::string_view bytes);
};

} // namespace base
