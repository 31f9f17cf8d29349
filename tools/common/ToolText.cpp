/*
 * Stateless conversions between the text forms the tools use: XML attribute text, code points,
 * printable message text and JSON values. Each function reads its arguments and returns a new
 * result. Bad input in a strict decode or in JSON leaves as ToolError, which runTool() prints
 * before it gives exit status 1.
 */
#include "tools/common/ToolText.h"

#include "tools/common/ToolFiles.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"

namespace tools {

std::string ToolText::xmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::vector<char32_t> ToolText::decodeUtf8(std::string_view text, bool strict)
{
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        // `least` is the smallest code point that needs this sequence length: C0 80 decodes to 0,
        // below 0x80, and is refused as overlong.
        char32_t code = 0, least = 0;
        if (b < 0x80) {
            code = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, code = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, code = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, code = b & 0x07, least = 0x10000;
        } else {
            extra = -1;
        }
        // `extra` is tested first, since -1 marks a byte that cannot start a sequence and must not
        // reach the unsigned sum. The sum is the index of the last byte needed, so a sequence cut
        // off by the end fails.
        bool good = extra >= 0 && i + std::size_t(extra) < text.size();
        for (int k = 1; good && k <= extra; ++k) {
            const unsigned char c = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((c & 0xC0) != 0x80)
                good = false;
            else
                code = (code << 6) | (c & 0x3F);
        }
        if (good && extra > 0 && (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) good = false;
        if (!good) {
            if (strict) throw ToolError("not UTF-8 at byte " + std::to_string(i));
            // Skips one byte, not the supposed length, so a valid character after a broken start
            // survives: E2 41 yields U+0041.
            ++i;
            continue;
        }
        out.push_back(code);
        i += std::size_t(extra) + 1;
    }
    return out;
}

std::string ToolText::shown(std::string_view text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // Unsigned, so that UTF-8 bytes from 0x80 up pass through; as negative chars they would
        // compare below 0x20.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            out += "\\x";
            out += digits[b >> 4];
            out += digits[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::string ToolText::encodeUtf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // For example, U+20AC becomes E2 82 AC.
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

base::Value ToolText::parseJson(const std::string& source, std::string_view json)
{
    try {
        return base::Json::parse(json);
    } catch (const base::Error& e) {
        throw ToolError(source + ": not JSON: " + e.message());
    }
}

} // namespace tools
