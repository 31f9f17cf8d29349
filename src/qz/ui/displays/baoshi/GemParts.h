#pragma once
// What the gem screens' rows and windows share beside the gem picture: a record's field as text,
// the plain texts they lay out, and a part taken off with disposal.
#include "base/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::text {
class TextField;
}

namespace qz::ui::displays::baoshi::gemparts {

// The value as text; "" for null or undefined.
std::string textOf(const base::Value& value);

// A text field of at least one pixel each way: "Verdana", black, not touchable, aligned as given.
std::shared_ptr<engine::text::TextField> text(double width, double height, const std::string& content, double size,
                                              bool bold, std::string_view hAlign, std::string_view vAlign = "center");

// Takes the part off its parent with disposal and drops it.
template <class Part>
void drop(std::shared_ptr<Part>& part)
{
    if (part) part->removeFromParent(true);
    part.reset();
}

} // namespace qz::ui::displays::baoshi::gemparts
