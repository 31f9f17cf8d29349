/*
 * Shows one material tile and turns a tap into a change of its record's count, which the window is
 * then told of. A refill derives the mask and the badge from the record, so that count, not the
 * picture, carries what was taken. A tap counts a soul stack down, takes the tile at once through
 * take(), or leaves the taking to sureFun() once the player confirms.
 */
#include "qz/ui/components/listRender/XinFaHeadListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"

namespace qz::ui::components::listRender {

namespace {

// Tells the window, when it is shown, of the changed tile.
void report(const base::Value& record, std::int32_t index)
{
    using qz::ui::data::Screens;
    const bool soul = record.isObject() && record.get("isSoul").toBool();
    if (auto window = Screens::calls<qz::ui::data::XinFaUpWindowCalls>(Screens::onStage("XinFaUpWindow"))) {
        window->setCellSelected(soul, index, record);
    }
}

} // namespace

void XinFaHeadListRender::applyData()
{
    const base::Value& r = _data;
    showTile(r, isSoul(r) ? field(r, "name") + " 魂魄" : field(r, "name"));
    // A count of -1 marks a taken tile, which shows _btn opaque and gets no soul badge.
    const bool taken = number(r, "count") == -1;
    _btn->setAlpha(taken ? 1 : 0);
    if (!taken && isSoul(r)) showCount(r);
    if (taken) _btn->setIsEnabled(false);
    flatten();
}

void XinFaHeadListRender::onTouch(engine::events::TouchEvent* event)
{
    MaterialTile::onTouch(event);
    if (!_btn || !_btn->isEnabled() || !_data.isObject()) return;
    if (isSoul(_data)) {
        // With 3 souls left, a tap writes 2 to the badge, the record and the window. At 1 the
        // badge is released and the whole tile is taken.
        if (_count > 1) {
            --_count;
            if (_countTxt) _countTxt->setText(std::to_string(_count));
            _data.set("count", _count);
            flatten();
            report(_data, _index);
            return;
        }
        cellPictures::release(_countBg);
        cellPictures::release(_countTxt);
        take();
        return;
    }
    if (number(_data, "level") > 1) {
        const base::Value record = _data;
        const std::int32_t index = _index;
        // The confirmation may be answered after this tile was refilled or destroyed, so the
        // callback holds copies of the record and index and only a weak reference to the tile.
        std::weak_ptr<base::Object> tile = weak_from_this();
        game::handlers::GameHandle::getInstance().addPopNoticeWindow(
            "升级确认", "你确定消耗等级大于1级的队员吗？",
            game::handlers::UiLink::OkAction([record, index, tile] { sureFun(record, index, tile); }), 0);
        return;
    }
    take();
}

void XinFaHeadListRender::take()
{
    _btn->setIsEnabled(false);
    _data.set("count", -1);
    _btn->setAlpha(1);
    flatten();
    report(_data, _index);
}

void XinFaHeadListRender::sureFun(base::Value record, std::int32_t index, const std::weak_ptr<base::Object>& tile)
{
    record.set("count", -1);
    const auto shown = std::dynamic_pointer_cast<XinFaHeadListRender>(tile.lock());
    if (shown && !shown->disposed() && shown->_data == record && shown->_btn) {
        shown->_btn->setIsEnabled(false);
        shown->_btn->setAlpha(1);
        shown->flatten();
    }
    report(record, index);
}

} // namespace qz::ui::components::listRender
