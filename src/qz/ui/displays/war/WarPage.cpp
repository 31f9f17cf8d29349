/*
 * Runs the campaign page: a horizontal strip of chapters above a scrolling column of stage cells.
 * Quest data enters through setData, which settles the cool-down, fills the strip and selects a
 * chapter; the strip's CHANGE event then leads to chapterSelectHandle, which fills the column from
 * the war manager's entries. Cells are reused from one chapter to the next, and _selectCell
 * remembers the expanded stage for taps, refreshes and the return from the cache. The picture
 * pool's id goes to the manager with each request for entries, so the pool has to be open before a
 * list is built.
 */
#include "qz/ui/displays/war/WarPage.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/display/Scale9Image.h"
#include "kit/layout/HorizontalLayout.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IWarDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/components/listRender/WarSelectRender.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/war/WarListCell.h"

#include <cmath>
#include <limits>

namespace qz::ui::displays::war {

namespace {

using components::listRender::integer;
using qz::common::Constants;
using qz::common::image::ResTexturePool;

constexpr std::string_view ATLAS = "ui_war";
constexpr std::string_view CHAPTER_DATA = "ChapterData";
constexpr double kTapBelow = 10;

double u()
{
    return Constants::uiScale();
}

data::WarDataManager* manager()
{
    return data::manager<data::WarDataManager>();
}

game::dataCenter::managers::IWarDataManager* warData()
{
    auto* data = components::listRender::dataCenter();
    return data ? data->warData.get() : nullptr;
}

// The bottom of the page's area: the main board's, the stage's while that is unset.
double boardBottom()
{
    return Constants::MainBoardHeight > 0 ? Constants::MainBoardHeight : Constants::StageHeight;
}

// Whether the touched object is a cell's own button or lies inside one.
bool onButton(const engine::events::EventDispatcher* target)
{
    // Walks from the touched object up through its parents, and the first button or cell met
    // decides. A picture inside the fight button gives true, the cell's background gives false,
    // and a null target skips the loop and gives false.
    for (auto* object = dynamic_cast<const engine::display::DisplayObject*>(target); object;
         object = object->parent()) {
        if (dynamic_cast<const components::QZButton*>(object)) return true;
        if (dynamic_cast<const WarListCell*>(object)) return false;
    }
    return false;
}

} // namespace

// Both heights are NaN until known: initUI sets the visible height, and the first chapter shown
// sets the content height.
double WarPage::ListHeight = std::numeric_limits<double>::quiet_NaN();
double WarPage::ListMaxHeight = std::numeric_limits<double>::quiet_NaN();

WarPage::WarPage()
{
    openPool();
}

WarPage::~WarPage() = default;

void WarPage::openPool()
{
    // The pool calls imgListFlatten back, which flattens the cells' icons. The id kept here is
    // what ties the pictures requested for the entries to this page.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &WarPage::imgListFlatten));
}

void WarPage::initialize()
{
    UIWindow::initialize();
    addAtlas(std::string(ATLAS));
    loadAtlas();
    if (auto* war = manager()) war->requestOpen();
}

void WarPage::initUI()
{
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);
    common::ScreenAtlases::inst().set("WarPage", atlas);
    const double width = Constants::StageWidth;

    const auto nine = qz::common::QZUtil::getScale9Image("qz_ui_war_listbg", atlas, base::Rectangle(20, 60, 279, 224));
    // Only the textures of the helper's image are wanted, since the page's background takes its
    // own scale of twice the interface scale; the helper is disposed once they are handed over.
    _listBg = base::make<kit::display::Scale9Image>(nine->textures(), 2 * u());
    nine->dispose();
    _listBg->setMy(150);
    _listBg->setWidth(width);
    // Clamped at 0, so a board that ends above the background's top gives an empty background
    // instead of a negative height.
    _listBg->setHeight(std::max(0.0, boardBottom() - _listBg->y()));
    addChild(_listBg);

    auto frame = qz::common::QZUtil::getImage("qz_ui_main2_wartitle", atlas);
    frame->setScale(u());
    frame->setY(_listBg->y() + 5 * u());
    frame->setWidth(width);
    addChild(frame);

    _list = base::make<components::QzList>();
    _list->setX(10 * u());
    _list->setY(frame->y() + 8 * u());
    _list->setWidth(width - 20 * u());
    _list->setHeight(std::max(0.0, frame->height() - 16 * u()));
    auto strip = base::make<kit::layout::HorizontalLayout>();
    strip->setVerticalAlign(kit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
    strip->setGap(10);
    strip->setPaddingLeft(10);
    strip->setPaddingRight(10);
    _list->setLayout(strip);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "on");
    _list->scrollerProperties()->set("verticalScrollPolicy", "off");
    _list->addEventListener(engine::events::Event::CHANGE, Listener(this, &WarPage::chapterSelectHandle));
    addChild(_list);

    scroll = base::make<kit::controls::ScrollContainer>();
    scroll->setY(frame->y() + frame->height());
    scroll->setWidth(width);
    scroll->setHeight(std::max(0.0, boardBottom() - 15 * u() - scroll->y()));
    auto column = base::make<kit::layout::VerticalLayout>();
    column->setGap(10);
    column->setPaddingTop(10);
    scroll->setLayout(column);
    scroll->scrollerProperties()->set("horizontalScrollPolicy", "off");
    scroll->scrollerProperties()->set("verticalScrollPolicy", "on");
    scroll->setScrollerDelayMoveDuration(5);
    scroll->addEventListener(engine::events::Event::SCROLL, Listener(this, &WarPage::owner_scrollHandler));
    addChild(scroll);
    ListHeight = scroll->height();

    const auto* data = components::listRender::dataCenter();
    // Comes last because selecting a chapter needs both the strip and the column in place. Reading
    // the data centre here also picks up a record that arrived while the atlas was still loading,
    // which setData ignored.
    setData(CHAPTER_DATA, data ? data->getDataByType(std::string(CHAPTER_DATA)) : base::Value());
}

void WarPage::setData(std::string_view key, const base::Value& data)
{
    if (!atlasLoadComplete() || key != CHAPTER_DATA) return;
    _data = components::listRender::recordOf<net::data::player::QuestData>(data);
    // Off the stage the record is kept but the strip is left as it is.
    if (!inStage() || !_data || !_list) return;
    auto* war = manager();
    if (!war) return;
    // A running cool-down can only be shortened by the record, so a clock that has already ticked
    // down does not jump back up. With 240 left, a record of 300 changes nothing and one of 200
    // gives 200; with less than 1 left the record's value is taken as it is.
    if (war->suZhanCD >= 1) {
        if (_data->cd < war->suZhanCD) war->suZhanCD = _data->cd;
    } else {
        war->suZhanCD = _data->cd;
    }
    const std::int32_t recent = war->getRecentChapterIndex(_data);
    _list->setItemRendererType(components::QzList::RendererClass::of<components::listRender::WarSelectRender>());
    _list->setDataProvider(war->getChapterListData(recent, getAtlas(ATLAS), _poolid));
    // Chapters count from 1 and strip indexes from 0; a stored chapter of -1 means none was chosen
    // yet. A recent chapter of 5 then selects index 4, while a stored chapter of 3 selects index
    // 2.
    selectChapterIndex(war->selectChapter == -1 ? recent - 1 : war->selectChapter - 1);
}

void WarPage::selectChapterIndex(std::int32_t index)
{
    const auto provider = _list->dataProvider();
    const std::int32_t length = provider ? std::int32_t(provider->length()) : 0;
    if (index < 0 || index >= length) {
        // The go-on cell of the last chapter, or a chapter the strip does not have: nothing moves.
        qz::common::Debug::qzTrace("WarPage: no chapter at strip index " + std::to_string(index));
        return;
    }
    // The page's CHANGE listener on the strip does the rest: it rebuilds the column for the new
    // index.
    _list->setSelectedIndex(index);
    _list->scrollToDisplayIndex(index, 0);
}

void WarPage::chapterSelectHandle(engine::events::Event* event)
{
    // The event may be null, as reAddToStage calls this directly.
    if (event) event->stopPropagation();
    if (!_list || !scroll) return;
    const std::int32_t selected = _list->selectedIndex();
    // The chapter already shown ends here, so fresh data for it reaches the cells through
    // updateAllCell instead. Index -1, no selection, ends here too.
    if (selected == _oldSelectIndex || selected < 0) return;
    auto* war = manager();
    if (!war) return;
    war->selectChapter = selected + 1;
    _oldSelectIndex = selected;
    const std::vector<base::Value> elements = war->getMissionListData(selected + 1, getAtlas(ATLAS), _poolid);

    ListMaxHeight = 0;
    const std::int32_t extended = war->selectExtendMission();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        std::shared_ptr<WarListCell> cell;
        // Cells left from the previous chapter are refilled in place, and new ones are made only
        // beyond them. The owner is set before setData and setIsSelected, because expanding moves
        // the cell within its owner.
        if (i < _cells.size()) {
            cell = _cells[i];
        } else {
            cell = base::make<WarListCell>();
            cell->setOwner(scroll);
            cell->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &WarPage::touchEventHandle));
            _cells.push_back(cell);
            scroll->addChild(cell);
        }
        cell->setIndex(std::int32_t(i));
        cell->setData(elements[i]);
        // Reopens the stage stored as expanded. Only an entry of state 2 becomes _selectCell, the
        // state handleTap can collapse again.
        if (elements[i].isObject() && elements[i].has("id") && integer(elements[i], "id") == extended) {
            cell->setIsSelected(true);
            if (integer(elements[i], "state") == 2) _selectCell = cell;
        }
        // Measured after the expansion, so the expanded area counts; the 10 is the column's gap.
        // Three cells of 150 add up to 480.
        ListMaxHeight += cell->height() + 10;
    }

    auto& guide = guide::GuideManager::getInstance();
    // Positions in the column, counted from 0, so step 10 points at the third cell. The first step
    // that is due wins, and step 19 counts only while the guide's length is 20.
    std::int32_t guided = -1;
    if (guide.isNeedGuide(1)) {
        guided = 1;
    } else if (guide.isNeedGuide(10)) {
        guided = 2;
    } else if (guide.isNeedGuide(19) && guide.getGuideLen() == 20) {
        guided = 1;
    } else if (guide.isNeedGuide(23)) {
        guided = 1;
    }
    if (guided >= 0) {
        // Checked against the entries and not the cells, because surplus cells of a longer
        // previous chapter are still in the vector at this point.
        if (std::size_t(guided) < elements.size()) {
            _cells[std::size_t(guided)]->showGuideView();
        } else {
            qz::common::Debug::qzTrace("WarPage: no cell " + std::to_string(guided) + " for the guide");
        }
    }

    while (_cells.size() > elements.size()) {
        // A copy, not a reference: it keeps the cell alive after pop_back until the container has
        // removed and disposed it.
        const auto last = _cells.back();
        _cells.pop_back();
        // A disposed cell must not stay selected, or the next tap would try to collapse it.
        if (last == _selectCell) _selectCell.reset();
        scroll->removeChild(last, true);
    }

    const std::int32_t mission = war->selectMission();
    // Scrolls by 150 scaled units per stage, taking the others as collapsed: mission 2 at a scale
    // of 2 gives 600. With -1, no stored mission, the column starts at the top.
    scroll->setVerticalScrollPosition(mission == -1 ? 0 : mission * 150 * u());
}

void WarPage::touchEventHandle(engine::events::Event* event)
{
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    // Touches on a cell's own buttons are left to those buttons, so pressing fight does not also
    // collapse the stage.
    if (!touchEvent || onButton(touchEvent->target()) || !stage()) return;
    const auto touch = touchEvent->getTouch(stage());
    if (!touch) return;
    using engine::events::TouchPhase;
    if (touch->phase() == TouchPhase::BEGAN) {
        touchPointID = touch->id();
        hasScrolled = false;
        _touchBeginPoint = base::Point(touch->globalX(), touch->globalY());
    } else if (touch->phase() == TouchPhase::ENDED && _touchBeginPoint) {
        touchPointID = -1;
        // Only the horizontal distance is compared, since vertical movement shows up as scrolling.
        // A press at x 100 released at 109 is a tap, at 110 it is not.
        if (std::abs(_touchBeginPoint->x - touch->globalX()) < kTapBelow) {
            event->stopPropagation();
            // The current target is the cell the listener sits on, while the target may be a
            // picture inside it.
            if (auto* cell = dynamic_cast<WarListCell*>(event->currentTarget())) handleTap(*cell);
        }
        _touchBeginPoint.reset();
    }
}

void WarPage::handleTap(WarListCell& cell)
{
    const base::Value& element = cell.data();
    const std::int32_t state = integer(element, "state");
    const std::string flag = components::listRender::field(element, "flag");
    auto* war = warData();
    if (state == 2) {
        if (_selectCell.get() == &cell) {
            // A tap on the selected stage toggles it. Once collapsed, the stored missions go back
            // to -1, so the next rebuild neither reopens the stage nor scrolls to it.
            cell.setIsSelected(!cell.isSelected());
            if (!cell.isSelected()) {
                if (war) {
                    war->setSelectMission(-1);
                    war->setSelectExtendMission(-1);
                }
                _selectCell.reset();
            }
        } else {
            // The old stage collapses before the new one expands, so at most one is open through
            // taps.
            if (_selectCell) _selectCell->setIsSelected(false);
            // Finds the shared pointer that belongs to the reference, as _selectCell shares
            // ownership with the vector.
            for (const auto& held : _cells) {
                if (held.get() == &cell) _selectCell = held;
            }
            cell.setIsSelected(true);
        }
    } else if (state == 4 && flag == "story") {
        data::Screens::popUp("JuQingView", base::Value::array({integer(element, "talkId")}));
        if (_list) _list->stopScrolling();
    } else if (state == 4 && flag == "goon" && integer(element, "id") != 0) {
        if (war) {
            war->setSelectMission(-1);
            war->setSelectExtendMission(-1);
        }
        _selectCell.reset();
        // The id is used as a strip index without subtracting 1, so it leads to the chapter after
        // it: id 3 selects index 3, which is chapter 4.
        if (_list) selectChapterIndex(integer(element, "id"));
    }
}

void WarPage::owner_scrollHandler(engine::events::Event* /*event*/)
{
    if (_list) _list->stopScrolling();
    touchPointID = -1;
    hasScrolled = true;
    _touchBeginPoint.reset();
}

void WarPage::imgListFlatten()
{
    for (const auto& cell : _cells) cell->flattenIcon();
}

void WarPage::updateAllCell()
{
    if (_cells.empty()) return;
    auto* war = manager();
    if (!war) return;
    const std::vector<base::Value> elements = war->getMissionListData(_oldSelectIndex + 1, getAtlas(ATLAS), _poolid);
    // Refreshes only the pairs both sides have; cells are neither added nor removed here, which is
    // left to chapterSelectHandle.
    for (std::size_t i = 0; i < _cells.size() && i < elements.size(); ++i) _cells[i]->setData(elements[i]);
    // A changed entry makes setData build its cell anew, so the selected stage is expanded again.
    if (_selectCell) _selectCell->setIsSelected(true);
}

void WarPage::updateEated(const std::shared_ptr<net::data::player::QuestChapterEat>& eat)
{
    if (!eat) return;
    for (const auto& cell : _cells) {
        // Matches the reward cell by its chapter; when another chapter is on show, no cell matches
        // and nothing changes. The button is enabled exactly while the reward is not yet taken.
        if (integer(cell->data(), "state") == 3 && integer(cell->data(), "id") == eat->chapter)
            cell->setBtnEnabled(!eat->eated);
    }
}

void WarPage::refreshQuest(const std::shared_ptr<net::data::player::QuestRefreshRes>& res)
{
    if (!res) return;
    for (const auto& cell : _cells) {
        const base::Value& element = cell->data();
        // Both mission and chapter have to match, so a reply for a chapter no longer shown leaves
        // the cells alone.
        if (integer(element, "state") == 2 && integer(element, "id") == res->mission &&
            integer(element, "chapter") == res->chapter)
            cell->refreshQuestTime();
    }
}

void WarPage::addToCache()
{
    UIWindow::addToCache();
    // Off the board its pool would stay on top of the stack and take the pictures of the screens
    // shown meanwhile; the return opens a new one and rebuilds the cells.
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    // Forgets the released id, so neither the return nor dispose hands it back a second time.
    _poolid = 0;
}

void WarPage::reAddToStage()
{
    UIWindow::reAddToStage();
    // Without this reset chapterSelectHandle would see the same index and return before rebuilding
    // the cells with the new pool.
    _oldSelectIndex = -1;
    // The pool of the last visit goes before the new one takes its place.
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    openPool();
    chapterSelectHandle(nullptr);
    if (_selectCell) _selectCell->setIsSelected(true);
}

void WarPage::dispose()
{
    if (_listBg) _listBg->removeFromParent(true);
    _listBg.reset();
    if (_list) _list->removeFromParent(true);
    _list.reset();
    // The cells go before their container, while their parent still exists. The null checks around
    // this let a page be disposed before initUI has built its parts.
    for (const auto& cell : _cells) cell->removeFromParent(true);
    _cells.clear();
    _selectCell.reset();
    if (scroll) scroll->removeFromParent(true);
    scroll.reset();
    _data.reset();
    _touchBeginPoint.reset();
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    // A page closed before its atlas was loaded leaves the shared entry untouched.
    if (atlasLoadComplete()) common::ScreenAtlases::inst().set("WarPage", nullptr);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::war
