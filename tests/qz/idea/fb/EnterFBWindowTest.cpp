// The dungeon entry window: its title and text, enter (one request, the window gone, the next
// queued pop-up shown), and the reset's price, limit, confirmation and request.
#include "FBFixture.h"

#include "qz/ui/common/InterfaceShellLink.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens the entry window of a dungeon, taps its buttons and checks what was sent, what was logged
// and which pop-ups remain. The tests get their window from show, which ends with a mark so that
// the checks count from the finished window. Entering sends its request at once and closes the
// window, while a reset waits for the confirmation and leaves the window open.
class EnterFBWindowTest : public FBTest {
protected:
    // The window of dungeon `id` with `reTimes` resets bought, shown and built.
    std::shared_ptr<EnterFBWindow> show(std::int32_t id, std::int32_t reTimes)
    {
        auto window = base::make<EnterFBWindow>(
            base::Value::object(
                {{"fbId", id}, {"title", "黑风寨"}, {"gainDesc", "可获得银币与装备碎片"}, {"reTimes", reTimes}}),
            true);
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        settle();
        frame();
        frame();
        // Comes last because the price cases share one test and expect one log line apiece: what
        // the opening or an earlier case logged must no longer count.
        mark();
        return window;
    }
};

TEST_F(EnterFBWindowTest, ShowsTheDungeonAndEntersOnce)
{
    // A pop-up waiting in the queue comes up when the window goes.
    const auto window = show(7, 0);
    auto queued = base::make<Probe>("queued");
    qz::ui::common::QZPopUpManager::addDelayPop(queued);
    ASSERT_TRUE(popUps<Probe>().empty());
    EXPECT_EQ(window->titleField()->text(), "黑风寨");
    EXPECT_EQ(window->desc()->text(), "可获得银币与装备碎片");
    ASSERT_TRUE(window->enterButton() && window->resetButton());
    EXPECT_LT(window->enterButton()->x() + window->enterButton()->width(), window->resetButton()->x());
    EXPECT_DOUBLE_EQ(window->enterButton()->y(), window->resetButton()->y());

    press(window->enterButton());
    EXPECT_THAT(sentWithBodies(), ElementsAre("99/2 {\"id\":7}"));
    EXPECT_TRUE(popUps<EnterFBWindow>().empty()) << "gone after the first press";
    EXPECT_EQ(popUps<Probe>().size(), 1u) << "the queued pop-up shown";
    // The window is off the screen by now, so its handler is called directly; the local pointer
    // still keeps the object alive.
    window->onEnterFB(nullptr);
    EXPECT_EQ(sent().size(), 1u) << "a second press sends nothing";
    closeAll();
}

TEST_F(EnterFBWindowTest, TheResetIsOfferedAtItsPriceUpToTenADay)
{
    // reTimes counts the resets already bought, so the price is reBaseCost plus the reTimesCost
    // entry for reTimes + 1. With 1 bought, entry 2 gives 20 + 20 = 40; with 9, entry 10 gives 20
    // + 45 = 65. A missing entry adds nothing: 4 bought looks for entry 5 and stays at 20, as does
    // dungeon 8 with no reTimesCost.
    table("FB", R"({"entries": {
        "7": {"name": "七", "reBaseCost": 20, "reTimesCost": {"1": 0, "2": 20, "10": 45}},
        "8": {"name": "八", "reBaseCost": 20}}})");
    struct Case {
        std::int32_t id, reTimes;
        const char* line; // the confirmation's line, or the notice
    };
    for (const Case& c : {
             Case{7, 0, "open NoticePopWindow 提示 | 是否花费20元宝重置副本?\n今天已重置0次 | ok | 0 | modal"},
             Case{7, 1, "open NoticePopWindow 提示 | 是否花费40元宝重置副本?\n今天已重置1次 | ok | 0 | modal"},
             Case{7, 9, "open NoticePopWindow 提示 | 是否花费65元宝重置副本?\n今天已重置9次 | ok | 0 | modal"},
             Case{7, 4, "open NoticePopWindow 提示 | 是否花费20元宝重置副本?\n今天已重置4次 | ok | 0 | modal"},
             Case{8, 0, "open NoticePopWindow 提示 | 是否花费20元宝重置副本?\n今天已重置0次 | ok | 0 | modal"},
             Case{7, 10, "showSystemNotice 您今天的重置次数已达上限!"},
             Case{7, 12, "showSystemNotice 您今天的重置次数已达上限!"},
         }) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.reTimes));
        const auto window = show(c.id, c.reTimes);
        press(window->resetButton());
        // The recording shell turns the confirmation into this line and nobody answers it, so no
        // request may follow.
        EXPECT_THAT(log(), ElementsAre(c.line));
        EXPECT_THAT(sent(), IsEmpty());
        EXPECT_EQ(popUps<EnterFBWindow>().size(), 1u) << "the window stays";
        closeAll();
    }
}

TEST_F(EnterFBWindowTest, ConfirmingTheResetSendsItAndTheWindowStays)
{
    // The interface shell's own link: the confirmation is the notice window a player sees.
    qz::ui::common::InterfaceShellLink::install();
    const auto window = show(7, 2);
    press(window->resetButton());
    const auto notices = popUps<qz::ui::displays::pop::NoticePopWindow>();
    ASSERT_EQ(notices.size(), 1u);
    settle();
    frame();
    EXPECT_EQ(notices[0]->desc()->text(), "是否花费60元宝重置副本?\n今天已重置2次");
    EXPECT_THAT(sent(), IsEmpty()) << "nothing before the confirmation";
    press(notices[0]->okButton());
    EXPECT_THAT(sentWithBodies(), ElementsAre("99/5 {\"id\":7}"));
    EXPECT_TRUE(popUps<qz::ui::displays::pop::NoticePopWindow>().empty()) << "the notice closes on its OK";
    EXPECT_EQ(popUps<EnterFBWindow>().size(), 1u);
    // Confirming does not advance the window's own count: with 2 resets bought it still quotes
    // entry 3, the 60 shown in the notice.
    EXPECT_EQ(window->resetCost(), 20 + 40) << "the third reset of dungeon 7";
    closeAll();
}

} // namespace
} // namespace ui_test
