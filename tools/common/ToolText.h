#pragma once
// Text helpers shared by the content tools.
#include <string>
#include <string_view>
#include <vector>

namespace base {
class Value;
}

namespace tools {

class ToolText {
public:
    ToolText() = delete;

    // `text` with &, <, > and " written as XML entities, for attribute values.
    static std::string xmlEscaped(std::string_view text);
    // The code points of UTF-8 text. With `strict`, ToolError("not UTF-8 at byte N") for a byte
    // sequence that is not UTF-8 (overlong forms, surrogates and code points past U+10FFFF
    // included); otherwise such a sequence is skipped byte by byte.
    static std::vector<char32_t> decodeUtf8(std::string_view text, bool strict);
    // `text` for a message: control characters (NUL included) written as \xNN.
    static std::string shown(std::string_view text);
    // The UTF-8 form of one code point.
    static std::string encodeUtf8(char32_t code);
    // The JSON text read as a value. ToolError("SOURCE: not JSON: why") for text that is not JSON.
    static base::Value parseJson(const std::string& source, std::string_view json);
};

} // namespace tools
