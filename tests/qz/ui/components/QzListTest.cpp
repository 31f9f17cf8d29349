// The game list and the row base: the multi-selection map, the rows that exist, the record hook
// and the tap rule, fed through a touch processor on the stage.
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/QzListRender.h"

#include "TapCases.h"
#include "TouchFixture.h"
#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "qz/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::events::TouchPhase;
using qz::ui::components::QzList;
using qz::ui::components::QzListRender;

// A row 300 x 50 that counts its taps and what it was shown. Made with canTouch false, it wires a
// head picture (40 x 40 at its left) to the tap rule instead.
class TapRow : public QzListRender {
public:
    static inline bool rowsTouch = true;

    TapRow() : QzListRender(rowsTouch) { setIsQuickHitAreaEnabled(rowsTouch); }

    int taps = 0;
    engine::events::EventDispatcher* tappedTarget = nullptr;
    std::vector<std::string> shown;
    std::shared_ptr<engine::display::Quad> head;

protected:
    void initialize() override
    {
        QzListRender::initialize();
        head = base::make<engine::display::Quad>(40, 40, 0x406080);
        addChild(head);
        if (!_canTouch)
            head->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &TapRow::touchEventHandle));
    }
    void draw() override { setSizeInternal(300, 50, false); }
    void applyData() override { shown.push_back(_data.get("label").toString()); }
    void onTouch(engine::events::TouchEvent* event) override
    {
        ++taps;
        tappedTarget = event->currentTarget();
    }
};

class QzListTest : public TouchTest {
protected:
    void TearDown() override
    {
        TapRow::rowsTouch = true;
        TouchTest::TearDown();
    }

    std::shared_ptr<QzList> list(int rows = 3)
    {
        auto l = base::make<QzList>();
        l->setItemRendererType(QzList::RendererClass::of<TapRow>());
        std::vector<base::Value> items;
        for (int i = 0; i < rows; ++i) items.push_back(base::Value::object({{"label", "row" + std::to_string(i)}}));
        l->setDataProvider(base::make<kit::data::ListCollection>(base::Value::array(items)));
        l->setSize(300, 400);
        // The rows fit: without elastic edges a vertical drag does not move the list.
        l->scrollerProperties()->set("hasElasticEdges", false);
        stage->addChild(l);
        step();
        return l;
    }
    TapRow& row(const QzList& l, int index) { return dynamic_cast<TapRow&>(*l.getRenderByIndex(index)); }
};

TEST_F(QzListTest, TapsAndScrolls)
{
    for (const TapCase& c : tapCases()) {
        SCOPED_TRACE(c.name);
        auto l = list();
        TapRow& r = row(*l, 0);
        const double x = 100, y = 10;
        touch(TouchPhase::BEGAN, x, y);
        if (c.meanwhile == TapCase::Meanwhile::ListScrolls) l->dispatchEventWith(engine::events::Event::SCROLL);
        if (c.meanwhile == TapCase::Meanwhile::LeavesStage) {
            auto* port = r.parent();
            auto held = l->getRenderByIndex(0);
            held->removeFromParent();
            port->addChildAt(held, 0);
        }
        for (const auto& [dx, dy] : c.moves) touch(TouchPhase::MOVED, x + dx, y + dy);
        touch(TouchPhase::ENDED, x + c.end.first, y + c.end.second);
        EXPECT_EQ(r.taps, c.listRowTaps ? 1 : 0);
        if (c.listRowTaps) {
            EXPECT_EQ(r.tappedTarget, &r);
        }
        EXPECT_EQ(r.touchPointID, -1);
        l->removeFromParent(true);
    }
}

TEST_F(QzListTest, AChildWiredOnARowThatDoesNotTouchTapsAsItsTarget)
{
    TapRow::rowsTouch = false;
    auto l = list();
    TapRow& r = row(*l, 0);
    touch(TouchPhase::BEGAN, 200, 25); // the body: not listened to
    touch(TouchPhase::ENDED, 200, 25);
    EXPECT_EQ(r.taps, 0);
    touch(TouchPhase::BEGAN, 20, 20); // the head
    touch(TouchPhase::ENDED, 20, 20);
    EXPECT_EQ(r.taps, 1);
    EXPECT_EQ(r.tappedTarget, r.head.get());
}

TEST_F(QzListTest, RowsGetTheirRecordOnceInitialised)
{
    auto l = list(2);
    EXPECT_EQ(row(*l, 0).shown, std::vector<std::string>{"row0"});
    // An item update gives null, then the item again: shown once more, never null.
    l->dataProvider()->updateItemAt(0);
    step();
    EXPECT_EQ(row(*l, 0).shown, (std::vector<std::string>{"row0", "row0"}));
    EXPECT_EQ(l->getRenderByIndex(2), nullptr);
    EXPECT_EQ(l->getRenderByIndex(-1), nullptr);
}

TEST_F(QzListTest, SelectionMapParamAndDeadZone)
{
    auto l = base::make<QzList>();
    l->setScrollerDelayMoveDuration(12); // no scroller yet: dropped
    EXPECT_EQ(l->scrollerDelayMoveDuration(), 0);
    EXPECT_FALSE(l->isSelected(3));
    l->setSelected(3, true);
    EXPECT_TRUE(l->isSelected(3));
    l->setSelected(3, false);
    EXPECT_FALSE(l->isSelected(3));

    l->setParam(base::Value::object({{"page", 2}}));
    EXPECT_EQ(l->param().get("page").toNumber(), 2);
    EXPECT_EQ(l->scrollerProperties()->get("pageThrowDuration").toNumber(), 1);
    EXPECT_EQ(l->scrollerProperties()->get("elasticSnapDuration").toNumber(), 1);

    auto items = base::Value::array({base::Value::object({{"label", "a"}})});
    l->setItemRendererType(QzList::RendererClass::of<TapRow>());
    l->setDataProvider(base::make<kit::data::ListCollection>(items));
    l->setSize(300, 400);
    stage->addChild(l);
    step();
    l->setScrollerDelayMoveDuration(12.7);
    EXPECT_EQ(l->scrollerDelayMoveDuration(), 12);
    l->setChildSelect(0, true);
    EXPECT_TRUE(items.get(std::size_t(0)).get("selected").toBool());
    l->childrenFlatten();

    // A disposed row no longer hears the list; disposing the list disposes its rows.
    TapRow& r = row(*l, 0);
    r.hasScrolled = false;
    l->dispatchEventWith(engine::events::Event::SCROLL);
    EXPECT_TRUE(r.hasScrolled);
    r.hasScrolled = false;
    r.dispose();
    l->dispatchEventWith(engine::events::Event::SCROLL);
    EXPECT_FALSE(r.hasScrolled);
    l->removeFromParent(true);
    EXPECT_EQ(l->dataViewPort()->numChildren(), 0);
}

} // namespace
} // namespace ui_test
