/*
 * Lays out one record's items as a strip of cells and turns a tap on a cell into its information
 * pop-up. applyData clears the old cells before building new ones, and all cells share one touch
 * handler, whose touch id and start point are kept in the row between events.
 */
#include "qz/ui/displays/rendao/RenDaoListRender.h"

#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "qz/common/Constants.h"
#include "qz/common/RenDaoItem.h"
#include "qz/ui/components/TapRule.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoParts.h"

#include <limits>

namespace qz::ui::displays::rendao {

using qz::common::Constants;

RenDaoListRender::RenDaoListRender() : RecordRow(false) {}

double RenDaoListRender::width() const
{
    return 600 * Constants::uiScale();
}

double RenDaoListRender::height() const
{
    return 171 * Constants::uiScale();
}

void RenDaoListRender::applyData()
{
    removeCells();
    const double s = Constants::uiScale();
    std::size_t t = 0;
    _data.forEachElement([&](const base::Value& value) {
        const auto item = qz::common::RenDaoItem::of(value);
        // An entry that is no item takes up no column, so later ones move left; entries after the
        // fourth cell are passed over.
        if (!item || t == COLUMNS) return;
        auto cell = base::make<RenDaoCell>(item->itemid, item->poolid, true);
        cell->setData(item);
        cell->setFengYin(false);
        cell->setCount(item->level);
        cell->setShowName(true);
        addChild(cell);
        cell->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &RenDaoListRender::onTouchHandler));
        // At scale 1 the third cell (t = 2) stands at 150 * 2 + 12 = 312.
        cell->setX(150 * double(t) * s + 12 * s);
        cell->setY(20 * s);
        if (item->addAttribute <= 0) cell->setStartRotation(false);
        _vecItem.push_back(std::move(cell));
        ++t;
    });
}

void RenDaoListRender::onTouchHandler(engine::events::Event* event)
{
    // sidewaysTap sees every touch event and updates the stored id and start point; only a
    // completed tap gets past this line.
    if (!sidewaysTap(event, *this, _touchPosId, _beginPoint)) return;
    if (const auto* cell = dynamic_cast<RenDaoCell*>(event->currentTarget())) openInfo(cell->data());
}

void RenDaoListRender::removeCells()
{
    for (auto& cell : _vecItem) cell->removeFromParent(true);
    _vecItem.clear();
}

void RenDaoListRender::dispose()
{
    removeCells();
    RecordRow::dispose();
}

} // namespace qz::ui::displays::rendao
