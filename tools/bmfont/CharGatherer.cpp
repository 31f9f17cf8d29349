/*
 * Collects the non-ASCII characters of string literals and JSON strings into one ordered set.
 * gather() turns folders into a file list, reads each file and hands its text to fromJson() or
 * fromSource(), which add to the same set, so repeats across files vanish. fromSource() is a small
 * scanner, not a full C++ lexer: it recognises just enough to tell strings from comments and
 * character literals. text() writes the set out in lines.
 */
#include "CharGatherer.h"

#include "tools/common/ToolFiles.h"
#include "tools/common/ToolText.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace bmfont {
namespace {

using tools::ToolText;

void addText(std::string_view utf8, std::set<char32_t>& out)
{
    for (char32_t c : ToolText::decodeUtf8(utf8, false)) {
        if (c >= 0x80) out.insert(c);
    }
}

// The value of a hex digit in either case, or -1 for any other character.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The body of an ordinary string literal from `i` (just after the opening quote) to the closing
// quote; \u and \U escapes become their characters, other escapes are passed over. Returns the
// index after the closing quote (or the end of the line or text for an unclosed literal).
std::size_t ordinaryLiteral(std::string_view s, std::size_t i, std::set<char32_t>& out)
{
    // Bytes are collected and decoded together at the end, since a character outside ASCII spans
    // several of them.
    std::string body;
    while (i < s.size() && s[i] != '"' && s[i] != '\n') {
        if (s[i] != '\\') {
            body += s[i++];
            continue;
        }
        // A backslash as the very last character has nothing to escape.
        if (i + 1 >= s.size()) return s.size();
        const char e = s[i + 1];
        if (e == 'u' || e == 'U') {
            const std::size_t digits = e == 'u' ? 4 : 8;
            char32_t code = 0;
            // Tests that all the digits lie within the text before the loop reads them.
            bool good = i + 2 + digits <= s.size();
            for (std::size_t k = 0; good && k < digits; ++k) {
                const int v = hexValue(s[i + 2 + k]);
                good = v >= 0;
                code = (code << 4) | char32_t(v < 0 ? 0 : v);
            }
            if (good) {
                if (code >= 0x80 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) out.insert(code);
                i += 2 + digits;
                continue;
            }
        }
        // Passing both characters keeps an escaped quote from ending the literal, and lets a
        // backslash before a line break carry it on to the next line.
        i += 2; // any other escape stands for ASCII or for raw bytes, which do not count
    }
    addText(body, out);
    // An unclosed literal stops at the line feed, and scanning resumes there as code.
    return i < s.size() && s[i] == '"' ? i + 1 : i;
}

bool identifierChar(char c)
{
    // The cast matters: isalnum is undefined for negative values, which bytes from 0x80 up have
    // where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

} // namespace

// Each branch consumes its construct whole, so a quote inside a comment opens no string and a //
// inside a string starts no comment.
void CharGatherer::fromSource(std::string_view s, std::set<char32_t>& out)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            const std::size_t end = s.find('\n', i);
            i = end == std::string_view::npos ? s.size() : end;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const std::size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? s.size() : end + 2;
        } else if (c == '\'') {
            // A character literal, or a digit separator (1'000), which the skip passes harmlessly.
            ++i;
            while (i < s.size() && s[i] != '\'' && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
            // Steps over the closing quote. An escape at the end of the text may already have
            // carried i past the end, which the outer loop's test handles.
            ++i;
        } else if (c == '"') {
            // A raw string is R"delim( ... )delim", possibly after an encoding prefix.
            std::size_t j = i;
            while (j > 0 && identifierChar(s[j - 1])) --j;
            // The whole identifier before the quote is compared, so a macro name that merely ends
            // in R does not make the string raw.
            const std::string_view prefix = s.substr(j, i - j);
            const bool raw = prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR";
            if (raw) {
                // The language allows at most 16 delimiter characters. With no parenthesis in
                // reach, just the quote is passed and scanning goes on.
                const std::size_t open = s.find('(', i + 1);
                if (open == std::string_view::npos || open - i - 1 > 16) {
                    ++i;
                    continue;
                }
                // For R"x(a)"b)x" the closing text is )x", so the inner )" stays part of the
                // content.
                const std::string close = ")" + std::string(s.substr(i + 1, open - i - 1)) + "\"";
                const std::size_t end = s.find(close, open + 1);
                const std::size_t stop = end == std::string_view::npos ? s.size() : end;
                addText(s.substr(open + 1, stop - open - 1), out);
                i = end == std::string_view::npos ? s.size() : end + close.size();
            } else {
                i = ordinaryLiteral(s, i + 1, out);
            }
        } else {
            ++i;
        }
    }
}

void CharGatherer::fromJson(std::string_view text, std::set<char32_t>& out)
{
    // A std::function, because the lambda has to call itself for nested values. Numbers, booleans
    // and null add nothing.
    const std::function<void(const base::Value&)> walk = [&](const base::Value& v) {
        if (v.isString()) {
            addText(v.asString(), out);
        } else if (v.isObject()) {
            v.forEachField([&](const std::string& key, const base::Value& field) {
                addText(key, out);
                walk(field);
            });
        } else if (v.isArray()) {
            v.forEachElement([&](const base::Value& element) { walk(element); });
        }
    };
    walk(base::Json::parse(text));
}

std::set<char32_t> CharGatherer::gather(const std::vector<std::filesystem::path>& inputs)
{
    // Applies to files found in folders. A file named directly is read whatever its extension, and
    // as C++ source unless that is .json.
    const auto wanted = [](const std::filesystem::path& p) {
        const std::string e = p.extension().string();
        return e == ".cpp" || e == ".h" || e == ".json";
    };
    std::vector<std::filesystem::path> files;
    for (const auto& input : inputs) {
        std::error_code ec;
        // With the error code, a path that cannot be examined counts as no folder, so it is kept
        // as a file to be read.
        if (std::filesystem::is_directory(input, ec)) {
            for (const auto& f : tools::ToolFiles::list(input, "", true)) {
                if (wanted(f)) files.push_back(f);
            }
        } else {
            files.push_back(input);
        }
    }
    std::set<char32_t> out;
    for (const auto& f : files) {
        const std::string text = tools::ToolFiles::read(f, std::size_t(64) << 20);
        if (f.extension() == ".json") {
            try {
                fromJson(text, out);
            } catch (const base::Error& e) {
                throw tools::ToolError(f.string() + ": not JSON: " + e.message());
            }
        } else {
            fromSource(text, out);
        }
    }
    return out;
}

// Counts characters, not bytes, in ascending order: 130 of them make lines of 64, 64 and 2. An
// exact multiple of 64 gets no extra empty line, and an empty set gives an empty text.
std::string CharGatherer::text(const std::set<char32_t>& chars)
{
    std::string out;
    int onLine = 0;
    for (char32_t c : chars) {
        out += ToolText::encodeUtf8(c);
        if (++onLine == 64) {
            out += '\n';
            onLine = 0;
        }
    }
    if (onLine > 0) out += '\n';
    return out;
}

} // namespace bmfont
