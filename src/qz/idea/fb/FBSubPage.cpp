/*
 * Builds the chapter's rows from the dungeon manager and keeps one cell for each. The constructor
 * opens the texture pool, initialize asks for the atlas, and initUI makes the strip and the
 * scroller before initPage fills it. Later changes go through updateAllCell, which reuses the
 * cells by index and adds or drops them at the end. Both paths hand the current pool id to the
 * manager with the row request, so a pool must be open before rows are built. The dungeon shown is
 * shared by all pages, not held by one.
 */
#include "qz/idea/fb/FBSubPage.h"

#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PropertyProxy.h"
#include "kit/layout/HorizontalLayout.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/Services.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/idea/fb/FBDataManager.h"
#include "qz/idea/fb/FBSubListCell.h"
#include "qz/idea/fb/protocol/FBRecords.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/Managers.h"

#include <algorithm>
#include <limits>

namespace qz::idea::fb {

namespace {

using qz::common::Constants;
using qz::common::image::ResTexturePool;
using ui::components::listRender::field;
using ui::components::listRender::integer;

// Kept in the service registry under a type only this file can name, so fbId and setFbId are the
// only way to it.
struct Values {
    std::int32_t fbId = 0;
};

double u()
{
    return Constants::uiScale();
}

FBDataManager* handle()
{
    return ui::data::manager<FBDataManager>();
}

} // namespace

double FBSubPage::ListHeight = std::numeric_limits<double>::quiet_NaN();
double FBSubPage::ListMaxHeight = std::numeric_limits<double>::quiet_NaN();

std::int32_t FBSubPage::fbId()
{
    // Only looks the value up; with none stored the answer is 0.
    const auto values = common::Services::find<Values>();
    return values ? values->fbId : 0;
}

void FBSubPage::setFbId(std::int32_t id)
{
    common::Services::get<Values>().fbId = id;
}

FBSubPage::FBSubPage() : UIWindow(2)
{
    openPool();
}

FBSubPage::~FBSubPage() = default;

void FBSubPage::openPool()
{
    // The pool gets imgListFlatten as its callback, which flattens every row again; without that a
    // flattened row could keep its earlier look.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &FBSubPage::imgListFlatten));
}

void FBSubPage::releasePool()
{
    // An id of 0 means no pool is held, so a release after a release, as on dispose from the
    // cache, does nothing.
    if (_poolid != 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = 0;
}

void FBSubPage::initialize()
{
    UIWindow::initialize();
    addAtlas(std::string(ATLAS));
    loadAtlas();
}

void FBSubPage::initUI()
{
    UIWindow::initUI();
    _list = base::make<ui::components::QzList>();
    _list->setMx(30);
    _list->setWidth(Constants::StageWidth - 2 * _list->x());
    _list->setHeight(171 * u());
    _list->setMy(1);
    auto strip = base::make<kit::layout::HorizontalLayout>();
    strip->setVerticalAlign(kit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
    strip->setGap(10);
    strip->setPaddingLeft(10);
    strip->setPaddingRight(10);
    _list->setLayout(strip);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "on");
    _list->scrollerProperties()->set("verticalScrollPolicy", "off");
    addChild(_list);

    scroll = base::make<kit::controls::ScrollContainer>();
    addChild(scroll);
    scroll->setX(10 * u());
    scroll->setY(_list->y() + _list->height());
    scroll->setScrollerDelayMoveDuration(5);
    // What is left of the board below the strip, less 15 units: at a scale of 1, a board 800 high
    // and y 172 give 613. A board too low gives 0, not a negative height.
    scroll->setHeight(std::max(0.0, Constants::MainBoardHeight - scroll->y() - 15 * u()));
    ListHeight = scroll->height();
    scroll->scrollerProperties()->set("horizontalScrollPolicy", "off");
    scroll->scrollerProperties()->set("verticalScrollPolicy", "on");
    auto column = base::make<kit::layout::VerticalLayout>();
    column->setGap(14 * u());
    column->setPaddingTop(10 * u());
    scroll->setLayout(column);

    initPage();
    // The value is not read; the call ends in updateAllCell, which needs the build above to have
    // set _built.
    if (auto* fb = handle(); fb && fb->fbData) setData("", base::Value(fb->fbData));
}

// A missing cell is appended at the end whatever i is, so callers must count up from 0. It joins
// the scroller before it gets its data, since selecting a row looks up its index there.
FBSubListCell& FBSubPage::cellAt(std::size_t i)
{
    if (i < _cells.size()) return *_cells[i];
    auto cell = base::make<FBSubListCell>();
    cell->setOwner(scroll);
    cell->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &FBSubPage::touchEventHandle));
    _cells.push_back(cell);
    scroll->addChild(cell);
    return *cell;
}

// The full build: fills the cells, opens the row last fought from if it was selected, sums the
// heights and scrolls to the top. updateAllCell does only the first of these.
void FBSubPage::initPage()
{
    auto* fb = handle();
    if (!fb || !scroll) return;
    const std::vector<base::Value> rows = fb->getFBSubListData(fbId(), getAtlas(ATLAS), _poolid);
    _built = true;
    ListMaxHeight = 0;
    const std::int32_t extended = fb->selectExtendMission;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& cell = cellAt(i);
        cell.setData(rows[i]);
        // The id must be present, so the banner and other rows without one are never taken for the
        // mission. Selecting comes before the height is read, so an open panel is counted.
        if (rows[i].isObject() && rows[i].has("id") && integer(rows[i], "id") == extended) cell.setIsSelected(true);
        // At a scale of 1, rows of 113 and 200 add up to 127 + 214 = 341.
        ListMaxHeight += cell.height() + 14 * u();
    }
    while (_cells.size() > rows.size()) {
        // Copied, not referenced: the cell must outlive its removal from the vector.
        const auto last = _cells.back();
        _cells.pop_back();
        scroll->removeChild(last, true);
    }
    scroll->setVerticalScrollPosition(0);
}

void FBSubPage::updateAllCell()
{
    auto* fb = handle();
    // Data may arrive before the first build or after dispose; either way nothing is drawn.
    if (!_built || !fb || !scroll) return;
    const std::vector<base::Value> rows = fb->getFBSubListData(fbId(), getAtlas(ATLAS), _poolid);
    for (std::size_t i = 0; i < rows.size(); ++i) cellAt(i).setData(rows[i]);
    while (_cells.size() > rows.size()) {
        const auto last = _cells.back();
        _cells.pop_back();
        last->removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &FBSubPage::touchEventHandle));
        // Disposed: a row dropped here is never shown again.
        last->removeFromParent(true);
    }
}

void FBSubPage::setData(std::string_view /*key*/, const base::Value& /*value*/)
{
    updateAllCell();
}

void FBSubPage::touchEventHandle(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    auto* cell = touch ? dynamic_cast<FBSubListCell*>(touch->currentTarget()) : nullptr;
    // Other phases of the touch are ignored, so the request goes out once the touch on the row
    // ends.
    if (!cell || !touch->getTouch(cell, engine::events::TouchPhase::ENDED)) return;
    const base::Value& row = cell->data();
    if (integer(row, "state") != 4 || field(row, "flag") != "return") return;
    if (auto* fb = handle()) fb->requestOpenFB();
}

void FBSubPage::imgListFlatten()
{
    for (const auto& cell : _cells) cell->flatten();
}

void FBSubPage::addToCache()
{
    UIWindow::addToCache();
    // Off the board its pool would take the pictures of the screens shown meanwhile.
    releasePool();
}

void FBSubPage::reAddToStage()
{
    UIWindow::reAddToStage();
    releasePool();
    // The pool is opened before the rows are rebuilt, because they are asked for with its new id.
    openPool();
    // The mission update of a fight arrives while the fight page is shown: the stored chapter has it.
    updateAllCell();
}

void FBSubPage::dispose()
{
    if (_list) _list->removeFromParent(true);
    _list.reset();
    // Rows lose their listener and are disposed before the scroller that holds them.
    for (const auto& cell : _cells) {
        cell->removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &FBSubPage::touchEventHandle));
        cell->removeFromParent(true);
    }
    _cells.clear();
    if (scroll) scroll->removeFromParent(true);
    scroll.reset();
    // From here a late setData finds the page unbuilt and leaves the empty scroller pointer alone.
    _built = false;
    releasePool();
    UIWindow::dispose();
}

} // namespace qz::idea::fb
