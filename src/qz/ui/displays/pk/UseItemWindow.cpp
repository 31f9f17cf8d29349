/*
 * Shows the challenge item with the number held, and on the use button either spends one or opens
 * the shop's buy pop-up. The static showWindow removes the previous window, registers the new one
 * in UseItemWindowCalls and shows it; configUI then builds the content. The count starts from the
 * bag manager and is replaced by updateItemCount, and the use handler chooses its path by that
 * stored count. The shop's showBuyResult flag is shared state: the buying path turns it off and
 * dispose turns it on again.
 */
#include "qz/ui/displays/pk/UseItemWindow.h"

#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::pk {

namespace {

using engine::events::EventDispatcher;
using qz::common::Constants;
using qz::common::image::ResTexturePool;

std::shared_ptr<engine::text::TextField> textField(double width, double height, const std::string& text, double size,
                                                   std::uint32_t color, bool bold = false)
{
    // Sizes are cut to whole numbers and kept at 1 or more, so a width of 0.6 becomes 1 rather
    // than 0.
    auto field = base::make<engine::text::TextField>(
        std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), text, "Verdana", size, color, bold);
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

// The item's record; undefined when its table holds none.
base::Value itemRecord(std::int32_t itemId)
{
    try {
        return qz::common::dat::DatTool::getItemObj(itemId);
    } catch (const base::Error& e) {
        // A missing record is logged instead of stopping the window from being built.
        qz::common::Debug::qzTrace("UseItemWindow: no record of " + std::to_string(itemId) + ": " + e.what());
        return {};
    }
}

std::string textOf(const base::Value& value)
{
    // Anything but a string becomes empty text, so with no usable name the title is just "购买".
    return value.isString() ? value.toString() : "";
}

} // namespace

UseItemWindow::UseItemWindow() : QZPopupWindow(true, NORMAL)
{
    // Opened here because configUI passes the id to the item cell; dispose gives it back.
    _poolId = ResTexturePool::getInstance().addOnePool();
}

UseItemWindow::~UseItemWindow() = default;

std::shared_ptr<UseItemWindow> UseItemWindow::window()
{
    // Null both when nothing is registered and when the registered object is of another class.
    return std::dynamic_pointer_cast<UseItemWindow>(UseItemWindowCalls::window());
}

void UseItemWindow::showWindow()
{
    if (const auto open = window()) {
        // The old window has to go before the new one is registered, as its dispose clears the
        // registration and resets the shop's flag. One that is registered but not among the
        // pop-ups is disposed directly.
        if (kit::core::PopUpManager::isPopUp(open.get())) {
            kit::core::PopUpManager::removePopUp(open, true);
        } else {
            open->dispose();
        }
    }
    auto made = base::make<UseItemWindow>();
    UseItemWindowCalls::setWindow(made);
    common::QZPopUpManager::addPopUp(made, true);
}

void UseItemWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    const base::Value info = itemRecord(_itemId).get("info");
    const std::string name = textOf(info.get("name"));
    setTitle("购买" + name);

    _label = textField(_width, 60 * s, "队长，" + name + "能增加竞技次数，请购买",
                       fonts::FontSize::getFontSizeFromPC(7), 0x460A00, true);
    _label->setHAlign("center");
    _label->setMy(76);
    addChild(_label);

    _itemCell = base::make<components::ItemCell>(_itemId, _poolId);
    _itemCell->setMx(30);
    // Centres a block 200 scaled units high; the texts take their places from the cell. At scale 1
    // and a height of 600, the cell and the name are at y = 200 and the description at 230.
    _itemCell->setY((_height - 200 * s) / 2);
    auto* bag = data::manager<data::BagDataManager>();
    // Without a bag manager the count is 0, so the use button leads to the shop. The badge is
    // attached to the cell, which is why the cell is made first.
    _count = bag ? bag->getItemCount(_itemId) : 0;
    if (_count > 0) createCountLabel();
    addChild(_itemCell);

    _nameTxt = textField(_width - 150 * s, 30 * s, name, fonts::FontSize::NORMAL(), 0x333333);
    _nameTxt->setHAlign("left");
    _nameTxt->setX(_itemCell->x() + 120 * s);
    _nameTxt->setY(_itemCell->y());
    addChild(_nameTxt);
    _descTxt = textField(_width - 150 * s, 100 * s, textOf(info.get("desc")), fonts::FontSize::NORMAL(), 0x5C442A);
    _descTxt->setHAlign("left");
    _descTxt->setX(_nameTxt->x());
    _descTxt->setY(_nameTxt->y() + 30 * s);
    addChild(_descTxt);

    _guanbiBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _guanbiBtn->addEventListener(engine::events::Event::TRIGGERED,
                                 EventDispatcher::Listener(this, &UseItemWindow::onTouchCloseBtnHandler));
    _guanbiBtn->setMx(50);
    _useBtn = createButton("text_shiyongdaoju", "btn_upSkin2", "btn_upSkin2_down");
    _useBtn->addEventListener(engine::events::Event::TRIGGERED,
                              EventDispatcher::Listener(this, &UseItemWindow::onTouchUseBtnHandler));
    // Mirrors the close button, whose x must already be set. In a window 560 wide, with a use
    // button of 180 and the close button at 50, x is 560 - 180 - 50 = 330, leaving 50 on the right
    // as well.
    _useBtn->setX(_width - _useBtn->width() - _guanbiBtn->x());
    _guanbiBtn->setY(_height - _guanbiBtn->height() - 40 * s);
    _useBtn->setY(_guanbiBtn->y());
}

void UseItemWindow::createCountLabel()
{
    // There is no cell before configUI or after dispose, and an item update may come at such a
    // time.
    if (!_itemCell) return;
    // An existing badge is reused with the new number, so repeated updates do not stack badges on
    // the cell.
    if (_countIcon && _countField) {
        _countIcon->setVisible(true);
        _countField->setVisible(true);
        _countField->setText(std::to_string(_count));
        return;
    }
    const double s = Constants::uiScale();
    _countIcon = qz::common::QZUtil::getImage("bg_point", GameUI::atlas_icon());
    // Without the picture there is no badge at all; the next update with a count above 0 tries
    // again.
    if (!_countIcon) return;
    _countIcon->setScale(s);
    _countIcon->setMx(85);
    _countIcon->setTouchable(false);
    const auto font = fonts::FontManager::labelFont();
    _countField =
        textField(_countIcon->width(), 20 * s, std::to_string(_count), fonts::FontSize::LITTLE_SMALL(), 0xFFFFFF);
    // Without a label font the number stays in the Verdana set by textField.
    if (font) _countField->setFontName(font->name());
    _countField->setHAlign("center");
    _countField->setX(_countIcon->x());
    _countField->setY(_countIcon->y() + 3 * s);
    // The cell is the parent, so the badge moves with it. The number is added after the picture in
    // order to lie over it.
    _itemCell->addChild(_countIcon);
    _itemCell->addChild(_countField);
}

void UseItemWindow::updateItemCount(const game::dataCenter::managers::Rec<net::data::player::ItemData>& item)
{
    // Null and updates for other items are ignored. The quantity replaces the count and is not
    // added to it: going from 0 to 3 shows a badge with 3, and from 3 to 0 hides it but keeps it
    // for reuse.
    if (!item || item->itemid != _itemId) return;
    _count = item->quantity;
    if (_count > 0) {
        createCountLabel();
        return;
    }
    if (_countIcon) _countIcon->setVisible(false);
    if (_countField) _countField->setVisible(false);
}

void UseItemWindow::onTouchUseBtnHandler(engine::events::Event*)
{
    const auto self = sharedAs<UseItemWindow>(); // closing disposes it
    // One item is used per press, however many are held. The count is not lowered here, since the
    // window closes at once.
    if (_count >= 1) {
        common::Loading::showLoading(10, "");
        if (const auto client = data::ManagerSupport::client("requestUseItem"))
            client->modArena()->requestUseItem(_itemId, 1);
        closeWindow();
        return;
    }
    auto* shop = data::manager<data::CashShopDataManager>();
    if (!shop) return;
    const base::Value items = shop->getCashItems("daoju");
    for (std::size_t i = 0; i < items.length(); ++i) {
        const base::Value entry = items.at(i);
        if (data::ManagerSupport::property(entry, "itemid").toNumber() != _itemId) continue;
        // Turned off only once a shop entry is found, so a shop without the item leaves the flag
        // alone. The first matching entry is used and the search ends there.
        shop->showBuyResult = false;
        data::Screens::popUp("BuyItemPop", base::Value::array({base::Value::object({{"itemData", entry}}), ""}));
        return;
    }
}

void UseItemWindow::onTouchCloseBtnHandler(engine::events::Event*)
{
    const auto self = sharedAs<UseItemWindow>(); // closing disposes it
    closeWindow();
}

void UseItemWindow::dispose()
{
    // Done here rather than in closeWindow, so that a window removed by another road (the
    // disconnect pop-up closes every pop-up) is forgotten too and leaves the shop's results on.
    if (UseItemWindowCalls::window().get() == this) UseItemWindowCalls::setWindow(nullptr);
    // Done on each disposal, whether or not this window opened the shop.
    if (auto* shop = data::manager<data::CashShopDataManager>()) shop->showBuyResult = true;
    if (_label) _label->removeFromParent(true);
    _label = nullptr;
    // The loop goes over the addresses of the members so that reset clears the members themselves
    // and not copies.
    for (auto* button : {&_guanbiBtn, &_useBtn}) {
        if (*button) (*button)->removeFromParent(true);
        button->reset();
    }
    // The badge's parts are children of the cell, so they are taken off before the cell itself is
    // removed and disposed.
    if (_countField) _countField->removeFromParent(true);
    _countField = nullptr;
    if (_countIcon) _countIcon->removeFromParent(true);
    _countIcon = nullptr;
    if (_itemCell) _itemCell->removeFromParent(true);
    _itemCell = nullptr;
    for (auto* field : {&_nameTxt, &_descTxt}) {
        if (*field) (*field)->removeFromParent(true);
        field->reset();
    }
    // Comes after the cell that was given this pool is gone. The flag makes a second dispose skip
    // the release, so the pool id is given back once.
    if (!_released) ResTexturePool::getInstance().releaseOnePool(_poolId);
    _released = true;
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pk
