// The account forms' three checks on arbitrary bytes (read as UTF-8, invalid bytes as U+FFFD):
// none crashes or runs away (the mail expression runs on at most 254 code units, so its
// backtracking and recursion stay bounded), the score stays within 0 to 95, and what passes looks
// like what was asked for.
#include "base/Utf16.h"
#include "qz/ui/common/QZCommonUI.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using qz::ui::common::QZCommonUI;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (QZCommonUI::validateMobile(text) && (size < 11 || size > 12 || text[size - 11] != '1')) std::abort();
    if (QZCommonUI::validateMail(text) &&
        (base::utf16::length(text) > QZCommonUI::kMailMaxLength || text.find('@') == std::string_view::npos))
        std::abort();
    const std::uint32_t score = QZCommonUI::getPasswordCounter(text);
    if (score > 95 || (size > 0 && score < 5)) std::abort();
    return 0;
}
