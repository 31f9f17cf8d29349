/*
 * Offers a drink that restores will when the player has run out, showing the cups drunk, the daily
 * limit, a VIP hint and the next cup's price. The layout runs from top to bottom, each part placed
 * from the one above, so the order of the steps in configUI matters. The record given at making
 * supplies the counts for both the text and the purchase check. One button buys and the other
 * leaves for another page, and both close the window. The head and item cells share one texture
 * pool, which lasts until dispose.
 */
#include "qz/ui/displays/pk/HuiFuYiZhiWindow.h"

#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <utility>

namespace qz::ui::displays::pk {

namespace {

using engine::events::EventDispatcher;
using net::data::arena::BuyYiZhiRes;
using qz::common::Constants;
using qz::common::image::ResTexturePool;

constexpr std::uint32_t kBrown = 0x5C442A;

std::shared_ptr<engine::text::TextField> textField(double width, double height, const std::string& text, double size)
{
    // The lower bound of 1 catches widths that turn negative in a narrow window: -20 becomes 1.
    auto field = base::make<engine::text::TextField>(
        std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), text, "Verdana", size, kBrown, false);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

// A divider "huawen" at x `x`, y `y`, `width` wide, scaled vertically by s.
std::shared_ptr<engine::display::Image> divider(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, double x,
                                                double y, double width)
{
    auto line = qz::common::QZUtil::getImage("huawen", atlas);
    // A missing picture gives null, and both callers then leave the divider out.
    if (!line) return nullptr;
    line->setScaleY(Constants::uiScale());
    line->setX(x);
    line->setY(y);
    line->setWidth(width);
    line->setTouchable(false);
    return line;
}

} // namespace

HuiFuYiZhiWindow::HuiFuYiZhiWindow() : HuiFuYiZhiWindow(nullptr) {}

HuiFuYiZhiWindow::HuiFuYiZhiWindow(std::shared_ptr<BuyYiZhiRes> data)
    : QZPopupWindow(true, NORMAL), _data(std::move(data))
{
}

HuiFuYiZhiWindow::~HuiFuYiZhiWindow() = default;

void HuiFuYiZhiWindow::construct(const base::Value& args)
{
    data::recordScreenCall("HuiFuYiZhiWindow", "new", args);
    _data = components::listRender::recordOf<BuyYiZhiRes>(args.at(0));
}

std::string HuiFuYiZhiWindow::vipHint(std::int32_t vip)
{
    // Each limit points to the next level with a better allowance: VIP 4 sees the hint for VIP5, 5
    // and 6 the one for VIP7, 7 and 8 the one for VIP9, and from 9 on there is no hint.
    if (vip <= 4) return "成为VIP5,每天可以喝6杯牛奶哦~";
    if (vip <= 6) return "成为VIP7,每天可以喝21杯牛奶哦~";
    if (vip <= 8) return "成为VIP9,每天可以喝46杯牛奶哦~";
    return "";
}

std::string HuiFuYiZhiWindow::price(std::int32_t index)
{
    base::Value prices;
    // A price table that cannot be read is only traced and gives an empty price, so the window
    // still opens.
    try {
        prices = qz::common::dat::DatTool::getDatObj("Vip", "tili");
    } catch (const base::Error& e) {
        qz::common::Debug::qzTrace(std::string("HuiFuYiZhiWindow: no \"tili\" prices: ") + e.what());
        return "";
    }
    base::Value entry;
    // The table may be a list or an object with numbered entries. For a list the index is the
    // zero-based position and is checked against the length, so one past the end gives an empty
    // price.
    if (prices.isArray()) {
        if (index >= 0 && std::size_t(index) < prices.length()) entry = prices.at(std::size_t(index));
    } else {
        entry = data::ManagerSupport::numberedEntry(prices, index);
    }
    return entry.isNullish() || entry.isObject() ? "" : entry.toString();
}

void HuiFuYiZhiWindow::initialize()
{
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void HuiFuYiZhiWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    setTitle("意志不足");
    const auto atlas = getAtlas(ATLAS);
    // The pool comes before the cells because both are made with its id.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &HuiFuYiZhiWindow::imageComplete));
    // Without a record both counts are 0, so the text shows 0 of 0 and buy finds no cup left to
    // sell.
    const std::int32_t used = _data ? _data->used : 0;
    const std::int32_t total = _data ? _data->total : 0;
    const auto* centre = data::ManagerSupport::dataCenter();
    const std::int32_t vip = centre && centre->player ? centre->player->vip : 0;

    _headCell = base::make<components::RoleHeadCell>(HERO_ID, _poolid, false);
    _headCell->setMx(29);
    _headCell->setMy(80);
    addChild(_headCell);

    const auto bubble = qz::common::QZUtil::getImage("qipao", atlas);
    // This stands in when the bubble picture is missing; the speech text is then not made either,
    // and _desc stays null.
    double bubbleBottom = _headCell->y();
    if (bubble) {
        bubble->setScale(s);
        bubble->setX(_headCell->x() + 110 * s);
        bubble->setY(_headCell->y());
        bubble->setTouchable(false);
        addChild(bubble);
        bubbleBottom = bubble->y() + bubble->height();
        _desc =
            textField(bubble->width() - 30 * s, bubble->height(),
                      "队长，您的意志不足，不能再继续了。要不要来杯牛奶，能恢复8点意志哦~", fonts::FontSize::NORMAL());
        _desc->setVAlign("center");
        _desc->setX(bubble->x() + 30 * s);
        _desc->setY(_headCell->y());
        addChild(_desc);
    }

    const double lineX = 10 * Constants::RationScreenWidth;
    const double lineY = bubbleBottom + 30 * s;
    const auto first = divider(atlas, lineX, lineY, _width - 2 * lineX);
    // Without the divider its intended y serves as its bottom, so the parts below still have a
    // place to start from.
    const double firstBottom = first ? first->y() + first->height() : lineY;
    if (first) addChild(first);

    _itemCell = base::make<components::ItemCell>(DRINK_ID, _poolid);
    _itemCell->setX(_headCell->x());
    _itemCell->setY(firstBottom + 30 * s);
    addChild(_itemCell);

    // The texts start 130 units right of the item cell, so taking off 150 ends them 20 units
    // before the window's right edge.
    const double textWidth = _width - _itemCell->x() - 150 * s;
    _labelTxt = textField(textWidth, 50 * s, "补意志", fonts::FontSize::H1());
    _labelTxt->setX(_itemCell->x() + 130 * s);
    _labelTxt->setY(_itemCell->y());
    addChild(_labelTxt);

    const std::string countLine =
        "已喝" + std::to_string(used) + "杯（最多" + std::to_string(total) + "杯）" + vipHint(vip);
    _countTxt = textField(textWidth, 100 * s, countLine, fonts::FontSize::NORMAL());
    _countTxt->setX(_labelTxt->x());
    _countTxt->setY(_labelTxt->y() + 60 * s);
    addChild(_countTxt);

    // The price is that of the next cup: after 2 cups, entry 3 is looked up.
    _priceTxt = textField(textWidth, 100 * s, "价格：" + price(used + 1) + "元宝", fonts::FontSize::H1());
    _priceTxt->setX(_labelTxt->x());
    _priceTxt->setY(_countTxt->y() + 70 * s);
    addChild(_priceTxt);

    if (const auto second = divider(atlas, lineX, _priceTxt->y() + 60 * s, _width - 2 * lineX)) addChild(second);

    _lilianBtn = common::QZCommonUI::getButton(atlas, "lilian_upSkin", "lilian_downSkin");
    _lilianBtn->setMx(80);
    _lilianBtn->setY(_height - _lilianBtn->height() - 60 * s);
    _huifuBtn = common::QZCommonUI::getButton(atlas, "yizhi_upSkin", "yizhi_downSkin");
    // Mirrors the left button, so that one must be placed first. In a window 600 wide, with
    // buttons 200 wide and the left one at x 80, this gives 320, which leaves 80 on the right as
    // well.
    _huifuBtn->setX(_width - _huifuBtn->width() - _lilianBtn->x());
    _huifuBtn->setY(_lilianBtn->y());
    // Both buttons share one handler, which tells them apart by the event's current target.
    for (const auto& button : {_lilianBtn, _huifuBtn}) {
        button->addEventListener(engine::events::Event::TRIGGERED,
                                 EventDispatcher::Listener(this, &HuiFuYiZhiWindow::onTrigger));
        addChild(button);
    }
}

void HuiFuYiZhiWindow::onTrigger(engine::events::Event* event)
{
    const auto self = sharedAs<HuiFuYiZhiWindow>(); // closing disposes it
    if (event && _lilianBtn && event->currentTarget() == _lilianBtn.get()) {
        data::ManagerSupport::swapPage("03");
        data::Screens::closePopUps("CanJuanFailPopWindow");
    } else if (event && _huifuBtn && event->currentTarget() == _huifuBtn.get()) {
        buy();
    }
    // Reached after either button, including when buy refused for lack of yuanbao or because the
    // day's cups are used up.
    closeWindow();
}

void HuiFuYiZhiWindow::buy()
{
    auto* centre = data::ManagerSupport::dataCenter();
    // The yuanbao check comes first, so a player who fails it does not get the notice about the
    // daily limit.
    if (!centre || !centre->checkYuanBaoEnough(GOLD_NEEDED)) return;
    const std::int32_t used = _data ? _data->used : 0;
    const std::int32_t total = _data ? _data->total : 0;
    // With a limit of 6, a player at 5 cups sends the request and one at 6 gets the notice. The
    // counts are those the window was made with; buying does not change them here.
    if (used < total) {
        if (const auto client = data::ManagerSupport::client("requestBuyYiZhi")) client->modArena()->requestBuyYiZhi();
    } else {
        game::handlers::GameHandle::getInstance().addSystemNotice("本日补充意志次数已用完~");
    }
}

void HuiFuYiZhiWindow::imageComplete()
{
    // The checks cover a callback that comes before the cells exist, since the pool is opened
    // first, or after dispose has dropped them.
    if (_headCell) _headCell->flatten();
    if (_itemCell) _itemCell->flatten();
}

void HuiFuYiZhiWindow::dispose()
{
    for (auto* button : {&_lilianBtn, &_huifuBtn}) {
        if (*button) (*button)->removeFromParent(true);
        button->reset();
    }
    // The cells go before the pool they were made with is released further down.
    if (_headCell) _headCell->removeFromParent(true);
    _headCell = nullptr;
    if (_itemCell) _itemCell->removeFromParent(true);
    _itemCell = nullptr;
    for (auto* field : {&_desc, &_labelTxt, &_countTxt, &_priceTxt}) {
        if (*field) (*field)->removeFromParent(true);
        field->reset();
    }
    // An id of 0 stands for no pool, and clearing it afterwards keeps a repeated dispose from
    // releasing the same pool twice.
    if (_poolid != 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = 0;
    _data = nullptr;
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pk
