// The new player's two screens with the real player creation manager: the leader selection (a
// portrait's fades on the juggler, the report to the manager) and the team naming window in both
// modes (the requests it sends, its name rule, the double-scale layout on iOS).
#include "qz/ui/data/ManagerFixture.h"
#include "qz/ui/displays/login/LoginFixture.h"

#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/controls/TextInput.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/Constants.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/PlayerCreateManager.h"
#include "qz/ui/displays/create/SelectPlayerPage.h"
#include "qz/ui/displays/create/TeamCreateWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::create::SelectPlayerPage;
using qz::ui::displays::create::TeamCreateWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the leader selection and the naming window with touches and frames, then judges them by
// the log and the requests gathered since the last mark(). SetUp stops short of starting the
// program: a test first calls roles(), which writes the role ids and starts it, and then opens a
// screen with selection() or named(). The two screens meet in the player creation manager: a
// finished fade leaves the chosen id in selectedPlayer, and the create request carries that id as
// role_id.
class NewPlayerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_selectPlayer");
        putContentAtlas(tmp / "storage", "ui_create");
        qz::ui::GameScreens::addTo(qz::game::handlers::ScreenDirectory::getInstance());
        channel = std::make_shared<login_test::RecordingChannel>();
        qz::common::ChannelLink::install(channel);
    }
    void TearDown() override
    {
        // A test may already have disposed the page mid-fade, hence the check. Page and touch
        // processor go before the base fixture, whose stage they use.
        if (page && !page->disposed()) page->dispose();
        page = nullptr;
        if (touches) touches->dispose();
        ManagerTest::TearDown();
    }

    // `ids` is a JSON array pasted into the table as it stands, such as "[11, 22]". The table has
    // to be in place before start(), so this comes ahead of opening a screen.
    void roles(const char* ids)
    {
        table("Role", std::string(R"({"entries": {"RoleCreate": )") + ids + R"(}, "sections": {"Role": {}}})");
        start();
    }
    SelectPlayerPage& selection()
    {
        page = base::make<SelectPlayerPage>();
        page->pageType = "08";
        game->addChild(page);
        settle();
        frame();
        return *page;
    }
    // A touch that begins at the middle of `on` and ends at (x, y).
    void touch(const engine::display::DisplayObject& on, double x, double y)
    {
        // Made on first use, once there is a stage, and kept for later touches. Beginning and end
        // are advanced separately, so the page sees two phases; the coordinates are the stage's.
        if (!touches) touches = base::make<engine::core::TouchProcessor>(stage);
        const auto b = on.getBounds(stage.get());
        touches->enqueue(0, "began", b.x + b.width / 2, b.y + b.height / 2);
        touches->advanceTime(1.0 / 60);
        touches->enqueue(0, "ended", x, y);
        touches->advanceTime(1.0 / 60);
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) frame();
    }
    // Counts page switches to "01" in the log since the mark, which stand for the manager having
    // received the choice and moved on to naming. The match is on the line's start, so whatever
    // follows the page type doesn't matter.
    std::size_t windowsMade() const
    {
        const auto lines = log();
        return std::size_t(std::count_if(lines.begin(), lines.end(),
                                         [](const std::string& l) { return l.rfind("swapPage 01", 0) == 0; }));
    }
    static qz::ui::data::PlayerCreateManager& creation()
    {
        // The cast to a reference throws std::bad_cast if the fixture holds another
        // implementation, so a wrong setup fails here.
        return dynamic_cast<qz::ui::data::PlayerCreateManager&>(*data()->playerCreateData);
    }
    // The naming window the manager opened, built.
    std::shared_ptr<TeamCreateWindow> named(bool isRename)
    {
        // Goes through the manager rather than making the window directly, so the requests sent on
        // opening are covered too. The result is null if no such pop-up is open.
        creation().openRandNameWindow(isRename);
        settle();
        frames(3);
        return std::dynamic_pointer_cast<TeamCreateWindow>(qz::ui::data::Screens::openPopUp("TeamCreateWindow"));
    }
    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        for (const auto& line : log()) {
            // 17 is the length of "showSystemNotice " with its space, so what remains is the
            // notice's text.
            if (line.rfind("showSystemNotice ", 0) == 0) out.push_back(line.substr(17));
        }
        return out;
    }

    std::shared_ptr<SelectPlayerPage> page;
    std::shared_ptr<engine::core::TouchProcessor> touches;
    std::shared_ptr<login_test::RecordingChannel> channel;
};

TEST_F(NewPlayerTest, TheMiddlePortraitReportsTheSecondIdOnceAboutTwoSecondsLater)
{
    roles("[11, 22, 33]");
    auto& shown = selection();
    for (const auto& line : log()) EXPECT_EQ(line.rfind("swapComplete", 0), std::string::npos) << "the manager reports";
    const double w = shown.portrait(0)->width();
    // Three portraits and two gaps of 20 are centred in 640: at a width of 180 the row takes 580
    // and starts at 30, with the next portraits at 230 and 430.
    EXPECT_DOUBLE_EQ(shown.portrait(0)->x(), (640 - 3 * w - 40) / 2);
    EXPECT_DOUBLE_EQ(shown.portrait(1)->x() - shown.portrait(0)->x() - w, 20);
    EXPECT_DOUBLE_EQ(shown.portrait(2)->x() - shown.portrait(1)->x() - w, 20);

    mark();
    touch(*shown.portrait(1), 5, 5); // ends off the portrait: still chosen
    EXPECT_EQ(shown.playerId, 22);
    // Brackets the end of the fades: not yet after 100 frames, done by 130.
    frames(100);
    EXPECT_TRUE(shown.visible());
    EXPECT_EQ(windowsMade(), 0u);
    frames(30);
    EXPECT_FALSE(shown.visible());
    EXPECT_EQ(creation().selectedPlayer, 22);
    EXPECT_EQ(windowsMade(), 1u) << "two fades end together: one report";
    frames(120);
    EXPECT_EQ(windowsMade(), 1u);
}

TEST_F(NewPlayerTest, APageLeftMidFadeReportsNothing)
{
    roles("[11, 22, 33]");
    auto& shown = selection();
    mark();
    touch(*shown.portrait(0), 320, 480);
    frames(30);
    page->dispose();
    // Longer than a whole fade takes, so a tween that outlived the page would have reported by
    // now.
    frames(150);
    EXPECT_EQ(windowsMade(), 0u);
    EXPECT_EQ(creation().selectedPlayer, 0);
}

// Two ids for three portraits leave the last without one. The trace counts from one, so
// portrait(2) is "role id 3".
TEST_F(NewPlayerTest, APortraitWithoutARoleIdTakesNoTouch)
{
    roles("[11, 22]");
    auto& shown = selection();
    EXPECT_TRUE(shown.portrait(1)->touchable());
    EXPECT_FALSE(shown.portrait(2)->touchable());
    EXPECT_TRUE(traced("SelectPlayerPage: no role id 3"));
    touch(*shown.portrait(2), 600, 480);
    frames(150);
    EXPECT_EQ(shown.playerId, 0);
    EXPECT_EQ(windowsMade(), 0u);
}

TEST_F(NewPlayerTest, TheCreateWindowAsksForANameAtOnceAndChecksTheLength)
{
    roles("[11, 22, 33]");
    // Stands in for the leader selection; the create request below must carry this id.
    creation().selectedPlayer = 22;
    mark();
    const auto window = named(false);
    ASSERT_TRUE(window);
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(2/3 {"gender":"m"})"));
    EXPECT_FALSE(window->showCloseBtn());
    ASSERT_TRUE(window->codeInput());
    window->onRandName("阿飞");
    EXPECT_EQ(window->input()->text(), "阿飞");

    struct Case {
        std::string name;
        bool passes;
    };
    // A Chinese character counts as two and a Latin letter as one, with 16 the most allowed: eight
    // characters and an "a" make 8 * 2 + 1 = 17 and fail. The empty name passes here, yet the
    // button sends nothing for it.
    const std::vector<Case> cases = {
        {"一二三四五六", true},        // 12 bytes
        {std::string(16, 'a'), true},  // 16
        {"一二三四五六七八九", false}, // 18
        {"一二三四五六七八a", false},  // 17
        {"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Notices pile up over the cases, so each case is measured by the growth: one more for a
        // refused name, none for an accepted one.
        const std::size_t before = notices().size();
        EXPECT_EQ(window->validateName(c.name), c.passes);
        EXPECT_EQ(notices().size(), before + (c.passes ? 0 : 1));
        if (!c.passes) {
            EXPECT_EQ(notices().back(), "队伍名最长为八个汉字");
        }
    }

    // Drops the random name request sent on opening, which would otherwise show up in sent().
    mark();
    window->input()->setText("");
    tapOn(*window->createBtn());
    window->input()->setText("一二三四五六七八九");
    tapOn(*window->createBtn());
    EXPECT_THAT(sent(), IsEmpty()) << "empty and too long send nothing";
    // Two spaces are not an empty name, so this one goes out.
    window->input()->setText("  ");
    window->codeInput()->setText("INV9");
    tapOn(*window->createBtn());
    ASSERT_THAT(sent(), ElementsAre("2/4"));
    const std::string body = sentWithBodies()[0];
    EXPECT_NE(body.find(R"("role_id":22)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("name":"")"), std::string::npos) << "spaces sent unchanged (the trace drops them): " << body;

    creation().onCreatePlayerSuccess();
    EXPECT_EQ(qz::ui::data::Screens::openPopUp("TeamCreateWindow"), nullptr) << "2001 closes it";
}

TEST_F(NewPlayerTest, TheRenameWindowShowsTheCurrentNameAndSendsAnotherOne)
{
    roles("[11, 22, 33]");
    // The player must exist before the window opens, since its name fills the input and is what an
    // unchanged name is compared with.
    data()->player = base::make<player::PlayerData>();
    data()->player->name = "林风";
    mark();
    const auto window = named(true);
    ASSERT_TRUE(window);
    EXPECT_THAT(sent(), IsEmpty()) << "no random name on opening";
    ASSERT_TRUE(window->titleField());
    EXPECT_EQ(window->titleField()->text(), "队伍更名");
    EXPECT_TRUE(window->closeButton());
    EXPECT_EQ(window->input()->text(), "林风");
    EXPECT_EQ(window->codeInput(), nullptr);
    EXPECT_EQ(window->codeLabel(), nullptr);
    tapOn(*window->createBtn());
    EXPECT_THAT(notices(), ElementsAre("请输入新的队伍名")) << "the current name again";
    EXPECT_THAT(sent(), IsEmpty());
    window->input()->setText("风影");
    tapOn(*window->createBtn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(3/5 {"name":"风影"})"));
}

TEST_F(NewPlayerTest, OnIOSAtDoubleScaleTheLabelsGoAndTheButtonsMove)
{
    roles("[11, 22, 33]");
    // ChannelLink shares this object, so the flag takes effect although the channel was installed
    // in SetUp.
    channel->ios = true;
    for (const auto& [width, twice] : {std::pair{1344, true}, std::pair{1120, false}}) {
        SCOPED_TRACE(width);
        measure(width, width * 3 / 2); // u 2.1, then 1.75
        const auto window = named(false);
        ASSERT_TRUE(window);
        EXPECT_EQ(TeamCreateWindow::doubleScale(), twice);
        EXPECT_EQ(window->nameLabel() == nullptr, twice);
        EXPECT_EQ(window->codeLabel() == nullptr, twice);
        EXPECT_EQ(window->prompt()->text(), twice ? "   输入新队名" : "请输入新的队伍名。");
        const double u = qz::common::Constants::uiScale();
        // The gap between the button's lower edge and the window's: 10 * 2.1 = 21 at double scale,
        // 100 * 1.75 = 175 otherwise.
        const double bottom = window->height() - window->createBtn()->height() - window->createBtn()->y();
        EXPECT_NEAR(bottom, (twice ? 10 : 100) * u, 1e-6);
        // Closed before the next size, so that named() finds the window built at the new scale.
        window->closeWindow();
    }
}

} // namespace
} // namespace ui_test
