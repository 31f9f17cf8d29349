// Pop-ups on the stage, their modal overlays and their clean-up.
#include "kit/core/PopUpManager.h"

#include "base/Error.h"
#include "engine/events/Event.h"
#include "kit/core/ControlProbe.h"
#include "kit/core/PopUpOverlay.h"
#include "support/DisplayFixtures.h"
#include "support/KitStage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::display::DisplayObject;
using engine::events::Event;
using kit::core::PopUpManager;
using kit::core::PopUpOverlay;
using testing_display::Box;

namespace {

// A pop-up that counts its disposals.
class Window : public Box {
public:
    // The default size is what the centring and touch figures in the tests are worked out from.
    Window(double w = 200, double h = 100) : Box(w, h) {}
    void dispose() override
    {
        ++disposals;
        Box::dispose();
    }
    int disposals = 0;
};

class Dialog : public Window {};

// The screen is the stage's first child, so pop-ups and overlays stack above it, and a touch that
// reaches it proves that nothing is left in the way.
class PopUps : public testing_kit::KitStage {
protected:
    PopUps()
    {
        // Something to touch beneath the pop-ups.
        screen = base::make<Box>(640, 960);
        stage->addChild(screen);
    }

    // The overlays on the stage, bottom first.
    std::vector<DisplayObject*> overlaysOnStage() const
    {
        // Finds overlays by type, so one made by a custom factory from another class is not
        // counted. The raw pointers stay valid as long as the stage holds the children.
        std::vector<DisplayObject*> found;
        for (std::int32_t i = 0; i < stage->numChildren(); ++i) {
            auto child = stage->getChildAt(i);
            if (dynamic_cast<PopUpOverlay*>(child.get())) found.push_back(child.get());
        }
        return found;
    }
    // What a touch at the point reaches.
    DisplayObject* touched(double x, double y) { return stage->hitTest({x, y}, true); }

    std::shared_ptr<Box> screen;
};

} // namespace

TEST_F(PopUps, AModalPopUpLiesAboveAStageSizedOverlayThatTakesEveryTouch)
{
    auto window = base::make<Window>();
    PopUpManager::addPopUp(window);
    EXPECT_TRUE(PopUpManager::isPopUp(window.get()));
    // The screen, the overlay and the window, in that order from the bottom.
    ASSERT_EQ(stage->numChildren(), 3);
    auto overlay = stage->getChildAt(1);
    EXPECT_EQ(overlay, PopUpManager::overlayOf(window.get()));
    EXPECT_EQ(stage->getChildAt(2), window);
    EXPECT_DOUBLE_EQ(overlay->width(), 640);
    EXPECT_DOUBLE_EQ(overlay->height(), 960);
    // Fully transparent, yet it must still catch touches, as the check at 5,5 shows.
    EXPECT_EQ(overlay->alpha(), 0);
    // Centred: (640 - 200) / 2, (960 - 100) / 2.
    EXPECT_EQ(window->x(), 220);
    EXPECT_EQ(window->y(), 430);
    EXPECT_EQ(touched(5, 5), overlay.get());
    EXPECT_EQ(touched(300, 450), window.get());

    // The stage grows: the overlay follows, the pop-up stays where it was.
    stage->setStageWidth(800);
    stage->setStageHeight(1200);
    // Sent after both setters, so that whoever handles it reads the new width and height together.
    stage->dispatchEventWith(Event::RESIZE);
    EXPECT_DOUBLE_EQ(overlay->width(), 800);
    EXPECT_DOUBLE_EQ(overlay->height(), 1200);
    EXPECT_EQ(window->x(), 220);
}

TEST_F(PopUps, ARemovedPopUpLeavesAtOnceAndItsOverlayAtTheNextFrame)
{
    // Both ways of closing must end in the same state. The second pass also relies on the first
    // having left nothing on the stage but the screen.
    for (const bool direct : {false, true}) {
        auto window = base::make<Window>();
        PopUpManager::addPopUp(window);
        // Fetched before the removal and held, so that its parent can still be checked once the
        // manager has let go of it.
        auto overlay = PopUpManager::overlayOf(window.get());
        if (direct) {
            window->removeFromParent(true); // not through the manager: cleaned up all the same
        } else {
            PopUpManager::removePopUp(window);
        }
        EXPECT_FALSE(PopUpManager::isPopUp(window.get()));
        EXPECT_EQ(window->disposals, 1);
        EXPECT_EQ(overlay->parent(), stage.get()) << "the overlay stays until the next frame";
        // During the rest of this frame the overlay still shields the screen, so the touch that
        // closed a pop-up cannot also reach what lies beneath.
        EXPECT_EQ(touched(5, 5), overlay.get());
        EXPECT_FALSE(stage->hasEventListener(Event::RESIZE)) << "no pop-up open";

        frame();
        EXPECT_EQ(overlay->parent(), nullptr);
        EXPECT_EQ(PopUpManager::overlayOf(window.get()), nullptr);
        // The frame listener is there just to take the overlay away, and has to go with it.
        EXPECT_FALSE(stage->hasEventListener(Event::ENTER_FRAME));
        EXPECT_EQ(touched(5, 5), screen.get());
    }
}

TEST_F(PopUps, RemovingWithoutDisposeKeepsThePopUpButNotItsOverlay)
{
    auto window = base::make<Window>();
    // The arguments after the window are modal, centred and the overlay factory. Making the
    // overlay a Window as well lets the test count its disposals.
    PopUpManager::addPopUp(window, true, true, [] { return std::shared_ptr<DisplayObject>(base::make<Window>(1, 1)); });
    auto overlay = std::dynamic_pointer_cast<Window>(PopUpManager::overlayOf(window.get()));
    ASSERT_TRUE(overlay);
    PopUpManager::removePopUp(window, false);
    EXPECT_EQ(window->disposals, 0);
    frame();
    // The false passed at removal spares the pop-up only; the overlay is disposed of in either
    // case.
    EXPECT_EQ(overlay->disposals, 1);
    EXPECT_EQ(overlay->parent(), nullptr);

    // Removing what is not an open pop-up does nothing.
    stage->addChild(window);
    PopUpManager::removePopUp(window);
    EXPECT_EQ(window->parent(), stage.get());
}

TEST_F(PopUps, ANonModalPopUpHasNoOverlayAndLeavesNoFrameListener)
{
    auto window = base::make<Window>();
    // Neither modal nor centred: it stays at 0,0 and covers 200 x 100, so 5,5 hits it while
    // 300,300 falls through to the screen.
    PopUpManager::addPopUp(window, false, false);
    EXPECT_EQ(PopUpManager::overlayOf(window.get()), nullptr);
    EXPECT_EQ(window->x(), 0);
    EXPECT_EQ(touched(5, 5), window.get());
    EXPECT_EQ(touched(300, 300), screen.get());
    PopUpManager::removePopUp(window);
    // Checked without running a frame, since with no overlay there is nothing to put off.
    EXPECT_FALSE(stage->hasEventListener(Event::ENTER_FRAME));
}

TEST_F(PopUps, OverlayFactoriesInOrderOfPrecedence)
{
    int fromSetting = 0, fromCall = 0;
    PopUpManager::setOverlayFactory([&] {
        ++fromSetting;
        return PopUpManager::defaultOverlayFactory();
    });
    PopUpManager::addPopUp(base::make<Window>());
    // A factory given with the call takes precedence over the one set on the manager, whose count
    // therefore stays at 1.
    PopUpManager::addPopUp(base::make<Window>(), true, true, [&] {
        ++fromCall;
        return PopUpManager::defaultOverlayFactory();
    });
    EXPECT_EQ(fromSetting, 1);
    EXPECT_EQ(fromCall, 1);
    // Goes back to the built-in overlay. It also drops the static lambda, which refers to local
    // variables of this test, before they go out of scope.
    PopUpManager::setOverlayFactory(nullptr);
    auto third = base::make<Window>();
    PopUpManager::addPopUp(third);
    EXPECT_TRUE(std::dynamic_pointer_cast<PopUpOverlay>(PopUpManager::overlayOf(third.get())));
    EXPECT_EQ(fromSetting, 1);
}

TEST_F(PopUps, RemovingByClassTakesEveryInstanceAndKeepsTheOthersInOrder)
{
    auto w1 = base::make<Window>(), w2 = base::make<Window>();
    auto d1 = base::make<Dialog>(), d2 = base::make<Dialog>(), d3 = base::make<Dialog>();
    // Three dialogs in a row: a loop that removed one and then stepped on would skip its
    // neighbour.
    for (const auto& p : std::vector<std::shared_ptr<DisplayObject>>{w1, d1, d2, d3, w2})
        PopUpManager::addPopUp(p, false);
    using PopUpClass = base::Class<DisplayObject>;
    PopUpManager::removePopUpByClassName(PopUpClass::of<Dialog>());
    EXPECT_EQ(PopUpManager::popUps(), (std::vector<std::shared_ptr<DisplayObject>>{w1, w2}));
    // All three were disposed of, not merely taken off the stage.
    EXPECT_EQ(d1->disposals + d2->disposals + d3->disposals, 3);
    PopUpManager::removePopUpByClassName(PopUpClass::of<Dialog>()); // none open: nothing
    PopUpManager::removePopUpByClassName(PopUpClass::of<Window>()); // a Dialog is a Window too; both remaining go
    EXPECT_TRUE(PopUpManager::popUps().empty());
}

TEST_F(PopUps, CentringUsesTheSizeAtTheCall)
{
    auto control = testing_kit::probe("undrawn");
    PopUpManager::addPopUp(control);
    // No frame has run since it was added, so the control has no size yet: (640 - 0) / 2 is 320.
    EXPECT_EQ(control->x(), 320); // 0 x 0 so far: its corner at the centre
    EXPECT_EQ(control->y(), 480);
    auto odd = base::make<Window>(101, 101);
    PopUpManager::addPopUp(odd, false);
    // (640 - 101) / 2.
    EXPECT_EQ(odd->x(), 269.5); // unrounded
}

TEST_F(PopUps, ReopeningAnOpenPopUpLeavesOneOverlayAndNothingBehindOnceClosed)
{
    auto window = base::make<Window>();
    PopUpManager::addPopUp(window);
    auto first = PopUpManager::overlayOf(window.get());
    PopUpManager::addPopUp(window); // shown again, on top
    EXPECT_EQ(PopUpManager::popUps().size(), 1u);
    EXPECT_EQ(overlaysOnStage().size(), 1u);
    // On reopening, the old overlay goes at once and not at the next frame as it does after a
    // removal.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), window);

    // Reopened without an overlay, it has none.
    PopUpManager::addPopUp(window, false);
    EXPECT_TRUE(overlaysOnStage().empty());
    // Made modal again so that the closing below has an overlay to clean up.
    PopUpManager::addPopUp(window);

    PopUpManager::removePopUp(window, false);
    frame();
    EXPECT_TRUE(overlaysOnStage().empty());
    EXPECT_EQ(touched(5, 5), screen.get()) << "an overlay left behind would take every touch";
    EXPECT_FALSE(stage->hasEventListener(Event::RESIZE));
}

TEST_F(PopUps, APopUpReopenedBeforeTheNextFrameKeepsItsNewOverlay)
{
    auto window = base::make<Window>();
    PopUpManager::addPopUp(window);
    auto first = PopUpManager::overlayOf(window.get());
    // Leaves the first overlay waiting for the next frame, and the pop-up is reopened while that
    // clean-up is still pending.
    PopUpManager::removePopUp(window, false);
    PopUpManager::addPopUp(window);
    auto second = PopUpManager::overlayOf(window.get());
    EXPECT_NE(first, second);
    frame(); // the first overlay goes; the second must stay linked to the pop-up
    EXPECT_EQ(first->parent(), nullptr);
    // The delayed clean-up must clear the link only if it still points to the overlay being
    // removed; otherwise the second one could no longer be found when the pop-up closes.
    EXPECT_EQ(PopUpManager::overlayOf(window.get()), second);
    EXPECT_EQ(touched(5, 5), second.get());

    PopUpManager::removePopUp(window);
    frame();
    EXPECT_TRUE(overlaysOnStage().empty());
    EXPECT_EQ(touched(5, 5), screen.get());
}

TEST_F(PopUps, WithoutARunningEngineNothingOpens)
{
    // With the source emptied there is no current engine, and so no stage to open anything on.
    kit::core::CurrentEngine::setSource({});
    auto window = base::make<Window>();
    EXPECT_THROW(PopUpManager::addPopUp(window), base::IllegalOperationError);
    EXPECT_FALSE(PopUpManager::isPopUp(window.get()));
    // A null pop-up is reported as such even without an engine, so the argument is checked first.
    EXPECT_THROW(PopUpManager::addPopUp(nullptr), base::ArgumentError);
}

TEST_F(PopUps, TheOverlayTableDoesNotKeepAPopUpAlive)
{
    // Observes the window without owning it; after the block, any reference left would belong to
    // the manager or the stage.
    std::weak_ptr<Window> gone;
    {
        auto window = base::make<Window>();
        gone = window;
        PopUpManager::addPopUp(window);
        PopUpManager::removePopUp(window);
    }
    // The entry for the overlay lasts until this frame, so expiry is checked after it.
    frame();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(overlaysOnStage().empty());
}

TEST_F(PopUps, APopUpThatFailsWhileAddedIsNeitherOpenNorOnTheStageNorOverlaid)
{
    auto window = base::make<Window>();
    // Fails in the middle of addPopUp, while the window is being put on the stage. The error must
    // reach the caller, but only after everything done so far has been undone.
    window->addEventListener(Event::ADDED_TO_STAGE, [](Event*) { throw base::Error("no build"); });
    EXPECT_THROW(PopUpManager::addPopUp(window), base::Error);
    EXPECT_FALSE(PopUpManager::isPopUp(window.get()));
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_EQ(PopUpManager::overlayOf(window.get()), nullptr);
    EXPECT_TRUE(overlaysOnStage().empty());
    // Just the screen is left.
    EXPECT_EQ(stage->numChildren(), 1);
}
