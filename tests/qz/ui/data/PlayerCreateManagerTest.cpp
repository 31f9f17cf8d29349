// The player creation manager: the road from the login reply to the selection page and the naming
// window, the create and rename replies, and the prologue's three steps and skip over fake effects.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/common/mp3/MP3Player.h"
#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/net/data/account/account.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/PlayerCreateManager.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/pages/PagePlaceholder.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using data_test::FakeEffects;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace account = qz::net::data::account;

// With no message given, err_msg keeps the record's own default.
std::shared_ptr<account::ErrorCode> reply(std::int32_t result, const char* message = nullptr)
{
    auto r = base::make<account::ErrorCode>();
    r->result = result;
    if (message) r->err_msg = message;
    return r;
}

// The tests drive the prologue by hand: a show call makes a fake effect set, loaded() and end(0)
// move it on, and what the manager does next is read from the log.
class PlayerCreateManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        // The story fight page recorded, not played: its own tests play it.
        using Directory = qz::game::handlers::ScreenDirectory;
        // With this standing, calls on the page go to the PlaceholderJournal, and the prologue
        // test reads its setData entries from there.
        Directory::getInstance().add(qz::ui::pages::PagePlaceholder<"StoryFightPage">::screenClass(),
                                     Directory::Standing::PagePlaceholder);
        FakeEffects::install(effects, made);
        start();
    }
    // The shared data holds the manager under a wider type. The reference cast throws
    // std::bad_cast if another manager sits there, so a wrong set-up fails at once.
    static qz::ui::data::PlayerCreateManager& creation()
    {
        return dynamic_cast<qz::ui::data::PlayerCreateManager&>(*data()->playerCreateData);
    }
    // Counts by closing: the loop ends when no such window is found, so none is left open and a
    // second call returns 0.
    static std::size_t openWindows()
    {
        std::size_t n = 0;
        while (qz::ui::data::Screens::openPopUp("TeamCreateWindow")) {
            ++n;
            qz::ui::data::Screens::closePopUps("TeamCreateWindow");
        }
        return n;
    }

    // The calls made on the fake sets, as text and in order, such as stopAll and clear.
    std::vector<std::string> effects;
    // The fake sets in the order they were made. Sharing ownership lets a test end a step that the
    // manager has already dropped.
    std::vector<std::shared_ptr<FakeEffects>> made;
};

TEST_F(PlayerCreateManagerTest, ALoginWithoutAPlayerGoesStraightToTheSelectionPage)
{
    creation().showCreatePlayerView();
    EXPECT_THAT(log(), ElementsAre("swapPage 08", "swapComplete false"));
    EXPECT_EQ(qz::common::mp3::MP3Player::getInstance().mp3Name(), std::optional<std::string>("bg"));
    // No effect set was made, so this road skips the prologue.
    EXPECT_THAT(made, IsEmpty());
}

TEST_F(PlayerCreateManagerTest, EachChoiceClosesTheWindowBeforeTheNextOpensAndCreatesWithTheLast)
{
    creation().onSelectedPlayer(10010001);
    creation().onSelectedPlayer(10010002);
    EXPECT_EQ(creation().selectedPlayer, 10010002);
    EXPECT_THAT(log(), ElementsAre("swapPage 01", "TeamCreateWindow.new [false]", "swapPage 01",
                                   "TeamCreateWindow.new [false]"));
    mark();
    creation().onRandomName("阿飞");
    EXPECT_THAT(log(), ElementsAre("TeamCreateWindow.onRandName \"阿飞\""));
    // No player id is passed here. The manager uses the selectedPlayer that the second choice left
    // behind.
    creation().onCreatePlayer("阿飞", "");
    EXPECT_THAT(sent(), ElementsAre("2/4"));

    creation().onCreatePlayerSuccess();
    EXPECT_EQ(openWindows(), 0U);
    EXPECT_EQ(qz::ui::displays::guide::GuideManager::getInstance().getGuideLen(),
              qz::ui::displays::guide::GuideManager::kSteps);
    mark();
    creation().onRandomName("迟到"); // no window: dropped
    EXPECT_THAT(log(), IsEmpty());
}

TEST_F(PlayerCreateManagerTest, RenameRepliesCloseOnSuccessAndShowTheServersTextOtherwise)
{
    struct Case {
        std::int32_t result;
        std::size_t open;
        std::vector<std::string> log;
    };
    // Both replies carry the same text, so the empty log for 2001 shows that success ignores it,
    // while 2002 shows it and keeps the window open.
    for (const Case& c : {Case{2001, 0, {}}, Case{2002, 1, {"showSystemNotice 名字已被占用"}}}) {
        qz::ui::data::Screens::closePopUps("TeamCreateWindow");
        creation().openRandNameWindow(true);
        mark();
        creation().onPlayerRename(reply(c.result, "名字已被占用"));
        EXPECT_EQ(log(), c.log) << c.result;
        // Counting also closes the window, which is why the window is opened again for the null
        // reply below.
        EXPECT_EQ(openWindows(), c.open) << c.result;
    }
    // No reply record: traced, nothing shown, the window stays open.
    creation().openRandNameWindow(true);
    mark();
    creation().onPlayerRename(nullptr);
    EXPECT_THAT(log(), IsEmpty());
    EXPECT_EQ(openWindows(), 1U);
    EXPECT_TRUE(traced("PlayerCreateManager.onPlayerRename: no reply record"));
    // Rename mode switches no page.
    mark();
    creation().openRandNameWindow(true);
    EXPECT_THAT(log(), ElementsAre("TeamCreateWindow.new [true]"));
}

TEST_F(PlayerCreateManagerTest, ThePrologueHandsOverToTheStoryFightsAndEndsOnTheSelectionPage)
{
    onBoard("StoryFightPage");
    const auto& journal = qz::game::handlers::PlaceholderJournal::entries();
    struct Step {
        // A pointer to the member function that starts the step, so that one loop body can run all
        // three.
        void (qz::ui::data::PlayerCreateManager::*show)();
        std::vector<std::string> log;
    };
    for (const Step& s :
         {Step{&qz::ui::data::PlayerCreateManager::showEffect1, {"StoryFightPage.setData \"\" {\"id\":1}"}},
          Step{&qz::ui::data::PlayerCreateManager::showEffect2,
               {"swapPage 0702", "StoryFightPage.setData \"\" {\"id\":2}"}},
          Step{&qz::ui::data::PlayerCreateManager::showEffect3, {"swapPage 08", "swapComplete false"}}}) {
        (creation().*s.show)();
        made.back()->loaded();
        // Marked after loading, so that the comparison covers the handover alone and not what
        // starting the step wrote.
        mark();
        // The journal also holds the entries of earlier steps. Reading from this size on picks out
        // what this step's end adds.
        const std::size_t from = journal.size();
        made.back()->end(0);
        std::vector<std::string> seen = log();
        for (std::size_t i = from; i < journal.size(); ++i) {
            if (journal[i].screen != "StoryFightPage" || journal[i].call != "setData") continue;
            // The journal's lines are appended after the log's, so a page swap comes first in the
            // expected list. The order between the two records is not compared.
            seen.push_back("StoryFightPage.setData \"" + journal[i].key + "\" " +
                           base::Json::stringify(journal[i].data).value_or(""));
        }
        EXPECT_EQ(seen, s.log);
    }
    ASSERT_EQ(made.size(), 3U);
}

TEST_F(PlayerCreateManagerTest, TheSkipEndsEveryLiveStepAndOpensTheSelectionPage)
{
    creation().onTrigger(); // nothing alive
    EXPECT_THAT(log(), ElementsAre("swapPage 08", "swapComplete false"));

    // Every step alive: each is stopped and cleared, and none hands over afterwards.
    creation().showEffect1();
    // The earlier step has not ended when the next one starts, so three sets are alive together.
    creation().showEffect2();
    creation().showEffect3();
    ASSERT_EQ(made.size(), 3U);
    effects.clear();
    mark();
    creation().onTrigger();
    EXPECT_THAT(effects, ElementsAre("stopAll", "clear", "stopAll", "clear", "stopAll", "clear"));
    // Ends the stopped sets by hand. If step two still handed over, its "swapPage 0702" would show
    // in the log next to the skip's own two lines.
    for (const auto& step : made) step->end(0);
    EXPECT_THAT(log(), ElementsAre("swapPage 08", "swapComplete false"));
}

} // namespace
} // namespace ui_test
