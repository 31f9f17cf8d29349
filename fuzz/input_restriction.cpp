// The allowed-characters text of a text input and the typing it filters, on arbitrary bytes: the
// bytes before the first NUL are the restriction, the rest is typed in pieces. Typing never
// passes the limit, never lets a refused character in, never splits a surrogate pair, and keeps
// the selection inside the text.
#include "base/Utf16.h"
#include "platform/text/InputRestriction.h"
#include "platform/text/TextEditing.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int32_t maxChars = data[0] % 16;
    const bool multiline = data[1] & 1;
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t nul = rest.find('\0');
    const std::optional<std::string> restrict =
        nul == std::string_view::npos ? std::nullopt : std::optional<std::string>(rest.substr(0, nul));
    const std::string_view typed = nul == std::string_view::npos ? rest : rest.substr(nul + 1);

    const platform::InputRestriction restriction = platform::InputRestriction::parse(restrict);
    platform::TextEditing e;
    e.setMaxChars(maxChars);
    e.setMultiline(multiline);
    e.setRestriction(restriction);

    // Pieces end at 0x01 bytes; 0x02 presses backspace, 0x03 moves left, 0x04 composes.
    std::string piece;
    auto type = [&] {
        e.insert(piece);
        piece.clear();
    };
    for (char c : typed) {
        switch (c) {
        case '\x01': type(); break;
        case '\x02': e.key(platform::TextEditing::kBackspace); break;
        case '\x03': e.key(platform::TextEditing::kLeft); break;
        case '\x04': e.setComposition(piece); piece.clear(); break;
        default: piece.push_back(c);
        }
    }
    type();

    const std::u16string& text = e.text();
    if (maxChars > 0 && text.size() > std::size_t(maxChars))
        std::abort();
    if (e.selectionBegin() < 0 || std::size_t(e.selectionEnd()) > text.size())
        std::abort();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        const bool high = u >= 0xD800 && u <= 0xDBFF, low = u >= 0xDC00 && u <= 0xDFFF;
        if (high && (i + 1 >= text.size() || !(text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)))
            std::abort();
        if (low && (i == 0 || !(text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF)))
            std::abort();
        if (low)
            continue;
        const char32_t cp = high ? char32_t(0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00)) : char32_t(u);
        if (cp == U'\n' ? !multiline : !restriction.accepts(cp))
            std::abort();
    }
    return 0;
}
