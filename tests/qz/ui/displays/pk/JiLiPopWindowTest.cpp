// The cross-server arena's inspire window over the arena data manager: opened from the stand-in's
// status answer, its time line counting down on the manual clock, the row labels and the refusal
// from level 10, the requests of both buttons, a second status and the players asked for again on
// closing, the player's gold and silver, and its countdown ended by any road of closing.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "qz/common/TimerManager.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/displays/kuafu/JiLiPopWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::kuafu::JiLiPopWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the inspire window through the arena manager, never by making it directly, so the choice
// between opening a window and updating the open one is tested as well. Time passes only when
// wait() moves the manual clock.
class JiLiPopWindowTest : public PkFixture {
protected:
    // The window the manager opens for a status answer `json`; null when none is open.
    std::shared_ptr<JiLiPopWindow> inspire(const char* json)
    {
        // Fields may be left out of the JSON: many tests give only the time left.
        auto attrs = base::make<qz::net::data::arena::Attributes>();
        EXPECT_TRUE(attrs->fromObject(base::Json::parse(json)));
        // With a window already open this updates it and opens no second, so inspire() then
        // returns the same one.
        pk().showJiLiPopWindow(attrs);
        run();
        const auto windows = open<JiLiPopWindow>();
        return windows.empty() ? nullptr : windows.back();
    }
    // `seconds` of the shared 100 ms timer, each tick on time.
    void wait(double seconds)
    {
        // Ten ticks make a second, and the half rounds to the nearest tick. The clock moves by a
        // single tick before each pass of the loop, as one big jump would not call the timer at
        // its proper times.
        for (int i = 0; i < int(seconds * 10 + 0.5); ++i) {
            clock->advance(100);
            loop->runOnce(0);
        }
    }
    static bool counting(JiLiPopWindow& window)
    {
        // The timer is identified by the object together with its method, so a count still running
        // for an earlier window is not mistaken for this one's.
        return qz::common::TimerManager::getInstance().isExist(
                   qz::common::TimerManager::Function(&window, &JiLiPopWindow::updateLeftTime)) != nullptr;
    }
};

TEST_F(JiLiPopWindowTest, TheStandInsStatusOpensItWithItsRowsAndTheFixedPrices)
{
    // Set before the opening, because the window takes both amounts from the player as it comes
    // up.
    data().player->yuanbao = 500;
    data().player->yinbi = 20000;
    answer(13, 24);
    run();
    const auto windows = open<JiLiPopWindow>();
    ASSERT_EQ(windows.size(), 1u);
    const auto& window = *windows[0];
    std::vector<std::string> labels;
    // A missing label becomes a word, so the comparison below fails with a readable text and not
    // with a crash.
    for (const auto& label : window.iconLabels()) labels.push_back(label ? label->text() : "none");
    EXPECT_THAT(labels, ElementsAre("+3      15%", "+10      50%", "+1      5%", "+0      0%"));
    EXPECT_EQ(window.descTf()->text(), "激励队伍，全部队员属性增加");
    EXPECT_EQ(window.goldLabel()->text(), "500");
    EXPECT_EQ(window.silverLabel()->text(), "20000");
    // The caption is the icon's first child; if that is no text field, the result is empty and the
    // comparison fails.
    const auto caption = [](const std::shared_ptr<engine::display::Sprite>& sprite) {
        const auto field = std::dynamic_pointer_cast<engine::text::TextField>(sprite->getChildAt(0));
        return field ? field->text() : "";
    };
    EXPECT_EQ(caption(window.yinbiIcon()), "100万");
    EXPECT_EQ(caption(window.yuanbaoIcon()), "100");
    EXPECT_EQ(window.shengYuTimeTf()->text(), "剩余时间0小时20分钟");
    // Each attribute has two buttons, the plain one sending type 0 and the one ending in gaoji
    // sending type 1.
    for (const char* name : {"xue", "xuegaoji", "gong", "gonggaoji", "fang", "fanggaoji", "cha", "chagaoji"})
        EXPECT_NE(window.button(name), nullptr) << name;
}

TEST_F(JiLiPopWindowTest, TheTimeLeftCountsDownEachSecondAndStopsAtNothing)
{
    struct Case {
        const char* json;
        const char* first;
    };
    // Hours and minutes are rounded down: 3720 seconds are 1 hour and 120 seconds, hence 2
    // minutes, and 59 seconds show as 0 minutes. At 0 the hours are dropped from the text.
    const Case cases[] = {
        {R"({"left": 3720})", "剩余时间1小时2分钟"},
        {R"({"left": 59})", "剩余时间0小时0分钟"},
        {R"({"left": 0})", "剩余时间0分钟"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto window = inspire(c.json);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->shengYuTimeTf()->text(), c.first);
        // With nothing left no timer is started at all.
        EXPECT_EQ(counting(*window), window->data()->left > 0);
        closeAll();
    }

    // Chosen one second above a full two minutes: 121 and 120 still show 2 minutes, 119 shows 1.
    const auto window = inspire(R"({"left": 121})");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->shengYuTimeTf()->text(), "剩余时间0小时2分钟");
    wait(1);
    EXPECT_EQ(window->shengYuTimeTf()->text(), "剩余时间0小时2分钟") << "120 left";
    wait(1);
    EXPECT_EQ(window->shengYuTimeTf()->text(), "剩余时间0小时1分钟") << "119 left";
    // 1 + 1 + 119 seconds use up the whole 121, so the count has to end itself on exactly this
    // tick.
    wait(119);
    EXPECT_EQ(window->shengYuTimeTf()->text(), "剩余时间0分钟");
    EXPECT_FALSE(counting(*window));
}

TEST_F(JiLiPopWindowTest, EachButtonAsksForItsInspirationUntilLevelTen)
{
    // Each value is a level and a percentage. A text that cannot be read as such gives level 0 and
    // no percentage, and does not stop the other rows.
    const auto window = inspire(R"({"hp": "9:45", "atk": "10:50", "def": "0:0", "mp": "bad", "left": 60})");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->iconLabels()[1]->text(), "+10      50%");
    EXPECT_EQ(window->iconLabels()[3]->text(), "+0      %") << "a text that is no level";
    struct Case {
        const char* button;
        std::vector<std::string> sent;
    };
    // The order matters: the notice stays up once shown, so the refused buttons come last. The
    // limit sits between the cases, as level 9 still sends and level 10 does not.
    const Case cases[] = {
        {"xue", {R"(13/27 {"attr":1,"type":0})"}},
        {"xuegaoji", {R"(13/27 {"attr":1,"type":1})"}},
        {"fanggaoji", {R"(13/27 {"attr":3,"type":1})"}},
        {"cha", {R"(13/27 {"attr":4,"type":0})"}},
        {"gong", {}}, // level 10: refused, from here on the notice shows
        {"gonggaoji", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const std::size_t from = traces.size();
        tap(*window->button(c.button));
        EXPECT_EQ(bodies(from), c.sent);
        EXPECT_EQ(noticeShown("已达到最高激励效果了！"), c.sent.empty());
    }
    EXPECT_THAT(open<JiLiPopWindow>(), ElementsAre(window)) << "the buttons leave it open";

    const std::size_t from = traces.size();
    touch(*window->button("xue"), "began");
    run();
    EXPECT_THAT(bodies(from), IsEmpty()) << "only a touch that ends";
}

TEST_F(JiLiPopWindowTest, ASecondStatusRewritesTheLabelsAndClosingThenAsksForThePlayers)
{
    const auto window = inspire(R"({"hp": "1:5", "atk": "9:45", "left": 3720})");
    ASSERT_NE(window, nullptr);
    // 3720 - 121 leaves 3599 seconds, which is 59 minutes and 59 seconds.
    wait(121);
    const std::string counted = window->shengYuTimeTf()->text();
    EXPECT_EQ(counted, "剩余时间0小时59分钟");
    EXPECT_EQ(inspire(R"({"hp": "2:10", "atk": "9:45", "left": 5})"), window) << "no second window";
    EXPECT_EQ(window->iconLabels()[0]->text(), "+2      10%");
    // The second status says 5 seconds, which would show 0 minutes, but only the labels are taken
    // from it.
    EXPECT_EQ(window->shengYuTimeTf()->text(), counted) << "the time counts on from the first";

    std::size_t from = traces.size();
    tap(*window->closeButton());
    EXPECT_THAT(open<JiLiPopWindow>(), IsEmpty());
    // The levels changed while the window was open, so the list behind it is asked for afresh on
    // closing.
    EXPECT_THAT(bodies(from), ElementsAre("13/21 {}"));
    EXPECT_FALSE(counting(*window));

    // The memory of a second status belongs to the window, so a new one starts without it.
    const auto again = inspire(R"({"left": 30})");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, window);
    from = traces.size();
    tap(*again->closeButton());
    EXPECT_THAT(bodies(from), IsEmpty()) << "no second status: nothing asked";
}

TEST_F(JiLiPopWindowTest, ThePlayersGoldAndSilverFollowTheStateUpdates)
{
    data().player->yuanbao = 500;
    data().player->yinbi = 20000;
    const auto window = inspire(R"({"left": 0})");
    ASSERT_NE(window, nullptr);
    // An update carries only the changed values by key: here "4" is the gold and "5" the silver.
    // What is not named must keep its label.
    pk().updatePlayerData(base::Json::parse(R"({"4": 321})"));
    EXPECT_EQ(window->goldLabel()->text(), "321");
    EXPECT_EQ(window->silverLabel()->text(), "20000") << "only the gold";
    // The key "6" belongs to neither label and must leave both alone.
    pk().updatePlayerData(base::Json::parse(R"({"5": 1500, "6": 3})"));
    EXPECT_EQ(window->silverLabel()->text(), "1500");
    EXPECT_EQ(window->goldLabel()->text(), "321");
}

TEST_F(JiLiPopWindowTest, AWindowRemovedByAnotherRoadStopsCounting)
{
    const auto window = inspire(R"({"left": 600})");
    ASSERT_NE(window, nullptr);
    // Makes sure that the count was running, so that its end below means something.
    ASSERT_TRUE(counting(*window));
    const std::size_t from = traces.size();
    closeAll(); // as the disconnect pop-up does
    EXPECT_FALSE(counting(*window));
    // Two more seconds of ticks show that the timer no longer reaches the removed window.
    wait(2);
    EXPECT_THAT(bodies(from), IsEmpty());
}

} // namespace
} // namespace ui_test
