/*
 * Lays out one item row of the store's list and opens the buying and detail windows for it. The
 * constructor lifts itemData out of the row's data into entry_, and build() spreads pictures,
 * texts, prices and the button over named layers. Later, the button's trigger and the icon's touch
 * read entry_ again and branch on the item's kind, and both stop the list's scrolling once they
 * have acted. dispose() takes the listeners off before the base class tears the row down, then
 * releases the references.
 */
#include "qz/ui/displays/store/StoreItemElement.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/bag/BagItemRender.h"
#include "qz/ui/displays/bag/ItemInfoWindow.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::store {

namespace {

using engine::events::Event;
using engine::events::EventDispatcher;
using engine::events::TouchEvent;
using net::data::player::ItemData;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::enums::ItemType;

// Borrowed from the bag's rows, so a colour changed there changes here as well.
constexpr std::uint32_t kDark = bag::BagItemRender::TEXT_DARK;
constexpr std::uint32_t kBrown = bag::BagItemRender::TEXT_BROWN;

std::shared_ptr<engine::display::Image> picture(std::string_view name,
                                                const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    auto image = QZUtil::getImage(name, atlas, false);
    image->setScale(Constants::uiScale());
    image->setTouchable(false);
    return image;
}

// The bag rows' text: left and top aligned "Verdana" at design x 150 and design y times s.
std::shared_ptr<engine::text::TextField> rowText(const std::string& text, double width, double height,
                                                 std::int32_t size, std::uint32_t colour, double my)
{
    // The width is held at 1 or more because the description's width is a subtraction that could
    // reach zero on a narrow stage.
    return bag::BagItemRender::rowText(text, std::max(1.0, width), height, size, colour, my);
}

std::string textOf(const base::Value& value)
{
    return value.isNullish() ? std::string() : value.toString();
}

// With no data centre or no player the level is 0, so packs that demand a higher level are
// refused.
std::int32_t playerVip()
{
    const auto* centre = data::ManagerSupport::dataCenter();
    return centre && centre->player ? centre->player->vip : 0;
}

bool isKind(std::int32_t itemid, const std::string& kind)
{
    return ItemType::getDatTypeByItemid(itemid) == kind;
}

} // namespace

// The argument has been moved into the base by the time the body runs, so the body must read _data
// and not data.
StoreItemElement::StoreItemElement(std::shared_ptr<engine::textures::TextureAtlas> atlas, base::Value data)
    : QzLayerElementRender(std::move(data)), _atlasUiBag(std::move(atlas))
{
    // Row data that is not an object leaves entry_ without a value; the code that builds the row
    // tests for that and falls back to empty texts.
    entry_ = _data.isObject() ? _data.get("itemData") : base::Value();
    build();
}

StoreItemElement::~StoreItemElement() = default;

std::string StoreItemElement::vipText(std::int32_t level)
{
    return "队长，只有达到VIP" + std::to_string(level) + "才能购买此礼包，快去充值吧";
}

// A price counts as a discount when it is present and not zero. The text "80" and the number 80
// qualify; null, "", "0" and 0 do not.
bool StoreItemElement::discounted(const base::Value& entry)
{
    if (!entry.isObject()) return false;
    const base::Value price = entry.get("discountPrice");
    if (price.isNullish()) return false;
    if (price.isString()) return !price.toString().empty() && price.toNumber() != 0;
    return price.toNumber() != 0;
}

// Reads the pack's parameters under data at spec.params and leaves their parsing to the bag's
// code, so both places list the same contents for the same parameters.
std::vector<std::shared_ptr<ItemData>> StoreItemElement::packContents(const base::Value& entry)
{
    // The store's preview lists a pack's silver, not its gold.
    return bag::BagItemRender::packParamsContents(
        QZUtil::getFromObject(entry.isObject() ? entry.get("data") : base::Value(), base::Value("spec.params")), false);
}

// The names build() passes to addChildToLayer come from this list, so a layer dropped here would
// leave its parts without a home. Backgrounds come first, then ten icon layers, then the text and
// the button's layer.
std::vector<std::string> StoreItemElement::makeLayerNames() const
{
    std::vector<std::string> names{LAYER_BG, LAYER_GAME_ICON, LAYER_ITEM_BG};
    for (std::int32_t i = 0; i < 10; ++i) names.push_back(getLayerIconNameByIndex(i));
    names.push_back(LAYER_TEXT);
    names.push_back(LAYER_ATLAS);
    return names;
}

// The background goes first because it sets _renderHeight, which sizes the description box. The
// prices and the button follow the texts.
void StoreItemElement::build()
{
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    _renderWidth = w;
    if (_atlasUiBag) {
        _bg = picture("bg", _atlasUiBag);
        // Taken from the texture and the scale: a texture 180 high at s = 1.5 gives a row of 270.
        // The image's own height serves only when it has no texture.
        _renderHeight = _bg->texture() ? _bg->texture()->height() * s : _bg->height();
        // The width is set outright, apart from the scale. On a stage 640 wide with s = 1 it
        // becomes 620, and centring leaves 10 at either side.
        _bg->setWidth(w - 20 * s);
        _bg->setX(std::int32_t(w - _bg->width()) >> 1);
        _bg->setY(0);
        addChildToLayer(_bg, LAYER_BG);
    }

    const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon;
    if (icons) {
        _itemBgRed = picture("head_5", icons);
        _itemBgRed->setMx(27);
        _itemBgRed->setMy(17);
        addChildToLayer(_itemBgRed, LAYER_BG);
        _itemBgLong = picture("icon_item", icons);
        _itemBgLong->setMx(29);
        _itemBgLong->setMy(19);
        addChildToLayer(_itemBgLong, LAYER_BG);
    }

    const std::int32_t itemid = data::ManagerSupport::property(entry_, "itemid").toInt();
    const bool gem = isKind(itemid, ItemType::Stone());
    // Placed at 29, 19, the same spot as the icon_item picture, so the icon sits on its frame. Row
    // data that is not an object gives a poolid of 0.
    _itemIcon = addItemIcon(itemid, _data.isObject() ? _data.get("poolid").toInt() : 0, gem ? 13 : 4, 29, 19);
    if (_itemIcon) {
        // Touches on the icon are what open the details. The handler is the base class's, and
        // dispose() must name that same method to take it off.
        _itemIcon->setTouchable(true);
        _itemIcon->addEventListener(TouchEvent::TOUCH,
                                    EventDispatcher::Listener(this, &QzLayerElementRender::qzTouchEventHandle));
    }

    const base::Value record = entry_.isObject() ? entry_.get("data") : base::Value();
    // Stones carry name and desc directly in their data record, other kinds one level down under
    // info.
    const base::Value named = gem ? record : (record.isObject() ? record.get("info") : base::Value());
    // A missing record or field yields an empty text, so the row is still built.
    const auto field = [&](const char* name) { return named.isObject() ? textOf(named.get(name)) : std::string(); };
    const std::int32_t h2 = fonts::FontSize::H2();
    _tfName = rowText(field("name"), w, 2 * h2, h2, kDark, 27);
    addChildToLayer(_tfName, LAYER_TEXT);
    _tfDesc = rowText(field("desc"), w - 220 * s, _renderHeight - 75 * s, fonts::FontSize::NORMAL(), kBrown, 70);
    addChildToLayer(_tfDesc, LAYER_TEXT);

    addPrices();

    _btn = base::make<components::QZButton>();
    // Without the atlas the button has no skins but is still placed and still listens.
    if (_atlasUiBag) {
        _btn->setDefaultSkin(QZUtil::getImage("btn_buy", _atlasUiBag, false));
        _btn->setDownSkin(QZUtil::getImage("btn_buy_down", _atlasUiBag, false));
    }
    // Measured now, since the two positions below subtract the button's own size.
    _btn->validateSize();
    const double bgWidth = _bg ? _bg->width() : w;
    const double bgHeight = _bg ? _bg->height() : _renderHeight;
    // Counted from the right edge: a background 620 wide, a button 120 wide and s = 1 give 620 -
    // 120 - 40 = 460. Without a background the stage width stands in for the row's.
    _btn->setX(bgWidth - _btn->width() - 40 * s);
    _btn->setY(bgHeight - _btn->height() - 40 * s);
    _btn->addEventListener(Event::TRIGGERED, EventDispatcher::Listener(this, &StoreItemElement::onTrigger));
    addChildToLayer(_btn, LAYER_ATLAS);
}

// A discounted item shows two prices, the original above and the reduced one 40 design units
// below. Its heading moves up from 185 to 175 to make room.
void StoreItemElement::addPrices()
{
    const double s = Constants::uiScale();
    const bool discount = discounted(entry_);
    _tfNum = rowText(discount ? DISCOUNT : PRICE, Constants::StageWidth, 100 * s, QZUtil::getFontDPI(6), kDark,
                     discount ? 175 : 185);
    addChildToLayer(_tfNum, LAYER_TEXT);

    const auto font = fonts::FontManager::labelFont();
    const base::Value format = base::Value::object({{"fontName", font ? font->name() : std::string("Verdana")},
                                                    {"size", 7},
                                                    {"color", kDark},
                                                    {"vAlign", "center"}});
    const double x = 240 * Constants::RationScreenWidth;
    // Derived from the heading's position, so the labels follow when the heading moves for a
    // discount.
    const double y = _tfNum->y() + 5 * s;
    const auto label = [&](const base::Value& amount, double at) {
        // Each label receives its own copy of the format, so a change made to one label's format
        // cannot reach the other.
        prices_.push_back(addIconLabel("icon_gold", textOf(amount), x, at, data::ManagerSupport::copyOf(format)));
    };
    label(data::ManagerSupport::property(entry_, "origPrice"), y);
    if (discount) label(data::ManagerSupport::property(entry_, "discountPrice"), y + 40 * s);
}

void StoreItemElement::setCount(std::int32_t count)
{
    // Once dispose() has released the heading, a new count is ignored.
    if (_tfNum) _count = count;
}

void StoreItemElement::onTrigger(Event* event)
{
    if (!event || !_btn || event->currentTarget() != _btn.get()) return;
    const auto container = layerScrollContainer();
    const std::int32_t itemid = data::ManagerSupport::property(entry_, "itemid").toInt();
    if (isKind(itemid, ItemType::LiBao())) {
        const base::Value info = QZUtil::getFromObject(entry_.get("data"), base::Value("info"));
        const std::int32_t reqVip = data::ManagerSupport::property(info, "reqVip").toInt();
        // The pack's required level is compared with the player's: a reqVip of 3 lets level 3 buy,
        // while level 2 gets the notice naming the level. A reqVip of 0 is met even with no player
        // present.
        if (reqVip <= playerVip()) {
            data::Screens::popUp("BuyItemPop", base::Value::array({_data, "libao"}));
        } else {
            game::handlers::GameHandle::getInstance().addPopNoticeWindow(BUY_FAILED, vipText(reqVip), {}, 0);
        }
    } else {
        // The window receives the whole row data, not just entry_, and a second value that is
        // "libao" for packs and empty for the rest.
        data::Screens::popUp("BuyItemPop", base::Value::array({_data, ""}));
    }
    // Reached by the buying and the refusing branch alike, so the list does not go on moving
    // behind the window.
    if (container) container->stopScrolling();
}

void StoreItemElement::onTouch(TouchEvent* event)
{
    // Events from anything but the icon are ignored, so touching the rest of the row opens no
    // details.
    if (event && _itemIcon && event->currentTarget() == _itemIcon.get()) showDetails();
}

void StoreItemElement::showDetails()
{
    const auto container = layerScrollContainer();
    const std::int32_t itemid = data::ManagerSupport::property(entry_, "itemid").toInt();
    // Stones have no detail window. Leaving here also leaves the list's scrolling as it is.
    if (isKind(itemid, ItemType::Stone())) return;
    if (isKind(itemid, ItemType::LiBao())) {
        base::Value list = base::Value::array();
        // The contents are boxed one by one, because the window takes a loosely typed array and
        // not the record vector.
        for (const auto& item : packContents(entry_)) list.push(base::Value(item));
        auto window = base::make<bag::LiBaoInfoWindow>(list, "libao");
        common::Loading::showLoading(10, "");
        common::QZPopUpManager::addPopUp(window, true);
    } else {
        common::Loading::showLoading(10, "");
        // The window gets a record made from the item id with a second argument of 0, not the
        // store's own entry, so prices and other store fields do not go along.
        common::QZPopUpManager::addPopUp(
            base::make<bag::ItemInfoWindow>(
                base::Value::object({{"itemData", base::Value(bag::BagItemRender::itemOf(itemid, 0))}}), DETAILS_TITLE,
                false),
            true);
    }
    if (container) container->stopScrolling();
}

void StoreItemElement::dispose()
{
    // Listeners come off while the icon and the button are still held; after the resets below
    // there would be nothing left to call.
    if (_itemIcon)
        _itemIcon->removeEventListener(TouchEvent::TOUCH,
                                       EventDispatcher::Listener(this, &QzLayerElementRender::qzTouchEventHandle));
    if (_btn)
        _btn->removeEventListener(Event::TRIGGERED, EventDispatcher::Listener(this, &StoreItemElement::onTrigger));
    QzLayerElementRender::dispose();
    _atlasUiBag.reset();
    _bg.reset();
    _itemBgRed.reset();
    _itemBgLong.reset();
    _itemIcon.reset();
    _tfName.reset();
    _tfDesc.reset();
    _tfNum.reset();
    _btn.reset();
    prices_.clear();
    // Leaves a null value behind, which releases the item's data.
    entry_ = nullptr;
}

} // namespace qz::ui::displays::store
