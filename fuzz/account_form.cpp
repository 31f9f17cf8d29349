// The account service's form encoding: fields cut from arbitrary bytes (name and value split at
// the first NUL of each field, fields at each 0x01) are encoded, and the encoded text holds only
// the form's own characters and decodes back to the same fields in the same order, each name and
// value as UTF-8 (a byte sequence that is not UTF-8 comes back repaired, as a peer reads it).
#include "base/Utf16.h"
#include "platform/net/URLVariables.h"
#include "qz/game/AccountReplies.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool ok)
{
    if (!ok) std::abort();
}

bool formCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.!~*'()%=&").find(c) != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    qz::game::account::Form form;
    std::size_t at = 0;
    while (at < input.size() && form.size() < 64) {
        std::size_t end = input.find('\x01', at);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view field = input.substr(at, end - at);
        const std::size_t cut = field.find('\0');
        const std::string_view name = cut == std::string_view::npos ? field : field.substr(0, cut);
        const std::string_view value = cut == std::string_view::npos ? std::string_view() : field.substr(cut + 1);
        // A field without a name is never sent; the decoder would skip it.
        if (!name.empty()) form.emplace_back(std::string(name), std::string(value));
        at = end + 1;
    }

    const std::string encoded = qz::game::account::encodeForm(form);
    for (char c : encoded) check(formCharacter(c));
    const platform::URLVariables decoded(encoded);
    check(decoded.pairs().size() == form.size());
    for (std::size_t i = 0; i < form.size(); ++i) {
        check(decoded.pairs()[i].first == base::utf16::repairUtf8(form[i].first));
        check(decoded.pairs()[i].second == base::utf16::repairUtf8(form[i].second));
    }
    return 0;
}
