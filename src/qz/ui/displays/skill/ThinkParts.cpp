/*
 * Gives pages small helpers for reading loosely typed values, recognising a finished tap, and
 * tearing down what they built. Parts registered during a build gather in one list, which
 * removeAll() later empties.
 */
#include "qz/ui/displays/skill/ThinkParts.h"

#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/ManagerSupport.h"

namespace qz::ui::displays::skill::thinkParts {

std::string shown(const base::Value& value)
{
    return value.isNullish() ? "" : value.toString();
}

base::Value prop(const base::Value& record, std::string_view name)
{
    return data::ManagerSupport::property(record, name);
}

bool endedSingleTouch(engine::events::Event* event, const engine::display::Stage* onStage)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    // The count is taken over touches in whatever phase, so a second finger still resting on the
    // stage makes this false while the first one lifts.
    return touch && onStage && touch->getTouches(onStage).size() == 1 &&
           touch->getTouch(onStage, engine::events::TouchPhase::ENDED);
}

std::shared_ptr<engine::display::DisplayObject> Parts::addTitle(engine::display::DisplayObjectContainer& page)
{
    auto title = base::make<components::QZTitlePanel>("txt_skillthink");
    title->setMy(120);
    page.addChildAt(title, 0);
    keep(title);
    return title;
}

void Parts::removeAll()
{
    for (const auto& part : kept_) {
        // keep() stores a null as readily as a part, so the test is needed here.
        if (part) part->removeFromParent(true);
    }
    kept_.clear();
}

} // namespace qz::ui::displays::skill::thinkParts
