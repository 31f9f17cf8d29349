/*
 * Builds a dialog around one value record: configUI reads the title and gains text from it, and
 * the button handlers read the dungeon id and the reset count when pressed. Making the parts and
 * placing them are separate steps, because placeBody runs again on display updates. Requests go
 * out through FBDataManager, and the window takes no replies itself.
 */
#include "qz/idea/fb/EnterFBWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/idea/fb/FBDataManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::idea::fb {

namespace {

using qz::common::Constants;
using ui::components::listRender::integer;

// Looked up at the time of use and not stored; callers test the result for null.
FBDataManager* handle()
{
    return ui::data::manager<FBDataManager>();
}

} // namespace

EnterFBWindow::EnterFBWindow(base::Value data, bool showCloseBtn)
    : QZPopupWindow(showCloseBtn, NORMAL), _data(std::move(data))
{
}

EnterFBWindow::~EnterFBWindow() = default;

// Replaces the record the constructor stored, so it has to run before configUI, which copies the
// title and the gains text out of it.
void EnterFBWindow::construct(const base::Value& args)
{
    _data = args.at(0);
    setShowCloseBtn(args.at(1).toBool());
}

std::int32_t EnterFBWindow::fbId() const
{
    return integer(_data, "fbId");
}

void EnterFBWindow::initialize()
{
    // The content panel's atlas, declared here: the interface root holds none for it.
    addAtlas(CONTENT_ATLAS);
    QZPopupWindow::initialize();
}

void EnterFBWindow::configUI()
{
    QZPopupWindow::configUI();
    // A text or panel left from an earlier build is taken off before its field is given a new one.
    if (_desc) {
        _desc->removeFromParent(true);
        _desc.reset();
    }
    if (_content) _content->removeFromParent(true);
    _content = qz::common::QZUtil::getImage("contentSkin", getAtlas(CONTENT_ATLAS));
    _content->setScale(Constants::uiScale());
    addChild(_content);

    // The 40 units taken from the panel's width are the 20 that placeBody leaves on either side of
    // the text. At scale 2 a panel 500 wide gives a field of 420.
    _desc = base::make<engine::text::TextField>(std::int32_t(_content->width() - 40 * Constants::uiScale()),
                                                std::int32_t(_huaWen->height() - 40 * Constants::uiScale()), "",
                                                "Verdana", ui::fonts::FontSize::H2(), 0x5C442A, false);
    _desc->setTouchable(false);
    _desc->setVAlign("top");
    _desc->setHAlign("left");
    addChild(_desc);
    _desc->setText(ui::components::listRender::field(_data, "gainDesc"));

    setTitle(ui::components::listRender::field(_data, "title"));

    _enterBtn = createButton("text_enter", "btn_upSkin2", "btn_upSkin2_down");
    _enterBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &EnterFBWindow::onEnterFB));
    _resetBtn = createButton("text_reset", "btn_upSkin2", "btn_upSkin2_down");
    _resetBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &EnterFBWindow::onResetFB));
    placeBody();
}

void EnterFBWindow::updateDisplayList()
{
    QZPopupWindow::updateDisplayList();
    // The frame centres its decoration a frame after the build: the body follows it.
    placeBody();
}

void EnterFBWindow::placeBody()
{
    // The display can update before configUI has run or after dropParts. _desc needs no test of
    // its own: it is made before the buttons and cleared together with them.
    if (!_huaWen || !_content || !_enterBtn || !_resetBtn) return;
    const double s = Constants::uiScale();
    _content->setX(_huaWen->x() + (_huaWen->width() - _content->width()) * 0.5);
    _content->setY(_huaWen->y() + 30 * s);
    _desc->setX(_content->x() + 20 * s);
    _desc->setY(_content->y() + 50 * s);
    // Each button centred in its half of the window.
    const double half = double(std::int32_t(_width) >> 1);
    // For a window 600 wide and a button 140 wide, half is 300 and x is (300 - 140) / 2 = 80; the
    // reset button then stands at 380. Both buttons use the same skin, so one width serves for the
    // two.
    _enterBtn->setX(double(std::int32_t(half - _enterBtn->width()) >> 1));
    _enterBtn->setY(_huaWen->y() + _huaWen->height() - _enterBtn->height() - 50 * s);
    _resetBtn->setX(_enterBtn->x() + half);
    _resetBtn->setY(_enterBtn->y());
}

void EnterFBWindow::onEnterFB(engine::events::Event* /*event*/)
{
    // One request: the window is gone after the first press.
    if (_entered) return;
    _entered = true;
    // Without a manager no request goes out, but the window still closes.
    if (auto* fb = handle()) fb->requestSubFB(fbId());
    closeWindow();
}

// With reTimes 1 the entry read is "2"; a base of 10 and an entry of 20 give a price of 30.
std::int32_t EnterFBWindow::resetCost() const
{
    const base::Value record = common::dat::DatTool::getDatObj("FB", fbId());
    const base::Value prices = record.isObject() ? record.get("reTimesCost") : base::Value();
    return integer(record, "reBaseCost") + integer(prices, std::to_string(integer(_data, "reTimes") + 1).c_str());
}

void EnterFBWindow::onResetFB(engine::events::Event* /*event*/)
{
    auto& game = game::handlers::GameHandle::getInstance();
    const std::int32_t reTimes = integer(_data, "reTimes");
    // The limit is tested before a price is worked out: at 9 resets the question is still asked,
    // at 10 only the notice appears.
    if (reTimes >= MAX_RESETS) {
        game.addSystemNotice("您今天的重置次数已达上限!");
        return;
    }
    // The callback captures the id by value and not the window, so it can run after the window is
    // gone. The price is only shown in the question; the request carries just the id.
    const std::int32_t id = fbId();
    game.addPopNoticeWindow(
        "提示", "是否花费" + std::to_string(resetCost()) + "元宝重置副本?\n今天已重置" + std::to_string(reTimes) + "次",
        base::Callback<void()>([id] {
            if (auto* fb = handle()) fb->resetSubFB(id);
        }),
        0);
}

// Fields are reset as their parts go, so a second call finds nothing to do, and a window that was
// never built passes through as well.
void EnterFBWindow::dropParts()
{
    if (_desc) _desc->removeFromParent(true);
    _desc.reset();
    if (_content) _content->removeFromParent(true);
    _content.reset();
    for (auto* btn : {&_enterBtn, &_resetBtn}) {
        if (!*btn) continue;
        (*btn)->removeEventListeners(engine::events::Event::TRIGGERED);
        (*btn)->removeFromParent(true);
        btn->reset();
    }
}

void EnterFBWindow::dispose()
{
    dropParts(); // before the window's teardown, which would dispose them as children too
    QZPopupWindow::dispose();
}

} // namespace qz::idea::fb
