// A row under the finger: the pressed look waits 250 ms, the list's scrolling drops it, a list
// that cannot select keeps its rows "up", and an interactive accessory keeps its touches to
// itself.
#include "kit/controls/renderers/DefaultListItemRenderer.h"

#include "RendererFixtures.h"
#include "engine/events/Event.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using base::Value;
using engine::events::Event;
using engine::events::TouchPhase;
using kit::controls::Button;
using testing_buttons::quad;

namespace {

// A 200 x 40 row at (0, 100) in a selectable list; its states and selections are logged.
class ItemRendererPress : public testing_renderers::RendererStage {
protected:
    ItemRendererPress()
    {
        row->setDefaultSkin(quad(200, 40));
        row->setY(100);
        stage->addChild(row);
        row->setOwner(owner);
        row->setData(Value("Hinata"));
        row->addEventListener(Event::CHANGE, [this] { log.push_back(row->isSelected() ? "selected" : "deselected"); });
        frame();
    }
    // One frame of touches; notes the state when it changed.
    void run()
    {
        step();
        if (shown != row->currentState()) {
            shown = row->currentState();
            log.push_back(shown);
        }
    }
    void press(double x = 50, double y = 120)
    {
        touch(0, TouchPhase::BEGAN, x, y);
        run();
    }
    void release(double x = 50, double y = 120)
    {
        touch(0, TouchPhase::ENDED, x, y);
        run();
    }
    // Lets the clock run, then one frame so a state set by the timer shows in the log.
    void hold(double ms)
    {
        wait(ms);
        run();
    }

    std::string shown = Button::STATE_UP;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(ItemRendererPress, AQuickTapSelectsWithoutEverShowingDown)
{
    press();
    hold(100);
    release();
    hold(200); // the timer runs out and applies the last state asked for: "up"
    EXPECT_EQ(log, (Log{"selected"}));
    EXPECT_EQ(row->currentState(), Button::STATE_UP);
}

TEST_F(ItemRendererPress, HoldingShowsDownAtTheDelay)
{
    press();
    hold(249);
    EXPECT_EQ(row->currentState(), Button::STATE_UP);
    hold(1);
    EXPECT_EQ(row->currentState(), Button::STATE_DOWN);
    release();
    EXPECT_EQ(log, (Log{"down", "selected", "up"}));
}

TEST_F(ItemRendererPress, ScrollingDropsThePressedLookAndThePress)
{
    press();
    hold(300);
    ASSERT_EQ(row->currentState(), Button::STATE_DOWN);
    owner->scroll();
    EXPECT_EQ(row->currentState(), Button::STATE_UP);
    release();
    EXPECT_EQ(log, (Log{"down", "up"})); // never selected by the forgotten press

    // A scroll during the delay drops the pending "down" too.
    log.clear();
    press();
    hold(100);
    owner->scroll();
    hold(500);
    release();
    EXPECT_EQ(log, Log{});
}

TEST_F(ItemRendererPress, RowsOfAListThatCannotSelectStayUp)
{
    auto fixed = base::make<testing_renderers::OwnerStandIn>(false);
    row->setOwner(fixed);
    EXPECT_FALSE(row->isToggle());
    press();
    hold(300);
    EXPECT_EQ(row->currentState(), Button::STATE_UP);
    release();
    EXPECT_EQ(log, Log{});
    EXPECT_FALSE(row->isSelected());
    // Also a direct request shows "up".
    row->setCurrentState(Button::STATE_HOVER);
    EXPECT_EQ(row->currentState(), Button::STATE_UP);
}

TEST_F(ItemRendererPress, WithoutTheDelayDownShowsAtOnce)
{
    row->setUseStateDelayTimer(false);
    press();
    EXPECT_EQ(row->currentState(), Button::STATE_DOWN);
}

TEST_F(ItemRendererPress, AButtonAccessoryKeepsItsTouchesButTextPressesTheRow)
{
    auto inner = base::make<Button>();
    inner->setDefaultSkin(quad(30, 30));
    inner->setIsToggle(true);
    row->setAccessoryPosition("manual");
    row->setData(Value::object({{"label", "Neji"}, {"accessory", Value(inner)}}));
    frame();
    ASSERT_EQ(row->accessory(), inner);
    ASSERT_EQ(inner->x(), 0);

    touch(0, TouchPhase::BEGAN, 10, 110);
    run();
    hold(300);
    touch(0, TouchPhase::ENDED, 10, 110);
    run();
    EXPECT_TRUE(inner->isSelected());
    EXPECT_FALSE(row->isSelected());
    EXPECT_EQ(log, Log{});

    // Accessory text belongs to the row: a touch on it presses and selects the row.
    row->setData(Value::object({{"label", "Neji"}, {"accessoryLabel", "MMMMM"}}));
    frame();
    touch(0, TouchPhase::BEGAN, 2, 105);
    run();
    touch(0, TouchPhase::ENDED, 2, 105);
    run();
    EXPECT_TRUE(row->isSelected());
}

TEST_F(ItemRendererPress, DisposalStopsAPendingDelay)
{
    press();
    row->dispose();
    hold(1000);
    EXPECT_EQ(row->currentState(), Button::STATE_UP);
    EXPECT_EQ(log, Log{});
}
