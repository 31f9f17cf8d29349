/*
 * Checks how an object's placement (position, pivot, scale, skew, rotation) becomes a matrix and
 * is recovered from one, how matrices combine across the tree, and how removal and disposal
 * interact. The object caches its matrix and rebuilds it after a placement value really changes;
 * several tests therefore write a value and write it back to force a rebuild from the decomposed
 * numbers. Design units depend on global screen ratios, which one test sets through a guard object
 * and which are otherwise expected to be NaN.
 */
#include "engine/display/DisplayObject.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "engine/core/Constants_Welcome.h"
#include "engine/core/RenderSupport.h"
#include "engine/errors/AbstractMethodError.h"
#include "support/DisplayFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using engine::core::Constants_Welcome;
using engine::display::DisplayObject;
using engine::display::Sprite;
using engine::display::Stage;
using testing_display::Box;

namespace {

constexpr double pi = std::numbers::pi;

// Compares entry by entry with an absolute tolerance, which suits the small numbers used in these
// tests.
void expectMatrixNear(const base::Matrix& m, const base::Matrix& e, double tol = 1e-9)
{
    EXPECT_NEAR(m.a, e.a, tol);
    EXPECT_NEAR(m.b, e.b, tol);
    EXPECT_NEAR(m.c, e.c, tol);
    EXPECT_NEAR(m.d, e.d, tol);
    EXPECT_NEAR(m.tx, e.tx, tol);
    EXPECT_NEAR(m.ty, e.ty, tol);
}

// Sets the screen ratios for one test and puts them back to "never computed" afterwards.
class Ratios {
public:
    Ratios(int w, int h)
    {
        Constants_Welcome::StageWidth = w;
        Constants_Welcome::StageHeight = h;
        // The ratios are derived from the two sizes, so both must be written before this call.
        Constants_Welcome::refreshRatioScreen();
    }
    // Runs even when a test leaves early. The ratios are global, and a leftover value would break
    // a later check that expects NaN.
    ~Ratios()
    {
        Constants_Welcome::StageWidth = Constants_Welcome::StageHeight = 0;
        Constants_Welcome::RationScreenWidth = Constants_Welcome::RationScreenHeight = base::NaN;
        Constants_Welcome::RationScreenMax = Constants_Welcome::RationScreenMin = base::NaN;
    }
};

} // namespace

TEST(DisplayObject, Defaults)
{
    auto box = base::make<Box>();
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(box->y(), 0);
    EXPECT_EQ(box->scaleX(), 1);
    EXPECT_EQ(box->scaleY(), 1);
    EXPECT_EQ(box->alpha(), 1);
    EXPECT_TRUE(box->visible());
    EXPECT_TRUE(box->scrollVisible());
    EXPECT_TRUE(box->touchable());
    EXPECT_EQ(box->blendMode(), "auto");
    // Having no name is an empty optional, which is not the same as an empty string.
    EXPECT_FALSE(box->name().has_value());
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_EQ(box->transformationMatrix(), base::Matrix());
    EXPECT_EQ(box->scale(), 1);
}

TEST(DisplayObject, RenderAndBoundsAreLeftToSubclasses)
{
    auto bare = base::make<testing_display::Bare>();
    engine::core::RenderSupport support;
    try {
        bare->render(support, 1);
        // Reached only when render returns normally. It records a failure without throwing, so the
        // handler below does not see it.
        ADD_FAILURE() << "render did not raise";
    } catch (const engine::errors::AbstractMethodError& e) {
        EXPECT_EQ(e.message(), "Method needs to be implemented in subclass");
    }
    EXPECT_THROW(bare->getBounds(nullptr), engine::errors::AbstractMethodError);
}

TEST(DisplayObject, AnglesAreNormalised)
{
    // Whole turns are taken off until the angle lies between -pi and pi: 3 pi / 2 less one turn is
    // -pi / 2, and 5 pi less two turns is pi. Both ends of the range are kept, so pi and -pi stay
    // different.
    const struct {
        double in, out;
    } cases[] = {{3 * pi / 2, -pi / 2}, {-3 * pi / 2, pi / 2}, {pi, pi}, {-pi, -pi}, {5 * pi, pi}, {0.5, 0.5}};
    for (const auto& c : cases) {
        // A fresh box for each case, so that no angle from the case before can hide a write that
        // did nothing.
        auto box = base::make<Box>();
        box->setRotation(c.in);
        EXPECT_NEAR(box->rotation(), c.out, 1e-12) << c.in;
        box->setSkewX(c.in);
        EXPECT_NEAR(box->skewX(), c.out, 1e-12) << c.in;
    }
    // Far-off and infinite angles end (the turn-by-turn loop would never finish).
    auto box = base::make<Box>();
    box->setRotation(1e300);
    EXPECT_GE(box->rotation(), -pi);
    EXPECT_LE(box->rotation(), pi);
    // Infinity has no equivalent inside the range. The setter has to return, and the stored angle
    // stays non-finite.
    box->setRotation(base::Infinity);
    EXPECT_FALSE(std::isfinite(box->rotation()));
    box->setRotation(base::NaN);
    EXPECT_TRUE(std::isnan(box->rotation()));
}

TEST(DisplayObject, AlphaIsClamped)
{
    const struct {
        double in, out;
    } cases[] = {{1.5, 1}, {-0.2, 0}, {0.25, 0.25}};
    for (const auto& c : cases) {
        auto box = base::make<Box>();
        box->setAlpha(c.in);
        EXPECT_EQ(box->alpha(), c.out) << c.in;
    }
    // NaN is not turned into a limit by the clamping; it passes through to the reader.
    auto box = base::make<Box>();
    box->setAlpha(base::NaN);
    EXPECT_TRUE(std::isnan(box->alpha()));
}

TEST(DisplayObject, UnchangedWritesKeepTheCachedMatrix)
{
    // A matrix with a shear below the decomposition's tolerance: taking it apart and rebuilding
    // it loses the shear, so the cached copy shows whether a rebuild happened.
    auto box = base::make<Box>();
    const base::Matrix sheared(1, 0.00001, 0, 1, 0, 0);
    box->setTransformationMatrix(sheared);
    // These three writes repeat what the box already holds, so none may mark the matrix as
    // outdated. A rebuild would turn b from 0.00001 into 0 and fail the exact comparison.
    box->setX(0);
    box->setRotation(0);
    box->setScaleX(box->scaleX());
    EXPECT_EQ(box->transformationMatrix(), sheared);
    // A real change does trigger the rebuild, and the tiny shear is gone.
    box->setX(1);
    EXPECT_EQ(box->transformationMatrix().b, 0);
    expectMatrixNear(box->transformationMatrix(), base::Matrix(1, 0, 0, 1, 1, 0));
}

TEST(DisplayObject, VisibleCombinesBothFlags)
{
    auto box = base::make<Box>();
    box->setScrollVisible(false);
    EXPECT_FALSE(box->visible());
    // The two flags are independent: setting one to true cannot override the other being false.
    box->setVisible(true);
    EXPECT_FALSE(box->visible());
    EXPECT_FALSE(box->hasVisibleArea());
    box->setScrollVisible(true);
    EXPECT_TRUE(box->visible());
    box->setVisible(false);
    EXPECT_FALSE(box->visible());
    // Hiding through setVisible leaves the scroll flag alone, so either can be restored on its
    // own.
    EXPECT_TRUE(box->scrollVisible());
}

// setScale writes both axes and also stores its value. A later write to one axis does not update
// that value, so scale() may differ from scaleX().
TEST(DisplayObject, ScaleIsRememberedApartFromTheAxes)
{
    auto box = base::make<Box>();
    box->setScale(2);
    box->setScaleX(3);
    EXPECT_EQ(box->scale(), 2);
    EXPECT_EQ(box->scaleX(), 3);
    EXPECT_EQ(box->scaleY(), 2);
}

TEST(DisplayObject, DesignUnitsBeforeAndAfterTheRatiosAreKnown)
{
    {
        // Never computed: reads give NaN and writes store it.
        auto box = base::make<Box>(100, 50);
        // Depends on the global ratios still being NaN, so it has to come before the guard object
        // below is created.
        EXPECT_TRUE(std::isnan(box->mx()));
        box->setMy(10);
        EXPECT_TRUE(std::isnan(box->y()));
    }
    Ratios ratios(768, 1920); // 1.2 across, 2 down
    // Pairs each design-unit setter with the pixel getter that must reflect it: 100 units give 120
    // pixels across and 200 down.
    const struct {
        const char* what;
        void (DisplayObject::*set)(double);
        double value;
        double (DisplayObject::*read)() const;
        double pixels;
    } cases[] = {
        {"mx", &DisplayObject::setMx, 100, &DisplayObject::x, 120},
        {"my", &DisplayObject::setMy, 100, &DisplayObject::y, 200},
        {"mwidth", &DisplayObject::setMwidth, 100, &DisplayObject::width, 120},
        {"mheight", &DisplayObject::setMheight, 100, &DisplayObject::height, 200},
    };
    for (const auto& c : cases) {
        // A new box for each row, because a size write changes the scale and would affect the next
        // size read.
        auto box = base::make<Box>(100, 50);
        (box.get()->*c.set)(c.value);
        EXPECT_NEAR((box.get()->*c.read)(), c.pixels, 1e-9) << c.what;
    }
    auto box = base::make<Box>();
    // Writing multiplies by the ratio and reading divides by it: 100 becomes 120 pixels and reads
    // back as 100.
    box->setMx(100);
    EXPECT_NEAR(box->mx(), 100, 1e-12);
    box->setMy(30);
    EXPECT_NEAR(box->my(), 30, 1e-12);
}

TEST(DisplayObject, SizeWrites)
{
    auto box = base::make<Box>(100, 50);
    // A size is stored as a scale of the natural size: 50 / 100 gives 0.5, and below 200 / 50
    // gives 4.
    box->setWidth(50);
    EXPECT_DOUBLE_EQ(box->scaleX(), 0.5);
    box->setHeight(200);
    EXPECT_DOUBLE_EQ(box->scaleY(), 4);

    // With no natural width there is nothing to divide by. The earlier scale of 3 shows that the
    // width setter resets the axis to 1 before it measures.
    auto empty = base::make<Box>(0, 0);
    empty->setScaleX(3);
    empty->setWidth(50); // nothing to scale: scaleX stays at 1
    EXPECT_EQ(empty->scaleX(), 1);

    auto rotated = base::make<Box>(100, 50);
    rotated->setRotation(pi / 2);
    // Width and height are measured along the parent's axes, so a quarter turn swaps 100 and 50.
    EXPECT_NEAR(rotated->width(), 50, 1e-9);
    EXPECT_NEAR(rotated->height(), 100, 1e-9);
}

TEST(DisplayObject, PivotIsTheLocalPointAtThePosition)
{
    auto box = base::make<Box>(100, 100);
    box->setPivotX(50);
    box->setPivotY(50);
    // The pivot does not move the position: the local point (50, 50) lands on (0, 0), where the
    // box is placed.
    base::Point p = box->transformationMatrix().transformPoint({50, 50});
    EXPECT_EQ(p, base::Point(0, 0));
    box->setRotation(pi / 2);
    box->setX(10);
    // Rotation turns the box about its pivot, so the same local point is now at the new position
    // (10, 0).
    p = box->transformationMatrix().transformPoint({50, 50});
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 0, 1e-9);
}

// Placement -> matrix -> placement: each case gives its placement, the expected decomposition
// (when it differs from the placement) and the matrix must rebuild unchanged.
TEST(DisplayObject, MatrixDecomposition)
{
    struct Placement {
        double x, y, scaleX, scaleY, skewX, skewY, rotation;
    };
    // Scales come out positive here, so the horizontal flip shows up as a skewY of pi and not as a
    // scaleX of -1. When both axes are turned by the same angle, it is reported as rotation and
    // the skews are zero.
    const struct {
        const char* what;
        base::Matrix matrix;
        Placement expected;
    } cases[] = {
        {"scale and translation", {2, 0, 0, 3, 10, 20}, {10, 20, 2, 3, 0, 0, 0}},
        {"quarter turn", {0, 1, -1, 0, 0, 0}, {0, 0, 1, 1, 0, 0, pi / 2}},
        {"rotation with scale", {2 * std::cos(0.5), 2 * std::sin(0.5), -3 * std::sin(0.5), 3 * std::cos(0.5), 0, 0},
         {0, 0, 2, 3, 0, 0, 0.5}},
        {"horizontal flip", {-1, 0, 0, 1, 5, 0}, {5, 0, 1, 1, 0, pi, 0}},
        {"skew", {1, 0, -std::sin(0.3), std::cos(0.3), 0, 0}, {0, 0, 1, 1, 0.3, 0, 0}},
    };
    for (const auto& c : cases) {
        // Starts from the default placement, so every value read below comes from the matrix.
        auto box = base::make<Box>();
        box->setTransformationMatrix(c.matrix);
        const Placement& e = c.expected;
        EXPECT_NEAR(box->x(), e.x, 1e-9) << c.what;
        EXPECT_NEAR(box->y(), e.y, 1e-9) << c.what;
        EXPECT_NEAR(box->scaleX(), e.scaleX, 1e-9) << c.what;
        EXPECT_NEAR(box->scaleY(), e.scaleY, 1e-9) << c.what;
        EXPECT_NEAR(box->skewX(), e.skewX, 1e-9) << c.what;
        EXPECT_NEAR(box->skewY(), e.skewY, 1e-9) << c.what;
        EXPECT_NEAR(box->rotation(), e.rotation, 1e-9) << c.what;
        // Rebuilt from the placement, the matrix is the one written.
        box->setPivotX(1);
        box->setPivotX(0);
        expectMatrixNear(box->transformationMatrix(), c.matrix);
    }
}

// Only the matrices are compared. A negative scale may come back as a positive one with other
// angles, which describes the same matrix with different numbers.
TEST(DisplayObject, PlacementRoundTripsThroughTheMatrix)
{
    const struct {
        double scaleX, scaleY, skewX, skewY, rotation;
    } cases[] = {
        {2, 3, 0, 0, 1.0}, {1, 1, 0.2, -0.4, 0}, {0.5, 2, 0.3, 0.1, -2.0}, {-1, 2, 0, 0, 0.7}, {1, -1, 0.1, 0.2, 0.3},
    };
    for (const auto& c : cases) {
        auto a = base::make<Box>();
        a->setX(7);
        a->setY(-3);
        a->setScaleX(c.scaleX);
        a->setScaleY(c.scaleY);
        a->setSkewX(c.skewX);
        a->setSkewY(c.skewY);
        a->setRotation(c.rotation);
        const base::Matrix m = a->transformationMatrix();
        auto b = base::make<Box>();
        b->setTransformationMatrix(m);
        b->setX(b->x() + 1); // force a rebuild from the decomposed values
        b->setX(b->x() - 1);
        expectMatrixNear(b->transformationMatrix(), m);
    }
}

TEST(DisplayObject, AnAxisScaledToNothingDecomposesWithoutNaN)
{
    // A collapsed axis has length zero, so its direction cannot be found by dividing by its scale.
    // The remaining axis must still keep its turn of 0.5 through the rebuild.
    const base::Matrix cases[] = {
        {0, 0, -std::sin(0.5), std::cos(0.5), 3, 4}, // x axis gone, rotated
        {std::cos(0.5), std::sin(0.5), 0, 0, 3, 4},  // y axis gone, rotated
        {0, 0, 0, 0, 3, 4},                          // both gone
    };
    for (const auto& m : cases) {
        auto box = base::make<Box>();
        box->setTransformationMatrix(m);
        box->setX(box->x() + 1); // rebuild from the placement
        box->setX(box->x() - 1);
        const base::Matrix& r = box->transformationMatrix();
        // Checked apart from the comparison below, so that a failure says plainly that a NaN
        // appeared.
        for (double v : {r.a, r.b, r.c, r.d, r.tx, r.ty}) EXPECT_FALSE(std::isnan(v));
        expectMatrixNear(r, m);
    }
}

TEST(DisplayObject, MatrixBetweenObjects)
{
    auto root = base::make<Sprite>();
    auto a = base::make<Sprite>();
    auto a1 = base::make<Box>();
    auto b = base::make<Sprite>();
    auto b1 = base::make<Box>();
    root->addChild(a);
    a->addChild(a1);
    root->addChild(b);
    b->addChild(b1);
    root->setX(5);
    root->setScaleX(2);
    a->setX(10);
    a->setRotation(pi / 2);
    a1->setY(3);
    b->setY(20);
    b1->setScaleY(4);

    // The trivial cases are compared exactly: an object to itself gives the identity, and to its
    // direct parent its own matrix.
    EXPECT_EQ(a1->getTransformationMatrix(a1.get()), base::Matrix());
    EXPECT_EQ(a1->getTransformationMatrix(a.get()), a1->transformationMatrix());

    // Every path maps a point as going up to the global space and down again would.
    const base::Point local(2, 7);
    // All 25 pairs are tried, which covers the same object, ancestors, descendants and objects in
    // different branches.
    const DisplayObject* spaces[] = {a1.get(), a.get(), root.get(), b.get(), b1.get()};
    for (const DisplayObject* from : spaces) {
        for (const DisplayObject* to : spaces) {
            const base::Point viaGlobal = to->globalToLocal(from->localToGlobal(local));
            const base::Point direct = from->getTransformationMatrix(to).transformPoint(local);
            EXPECT_NEAR(direct.x, viaGlobal.x, 1e-9);
            EXPECT_NEAR(direct.y, viaGlobal.y, 1e-9);
        }
    }
    // Null means the space above the topmost ancestor: the root's own matrix is included.
    const base::Point g = a1->getTransformationMatrix(nullptr).transformPoint({0, 0});
    // The origin of a1 is (0, 3) in a. The quarter turn takes it to (-3, 0), the offset of 10 to
    // (7, 0), and root's scale and position to 2 * 7 + 5 = 19.
    EXPECT_NEAR(g.x, 5 + 2 * (10 - 3), 1e-9);
    EXPECT_NEAR(g.y, 0, 1e-9);

    // This box shares no ancestor with a1, so no path between the two exists.
    auto stranger = base::make<Box>();
    try {
        a1->getTransformationMatrix(stranger.get());
        ADD_FAILURE() << "no error";
    } catch (const base::ArgumentError& e) {
        EXPECT_EQ(e.message(), "Object not connected to target");
    }
    // The scratch list was emptied: the next request between connected objects still works.
    EXPECT_NO_THROW(a1->getTransformationMatrix(b1.get()));
}

TEST(DisplayObject, BaseRootAndStage)
{
    auto stage = base::make<Stage>(640, 960);
    auto top = base::make<Sprite>();
    auto leaf = base::make<Box>();
    stage->addChild(top);
    top->addChild(leaf);
    // The root is the object directly below the stage, so the stage itself has none.
    EXPECT_EQ(stage->root(), nullptr);
    EXPECT_EQ(top->root(), top.get());
    EXPECT_EQ(leaf->root(), top.get());
    EXPECT_EQ(leaf->stage(), stage.get());
    EXPECT_EQ(leaf->base(), stage.get());

    auto loose = base::make<Sprite>();
    auto inLoose = base::make<Box>();
    loose->addChild(inLoose);
    EXPECT_EQ(inLoose->stage(), nullptr);
    // Without a stage there is no root, although base() still finds the topmost ancestor.
    EXPECT_EQ(inLoose->root(), nullptr);
    EXPECT_EQ(inLoose->base(), loose.get());
}

TEST(DisplayObject, RemoveFromParentAndDispose)
{
    int calls = 0;
    auto lone = base::make<Box>();
    lone->addEventListener("x", engine::events::EventDispatcher::Listener([&] { ++calls; }));
    lone->removeFromParent(true); // no parent: still disposed
    EXPECT_FALSE(lone->hasEventListener("x"));

    auto parent = base::make<Sprite>();
    auto child = base::make<Box>();
    parent->addChild(child);
    child->addEventListener("x", engine::events::EventDispatcher::Listener([&] { ++calls; }));
    child->dispose(); // dispose alone does not detach
    EXPECT_EQ(child->parent(), parent.get());
    EXPECT_FALSE(child->hasEventListener("x"));
}

// A dispose override that leaves its parent with dispose = true calls itself again through
// removeFromParent once the parent link is gone; that must end.
TEST(DisplayObject, DisposeThatRemovesItselfEnds)
{
    // Counts how often dispose is entered, to measure the recursion.
    class SelfRemoving : public Box {
    public:
        int disposals = 0;
        void dispose() override
        {
            ++disposals;
            // Leaves this call when the count gets too high, so endless recursion ends as a test
            // failure and not as a stack overflow.
            ASSERT_LT(disposals, 10);
            removeFromParent(true);
            Box::dispose();
        }
    };
    auto parent = base::make<Sprite>();
    auto child = base::make<SelfRemoving>();
    parent->addChild(child);
    child->removeFromParent(true);
    // Removal disposes the child once; its override then asks for removal again, now without a
    // parent, which may dispose it a second time. There it has to stop.
    EXPECT_LE(child->disposals, 2);
    EXPECT_EQ(parent->numChildren(), 0);

    // Starting from dispose with no parent at all takes the same path and has the same limit.
    auto lone = base::make<SelfRemoving>();
    lone->dispose();
    EXPECT_LE(lone->disposals, 2);
}
