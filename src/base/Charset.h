#pragma once
// Text in the byte arrays' named character sets: "utf-8", "gb2312" (read and written as GBK) and
// "shift_jis" (as CP932). Names are matched without regard to case; any other name means UTF-8.
// Characters that the target set lacks are written as "?"; bytes that do not decode read as U+FFFD.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class Charset {
public:
    enum class Kind { Utf8, Gbk, Cp932 };

    Charset() = delete;

    static Kind fromName(std::string_view name);

    // Appends the bytes of `text` (UTF-8) in the character set to `out`.
    static void encode(std::string_view text, Kind kind, std::vector<std::uint8_t>& out);
    static std::vector<std::uint8_t> encode(std::string_view text, std::string_view charset);
    // The text (UTF-8) that the bytes spell in the character set.
    static std::string decode(std::span<const std::uint8_t> bytes, Kind kind);
    static std::string decode(std::span<const std::uint8_t> bytes, std::string_view charset);
};

} // namespace base
