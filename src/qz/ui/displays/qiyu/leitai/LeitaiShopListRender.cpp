/*
 * Draws one ware of the ring's shop from its row record and sends the purchase when its button is
 * tapped. applyData() removes the parts of the former ware and builds new ones, each placed from
 * the position or size of one built before it, so the order of the steps matters. tapped() reads
 * the id from the current row record, not from a copy made while drawing.
 */
#include "qz/ui/displays/qiyu/leitai/LeitaiShopListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/LeiTaiProcessor.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/pop/SectionRow.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::qiyu::leitai {

namespace {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

struct Wording {
    std::string name;
    std::string desc;
};

// The name and description: the row's `extra` when it has one, else the item's record.
Wording wordingOf(const base::Value& row, std::int32_t itemId)
{
    const base::Value extra = data::ManagerSupport::property(row, "extra");
    // An `extra` supplies both texts: the item's record is not looked up even when `extra` holds
    // only one of them.
    if (extra.toBool()) return {RingRow::textOf(extra, "name"), RingRow::textOf(extra, "desc")};
    const base::Value info = data::ManagerSupport::property(pop::itemRecord(itemId, "LeitaiShopListRender"), "info");
    if (info.isNullish()) {
        qz::common::Debug::qzTrace("LeitaiShopListRender: no record of the item " + std::to_string(itemId) +
                                   " and no extra: the ware goes without name");
        return {};
    }
    return {RingRow::textOf(info, "name"), RingRow::textOf(info, "desc")};
}

} // namespace

LeitaiShopListRender::LeitaiShopListRender() = default;

LeitaiShopListRender::~LeitaiShopListRender() = default;

void LeitaiShopListRender::applyData()
{
    // A row can be given another ware, so the old parts go first; otherwise the new ones would be
    // added over them.
    clear();
    const double u = Constants::uiScale();
    const std::int32_t itemId = intOf(_data, "itemId");
    const std::int32_t num = intOf(_data, "num");
    const std::int32_t rank = intOf(_data, "rank");

    addPlateAndButton("btn_buy_click", "btn_buy_clicked", "btn_buy_click_disible");
    if (num == 0 || intOf(_data, "state") == 1) _btn->setIsEnabled(false);
    // The icon's x starts from the plate, or from 0 when there is none; the texts follow the icon
    // and so shift along with it.
    const double bgX = _bg ? _bg->x() : 0;

    _cell = base::make<components::ItemIcon2>(itemId, 0);
    // Two thirds of the scale the icon comes with, not a fixed scale: 1 becomes about 0.67. It is
    // set before _cell->height() is read for the count's line below.
    _cell->setScale(_cell->scaleX() * 2 / 3);
    _cell->setTouchable(false);
    _cell->setX(bgX + 30 * u);
    _cell->setY(32 * u);
    addChild(_cell);

    const Wording wording = wordingOf(_data, itemId);
    _name = brownText(300 * u, 30 * u, wording.name, FontSize::LITTLE_SMALL());
    _name->setX(_cell->x() + 90 * u);
    _name->setY(10 * u);
    addChild(_name);

    _desc = brownText(300 * u, 55 * u, wording.desc, FontSize::LITTLE_SMALL());
    _desc->setX(_cell->x() + 90 * u);
    // Starts where the name's field ends, so the name must have its position and size first.
    _desc->setY(_name->y() + _name->height());
    addChild(_desc);

    _has = brownText(200 * u, 100 * u, "剩余兑换数量:" + std::to_string(num), FontSize::LITTLE_SMALL());
    _has->setX(_cell->x());
    _has->setY(_cell->y() + _cell->height() + 2 * u);
    addChild(_has);

    std::string cost = "积分:" + std::to_string(intOf(_data, "costNum"));
    // The rank condition is added for ranks above 0 only: a costNum of 50 with rank 3 reads
    // "积分:50,需要前3名", with rank 0 just "积分:50".
    if (rank > 0) cost += ",需要前" + std::to_string(rank) + "名";
    _cost = brownText(250 * u, 100 * u, cost, FontSize::LITTLE_SMALL());
    _cost->setX(_has->x() + _has->width() + 20 * u);
    _cost->setY(_has->y());
    addChild(_cost);

    flattenLater(200);
}

void LeitaiShopListRender::flattenHeads()
{
    // The icon may be gone by then, as clear() nulls it.
    if (_cell) _cell->flatten();
}

void LeitaiShopListRender::tapped()
{
    // The ware's id is a number that may lie above 2^31: sent as it came.
    const double id = data::ManagerSupport::property(_data, "id").toNumber();
    if (const auto client = data::ManagerSupport::client("requestDistributeWarPrize"))
        client->modLeiTai()->requestDistributeWarPrize(id, 1);
}

void LeitaiShopListRender::clear()
{
    _name = nullptr;
    _desc = nullptr;
    _has = nullptr;
    _cell = nullptr;
    _cost = nullptr;
    // Runs last, after this class has let go of its own references to the parts.
    clearParts();
}

void LeitaiShopListRender::dispose()
{
    // The row's own references are dropped before the base class disposes of the rest.
    clear();
    RingRow::dispose();
}

} // namespace qz::ui::displays::qiyu::leitai
