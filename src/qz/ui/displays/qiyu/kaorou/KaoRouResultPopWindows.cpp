/*
 * Draws two result windows from values handed in at creation and lets the player leave them or, in
 * the second, repeat the exchange. Each constructor opens a texture pool and registers a callback;
 * configUI passes the pool's id to the icon it builds, and the callback flattens that icon. The
 * values may come through the constructor or through construct, and configUI reads them once, so
 * they must be set before it runs. Where a window removes its own parts, it does so before giving
 * the pool back, and -1 marks a pool already returned.
 */
#include "qz/ui/displays/qiyu/kaorou/KaoRouResultPopWindows.h"

#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/TeaProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::qiyu::kaorou {

namespace {

using qz::common::Constants;
using qz::common::image::ResTexturePool;

constexpr const char* kTitle = "队长！有惊喜！";
constexpr std::uint32_t kBrown = 0x5C442A;

// Width and height lose their fraction, so 110 * 1.25 = 137.5 gives a field 137 wide. The field is
// made untouchable, so it takes no touches itself, and the caller still has to place it and add it
// as a child.
std::shared_ptr<engine::text::TextField> field(double width, double height, const std::string& text, std::int32_t size,
                                               std::uint32_t colour, bool bold, const char* hAlign)
{
    auto made =
        base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), text, "Verdana", size, colour);
    made->setBold(bold);
    made->setHAlign(hAlign);
    made->setTouchable(false);
    return made;
}

void drop(const std::shared_ptr<engine::display::DisplayObject>& part)
{
    if (part) part->removeFromParent(true);
}

} // namespace

KaoRouKaiChiResultPopWindow::KaoRouKaiChiResultPopWindow(std::int32_t roleId, std::int32_t addQianli)
    : QZPopupWindow(true, NORMAL), _roleid(roleId), _addQianli(addQianli)
{
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &KaoRouKaiChiResultPopWindow::onfun));
}

KaoRouKaiChiResultPopWindow::~KaoRouKaiChiResultPopWindow() = default;

void KaoRouKaiChiResultPopWindow::construct(const base::Value& args)
{
    _roleid = args.at(0).toInt();
    _addQianli = args.at(1).toInt();
}

void KaoRouKaiChiResultPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double w = Constants::StageWidth, s = Constants::uiScale();
    setTitle(kTitle);
    _text =
        field(_width, 200 * s, "你的队员品尝了美味的烤肉，潜力值增加了", fonts::FontSize::NORMAL(), 0, true, "center");
    _text->setY(100 * s);
    addChild(_text);
    _roleIcon = base::make<components::RoleHeadCell>(_roleid, _poolid, false);
    // The head counts as 110 units wide whatever its real size: on a stage 640 wide at scale 1, x
    // is (640 - 110) >> 1 = 265. The gain text below it takes the same width and x, so its centred
    // words stay under the head.
    _roleIcon->setX(std::int32_t(w - 110 * s) >> 1);
    _roleIcon->setY(_text->y() + 200 * s);
    addChild(_roleIcon);
    _tf = field(110 * s, 45 * s, "潜力+" + std::to_string(_addQianli), fonts::FontSize::NORMAL(), 0, true, "center");
    _tf->setX(_roleIcon->x());
    _tf->setY(_roleIcon->y() + 110 * s);
    addChild(_tf);
    _btnOk = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    // Centred as if 215 units wide, then moved 15 to the left: a window 600 wide at scale 1 gives
    // (600 - 215) >> 1 = 192, and then 177.
    _btnOk->setX((std::int32_t(_width - 215 * s) >> 1) - 15 * s);
    _btnOk->setY(_height - 107 * s);
    _btnOk->addEventListener(engine::events::TouchEvent::TOUCH,
                             Listener(this, &KaoRouKaiChiResultPopWindow::onTrigger));
}

void KaoRouKaiChiResultPopWindow::onTrigger(engine::events::Event* event)
{
    const auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    // Only a touch that has ended on the OK button closes the window; the earlier phases of the
    // same touch stop here, as does an event that is not a TouchEvent.
    if (!touch || !_btnOk || !touch->getTouch(_btnOk.get(), engine::events::TouchPhase::ENDED)) return;
    closeWindow();
}

void KaoRouKaiChiResultPopWindow::onfun()
{
    if (_roleIcon) _roleIcon->flatten();
}

void KaoRouKaiChiResultPopWindow::releasePool()
{
    // exchange stores -1 as the id is handed over, so closeWindow followed by dispose returns the
    // pool once, not twice.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(std::exchange(_poolid, -1));
}

void KaoRouKaiChiResultPopWindow::closeWindow()
{
    // The head was made with the pool's id, so it goes before the pool is released. Clearing the
    // pointers also makes a later onfun or a second close find no parts to act on.
    drop(_text);
    drop(_roleIcon);
    drop(_tf);
    drop(_btnOk);
    _text = _tf = nullptr;
    _roleIcon = nullptr;
    _btnOk = nullptr;
    releasePool();
    QZPopupWindow::closeWindow();
}

void KaoRouKaiChiResultPopWindow::dispose()
{
    // Released here as well, once, for a window disposed without being closed.
    releasePool();
    QZPopupWindow::dispose();
}

KaoRouDuiHuanResultPopWindow::KaoRouDuiHuanResultPopWindow(const base::Value& data)
    : QZPopupWindow(true, NORMAL), _data(data)
{
    // Set before configUI, which measures the buttons' place from the bottom by _height.
    _height = 700 * Constants::uiScale();
    _poolid = ResTexturePool::getInstance().addOnePool(
        ResTexturePool::OkFunc(this, &KaoRouDuiHuanResultPopWindow::imgFlatten));
}

KaoRouDuiHuanResultPopWindow::~KaoRouDuiHuanResultPopWindow() = default;

void KaoRouDuiHuanResultPopWindow::construct(const base::Value& args)
{
    _data = args.at(0);
}

void KaoRouDuiHuanResultPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    setTitle(kTitle);
    const std::int32_t itemId = _data.get("itemId").toInt();
    const base::Value item = qz::common::dat::DatTool::getDatObj(
        qz::common::enums::ItemType::getDatTypeByItemid(itemId).value_or(""), std::to_string(itemId));
    const base::Value info = item.get("info");

    _titleDesc = field(_width - 90 * s, 80 * s,
                       "恭喜队长！此次兑换获得" + std::to_string(_data.get("itemCount").toInt()) + "个修炼卷轴！",
                       qz::common::QZUtil::getFontDPI(7), kBrown, true, "center");
    _titleDesc->setVAlign("top");
    _titleDesc->setMx(45);
    _titleDesc->setMy(80);
    addChild(_titleDesc);

    _item = base::make<components::ItemIcon>(itemId, _poolid);
    _item->setMx(45);
    _item->setMy(190);
    addChild(_item);

    _nameTxt = field(300 * s, 50 * s, info.get("name").isString() ? info.get("name").toString() : "",
                     fonts::FontSize::NORMAL(), kBrown, true, "left");
    _nameTxt->setVAlign("top");
    _nameTxt->setMx(170);
    _nameTxt->setY(_item->y());
    addChild(_nameTxt);

    _itemDesc =
        field(_width - _nameTxt->x() - 50 * s, 200 * s, info.get("desc").isString() ? info.get("desc").toString() : "",
              fonts::FontSize::NORMAL(), kBrown, true, "left");
    _itemDesc->setVAlign("top");
    _itemDesc->setX(_nameTxt->x());
    _itemDesc->setMy(225);
    addChild(_itemDesc);

    // The count stays 0 when there is no data centre, no bag or no such item in it. It is read
    // once here, so the text does not follow later changes to the bag.
    std::int32_t owned = 0;
    if (auto* centre = data::ManagerSupport::dataCenter(); centre && centre->bagData)
        if (const auto held = centre->bagData->getItemInBag(itemId)) owned = held->quantity;
    _itemCount = field(400 * s, 40 * s, "拥有数量:" + std::to_string(owned), fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE,
                       true, "left");
    _itemCount->setVAlign("top");
    _itemCount->setX(_nameTxt->x());
    _itemCount->setMy(315);
    addChild(_itemCount);

    _bottomDesc = field(_titleDesc->width(), 200 * s, "队员修炼，激发潜能，获得更强实力", fonts::FontSize::NORMAL(),
                        kBrown, true, "center");
    _bottomDesc->setVAlign("top");
    _bottomDesc->setX(_titleDesc->x());
    _bottomDesc->setMy(375);
    addChild(_bottomDesc);

    _goon = createButton("text_goonexchange", "btn_upSkin2", "btn_upSkin2_down");
    _foster = createButton("text_disciplefoster", "btn_upSkin2", "btn_upSkin2_down");
    _foster->setMx(65);
    _foster->setY(_height - _foster->height() - 30 * s);
    // Mirrors the left button: in a window 600 wide, with _foster at 65 and _goon 200 wide, x is
    // 600 - 65 - 200 = 335, which leaves 65 on the right too.
    _goon->setX(_width - _foster->x() - _goon->width());
    _goon->setY(_foster->y());
    for (const auto& button : {_goon, _foster})
        button->addEventListener(engine::events::Event::TRIGGERED,
                                 Listener(this, &KaoRouDuiHuanResultPopWindow::onTrigger));
}

void KaoRouDuiHuanResultPopWindow::onTrigger(engine::events::Event* event)
{
    const auto* target = event ? event->currentTarget() : nullptr;
    if (_foster && target == _foster.get()) {
        data::ManagerSupport::swapPage("0101");
        closeWindow();
        return;
    }
    if (!_goon || target != _goon.get()) return;
    const std::int32_t prize = _data.get("prizeId").toInt();
    const std::int32_t left = _data.get("totalQuan").toInt();
    // Prize 0 needs 5 coupons and prize 1 needs 50: with 4 left, prize 0 gets the notice and the
    // window stays, while 5 pass. The number left is the one in the record the window was opened
    // with. Any other prize id passes both checks and is requested as it stands.
    if (prize == 0 && left < YOUHUIQUAN_NUM_5) {
        game::handlers::GameHandle::getInstance().addSystemNotice("优惠券不足5个！");
        return;
    }
    if (prize == 1 && left < YOUHUIQUAN_NUM_50) {
        game::handlers::GameHandle::getInstance().addSystemNotice("优惠券不足50个！");
        return;
    }
    if (auto* net = data::ManagerSupport::client("KaoRouDuiHuanResultPopWindow.onTrigger"))
        net->modTea()->requestDuiHuanQuery(prize);
    closeWindow();
}

void KaoRouDuiHuanResultPopWindow::imgFlatten()
{
    // The pool may call back before configUI has made the icon or after dispose has cleared it.
    if (_item) _item->flatten();
}

void KaoRouDuiHuanResultPopWindow::dispose()
{
    for (const std::shared_ptr<engine::display::DisplayObject>& part :
         {std::shared_ptr<engine::display::DisplayObject>(_goon),
          std::shared_ptr<engine::display::DisplayObject>(_foster),
          std::shared_ptr<engine::display::DisplayObject>(_item),
          std::shared_ptr<engine::display::DisplayObject>(_titleDesc),
          std::shared_ptr<engine::display::DisplayObject>(_nameTxt),
          std::shared_ptr<engine::display::DisplayObject>(_itemDesc),
          std::shared_ptr<engine::display::DisplayObject>(_itemCount),
          std::shared_ptr<engine::display::DisplayObject>(_bottomDesc)})
        drop(part);
    _goon = _foster = nullptr;
    _item = nullptr;
    _titleDesc = _nameTxt = _itemDesc = _itemCount = _bottomDesc = nullptr;
    _data = nullptr;
    // This is the one place where this class gives its pool back; it has no closeWindow of its
    // own. The icon using the pool is already gone by now.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(std::exchange(_poolid, -1));
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::qiyu::kaorou
