/*
 * Lays out the line-up screen and rebuilds it from the stored team. A rebuild keeps one order:
 * take the tail pages out, refresh the heads, match member pages to entries by position, append
 * the tail pages, then scroll. The order matters because a page's index in the layer doubles as
 * the line-up slot, in the awakening layer too. _data holds the team last read and _poolid the
 * pool new pictures load into, so both must be current before heads or pages are filled. Scrolling
 * reports back through list_scrollHandler, which records the selection.
 */
#include "qz/ui/displays/team/TeamPage.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/HorizontalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/QuestProcessor.h"
#include "qz/net/client/handlers/SpiritProcessor.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzLayerPageListRender.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/DiscipleListRender.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/team/LineUpPages.h"
#include "qz/ui/displays/team/TrainPage.h"

#include <algorithm>
#include <string>

namespace qz::ui::displays::team {

namespace {

using components::cellPictures::release;
using lineUpPages::atlasValue;
using net::data::player::TeamMember;
using net::data::player::TeamRes;
using qz::common::Constants;
using qz::common::QZUtil;

using lineUpPages::AWAKENING;
using lineUpPages::SUBSTITUTES;
using lineUpPages::TEAM;
using lineUpPages::TITLES;
// The guide step that shows the second member page.
constexpr std::int32_t kGuideStep = 6;

data::RoleDataManger* roleManager()
{
    // Callers test the result before using it and fall back to slot 0 or skip the step.
    return data::manager<data::RoleDataManger>();
}

// Disposes a page once, whether or not a list still holds it.
void disposePage(TeamPage::PagePtr& cell)
{
    // Takes the reference itself and clears it, so a second call finds null and returns. The
    // disposed() test covers a page that its list has already disposed.
    if (!cell) return;
    if (!cell->disposed()) {
        cell->removeFromParent();
        cell->dispose();
    }
    cell = nullptr;
}

bool holds(const components::QzLayerPageList& list, const TeamPage::PagePtr& cell)
{
    // A null page counts as not held, so takeOutTailPages can ask before the titles or substitutes
    // page has been made.
    return cell && std::find(list.cells().begin(), list.cells().end(), cell) != list.cells().end();
}

// The page entry of a member: {role_id, content, exp}.
base::Value entryOf(const std::shared_ptr<TeamMember>& member)
{
    // A member without a role still gets an entry, with null role_id and exp beside its content.
    const auto& role = member->role;
    return base::Value::object({{"role_id", role ? base::Value(role->role_id) : base::Value(nullptr)},
                                {"content", base::Value(member)},
                                {"exp", role ? base::Value(role->exp) : base::Value(nullptr)}});
}

} // namespace

TeamPage::TeamPage() : _dataHandle(data::manager<data::TeamDataManager>())
{
    // What the line-up pages need and the store lacks.
    auto* client = data::ManagerSupport::client("TeamPage");
    if (client && data::ManagerSupport::storedValue("openRenDaoPage").isNullish() &&
        components::listRender::playerLevel() > 18)
        client->modSpirit()->requestOpenPanel();
    if (data::ManagerSupport::storedValue("RoleBagData").isNullish()) {
        if (auto* roles = roleManager()) roles->requestOpenBag();
    }
    // Tests the type as well: a stored value that is not a QuestData counts as lacking, while the
    // two checks above accept whatever is not nullish.
    if (client && !data::ManagerSupport::storedValue("ChapterData").asObject<net::data::player::QuestData>())
        client->modQuest()->requestOpen();
}

TeamPage::~TeamPage() = default;

void TeamPage::initialize()
{
    // Opened first because initUI passes _poolid to the heads and the member pages it fills.
    openPool();
    UIWindow::initialize();
    for (const char* atlas : lineUpPages::ATLASES) addAtlas(atlas);
    loadAtlas();
}

bool TeamPage::ready() const
{
    // _listLayer is made in initUI, so testing it tells whether the widgets exist. Code behind
    // this check uses _listLayer and the two awakening pictures without a null test.
    return inStage() && atlasLoadComplete() && _listLayer && !disposed();
}

void TeamPage::initUI()
{
    const double u = Constants::uiScale();
    const double stageWidth = Constants::StageWidth;
    const auto teamAtlas = getAtlas(TEAM);
    const auto awakening = getAtlas(AWAKENING);
    // Read once, when the layers are built. Later code asks whether _jueXingLayer exists instead
    // of reading the switch again.
    openBaMen_ = qz::common::SwitchConfig::values().openBaMen;

    auto line = QZUtil::getImage("line", teamAtlas);
    line->setMx(0);
    line->setMy(184);
    line->setWidth(stageWidth);
    addChild(line);
    const double pagesTop = line->y() + line->height();
    // Clamped so that a dividing line ending below the board gives height 0 instead of a negative
    // one. With a board of 900 and pagesTop 200 the pages get 700.
    const double pagesHeight = std::max(0.0, double(Constants::MainBoardHeight) - pagesTop);

    _juexingImg = QZUtil::getImage("body_bg", awakening);
    _juexingImg->setY(pagesTop);
    _juexingImg->setWidth(stageWidth);
    _juexingImg->setHeight(pagesHeight);
    // Starts hidden, as does the scroll picture; updateTeamCell shows both together with the
    // awakening layer. They are added before the layers and so lie beneath the pages.
    _juexingImg->setVisible(false);
    addChild(_juexingImg);
    _juanZhouImg = QZUtil::getImage("juanzhou", awakening);
    _juanZhouImg->setScale(u);
    _juanZhouImg->setX((stageWidth - _juanZhouImg->width()) / 2);
    _juanZhouImg->setMy(400);
    _juanZhouImg->setVisible(false);
    addChild(_juanZhouImg);

    _buzhenBtn = base::make<components::QZButton>();
    _buzhenBtn->setDefaultSkin(QZUtil::getImage("qz_ui_btn_buzhen", teamAtlas));
    _buzhenBtn->setDownSkin(QZUtil::getImage("qz_ui_btn_buzhen1", teamAtlas));
    _buzhenBtn->setMy(68);
    _buzhenBtn->setX(stageWidth - _buzhenBtn->width() - 10 * u);
    _buzhenBtn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &TeamPage::touchEventHandle));
    addChild(_buzhenBtn);

    auto left = QZUtil::getImage("tab_left", teamAtlas);
    left->setScale(u);
    left->setMx(4);
    left->setMy(82);
    addChild(left);
    auto right = QZUtil::getImage("tab_right", teamAtlas);
    right->setScale(u);
    right->setMy(82);
    right->setX(stageWidth - right->width() - 70 * u);
    addChild(right);

    _headList = base::make<components::QzList>();
    _headList->setMy(68);
    _headList->setX(left->x() + left->width() + QZUtil::numberDPITrans(10));
    // Counts the left arrow's width twice, the second time for the right arrow. With a stage of
    // 640, u = 1 and an arrow of 20 the strip is 640 - 90 - 40 = 510 wide.
    _headList->setWidth(stageWidth - 90 * u - 2 * left->width());
    _headList->setHeight(line->y());
    auto layout = base::make<kit::layout::HorizontalLayout>();
    layout->setVerticalAlign(kit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
    layout->setGap(10);
    layout->setPaddingLeft(QZUtil::numberDPITrans(10));
    layout->setPaddingRight(QZUtil::numberDPITrans(10));
    _headList->setLayout(layout);
    _headList->setItemRendererType(components::QzList::RendererClass::of<components::listRender::HeadListRender>());
    _headList->scrollerProperties()->set("horizontalScrollPolicy", "on");
    _headList->scrollerProperties()->set("verticalScrollPolicy", "off");
    addChild(_headList);

    _listLayer = base::make<components::QzLayerPageList>("horizontal");
    _listLayer->setY(pagesTop);
    _listLayer->setWidth(stageWidth);
    _listLayer->setHeight(pagesHeight);
    _listLayer->setOnScrollComplete(components::QzLayerPageList::PageFunction(this, &TeamPage::list_scrollHandler));
    addChild(_listLayer);
    if (openBaMen_) {
        _jueXingLayer = base::make<components::QzLayerPageList>("horizontal");
        _jueXingLayer->setY(pagesTop);
        _jueXingLayer->setWidth(stageWidth);
        _jueXingLayer->setHeight(pagesHeight);
        _jueXingLayer->setVisible(false);
        _jueXingLayer->setOnScrollComplete(
            components::QzLayerPageList::PageFunction(this, &TeamPage::list_scrollHandler));
        addChild(_jueXingLayer);
    }

    // Must come before selectIndex: filling the line-up reads RoleDataManger::selectRolePos to
    // choose the page, and selectIndex then overwrites it with _selectIndex. The awakening pages
    // that selectIndex marks also exist only after this call.
    setData("teamRes", data::ManagerSupport::storedValue("teamRes"));
    selectIndex(_selectIndex);
}

void TeamPage::setData(std::string_view key, const base::Value& data)
{
    // An empty delivery leaves the line-up on show as it is.
    if (data.isNullish()) return;
    if (key == "teamRes") {
        onTeamRes(data);
    } else if (key == "TeamMemberData") {
        onTeamMember(data);
    }
}

void TeamPage::readStoredTeam()
{
    // Takes the whole line-up from the store. A "TeamMemberData" delivery brings one member, which
    // is not enough for the heads and the tail pages.
    _data = components::listRender::recordOf<TeamRes>(data::ManagerSupport::storedValue("teamRes"));
}

void TeamPage::refreshHeads()
{
    auto* roles = roleManager();
    // Builds the strip from _data and the current pool, so both must be renewed before this is
    // called.
    if (_headList && roles) _headList->setDataProvider(roles->getRoleHeadListData(_data, _poolid, "team"));
}

void TeamPage::takeOutTailPages()
{
    // The two members keep their references, so the pages taken out here can be put back by
    // appendTailPages. Left in, they would occupy indexes that belong to line-up slots.
    for (const auto& tail : {_chenghaoCell, _subTeamCell}) {
        if (holds(*_listLayer, tail)) _listLayer->removeCell(tail);
    }
}

void TeamPage::appendMemberPage(const base::Value& entry)
{
    // The array follows the order TeamRoleCellRender::construct reads: entry, atlas, pool id, and
    // true for the player's own team.
    auto made = lineUpPages::make("TeamPage", "TeamRoleCellRender",
                                  base::Value::array({entry, atlasValue(getAtlas(TEAM)), _poolid, true}));
    if (!made) return;
    made->setY(17 * Constants::RationScreenHeight);
    _listLayer->addCell(made);
}

void TeamPage::bindTrainPage(std::size_t slot, const base::Value& member)
{
    if (!_jueXingLayer) return;
    PagePtr page;
    if (slot < _jueXingLayer->cells().size()) {
        page = _jueXingLayer->cells()[slot];
    } else {
        // One page appended, whatever the slot (a slot far past the pages adds no run of empty ones).
        page = base::make<TrainPage>();
        _jueXingLayer->addCell(page);
    }
    // The bodies load into this page's pool and go with it.
    if (auto* train = dynamic_cast<TrainPage*>(page.get())) train->setPoolId(_poolid);
    // Comes after setPoolId so that a body loaded for the member goes into the current pool, whose
    // id is renewed when the page returns from the cache.
    page->setData("", member);
}

void TeamPage::fillMemberPages(bool fromCache)
{
    const base::Value members = _data && _data->team ? _data->team->members.toValue() : base::Value::array();
    // Can hold more entries than there are members, the extra ones being free slots. With 3
    // members and 5 entries, five pages are filled and awakening pages 3 and 4 get null.
    const base::Value entries = _dataHandle ? _dataHandle->getTileListData(members, true) : base::Value::array();
    for (std::size_t i = 0; i < entries.length(); ++i) {
        const base::Value entry = entries.at(i);
        // Entry i belongs to page i only while the tail pages are out; otherwise an entry past the
        // last member page would be written into the titles page.
        if (i < _listLayer->cells().size()) {
            const auto& existing = _listLayer->cells()[i];
            if (!fromCache) {
                existing->setData("", entry);
            } else if (const auto calls = data::Screens::calls<data::TeamRoleCellRenderCalls>(existing)) {
                calls->updateData(entry, true);
            }
        } else {
            appendMemberPage(entry);
        }
        bindTrainPage(i, i < members.length() ? members.at(i) : base::Value(nullptr));
    }
}

void TeamPage::appendTailPages()
{
    // Titles go in first, so they follow the last member page directly and the substitutes page,
    // when open, comes last.
    lineUpPages::putTitles("TeamPage", _chenghaoCell, *_listLayer, _data ? _data->team : nullptr,
                           _data ? _data->chengJiu.toValue() : base::Value::array(), getAtlas(TITLES));
    if (_data && _data->formation && _data->formation->open == 1) {
        lineUpPages::putSubstitutes("TeamPage", _subTeamCell, *_listLayer, _data->formation, getAtlas(TEAM),
                                    getAtlas(SUBSTITUTES), true);
    }
}

void TeamPage::onTeamRes(const base::Value& data)
{
    _data = components::listRender::recordOf<TeamRes>(data);
    // The record is kept even when the page cannot show it yet. The guide step may still run:
    // selectRole then stores the index and returns before touching the layers.
    if (!ready()) {
        showGuideView();
        return;
    }
    takeOutTailPages();
    refreshHeads();
    fillMemberPages(false);
    appendTailPages();
    const std::int32_t pos = roleManager() ? roleManager()->selectRolePos : 0;
    showPage(*_listLayer, pos);
    showGuideView();
}

void TeamPage::onTeamMember(const base::Value& data)
{
    if (!atlasLoadComplete() || !_listLayer) return;
    const auto member = components::listRender::recordOf<TeamMember>(data);
    if (!member) {
        qz::common::Debug::qzTrace("TeamPage: TeamMemberData holds no member; ignored");
        return;
    }
    takeOutTailPages();
    readStoredTeam();
    refreshHeads();
    const base::Value entry = entryOf(member);
    const std::int32_t slot = member->teamMember;
    // The count covers member pages alone, as the tail pages are out. With 4 of them, slot 2
    // refreshes the third page, slot 4 appends a fifth, and a negative slot changes no member
    // page.
    if (slot >= 0 && std::size_t(slot) < _listLayer->cells().size()) {
        const auto& existing = _listLayer->cells()[std::size_t(slot)];
        if (data::Screens::calls<data::TeamRoleCellRenderCalls>(existing)) existing->setData("", entry);
    } else if (slot >= 0) {
        appendMemberPage(entry);
    }
    if (slot >= 0) bindTrainPage(std::size_t(slot), base::Value(member));
    appendTailPages();
    const std::int32_t pos = roleManager() ? roleManager()->selectRolePos : 0;
    showPage(*_listLayer, pos);
    if (_jueXingLayer) showPage(*_jueXingLayer, pos);
}

void TeamPage::openPool()
{
    _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool(
        qz::common::image::ResTexturePool::OkFunc(this, &TeamPage::imgListFlatten));
}

void TeamPage::addToCache()
{
    UIWindow::addToCache();
    // Off the board its pool would stay on top of the stack and take the pictures of the screens
    // shown meanwhile; the return opens a new one and rebuilds the heads and bodies in it.
    qz::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = 0;
}

void TeamPage::reAddToStage()
{
    UIWindow::reAddToStage();
    // openPool overwrites _poolid, so an entry still held has to be given back first or its id
    // would be lost.
    qz::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    openPool();
}

void TeamPage::createFromCache()
{
    UIWindow::createFromCache();
    // Deliveries may have changed the stored team while the page was away, so it is read again
    // even if the page is not ready to show it.
    readStoredTeam();
    if (!ready()) return;
    takeOutTailPages();
    refreshHeads();
    fillMemberPages(true);
    appendTailPages();
    // Returns to the page's own _selectIndex, whereas a delivery goes to
    // RoleDataManger::selectRolePos.
    showPage(*_listLayer, _selectIndex);
    if (_jueXingLayer) showPage(*_jueXingLayer, _selectIndex);
}

void TeamPage::showPage(components::QzLayerPageList& list, std::int32_t index)
{
    list.setQiYuCellInitState(index);
    list.scrollToPageIndex(index);
}

void TeamPage::updateTeamCell()
{
    readStoredTeam();
    if (!ready()) return;
    const std::int32_t view = _dataHandle ? _dataHandle->curTeamView : data::TeamDataManager::VIEW_TYPE_TEAM;
    // The view goes to the neighbouring pages too, so a swipe does not bring in a page still
    // showing the previous view.
    for (const auto& cell : _listLayer->cells()) {
        if (const auto calls = data::Screens::calls<data::TeamRoleCellRenderCalls>(cell)) calls->switchViewNow(view);
    }
    showPage(*_listLayer, _selectIndex);
    if (_jueXingLayer) showPage(*_jueXingLayer, _selectIndex);
    const std::int32_t members = _data && _data->team ? std::int32_t(_data->team->members.size()) : 0;
    // Counts members, not pages. With 3 members, index 2 can show the awakening layer, while index
    // 3, a free slot or the titles page, keeps the ordinary layer in every view.
    const bool awakening = _jueXingLayer && view == data::TeamDataManager::VIEW_TYPE_JUE_XING && _selectIndex >= 0 &&
                           _selectIndex <= members - 1;
    _listLayer->setVisible(!awakening);
    if (_jueXingLayer) _jueXingLayer->setVisible(awakening);
    _juexingImg->setVisible(awakening);
    _juanZhouImg->setVisible(awakening);
}

void TeamPage::selectRole(std::int32_t index)
{
    // Stored before the ready test, so an index chosen early is kept and initUI passes it on to
    // selectIndex.
    _selectIndex = index;
    if (!ready()) return;
    showPage(*_listLayer, index);
    if (_jueXingLayer) showPage(*_jueXingLayer, index);
    updateTeamCell();
}

void TeamPage::selectIndex(std::int32_t index)
{
    _selectIndex = index;
    // Written ahead of the early return, since other screens read the slot from the manager
    // whether or not the awakening layer exists.
    if (auto* roles = roleManager()) roles->selectRolePos = index;
    if (!_jueXingLayer) return;
    const auto cells = _jueXingLayer->cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // An index past the awakening pages, such as that of the titles page, leaves them all
        // unselected.
        if (auto* train = dynamic_cast<TrainPage*>(cells[i].get())) train->setSelected(std::int32_t(i) == index);
    }
}

void TeamPage::list_scrollHandler(std::int32_t pageIndex)
{
    // Both layers report here. The handler moves the head strip and records the page but scrolls
    // neither layer.
    if (_headList) {
        _headList->scrollToDisplayIndex(pageIndex, 0);
        _headList->setSelectedIndex(pageIndex);
    }
    selectIndex(pageIndex);
}

void TeamPage::showGuideView()
{
    if (guide::GuideManager::getInstance().isNeedGuide(kGuideStep)) selectRole(1);
}

void TeamPage::imgListFlatten()
{
    // The pool opens in initialize, before initUI makes the lists, so its callback can find them
    // null.
    if (_headList) _headList->childrenFlatten();
    if (_listLayer) _listLayer->childrenFlatten();
}

void TeamPage::touchEventHandle(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch) return;
    const auto touches = touch->touches();
    // Acts on the release of a single finger; touches with two or more are ignored and go on to
    // the parents.
    if (touches.size() != 1 || touches.front()->phase() != engine::events::TouchPhase::ENDED) return;
    touch->stopPropagation();
    if (touch->currentTarget() == _buzhenBtn.get()) data::ManagerSupport::swapPage("0201");
}

void TeamPage::dispose()
{
    _data = nullptr;
    // The manager is not owned here, so the pointer is just forgotten.
    _dataHandle = nullptr;
    if (_buzhenBtn)
        _buzhenBtn->removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &TeamPage::touchEventHandle));
    // The titles and substitutes pages go with the page also when the page layer no longer holds
    // them (taken out by a delivery that did not put them back).
    disposePage(_chenghaoCell);
    disposePage(_subTeamCell);
    release(_buzhenBtn);
    release(_headList);
    release(_listLayer);
    release(_jueXingLayer);
    release(_juexingImg);
    release(_juanZhouImg);
    // Given back after the heads and pages whose pictures load in it.
    qz::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::team
