/*
 * Keeps name/value pairs in one ordered list and converts between that list and form-encoded text.
 * decode cuts the text at each ampersand, splits a segment into name and value and passes both
 * through unescape; toString goes the other way through escape. Lookups scan the list and compare
 * names byte for byte, so case matters and get returns the earliest match.
 */
#include "platform/net/URLVariables.h"

#include "base/Error.h"
#include "base/Utf16.h"

#include <algorithm>

namespace platform {

namespace {

bool keptAsIs(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case '-': case '_': case '.': case '!': case '~': case '*': case '\'': case '(': case ')': return true;
    default: return false;
    }
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void notAQuery()
{
    throw base::Error("Error #2101: The String passed to URLVariables.decode() must be a URL-encoded query string "
                      "containing name/value pairs.",
                      2101);
}

} // namespace

URLVariables::URLVariables(std::string_view source) { decode(source); }

std::string URLVariables::escape(std::string_view text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Where char is signed, byte 0xE9 is negative and would index outside kHex after the
        // shift. As unsigned it gives %E9.
        const auto c = static_cast<unsigned char>(ch);
        if (keptAsIs(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string URLVariables::unescape(std::string_view text)
{
    std::string raw;
    raw.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            raw += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            // %2B becomes 2 * 16 + 11 = 43, a plus sign. It goes straight to the result and is not
            // read again, so it stays a plus and does not turn into a blank.
            raw += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            raw += c;
        }
    }
    // Repair has to wait for the whole text, since one character may span several escapes: %C3%A9
    // is valid only as a pair.
    return base::utf16::repairUtf8(raw);
}

void URLVariables::decode(std::string_view source)
{
    // Pairs gather here first, so a bad segment late in the text throws before pairs_ has changed.
    std::vector<Pair> decoded;
    std::size_t i = 0;
    while (i <= source.size()) {
        std::size_t j = source.find('&', i);
        if (j == std::string_view::npos) j = source.size();
        const std::string_view seg = source.substr(i, j - i);
        i = j + 1;
        if (seg.empty()) continue;
        // Only the first equals sign splits: "a=b=c" gives the name a and the value b=c, and "=x"
        // gives an empty name.
        const std::size_t eq = seg.find('=');
        if (eq == std::string_view::npos) notAQuery();
        decoded.emplace_back(unescape(seg.substr(0, eq)), unescape(seg.substr(eq + 1)));
    }
    for (auto& p : decoded) pairs_.push_back(std::move(p));
}

std::string URLVariables::toString() const
{
    std::string out;
    for (const auto& [name, value] : pairs_) {
        // Even a pair of empty strings writes "=", so out is empty only before the first pair.
        if (!out.empty()) out += '&';
        out += escape(name);
        out += '=';
        out += escape(value);
    }
    return out;
}

void URLVariables::set(std::string_view name, std::string value)
{
    auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.first == name; });
    if (it == pairs_.end()) {
        pairs_.emplace_back(std::string(name), std::move(value));
        return;
    }
    it->second = std::move(value);
    // The first match keeps its place and later ones go: setting a to 9 in a=1&b=2&a=3 leaves
    // a=9&b=2.
    pairs_.erase(std::remove_if(std::next(it), pairs_.end(), [&](const Pair& p) { return p.first == name; }),
                 pairs_.end());
}

void URLVariables::add(std::string name, std::string value) { pairs_.emplace_back(std::move(name), std::move(value)); }

void URLVariables::remove(std::string_view name)
{
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.first == name; }),
                 pairs_.end());
}

std::optional<std::string> URLVariables::get(std::string_view name) const
{
    for (const auto& p : pairs_) {
        if (p.first == name) return p.second;
    }
    return std::nullopt;
}

std::vector<std::string> URLVariables::getAll(std::string_view name) const
{
    std::vector<std::string> out;
    for (const auto& p : pairs_) {
        if (p.first == name) out.push_back(p.second);
    }
    return out;
}

bool URLVariables::has(std::string_view name) const { return get(name).has_value(); }

} // namespace platform
