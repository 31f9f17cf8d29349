/*
 * Keeps one map from lower-case character set names to codecs and answers lookups from it. Names
 * are lowered both when added and when looked up, so matching ignores ASCII case. The map is
 * filled on first use, and `add` writes into the same map that later lookups read.
 */
#include "base/TextEncoding.h"

#include "base/Charset.h"
#include "base/Error.h"
#include "base/Utf16.h"

#include <map>

namespace base {

namespace {

std::string lowerAscii(std::string_view s)
{
    return utf16::toLowerCase(s);
}

std::map<std::string, TextCodec, std::less<>>& table()
{
    static std::map<std::string, TextCodec, std::less<>> t = [] {
        // Keys must be written here in lower case, because lookups lower the name first.
        std::map<std::string, TextCodec, std::less<>> m;
        m.emplace("utf-8", TextCodec{&TextEncoding::decodeUtf8,
                                     [](std::string_view utf8) { return utf16::repairUtf8(utf8); }});
        // Character sets supplied by other source files are added here.
        m.emplace("gb2312", TextCodec{[](std::string_view b) { return Charset::decode(b, Charset::Kind::Gbk); },
                                      [](std::string_view t) { return Charset::encode(t, Charset::Kind::Gbk); }});
        m.emplace("shift_jis",
                  TextCodec{[](std::string_view b) { return Charset::decode(b, Charset::Kind::Cp932); },
                            [](std::string_view t) { return Charset::encode(t, Charset::Kind::Cp932); }});
        return m;
    }();
    return t;
}

} // namespace

std::string TextEncoding::decodeUtf8(std::string_view bytes)
{
    // The mark is dropped first, then the text is cut at the NUL: EF BB BF 61 00 62 gives "a".
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (const auto nul = bytes.find('\0'); nul != std::string_view::npos) bytes = bytes.substr(0, nul);
    return utf16::repairUtf8(bytes);
}

bool TextEncoding::has(std::string_view charSet)
{
    return table().count(lowerAscii(charSet)) != 0;
}

// The reference points into the map, whose elements do not move when others are added; adding the
// same name again changes the codec behind it.
const TextCodec& TextEncoding::find(std::string_view charSet)
{
    const auto& t = table();
    if (auto it = t.find(lowerAscii(charSet)); it != t.end()) return it->second;
    throw ArgumentError("Unsupported character set: \"" + utf16::repairUtf8(charSet) + "\"", 2008);
}

void TextEncoding::add(std::string_view charSet, TextCodec codec)
{
    table()[lowerAscii(charSet)] = std::move(codec);
}

} // namespace base
