/*
 * Keeps a row's single child in step with its record: setData throws away the old element, lets
 * the base store the record and asks the subclass's makeDis for a new one. Subclasses differ in
 * what they build and in how a tap reports the row's index, either by a direct call to a page on
 * stage or by an event.
 */
#include "qz/ui/components/listRender/HeadStripRow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/Texture.h"
#include "qz/common/Constants.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"

namespace qz::ui::components::listRender {

using qz::common::Constants;

HeadStripRow::HeadStripRow() : QzListRender(true) {}

double HeadStripRow::width() const
{
    return 110 * Constants::uiScale();
}

void HeadStripRow::setData(const base::Value& value)
{
    // The element shown is replaced, and disposed.
    removeChildren(0, -1, true);
    // The child was disposed just above, so the pointer must be dropped too; after a null record
    // the row stays empty and makeDis is not called.
    _dis.reset();
    QzListRender::setData(value);
    if (value.isNullish()) return;
    _dis = makeDis(value);
    // makeDis may return null, in which case the row has no child.
    if (_dis) addChild(_dis);
}

std::shared_ptr<engine::display::DisplayObject> HeadStripRow::slotPicture(const base::Value& r)
{
    auto texture = r.isObject() ? r.get("bgImage").asObject<engine::textures::Texture>() : nullptr;
    if (!texture) return nullptr;
    auto image = base::make<engine::display::Image>(texture);
    image->setScale(Constants::uiScale());
    return image;
}

void HeadStripRow::flattenHead()
{
    // Does nothing when the row is empty or shows a slot picture instead of a head.
    if (auto* head = dynamic_cast<RoleHeadCell*>(_dis.get())) head->flatten();
}

void HeadStripRow::dispose()
{
    QzListRender::dispose();
    cellPictures::release(_dis);
}

// --- RongHeHeadListRender -------------------------------------------------------------------

double RongHeHeadListRender::height() const
{
    return 110 * Constants::uiScale();
}

std::shared_ptr<engine::display::DisplayObject> RongHeHeadListRender::makeDis(const base::Value& r)
{
    return base::make<RoleHeadCell>(integer(r, "targetId"), integer(r, "poolid"), false);
}

void RongHeHeadListRender::onTouch(engine::events::TouchEvent*)
{
    using qz::ui::data::Screens;
    // If the page is not on stage or does not offer these calls, the tap has no effect.
    if (auto page = Screens::calls<qz::ui::data::DisciplePageCalls>(Screens::onStage("DisciplePage"))) {
        page->selectTargetRongHeRole(_index);
    }
}

// --- OtherHeadListRender --------------------------------------------------------------------

std::shared_ptr<engine::display::DisplayObject> OtherHeadListRender::makeDis(const base::Value& r)
{
    // The picture wins: a record with a bgImage texture shows it even if it also has a role_id.
    if (auto picture = slotPicture(r)) return picture;
    auto head = base::make<RoleHeadCell>(integer(r, "role_id"), integer(r, "poolid"), false);
    if (r.isObject() && r.get("isRealm").toBool()) head->setGoldBg();
    return head;
}

void OtherHeadListRender::onTouch(engine::events::TouchEvent*)
{
    // The event does not bubble, so listeners must be added to the row itself.
    dispatchEventWith(engine::events::Event::CHANGE, false, base::Value::object({{"index", _index}}));
}

} // namespace qz::ui::components::listRender
