/*
 * Drives a timed throw dialog, a result dialog and a record list, each filled in configUI from
 * values given to the constructor or, when made by name, to construct. In the throw dialog, a
 * button tap and the expiry of the countdown both go through closeWindow and then send one request
 * through the client's banghui processor. A `_closed` flag decides which comes first, so the loser
 * does nothing. Handlers that close their own window hold a shared pointer to it until they
 * return.
 */
#include "qz/ui/displays/family/FamilyCaiQuanPopWindows.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyEventsInfoRender.h"
#include "qz/ui/displays/family/FamilyTable.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using game::handlers::GameHandle;
using net::data::banghui::BangEvents;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::TimerManager;

namespace {

// Missing or null arguments become an empty string, which sentence() reads as "no opponent" when
// it arrives as `winName` or `lost`.
std::string textArg(const base::Value& value)
{
    return value.isNullish() ? std::string() : value.toString();
}

} // namespace

// --- FamilyCaiQuanPopWindow -------------------------------------------------------------------

FamilyCaiQuanPopWindow::FamilyCaiQuanPopWindow(bool attacker, bool pingshou)
    : QZPopupWindow(true, 0), _attacker(attacker), _pingshou(pingshou)
{
}

FamilyCaiQuanPopWindow::~FamilyCaiQuanPopWindow() = default;

void FamilyCaiQuanPopWindow::construct(const base::Value& args)
{
    _attacker = args.at(0).toBool();
    _pingshou = args.at(1).toBool();
}

void FamilyCaiQuanPopWindow::initialize()
{
    // The sheet is requested under the same name that configUI later passes to getAtlas; the two
    // must stay in step.
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void FamilyCaiQuanPopWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle(TITLE);
    setTitleColor(0xFFFFFE);
    const auto atlas = getAtlas(ATLAS);

    auto heading = scaledImage(atlas, "txt_select");
    heading->setX(stageCentredX(heading->width()));
    heading->setY(QZUtil::uiscaleNum(220));
    addChild(heading);
    auto panel = scaledImage(atlas, "bg2");
    // Leaves 30 scaled units free on either side. The clamp keeps a frame narrower than 60 units
    // from giving a negative width.
    panel->setWidth(std::max(0.0, _width - QZUtil::uiscaleNum(60)));
    panel->setX(stageCentredX(panel->width()));
    panel->setY(QZUtil::uiscaleNum(262));
    addChild(panel);

    const auto listener = EventDispatcher::Listener(this, &FamilyCaiQuanPopWindow::onAction);
    // Each button is measured with validateSize before it is returned, because the placement below
    // reads its width at once. All three share one listener, so onAction has to tell them apart by
    // address.
    const auto button = [&](const char* up, const char* down) {
        auto made = common::QZCommonUI::getButton(atlas, up, down);
        made->validateSize();
        made->setY(panel->y() + QZUtil::uiscaleNum(15));
        made->addEventListener(engine::events::Event::TRIGGERED, listener);
        addChild(made);
        return made;
    };
    // Scissors is centred first and the other two are placed outward from it, 10 scaled units
    // apart. Rock also subtracts its own width, since x is its left edge.
    btnScissors_ = button("btn_scissors_up", "btn_scissors_down");
    btnScissors_->setX(stageCentredX(btnScissors_->width()));
    btnRock_ = button("btn_rock_up", "btn_rock_down");
    btnRock_->setX(btnScissors_->x() - QZUtil::uiscaleNum(10) - btnRock_->width());
    btnPaper_ = button("btn_paper_up", "btn_paper_down");
    btnPaper_->setX(btnScissors_->x() + btnScissors_->width() + QZUtil::uiscaleNum(10));

    _timeTf = plainText(_width, QZUtil::uiscaleNum(45), fonts::FontSize::H1(), 0xFF0000, true, FIRST_TIME);
    _timeTf->setX(stageCentredX(_timeTf->width()));
    _timeTf->setY(QZUtil::uiscaleNum(80));
    addChild(_timeTf);
    auto hint = plainText(_width, QZUtil::uiscaleNum(45), fonts::FontSize::NORMAL(), 0x000000, false, HINT);
    hint->setX(stageCentredX(hint->width()));
    hint->setY(_timeTf->y() + _timeTf->height() + QZUtil::uiscaleNum(10));
    addChild(hint);

    // The clock is stamped just before the timer is registered, so the first tick subtracts only
    // the time since this point and not the time spent building the window.
    _totalTime = SECONDS;
    _startTime = platform::getTimer();
    TimerManager::getInstance().add(TimerManager::Function(this, &FamilyCaiQuanPopWindow::updateTime), false, 10);
}

// Asks the timer manager instead of keeping a flag that could go stale. The object and method pair
// is the key under which the countdown was added; the const_cast serves only to build that key.
bool FamilyCaiQuanPopWindow::counting() const
{
    return TimerManager::getInstance().isExist(TimerManager::Function(const_cast<FamilyCaiQuanPopWindow*>(this),
                                                                      &FamilyCaiQuanPopWindow::updateTime)) != nullptr;
}

void FamilyCaiQuanPopWindow::stopCountdown()
{
    TimerManager::getInstance().remove(TimerManager::Function(this, &FamilyCaiQuanPopWindow::updateTime));
}

// Subtracts the time really elapsed rather than counting ticks, so late or uneven ticks do not
// stretch the 30 seconds. With ticks at 1000 and 1250 ms, the second one takes off 0.25 s.
void FamilyCaiQuanPopWindow::updateTime()
{
    if (_closed) return;
    const double now = platform::getTimer();
    _totalTime -= (now - _startTime) / 1000;
    // Moves the reference point to this tick; without it, the next tick would subtract the same
    // interval again.
    _startTime = now;
    _lastTime = now;
    if (_timeTf) _timeTf->setText(QZUtil::getFormatTime(components::listRender::toInt32(_totalTime)));
    // Exactly zero counts as expired. From here on the path runs once, since closeWindow sets
    // `_closed` and the check at the top stops later ticks.
    if (_totalTime > 0) return;
    if (_timeTf) _timeTf->setText("");
    const auto self = sharedAs<FamilyCaiQuanPopWindow>(); // closing disposes it
    closeWindow();
    stopCountdown();
    if (auto* client = data::ManagerSupport::client("requestOpenCaiquan")) client->modBanghui()->requestOpenCaiquan();
}

// Turns the tapped button into its throw code and sends it in the form the mode calls for. An
// event from anything but the three buttons leaves the code at 0 and changes nothing, so the
// window stays open.
void FamilyCaiQuanPopWindow::onAction(engine::events::Event* event)
{
    if (!event || _closed) return;
    const auto* target = event->currentTarget();
    std::int32_t code = 0;
    if (btnRock_ && target == btnRock_.get()) code = 1;
    if (btnScissors_ && target == btnScissors_.get()) code = 2;
    if (btnPaper_ && target == btnPaper_.get()) code = 3;
    if (code == 0) return;
    // The mode is read before the close disposes the window.
    const bool attacker = _attacker;
    const bool pingshou = _pingshou;
    const auto self = sharedAs<FamilyCaiQuanPopWindow>();
    // Closing before sending limits the window to one throw, as a second tap meets `_closed`. It
    // also means that with no client the window is gone and no request leaves.
    closeWindow();
    auto* client = data::ManagerSupport::client("requestChuquan");
    if (!client) return;
    // The replay needs both flags. `pingshou` without `attacker` falls through to the last branch
    // and is sent as a defender's throw.
    if (attacker && pingshou) {
        client->modBanghui()->requestCaiquanAttackAgain(code);
    } else if (attacker) {
        client->modBanghui()->requestCaiquanAttack(code);
    } else {
        client->modBanghui()->requestChuquan(code);
    }
}

void FamilyCaiQuanPopWindow::closeWindow()
{
    if (_closed) return;
    // Set before anything else, so that a call arriving while the close is under way returns at
    // once and the notice is shown a single time.
    _closed = true;
    GameHandle::getInstance().addSystemNotice(CLOSED);
    stopCountdown();
    const auto listener = EventDispatcher::Listener(this, &FamilyCaiQuanPopWindow::onAction);
    // Loops over the addresses of the members, so disposeAndClear empties the members themselves
    // and not copies. The listener must be built from the same object and method as in configUI to
    // match the one added there.
    for (auto* button : {&btnRock_, &btnScissors_, &btnPaper_}) {
        if (*button) (*button)->removeEventListener(engine::events::Event::TRIGGERED, listener);
        disposeAndClear(*button);
    }
    disposeAndClear(_timeTf);
    QZPopupWindow::closeWindow();
}

// Shows no notice and sends nothing, unlike closeWindow. After a normal close the members are
// already empty and the resets do nothing.
void FamilyCaiQuanPopWindow::dispose()
{
    // Taken away without a close (the pop-ups cleared): the countdown goes with it.
    _closed = true;
    stopCountdown();
    btnRock_.reset();
    btnScissors_.reset();
    btnPaper_.reset();
    _timeTf.reset();
    QZPopupWindow::dispose();
}

// --- FamilyCaiQuanResultPopWindow -------------------------------------------------------------

FamilyCaiQuanResultPopWindow::FamilyCaiQuanResultPopWindow(std::int32_t type, const base::Value& data, std::string win,
                                                           std::string lost, std::string winName)
    : LiBaoInfoWindow(data, "bag"), _type(type), _win(std::move(win)), _lost(std::move(lost)),
      _winName(std::move(winName))
{
}

FamilyCaiQuanResultPopWindow::~FamilyCaiQuanResultPopWindow() = default;

void FamilyCaiQuanResultPopWindow::construct(const base::Value& args)
{
    // The base expects its own layout, the items followed by "bag", so the items are lifted out of
    // slot 1 and repacked. Slot 0, the type, stays with this class.
    LiBaoInfoWindow::construct(base::Value::array({args.at(1), "bag"}));
    _type = components::listRender::toInt32(args.at(0).toNumber());
    _win = textArg(args.at(2));
    _lost = textArg(args.at(3));
    _winName = textArg(args.at(4));
}

// `win` is the winning throw and `winName` the opponent in both sentences. With throws "A" over
// "B" and opponent "Li", WIN gives "你赢了  Li(A>B),获得以下物品", while LOST turns the pair round to "你输给了
// Li(B<A)". Any other type gives an empty string.
std::string FamilyCaiQuanResultPopWindow::sentence(std::int32_t type, const std::string& win, const std::string& lost,
                                                   const std::string& winName)
{
    if (type == WIN) {
        if (winName.empty() || lost.empty()) return "你赢了无人对你进行挑战,获得以下物品";
        return "你赢了  " + winName + "(" + win + ">" + lost + "),获得以下物品";
    }
    if (type == LOST) return "你输给了  " + winName + "(" + lost + "<" + win + ")";
    return {};
}

void FamilyCaiQuanResultPopWindow::configUI()
{
    ItemListWindow::configUI(); // the frame only: the title and headline are the result's
    buildParts(sentence(_type, _win, _lost, _winName), 50, 55, 20);
    // The label is looked at only after buildParts, and is tolerated when absent.
    if (_label) _label->setFontSize(fonts::FontSize::NORMAL());
    if (_type == WIN) setTitle("恭喜你");
    if (_type == LOST) setTitle("很遗憾");
    drawList();
}

// --- FamilyCaiQuanZhanJiPopWindow -------------------------------------------------------------

FamilyCaiQuanZhanJiPopWindow::FamilyCaiQuanZhanJiPopWindow(std::shared_ptr<BangEvents> events)
    : QZPopupWindow(true, 0), _evtInfos(std::move(events))
{
}

FamilyCaiQuanZhanJiPopWindow::~FamilyCaiQuanZhanJiPopWindow() = default;

void FamilyCaiQuanZhanJiPopWindow::construct(const base::Value& args)
{
    // The record may end up null; configUI then shows a list without rows.
    _evtInfos = components::listRender::recordOf<BangEvents>(args.at(0));
}

void FamilyCaiQuanZhanJiPopWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle(TITLE);
    setTitleColor(0xFFFFFE);
    const double W = Constants::StageWidth;

    _btnOk = frameButton(_atlas, "text_ok");
    _btnOk->setX((_width - _btnOk->width()) / 2);
    _btnOk->setY(_height - QZUtil::uiscaleNum(107));
    _btnOk->addEventListener(engine::events::Event::TRIGGERED,
                             EventDispatcher::Listener(this, &FamilyCaiQuanZhanJiPopWindow::onClick));
    addChild(_btnOk);

    // The size is cut to whole pixels and held to at least 1, so a very small stage cannot produce
    // an empty or negative text field.
    _heading = base::make<engine::text::TextField>(std::max(1, static_cast<std::int32_t>(W - QZUtil::uiscaleNum(60))),
                                                   std::max(1, static_cast<std::int32_t>(QZUtil::uiscaleNum(50))),
                                                   HEADING, "verdana", fonts::FontSize::H1(), 0xFF0000);
    _heading->setTouchable(false);
    _heading->setX(stageCentredX(_heading->width()));
    _heading->setY(QZUtil::uiscaleNum(80));
    addChild(_heading);

    // The 235 units are the 80 above the heading, its own 50, and 105 at the foot where the OK
    // button sits. Changing the heading's place or height means changing this sum too.
    _list = eventsLogList(_height - QZUtil::uiscaleNum(235),
                          _evtInfos ? _evtInfos->events.toValue() : base::Value::array());
    _list->setY(_heading->y() + _heading->height());
    addChild(_list);
}

void FamilyCaiQuanZhanJiPopWindow::onClick(engine::events::Event*)
{
    const auto self = sharedAs<FamilyCaiQuanZhanJiPopWindow>(); // closing disposes it
    closeWindow();
}

// Removes the OK listener while the button still exists, then lets the base close last, because
// that is the step that can dispose the window.
void FamilyCaiQuanZhanJiPopWindow::closeWindow()
{
    if (_closed) return;
    _closed = true;
    if (_btnOk) {
        _btnOk->removeEventListener(engine::events::Event::TRIGGERED,
                                    EventDispatcher::Listener(this, &FamilyCaiQuanZhanJiPopWindow::onClick));
    }
    disposeAndClear(_btnOk);
    // The frame's atlas is every pop-up's: only this window's hold goes (the loader keeps it for
    // the others).
    _atlas.reset();
    QZPopupWindow::closeWindow();
}

} // namespace qz::ui::displays::family
