/*
 * Shows one shop offer with the owned and needed counts, and leads on to the purchase window. The
 * offer comes through the constructor or, for a window made by name, through construct, and must
 * be set before configUI reads it. configUI places the parts in a chain, each from the position
 * and size of an earlier one, so their order matters. The icon's tap opens the item's details,
 * while the buy button checks the player's ingots and passes the same data on. Closing and
 * disposal both run release, which is written to be run twice.
 */
#include "qz/ui/displays/subTeam/BuyItemPopWindow.h"
#include "qz/ui/displays/subTeam/SubTeamParts.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/pop/SectionRow.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::subTeam {

namespace {

using data::ManagerSupport;
using parts::drop;
using parts::textOf;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using qz::ui::fonts::FontSize;

double S()
{
    return Constants::uiScale();
}

// Fractions of width and height are cut off, so 200.7 becomes 200. The field takes no touches, so
// the text does not react to taps.
std::shared_ptr<engine::text::TextField> field(double width, double height, double size, std::uint32_t colour)
{
    auto made = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), "", "Verdana", size,
                                                    colour, false);
    made->setHAlign("left");
    made->setVAlign("top");
    made->setTouchable(false);
    return made;
}

// A field as big as its text at the little size.
std::shared_ptr<engine::text::TextField> line(const std::string& text)
{
    const auto size = std::int32_t(FontSize::LITTLE_SMALL());
    // The height depends on the width available, so the text's own width is measured first and
    // passed to the height's measurement.
    auto made = field(QZUtil::getTextWidth(text, size, false),
                      QZUtil::getTextHeight(QZUtil::getTextWidth(text, size, false), text, size, false),
                      FontSize::LITTLE_SMALL(), 0x4D2E18);
    made->setText(text);
    return made;
}

} // namespace

BuyItemPopWindow::BuyItemPopWindow(base::Value data, std::int32_t needed)
    : QZPopupWindow(true, NORMAL), _xuyaoItemCnt(needed), _data(std::move(data))
{
    // The pool's callback flattens the icon, which is loaded into this pool later, in configUI.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &BuyItemPopWindow::completeFun));
    // Only ever lowers the height: at scale 2 the limit is 700, so a window of 900 is cut to 700
    // and one of 600 stays.
    if (_height > 350 * S()) _height = 350 * S();
}

BuyItemPopWindow::~BuyItemPopWindow() = default;

void BuyItemPopWindow::construct(const base::Value& args)
{
    data::recordScreenCall("BuyItemPopWindow", "new", args);
    // Overwrites the constructor's defaults, null data and a count of 0, with the caller's two
    // arguments.
    _data = args.at(0);
    _xuyaoItemCnt = args.at(1).toInt();
}

base::Value BuyItemPopWindow::itemData() const
{
    return ManagerSupport::property(_data, "itemData");
}

void BuyItemPopWindow::initialize()
{
    // Named ahead of the base's initialize, because this class makes no loadAtlas call itself;
    // configUI fetches the atlas for the button's skins.
    addAtlas(BAG_ATLAS);
    QZPopupWindow::initialize();
}

std::shared_ptr<components::QZIconLabel> BuyItemPopWindow::getQzIconLabel(const std::string& icon,
                                                                          const std::string& text) const
{
    auto made = base::make<components::QZIconLabel>(120 * S(), std::int32_t(FontSize::getFontSizeFromPC(5)), 0x000000,
                                                    "Verdana", "left");
    made->setIcon(icon, std::string("ICON"));
    made->setText(text);
    made->setTouchable(false);
    return made;
}

void BuyItemPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = S();
    _bagAtlas = getAtlas(BAG_ATLAS);
    setTitle("快速购买");
    setTitleColor(0xFFFFFE);

    const base::Value item = itemData();
    // Decides three things below: which id is shown, where the name and description come from, and
    // whether the price and the button are built at all.
    const bool offered = item.isObject();
    // Decided: without a shop offer the pop-up shows the scroll itself, its counts and no price.
    const std::int32_t itemId =
        offered ? ManagerSupport::property(item, "itemid").toInt() : data::TeamDataManager::scrollId();
    // An offer brings its record along under data.info; without one the record is looked up by the
    // scroll's id.
    const base::Value info = offered ? ManagerSupport::property(ManagerSupport::property(item, "data"), "info")
                                     : pop::itemRecord(itemId, "BuyItemPopWindow").get("info");
    if (!offered) qz::common::Debug::qzTrace("BuyItemPopWindow: the shop offers no item " + std::to_string(itemId));

    // The icon anchors the layout: the name and description stand to its right, the counts and the
    // price below it.
    _itemIcon = parts::itemIcon(itemId, _poolid);
    _itemIcon->setX(30 * u);
    _itemIcon->setY(90 * u);
    addChild(_itemIcon);
    _itemIcon->addEventListener(engine::events::TouchEvent::TOUCH,
                                Listener(this, &BuyItemPopWindow::qzTouchEventHandle));

    _tfName = field(200 * u, 45 * u, FontSize::H2(), 0x4D2E18);
    // With u at 1 and an icon 80 wide, the text column starts at 30 + 80 + 8 = 118.
    _tfName->setX(_itemIcon->x() + _itemIcon->width() + 8 * u);
    _tfName->setY(_itemIcon->y());
    addChild(_tfName);
    _tfName->setText(textOf(ManagerSupport::property(info, "name")));

    _tfDesc = field(350 * u, 200 * u, FontSize::NORMAL(), 0x824700);
    _tfDesc->setX(_tfName->x());
    _tfDesc->setY(_tfName->y() + _tfName->height());
    addChild(_tfDesc);
    _tfDesc->setText(textOf(ManagerSupport::property(info, "desc")));

    auto* centre = ManagerSupport::dataCenter();
    // Missing player data or a missing bag counts as owning none.
    const std::int32_t owned = centre && centre->bagData ? centre->bagData->getItemCount(itemId) : 0;
    _tfNum = line("拥有数量：" + std::to_string(owned) + "个");
    _tfNum->setX(_itemIcon->x());
    // Start of the left column, where each line hangs below the one before: with u at 1, an icon
    // 80 high and lines of 20, the counts stand at 170 and 190 and the price caption at 210.
    _tfNum->setY(_itemIcon->y() + _itemIcon->height());
    addChild(_tfNum);

    _tfxuYao = line("开启位置需：" + std::to_string(_xuyaoItemCnt) + "个");
    _tfxuYao->setX(_itemIcon->x());
    _tfxuYao->setY(_tfNum->y() + _tfNum->height());
    addChild(_tfxuYao);

    // The price parts and the button stay null from here on, so onTrigger cannot run without an
    // offer.
    if (!offered) return;

    const base::Value discount = ManagerSupport::property(item, "discountPrice");
    // A discountPrice of 0 means no special price: 100 with 0 shows one label, 100 with 80 shows
    // both.
    const bool special = !discount.isNullish() && discount.toNumber() != 0;
    // Made for the text it shows: the two-line caption of a special price is not cut to one line.
    _tfPrice = line("价格：");
    if (special) {
        const auto size = std::int32_t(FontSize::LITTLE_SMALL());
        // Only the height has to grow: each line of the longer caption has three full-width
        // characters, as the short caption does, so the width already fits.
        _tfPrice->setHeight(QZUtil::getTextHeight(_tfPrice->width(), "原价：\n特价：", size, false));
    }
    _tfPrice->setX(_tfxuYao->x());
    _tfPrice->setY(_tfxuYao->y() + _tfxuYao->height());
    addChild(_tfPrice);

    _yuanJia = getQzIconLabel("gold", textOf(ManagerSupport::property(item, "origPrice")));
    // The list price stands level with the caption's first line; a special price goes directly
    // under it, beside the second.
    _yuanJia->setX(_tfPrice->x() + _tfPrice->width());
    _yuanJia->setY(_tfPrice->y());
    addChild(_yuanJia);
    if (special) {
        _tfPrice->setText("原价：\n特价：");
        _teJia = getQzIconLabel("gold", textOf(discount));
        _teJia->setX(_yuanJia->x());
        _teJia->setY(_yuanJia->y() + _yuanJia->height());
        addChild(_teJia);
    }

    _buyBtn = base::make<components::QZButton>();
    _buyBtn->setDefaultSkin(QZUtil::getImage("btn_buy", _bagAtlas, true));
    _buyBtn->setDownSkin(QZUtil::getImage("btn_buy_down", _bagAtlas, true));
    // The button sits in the lower right corner of the background, or of the window's own size if
    // there is none: at width 500, a button of 120 and u at 1, x is 500 - 120 - 20 = 360.
    const double bgWidth = _bg ? _bg->width() : _width;
    const double bgHeight = _bg ? _bg->height() : _height;
    _buyBtn->setX(bgWidth - _buyBtn->width() - 20 * u);
    _buyBtn->setY(bgHeight - _buyBtn->height() - 20 * u);
    _buyBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &BuyItemPopWindow::onTrigger));
    addChild(_buyBtn);
}

void BuyItemPopWindow::qzTouchEventHandle(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    // Only a touch that ends on the icon counts, so pressing or moving opens nothing.
    if (!touch || !_itemIcon || !QZUtil::isTouchEnd(_itemIcon.get(), *touch)) return;
    ui::common::Loading::showLoading(10, "");
    auto record = base::make<net::data::player::ItemData>();
    // The same choice of id as in configUI, so the details belong to the icon on display. No other
    // field of the record is filled in here.
    record->itemid = itemData().isObject() ? ManagerSupport::property(itemData(), "itemid").toInt()
                                           : data::TeamDataManager::scrollId();
    data::Screens::popUp("ItemInfoWindow", base::Value::array({base::Value::object({{"itemData", base::Value(record)}}),
                                                               "物品信息", false}));
}

void BuyItemPopWindow::onTrigger(engine::events::Event*)
{
    auto* centre = ManagerSupport::dataCenter();
    // Without player data the balance is 0, so any price above 0 is refused. With 50 ingots, a
    // list price of 60 and a special price of 40, the purchase is refused as well.
    const std::int32_t yuanbao = centre && centre->player ? centre->player->yuanbao : 0;
    // The list price decides, also under a special price.
    if (yuanbao < ManagerSupport::property(itemData(), "origPrice").toInt()) {
        game::handlers::GameHandle::getInstance().addSystemNotice("元宝不足！");
        return;
    }
    const auto self = sharedAs<BuyItemPopWindow>(); // closing disposes it
    // Copied before closing, so the hand-over does not depend on what closing does to this
    // window's members.
    const base::Value data = _data;
    closeWindow();
    data::Screens::popUp("BuyItemPop", base::Value::array({data, ""}));
}

void BuyItemPopWindow::completeFun()
{
    // The pool may report while there is no icon, before configUI or after release.
    if (_itemIcon) _itemIcon->flatten();
}

void BuyItemPopWindow::release()
{
    // The id is set to -1 as the pool is given back, so a second run does not release it again. 0
    // counts as a valid id.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(std::exchange(_poolid, -1));
    // Listeners are removed while the pointers are still set; the drops below end the window's
    // hold on its parts.
    if (_buyBtn)
        _buyBtn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &BuyItemPopWindow::onTrigger));
    if (_itemIcon)
        _itemIcon->removeEventListener(engine::events::TouchEvent::TOUCH,
                                       Listener(this, &BuyItemPopWindow::qzTouchEventHandle));
    drop(_tfxuYao);
    drop(_tfPrice);
    drop(_yuanJia);
    drop(_teJia);
    drop(_tfNum);
    drop(_tfDesc);
    drop(_tfName);
    drop(_itemIcon);
    drop(_buyBtn);
}

void BuyItemPopWindow::closeWindow()
{
    const auto self = sharedAs<BuyItemPopWindow>(); // closing disposes it
    // Runs ahead of the base's closing; when that disposes the window, release runs again and
    // finds the pool already returned.
    release();
    QZPopupWindow::closeWindow();
}

void BuyItemPopWindow::dispose()
{
    // Covers a window disposed without having been closed, which would otherwise keep its pool
    // entry.
    release();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::subTeam
