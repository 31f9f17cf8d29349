/*
 * Runs a purchase dialog around one quantity, _count, and one shop entry held in _data. The entry
 * must be in place, through the constructor or construct, before configUI reads the name and
 * prices from it. After that a step button changes _count in onTrigger and showCount repaints the
 * number and total, while the confirm button goes through purchase to the shop manager. Closing
 * disposes the window, which empties _data and the text fields, so whatever needs them has to run
 * first.
 */
#include "qz/ui/displays/pop/BuyItemPop.h"

#include "base/Ecma.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::pop {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::enums::ItemType;

namespace {

base::Value field(const base::Value& record, std::string_view name)
{
    return data::ManagerSupport::property(record, name);
}

// The integer part of a number, 0 for one that is not finite.
double integerPart(double value)
{
    // A price that is not a number makes the division in the +10 step NaN; it becomes 0 here, and
    // the caller then settles on a quantity of 1.
    return std::isfinite(value) ? std::trunc(value) : 0;
}

// Without a data centre or a player the balance counts as 0, so at a price above 0 the +1 step
// does nothing and the +10 step falls back to 1.
double playerYuanbao()
{
    const auto* centre = data::ManagerSupport::dataCenter();
    return centre && centre->player ? centre->player->yuanbao : 0;
}

} // namespace

BuyItemPop::BuyItemPop(base::Value data, std::string type)
    : QZPopupWindow(true, NORMAL), _data(std::move(data)), _itemType(std::move(type))
{
    _height = 470 * Constants::uiScale();
}

BuyItemPop::~BuyItemPop() = default;

void BuyItemPop::construct(const base::Value& args)
{
    data::recordScreenCall("BuyItemPop", "new", args);
    _data = args.at(0);
    const base::Value type = args.at(1);
    // A type that is not a string becomes empty, which is handled as ordinary goods: step buttons,
    // and a purchase through the "daoju" list.
    _itemType = type.isString() ? type.toString() : "";
}

std::string BuyItemPop::itemName(const base::Value& itemData)
{
    const base::Value record = field(itemData, "data");
    const auto kind = ItemType::getDatTypeByItemid(field(itemData, "itemid").toInt());
    const base::Value name = kind == ItemType::Stone() ? field(record, "name") : field(field(record, "info"), "name");
    return name.isNullish() ? "" : name.toString();
}

base::Value BuyItemPop::itemData() const
{
    // Read anew from _data on each call, so it follows a later construct.
    return field(_data, "itemData");
}

double BuyItemPop::origPrice() const
{
    return field(itemData(), "origPrice").toNumber();
}

void BuyItemPop::initialize()
{
    // Registered under the same name that configUI later passes to getAtlas for the frame and
    // button skins.
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void BuyItemPop::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    setTitle("购买道具");
    _popAtlas = getAtlas(ATLAS);

    _desc = base::make<engine::text::TextField>(std::int32_t(_width - 40 * s), std::int32_t(100 * s),
                                                "您购买\"" + itemName(itemData()) + "\"的数量", "Verdana",
                                                fonts::FontSize::NORMAL(), 0x5C442A, true);
    _desc->setVAlign("top");
    _desc->setHAlign("center");
    _desc->setTouchable(false);
    _desc->setMx(20);
    _desc->setMy(80);
    addChild(_desc);

    bg_num = QZUtil::getImage("bg_num", _popAtlas);
    // Scaled before its size is read: the centring, the number field and the step buttons are all
    // placed from this frame.
    bg_num->setScale(s);
    bg_num->setTouchable(false);
    bg_num->setMy(140);
    bg_num->setX(halved(_width - bg_num->width()));
    addChild(bg_num);
    _numTxt =
        base::make<engine::text::TextField>(std::int32_t(bg_num->width()), std::int32_t(bg_num->height()),
                                            std::to_string(_count), "Verdana", fonts::FontSize::H2(), 0xFFFFFE, true);
    _numTxt->setTouchable(false);
    _numTxt->setMy(142);
    _numTxt->setX(bg_num->x());
    addChild(_numTxt);

    // For a gift pack the four step buttons stay null and _count stays 1, so later code tests
    // these pointers before using them.
    if (_itemType != LIBAO) {
        const auto stepButton = [&](const std::string& skin, const std::string& disabled, double x) {
            auto button = base::make<components::QZButton>();
            button->setDefaultSkin(QZUtil::getImage(skin, _popAtlas));
            button->setDownSkin(QZUtil::getImage(skin + "_down", _popAtlas));
            button->setDisabledSkin(QZUtil::getImage(disabled, _popAtlas));
            button->setX(x);
            button->setY(bg_num->y() - 10 * s);
            button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &BuyItemPop::onTrigger));
            addChild(button);
            return button;
        };
        // The buttons run outwards from the frame. With s = 1 and a frame at x 200, 100 wide, +1
        // stands at 310, +10 at 400, −1 at 110 and −10 at 20.
        const double frameRight = bg_num->x() + bg_num->width();
        btn_add = stepButton("btn_add", "btn_add_disabled", frameRight + 10 * s);
        btn_add_max = stepButton("btn_add_max", "btn_add_max_disbaled", btn_add->x() + 90 * s);
        btn_cut = stepButton("btn_cut", "btn_cut_disabled", bg_num->x() - 90 * s);
        btn_cut_max = stepButton("btn_cut_max", "btn_cut_max_disabled", btn_cut->x() - 90 * s);
    }

    const std::int32_t size = QZUtil::getFontDPI(7);
    priceLabel = base::make<engine::text::TextField>(std::int32_t(100 * s), std::int32_t(40 * s), "总价：", "Verdana",
                                                     size, 0x000000, false);
    priceLabel->setHAlign("left");
    priceLabel->setVAlign("top");
    priceLabel->setTouchable(false);
    priceLabel->setMy(220);
    priceLabel->setX(bg_num->x() - 40 * s);
    addChild(priceLabel);
    priceTxt = base::make<components::QZIconLabel>(150 * Constants::uiScale(), size, 0, "Verdana", "left");
    priceTxt->setIcon("gold");
    const double discount = field(itemData(), "discountPrice").toNumber();
    // A discountPrice of 80 with an origPrice of 100 opens at 80; a discount of 0 or one that is
    // not finite opens at 100.
    const double unit = std::isfinite(discount) && discount != 0 ? discount : origPrice();
    priceTxt->setText(base::numberToString(unit * _count));
    priceTxt->setTouchable(false);
    // Placed after the drawn caption, not after its 100 u box, so the gold mark follows the text
    // closely.
    priceTxt->setX(priceLabel->x() + priceLabel->textBounds().width * s);
    priceTxt->setMy(220);
    addChild(priceTxt);

    _exitBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _exitBtn->setMx(65);
    _exitBtn->setMy(300);
    _buyBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _buyBtn->setMy(300);
    // Mirrors the exit button's margin: in a window 600 wide with the exit button at 65 and a buy
    // button 200 wide, x is 335 and the right edge 535, again 65 from the border.
    _buyBtn->setX(_width - _exitBtn->x() - _buyBtn->width());
    for (const auto& button : {_exitBtn, _buyBtn}) {
        button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &BuyItemPop::onTrigger));
    }
}

void BuyItemPop::showCount()
{
    if (_numTxt) _numTxt->setText(std::to_string(_count));
    if (priceTxt) priceTxt->setText(base::numberToString(origPrice() * _count));
}

// One listener serves the step, confirm and exit buttons and tells them apart by pointer. Price
// and balance are read again on each press, so a balance that changed while the window was open
// counts at once. A null event matches no button and ends in the closing branch.
void BuyItemPop::onTrigger(engine::events::Event* event)
{
    const auto* target = event ? event->currentTarget() : nullptr;
    const double price = origPrice();
    const double yuanbao = playerYuanbao();
    const auto is = [target](const std::shared_ptr<components::QZButton>& button) {
        return button && target == button.get();
    };
    if (is(btn_add)) {
        // Tests the quantity after the step: at price 30 with 100 yuanbao, 3 stays 3 because 4
        // would cost 120.
        if ((_count + 1) * price <= yuanbao) {
            _count += 1;
            showCount();
        }
    } else if (is(btn_add_max)) {
        // Ten more if they can be paid for, otherwise as many as the balance allows. At price 30
        // with 500 yuanbao, 1 becomes 11 (330); the next press would need 630, so it gives
        // floor(500 / 30) = 16.
        if ((_count + 10) * price <= yuanbao) {
            _count += 10;
        } else {
            const double affordable = integerPart(std::floor(yuanbao / price));
            // The quantity never drops below 1 here, even when the balance does not cover one
            // unit.
            _count = affordable < 1 ? 1 : std::int32_t(affordable);
        }
        showCount();
    } else if (is(btn_cut)) {
        if (_count >= 2) _count -= 1;
        showCount();
    } else if (is(btn_cut_max)) {
        // Stops at 1: 12 becomes 2, while 11 and anything lower become 1.
        _count = _count < 11 ? 1 : _count - 10;
        showCount();
    } else {
        const auto self = sharedAs<BuyItemPop>(); // closing disposes it
        // Must come before closeWindow, as purchase reads _data and _numTxt, which dispose clears.
        // Other targets that reach this branch close without buying.
        if (is(_buyBtn)) purchase();
        closeWindow();
    }
}

void BuyItemPop::purchase()
{
    const base::Value entry = itemData();
    const std::int32_t itemid = field(entry, "itemid").toInt();
    auto* shop = data::manager<data::CashShopDataManager>();
    if (!shop) return;
    if (_itemType == LIBAO) {
        // A pack that is no VIP level's has no purchase: nothing is sent.
        const auto* vip = data::manager<data::VipDataManager>();
        if (vip && vip->isVipLiBao(itemid)) {
            // The request carries the VIP level from the item's record, not the item id or the
            // quantity.
            shop->requestBuyVipLibao(field(field(field(entry, "data"), "info"), "reqVip").toInt());
        }
        return;
    }
    // The sn and the price come from the shop's present list, found by item id, not from the entry
    // the window was opened with.
    const base::Value listed = shop->getCashItem(itemid, "daoju");
    auto* centre = data::ManagerSupport::dataCenter();
    // Written as a negated "greater than" so that an sn that is NaN is turned away together with 0
    // and negative ones.
    if (!centre || !(field(listed, "sn").toNumber() > 0)) return;
    // One unit's price is what the yuanbao must cover; the server checks the whole.
    if (!centre->checkYuanBaoEnough(field(listed, "origPrice").toInt())) return;
    // Takes the quantity from the number on show; _count stands in only when there is no text
    // field.
    shop->requestBuyItem(field(listed, "sn").toInt(), _numTxt ? base::Value(_numTxt->text()).toInt() : _count);
}

void BuyItemPop::dispose()
{
    _data = base::Value();
    // The listener must be built from the same object and method as in configUI to match the one
    // added there. This runs while the pointers are still set, since the loops below reset them.
    for (auto* button : {&_buyBtn, &_exitBtn, &btn_add, &btn_add_max, &btn_cut, &btn_cut_max}) {
        if (*button) {
            (*button)->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &BuyItemPop::onTrigger));
        }
    }
    for (auto* button : {&_buyBtn, &_exitBtn}) {
        if (*button) (*button)->removeFromParent(true);
        button->reset();
    }
    for (auto* text : {&_desc, &_numTxt, &priceLabel}) {
        if (*text) (*text)->removeFromParent(true);
        text->reset();
    }
    if (priceTxt) priceTxt->removeFromParent(true);
    priceTxt.reset();
    for (auto* button : {&btn_add, &btn_add_max, &btn_cut, &btn_cut_max}) {
        if (*button) (*button)->removeFromParent(true);
        button->reset();
    }
    _popAtlas.reset();
    bg_num.reset(); // goes with the window
    // The base is disposed last, after this class has let go of its own children.
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
