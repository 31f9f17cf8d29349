#pragma once
// What the comprehension pages share: a field of a row shown as text, a field of a row or record,
// their buttons' touch rule, and the parts a build adds and the page later removes together.
#include "base/Value.h"
#include "engine/display/DisplayObjectContainer.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The parts a page's build adds: each removed from its parent and disposed once, together.
class Parts {
public:
    // `part` added to `page` and kept; null stays null.
    template <class T>
    std::shared_ptr<T> add(engine::display::DisplayObjectContainer& page, std::shared_ptr<T> part)
    {
        if (part) {
            page.addChild(part);
            kept_.push_back(part);
        }
        return part;
    }
    // A part added otherwise, kept.
    void keep(std::shared_ptr<engine::display::DisplayObject> part) { kept_.push_back(std::move(part)); }
    // The pages' title panel "txt_skillthink" at my 120, put under the page's other parts, kept.
    std::shared_ptr<engine::display::DisplayObject> addTitle(engine::display::DisplayObjectContainer& page);
    // Every kept part removed and disposed, in the order kept; none kept after.
    void removeAll();

private:
    std::vector<std::shared_ptr<engine::display::DisplayObject>> kept_;
};

} // namespace qz::ui::displays::skill::thinkParts
