/*
 * Builds the root of the interface and switches its pages. Loading the shared atlases comes first;
 * initUI then stores them, lays out the boards and opens page "00". A switch has two halves:
 * swapPage checks the request and puts the new pages on the main board beside the old ones, and
 * swapComplete later removes the old ones and reveals the new. _viewIndex, _cachePage and the
 * pageType stamped on a page link the halves. The floating buttons lie above the boards and can be
 * dragged, with a release at rest counting as a tap.
 */
#include "qz/ui/GameUI.h"

#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Point.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/Services.h"
#include "qz/common/ShellLink.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ICzylDataManager.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/huodong/cz/CzHuodongRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/UICacheManager2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/QzWindowType.h"
#include "qz/ui/data/UiTypeTable.h"
#include "qz/ui/displays/bottom/BottomPage.h"
#include "qz/ui/displays/bottom/BottomView.h"
#include "qz/ui/displays/friend/LeaveMessegeWindow.h"
#include "qz/ui/displays/title/NoticeUI.h"

#include <cmath>

namespace qz::ui {

using components::QZButton;
using components::QZKitControl;
using engine::display::Sprite;
using game::handlers::GameHandle;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::QZUtil;

namespace {

// GameUI's class-wide atlases that GameUIAtlases does not hold.
struct OwnAtlases {
    GameUI::TextureAtlasPtr czyl_icon;
    GameUI::TextureAtlasPtr popupwindow2;
};

OwnAtlases& ownAtlases()
{
    // One shared set, held by Services, so the static accessors below return references that can
    // be assigned to, as initUI does.
    return qz::common::Services::get<OwnAtlases>();
}

// The channels whose login pages leave the busy indicator to the page switch: the test build, the
// socket build and one channel.
constexpr std::int32_t kPlatformTest = 999;
constexpr std::int32_t kPlatformSv = -1;
constexpr std::int32_t kPlatformYd = 100;

constexpr const char* kTitleAtlas = "ui_title";
constexpr const char* kCzylAtlas = "ui_czyl_icon";
constexpr const char* kRebateUp = "btn_prize_click";
constexpr const char* kRebateDown = "btn_prize_clicked";
constexpr const char* kUserCentre = "yonghuzhongxin";

bool showsFloatingButtons(std::string_view code)
{
    return code == "06" || code == "01";
}

std::shared_ptr<engine::display::Image> czylImage(std::string_view name)
{
    const auto& atlas = GameUI::atlas_czyl_icon();
    // Null until initUI has stored the atlas; a button made before that would get empty skins.
    return atlas ? QZUtil::getImage(name, atlas, false) : nullptr;
}

std::shared_ptr<game::dataCenter::DataCenter> dataCentre()
{
    return GameHandle::getInstance().data();
}

} // namespace

// ---- PageBoard ----

void PageBoard::addPage(const std::shared_ptr<QZKitControl>& page, std::int32_t index)
{
    if (!page) throw base::ArgumentError("Parameter page must be non-null.", 2007);
    // -1 means on top of the pages already there; another value is the depth to insert at.
    if (index == -1) {
        addChild(page);
    } else {
        addChildAt(page, index);
    }
}

std::shared_ptr<QZKitControl> PageBoard::pageAt(std::int32_t index) const
{
    // Null for a child that is not a QZKitControl. swapComplete relies on this to recognise and
    // remove such children.
    return std::dynamic_pointer_cast<QZKitControl>(getChildAt(index));
}

// ---- GameUI: atlases ----

GameUI::TextureAtlasPtr& GameUI::atlas_head()
{
    return qz::common::GameUIAtlases::inst().atlas_head;
}

GameUI::TextureAtlasPtr& GameUI::atlas_icon()
{
    return qz::common::GameUIAtlases::inst().atlas_icon;
}

GameUI::TextureAtlasPtr& GameUI::atlas_equip()
{
    return qz::common::GameUIAtlases::inst().atlas_equip;
}

GameUI::TextureAtlasPtr& GameUI::atlas_equip_jinglian()
{
    return qz::common::GameUIAtlases::inst().atlas_equip_jinglian;
}

GameUI::TextureAtlasPtr& GameUI::atlas_czyl_icon()
{
    return ownAtlases().czyl_icon;
}

GameUI::TextureAtlasPtr& GameUI::atlas_popupwindow2()
{
    return ownAtlases().popupwindow2;
}

// ---- GameUI: start-up ----

GameUI::GameUI(std::int32_t mode)
    : _mainBoard(base::make<PageBoard>()), _cashBoard(base::make<Sprite>()), _viewIndex(), _gameMode(mode)
{
}

GameUI::~GameUI() = default;

std::shared_ptr<Sprite> GameUI::stageView()
{
    return _mainBoard;
}

void GameUI::initialize()
{
    QZKitControl::initialize();
    loadUIAssets();
}

void GameUI::loadUIAssets()
{
    // The data centre is set up before the atlases are requested. The names are added first and
    // loadAtlas is called once for the whole set.
    if (const auto data = dataCentre()) data->init();
    for (const std::string_view name : SHARED_ATLASES) addAtlas(std::string(name));
    loadAtlas();
}

void GameUI::initUI()
{
    // The atlases have to be loaded by now, and they are stored before initView and swapPage
    // because pages and buttons draw from them. _viewIndex is still empty at the first call, so
    // the switch to "00" is not taken for a repeat.
    atlas_head() = getAtlas("ui_role_head");
    atlas_icon() = getAtlas("ui_icon");
    atlas_equip() = getAtlas("ui_equip_icon");
    atlas_equip_jinglian() = getAtlas("ui_icon_jinglian");
    atlas_czyl_icon() = getAtlas(kCzylAtlas);
    qz::common::mp3::MP3Player::getInstance().playMp3(qz::common::mp3::MP3Player::MP3_BG);
    initView();
    swapPage("00");
}

void GameUI::initRegisterUiTypes()
{
    data::UiTypeTable::registerAll(_uiRegisterDict);
}

void GameUI::registerUiType(std::string_view code, ScreenClass cla, const data::UiTypeOptions& options)
{
    _uiRegisterDict.registerUiType(code, std::move(cla), options);
}

void GameUI::initView()
{
    const double s = Constants::uiScale();
    GameHandle& handle = GameHandle::getInstance();
    removeChildren(0, -1, false);
    // The order sets the depth: main board 0, cash board 1, and later the bottom board 2. swapPage
    // moves the main board within this order.
    addChild(_mainBoard);
    addChild(_cashBoard);

    const auto notice = std::dynamic_pointer_cast<displays::title::NoticeUI>(
        handle.getUiFromCache(ScreenClass::of<displays::title::NoticeUI>()));
    notice->setWidth(Constants::StageWidth);

    // The picture is kept in a member, so a second call of initView uses it again.
    if (!_bgImg) {
        _bgImg = QZUtil::getImage("bg", getAtlas(kTitleAtlas), false);
        _bgImg->setScaleX(s);
        _bgImg->setScaleY(s);
        // Centred in whole pixels. With a stage 640 wide and a picture 500.5 wide, 139.5 is cut to
        // 139 and halved to 69.
        _bgImg->setX(std::int32_t(Constants::StageWidth - _bgImg->width()) >> 1);
        _bgImg->setY(60 * s);
    }
    _cashBoard->addChild(_bgImg);
    _cashBoard->addChild(notice);

    const auto bar = std::dynamic_pointer_cast<displays::bottom::BottomView>(
        handle.getUiFromCache(ScreenClass::of<displays::bottom::BottomView>()));
    bar->setWidth(Constants::StageWidth);
    bar->setY(Constants::StageHeight - bar->height());
    _cashBoard->addChild(bar);

    if (auto mainBg = QZUtil::getImage("qz_ui_main_bg", std::string("MAIN"), false)) {
        // Depth 0 puts the backdrop under the title picture, the notice bar and the bottom bar
        // added before it.
        _cashBoard->addChildAt(mainBg, 0);
        mainBg->setMy(50);
        mainBg->setWidth(Constants::StageWidth);
        // Reads y(), so the position has to be set first. The lower edge ends 2 below the top of
        // the bar, which leaves no gap: with a stage height of 960, a bar of 100 and y at 50, the
        // height is 812 and the edge lies at 862, with the bar starting at 860.
        mainBg->setHeight(Constants::StageHeight - mainBg->y() - bar->height() + 2);
    }

    if (!bottomBoard_) bottomBoard_ = base::make<displays::bottom::BottomPage>();
    addChild(bottomBoard_);
    // Both bars stay hidden until the first swapComplete knows whether the page is full screen.
    bottomBoard_->setVisible(false);
    _cashBoard->setVisible(false);
    // In the example above this is 865. showXsdjBtn places its button by this value, so initView
    // has to run before it.
    Constants::MainBoardHeight = std::int32_t(bar->y() + 5);
}

// ---- GameUI: page switching ----

void GameUI::swapPage(const std::string& code)
{
    // Asking for the current page again does nothing, yet showOnPage still passes new data to it.
    if (code == _viewIndex) return;
    if (code == "0506" && !qz::common::SwitchConfig::values().openFamily) {
        GameHandle::getInstance().addSystemNotice("暂未开放，敬请期待");
        return;
    }
    const std::vector<data::UiTypeData>* list = _uiRegisterDict.find(code);
    // An unknown code is ignored without a notice. This and the other refusals come before the
    // first change of state, so the old page stays as it was.
    if (!list || list->empty()) return;
    const data::UiTypeData& first = list->front();
    // The level of the first entry stands for the whole page: with a level of 20, a player at 19
    // is refused and one at 20 gets in. Without a player record the check is skipped.
    if (const auto data = dataCentre(); data && data->player && first.level > data->player->level) {
        GameHandle::getInstance().addSystemNotice(first.name + "系统将在" + std::to_string(first.level) +
                                                  "级后开放，努力升级吧~");
        return;
    }
    // Only a switch that goes ahead changes the title background: a refused one stays on its page.
    if (_bgImg) _bgImg->setVisible(code == "01");

    common::UICacheManager2& cache = common::UICacheManager2::getInstance();
    // Must come before _viewIndex is overwritten, as it is about the page being left. An empty
    // string means that page need not be kept.
    _cachePage = cache.needCache(_viewIndex) ? _viewIndex : std::string();
    _viewIndex = code;
    _swapPageTime = platform::getTimer();
    common::Loading::showLoading(10, "");
    Debug::qzTrace("swapPage startSwap _cachePage = " + _cachePage + " page = " + _viewIndex, Debug::HIGH_LEVEL);

    for (const data::UiTypeData& d : *list) {
        // Three sources in turn: a page kept when this code was left earlier, then the long-lived
        // UI cache for entries marked isCache, and otherwise a new object.
        std::shared_ptr<QZKitControl> page = cache.getUIFromCachePage(d.cla, code);
        if (!page) {
            if (d.isCache) {
                page = std::dynamic_pointer_cast<QZKitControl>(GameHandle::getInstance().getUiFromCache(d.cla));
                // Marks a page owned by the UI cache, so that swapComplete neither stores it in
                // the page cache nor disposes of it.
                if (page) page->cached = true;
            } else {
                page = std::dynamic_pointer_cast<QZKitControl>(d.cla.newInstance());
            }
        }
        if (!page) {
            Debug::qzTrace("GameUI: " + d.cla.name() + " of page " + code + " is no screen control; not shown");
            continue;
        }
        // The stamp by which swapComplete tells new pages from old ones; without it the page would
        // be removed again.
        page->pageType = code;
        if (!page->inStage()) {
            _mainBoard->addPage(page, d.index);
            // Hidden until swapComplete, so that a page without its atlases, or a reused one, does
            // not show over the old page.
            if (!page->atlasLoadComplete() || d.isCache) page->setVisible(false);
        }
        if (d.type == data::QzWindowType::FULL_SCREEN) {
            page->isFullScreen = true;
            // Cancels the offset of the main board, so the page starts at the top of GameUI.
            page->setY(-_mainBoard->y());
            // Full screen goes above everything, the floating buttons included. Otherwise depth 1
            // turns main, cash, bottom into cash, main, bottom: pages cover the cash board but
            // stay under the bottom board.
            if (_mainBoard->parent() == this) setChildIndex(_mainBoard.get(), numChildren() - 1);
        } else if (_mainBoard->parent() == this) {
            setChildIndex(_mainBoard.get(), 1);
        }
    }
    setCZYLBtnVisble(showsFloatingButtons(code));
}

void GameUI::swapComplete(bool cached)
{
    common::UICacheManager2& cache = common::UICacheManager2::getInstance();
    std::int32_t i = 0;
    // The index moves on only past a page that stays, since a removal shifts the rest down. For
    // old, new, new it stays at 0 for the removal, then keeps two pages and ends at 2.
    while (i < _mainBoard->numChildren()) {
        const auto page = _mainBoard->pageAt(i);
        if (!page) {
            _mainBoard->removeChildAt(i, true);
            continue;
        }
        if (page->pageType == _viewIndex) {
            ++i;
            continue;
        }
        const bool leftForCache = !_cachePage.empty() && page->pageType == _cachePage;
        if (leftForCache && !page->cached) cache.cachePage(page);
        // A page the page cache holds (kept when a code was left before, or taken back from it by a
        // switch that another switch overtook) is only taken off: the cache may offer it again.
        if (leftForCache || page->cached || cache.holds(*page)) {
            _mainBoard->removeChild(page);
            // Without this, swapPage would think the page is still on the board and not add it
            // next time.
            page->setInStage(false);
        } else {
            page->removeFromParent(true);
        }
    }
    // i now counts the pages kept, so nothing is collected when the new code has no page on the
    // board.
    if (i > 0) GameHandle::getInstance().gc(true);

    for (std::int32_t k = 0; k < _mainBoard->numChildren(); ++k) {
        const auto page = _mainBoard->pageAt(k);
        if (!page) continue;
        // Set again for each page, so with several pages the topmost one decides about the bars.
        if (bottomBoard_) bottomBoard_->setVisible(!page->isFullScreen);
        _cashBoard->setVisible(!page->isFullScreen);
        page->setVisible(true);
    }

    const auto data = dataCentre();
    const std::int32_t flag = qz::common::ShellLink::current().platformFlag();
    if ((data && data->player) || flag == kPlatformTest || flag == kPlatformSv || flag == kPlatformYd) {
        common::Loading::hideLoading();
    }
    Debug::qzTrace("swapPage time = " + base::numberToString(platform::getTimer() - _swapPageTime) +
                       " page = " + _viewIndex + " cached = " + (cached ? "true" : "false"),
                   Debug::HIGH_LEVEL);
}

bool GameUI::barsShown() const
{
    return _cashBoard->visible() && bottomBoard_ && bottomBoard_->visible();
}

void GameUI::showOnPage(const std::string& code, std::string_view className, const base::Value& data)
{
    // If the switch is refused and the page is not on the stage, or if it is no DataScreen, the
    // data goes nowhere and no error is raised.
    swapPage(code);
    const ScreenClass pageClass = game::handlers::ScreenDirectory::getInstance().find(className);
    const auto page = pageClass ? GameHandle::getInstance().getUiFromStage(pageClass) : nullptr;
    if (auto* screen = dynamic_cast<game::handlers::DataScreen*>(page.get())) screen->setData("", data);
}

void GameUI::createFightView(const base::Value& data)
{
    showOnPage("07", "FightPage", data);
}

void GameUI::createFightResultView(const base::Value& data)
{
    showOnPage("0701", "FightResultPage", data);
}

void GameUI::showLeaveMSGWindow(std::int32_t serverId, std::int32_t playerId, const std::string& playerName)
{
    common::QZPopUpManager::addPopUp(base::make<displays::friend_::LeaveMessegeWindow>(serverId, playerId, playerName),
                                     true);
}

void GameUI::switchMainView(std::int32_t) {}

// ---- GameUI: floating buttons ----

void GameUI::setCZYLBtnVisble(bool visible)
{
    // An existing button is only shown or hidden, which keeps the place the player dragged it to.
    // The conditions below matter for making it: a player of level 2 or more and an open event.
    if (_xsdjBtn) {
        if (_xsdjBtn->visible() != visible) _xsdjBtn->setVisible(visible);
        return;
    }
    const auto data = dataCentre();
    if (data && data->player && data->player->level >= 2 && data->czylData && data->czylData->czylOpen()) {
        showXsdjBtn(visible);
    }
}

std::shared_ptr<QZButton> GameUI::makeFloatingButton(std::string_view upSkin, std::string_view downSkin,
                                                     void (GameUI::*handler)(engine::events::Event*))
{
    auto button = base::make<QZButton>();
    button->hasSound = false;
    button->setDefaultSkin(czylImage(upSkin));
    button->setDownSkin(czylImage(downSkin));
    button->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, handler));
    // A pivot of 0 makes x and y the top left corner, which the drag and snap sums assume.
    button->setPivotX(0);
    button->setPivotY(0);
    return button;
}

void GameUI::showXsdjBtn(bool show)
{
    // swapPage has already stored the new code when it gets here, so this tests the page being
    // opened.
    if (!showsFloatingButtons(_viewIndex)) return;
    if (!show) {
        if (_xsdjBtn) {
            _xsdjBtn->removeFromParent(true);
            _xsdjBtn.reset();
        }
        return;
    }
    if (_xsdjBtn) return;
    _xsdjBtn = makeFloatingButton(kRebateUp, kRebateDown, &GameUI::touchHandler);
    _xsdjBtn->setX(0);
    _xsdjBtn->setY(Constants::MainBoardHeight - 190 * Constants::uiScale());
    addChild(_xsdjBtn);
}

void GameUI::showEnterBtn()
{
    if (_enterBtn) return;
    _enterBtn = makeFloatingButton(kUserCentre, kUserCentre, &GameUI::touchHandler1);
    _enterBtn->setX(1);
    _enterBtn->setY(1);
    addChild(_enterBtn);
}

void GameUI::touchHandler(engine::events::Event* event)
{
    dragOrTap(event, _xsdjBtn, _moving, kRebateDown, &GameUI::tapRebate);
}

void GameUI::touchHandler1(engine::events::Event* event)
{
    dragOrTap(event, _enterBtn, _enterMoving, kUserCentre, &GameUI::tapUserCentre);
}

void GameUI::dragOrTap(engine::events::Event* event, const std::shared_ptr<QZButton>& button, bool& moving,
                       std::string_view downSkin, void (GameUI::*onTap)())
{
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touchEvent || !button) return;
    const auto touch = touchEvent->getTouch(this);
    if (!touch) return;
    const base::Point p = touch->getLocation(*this);
    if (touch->phase() == engine::events::TouchPhase::MOVED) {
        // Measured from the button's corner to the touch, in GameUI's coordinates. Below the limit
        // the button stays put and the release still counts as a tap.
        if (std::hypot(p.x - button->x(), p.y - button->y()) > DRAG_DISTANCE * Constants::uiScale()) {
            // The pressed look is dropped during a drag and put back on release. The two lines
            // after the flag centre the button on the finger.
            button->setDownSkin(nullptr);
            moving = true;
            button->setX(p.x - (std::int32_t(button->width()) >> 1));
            button->setY(p.y - (std::int32_t(button->height()) >> 1));
        }
        return;
    }
    if (touch->phase() != engine::events::TouchPhase::ENDED) return;
    button->setDownSkin(czylImage(downSkin));
    if (moving) {
        const std::int32_t w = Constants::StageWidth >> 1;
        const std::int32_t h = Constants::StageHeight >> 1;
        const double x = button->x();
        double y = button->y();
        // The side is chosen by the button's left edge. On a stage 640 wide, 319 glides to 0 and
        // 321 to 640 less the button's width; at exactly 320, or with y at exactly half the
        // height, it stays where it was dropped.
        const bool left = x < w && y != h;
        const bool right = x > w && y != h;
        if (left || right) {
            if (y > Constants::StageHeight) y = Constants::StageHeight - button->height();
            if (y <= 0) y = 0;
            const double toX = left ? 0 : Constants::StageWidth - button->width();
            if (button == _xsdjBtn) {
                moveBtn(button, toX, y);
            } else {
                moveEnterBtn(button, toX, y);
            }
        }
    } else {
        (this->*onTap)();
    }
    // Cleared after a drag as well as a tap, so that the next touch starts as a possible tap.
    moving = false;
}

void GameUI::tapRebate()
{
    const auto data = dataCentre();
    if (!data || !data->czylData) return;
    auto& czyl = *data->czylData;
    czyl.setGameUIClickbtn(true);
    const auto res = czyl.res();
    const auto newRes = czyl.newRes();
    // True when there is no record, when its resource is empty, or when a newer record has another
    // id. For a filled record with id 3, a new record with id 4 gives true; no new record gives
    // false.
    const bool flag = !res || !res->resource.toBool() || (newRes && newRes->huoDongId != res->huoDongId);
    czyl.requestOpenCZYLWindow(flag);
}

void GameUI::tapUserCentre()
{
    const auto data = dataCentre();
    if (data && data->czylData) data->czylData->setGameUIClickbtn(true);
}

void GameUI::moveBtn(const std::shared_ptr<QZButton>& target, double x, double y)
{
    const auto juggler = kit::core::CurrentEngine::juggler();
    // Without a juggler there is no glide and the button stays where it was released.
    if (!target || !juggler) return;
    auto tween = base::make<engine::animation::Tween>(target, SNAP_TIME, engine::animation::Transitions::EASE_IN_OUT);
    tween->animate("x", x);
    tween->animate("y", y);
    juggler->add(tween);
}

void GameUI::moveEnterBtn(const std::shared_ptr<QZButton>& target, double x, double y)
{
    moveBtn(target, x, y);
}

void GameUI::dispose()
{
    // A glide under way lets its button go.
    if (const auto juggler = kit::core::CurrentEngine::juggler()) {
        // Done before the base class is disposed of, while both members still point to their
        // buttons.
        for (const auto* button : {&_xsdjBtn, &_enterBtn}) {
            if (*button) juggler->removeTweens(button->get());
        }
    }
    QZKitControl::dispose();
}

} // namespace qz::ui
