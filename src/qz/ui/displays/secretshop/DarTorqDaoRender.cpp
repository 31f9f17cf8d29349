/*
 * Turns one shop offer into a list row and handles what the player does with it. A new record
 * enters through applyData, which keeps the atlas and has drawView throw away the old parts, build
 * new ones and fill them from `_data`. From then on the row reacts to two inputs: a tap on the
 * icon leads to showItemDetails, a press of the button to onTrigger, which compares the price with
 * the player's means, asks, and leaves the sending to the shop's data manager. Both read `_data`
 * afresh, so they act on the record now in the row. Throughout, the id -1 stands for gold and -2
 * for silver in place of an item id.
 */
#include "qz/ui/displays/secretshop/DarTorqDaoRender.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/ResAllItemBase.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/bag/ItemInfoWindow.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"
#include "qz/ui/displays/secretshop/DartorqdaoDataManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::displays::secretshop {

namespace {

using components::listRender::integer;
using engine::events::Event;
using engine::events::EventDispatcher;
using engine::text::TextField;
using qz::common::Constants;
using qz::common::Lang;
using qz::common::QZUtil;
using qz::common::enums::ItemType;
using qz::common::image::ResAllItemBase;

constexpr const char* kConfirmTitle = "提示";
constexpr const char* kItemInfoTitle = "物品信息";

// A record's text field; "" when the record or the field is missing.
std::string textOf(const base::Value& record, const char* name)
{
    // The object test comes first so that a missing table entry yields "" here and callers needn't
    // check before asking for a text.
    if (!record.isObject()) return {};
    const base::Value value = record.get(name);
    return value.isNullish() ? std::string() : value.toString();
}

// Sections are keyed by the id's decimal text, so id 12 is looked up as "12". A section that isn't
// an object gives a null value, which the callers detect with isObject.
base::Value entryOf(const base::Value& section, std::int32_t id)
{
    return section.isObject() ? section.get(std::to_string(id)) : base::Value();
}

// The entry of a rubbing id in the section "tuoBen" of the table TuoBen.
base::Value rubbingEntry(std::int32_t id)
{
    return entryOf(ResAllItemBase::record(ItemType::Taben(), base::Value("tuoBen")), id);
}

// Adds in 64 bits and cuts back to 32 through an unsigned type, so an id near the limit wraps
// instead of overflowing a signed int: 2147483647 plus 1 gives -2147483648. For a rubbing fragment
// the offset 14000000 leads to the whole rubbing, so 5 becomes 14000005.
std::int32_t plus(std::int32_t id, std::int64_t offset)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::int64_t(id) + offset)); // as ints wrap
}

// An id of no known kind gives a null value rather than a lookup with an empty kind; itemName and
// packContents both rely on that to end up with an empty result.
base::Value itemObj(std::int32_t itemId)
{
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    return kind ? ResAllItemBase::record(*kind, base::Value(itemId)) : base::Value();
}

std::shared_ptr<TextField> rowLabel(double width, double height)
{
    // The sizes are truncated to whole pixels, and the lower bound of 1 keeps a very small scale
    // from producing a field of width or height 0.
    auto field = base::make<TextField>(std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), "",
                                       "Verdana", fonts::FontSize::LITTLE_SMALL(), 0x5C3822, false);
    field->setHAlign("left");
    field->setTouchable(false);
    return field;
}

// Gives null without an atlas, which is why drawView and height have fallbacks for a missing
// background. The scale is set here, so the widths and heights read from the image later are
// already in screen units.
std::shared_ptr<engine::display::Image> skin(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                             std::string_view name)
{
    if (!atlas) return nullptr;
    auto image = QZUtil::getImage(name, atlas, false);
    image->setScale(Constants::uiScale());
    return image;
}

// Builds the {itemid, quantity} record that both the pack contents and the item window take. The
// id may also be -2, for the silver in a pack.
std::shared_ptr<qz::net::data::player::ItemData> itemData(std::int32_t id, std::int32_t quantity)
{
    auto item = base::make<qz::net::data::player::ItemData>();
    item->itemid = id;
    item->quantity = quantity;
    return item;
}

void showPopUp(const std::shared_ptr<engine::display::DisplayObject>& window)
{
    common::Loading::showLoading(10, "");
    common::QZPopUpManager::addPopUp(window, true);
}

} // namespace

DarTorqDaoRender::DarTorqDaoRender() : RecordRow(false) {}

DarTorqDaoRender::~DarTorqDaoRender() = default;

// drawView and setItmeIcon centre the button and the icon on this value, so they line up even
// without a background. At a uiScale of 0.5 the fallback is 153 * 0.5 = 76.5.
double DarTorqDaoRender::height() const
{
    return _bg ? _bg->height() : 153 * Constants::uiScale();
}

void DarTorqDaoRender::applyData()
{
    // The atlas has to be in place before drawView, which takes the background and the button's
    // pictures from it. A record that isn't an object clears it, so no picture of the previous
    // offer's atlas is used.
    _atlas = _data.isObject() ? _data.get("atlas").asObject<engine::textures::TextureAtlas>() : nullptr;
    drawView();
    // Comes last, once the parts have their final texts and places.
    flatten();
}

// Returns the row to its empty state and can be called at any time, also before the first drawing,
// as each part is tested for null. The members keep the parts alive while they are detached and
// their listeners removed, so the pointers are cleared only at the end. The listeners must name
// the same object and methods as in drawView; change one side and the other has to follow.
void DarTorqDaoRender::clearView()
{
    for (auto* part : std::initializer_list<engine::display::DisplayObject*>{
             _nameTextField.get(), _scoreTextField.get(), _bg.get(), _itemIcon.get(), _btn.get()}) {
        if (part) part->removeFromParent(true);
    }
    if (_itemIcon)
        _itemIcon->removeEventListener(engine::events::TouchEvent::TOUCH,
                                       Listener(this, &DarTorqDaoRender::touchEventHandle));
    if (_btn) _btn->removeEventListener(Event::TRIGGERED, Listener(this, &DarTorqDaoRender::onTrigger));
    _nameTextField = nullptr;
    _scoreTextField = nullptr;
    _bg = nullptr;
    _itemIcon = nullptr;
    _btn = nullptr;
}

void DarTorqDaoRender::drawView()
{
    const double s = Constants::uiScale();
    // The list gives a row one record after another, so without this the parts of the previous
    // offer would stay under the new ones.
    clearView();
    _bg = skin(_atlas, "cell_bg");
    if (_bg) {
        _bg->setX((Constants::StageWidth - _bg->width()) * 0.5);
        _bg->setY(0);
        _bg->setTouchable(false);
        // Added first so that it lies behind the button, texts and icon.
        addChild(_bg);
    }
    // Without a background the row is laid out as if it filled the stage from x 0.
    const double bgX = _bg ? _bg->x() : 0;
    const double bgWidth = _bg ? _bg->width() : Constants::StageWidth;
    const double bgHeight = height();

    _btn =
        components::listRender::pageButton(_atlas, "btn_duihuan_click", "btn_duihuan_clicked", "btn_duihuan_disable");
    // Puts the button's right edge 40 scaled units inside the background's: with a background at x
    // 10, 600 wide, a button 100 wide and a scale of 1, x is 10 + 600 - 100 - 40 = 470.
    _btn->setX(bgX + bgWidth - _btn->width() - 40 * s);
    _btn->setY(std::floor((bgHeight - _btn->height()) / 2));
    _btn->setIsEnabled(integer(_data, "state") == 0);
    _btn->addEventListener(Event::TRIGGERED, Listener(this, &DarTorqDaoRender::onTrigger));
    addChild(_btn);

    _nameTextField = rowLabel(350 * s, 50 * s);
    addChild(_nameTextField);
    _scoreTextField = rowLabel(300 * s, 50 * s);
    addChild(_scoreTextField);

    // An empty holder that takes the touch listener, so the tap works on the holder whatever
    // picture setItmeIcon puts in it.
    _itemIcon = base::make<engine::display::Sprite>();
    _itemIcon->setTouchable(true);
    _itemIcon->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &DarTorqDaoRender::touchEventHandle));
    addChild(_itemIcon);

    // Both calls write into the fields created above without testing them, so they must stay after
    // those lines. The first also places the price text; the second only sets its wording.
    setItmeIcon();
    setConsumptionItemCount();
}

void DarTorqDaoRender::setItmeIcon()
{
    const double s = Constants::uiScale();
    const std::int32_t itemId = integer(_data, "itemId");
    const std::string num = std::to_string(integer(_data, "num"));
    // The currencies are handled before itemName because their ids have no item record to take a
    // name from.
    if (itemId == -1) {
        _nameTextField->setText("元宝 X" + num);
    } else if (itemId == -2) {
        _nameTextField->setText("银币 X" + num);
    } else {
        _nameTextField->setText(itemName() + " X" + num);
    }
    auto icon = ResAllItemBase::addItemIcon(itemId, integer(_data, "poolid"), ResAllItemBase::getIconType(itemId));
    if (!icon) return;
    // Scaled before its height is read, otherwise the icon would be centred by its unscaled size.
    icon->setScale(s);
    icon->setTouchable(true);
    _itemIcon->setX((_bg ? _bg->x() : 0) + 20 * s);
    _itemIcon->setY(std::floor((height() - icon->height()) / 2));
    // The picture has to be in the holder before the next line reads the holder's width; an empty
    // holder would put the name on top of the icon.
    _itemIcon->addChild(icon);
    _nameTextField->setX(_itemIcon->x() + _itemIcon->width() + 4 * s);
    _nameTextField->setY(_itemIcon->y() + 2 * s);
    _scoreTextField->setX(_nameTextField->x());
    _scoreTextField->setY(_nameTextField->y() + _nameTextField->height());
}

// Picks the sentence by `costId` and puts the amount in. The same three-way split decides in
// onTrigger which balance is compared, so a new currency has to be added in both places.
void DarTorqDaoRender::setConsumptionItemCount()
{
    const std::int32_t costId = integer(_data, "costId");
    const std::int32_t costNum = integer(_data, "costNum");
    const char* text = costId == -1   ? Lang::DARTORQDAOPAGE_TEXT_3
                       : costId == -2 ? Lang::DARTORQDAOPAGERENDER_TEXT_1
                                      : Lang::DARTORQDAOPAGERENDER_TEXT_2;
    _scoreTextField->setText(Lang::substitute(text, costNum));
}

// Chooses the table by the item's kind. Fragments are first mapped to the id of the whole item,
// whose name then gets a suffix; the record found is left null when a table, the role data or the
// entry is missing, and one test at the end covers all these cases.
std::string DarTorqDaoRender::itemName() const
{
    const std::int32_t itemId = integer(_data, "itemId");
    const std::string kind = ItemType::getItemTypeByItemid(itemId).value_or("");
    base::Value record;
    std::string suffix;
    if (kind == ItemType::Soul()) {
        const auto* centre = data::ManagerSupport::dataCenter();
        record = entryOf(centre && centre->roleData ? centre->roleData->roleDats() : base::Value(),
                         ItemType::getSouldByFragment(itemId));
        suffix = "魂魄";
    } else if (kind == ItemType::ZhuangBeiSuiPian()) {
        record = itemObj(ItemType::getEquipIdByFragment(itemId));
        suffix = "碎片";
    } else if (kind == ItemType::CanJuan()) {
        record = ResAllItemBase::record(ItemType::Skill(), base::Value(ItemType::getSkillIdFromCanjuanId(itemId)));
        suffix = "残卷";
    } else if (kind == ItemType::Skill() || kind == ItemType::ZhuangBei()) {
        record = itemObj(itemId);
    } else if (kind == ItemType::Stone()) {
        record = entryOf(ResAllItemBase::record(ItemType::Stone(), base::Value("items")), itemId);
    } else if (kind == ItemType::Taben()) {
        record = rubbingEntry(itemId);
    } else if (kind == ItemType::TaBenSuiPian()) {
        record = rubbingEntry(plus(itemId, 14000000));
        suffix = " 碎片";
    } else {
        const base::Value item = itemObj(itemId);
        // In this branch the name sits one level deeper, in the record's "info" object.
        record = item.isObject() ? item.get("info") : base::Value();
    }
    if (!record.isObject()) {
        qz::common::Debug::qzTrace("DarTorqDaoRender: no record of item " + std::to_string(itemId) +
                                   "; its name is empty");
        return {};
    }
    return textOf(record, "name") + suffix;
}

// Brings two differently named sources into one form: a random pack's entries have their id under
// "items" and their number under "quantity", a fixed pack's under "id" and "count".
base::Value DarTorqDaoRender::packContents() const
{
    base::Value list = base::Value::array();
    const std::int32_t itemId = integer(_data, "itemId");
    // An id such as 23020001 gives "2302", which marks a random pack. A shorter id is taken whole,
    // so substr can't throw.
    const std::string prefix = std::to_string(itemId).substr(0, 4);
    const bool random = prefix == _suiJiLibaoItemIdArr[0] || prefix == _suiJiLibaoItemIdArr[1];
    if (random) {
        const base::Value extra = _data.isObject() ? _data.get("extra") : base::Value();
        const base::Value items = extra.isObject() ? extra.get("items") : base::Value();
        if (items.isArray()) {
            items.forEachElement([&](const base::Value& e) {
                if (e.isObject()) list.push(base::Value(itemData(integer(e, "items"), integer(e, "quantity"))));
            });
        }
        // A random pack ends here even when its list is empty; it isn't filled up from the item's
        // own record.
        return list;
    }
    const base::Value params = QZUtil::getFromObject(itemObj(itemId), base::Value("spec.params"));
    if (!params.isObject()) return list;
    const base::Value items = params.get("items");
    if (items.isArray()) {
        items.forEachElement([&](const base::Value& e) {
            if (e.isObject()) list.push(base::Value(itemData(integer(e, "id"), integer(e, "count"))));
        });
    }
    const base::Value money = params.get("money");
    if (money.isObject()) {
        if (const std::int32_t point = integer(money, "point"); point > 0) list.push(base::Value(itemData(-2, point)));
    }
    return list;
}

void DarTorqDaoRender::onTouch(engine::events::TouchEvent* event)
{
    // currentTarget is the object the listener sits on, so a touch on the picture inside the
    // holder still counts as one on the holder.
    if (event && _itemIcon && event->currentTarget() == _itemIcon.get()) showItemDetails();
}

void DarTorqDaoRender::showItemDetails()
{
    const std::int32_t itemId = integer(_data, "itemId");
    if (itemId == -1 || itemId == -2) return;
    const std::string kind = ItemType::getDatTypeByItemid(itemId).value_or("");
    if (kind == ItemType::Stone()) return;
    if (kind == ItemType::Taben() || kind == ItemType::TaBenSuiPian()) {
        const base::Value entry = rubbingEntry(kind == ItemType::Taben() ? itemId : plus(itemId, 14000000));
        if (entry.isObject()) game::handlers::GameHandle::getInstance().addSystemNotice(textOf(entry, "desc"));
        return;
    }
    if (kind == ItemType::LiBao()) {
        showPopUp(base::make<bag::LiBaoInfoWindow>(packContents(), "libao"));
        return;
    }
    showPopUp(base::make<bag::ItemInfoWindow>(base::Value::object({{"itemData", base::Value(itemData(itemId, 0))}}),
                                              kItemInfoTitle, false));
}

// A balance equal to the price is enough: with 500 silver a price of 500 goes on to the question,
// with 499 only the notice appears. Missing player or bag data counts as 0.
void DarTorqDaoRender::onTrigger(Event* event)
{
    if (!event || !_btn || event->currentTarget() != _btn.get() || !_btn->isEnabled()) return;
    const std::int32_t costId = integer(_data, "costId");
    const std::int32_t costNum = integer(_data, "costNum");
    const auto* centre = data::ManagerSupport::dataCenter();
    const auto* player = centre ? centre->player.get() : nullptr;
    std::int32_t have = 0;
    const char* shortText = Lang::DARTORQDAOPAGERENDER_TEXT_3;
    if (costId == -1) {
        have = player ? player->yuanbao : 0;
        shortText = "元宝不足！";
    } else if (costId == -2) {
        have = player ? components::listRender::toInt32(player->yinbi) : 0;
        shortText = "银币不足！";
    } else {
        have = centre && centre->bagData ? centre->bagData->getItemCount(costId) : 0;
    }
    auto& game = game::handlers::GameHandle::getInstance();
    if (have < costNum) {
        game.addSystemNotice(shortText);
        return;
    }
    // The offer confirmed is the one asked about, also when the list has given the row another.
    const std::int32_t id = integer(_data, "id");
    // The action holds the id and not the row, and looks the manager up when OK is pressed, so it
    // doesn't depend on the row still existing by then.
    game.addPopNoticeWindow(kConfirmTitle, Lang::DARTORQDAOPAGERENDER_TEXT_4, game::handlers::UiLink::OkAction([id] {
                                if (auto* shop = data::manager<DartorqdaoDataManager>()) shop->requestGainMystery(id);
                            }),
                            0);
}

// Sends the exchange for the row's present record at once, without the comparison and question of
// onTrigger.
void DarTorqDaoRender::requestGainMystery()
{
    if (auto* shop = data::manager<DartorqdaoDataManager>()) shop->requestGainMystery(integer(_data, "id"));
}

// The parts and their listeners go before the base class is disposed, since the listeners point
// back to this row.
void DarTorqDaoRender::dispose()
{
    _atlas = nullptr;
    clearView();
    RecordRow::dispose();
}

} // namespace qz::ui::displays::secretshop
