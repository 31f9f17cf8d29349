/*
 * Shows a ranking list with one tab for each team size and fetches a ranking when it is needed.
 * Opening the window, or switching to a tab without data, calls askFor; the answer arrives in
 * setData, which keeps it in _data under its team size and draws it if the window is ready. A tab
 * whose ranking is already in _data is drawn from there with no new request. drawList fills the
 * text and the rows, then starts a timer that resets the list's scroll position. Closing goes
 * through XueZhanDataManager when it holds this window.
 */
#include "qz/ui/displays/qiyu/XueZhanRankWindow.h"

#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BattleProcessor.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/qiyu/XueZhanRankItemRenderer.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <string>

namespace qz::ui::displays::qiyu {

namespace {

using net::data::battle::BattlePaiHang;
using qz::common::Constants;

constexpr std::uint32_t kBrown = 0x5C442A;
constexpr std::int32_t kSmallest = 5; // the team size of the first tab
// Tabs 0 to 3 stand for teams of 5, 6, 7 and 8: the team size is the tab index plus kSmallest.
constexpr std::int32_t kTabs = 4;
constexpr std::int32_t kShownPlaces = 20;
constexpr double kListPositionMs = 1000;

// Puts up the loading indicator before the request goes out; setData takes it down when an answer
// comes.
void askFor(std::int32_t players)
{
    common::Loading::showLoading(10, "");
    if (const auto client = data::ManagerSupport::client("requestShowPaihang"))
        client->modBattle()->requestShowPaihang(players);
}

// Prints places up to 20 and gives the caller's text from 21 on: 20 gives "20", while 21 with
// "未进榜" gives "未进榜".
std::string place(std::int32_t value, const char* past)
{
    return value <= kShownPlaces ? std::to_string(value) : std::string(past);
}

} // namespace

XueZhanRankWindow::XueZhanRankWindow() : QZPopupWindow(true, NORMAL) {}

XueZhanRankWindow::~XueZhanRankWindow() = default;

void XueZhanRankWindow::initialize()
{
    // Named before the base class initialises; configUI later fetches the atlas by the same name.
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void XueZhanRankWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    // Kept as a member because drawList hands it to the rows for their plate and button.
    _rankAtlas = getAtlas(ATLAS);

    _container = base::make<kit::controls::ScrollContainer>();
    const double left = 10 * u;
    const double top = 60 * u;
    _container->setX(left);
    _container->setY(top);
    // Held at 0 or more, so a window narrower than its two margins gives no negative width.
    _container->setWidth(std::max(0.0, _width - 2 * left));
    _container->setHeight(std::max(0.0, _height - top));
    _container->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _container->scrollerProperties()->set("verticalScrollPolicy", "off");
    addChild(_container);

    _tabPanel = base::make<components::QZTitlePanel>();
    _tabPanel->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));
    base::Value tabs = base::Value::array();
    // Yields the icon names dui_5 to dui_8 in tab order.
    for (std::int32_t i = 0; i < kTabs; ++i)
        tabs.push(base::Value::object({{"icon_name", "dui_" + std::to_string(kSmallest + i)}}));
    _tabPanel->setDataProvider(data::ManagerSupport::collection(std::move(tabs)));
    _tabPanel->bgWidth = std::max(0.0, _width - 2 * left);
    _tabPanel->bgHeight = std::max(0.0, _height - top - 60 * u);
    _container->addChild(_tabPanel);

    _descField = base::make<engine::text::TextField>(std::int32_t(_width - 20 * u), std::int32_t(100 * u), SHORT_RULE,
                                                     "Verdana", fonts::FontSize::NORMAL(), kBrown, false);
    _descField->setX(10 * u);
    _descField->setY(top + 70 * u);
    _descField->setHAlign("center");
    _descField->setVAlign("top");
    _descField->setTouchable(false);
    addChild(_descField);

    _list = base::make<components::QzList>();
    _list->setX(10 * u);
    _list->setY(top + 170 * u);
    _list->setWidth(_width);
    _list->setHeight(std::max(0.0, _height - 20 * u - _list->y()));
    _list->setItemRendererType(components::QzList::RendererClass::of<XueZhanRankItemRenderer>());
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    addChild(_list);

    // The tab of the player's line-up limit; its ranking is asked for here, so the tab bar's first
    // report of that tab asks nothing more.
    auto* centre = data::ManagerSupport::dataCenter();
    const std::int32_t limit = centre ? centre->playerDat.get("team_limit").toInt() : 0;
    // Keeps the size within the tabs: a limit of 7 selects tab 2, a limit of 10 is cut to 8 and
    // tab 3, and 0 or no data centre becomes 5 and tab 0.
    const std::int32_t players = std::clamp(limit, kSmallest, kSmallest + kTabs - 1);
    askFor(players);
    // Has to be set before the tab is selected, because tabBar_changeHandler compares the reported
    // index with it.
    _currentIndex = players - kSmallest;
    _tabPanel->setSelectIndex(_currentIndex);
}

void XueZhanRankWindow::setData(std::string_view, const base::Value& data)
{
    // Done before the type check, so an answer that holds no ranking also takes the indicator
    // down.
    common::Loading::hideLoading();
    const auto ranking = data.asObject<BattlePaiHang>();
    if (!ranking) return;
    // A later ranking for the same team size replaces the earlier one.
    _data[ranking->players] = ranking;
    // Until the window is on stage with its atlas loaded, the ranking is only stored, since the
    // rows draw from that atlas.
    if (inStage() && atlasLoadComplete()) drawList(ranking->players);
}

bool XueZhanRankWindow::hasRank(std::int32_t players) const
{
    return _data.contains(players);
}

void XueZhanRankWindow::tabBar_changeHandler()
{
    if (!_tabPanel) return;
    const std::int32_t index = _tabPanel->selectIndex();
    if (index == _currentIndex) return;
    // Noted before the range check: after a report of -1, going back to the former tab counts as a
    // change and draws it again.
    _currentIndex = index;
    if (index < 0 || index >= kTabs) return;
    const std::int32_t players = kSmallest + index;
    if (hasRank(players)) {
        drawList(players);
        return;
    }
    askFor(players);
    // Empties the list, so the rows of the tab just left do not pass for the new tab's while the
    // answer is awaited.
    if (_list) _list->setDataProvider(data::ManagerSupport::collection(base::Value::array()));
}

void XueZhanRankWindow::drawList(std::int32_t players)
{
    const auto found = _data.find(players);
    // Covers a team size with no entry, an entry that is null, and a list that dispose has already
    // dropped.
    if (found == _data.end() || !found->second || !_list) return;
    const BattlePaiHang& ranking = *found->second;
    _descField->setText(
        "只要队长进入排行榜，就会在第二天获得额外奖励\r（进入忍界大战领取），但提前加成也会中断一天\r您的排名：" +
        place(ranking.oldPaihang, "未进榜") + "     预测今日排名：" + place(ranking.newPaihang, "20开外"));
    base::Value rows = base::Value::array();
    std::int32_t index = 0;
    // The order of the records gives the places: index starts at 0, and the row adds 1 when it
    // shows it.
    for (const auto& record : ranking.paihang)
        rows.push(base::Value::object({{"player", record}, {"atlas", base::Value(_rankAtlas)}, {"index", index++}}));
    _list->setSelectedIndex(0);
    _list->setDataProvider(data::ManagerSupport::collection(std::move(rows)));
    // Stops the timer of an earlier draw, so quick tab changes leave just one call pending,
    // counted from the last draw.
    cancelListPosition();
    listPositionTimer_ = platform::setTimeout(base::Callback<void()>(this,
                                                                     [this] {
                                                                         // The timer has fired, so its id is forgotten first
                                                                         // and cancelListPosition will not try to clear a
                                                                         // spent one.
                                                                         listPositionTimer_ = 0;
                                                                         callSetListPosition();
                                                                     }),
                                              kListPositionMs);
}

void XueZhanRankWindow::callSetListPosition()
{
    if (!_list) return;
    // Steps to -1 and back, so that setting 0 is a real change even when the list already stands
    // at 0.
    _list->setVerticalScrollPosition(-1);
    _list->setVerticalScrollPosition(0);
}

void XueZhanRankWindow::cancelListPosition()
{
    // An id of 0 means that no timer is pending, so repeated calls do nothing.
    if (listPositionTimer_) platform::clearTimeout(listPositionTimer_);
    listPositionTimer_ = 0;
}

void XueZhanRankWindow::closeWindow()
{
    auto* manager = data::manager<data::XueZhanDataManager>();
    // Held across the close, which drops the manager's and the pop-up manager's hold.
    const auto self = sharedAs<XueZhanRankWindow>();
    // A window that the manager holds is closed through the manager; one it does not hold closes
    // through the base class.
    if (manager && manager->rankWindow().get() == this) {
        manager->closeRankWindow();
        return;
    }
    QZPopupWindow::closeWindow();
}

void XueZhanRankWindow::dispose()
{
    // Comes first, so the timer cannot fire on a window that is being taken down.
    cancelListPosition();
    if (_list) {
        _list->removeFromParent(true);
        _list = nullptr;
    }
    if (_descField) {
        _descField->removeFromParent(true);
        _descField = nullptr;
    }
    if (_container) {
        _container->removeFromParent(true);
        _container = nullptr;
    }
    // The panel is a child of _container, which was removed above, so only the pointer is left to
    // drop. tabBar_changeHandler checks it for null and ignores a report that comes afterwards.
    _tabPanel = nullptr;
    _data.clear();
    _rankAtlas = nullptr;
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::qiyu
