// The layered scroll container: shared layers in element order, culling as it scrolls, flattened
// layers, the refused display-list calls and what its disposal takes with it.
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/common/layerScrollController/Layer.h"
#include "qz/ui/common/layerScrollController/LayerElementBase.h"

#include "base/Error.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "kit/core/PropertyProxy.h"
#include "qz/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::display::DisplayObject;
using namespace qz::ui::common::layerScrollController;

// A quad that counts its disposals.
class CountedQuad : public engine::display::Quad {
public:
    static inline int disposed = 0;
    CountedQuad(double w, double h) : Quad(w, h, 0x808080) {}
    void dispose() override
    {
        if (!counted) ++disposed;
        counted = true;
        Quad::dispose();
    }
    bool counted = false;
};

// An element of four layers, one object in each: a quad 100 x 80 at the element's top left in
// "bg", "icon" and "top", and a text field in "text". `extra` adds a name the container lacks.
class Row : public LayerElementBase {
public:
    explicit Row(bool extra = false) : extra(extra)
    {
        for (const char* name : {"bg", "icon", "top"}) addChildToLayer(base::make<CountedQuad>(100, 80), name);
        text = base::make<engine::text::TextField>(100, 30, "row", "Verdana");
        addChildToLayer(text, "text");
        if (extra) addChildToLayer(base::make<CountedQuad>(10, 10), "extra");
    }
    std::shared_ptr<DisplayObject> object(const char* name) { return getChildrenByName(name)->front(); }

    bool extra;
    std::shared_ptr<engine::text::TextField> text;

protected:
    std::vector<std::string> makeLayerNames() const override
    {
        if (extra) return {"bg", "extra"};
        return {"bg", "icon", "text", "top"};
    }
};

class LayerScrollContainerTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        CountedQuad::disposed = 0;
    }

    // A container 300 x 400 on the stage with `count` rows, row i at y = 100 i.
    std::shared_ptr<LayerScrollContainer> filled(int count = 50)
    {
        auto c = base::make<LayerScrollContainer>();
        c->setSize(300, 400);
        stage->addChild(c);
        frame();
        for (int i = 0; i < count; ++i) {
            auto row = base::make<Row>();
            row->setY(i * 100);
            c->pushElement(row);
        }
        frame();
        return c;
    }
    static Row& rowAt(const LayerScrollContainer& c, int i) { return dynamic_cast<Row&>(*c.getElementAt(i)); }
    void scrollTo(LayerScrollContainer& c, double y, double x = 0)
    {
        c.setVerticalScrollPosition(y);
        c.setHorizontalScrollPosition(x);
        frame();
        frame();
    }
};

TEST_F(LayerScrollContainerTest, ChildOrderFollowsElementIndex)
{
    auto c = filled();
    ASSERT_EQ(c->layers().size(), 4u);
    EXPECT_EQ(c->layers()[0]->layerName(), "bg"); // the first name at the bottom
    for (const auto& layer : c->layers()) EXPECT_EQ(layer->numChildren(), 50);

    auto first = base::make<Row>();
    c->addElementAt(first, 0);
    EXPECT_EQ(c->getElementIndex(first), 0);
    EXPECT_EQ(first->layerScrollContainer(), c);
    for (const auto& layer : c->layers()) {
        EXPECT_EQ(layer->getChildAt(0).get(), first->getChildrenByName(layer->layerName())->front().get());
        for (int i = 0; i < layer->numChildren(); ++i) EXPECT_EQ(layer->objects()[std::size_t(i)].elementIndex, i);
    }
    EXPECT_EQ(c->layerNamed("top")->getChildAt(1).get(), rowAt(*c, 1).object("top").get());
    EXPECT_FALSE(std::isnan(c->layerNamed("top")->objects()[0].right)); // inserted with its side edges

    c->removeElementAt(0);
    for (const auto& layer : c->layers()) {
        ASSERT_EQ(layer->numChildren(), 50);
        EXPECT_EQ(layer->objects()[49].elementIndex, 49);
        EXPECT_EQ(layer->getChildAt(0).get(), rowAt(*c, 0).object(layer->layerName().c_str()).get());
    }
    c->removeElementAt(50); // out of range: nothing
    EXPECT_EQ(c->numElements(), 50);
    EXPECT_EQ(c->getElementAt(50), nullptr);
    c->addElementAt(first, 99); // clamped to the end
    EXPECT_EQ(c->getElementIndex(first), 50);
}

TEST_F(LayerScrollContainerTest, ObjectsBeyondTheWindowHide)
{
    auto c = filled();
    const auto shown = [&](int row) { return rowAt(*c, row).object("bg")->scrollVisible(); };
    EXPECT_TRUE(shown(4));  // top 400 = the window's height: its edge meets the window
    EXPECT_FALSE(shown(5)); // pushed below the window at position 0

    // A row a fraction further than position + window.
    auto edge = base::make<Row>();
    edge->setY(1400.25);
    c->pushElement(edge);
    scrollTo(*c, 1000);
    EXPECT_TRUE(shown(14)); // top 1400 = 1000 + 400
    EXPECT_FALSE(edge->object("bg")->scrollVisible());
    EXPECT_FALSE(shown(9)); // bottom 980 above the position
    EXPECT_TRUE(shown(10));

    // A culled text gives back its texture and comes back with its text.
    EXPECT_FALSE(rowAt(*c, 2).text->scrollVisible());
    scrollTo(*c, 0);
    EXPECT_TRUE(rowAt(*c, 2).text->scrollVisible());
    EXPECT_EQ(rowAt(*c, 2).text->text(), "row");

    // A flattened layer shows everything and ignores scrolling.
    c->flattenLayer("icon");
    EXPECT_TRUE(rowAt(*c, 30).object("icon")->scrollVisible());
    scrollTo(*c, 2000);
    EXPECT_TRUE(rowAt(*c, 3).object("icon")->scrollVisible());
    EXPECT_FALSE(rowAt(*c, 3).object("bg")->scrollVisible());
}

TEST_F(LayerScrollContainerTest, APolicyOffLeavesThatAxisUnculled)
{
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off);
        auto c = filled();
        // An object far right of the window: only the horizontal pass hides it.
        auto wide = base::make<Row>();
        wide->setX(1000);
        c->pushElement(wide);
        if (off) c->scrollerProperties()->set("horizontalScrollPolicy", "off");
        scrollTo(*c, 10);
        EXPECT_EQ(wide->object("bg")->scrollVisible(), off);
        EXPECT_FALSE(rowAt(*c, 20).object("bg")->scrollVisible());
        c->removeFromParent(true);
    }
}

TEST_F(LayerScrollContainerTest, DisplayListCallsFromOutsideThrow)
{
    auto c = filled(1);
    auto quad = base::make<CountedQuad>(1, 1);
    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { c->addChild(quad); }, "LayerScrollContainer不能调用addChild(),请使用addElement()"},
        {[&] { c->addChildAt(quad, 0); }, "LayerScrollContainer不能调用addChildAt(),请使用addElementAt()"},
        {[&] { c->removeChild(c->layers()[0]); }, "LayerScrollContainer不能调用removeChild(),请使用removeElement()"},
        {[&] { c->removeChildAt(0); }, "LayerScrollContainer不能调用removeChildAt(),请使用removeElementAt()"},
        {[&] { c->removeChildren(); }, "LayerScrollContainer不能调用removeChildren()"},
    };
    for (const auto& k : cases) {
        try {
            k.call();
            ADD_FAILURE() << "no throw: " << k.message;
        } catch (const base::Error& e) {
            EXPECT_EQ(e.message(), k.message);
        }
    }
    EXPECT_EQ(c->numChildren(), 4); // the layers stay

    c->pushElement(nullptr); // refused with a trace
    EXPECT_EQ(c->numElements(), 1);
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(),
                            [](const std::string& t) { return t.find("a null element") != std::string::npos; }));
}

TEST_F(LayerScrollContainerTest, ARepushedElementKeepsItsOffsets)
{
    auto c = filled(3);
    auto row = base::make<Row>();
    row->setY(500);
    c->pushElement(row);
    EXPECT_EQ(row->object("bg")->y(), 500);
    c->removeElement(row);
    c->pushElement(row);
    EXPECT_EQ(row->object("bg")->y(), 500);
    EXPECT_EQ(c->getElementIndex(row), 3);
}

TEST_F(LayerScrollContainerTest, DisposingTakesEveryObjectPushed)
{
    auto c = filled(10);
    c->pushElement(base::make<Row>(true)); // its "extra" has no layer
    auto removed = rowAt(*c, 0).shared_from_this();
    c->removeElementAt(0); // removed without dispose: the element holds its objects again
    EXPECT_EQ(CountedQuad::disposed, 0);
    c->removeFromParent(true);
    // 9 rows of three quads, the extra row's two.
    EXPECT_EQ(CountedQuad::disposed, 9 * 3 + 2);
    std::dynamic_pointer_cast<Row>(removed)->dispose();
    EXPECT_EQ(CountedQuad::disposed, 10 * 3 + 2);
}

} // namespace
} // namespace ui_test
