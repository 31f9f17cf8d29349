// The bottom menu on the interface root: the contest button by level and fragment scrolls (and the
// rebuild a "CanjuanNum" delivery makes), the tap rule on the buttons, the scroll hints, and the
// guide steps the bar points at.
#include "qz/ui/GameUIFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "qz/ui/data/DataManagers.h"

#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/Services.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/bottomMenu/BtnBottomMenuItem.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/bottom/BottomPage.h"
#include "qz/ui/displays/bottom/BottomView.h"
#include "qz/ui/displays/bottom/ButtomListRender.h"
#include "qz/ui/displays/guide/GuideManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ui_test;
using qz::common::Constants;
using qz::ui::components::bottomMenu::BtnBottomMenuItem;
using qz::ui::displays::bottom::BottomView;
using qz::ui::displays::guide::GuideManager;
using ::testing::ElementsAre;

// Drives the live bottom bar on the interface root: a test sets the player's level, opens a page
// by code, then delivers a fragment count, scrolls the list, plays a touch or loads guide
// progress, and reads the result back from the bar, the root or the guide manager. The data
// managers go in before start(), and the touch processor is made last, on the finished stage.
// Gestures are built from single phases, each given its own frame. Since a delivery can replace
// the list and its buttons, tests fetch them through bar() again afterwards.
class BottomViewTest : public GameUITest {
protected:
    void SetUp() override
    {
        GameUITest::SetUp();
        qz::ui::data::DataManagers::install();
        start();
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        // Disposed before the base fixture tears down, since it was made on that fixture's stage.
        processor->dispose();
        GameUITest::TearDown();
    }

    static BottomView& bar() { return *root().bottomBoard()->bar(); }
    // The list's page codes in order.
    static std::vector<std::string> codes()
    {
        // Read from the data provider rather than from what is drawn, so buttons scrolled out of
        // view count too.
        std::vector<std::string> out;
        for (const auto& item : bar().list()->dataProvider()->data().elements()) {
            out.push_back(item.asObject<BtnBottomMenuItem>()->index());
        }
        return out;
    }
    static qz::ui::data::SkillDataManager& skills()
    {
        // A cast to a reference: skill data of another type throws std::bad_cast here instead of
        // giving null.
        return dynamic_cast<qz::ui::data::SkillDataManager&>(*handle().data()->skillData);
    }

    void go(const std::string& code)
    {
        root().swapPage(code);
        run();
    }

    void step(const char* phase, double x, double y)
    {
        // Each phase gets its own 1/60 s advance and frame, so began, moved and ended arrive one
        // after another and not as one batch.
        processor->enqueue(0, phase, x, y);
        processor->advanceTime(1.0 / 60);
        frame();
    }
    // A touch that begins at the button's centre, moves by each offset in turn and ends where it
    // last moved.
    void touch(const BtnBottomMenuItem& button, std::vector<std::pair<double, double>> moves)
    {
        // Bounds in stage space, the space the touches are given in, so the list's own scroll and
        // offset are already counted.
        const auto b = button.getBounds(stage.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        step("began", x, y);
        double dx = 0, dy = 0;
        for (const auto& [mx, my] : moves) {
            // Offsets are measured from the starting point and do not add up: {10.5, 0} then {0,
            // 0} goes out and comes back to the centre.
            dx = mx, dy = my;
            step("moved", x + dx, y + dy);
        }
        step("ended", x + dx, y + dy);
        run();
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
};

TEST_F(BottomViewTest, TheContestButtonComesWithFragmentScrollsOrLevelTwo)
{
    playerAt(1);
    go("01");
    ASSERT_TRUE(bar().atlasLoadComplete());
    EXPECT_THAT(codes(), ElementsAre("02", "03", "04", "05", "06", "0506"));
    EXPECT_EQ(bar().storeButton()->index(), "06");
    // Kept to tell a rebuild from an update in place: a rebuild makes another list and takes this
    // one off its parent.
    const auto before = bar().list();

    skills().onCanjuanNumChange(0); // a delivery that changes nothing keeps the list
    EXPECT_EQ(bar().list(), before);
    skills().onCanjuanNumChange(2);
    run();
    EXPECT_NE(bar().list(), before) << "rebuilt";
    EXPECT_EQ(before->parent(), nullptr);
    EXPECT_THAT(codes(), ElementsAre("02", "03", "04", "09", "05", "06", "0506"));
    // "09" goes in at index 3 and pushes "06" from index 4 to 5, so the store button must be the
    // rebuilt item, not the one from the old list.
    EXPECT_EQ(bar().storeButton(),
              bar().list()->dataProvider()->data().get(std::size_t(5)).asObject<BtnBottomMenuItem>());
    EXPECT_EQ(bar().teamButton()->index(), "02");
    EXPECT_EQ(bar().warButton()->index(), "03");

    // From level 2 the button stays whatever the count.
    playerAt(2);
    skills().onCanjuanNumChange(0);
    EXPECT_TRUE(BottomView::checkHaveFireBtn());
    EXPECT_EQ(codes().size(), 7u);
    // Comes last because the data has no player from here on.
    handle().data()->player.reset();
    EXPECT_FALSE(BottomView::checkHaveFireBtn()) << "no player, no contest button";
}

TEST_F(BottomViewTest, TenPixelsSidewaysTapsFurtherScrollsAndVerticalNeverCancels)
{
    playerAt(30);
    go("03");
    struct Case {
        std::vector<std::pair<double, double>> moves;
        bool taps;
    };
    // The sideways limit is inclusive: 10 still taps, 10.5 does not, and coming back to 0 does not
    // restore the tap. A vertical move of 200 leaves it a tap.
    for (const Case& c : {Case{{{10, 0}}, true}, Case{{{-10, 3}}, true}, Case{{{10.5, 0}, {0, 0}}, false},
                          Case{{{0, -200}}, true}, Case{{}, true}}) {
        SCOPED_TRACE(c.moves.empty() ? 0.0 : c.moves.front().first);
        // A round that taps ends on "01", so each round starts again from "03"; otherwise a
        // cancelled touch could not be told from a tap.
        go("03");
        auto* fragments = qz::ui::data::manager<qz::ui::data::CanJuanDataManager>();
        ASSERT_NE(fragments, nullptr);
        // Zeroed each round, so the 6 expected after a tap must come from this round's touch.
        fragments->selectCanJuanId = 0;
        touch(*bar().indexButton(), c.moves);
        EXPECT_EQ(root().nowPageIndex(), c.taps ? "01" : "03");
        EXPECT_EQ(fragments->selectCanJuanId, c.taps ? 6 : 0);
    }

    // A list button switches to its own page.
    go("01");
    touch(*bar().teamButton(), {});
    EXPECT_EQ(root().nowPageIndex(), "02");
}

TEST_F(BottomViewTest, TheArrowsFollowTheScroll)
{
    const double s = Constants::uiScale();
    playerAt(30);
    skills().onCanjuanNumChange(1);
    go("01");
    // Taken after the fragment delivery, because a rebuild would leave this reference on the old
    // list.
    auto& list = *bar().list();
    const double home = bar().indexButton()->width();
    // The switch lies just above 100: 101 shows the left arrow and 100 the right one, and the list
    // itself stands 25 * s further right in the first state.
    list.setHorizontalScrollPosition(101);
    EXPECT_TRUE(bar().leftArrow()->visible());
    EXPECT_FALSE(bar().rightArrow()->visible());
    EXPECT_DOUBLE_EQ(list.x(), home + 20 * s);
    list.setHorizontalScrollPosition(100);
    EXPECT_FALSE(bar().leftArrow()->visible());
    EXPECT_TRUE(bar().rightArrow()->visible());
    EXPECT_DOUBLE_EQ(list.x(), home - 5 * s);
}

TEST_F(BottomViewTest, TheFirstGuideStepDueIsDrawnOnItsButton)
{
    const double s = Constants::uiScale();
    playerAt(30);
    skills().onCanjuanNumChange(1);
    go("01");
    struct Case {
        int ones, length;
        int shown; // -1: nothing
        const char* button;
        bool laterText;
    };
    // Where a step is shown, its number equals `ones`. The length matters as well: 18 of 20 shows
    // step 18 with the later text, 18 of 24 shows nothing.
    for (const Case& c : {Case{0, 24, 0, "03", false}, Case{3, 24, 3, "06", false}, Case{9, 24, 9, "03", false},
                          Case{13, 24, 13, "02", false}, Case{18, 20, 18, "03", true}, Case{18, 24, -1, "", false},
                          Case{22, 24, 22, "03", false}, Case{5, 24, -1, "", false}}) {
        SCOPED_TRACE(std::to_string(c.ones) + " of " + std::to_string(c.length));
        loadGuide(c.ones, c.length);
        const auto& shown = GuideManager::getInstance().shown();
        if (c.shown < 0) {
            EXPECT_FALSE(shown.has_value());
            // The checks below dereference the optional, so an empty one has to leave the round
            // here.
            continue;
        }
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->step, c.shown);
        EXPECT_EQ(shown->laterText, c.laterText);
        EXPECT_DOUBLE_EQ(shown->circleScale, 0.3);
        // Comparing with std::string compares the text, not the pointers. Any code other than "06"
        // and "02" falls through to the war button.
        const auto& button = c.button == std::string("06")   ? bar().storeButton()
                             : c.button == std::string("02") ? bar().teamButton()
                                                             : bar().warButton();
        const auto b = button->getBounds(stage.get());
        EXPECT_DOUBLE_EQ(shown->x, b.x + b.width / 2 + 10 * s);
        EXPECT_DOUBLE_EQ(shown->y, b.y + b.height / 2);
    }

    // Steps 0 and 3 both due: only the first is drawn.
    qz::common::Services::remove<GuideManager>();
    // Saved before onUserData(), which takes no argument and so has to find the progress already
    // stored.
    handle().data()->saveClintData(
        "UserData", base::Value::object({{"config", base::Value::object({{"guideInfo", "0,1,1,0,0,0"}})}}));
    GuideManager::getInstance().onUserData();
    ASSERT_TRUE(GuideManager::getInstance().shown().has_value());
    EXPECT_EQ(GuideManager::getInstance().shown()->step, 0);
}

} // namespace
