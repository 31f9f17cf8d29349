#pragma once
// What the comprehension pages share: a field of a row shown as text, a field of a row or record,
// and their buttons' touch rule.
#include "base/Value.h"

#include <string>
#include <string_view>

namespace engine::display {
class Stage;
}
namespace engine::events {
class Event;
}

namespace qz::ui::displays::skill::thinkParts {

// The field's text; "" for null or undefined.
std::string shown(const base::Value& value);
// The field of a plain object or a reply record; undefined when none.
base::Value prop(const base::Value& record, std::string_view name);
// Whether the event is a touch of `onStage` that ends, with exactly one touch.
bool endedSingleTouch(engine::events::Event* event, const engine::display::Stage* onStage);

} // namespace qz::ui::displays::skill::thinkParts
