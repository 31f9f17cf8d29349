/*
 * Builds the server list panel from JSON replies, reads its buttons back and touches them through
 * the stage's processor. panelOf keeps the current panel in a field that teardown also uses, so a
 * test disposes one panel before it builds the next. The buttons are one sequence, the recent
 * servers first and then all servers, and recentCount is the border between them. What a tap chose
 * is read from the static configuration values and from the request the local server received.
 */
#include "LoginFixture.h"

#include "base/Json.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/controls/Scroller.h"
#include "kit/controls/supportClasses/LayoutViewPort.h"
#include "qz/common/Constants.h"
#include "qz/ui/displays/login/ChannelButton.h"
#include "qz/ui/displays/login/SelectetChanelPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace login_test {
namespace {

using qz::common::Constants;
using qz::ui::displays::login::ChannelButton;
using qz::ui::displays::login::SelectetChanelPage;
using testing::ElementsAre;
using testing::ElementsAreArray;

class ServerListTest : public LoginTest {
protected:
    // The panel of the reply, on the stage, built.
    SelectetChanelPage& panelOf(const std::string& json)
    {
        // The returned reference is tied to this field: the next call replaces the pointer, so
        // values needed from an earlier panel must be copied out first.
        panel = base::make<SelectetChanelPage>(base::Json::parse(json));
        stage->addChild(panel);
        settle();
        frame();
        return *panel;
    }
    // The range is half open, so recentCount can end one section and begin the next without a
    // button read twice.
    static std::vector<std::int32_t> channels(const SelectetChanelPage& p, std::size_t from, std::size_t to)
    {
        std::vector<std::int32_t> out;
        for (std::size_t i = from; i < to; ++i) out.push_back(p.buttons()[i]->data().get("channel").toInt());
        return out;
    }
    // With moveX 0 this is a plain tap on the button's centre. Otherwise the finger goes aside and
    // returns to the centre before lifting, so only the way travelled can make the outcome differ.
    void touchOn(const ChannelButton& button, double moveX)
    {
        const auto bounds = button.getBounds(stage.get());
        const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        processor->enqueue(0, "began", x, y);
        step();
        if (moveX != 0) {
            // The 30 down is well past the sideways limit of 10, so a touch with moveX 10 that
            // still chooses shows that vertical movement does not count.
            processor->enqueue(0, "moved", x + moveX, y + 30);
            step();
            processor->enqueue(0, "moved", x, y);
            step();
        }
        processor->enqueue(0, "ended", x, y);
        step();
    }
    void TearDown() override
    {
        // Some tests leave their panel open and others dispose it themselves, hence both checks.
        // It has to go while the base fixture still stands.
        if (panel && !panel->disposed()) panel->dispose();
        LoginTest::TearDown();
    }

    std::shared_ptr<SelectetChanelPage> panel;
};

// A fragment without outer braces, to be joined into a reply. The keys are out of order, and as
// text "12" would sort below "3", so the expected 12, 7, 5, 3 needs a numeric comparison.
const char* const kServers = R"("servers": {"3": {"name": "三服"}, "12": {"name": "十二服"}, "7": {"name": "七服"},
                                            "5": {"name": "五服"}})";

TEST_F(ServerListTest, TheRecentSectionPutsTheLastServerFirstOnceAndAllServersGoByChannelDescending)
{
    struct Case {
        const char* logined;
        std::vector<std::int32_t> recent;
    };
    // The last server 3 is in turn listed at the end of logined, absent from it, and the sole
    // recent one. In the first case [7, 5, 3] becomes 3, 7, 5: moved to the front and not
    // repeated.
    for (const Case& c : {Case{"[7, 5, 3]", {3, 7, 5}}, Case{"[7, 5]", {3, 7, 5}}, Case{"[]", {3}}}) {
        SCOPED_TRACE(c.logined);
        auto& p = panelOf(std::string("{\"last_login\": 3, \"logined\": ") + c.logined + ", " + kServers + "}");
        ASSERT_EQ(p.recentCount(), c.recent.size());
        EXPECT_THAT(channels(p, 0, p.recentCount()), ElementsAreArray(c.recent));
        EXPECT_THAT(channels(p, p.recentCount(), p.buttons().size()), ElementsAre(12, 7, 5, 3));
        // Server 3 is first as the last login and last as the lowest channel, so these two buttons
        // must hold the same object.
        EXPECT_EQ(p.buttons()[0]->data().identity(), p.buttons().back()->data().identity())
            << "one entry for both sections";
        p.dispose();
    }
}

TEST_F(ServerListTest, ThreeRecentServersPutTheAllLabelOneRowLower)
{
    // A row is the button height of 87 plus the gap of 10, both scaled. Two recent servers fill
    // one row of two columns, and a third opens another.
    const double u = Constants::uiScale(), G = 10 * u, row = 87 * u + G;
    auto& two = panelOf(std::string(R"({"last_login": 3, "logined": [7], )") + kServers + "}");
    const double afterTwo = two.allLabelY();
    two.dispose();
    auto& three = panelOf(std::string(R"({"last_login": 3, "logined": [7, 5], )") + kServers + "}");
    EXPECT_DOUBLE_EQ(three.allLabelY(), afterTwo + row);
    const auto& third = *three.buttons()[2];
    EXPECT_DOUBLE_EQ(third.x(), 0) << "alone in the left column";
    EXPECT_DOUBLE_EQ(third.y(), three.buttons()[0]->y() + row);
    EXPECT_GT(three.buttons()[1]->x(), three.buttons()[0]->width());
    EXPECT_DOUBLE_EQ(three.width(), 590 * u);
    EXPECT_DOUBLE_EQ(three.height(), 523 * u);
}

TEST_F(ServerListTest, TheFirstTruthyFlagGivesTheBadgeAndMaintenanceBlocksOnlyAtOne)
{
    // No recent section here, so the buttons run from "6" down to "1". An empty string and the
    // number 0 count as unset, while the string "0" is truthy and gives "3" its badge without
    // blocking it.
    auto& p = panelOf(R"({"servers": {
        "1": {"name": "a", "xinfu": 1, "weihu": 1},
        "2": {"name": "b", "weihu": 0},
        "3": {"name": "c", "weihu": "0"},
        "4": {"name": "d", "weihu": 1},
        "5": {"name": "e", "baoman": true, "tuijian": 1},
        "6": {"name": "f", "xinfu": "", "tuijian": "yes"}}})");
    std::vector<std::string> badges;
    for (const auto& button : p.buttons()) badges.push_back(button->badge());
    EXPECT_THAT(badges, ElementsAre("tuijian", "baoman", "weihu", "weihu", "", "xin"));

    // Server "1" wears the xin badge yet is blocked, so the block depends on the weihu value and
    // not on the badge shown.
    for (const std::size_t at : {std::size_t(5), std::size_t(2)}) { // "1" and "4": blocked
        const std::size_t before = notices().size();
        touchOn(*p.buttons()[at], 0);
        ASSERT_EQ(notices().size(), before + 1);
        EXPECT_EQ(notices().back(), "服务器正在维护中");
    }
    EXPECT_EQ(Constants::Config_ServerID(), 0) << "nothing chosen";
}

TEST_F(ServerListTest, ATapChoosesTheServerAndAsideMovementOver10PixelsCancels)
{
    shell->session = "S-1";
    auto& p = panelOf(R"({"servers": {"12": {"name": "十二服", "server_id": 42, "ip": "127.0.0.1",
        "base": "http://127.0.0.1:9/g/", "port": 9}}})");
    const auto& button = *p.buttons()[0];
    // 11 is just over the limit and 10 exactly on it, which pins the comparison as strictly
    // greater.
    touchOn(button, 11);
    EXPECT_EQ(Constants::Config_ServerID(), 0);
    touchOn(button, 10);
    EXPECT_EQ(Constants::Config_ServerID(), 42);
    EXPECT_EQ(Constants::Config_ServerIP(), "127.0.0.1");
    EXPECT_EQ(Constants::Config_Base(), "http://127.0.0.1:9/g/");
    EXPECT_EQ(Constants::Config_BaseURL(), "http://127.0.0.1:9/g/cmd.php");
    EXPECT_EQ(Constants::Config_ServerPort(), 9);
    EXPECT_EQ(Constants::Config_Channel, 12);
    EXPECT_FALSE(qz::game::GameClient::inst().isAutoConnected);
    ASSERT_TRUE(answered());
    const auto recent = server->requestsTo("/account/recent_login.php");
    ASSERT_EQ(recent.size(), 1u);
    // The request carries the channel key 12, not the server_id 42 that went into the
    // configuration.
    EXPECT_EQ(recent.front().formFields, (tools::standin::Fields{{"openid", "S-1"}, {"server_id", "12"}}));
    p.dispose();
    EXPECT_TRUE(qz::game::GameClient::inst().isAutoConnected) << "back on once the panel goes";
}

TEST_F(ServerListTest, AnyReplyBuildsWithoutFault)
{
    for (const char* reply :
         {"null", "[]", "{}", R"({"servers": 5, "logined": "x"})", R"({"last_login": 9, "servers": {"1": {}}})",
          R"({"logined": [null, {}, "7"], "servers": {"7": {"name": 7}, "x": {"name": "x"}, "8": "plain"}})"}) {
        SCOPED_TRACE(reply);
        auto& p = panelOf(reply);
        EXPECT_DOUBLE_EQ(p.height(), 523 * Constants::uiScale());
        p.dispose();
    }
    // Comes from the fifth reply, whose last_login 9 is missing from its servers.
    EXPECT_TRUE(traced("SelectetChanelPage: the recent channel 9 names no server; left out"));
}

} // namespace
} // namespace login_test

namespace login_test {
namespace {

// Rows past the scroll area are clipped at its bottom edge (its scroller's clip rectangle, which the
// program's engine draws as a scissor; the picture fixture draws none) and reached by scrolling.
TEST_F(ServerListTest, TheScrollAreaClipsRowsPastItsEnd)
{
    // Two recent servers and five in the full list make four rows of buttons, enough to overflow
    // the area.
    auto& shown = panelOf(R"({"last_login": 4, "logined": [2], "servers": {"1": {"name": "一"}, "2": {"name": "二"},
        "3": {"name": "三"}, "4": {"name": "四"}, "5": {"name": "五"}}})");
    frame();
    const auto& scroll = *shown.scroller();
    const auto& inner = *scroll.scroller();
    ASSERT_TRUE(inner.clipRect());
    EXPECT_GT(scroll.maxVerticalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(inner.clipRect()->height, scroll.height());
}

} // namespace
} // namespace login_test
