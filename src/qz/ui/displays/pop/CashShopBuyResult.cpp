/*
 * Tells the player that a purchase has arrived and offers to go and look at it or to carry on
 * buying. The reply and the type come from the constructor or from construct; configUI passes them
 * to message, which finds the item's record, words the text and reports whether the item is a gem.
 * That answer is kept in gem_, from which onTrigger picks the page for the view button. Both
 * buttons end by closing the window.
 */
#include "qz/ui/displays/pop/CashShopBuyResult.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/enum/ItemType.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/pop/SectionRow.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::pop {

using qz::common::Constants;
using qz::common::enums::ItemType;

namespace {

base::Value field(const base::Value& record, std::string_view name)
{
    return data::ManagerSupport::property(record, name);
}

// A table's record; undefined, traced, when the table cannot be read (an item of a kind without
// its table).
base::Value record(std::string_view table, const base::Value& id)
{
    return tableRecord(table, id, "CashShopBuyResult");
}

// The record of the last pack on sale whose `info.reqVip` is `level`; undefined when none.
base::Value packOfLevel(const base::Value& level)
{
    // The loop has no early exit, so a later match replaces an earlier one: of two packs on sale
    // for level 3, the second is returned.
    base::Value found;
    for (const auto& entry : data::ManagerSupport::numbered(record("CashItems", base::Value("libao"))).elements()) {
        if (field(entry, "onsale").toNumber() != 1) continue;
        const std::int32_t itemid = field(entry, "itemid").toInt();
        const auto kind = ItemType::getDatTypeByItemid(itemid);
        if (!kind) continue;
        const base::Value pack = record(*kind, itemid);
        if (!pack.isNullish() && field(field(pack, "info"), "reqVip").toNumber() == level.toNumber()) found = pack;
    }
    return found;
}

} // namespace

CashShopBuyResult::CashShopBuyResult(base::Value reply, std::string type)
    : QZPopupWindow(true, NORMAL), _data(std::move(reply)), _itemType(std::move(type))
{
    _height = 330 * Constants::uiScale();
}

CashShopBuyResult::~CashShopBuyResult() = default;

// Overwrites the constructor's values, so it must come before configUI, which builds the text from
// them.
void CashShopBuyResult::construct(const base::Value& args)
{
    data::recordScreenCall("CashShopBuyResult", "new", args);
    _data = args.at(0);
    const base::Value type = args.at(1);
    _itemType = type.isString() ? type.toString() : "";
}

// Takes the reply and type as arguments and reads no field of the window. `gem` may be null;
// otherwise it is written even when no record was found, since it depends on the item's kind
// alone.
std::string CashShopBuyResult::message(const base::Value& reply, const std::string& type, bool* gem)
{
    base::Value item;
    bool stone = false;
    if (type == LIBAO) {
        item = packOfLevel(field(reply, "level"));
    } else {
        const std::int32_t itemid = field(reply, "itemid").toInt();
        const auto kind = ItemType::getDatTypeByItemid(itemid);
        stone = kind == ItemType::Stone();
        if (stone) {
            // Gems share one record, "items", keyed by the id as text; other kinds are looked up
            // by id directly.
            item = field(record(*kind, base::Value("items")), std::to_string(itemid));
        } else if (kind) {
            item = record(*kind, itemid);
        }
    }
    if (gem) *gem = stone;
    const base::Value name = stone ? field(item, "name") : field(field(item, "info"), "name");
    // No record, or a record without a name where one is read: the item is "物品".
    const std::string shown = item.isNullish() || name.isNullish() ? "物品" : name.toString();
    return "队长，您购买的" + shown +
           (stone ? "已经放入包裹，可在【装备-镶嵌-宝石升级】中查看" : "已经放入包裹，可在【首页-背包】中查看");
}

void CashShopBuyResult::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    setTitle("购买成功");

    // The call to message also sets gem_, before the buttons that rely on it are made.
    _text = base::make<engine::text::TextField>(std::int32_t(_width - 40 * s), std::int32_t(100 * s),
                                                message(_data, _itemType, &gem_), "Verdana", fonts::FontSize::NORMAL(),
                                                0x5C442A, true);
    _text->setVAlign("top");
    _text->setHAlign("center");
    _text->setTouchable(false);
    _text->setMx(20);
    _text->setMy(80);
    addChild(_text);

    _viewBtn = createButton("text_view", "btn_upSkin1", "btn_upSkin1_down");
    _viewBtn->setMx(65);
    _viewBtn->setMy(170);
    _goonBtn = createButton("text_gobuy", "btn_upSkin2", "btn_upSkin2_down");
    _goonBtn->setMy(170);
    // Mirrors the view button: the gap on the right equals that button's x, so it has to be placed
    // first.
    _goonBtn->setX(_width - _viewBtn->x() - _goonBtn->width());
    for (const auto& button : {_viewBtn, _goonBtn}) {
        button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &CashShopBuyResult::onTrigger));
    }
}

// The view button leads to "0102" for a gem and to "0105" for anything else; the other button only
// closes.
void CashShopBuyResult::onTrigger(engine::events::Event* event)
{
    const auto self = sharedAs<CashShopBuyResult>(); // closing disposes it
    if (event && _viewBtn && event->currentTarget() == _viewBtn.get()) {
        data::ManagerSupport::swapPage(gem_ ? "0102" : "0105");
    }
    closeWindow();
}

// The pointers are emptied as the parts go, so a second call skips them.
void CashShopBuyResult::dispose()
{
    for (auto* button : {&_goonBtn, &_viewBtn}) {
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &CashShopBuyResult::onTrigger));
        (*button)->removeFromParent(true);
        button->reset();
    }
    if (_text) _text->removeFromParent(true);
    _text.reset();
    _data = base::Value();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
