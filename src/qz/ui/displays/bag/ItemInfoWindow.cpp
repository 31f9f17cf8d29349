/*
 * Builds and runs the pop-up that shows one item in detail. The constructor or construct() stores
 * the item, title and show-only flag, initialize() declares the atlas, and configUI() reads the
 * stored values to build the card, text and buttons inside one scroller. updateDisplayList() then
 * places the buttons from the measured card. The action button's label and its effect are both
 * worked out from the item id, in actionLabelOf() and onTouchLeftBtnHandler(). The pool id taken
 * in the constructor is passed to the item's pictures and given back in dispose().
 */
#include "qz/ui/displays/bag/ItemInfoWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ItemProcessor.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/PlayerCreateManager.h"
#include "qz/ui/displays/bag/BagItemRules.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::bag {

namespace {

using engine::display::Image;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::enums::ItemType;
using qz::common::image::ResTexturePool;

// One name for both steps: initialize() declares the atlas under it and configUI() fetches it by
// it, so the two must stay equal.
constexpr const char* kItemInfoAtlas = "ui_item_info";

} // namespace

// The pool is taken here, not in construct(), so a window made by name owns one as well.
// releasePool() is its counterpart.
ItemInfoWindow::ItemInfoWindow(const base::Value& item, std::string title, bool isShow)
    : QZPopupWindow(true, NORMAL), _data(item), _titleStr(std::move(title)), _isShow(isShow)
{
    _poolid = ResTexturePool::getInstance().addOnePool(nullptr);
}

ItemInfoWindow::~ItemInfoWindow() = default;

// Replaces the constructor's defaults and must run before configUI(), which reads all three values
// once. A null title becomes empty text.
void ItemInfoWindow::construct(const base::Value& args)
{
    _data = args.at(0);
    _titleStr = args.at(1).isNullish() ? std::string() : args.at(1).toString();
    _isShow = args.at(2).toBool();
}

// Looks the id up in the stored item on each call, so configUI() and the action handler follow the
// same record.
std::int32_t ItemInfoWindow::itemId() const
{
    return BagItemRules::itemId(BagItemRules::field(_data, "itemData"));
}

// Gift packs are settled by kind alone, and other kinds that are not special leave with an empty
// label, which means no button. Only special items reach the tests by id: a training scroll fails
// the chest, key and inheritance tests and gets "text_xiulian". The handler makes its own tests,
// so a new special type has to be considered in both places.
std::string ItemInfoWindow::actionLabelOf(std::int32_t itemId)
{
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    if (kind == ItemType::LiBao()) return "text_kaiqi";
    if (kind != ItemType::TeShu()) return {};
    if (ItemType::isItemABaoXiang(itemId) || ItemType::isItemAYaoShi(itemId)) return "text_kaiqi";
    if (ItemType::isItemAChuanChengJuan(itemId)) return "text_chuancheng";
    if (ItemType::isItemAXiuLian(itemId)) return "text_xiulian";
    return "text_shiyong";
}

void ItemInfoWindow::initialize()
{
    // Declared ahead of the base's initialisation so that the atlas is there when configUI() asks
    // for it.
    addAtlas(kItemInfoAtlas);
    QZPopupWindow::initialize();
}

void ItemInfoWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle(_titleStr);
    const double s = Constants::uiScale();

    _scroll = base::make<kit::controls::ScrollContainer>();
    _scroll->setMy(65);
    // At scale 1 a window 800 high gets a scroller 710 high. Starting at 65, it ends at 775 and
    // leaves 25 below it.
    _scroll->setHeight(_height - 90 * s);
    _scroll->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _scroll->scrollerProperties()->set("verticalScrollPolicy", "on");
    addChild(_scroll);

    // Only a trace: building goes on with id 0, which skips the item's pictures but still gives
    // the card, the panel and the close button.
    if (!BagItemRules::readable(BagItemRules::field(_data, "itemData"))) {
        qz::common::Debug::qzTrace("ItemInfoWindow: no itemData in the item given; the card is shown empty");
    }
    const std::int32_t itemid = itemId();
    const auto atlas = getAtlas(kItemInfoAtlas);
    // Scales, places and adds one atlas picture to the scroller. Later children lie above earlier
    // ones, so the order of the calls below is also the drawing order.
    const auto image = [&](const char* name, double x, double y) {
        auto picture = QZUtil::getImage(name, atlas, false);
        picture->setScale(s);
        picture->setX(x);
        picture->setY(y);
        _scroll->addChild(picture);
        return picture;
    };

    itemBgSkin = image("item_bg", 25 * s, 0);
    image("item_bg2", 55 * s, 25 * s);
    // The card's measured box is the reference for everything that follows: item picture, name,
    // text panel and clouds.
    const double cardX = itemBgSkin->x(), cardY = itemBgSkin->y();
    const double cardW = itemBgSkin->width(), cardH = itemBgSkin->height();
    if (itemid != 0) {
        auto picture = qz::common::image::RIItemIcon::create(itemid, _poolid);
        picture->setScale(s);
        // Centred by a fixed size of 355 × 522 units, not by the picture's own width and height.
        // At scale 1 on a card 375 wide, the picture starts 10 to the right of the card's edge.
        picture->setX(cardX + (cardW - 355 * s) / 2);
        picture->setY(cardY + (cardH - 522 * s) / 2);
        _scroll->addChild(picture);
        auto name = qz::common::image::RIItemName::create(itemid, _poolid);
        name->setScale(s);
        name->setX(cardX + 5 * s);
        name->setY(cardY + 34 * s);
        _scroll->addChild(name);
    }

    textPanel_ = image("txt_bg", cardX + cardW + 15 * s, cardY + 10 * s);
    textPanel_->setHeight(cardH - 20 * s);
    // The panel takes the width left beside the card, less 30 units at the right. Its x must be
    // set before this, which image() has done.
    textPanel_->setWidth(_width - textPanel_->x() - 30 * s);

    // The text box is derived from the panel after its resizing. These insets are plain pixels and
    // do not grow with the scale.
    description_ = base::make<engine::text::TextField>(
        std::int32_t(textPanel_->width() - 10), std::int32_t(textPanel_->height() - 20),
        BagItemRules::description(itemid), "Verdana", fonts::FontSize::NORMAL(), 0xEDE4D1, false);
    description_->setHAlign("left");
    description_->setVAlign("top");
    description_->setX(textPanel_->x() + 9);
    description_->setY(textPanel_->y() + 10);
    description_->setTouchable(false);
    _scroll->addChild(description_);

    _cloud1 = image("cloud_1", cardX, cardY);
    // Created at the origin and moved afterwards, because its place at the card's lower right
    // corner depends on its own size.
    _cloud2 = image("cloud_2", 0, 0);
    _cloud2->setX(cardX + cardW - _cloud2->width());
    _cloud2->setY(cardY + cardH - _cloud2->height());

    // With the show-only flag, or an item without an action, _leftBtn stays null. The layout, the
    // listener code and dispose() all test for that.
    if (!_isShow) {
        actionLabel_ = actionLabelOf(itemid);
        if (!actionLabel_.empty()) _leftBtn = createButton(actionLabel_, "btn_upSkin2", "btn_upSkin2_down");
    }
    _rightBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _rightBtn->addEventListener(engine::events::Event::TRIGGERED,
                                Listener(this, &ItemInfoWindow::onTouchRightBtnHandler));
    _scroll->addChild(_rightBtn);
    if (_leftBtn) {
        _scroll->addChild(_leftBtn);
        _leftBtn->addEventListener(engine::events::Event::TRIGGERED,
                                   Listener(this, &ItemInfoWindow::onTouchLeftBtnHandler));
    }
}

void ItemInfoWindow::updateDisplayList()
{
    QZPopupWindow::updateDisplayList();
    // The guard matters because dispose() resets both pointers, and a layout pass may find them
    // empty.
    if (!_rightBtn || !itemBgSkin) return; // closed, or not built
    const double s = Constants::uiScale();
    _rightBtn->setY(itemBgSkin->y() + itemBgSkin->height() + 30 * s);
    if (_leftBtn) {
        _leftBtn->setMx(35);
        // Mirrors the left button's margin. At scale 1, with a frame 600 wide, a left x of 35 and
        // a button 150 wide, x is 600 - 150 - 35 = 415, which leaves 35 at the right too.
        _rightBtn->setX(_bg->width() - _rightBtn->width() - _leftBtn->x());
        _leftBtn->setY(_rightBtn->y());
    } else {
        _rightBtn->setX((_width - _rightBtn->width()) / 2);
    }
}

void ItemInfoWindow::onTouchRightBtnHandler(engine::events::Event*)
{
    closeWindow();
}

// Works from the item id, not from the label shown. Page switches and renaming fall through to the
// close at the end, while a use request returns early. Without a client nothing is sent and the
// window stays open.
void ItemInfoWindow::onTouchLeftBtnHandler(engine::events::Event*)
{
    const auto self = sharedAs<ItemInfoWindow>(); // a page switch may take the pop-ups away
    const std::int32_t itemid = itemId();
    if (ItemType::isItemAChuanChengJuan(itemid) || ItemType::isItemAXiuLian(itemid)) {
        data::ManagerSupport::swapPage("0101");
    } else if (ItemType::isItemARenameTeam(itemid)) {
        if (auto* naming = data::manager<data::PlayerCreateManager>()) naming->openRandNameWindow(true);
    } else if (ItemType::isItemAJingLian(itemid)) {
        data::ManagerSupport::swapPage("0102");
    } else {
        if (const auto client = data::ManagerSupport::client("requestUseItem")) {
            client->modItem()->requestUseItem(itemid, base::Value(nullptr));
        }
        return; // the reply decides; the window stays
    }
    // The page switch may already have disposed the window. `self` keeps the object alive so that
    // this test can still be made.
    if (!disposed()) closeWindow();
}

// The flag lets dispose() run more than once while the pool id is released a single time.
void ItemInfoWindow::releasePool()
{
    if (poolReleased_) return;
    poolReleased_ = true;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
}

// Listeners are rebuilt from the same object and method that configUI() registered, so they match
// on removal. The card, panel and description are children of the scroller and go with it, so only
// their pointers are dropped. The pool is released after the pictures that use it.
void ItemInfoWindow::dispose()
{
    const Listener left(this, &ItemInfoWindow::onTouchLeftBtnHandler);
    const Listener right(this, &ItemInfoWindow::onTouchRightBtnHandler);
    if (_leftBtn) {
        _leftBtn->removeEventListener(engine::events::Event::TRIGGERED, left);
        _leftBtn->removeFromParent(true);
        _leftBtn.reset();
    }
    if (_rightBtn) {
        _rightBtn->removeEventListener(engine::events::Event::TRIGGERED, right);
        _rightBtn->removeFromParent(true);
        _rightBtn.reset();
    }
    for (auto* part : {&_cloud1, &_cloud2}) {
        if (*part) (*part)->removeFromParent(true);
        part->reset();
    }
    if (_scroll) {
        _scroll->removeFromParent(true);
        _scroll.reset();
    }
    itemBgSkin.reset();
    textPanel_.reset();
    description_.reset();
    releasePool();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::bag
