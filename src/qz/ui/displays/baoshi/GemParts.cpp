/*
 * Stateless helpers for the gem screens: one turns a record value into display text, the other
 * builds a text field that the caller still has to position and add.
 */
#include "qz/ui/displays/baoshi/GemParts.h"

#include "engine/text/TextField.h"

#include <algorithm>

namespace qz::ui::displays::baoshi::gemparts {

std::string textOf(const base::Value& value)
{
    return value.isNullish() ? std::string() : value.toString();
}

std::shared_ptr<engine::text::TextField> text(double width, double height, const std::string& content, double size,
                                              bool bold, std::string_view hAlign, std::string_view vAlign)
{
    // Sizes are cut to whole pixels before the floor of 1 applies, so 30.9 becomes 30 and 0.6
    // becomes 1.
    auto field = base::make<engine::text::TextField>(
        std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), content, "Verdana", size, 0x000000, bold);
    field->setHAlign(hAlign);
    field->setVAlign(vAlign);
    field->setTouchable(false);
    return field;
}

} // namespace qz::ui::displays::baoshi::gemparts
