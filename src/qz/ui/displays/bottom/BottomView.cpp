/*
 * Draws the bottom menu and turns taps on its buttons into page switches. initialize asks for the
 * atlas, and initUI, which needs it, builds the background, the fixed index button, the arrows and
 * then the scrolling list, whose size depends on the first two. Building the list's data also
 * picks out the three buttons that a guide step can point at, so the guide is shown only after the
 * list exists. Taps and finished guide steps both end in swapPage.
 */
#include "qz/ui/displays/bottom/BottomView.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/HorizontalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/bottomMenu/BtnBottomMenuItem.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/bottom/ButtomListRender.h"
#include "qz/ui/displays/guide/GuideManager.h"

#include <cmath>

namespace qz::ui::displays::bottom {

namespace {

using engine::events::EventDispatcher;
using game::handlers::GameHandle;
using qz::common::Constants;
using qz::common::QZUtil;

// The list's entries in order; the contest entry only while it is due.
struct MenuEntry {
    const char* skin;
    // The page code given to swapPage on a tap; the onFinish methods below use the same codes.
    const char* code;
    // True leaves the entry out while checkHaveFireBtn answers false.
    bool contest;
};
// "team" and "war" must stay first and unconditional: getDataProvider takes the first two buttons
// it makes for _teamBtn and _warBtn without looking at their names.
constexpr MenuEntry kMenu[] = {
    {"team", "02", false}, {"war", "03", false},   {"story", "04", false},    {"jizhan", "09", true},
    {"pk", "05", false},   {"store", "06", false}, {"family", "0506", false},
};

// The bar's guide steps in the order they are tried: the step of the full sequence (22 stands for
// 18 of a twenty-flag record, shown with its later text), the button and what finishing it opens.
enum class GuideButton { Team, War, Store };
struct GuideRow {
    std::int32_t step;
    GuideButton button;
    void (BottomView::*onFinish)();
};
// The order is the priority: showGuideView stops at the first step that is needed.
constexpr GuideRow kGuideRows[] = {
    {0, GuideButton::War, &BottomView::onFinishLiLianGuide},  {3, GuideButton::Store, &BottomView::onFinishStoreGuide},
    {9, GuideButton::War, &BottomView::onFinishLiLianGuide},  {13, GuideButton::Team, &BottomView::onFinishTeamGuide},
    {22, GuideButton::War, &BottomView::onFinishLiLianGuide},
};
constexpr std::size_t kTwentyFlags = 20;
constexpr std::int32_t kTwentyFlagStep = 18;

void swapPage(const std::string& code)
{
    if (const auto& ui = GameHandle::getInstance().ui()) ui->swapPage(code);
}

} // namespace

BottomView::BottomView() : UIWindow(NORMAL)
{
    // Registered on construction, so a change can arrive before the atlas is loaded; onCanjuanNum
    // allows for that.
    onData(game::dataCenter::ClientDataType::CAN_JUAN_NUM, &BottomView::onCanjuanNum);
}

double BottomView::height() const
{
    // Does not depend on the children, so BottomPage can place the bar before its pictures are
    // there.
    return BAR_HEIGHT * Constants::uiScale();
}

void BottomView::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void BottomView::initUI()
{
    const auto atlas = getAtlas(ATLAS);
    const double s = Constants::uiScale();
    const auto background = addStaticImageXY(atlas, "qz_ui_bottom", 0, 0, 1, 1);
    _bg = background;
    // The width is stretched to the stage while only the height follows the interface scale.
    background->setWidth(Constants::StageWidth);
    background->setScaleY(s);
    background->setTouchable(false);

    _indexBtn = base::make<Button>("index", "01", atlas);
    _indexBtn->setX(0);
    _indexBtn->setY(background->height() - _indexBtn->height());
    _indexBtn->addEventListener(engine::events::TouchEvent::TOUCH,
                                EventDispatcher::Listener(this, &BottomView::touchEventHandle));
    addChild(_indexBtn);

    _left_arrow = QZUtil::getImage("right_jiantou", atlas, false);
    // One picture serves both arrows; the negative x scale mirrors it.
    _left_arrow->setScaleX(-s);
    _left_arrow->setScaleY(s);
    _left_arrow->setX(_indexBtn->width() + QZUtil::uiscaleNum(20));
    _left_arrow->setY(background->y() + QZUtil::uiscaleNum(48));
    addChild(_left_arrow);
    // The list starts at its left end, so at first only the right arrow is shown.
    _left_arrow->setVisible(false);

    _right_arrow = QZUtil::getImage("right_jiantou", atlas, false);
    _right_arrow->setScale(s);
    _right_arrow->setX(Constants::StageWidth - _right_arrow->width());
    _right_arrow->setY(background->y() + QZUtil::uiscaleNum(48));
    addChild(_right_arrow);
    _right_arrow->setVisible(true);

    // Must precede showGuideView, which points at buttons made while the list data is built.
    createList();
    showGuideView();
}

bool BottomView::checkHaveFireBtn()
{
    const auto& centre = GameHandle::getInstance().data();
    if (!centre || !centre->player) return false;
    // Above level 1 the entry is always due; at level 1 the fragment count decides: 0 hides it, 3
    // shows it. Without a player it is hidden.
    if (centre->player->level > 1) return true;
    const auto* skills = data::manager<data::SkillDataManager>();
    return skills && skills->getCanjuanNum() > 0;
}

std::shared_ptr<kit::data::ListCollection> BottomView::getDataProvider(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    // Remembers the state this list is built with, so onCanjuanNum can tell whether a rebuild is
    // needed.
    _bHaveFire = checkHaveFireBtn();
    base::Value buttons = base::Value::array();
    // Cleared first, because the loop fills whichever of the first two is empty; on a rebuild an
    // old button would otherwise keep its place.
    _teamBtn.reset(), _warBtn.reset(), _storeBtn.reset();
    for (const MenuEntry& entry : kMenu) {
        if (entry.contest && !_bHaveFire) continue;
        auto button = base::make<Button>(entry.skin, entry.code, atlas);
        button->addEventListener(engine::events::TouchEvent::TOUCH,
                                 EventDispatcher::Listener(this, &BottomView::touchEventHandle));
        // "team" finds _teamBtn empty, "war" then finds _warBtn empty, and from there on only the
        // "store" entry is kept.
        if (!_teamBtn) {
            _teamBtn = button;
        } else if (!_warBtn) {
            _warBtn = button;
        } else if (std::string_view(entry.skin) == "store") {
            _storeBtn = button;
        }
        buttons.push(base::Value(button));
    }
    return base::make<kit::data::ListCollection>(std::move(buttons));
}

void BottomView::createList()
{
    const auto& background = _bg;
    _list = base::make<components::QzList>();
    // With x set to the index button's width + 20, a width reduced by 27 ends the list 7 scaled
    // units short of the stage's right edge.
    _list->setWidth(Constants::StageWidth - _indexBtn->width() - QZUtil::uiscaleNum(27));
    _list->setHeight(background->height());
    _list->setX(_indexBtn->width() + QZUtil::uiscaleNum(20));
    _list->setY(background->y());
    auto layout = base::make<kit::layout::HorizontalLayout>();
    layout->setVerticalAlign("justify");
    layout->setHorizontalAlign("left");
    _list->setLayout(layout);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "on");
    _list->scrollerProperties()->set("verticalScrollPolicy", "off");
    _list->addEventListener(engine::events::Event::SCROLL, EventDispatcher::Listener(this, &BottomView::scrollHandler));
    addChild(_list);
    _list->setDataProvider(getDataProvider(getAtlas(ATLAS)));
    _list->setItemRendererType(components::QzList::RendererClass::of<ButtomListRender>());
}

void BottomView::delList()
{
    if (!_list) return;
    // The listener is built anew, so it has to name the same object and method as in createList to
    // match the one added there.
    _list->removeEventListener(engine::events::Event::SCROLL,
                               EventDispatcher::Listener(this, &BottomView::scrollHandler));
    _list->removeFromParent(true);
    // With the pointer empty, a second call returns at once and scrollHandler does nothing.
    _list.reset();
}

void BottomView::onCanjuanNum(const base::Value&)
{
    const bool fire = checkHaveFireBtn();
    // Most changes of the count do not alter the menu; returning here keeps the list and its
    // scroll position.
    if (fire == _bHaveFire) return;
    _bHaveFire = fire;
    // Before the atlas is loaded there is no list to replace, and createList makes the check again
    // when it runs.
    if (atlasLoadComplete() && inStage()) {
        delList();
        createList();
    }
}

void BottomView::scrollHandler(engine::events::Event*)
{
    if (!_list || !_indexBtn) return;
    const bool scrolled = _list->horizontalScrollPosition() > SCROLL_HINT;
    _left_arrow->setVisible(scrolled);
    _right_arrow->setVisible(!scrolled);
    // Once scrolled, the list moves right to leave room for the left arrow: with an index button
    // 100 wide at scale 1, x is 120 when scrolled and 95 when not.
    _list->setX(_indexBtn->width() + QZUtil::uiscaleNum(scrolled ? 20 : -5));
}

// A tap is a touch that begins on a button, strays no more than TAP_DISTANCE sideways and ends
// with the same touch id. Vertical movement does not count, as the list scrolls only horizontally.
void BottomView::touchEventHandle(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    const auto* onStage = stage();
    const auto touch = touches && onStage ? touches->getTouch(onStage) : nullptr;
    if (!touch) return;
    using Phase = engine::events::TouchPhase;
    if (touch->phase() == Phase::BEGAN) {
        _touchPosId = touch->id();
        _beginPoint = base::Point(touch->globalX(), touch->globalY());
    } else if (touch->phase() == Phase::MOVED) {
        if (_beginPoint && std::abs(_beginPoint->x - touch->globalX()) > TAP_DISTANCE) {
            // Forgets the touch, so its end no longer matches and a scroll that began on a button
            // opens no page. With the start point gone, further moves are ignored even if the
            // finger comes back.
            _touchPosId = -1;
            _beginPoint.reset();
        }
    } else if (touch->phase() == Phase::ENDED && _touchPosId == touch->id()) {
        // The listener sits on the button itself, so the current target is the button and not a
        // picture inside it.
        const auto* button = dynamic_cast<Button*>(event->currentTarget());
        if (!button) return;
        const std::string code = button->index(); // the switch may rebuild the list
        qz::common::mp3::MP3Player::getInstance().playMp3("bg");
        if (auto* fragments = data::manager<data::CanJuanDataManager>()) fragments->selectCanJuanId = 6;
        swapPage(code);
    }
}

void BottomView::showGuideView()
{
    auto& guide = guide::GuideManager::getInstance();
    const bool twenty = guide.getGuideLen() == kTwentyFlags;
    for (const GuideRow& row : kGuideRows) {
        // With twenty flags the last row asks whether step 18 is needed but still shows step 22.
        const bool laterOf18 = row.step == 22 && twenty;
        if (!guide.isNeedGuide(laterOf18 ? kTwentyFlagStep : row.step)) continue;
        const auto& button = row.button == GuideButton::Team  ? _teamBtn
                             : row.button == GuideButton::War ? _warBtn
                                                              : _storeBtn;
        // A needed step whose button does not exist shows nothing, and the return below still
        // keeps later steps from being tried.
        if (button) guide.showStep(row.step, button.get(), base::Callback<void()>(this, row.onFinish));
        return;
    }
}

void BottomView::onFinishTeamGuide()
{
    // Opens the same page as a tap on the team button, but without the sound and the fragment
    // selection that a tap brings.
    swapPage("02");
}

void BottomView::onFinishStoreGuide()
{
    swapPage("06");
}

void BottomView::onFinishLiLianGuide()
{
    // Shared by the three "war" steps of kGuideRows.
    swapPage("03");
}

void BottomView::dispose()
{
    for (auto* button : {&_indexBtn, &_warBtn, &_teamBtn, &_storeBtn}) {
        if (*button) (*button)->removeFromParent(true);
        button->reset();
    }
    // The list goes before the arrows, because scrollHandler uses the arrows untested as long as
    // the list exists.
    delList();
    for (auto* arrow : {&_left_arrow, &_right_arrow}) {
        if (*arrow) (*arrow)->removeFromParent(true);
        arrow->reset();
    }
    UIWindow::dispose();
}

} // namespace qz::ui::displays::bottom
