/*
 * Builds one bag row from a row object and turns taps on it into requests, page changes or
 * pop-ups. create checks the item and its table record first, so build can read the record without
 * further tests. build lays the background before the rest, because texts and buttons are placed
 * from the _renderHeight it sets. The rule table chooses the action button's skins and whether
 * there is an open-ten button, while onTouchHandler works out the action again from the item id. A
 * change to one item's action therefore needs both places to agree.
 */
#include "qz/ui/displays/bag/BagItemRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResAllItemBase.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ItemProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/PlayerCreateManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/bag/ItemInfoWindow.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace qz::ui::displays::bag {

namespace {

using engine::events::Event;
using engine::events::EventDispatcher;
using engine::events::TouchEvent;
using net::data::player::ItemData;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::enums::ItemType;

constexpr std::uint32_t kDark = BagItemRender::TEXT_DARK;
constexpr std::uint32_t kBrown = BagItemRender::TEXT_BROWN;
constexpr double kTextMx = 150;
// Heights inside the row are design units times the interface scale, as the row's own height is:
// with the screen's height ratio the count fell below the row on tall screens.

bool isKind(std::int32_t id, const std::string& kind)
{
    // The type lookup may give no kind for an id; an empty result equals no kind, so such an item
    // falls through every rule.
    return ItemType::getItemTypeByItemid(id) == kind;
}

// The action table, first matching row; an item no row matches (a kind the page never lists, an
// auxiliary item outside the experience cards) has no button.
struct Rule {
    bool (*matches)(std::int32_t id);
    BagItemRender::ActionRow row;
};
using A = BagItemRender::Action;
// Order matters: the plain TeShu rule near the end matches every special item, so a narrower TeShu
// rule placed below it would never be reached.
const Rule kRules[] = {
    {[](std::int32_t id) { return isKind(id, ItemType::LiBao()); },
     {"btn_open_upSkin", "btn_open_downSkin", false, A::Use}},
    {[](std::int32_t id) {
         // Chests and keys share this row, the one with openTen true, which makes addButtons add
         // the second button.
         return isKind(id, ItemType::TeShu()) && (ItemType::isItemABaoXiang(id) || ItemType::isItemAYaoShi(id));
     },
     {"btn_open_upSkin", "btn_open_downSkin", true, A::Use}},
    {[](std::int32_t id) { return isKind(id, ItemType::TeShu()) && ItemType::isItemAChuanChengJuan(id); },
     {"btn_chuancheng_upSKin", "btn_chuancheng_downSKin", false, A::MembersPage}},
    {[](std::int32_t id) { return isKind(id, ItemType::TeShu()) && ItemType::isItemAXiuLian(id); },
     {"btn_xiulian_upSKin", "btn_xiulian_downSkin", false, A::MembersPage}},
    {[](std::int32_t id) { return isKind(id, ItemType::TeShu()) && ItemType::isItemARenameTeam(id); },
     {"btn_use_upSkin", "btn_use_downSkin", false, A::RenameWindow}},
    {[](std::int32_t id) { return isKind(id, ItemType::TeShu()) && ItemType::isItemAJingLian(id); },
     {"btn_use_upSkin", "btn_use_downSkin", false, A::EquipmentPage}},
    {[](std::int32_t id) { return isKind(id, ItemType::TeShu()); },
     {"btn_use_upSkin", "btn_use_downSkin", false, A::Use}},
    {[](std::int32_t id) { return isKind(id, ItemType::FuZhu()) && BagItemRender::isExpCard(id); },
     {"btn_use_upSkin", "btn_use_downSkin", false, A::MemberPicker}},
};
// The empty upSkin is what marks "no button": addButtons hides the button on it and dispose looks
// at it again. The action here has no effect.
constexpr BagItemRender::ActionRow kNoButton{"", "", false, A::Use};

// An untouchable image of the atlas's texture (a labelled stand-in for a region it lacks); none
// without the atlas, so that a row made before its atlases goes without that part.
std::shared_ptr<engine::display::Image> picture(std::string_view name,
                                                const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    if (!atlas) return nullptr;
    auto image = QZUtil::getImage(name, atlas, false);
    image->setTouchable(false);
    return image;
}

// A row's height: its background's texture at the interface scale; 0 without one.
double heightOf(const engine::display::Image* background)
{
    // Reads the texture and not the image, so a later setWidth or setHeight on the image does not
    // change the answer. A texture 200 high at an interface scale of 1.5 gives 300.
    return background && background->texture() ? background->texture()->height() * Constants::uiScale() : 0;
}

void showPopUp(const std::shared_ptr<engine::display::DisplayObject>& window, bool busy)
{
    // Leaves before the busy indicator starts, so a window that could not be made does not leave
    // the indicator showing.
    if (!window) return;
    if (busy) common::Loading::showLoading(10, "");
    common::QZPopUpManager::addPopUp(window, true);
}

} // namespace

BagItemRender::ActionRow BagItemRender::actionOf(std::int32_t itemId)
{
    for (const Rule& rule : kRules) {
        if (rule.matches(itemId)) return rule.row;
    }
    return kNoButton;
}

std::shared_ptr<engine::text::TextField> BagItemRender::rowText(const std::string& text, double width, double height,
                                                                std::int32_t size, std::uint32_t colour, double my)
{
    // The height is kept at 1 or more because addTexts passes a difference: a row 60 high at scale
    // 1 gives the description 60 - 75 = -15, which becomes 1.
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(std::max(height, 1.0)), text,
                                                     "Verdana", size, colour, false);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setMx(kTextMx);
    field->setY(my * Constants::uiScale());
    // The name and count fields are as wide as the stage and lie in a layer above the buttons; if
    // they took touches, they could catch taps meant for a button.
    field->setTouchable(false);
    return field;
}

bool BagItemRender::isExpCard(std::int32_t itemId)
{
    return std::find(expCardIds.begin(), expCardIds.end(), itemId) != expCardIds.end();
}

bool BagItemRender::isDynamicPack(const ItemData& item)
{
    return item.extra && item.extra->name && !item.extra->name->empty();
}

std::vector<BagItemRender::ItemPtr> BagItemRender::packContents(const ItemData& item)
{
    std::vector<ItemPtr> list;
    if (isDynamicPack(item)) {
        // Entries that are null are skipped; the others are copied into new items holding just id
        // and quantity, so the details do not share the pack's own entries.
        for (const auto& entry : item.extra->items) {
            if (entry) list.push_back(itemOf(entry->itemid, entry->quantity));
        }
        return list;
    }
    const base::Value record = qz::common::image::ResAllItemBase::record(ItemType::LiBao(), base::Value(item.itemid));
    // When the record has no params object, packParamsContents returns an empty list, so the
    // details window opens with nothing in it.
    return packParamsContents(QZUtil::getFromObject(record, base::Value("spec.params")), true);
}

std::vector<BagItemRender::ItemPtr> BagItemRender::packParamsContents(const base::Value& params, bool withGold)
{
    std::vector<ItemPtr> list;
    if (!params.isObject()) return list;
    const base::Value items = params.get("items");
    // The table may hold items as an array or as a keyed object, and both are walked alike.
    // Elements that are not objects are skipped, but a count of 0 is still listed. With items
    // [{id: 5, count: 2}] and money {point: 300, cash: 0} the list is (5, 2), (-2, 300): the cash
    // of 0 adds no entry.
    if (items.isArray() || items.isObject()) {
        items.forEachElement([&](const base::Value& value) {
            if (value.isObject()) list.push_back(itemOf(value.get("id").toInt(), value.get("count").toInt()));
        });
    }
    const base::Value money = params.get("money");
    if (money.isObject()) {
        if (const std::int32_t point = money.get("point").toInt(); point > 0) list.push_back(itemOf(-2, point));
        if (withGold) {
            if (const std::int32_t cash = money.get("cash").toInt(); cash > 0) list.push_back(itemOf(-1, cash));
        }
    }
    return list;
}

BagItemRender::ItemPtr BagItemRender::itemOf(std::int32_t id, std::int32_t quantity)
{
    auto item = base::make<ItemData>();
    item->itemid = id;
    item->quantity = quantity;
    return item;
}

// Every check comes before the row is constructed, so a failure leaves no half-built row with
// listeners to undo. error is written only on failure and keeps its old content otherwise.
std::shared_ptr<BagItemRender> BagItemRender::create(AtlasPtr atlas, const base::Value& row, std::string& error)
{
    const auto item = row.isObject() ? row.get("itemData").asObject<ItemData>() : nullptr;
    if (!item) {
        error = "no item in the row";
        return nullptr;
    }
    base::Value record;
    // A dynamic pack brings its texts in its own extra, so it needs no table record; record then
    // stays empty, and build returns before reading it.
    if (!isDynamicPack(*item)) {
        const auto kind = ItemType::getItemTypeByItemid(item->itemid);
        // An id without a kind leaves record empty, so the next test reports it in the same way as
        // a missing record.
        if (kind) record = qz::common::image::ResAllItemBase::record(*kind, base::Value(item->itemid));
        if (!record.isObject()) {
            error = "no record of item " + std::to_string(item->itemid);
            return nullptr;
        }
        if (!record.get("info").isObject()) {
            error = "no info in the record of item " + std::to_string(item->itemid);
            return nullptr;
        }
    }
    // base::make needs a public constructor; the private Key argument keeps callers on the path
    // through create, which alone runs build.
    auto made = base::make<BagItemRender>(Key{}, std::move(atlas), row, item);
    made->build(record);
    return made;
}

BagItemRender::BagItemRender(Key, AtlasPtr atlas, base::Value row, ItemPtr item)
    : _atlasUiBag(std::move(atlas)), _data(std::move(row)), item_(std::move(item))
{
}

BagItemRender::~BagItemRender() = default;

std::vector<std::string> BagItemRender::makeLayerNames() const
{
    return {LAYER_BG, LAYER_BTN, LAYER_TEXT, LAYER_ITEM};
}

void BagItemRender::build(const base::Value& record)
{
    // Must come first: it sets _renderHeight, which the description's height and the button's
    // place are computed from.
    addBackground();
    if (isDynamicPack(*item_)) {
        showDongTaiLiBao();
        return;
    }
    addIcon(item_->itemid);
    const base::Value info = record.get("info");
    const auto text = [&](const char* name) {
        // A missing or null field becomes an empty text, so the row does not show the word for a
        // null value.
        const base::Value value = info.get(name);
        return value.isNullish() ? std::string() : value.toString();
    };
    addTexts(text("name"), 27, text("desc"), 70);
    addButtons(actionOf(item_->itemid));
}

void BagItemRender::showDongTaiLiBao()
{
    addIcon(DYNAMIC_PACK_ICON);
    // Relies on isDynamicPack having been true, which guarantees that extra exists. build checks
    // it just before the call.
    const auto& info = *item_->extra;
    addTexts(info.name.value_or(""), 19, info.desc.value_or(""), 60);
    // The skins are given directly instead of through actionOf, so the pack has its button even if
    // its id matches no rule.
    addButtons({"btn_open_upSkin", "btn_open_downSkin", false, Action::Use});
}

double BagItemRender::rowHeight(const AtlasPtr& atlas)
{
    // Makes the picture only to measure it and drops it at once, so a list can be laid out before
    // it has any row. It goes through the same heightOf as addBackground, which keeps the two
    // heights equal.
    return heightOf(picture("bg", atlas).get());
}

void BagItemRender::addBackground()
{
    const double s = Constants::uiScale();
    _renderWidth = Constants::StageWidth;
    if ((_bg = picture("bg", _atlasUiBag))) {
        _renderHeight = heightOf(_bg.get());
        _bg->setWidth(Constants::StageWidth);
        _bg->setHeight(_renderHeight);
        addChildToLayer(_bg, LAYER_BG);
    }

    // These two pictures come from the shared icon atlas, not the page's, so either group can be
    // missing without the other.
    const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon;
    if ((_itemBgRed = picture("head_5", icons))) {
        _itemBgRed->setScale(s);
        _itemBgRed->setMx(27);
        _itemBgRed->setY(17 * s);
        // picture switched touches off; the frame needs them back because it is the object
        // onTouchItemHandler tests the touch against.
        _itemBgRed->setTouchable(true);
        _itemBgRed->addEventListener(TouchEvent::TOUCH,
                                     EventDispatcher::Listener(this, &BagItemRender::onTouchItemHandler));
        // Remembers that the listener was really added, so dispose removes it only in that case.
        listening_ = true;
        addChildToLayer(_itemBgRed, LAYER_BG);
    }
    if ((_itemBgLong = picture("icon_item", icons))) {
        _itemBgLong->setScale(s);
        _itemBgLong->setMx(29);
        _itemBgLong->setY(19 * s);
        addChildToLayer(_itemBgLong, LAYER_BG);
    }
}

void BagItemRender::addIcon(std::int32_t itemId)
{
    // The icon is drawn through the pool named in the row object, so the row object must carry the
    // poolid of the page that lists it.
    _itemIcon = qz::common::image::RIItemSmallIcon::create(itemId, _data.get("poolid").toInt());
    _itemIcon->setScale(Constants::uiScale());
    // The same corner as the backing _itemBgLong, 2 design units inside the frame's corner at 27
    // and 17; move the two together.
    _itemIcon->setMx(29);
    _itemIcon->setY(19 * Constants::uiScale());
    _itemIcon->setTouchable(false);
    addChildToLayer(_itemIcon, LAYER_ITEM);
}

void BagItemRender::addTexts(const std::string& name, double nameMy, const std::string& desc, double descMy)
{
    const double s = Constants::uiScale();
    const std::int32_t h2 = fonts::FontSize::H2();
    _tfName = rowText(name, Constants::StageWidth, 2 * h2, h2, kDark, nameMy);
    // On a stage 640 wide at scale 1 the description gets 640 - 180 = 460 in width, and in a row
    // 230 high 230 - 75 = 155 in height.
    _tfDesc = rowText(desc, Constants::StageWidth - 180 * s, _renderHeight - 75 * s, fonts::FontSize::NORMAL(), kBrown,
                      descMy);
    const std::int32_t small = QZUtil::getFontDPI(7);
    _tfNum = rowText("数量：" + std::to_string(item_->quantity), Constants::StageWidth, 2 * small, small, kDark, 190);
    for (const auto* field : {&_tfName, &_tfDesc, &_tfNum}) addChildToLayer(*field, LAYER_TEXT);
}

std::shared_ptr<components::QZButton> BagItemRender::makeButton(const char* upSkin, const char* downSkin) const
{
    auto button = base::make<components::QZButton>();
    // Without the atlas the button is still made, only without skins, so addButtons can place it
    // and add listeners without testing for null.
    if (_atlasUiBag) {
        button->setDefaultSkin(QZUtil::getImage(upSkin, _atlasUiBag, false));
        button->setDownSkin(QZUtil::getImage(downSkin, _atlasUiBag, false));
    }
    return button;
}

void BagItemRender::addButtons(const ActionRow& row)
{
    const double s = Constants::uiScale();
    upSkin_ = row.upSkin;
    downSkin_ = row.downSkin;
    const bool shown = !upSkin_.empty();
    // A hidden button keeps the place of the usual skins.
    _btn = makeButton(shown ? row.upSkin : "btn_use_upSkin", shown ? row.downSkin : "btn_use_downSkin");
    const double bgWidth = _bg ? _bg->width() : Constants::StageWidth;
    // Placed from the right and bottom edges, so the button needs its skins first for its size.
    // With a background 640 by 230, a button 120 by 60 and s = 1, x is 640 - 120 - 40 = 480 and y
    // is 230 - 60 - 40 = 130.
    _btn->setX(bgWidth - _btn->width() - 40 * s);
    _btn->setY(_renderHeight - _btn->height() - 40 * s);
    _btn->setVisible(shown);
    _btn->setTouchable(shown);
    // dispose repeats this condition through upSkin_; the two must stay the same for the listener
    // to be removed.
    if (shown)
        _btn->addEventListener(Event::TRIGGERED, EventDispatcher::Listener(this, &BagItemRender::onTouchHandler));
    addChildToLayer(_btn, LAYER_BTN);

    if (!row.openTen) return;
    _btnTenCi = makeButton("btn_kai10ci", "btn_kai10ci_down");
    // Measured from the action button, which must have its place by now. With that button at (480,
    // 130), a width of 110 here and s = 1, this one lands at (360, 150).
    _btnTenCi->setX(_btn->x() - _btnTenCi->width() - 10 * s);
    _btnTenCi->setY(_btn->y() + 20 * s);
    _btnTenCi->addEventListener(Event::TRIGGERED, EventDispatcher::Listener(this, &BagItemRender::openTenCiHandler));
    addChildToLayer(_btnTenCi, LAYER_BTN);
}

void BagItemRender::onTouchHandler(engine::events::Event*)
{
    // dispose resets item_, so an event that arrives after it does nothing.
    if (!item_) return;
    const std::int32_t id = item_->itemid;
    // The action follows the item, in the table's order, whatever skin the row shows.
    if (isExpCard(id)) {
        showPopUp(data::Screens::make("TeamRoleAddExpPopWindow", base::Value::array({id, false, false})), true);
    } else if (ItemType::isItemAChuanChengJuan(id) || ItemType::isItemAXiuLian(id)) {
        data::ManagerSupport::swapPage("0101");
    } else if (ItemType::isItemARenameTeam(id)) {
        if (auto* naming = data::manager<data::PlayerCreateManager>()) naming->openRandNameWindow(true);
    } else if (ItemType::isItemAJingLian(id)) {
        data::ManagerSupport::swapPage("0102");
    } else {
        // The last branch takes every remaining item with a button: gift packs, dynamic ones
        // included, chests, keys and the other special items.
        common::Loading::showLoading(10, "");
        if (auto* client = data::ManagerSupport::client("requestUseItem")) {
            client->modItem()->requestUseItem(id, base::Value(nullptr));
        }
    }
}

void BagItemRender::openTenCiHandler(engine::events::Event*)
{
    if (!item_) return;
    common::Loading::showLoading(10, "");
    if (auto* client = data::ManagerSupport::client("requestOpenBoxes"))
        client->modItem()->requestOpenBoxes(item_->itemid, 10);
}

void BagItemRender::onTouchItemHandler(engine::events::Event* event)
{
    const auto* touch = dynamic_cast<TouchEvent*>(event);
    // Ignores events that are no touch and touches that have not ended on the frame, so the start
    // of a drag over the icon does not open the details.
    if (!touch || !_itemBgRed || !item_ || !QZUtil::isTouchEnd(_itemBgRed.get(), *touch)) return;
    // The list goes before the window: opening it may take the page, and the row, away.
    const auto container = layerScrollContainer();
    if (isKind(item_->itemid, ItemType::LiBao())) {
        // The dynamic test comes first, so a dynamic pack that carries this id still opens its
        // contents. Leaving here also skips stopScrolling, and a moving list rolls on.
        if (!isDynamicPack(*item_) && item_->itemid == NO_DETAILS_PACK) return;
        base::Value list = base::Value::array();
        for (const auto& entry : packContents(*item_)) list.push(base::Value(entry));
        showPopUp(base::make<LiBaoInfoWindow>(list, "libao"), true);
    } else {
        // Hands over the whole row object, with its poolid, and not just the item. No busy
        // indicator is shown for this window.
        showPopUp(base::make<ItemInfoWindow>(_data, DETAILS_TITLE, false), false);
    }
    if (container) container->stopScrolling();
}

void BagItemRender::dispose()
{
    // Listeners go before the base disposes the layers, while the parts are still there to be
    // asked. Each Listener is built anew from the same object and method as when it was added.
    if (_itemBgRed && listening_) {
        _itemBgRed->removeEventListener(TouchEvent::TOUCH,
                                        EventDispatcher::Listener(this, &BagItemRender::onTouchItemHandler));
    }
    if (_btn && !upSkin_.empty()) {
        _btn->removeEventListener(Event::TRIGGERED, EventDispatcher::Listener(this, &BagItemRender::onTouchHandler));
    }
    if (_btnTenCi) {
        _btnTenCi->removeEventListener(Event::TRIGGERED,
                                       EventDispatcher::Listener(this, &BagItemRender::openTenCiHandler));
    }
    listening_ = false;
    // The parts a layer holds go with the layer; the base disposes the others.
    LayerElementBase::dispose();
    // The references are dropped only after the base has disposed the parts. With them and item_
    // empty, a second call finds no listener to remove and the handlers return at once.
    _btnTenCi.reset();
    _bg.reset();
    _itemBgRed.reset();
    _itemBgLong.reset();
    _itemIcon.reset();
    _tfName.reset();
    _tfDesc.reset();
    _tfNum.reset();
    _btn.reset();
    _data = nullptr;
    item_.reset();
}

} // namespace qz::ui::displays::bag
