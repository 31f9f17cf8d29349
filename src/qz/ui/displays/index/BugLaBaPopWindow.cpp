/*
 * Builds the pop-up from one chat item record and passes a purchase on to the shared buying
 * pop-up. The record comes in through the constructor or, for a window made by name, through
 * construct(); either must happen before configUI(), which reads _res once to fill the texts and
 * the cell. Both buttons share onTrigger(), which calls buy() for the right one alone and closes
 * the window in both cases. The texture pool opened in the constructor serves the cell and is
 * given back in dispose().
 */
#include "qz/ui/displays/index/BugLaBaPopWindow.h"

#include "base/Error.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::index {

using engine::events::EventDispatcher;
using qz::common::Constants;

BugLaBaPopWindow::BugLaBaPopWindow() : BugLaBaPopWindow(nullptr) {}

BugLaBaPopWindow::BugLaBaPopWindow(Item res) : QZPopupWindow(true, 0), _res(std::move(res))
{
    configSize(_width, Constants::StageHeight - 400 * Constants::uiScale());
    // The id is kept because the cell is made with it in configUI() and dispose() has to release
    // the same pool.
    _poolid = common::image::ResTexturePool::getInstance().addOnePool(
        common::image::ResTexturePool::OkFunc(this, &BugLaBaPopWindow::imgFlatten));
}

void BugLaBaPopWindow::construct(const base::Value& args)
{
    data::recordScreenCall("BugLaBaPopWindow", "new", args);
    const base::Value res = args.at(0);
    // A value that already holds a chat item is kept directly. Null or any other non-object leaves
    // _res empty, and the window then works with item id 0 and quantity 0.
    _res = res.asObject<net::data::message::MessageChatItem>();
    if (_res || !res.isObject()) return;
    auto read = base::make<net::data::message::MessageChatItem>(); // the record's fields from a plain object
    if (read->fromObject(res)) _res = std::move(read);
}

base::Value BugLaBaPopWindow::itemRecord(std::int32_t itemid)
{
    const auto table = common::enums::ItemType::getItemTypeByItemid(itemid);
    if (!table) return nullptr;
    // A lookup that throws is traced and answered with null, the same result as an id without a
    // table, so the callers have one case to handle.
    try {
        return common::dat::DatTool::getDatObj(*table, base::Value(std::to_string(itemid)));
    } catch (const base::Error& e) {
        common::Debug::qzTrace(std::string("BugLaBaPopWindow: no record of ") + std::to_string(itemid) + ": " +
                               e.what());
        return nullptr;
    }
}

std::shared_ptr<engine::text::TextField> BugLaBaPopWindow::text(const std::string& value, double width, double height,
                                                                double fontSize)
{
    // The cast drops the fraction, so 99.8 becomes 99, and a size that comes out below 1 is raised
    // to 1. The colour and the font size given here are replaced by the setters that follow.
    auto field = base::make<engine::text::TextField>(std::max<std::int32_t>(1, static_cast<std::int32_t>(width)),
                                                     std::max<std::int32_t>(1, static_cast<std::int32_t>(height)),
                                                     value, "Verdana", 12, 0x000000, false);
    field->setColor(0x5C442A);
    field->setBold(true);
    field->setVAlign("top");
    field->setFontSize(fontSize);
    field->setTouchable(false);
    addChild(field);
    return field;
}

void BugLaBaPopWindow::configUI()
{
    const double s = Constants::uiScale();
    const std::int32_t itemid = _res ? _res->itemid : 0;
    const base::Value record = itemRecord(itemid);
    const base::Value info = record.get("info");
    // Only a real string is taken; a missing or differently typed field gives an empty text
    // instead of a converted value.
    const std::string name = info.get("name").isString() ? info.get("name").toString() : "";
    const std::string desc = info.get("desc").isString() ? info.get("desc").toString() : "";

    setTitle("购买" + name);

    _titleDesc = text("报告队长！使用" + name + "可以让忍界内其他队长都听到您的发言", _width - 90 * s, 80 * s,
                      fonts::FontSize::getFontSizeFromPC(7));
    _titleDesc->setMx(45);
    _titleDesc->setMy(80);

    _item = base::make<components::ItemCell>(itemid, _poolid);
    _item->setMx(45);
    _item->setMy(190);
    addChild(_item);

    _nameTxt = text(name, 300 * s, 50 * s, fonts::FontSize::NORMAL());
    _nameTxt->setHAlign("left");
    _nameTxt->setMx(170);
    _nameTxt->setY(_item->y());

    // The description shares the name's left edge and takes the width that remains, less 50 design
    // units, so the name has to be placed before this line.
    _itemDesc = text(desc, _width - _nameTxt->x() - 50 * s, 200 * s, fonts::FontSize::NORMAL());
    _itemDesc->setHAlign("left");
    _itemDesc->setX(_nameTxt->x());
    _itemDesc->setMy(245);

    _itemCount =
        text("已经拥有数量：" + std::to_string(_res ? _res->quantity : 0), 400 * s, 40 * s, fonts::FontSize::NORMAL());
    _itemCount->setHAlign("left");
    _itemCount->setX(_nameTxt->x());
    _itemCount->setMy(315);

    _leftBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _leftBtn->addEventListener(engine::events::Event::TRIGGERED,
                               EventDispatcher::Listener(this, &BugLaBaPopWindow::onTrigger));
    _leftBtn->setX(50);
    _leftBtn->setMy(450);
    _rightBtn = createButton("text_buy", "btn_upSkin2", "btn_upSkin2_down");
    _rightBtn->addEventListener(engine::events::Event::TRIGGERED,
                                EventDispatcher::Listener(this, &BugLaBaPopWindow::onTrigger));
    // Mirrors the left button: with a window 600 wide, a button 150 wide and the left one at 50, x
    // is 400 and 50 stay free on the right. The left button must be placed first.
    _rightBtn->setX(_width - _rightBtn->width() - _leftBtn->x());
    _rightBtn->setMy(450);
}

void BugLaBaPopWindow::onTrigger(engine::events::Event* event)
{
    const auto self = sharedAs<BugLaBaPopWindow>(); // closing disposes it
    // buy() runs before closeWindow() because it reads _res, which dispose() clears. An event from
    // the left button, or none at all, just closes.
    if (event && _rightBtn && event->currentTarget() == _rightBtn.get()) buy();
    closeWindow();
}

void BugLaBaPopWindow::buy()
{
    const std::int32_t itemid = _res ? _res->itemid : 0;
    auto* shop = data::manager<data::CashShopDataManager>();
    // A missing shop manager gives an empty value, so it ends in the same trace and return as a
    // missing entry.
    const base::Value entry = shop ? shop->getCashItem(itemid, "daoju") : base::Value();
    if (!entry.isObject()) {
        common::Debug::qzTrace("BugLaBaPopWindow: no \"daoju\" entry of " + std::to_string(itemid) +
                               " in \"CashItems\"; nothing to buy");
        return;
    }
    // The record is set on a copy, so the shop manager's own entry does not gain a `data` field.
    const base::Value itemData = data::ManagerSupport::copyOf(entry);
    itemData.set("data", itemRecord(itemid));
    data::Screens::popUp("BuyItemPop", base::Value::array({base::Value::object({{"itemData", itemData}}), ""}));
}

void BugLaBaPopWindow::imgFlatten()
{
    // The pool and its callback exist from the constructor on, but the cell only from configUI()
    // until dispose(), hence the check.
    if (_item) _item->flatten();
}

void BugLaBaPopWindow::dispose()
{
    // The loop runs over the members' addresses, so reset() clears the members themselves and not
    // copies of the pointers.
    for (auto* button : {&_leftBtn, &_rightBtn}) {
        if (*button) (*button)->removeFromParent(true);
        button->reset();
    }
    if (_item) _item->removeFromParent(true);
    _item.reset();
    for (auto* field : {&_titleDesc, &_nameTxt, &_itemDesc, &_itemCount}) {
        if (*field) (*field)->removeFromParent(true);
        field->reset();
    }
    _res.reset();
    // The pool goes after the cell that draws from it.
    common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::index
