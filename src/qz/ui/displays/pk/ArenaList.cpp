/*
 * Supplies the pieces the arena's list tabs share, as free functions that keep no state. Both
 * makers return a new object on each call, which the caller still has to add to its page, and the
 * scroll helper only moves the list it is handed.
 */
#include "qz/ui/displays/pk/ArenaList.h"

#include "engine/text/TextField.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::pk {

using qz::common::Constants;

std::shared_ptr<components::QzList> arenaList(double my)
{
    auto list = base::make<components::QzList>();
    list->setWidth(Constants::StageWidth);
    list->setMy(my);
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(8);
    layout->setPaddingTop(10);
    layout->setPaddingBottom(10);
    list->setLayout(layout);
    list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    list->scrollerProperties()->set("verticalScrollPolicy", "on");
    return list;
}

std::shared_ptr<engine::text::TextField> arenaStatusLine(double my, const std::string& text)
{
    // The lower bound of 1 matters at tiny scales, where 40 units would truncate to a height of 0;
    // at a scale of 1.5 the line is 60 high.
    auto line = base::make<engine::text::TextField>(std::int32_t(Constants::StageWidth),
                                                    std::max(1, std::int32_t(40 * Constants::uiScale())), text,
                                                    "Verdana", fonts::FontSize::LITTLE_SMALL(), 0x5C442A, false);
    line->setTouchable(false);
    line->setMy(my);
    return line;
}

void scrollToOwnRow(components::QzList& list, const kit::data::ListCollection* rows)
{
    // Null rows count as an empty list, so the scroll position stays as it was.
    const std::int32_t count = rows ? rows->length() : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        if (rows->getItemAt(i).get("type").toString() != "me") continue;
        // The fourth row (index 3) at a scale of 2 gives 3 * 150 * 2 = 900.
        list.setVerticalScrollPosition(i * 150 * Constants::uiScale());
        list.validate();
        return;
    }
}

} // namespace qz::ui::displays::pk
