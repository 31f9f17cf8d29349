// The paged list: which cells are built around the page shown, the page callback, the cells'
// places and page indices, and the paged cells' tap rule, fed through a touch processor.
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzLayerPageListRender.h"

#include "TapCases.h"
#include "TouchFixture.h"
#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::events::TouchPhase;
using qz::ui::components::QzLayerPageList;
using qz::ui::components::QzLayerPageListRender;

// A page that shows one quad while built and counts its builds and taps.
class Page : public QzLayerPageListRender {
public:
    Page() : QzLayerPageListRender(true) { setIsQuickHitAreaEnabled(true); }

    int builds = 0;
    int taps = 0;

    // Each run adds one quad and none is taken away here, so a built page has exactly one child as
    // long as every further build follows a strip.
    void initUI() override
    {
        ++builds;
        addChild(base::make<engine::display::Quad>(100, 100, 0x406080));
    }
    // The base class strips its own state first, then every remaining child is removed and
    // disposed. The counters are plain fields and survive, so builds keeps counting across strips.
    void removeDisExceptData() override
    {
        QzLayerPageListRender::removeDisExceptData();
        removeChildren(0, -1, true);
    }

protected:
    // Counts without looking at the event, so deciding what is a tap is left to the base class. A
    // call for anything but a finished tap would show up as a wrong count in tapThrough.
    void onTouch(engine::events::TouchEvent*) override { ++taps; }
};

// A page with a button over it, taking the button's touches by the buttons' rule.
class ButtonPage : public QzLayerPageListRender {
public:
    // The quad spans 200 x 100 from the page's corner, so the point (100, 50) that tapThrough
    // presses lies on the button.
    ButtonPage()
    {
        button = base::make<engine::display::Quad>(200, 100, 0x604080);
        button->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &ButtonPage::onButton));
        addChild(button);
    }

    std::shared_ptr<engine::display::Quad> button;
    int taps = 0;

private:
    void onButton(engine::events::Event* event)
    {
        // The listener gets every touch event of the quad, the press and the moves included;
        // buttonTap picks out the one that completes a tap.
        if (buttonTap(event)) ++taps;
    }
};

class PagedListTest : public TouchTest {
protected:
    // A list of `count` pages of 300 x 200 on the stage, built around page 0, its page callbacks
    // written down.
    std::shared_ptr<QzLayerPageList> list(int count)
    {
        auto l = base::make<QzLayerPageList>();
        l->setWidth(300);
        l->setHeight(200);
        stage->addChild(l);
        for (int i = 0; i < count; ++i) {
            if (buttons) {
                l->addCell(base::make<ButtonPage>());
            } else {
                l->addCell(base::make<Page>());
            }
        }
        // The first cells are built before the callback is set, so building around page 0 cannot
        // write an entry into pages. The vector is shared by all lists of one test and is not
        // cleared between them.
        l->setQiYuCellInitState(0);
        l->setOnScrollComplete([this](std::int32_t page) { pages.push_back(page); });
        step();
        return l;
    }
    // The reference cast throws if the cell is a ButtonPage, so this is for lists made while
    // buttons is false. The position i is not checked against the number of cells.
    static Page& page(const QzLayerPageList& l, int i) { return dynamic_cast<Page&>(*l.cells()[std::size_t(i)]); }
    // Returns the cells' own index() values, not their positions in cells(). The two differ after
    // an insertion, until setCellIndex renumbers the cells.
    static std::vector<int> built(const QzLayerPageList& l)
    {
        std::vector<int> out;
        for (const auto& cell : l.cells())
            if (cell->isCreate()) out.push_back(cell->index());
        return out;
    }

    // One case of the tap table through the first page (or its button).
    void tapThrough(const TapCase& c, bool inside);

    std::vector<std::int32_t> pages;
    bool buttons = false; // the pages are ButtonPages
};

TEST_F(PagedListTest, OnlyTheShownPageAndItsNeighboursAreBuilt)
{
    auto l = list(12);
    EXPECT_EQ(built(*l), (std::vector<int>{0, 1}));
    struct Case {
        int page;
        std::vector<int> built;
    };
    // Page p is expected to build p - 1 to p + 1, cut to the 12 pages: 4 gives 3, 4, 5, while 11
    // gives only 10, 11. The step from 4 to 5 keeps two cells built; the jump to 11 shares none
    // with the window before it.
    for (const Case& c : {Case{4, {3, 4, 5}}, Case{5, {4, 5, 6}}, Case{11, {10, 11}}, Case{0, {0, 1}}}) {
        l->scrollToPageIndex(c.page);
        step();
        EXPECT_EQ(built(*l), c.built) << "page " << c.page;
        EXPECT_EQ(l->horizontalPageIndex(), c.page);
    }
    EXPECT_EQ(pages, (std::vector<std::int32_t>{4, 5, 11, 0}));
    // Page 5 was built as the neighbour of 4, stayed built while it was shown itself, and was
    // stripped by the jump to 11, which makes one build in all.
    EXPECT_EQ(page(*l, 5).builds, 1) << "a cell built on both sides of a move is not built again";
    // Page 1 was built at the start, stripped by the move to 4 and built again at the return to 0.
    // Two children here would mean that the strip had left the old quad behind.
    EXPECT_EQ(page(*l, 1).numChildren(), 1);
    EXPECT_EQ(page(*l, 7).numChildren(), 0) << "a stripped cell holds no display";

    // A page below 0 gives the same cells as page 0.
    l->setQiYuCellInitState(-3);
    EXPECT_EQ(built(*l), (std::vector<int>{0, 1}));

    auto one = list(1);
    EXPECT_EQ(built(*one), (std::vector<int>{0}));
}

TEST_F(PagedListTest, AJumpCallsBackOnceWithTheNewPage)
{
    auto l = list(12);
    // Going from 0 to 9 must write one entry, not one for each page passed, and the second step
    // shows that the callback does not repeat once the list is at rest.
    l->scrollToPageIndex(9);
    step();
    step();
    EXPECT_EQ(pages, (std::vector<std::int32_t>{9}));
    EXPECT_EQ(built(*l), (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(l->scroll()->horizontalScrollPosition(), 9 * 300);
    EXPECT_EQ(page(*l, 9).x(), 9 * 300) << "one cell per page";
}

TEST_F(PagedListTest, CellsKeepTheirPlacesAndSetCellIndexRenumbersThem)
{
    auto l = list(3);
    auto again = l->cells()[1];
    l->addCell(again);
    l->addCell(nullptr);
    EXPECT_EQ(l->cells().size(), 3u) << "the same cell twice and null are ignored";

    auto end = base::make<Page>();
    // The list holds three cells, so 3 is one past the last position and is still accepted.
    l->addCellAt(end, 3);
    EXPECT_EQ(l->cells().back(), end) << "an index equal to the count appends";
    EXPECT_EQ(end->index(), 3);
    // A cell gets its owner and a clip rectangle of the list's size, 300 x 200, when it is added.
    EXPECT_EQ(end->owner(), l->scroll());
    EXPECT_EQ(end->clipRect(), base::Rectangle(0, 0, 300, 200));

    auto first = base::make<Page>();
    l->addCellAt(first, 0);
    EXPECT_EQ(l->scroll()->getChildIndex(first.get()), 0);
    // The old first cell now sits at position 1 but still says 0, the same number as the cell put
    // in front of it.
    EXPECT_EQ(page(*l, 1).index(), 0) << "the cells after an insertion keep their index";

    // With five cells, 99 is cut to the last position, 4. The move also renumbers every cell,
    // which ends the duplicate indices left by the insertion.
    l->setCellIndex(first, 99);
    EXPECT_EQ(l->cells().back(), first);
    EXPECT_EQ(l->scroll()->getChildIndex(first.get()), 4);
    for (std::size_t i = 0; i < l->cells().size(); ++i) EXPECT_EQ(l->cells()[i]->index(), std::int32_t(i));
    EXPECT_EQ(built(*l), (std::vector<int>{0, 1})) << "rebuilt around the page shown";
    l->setCellIndex(base::make<Page>(), 0);
    EXPECT_EQ(l->cells().size(), 5u) << "a stranger is not moved in";

    // Removing a cell takes it off the display but does not dispose it, so from here the caller
    // has to.
    l->removeCell(first);
    EXPECT_EQ(l->cells().size(), 4u);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(first->disposed()) << "the screen disposes what it took out";
    first->dispose();
    EXPECT_NO_THROW(l->scroll()->dispatchEventWith(engine::events::Event::SCROLL))
        << "a disposed cell no longer listens to its owner";

    l->setWidth(500);
    EXPECT_EQ(l->scroll()->width(), 500);
    EXPECT_EQ(end->ownerWidth(), 300) << "cells already added keep their page size";
}

// The scroller does not exist before the list is on the stage, so cells added earlier can only be
// remembered and are put into it on arrival, in the order of cells() and not of the calls.
TEST_F(PagedListTest, CellsAddedBeforeTheListIsOnTheStageArePlacedWhenItIs)
{
    auto l = base::make<QzLayerPageList>();
    l->setWidth(300);
    l->setHeight(200);
    auto a = base::make<Page>();
    auto b = base::make<Page>();
    l->addCell(a);
    l->addCellAt(b, 0);
    EXPECT_EQ(l->scroll(), nullptr);
    stage->addChild(l);
    ASSERT_TRUE(l->scroll());
    EXPECT_EQ(l->scroll()->getChildIndex(b.get()), 0);
    EXPECT_EQ(l->scroll()->getChildIndex(a.get()), 1);
    EXPECT_EQ(a->owner(), l->scroll());
    EXPECT_EQ(b->index(), 0);
    EXPECT_EQ(a->index(), 0) << "a keeps the index it was added with";
}

TEST_F(PagedListTest, DisposingTheListDisposesItsCells)
{
    auto l = list(4);
    // This pointer keeps the cell alive after the list drops it, so its disposed state can still
    // be asked.
    auto cell = l->cells()[2];
    l->dispose();
    EXPECT_TRUE(std::dynamic_pointer_cast<Page>(cell)->disposed());
    EXPECT_TRUE(l->cells().empty());
    EXPECT_EQ(l->scroll(), nullptr);
}

TEST_F(PagedListTest, APagedCellAndAButtonInsideOneTapByTheirRules)
{
    for (const bool inside : {false, true}) {
        // Set before tapThrough, which builds its list by this flag and casts the first cell to
        // the matching class.
        buttons = inside;
        for (const TapCase& c : tapCases()) {
            SCOPED_TRACE(std::string(c.name) + (inside ? " (a button)" : ""));
            tapThrough(c, inside);
        }
    }
}

void PagedListTest::tapThrough(const TapCase& c, bool inside)
{
    // Every case gets a list of its own, so no tap count or touch state carries over from the case
    // before.
    auto l = list(2);
    const auto cell = l->cells()[0];
    const double x = 100, y = 50;
    touch(TouchPhase::BEGAN, x, y);
    // The scroll event is sent by hand between press and release; the scroll position itself does
    // not change.
    if (c.meanwhile == TapCase::Meanwhile::ListScrolls) l->scroll()->dispatchEventWith(engine::events::Event::SCROLL);
    if (c.meanwhile == TapCase::Meanwhile::LeavesStage) {
        auto held = l->cells()[0];
        // Taking the cell out and putting it back at once makes it leave the stage with the finger
        // still down, yet it lies under the finger again for the release.
        l->scroll()->removeChild(held);
        l->scroll()->addChildAt(held, 0);
    }
    // Moves and the end point are offsets from the press, so an entry of (3, 0) puts the finger at
    // (103, 50).
    for (const auto& [dx, dy] : c.moves) touch(TouchPhase::MOVED, x + dx, y + dy);
    touch(TouchPhase::ENDED, x + c.end.first, y + c.end.second);
    const int taps = inside ? dynamic_cast<ButtonPage&>(*cell).taps : dynamic_cast<Page&>(*cell).taps;
    EXPECT_EQ(taps, (inside ? c.cellButtonTaps : c.pagedCellTaps) ? 1 : 0);
    // Whether or not the case counts as a tap, the cell must have let go of its touch point, or it
    // would hold on to a finger that is gone.
    EXPECT_EQ(cell->touchPointID, -1);
    // Removes and disposes the list so that it does not lie on the stage under the next case's.
    l->removeFromParent(true);
}

} // namespace
} // namespace ui_test
