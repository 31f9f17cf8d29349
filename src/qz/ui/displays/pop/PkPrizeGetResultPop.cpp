/*
 * Shows the result of a prize exchange: a headline with the count, the item's icon, name and
 * description, the number of training scrolls owned, and two buttons. The prize comes from the
 * constructor or from construct and must be in place before configUI, which reads it once to build
 * the texts. The icon draws on a texture pool that the constructor claims and dispose releases,
 * with imgFlatten as the pool's callback. onTrigger either changes page or asks for the same prize
 * again, then closes the window.
 */
#include "qz/ui/displays/pop/PkPrizeGetResultPop.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/PkDataManager.h"
#include "qz/ui/displays/pop/SectionRow.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>
#include <utility>

namespace qz::ui::displays::pop {

namespace {

using net::data::arena::ArenaPrize;
using qz::common::Constants;
using qz::common::image::ResTexturePool;

constexpr std::uint32_t kBrown = 0x5C442A;

// A bold, untouchable, top-aligned text of the window.
std::shared_ptr<engine::text::TextField> text(double width, double height, const std::string& value, double size,
                                              std::uint32_t colour, const char* hAlign)
{
    auto made = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), value, "Verdana", size,
                                                    colour, true);
    // A null hAlign keeps the field's own default alignment, as the headline and the bottom text
    // do.
    if (hAlign) made->setHAlign(hAlign);
    made->setVAlign("top");
    made->setTouchable(false);
    return made;
}

// Gives an empty string unless the value is a string, so a missing record or a field of another
// type shows as blank text.
std::string member(const base::Value& record, const char* name)
{
    const base::Value value = record.get(name);
    return value.isString() ? value.toString() : "";
}

} // namespace

PkPrizeGetResultPop::PkPrizeGetResultPop() : PkPrizeGetResultPop(nullptr) {}

PkPrizeGetResultPop::PkPrizeGetResultPop(std::shared_ptr<ArenaPrize> prize)
    : QZPopupWindow(true, NORMAL), _data(std::move(prize))
{
    _height = 700 * Constants::uiScale();
    // Claimed before there is an icon, because configUI passes the pool's id to the ItemIcon it
    // makes.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &PkPrizeGetResultPop::imgFlatten));
}

PkPrizeGetResultPop::~PkPrizeGetResultPop() = default;

void PkPrizeGetResultPop::construct(const base::Value& args)
{
    data::recordScreenCall("PkPrizeGetResultPop", "new", args);
    const base::Value& prize = args.at(0);
    // An ArenaPrize is taken as it is. A plain object is read into a new one, which is kept only
    // if fromObject succeeds; otherwise _data stays null and the window shows item 0 and count 0.
    _data = prize.asObject<ArenaPrize>();
    if (!_data && prize.isObject()) {
        auto read = base::make<ArenaPrize>();
        if (read->fromObject(prize)) _data = std::move(read);
    }
}

void PkPrizeGetResultPop::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    setTitle("队长！有惊喜！");
    const std::int32_t itemId = _data ? _data->itemId : 0;
    const std::int32_t count = _data ? _data->itemCount : 0;
    // An item without a record (an id of no kind, or of a kind without its table: the currencies)
    // leaves the name and the description empty.
    const base::Value info = itemRecord(itemId, "PkPrizeGetResultPop").get("info");

    // Taking 90 off the width and starting at 45 leaves equal margins of 45 design units. A count
    // of 3 reads 恭喜队长！此次兑换获得3个修炼卷轴！
    _titleDesc = text(_width - 90 * u, 80 * u, "恭喜队长！此次兑换获得" + std::to_string(count) + "个修炼卷轴！",
                      qz::common::QZUtil::getFontDPI(7), kBrown, nullptr);
    _titleDesc->setMx(45);
    _titleDesc->setMy(80);
    addChild(_titleDesc);

    _item = base::make<components::ItemIcon>(itemId, _poolid);
    _item->setMx(45);
    _item->setMy(190);
    addChild(_item);

    _nameTxt = text(300 * u, 50 * u, member(info, "name"), fonts::FontSize::NORMAL(), kBrown, "left");
    _nameTxt->setMx(170);
    _nameTxt->setY(_item->y());
    addChild(_nameTxt);

    // The width runs from the name's left edge to 50 design units short of the window's right
    // edge.
    _itemDesc =
        text(_width - _nameTxt->x() - 50 * u, 200 * u, member(info, "desc"), fonts::FontSize::NORMAL(), kBrown, "left");
    _itemDesc->setX(_nameTxt->x());
    _itemDesc->setMy(245);
    addChild(_itemDesc);

    // Always the training scrolls, whatever the exchange gave.
    std::int32_t owned = 0;
    // The count stays 0 when there is no data centre, no bag manager or no such item in the bag.
    if (auto* centre = data::ManagerSupport::dataCenter(); centre && centre->bagData) {
        if (const auto held = centre->bagData->getItemInBag(XIULIAN_ITEM)) owned = held->quantity;
    }
    _itemCount =
        text(400 * u, 40 * u, "拥有数量:" + std::to_string(owned), fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE, "left");
    _itemCount->setX(_nameTxt->x());
    _itemCount->setMy(315);
    addChild(_itemCount);

    _bottomDesc = text(_titleDesc->width(), 200 * u, "队员修炼，激发潜能，获得更强实力", fonts::FontSize::NORMAL(),
                       kBrown, nullptr);
    _bottomDesc->setX(_titleDesc->x());
    _bottomDesc->setMy(375);
    addChild(_bottomDesc);

    _goon = createButton("text_goonexchange");
    _foster = createButton("text_disciplefoster");
    _foster->setMx(65);
    _foster->setY(_height - _foster->height() - 30 * u);
    // Mirrors the other button, leaving the same 65 design units on the right; _foster must have
    // its x and y first.
    _goon->setX(_width - _foster->x() - _goon->width());
    _goon->setY(_foster->y());
    for (const auto& button : {_goon, _foster})
        button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &PkPrizeGetResultPop::onTrigger));
}

void PkPrizeGetResultPop::onTrigger(engine::events::Event* event)
{
    const auto self = sharedAs<PkPrizeGetResultPop>(); // closing disposes it
    const auto* target = event ? event->currentTarget() : nullptr;
    if (_foster && target == _foster.get()) {
        data::ManagerSupport::swapPage("0101");
    } else if (_goon && target == _goon.get()) {
        // The prize id has to be read before closeWindow, because disposal clears _data. Without a
        // prize the request carries id 0; without a manager nothing is sent and the window still
        // closes.
        if (auto* pk = data::manager<data::PkDataManager>()) pk->requestGainPrize(_data ? _data->prizeId : 0);
    }
    closeWindow();
}

// The pool gets this callback in the constructor, so it has to allow for a call before configUI
// makes the icon or after dispose drops it.
void PkPrizeGetResultPop::imgFlatten()
{
    if (_item) _item->flatten();
}

void PkPrizeGetResultPop::dispose()
{
    for (auto* button : {&_goon, &_foster}) {
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::Event::TRIGGERED,
                                       Listener(this, &PkPrizeGetResultPop::onTrigger));
        (*button)->removeFromParent(true);
        *button = nullptr;
    }
    if (_item) {
        _item->removeFromParent(true);
        _item = nullptr;
    }
    for (auto* part : {&_titleDesc, &_nameTxt, &_itemDesc, &_itemCount, &_bottomDesc}) {
        if (!*part) continue;
        (*part)->removeFromParent(true);
        *part = nullptr;
    }
    _data = nullptr;
    // std::exchange leaves -1 behind as it hands over the old id, so a second dispose does not
    // release the pool again. The icon that was made with this id has been let go above.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(std::exchange(_poolid, -1));
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
