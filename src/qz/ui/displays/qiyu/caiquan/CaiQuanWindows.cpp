/*
 * Builds and runs the pop-ups of a finger-guessing game: picking a hand, showing what was gained
 * or lost, and telling the player that the stake is missing. Each window builds its widgets in
 * configUI, records them in `allWeidgets_` and lets dispose empty that list. The throw and result
 * windows never call each other; they meet in CaiQuanDataManager, where the throw stores the hand
 * and caches the pairs before its request goes out, and the result window later reads that cache.
 * Handlers that go on working after closeWindow first copy what they need and hold a shared
 * pointer to the window.
 */
#include "qz/ui/displays/qiyu/caiquan/CaiQuanWindows.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/CaiQuanProcessor.h"
#include "qz/net/data/huodong/CaiQuanRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/data/CaiQuanDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanItem.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::qiyu::caiquan {

namespace {

using data::CaiQuanDataManager;
using qz::common::Constants;

constexpr std::int32_t SCISSORS = 0;
constexpr std::int32_t ROCK = 1;
constexpr std::int32_t PAPER = 2;
constexpr const char* SPEECH = "身为忍者就不要这么婆婆妈妈的，赢了我就能得双倍，还有什么好顾虑的。";

// Left edge that centres something of this width on the stage: the leftover width, halved. Callers
// pass a width read after scaling, so the image must have its scale before it is measured.
double centred(double width)
{
    return components::PopupFrame::halved(Constants::StageWidth - width);
}

// Sizes are cut to whole pixels and kept at 1 or more, so 262.9 becomes 262 and 0.4 becomes 1.
// Text starts at the top left; a caller wanting another alignment sets it afterwards, as the item
// line of the result does.
std::shared_ptr<engine::text::TextField> textField(double width, double height, const std::string& text, double size,
                                                   std::uint32_t colour)
{
    auto field = base::make<engine::text::TextField>(
        std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), text, "Verdana", size, colour, false);
    field->setHAlign("left");
    field->setVAlign("top");
    return field;
}

std::shared_ptr<engine::display::Image> scaled(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                               std::string_view name)
{
    auto image = qz::common::QZUtil::getImage(name, atlas);
    image->setScale(Constants::uiScale());
    return image;
}

// Empties the list before touching any widget, so a removal that leads back here finds nothing
// left to do, and a second dispose is harmless. Null entries are skipped.
template <class T>
void dropAll(std::vector<std::shared_ptr<T>>& widgets)
{
    for (const auto& widget : std::exchange(widgets, {})) {
        if (widget) widget->removeFromParent(true);
    }
}

} // namespace

// The opponent's windows.

CaiQuanBubbleWindow::CaiQuanBubbleWindow() : QZPopupWindow(true, NORMAL)
{
    _width = Constants::StageWidth;
    _height = Constants::RationScreenHeight * 670;
}

void CaiQuanBubbleWindow::initialize()
{
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void CaiQuanBubbleWindow::initUI()
{
    // initUI may run more than once for the same window; the flag keeps it to a single entry in
    // the return queue.
    if (!queued_) {
        queued_ = true;
        common::ReturnPanelHandler::inst().addToQueue(*this);
    }
    QZPopupWindow::initUI();
}

std::shared_ptr<engine::textures::TextureAtlas> CaiQuanBubbleWindow::ownAtlas() const
{
    return getAtlas(ATLAS);
}

// Only records the widget for dispose and hands it back, so the call can be nested in addChild. It
// does not put the widget on the display.
std::shared_ptr<engine::display::DisplayObject> CaiQuanBubbleWindow::keep(
    std::shared_ptr<engine::display::DisplayObject> widget)
{
    allWeidgets_.push_back(widget);
    return widget;
}

// The text is added last and so is drawn over both the bubble and its tail. Its height on the
// stage is taken from the bubble's, so the bubble has to be placed first.
void CaiQuanBubbleWindow::addSpeaker(const std::string& text, double textWidth, double textHeight)
{
    const auto atlas = ownAtlas();
    auto sulwen = scaled(atlas, "sulwen");
    sulwen->setMx(20);
    sulwen->setMy(41);
    addChild(sulwen);
    auto bubble = scaled(atlas, "dialogue_bg");
    bubble->setMx(277);
    bubble->setMy(61);
    addChild(bubble);
    auto tail = scaled(atlas, "dialogue_bg_mark");
    tail->setMx(465);
    tail->setMy(135);
    addChild(tail);
    speech_ = textField(textWidth, textHeight, text, fonts::FontSize::NORMAL(), 0x43281C);
    speech_->setX(Constants::RationScreenWidth * 330);
    speech_->setY(bubble->y() + Constants::RationScreenHeight * 15);
    addChild(speech_);
    allWeidgets_.insert(allWeidgets_.end(), {sulwen, bubble, speech_, tail});
}

void CaiQuanBubbleWindow::returnToLastPnl()
{
    closeWindow();
}

// The list empties here for the derived windows too, so their own dispose only has to let go of
// the extra pointers they hold to the same widgets.
void CaiQuanBubbleWindow::dispose()
{
    QZPopupWindow::dispose();
    dropAll(allWeidgets_);
    speech_.reset();
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
}

// The throw.

CaiQuanPopWindow::CaiQuanPopWindow() = default;

CaiQuanPopWindow::~CaiQuanPopWindow() = default;

void CaiQuanPopWindow::configUI()
{
    const double s = Constants::uiScale();
    addSpeaker(SPEECH, s * 262, s * 225);
    const auto atlas = ownAtlas();
    auto caption = scaled(atlas, "txt_select");
    caption->setMx(378);
    caption->setMy(320);
    addChild(keep(caption));
    auto panel = scaled(atlas, "bg2");
    panel->setMy(362);
    panel->setX(centred(panel->width()));
    addChild(keep(panel));

    btnRock_ = common::QZCommonUI::getButton(atlas, "btn_rock_up", "btn_rock_down");
    btnScissors_ = common::QZCommonUI::getButton(atlas, "btn_scissors_up", "btn_scissors_down");
    btnPaper_ = common::QZCommonUI::getButton(atlas, "btn_paper_up", "btn_paper_down");
    const double y = panel->y() + Constants::RationScreenHeight * 15;
    // Scissors is placed first because the other two are measured from it. With a ratio of 1, a
    // stage 640 wide and buttons 100 wide, scissors lands at 320 - 50 - 5 = 265, rock at 265 - 100
    // - 10 = 155 and paper at 265 + 100 + 10 = 375.
    btnScissors_->setX(Constants::StageWidth / 2.0 - btnScissors_->width() / 2 - Constants::RationScreenWidth * 5);
    btnRock_->setX(btnScissors_->x() - btnRock_->width() - Constants::RationScreenWidth * 10);
    btnPaper_->setX(btnScissors_->x() + btnScissors_->width() + Constants::RationScreenWidth * 10);
    // All three share one handler, which tells them apart by the event's current target.
    for (const auto& button : {btnRock_, btnScissors_, btnPaper_}) {
        button->setY(y);
        button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &CaiQuanPopWindow::onAction));
        addChild(keep(button));
    }

    auto hint = scaled(atlas, "txt_tip");
    hint->setMy(588);
    hint->setX(centred(hint->width()));
    addChild(keep(hint));
}

void CaiQuanPopWindow::onAction(engine::events::Event* event)
{
    const std::int32_t now = platform::getTimer();
    // After a touch accepted at 5000, one at 7999 is dropped and one at 8000 goes through. The
    // time is stored before the stake is looked up, so a touch that ends in the notice starts the
    // wait as well.
    if (lastTouchTime_ && now - *lastTouchTime_ < GUARD_MS) return;
    lastTouchTime_ = now;
    const auto* target = event ? event->currentTarget() : nullptr;
    // Scissors is the fallback: a null event or any target other than rock and paper counts as
    // scissors.
    const std::int32_t hand = target == btnRock_.get() ? ROCK : target == btnPaper_.get() ? PAPER : SCISSORS;
    auto* manager = data::manager<CaiQuanDataManager>();
    if (!manager) return;
    manager->lastCaiQuan = hand;
    const auto pair = manager->getCurrentCaiQuanData();
    // A missing pair and a stake without a uid end in the same notice. The test is for presence,
    // so an empty uid still counts as found.
    const auto uid = pair ? CaiQuanDataManager::getItemUid(pair->fromId) : std::nullopt;
    if (!uid) {
        game::handlers::GameHandle::getInstance().addSystemNotice("物品不存在");
        return;
    }
    // Index and uid are held in locals, so the request below does not depend on what closing the
    // window changes.
    const std::int32_t index = manager->caiQuanItemIndex;
    common::Loading::showLoading(10, "");
    // Must come before the request: the result window shows the pairs as they stood at the throw,
    // even if the current ones are replaced afterwards.
    manager->cacheCaiQuanData();
    const auto self = sharedAs<CaiQuanPopWindow>(); // closing disposes the window
    closeWindow();
    if (auto* client = data::ManagerSupport::client("requestCaiQuanAtIndex")) {
        client->modCaiquan()->requestCaiQuanAtIndex(index, uid);
    }
}

void CaiQuanPopWindow::dispose()
{
    CaiQuanBubbleWindow::dispose();
    btnRock_.reset();
    btnScissors_.reset();
    btnPaper_.reset();
}

// The result.

CaiQuanResultWindow::CaiQuanResultWindow(bool isWin, std::int32_t poolId) : isWin_(isWin), poolid_(poolId) {}

CaiQuanResultWindow::~CaiQuanResultWindow() = default;

// Has to run before configUI, which picks texts and amounts by these fields. Anything but an array
// leaves the constructor's values; [true] sets the outcome and keeps the pool id, and a second
// entry that is not a number is ignored.
void CaiQuanResultWindow::construct(const base::Value& args)
{
    if (!args.isArray()) return;
    isWin_ = args.get(0).toBool();
    if (args.length() > 1 && args.get(1).isNumber()) poolid_ = args.get(1).toInt();
}

void CaiQuanResultWindow::configUI()
{
    addSpeaker(isWin_ ? WIN_TEXT : LOSE_TEXT, Constants::RationScreenWidth * 262, Constants::RationScreenHeight * 225);
    // The remark sits before the tail in the list, as the throw's speech does.
    const auto atlas = ownAtlas();
    auto frame = scaled(atlas, "item_bg");
    frame->setMy(362);
    frame->setX(centred(frame->width()));
    addChild(keep(frame));
    auto title = scaled(atlas, isWin_ ? "txt_get2" : "txt_lose");
    title->setX(frame->x() + Constants::RationScreenWidth * 34);
    title->setY(frame->y() + Constants::RationScreenHeight * 58);
    addChild(keep(title));
    title_ = title;

    const auto* manager = data::manager<CaiQuanDataManager>();
    const auto pair = manager ? manager->getCachedCaiQuanData() : nullptr;
    const std::int32_t result = manager ? manager->lastResult : 0;
    // Without a manager or a cached pair, item and amount both fall to 0 and the window is still
    // built. On a gain the result multiplies the count: a result of 2 with a `toCount` of 50 shows
    // 100. A loss shows `fromCount` unmultiplied.
    const std::int32_t item = pair ? (isWin_ ? pair->toId : pair->fromId) : 0;
    const std::int32_t amount = pair ? (isWin_ ? result * pair->toCount : pair->fromCount) : 0;

    // Built ahead of the coin and the item line, since both are positioned from the icon's size.
    icon_ = CaiQuanItem::createOneItemIcon(item, poolid_);
    icon_->setX(frame->x() + Constants::RationScreenWidth * 155);
    icon_->setY(frame->y() + frame->height() / 2 - icon_->height() / 2);
    addChild(keep(icon_));

    const double s = Constants::uiScale();
    auto coin = scaled(atlas, "icon_yinbi");
    coin->setX(frame->x() + Constants::RationScreenWidth * 155 - s * 71);
    coin->setY(frame->y() + frame->height() / 2 - icon_->height() / 2 - s * 47);
    // The icon was the last child added, so inserting at the last index slides the coin directly
    // beneath it: with nine children the coin takes index 8 and the icon moves to 9.
    if (isWin_ && CaiQuanDataManager::isItemMoney(item)) addChildAt(coin, numChildren() - 1);
    // Kept even when it was not put on the display, so dispose reaches it in either case and
    // `coin_` is set after a loss too.
    coin_ = keep(coin);

    itemName_ = textField(Constants::RationScreenWidth * 400, Constants::RationScreenHeight * 50,
                          CaiQuanItem::itemLine(item, amount), fonts::FontSize::H2(), 0xDF9705);
    itemName_->setVAlign("center");
    itemName_->setX(icon_->x() + icon_->width() + Constants::RationScreenWidth * 20);
    itemName_->setY(icon_->y() + icon_->height() * 0.25);
    addChild(keep(itemName_));

    ok_ = common::QZCommonUI::getButton(_atlas, "btn_upSkin1", "btn_upSkin1_down", "text_ok");
    // Measured up from the window's bottom edge: with a ratio of 1 and a button 60 high, 670 - 28
    // - 60 = 582.
    ok_->setY(_height - Constants::RationScreenHeight * 28 - ok_->height());
    ok_->setX(centred(ok_->width()));
    ok_->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &CaiQuanResultWindow::closeWindow));
    addChild(keep(ok_));
}

// Does nothing before configUI has made the icon or after dispose has released it.
void CaiQuanResultWindow::flatten()
{
    if (icon_) icon_->flatten();
}

// Releasing these pointers first destroys nothing that configUI kept, because `allWeidgets_` still
// holds the widgets until the base dispose drops them.
void CaiQuanResultWindow::dispose()
{
    icon_.reset();
    coin_.reset();
    title_.reset();
    ok_.reset();
    CaiQuanBubbleWindow::dispose();
    itemName_.reset();
}

// The missing stake.

CaiQuanFailedTipWindow::CaiQuanFailedTipWindow(std::string type) : QZPopupWindow(true, NORMAL), type_(std::move(type))
{
    _height = Constants::RationScreenHeight * 310;
}

CaiQuanFailedTipWindow::~CaiQuanFailedTipWindow() = default;

// Takes the type bare or as the first entry of an array: "item" and ["item"] mean the same. A
// value that is not a string clears the type, which leaves the tip without title and text.
void CaiQuanFailedTipWindow::construct(const base::Value& args)
{
    const base::Value type = args.isArray() ? args.get(0) : args;
    type_ = type.isString() ? type.toString() : "";
}

void CaiQuanFailedTipWindow::initUI()
{
    if (!queued_) {
        queued_ = true;
        common::ReturnPanelHandler::inst().addToQueue(*this);
    }
    QZPopupWindow::initUI();
}

void CaiQuanFailedTipWindow::configUI()
{
    std::string text;
    if (type_ == "item") {
        setTitle("道具不足");
        text = "队长，您没有该道具哦，历练中可获得。\n（琦萝只需要未被使用的1级道具）";
    } else if (type_ == "yuanbao") {
        setTitle("购买失败");
        text = "队长，您的元宝不足，通过充值可获得元宝。";
    }
    text_ = textField(_width * 0.8, Constants::RationScreenHeight * 300, text, fonts::FontSize::getFontSizeFromPC(7),
                      0x341D09);
    text_->setMy(80);
    text_->setX(centred(text_->width()));
    addChild(text_);

    close_ = createButton("text_close", "btn_upSkin2", "btn_upSkin2_down");
    close_->setMx(60);
    close_->setMy(210);
    close_->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &CaiQuanFailedTipWindow::onClose));
    action_ = createButton("text_lilian", "btn_upSkin1", "btn_upSkin1_down");
    action_->setX(_width - close_->width() - Constants::RationScreenWidth * 60);
    action_->setMy(210);
    action_->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &CaiQuanFailedTipWindow::onAction));
    // Assigns the whole list instead of appending, so it holds exactly these three widgets for
    // dispose.
    allWeidgets_ = {text_, close_, action_};
}

void CaiQuanFailedTipWindow::onClose(engine::events::Event*)
{
    closeWindow();
}

void CaiQuanFailedTipWindow::onAction(engine::events::Event*)
{
    // Copied before closing so that the choice of page below does not rely on the window's state.
    // The page is swapped only once the tip has been closed.
    const std::string type = type_;
    const auto self = sharedAs<CaiQuanFailedTipWindow>(); // closing disposes the window
    closeWindow();
    if (type == "item") {
        data::ManagerSupport::swapPage("03");
    } else if (type == "yuanbao") {
        data::ManagerSupport::swapPage("06");
    }
}

void CaiQuanFailedTipWindow::returnToLastPnl()
{
    closeWindow();
}

// Every step tolerates a window whose configUI never ran: the list is then empty and the pointers
// are null.
void CaiQuanFailedTipWindow::dispose()
{
    QZPopupWindow::dispose();
    dropAll(allWeidgets_);
    text_.reset();
    close_.reset();
    action_.reset();
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
}

} // namespace qz::ui::displays::qiyu::caiquan
