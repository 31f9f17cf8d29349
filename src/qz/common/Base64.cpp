/*
 * Converts text to and from Base64, URL escapes and hex, working on UTF-16 units rather than on
 * UTF-8 bytes. The public functions widen their UTF-8 input, transform the units and narrow the
 * result again. Base64 and hex encoding take the low byte of each unit, so only text up to U+00FF
 * comes back unchanged. The Base64 methods share a text and a read position inside the object,
 * which setBase64Str resets; the static Encode and Decode use a fresh object per call.
 */
#include "qz/common/Base64.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Utf16.h"

#include <cmath>
#include <cstdint>

namespace qz::common {
namespace {

constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kDigits[] = "0123456789abcdef";

// Alphabet index of each byte value, -1 where the byte is not in the alphabet.
struct ReverseTable {
    std::int8_t index[256];
    constexpr ReverseTable() : index{}
    {
        for (auto& v : index) v = -1;
        // Built at compile time from kChars, so both directions follow the same alphabet: 'A' maps
        // to 0 and '/' to 63.
        for (int k = 0; k < 64; ++k) index[static_cast<unsigned char>(kChars[k])] = std::int8_t(k);
    }
};
constexpr ReverseTable kReverse;

using base::utf16::appendUtf8;

std::u16string toUtf16(std::string_view s) { return base::utf16::fromUtf8(s); }
std::string toUtf8(std::u16string_view s) { return base::utf16::toUtf8(s); }

int hexValue(char16_t c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The runtime's escape: letters, digits and @*_+-./ stay; other units below 256 become %XX,
// the rest %uXXXX (upper-case digits).
std::string escape(std::u16string_view s)
{
    static constexpr char upper[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size() * 3);
    for (const char16_t u : s) {
        const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                          u == '@' || u == '*' || u == '_' || u == '+' || u == '-' || u == '.' || u == '/';
        if (keep) {
            out += char(u);
        } else if (u < 256) {
            out += '%';
            out += upper[u >> 4];
            out += upper[u & 0xF];
        } else {
            out += "%u";
            // Takes four hex digits from the top down: U+4E2D gives "%u4E2D".
            for (int shift = 12; shift >= 0; shift -= 4) out += upper[(u >> shift) & 0xF];
        }
    }
    return out;
}

// The runtime's unescape: %uXXXX and %XX decode; a "%" not followed by such digits stays.
std::u16string unescape(std::u16string_view s)
{
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t k = 0; k < s.size(); ++k) {
        const char16_t c = s[k];
        if (c == '%') {
            // Six characters must remain, counting the "%" itself. If one of the four digits is
            // bad, control falls through and the "%" is copied as it stands, since 'u' is no hex
            // digit for the short form either.
            if (k + 5 < s.size() && s[k + 1] == 'u') {
                int v = 0;
                bool ok = true;
                for (std::size_t j = 2; j < 6 && ok; ++j) {
                    const int h = hexValue(s[k + j]);
                    ok = h >= 0;
                    v = v * 16 + h;
                }
                if (ok) {
                    out += char16_t(v);
                    // The loop's own increment adds the sixth step.
                    k += 5;
                    continue;
                }
            }
            if (k + 2 < s.size()) {
                const int h1 = hexValue(s[k + 1]), h2 = hexValue(s[k + 2]);
                if (h1 >= 0 && h2 >= 0) {
                    out += char16_t(h1 * 16 + h2);
                    k += 2;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

// Replaces matches from left to right without rescanning inserted text. The search text must not
// be empty: an empty one would match at the same place forever, which is why StringReplaceAll
// handles that case itself.
std::u16string replaceAll(std::u16string_view source, std::u16string_view find, std::u16string_view with)
{
    std::u16string out;
    out.reserve(source.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = source.find(find, from);
        if (at == std::u16string_view::npos) break;
        out.append(source.substr(from, at - from));
        out.append(with);
        from = at + find.size();
    }
    out.append(source.substr(from));
    return out;
}

} // namespace

std::string Base64::Encode(std::string_view str) { return Base64().encodeBase64(str); }

std::string Base64::Decode(std::string_view str) { return Base64().decodeBase64(str); }

std::string Base64::UrlEncode(std::string_view str)
{
    const std::u16string escaped = toUtf16(escape(toUtf16(str)));
    // The order matters. escape leaves "+" alone, so real plus signs must become "%2B" before
    // spaces become "+"; "a b+c" ends as "a+b%2Bc".
    return toUtf8(replaceAll(replaceAll(escaped, u"+", u"%2B"), u"%20", u"+"));
}

std::string Base64::UrlDecode(std::string_view str)
{
    // Plus signs turn into spaces before unescaping, so a "%2B" still decodes to a real plus.
    return toUtf8(unescape(replaceAll(toUtf16(str), u"+", u" ")));
}

std::string Base64::StringReplaceAll(std::string_view source, std::string_view find,
                                     std::string_view replacement)
{
    if (!find.empty()) return toUtf8(replaceAll(toUtf16(source), toUtf16(find), toUtf16(replacement)));
    // Splitting at the empty text separates every character.
    const std::u16string src = toUtf16(source), with = toUtf16(replacement);
    std::u16string out;
    for (std::size_t k = 0; k < src.size(); ++k) {
        // The replacement goes between characters, not around them: "abc" with "-" gives "a-b-c".
        if (k) out += with;
        out += src[k];
    }
    return toUtf8(out);
}

void Base64::setBase64Str(std::string_view str)
{
    base64Str_ = toUtf16(str);
    base64Count_ = 0;
}

double Base64::readBase64()
{
    // The position stays put at the end, so further reads keep answering EndOfInput; encodeBase64
    // relies on this when it reads a whole group of three.
    if (base64Count_ >= base64Str_.size()) return EndOfInput;
    return base64Str_[base64Count_++] & 0xFF;
}

int Base64::readReverseBase64()
{
    // Skips whatever is outside the alphabet, including line breaks and "=". Decoding therefore
    // ends with the text, not at the padding.
    while (base64Count_ < base64Str_.size()) {
        const char16_t c = base64Str_[base64Count_++];
        // The range test comes first because a unit can exceed the 256 entries of the table.
        if (c < 256 && kReverse.index[c] >= 0) return kReverse.index[c];
    }
    return EndOfInput;
}

std::string Base64::encodeBase64(std::string_view str)
{
    setBase64Str(str);
    std::string out;
    // Four characters for every three units, plus one line break per 57 units and room for the
    // last group.
    out.reserve(base64Str_.size() / 3 * 4 + base64Str_.size() / 57 + 4);
    int count = 0;
    for (;;) {
        const double r0 = readBase64();
        if (r0 == EndOfInput) break;
        const double r1 = readBase64(), r2 = readBase64();
        const int b0 = int(r0), b1 = int(r1), b2 = int(r2);
        // Three bytes become four 6-bit indexes. A lone "A" (65) gives 65 >> 2 = 16 and (65 << 4)
        // & 0x30 = 16, hence "QQ==".
        out += kChars[b0 >> 2];
        bool last = false;
        if (r1 == EndOfInput) {
            out += kChars[(b0 << 4) & 0x30];
            out += "==";
            last = true;
        } else {
            out += kChars[((b0 << 4) & 0x30) | (b1 >> 4)];
            if (r2 == EndOfInput) {
                out += kChars[(b1 << 2) & 0x3C];
                out += '=';
                last = true;
            } else {
                out += kChars[((b1 << 2) & 0x3C) | (b2 >> 6)];
                out += kChars[b2 & 0x3F];
            }
        }
        count += 4;
        // A full line is 76 characters, or 57 units. The break is added even if no text follows,
        // so an input of exactly 57 units ends with a line break.
        if (count == 76) {
            out += '\n';
            count = 0;
        }
        if (last) break;
    }
    return out;
}

std::string Base64::decodeBase64(std::string_view str)
{
    setBase64Str(str);
    std::u16string out;
    for (;;) {
        const int c0 = readReverseBase64();
        if (c0 == EndOfInput) break;
        const int c1 = readReverseBase64();
        // A single leftover digit holds only 6 bits, too few for a character, and is dropped.
        if (c1 == EndOfInput) break;
        const int c2 = readReverseBase64(), c3 = readReverseBase64();
        // Each character is written before the next digit is checked, so short final groups still
        // yield their bytes: "QQ==" gives (16 << 2) | (16 >> 4) = 65, "A".
        out += char16_t(((c0 << 2) & 0xFF) | (c1 >> 4));
        if (c2 == EndOfInput) break;
        out += char16_t(((c1 << 4) & 0xFF) | (c2 >> 2));
        if (c3 == EndOfInput) break;
        out += char16_t(((c2 << 6) & 0xFF) | c3);
    }
    return toUtf8(out);
}

std::string Base64::ntos(double n) const
{
    // Written as a negated range so that NaN also gives the empty text.
    if (!(n >= 0 && n <= 255) || n != std::floor(n)) return {};
    std::string out;
    appendUtf8(out, std::uint32_t(n));
    return out;
}

std::string Base64::toHex(double n) const
{
    std::uint32_t v = base::toUint32(n);
    // Zero needs its own answer, since the loop below would produce no digit for it.
    if (v == 0) return "0";
    std::string out;
    for (; v; v >>= 4) out.insert(out.begin(), kDigits[v & 0xF]);
    return out;
}

std::string Base64::pad(std::string_view str, double len, std::string_view padStr) const
{
    const double missing = len - double(toUtf16(str).size());
    if (!(missing > 0) || padStr.empty()) return std::string(str);
    // Adds one whole copy of padStr per missing unit, so a longer padStr overshoots: "7" padded to
    // 3 with "ab" becomes "abab7".
    const double copies = std::ceil(missing);
    if (copies * double(padStr.size()) > double(1u << 28))
        throw base::RangeError("Base64.pad: the padded text would be too long");
    std::string out;
    for (double k = 0; k < copies; ++k) out += padStr;
    out += str;
    return out;
}

std::string Base64::encodeHex(std::string_view str) const
{
    std::string out;
    // Two digits per unit, so 10 becomes "0a"; decodeHex depends on this fixed width.
    for (const char16_t u : toUtf16(str)) out += pad(toHex(u & 0xFF), 2, "0");
    return out;
}

std::string Base64::decodeHex(std::string_view str) const
{
    const std::u16string s = toUtf16(str);
    std::string out;
    // Steps by pairs, so an odd last digit is ignored.
    for (std::size_t k = 0; k + 1 < s.size(); k += 2) {
        // Read as parseInt("0x" + pair): the leading hex digits count, none gives no character.
        const int h1 = hexValue(s[k]);
        if (h1 < 0) continue;
        const int h2 = hexValue(s[k + 1]);
        // "41" gives 65, "A", while "4g" counts only the 4.
        out += ntos(h2 < 0 ? h1 : h1 * 16 + h2);
    }
    return out;
}

} // namespace qz::common
