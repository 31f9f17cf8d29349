// The friends and foes page on the interface root: where each list comes from (the store or one
// query under the busy indicator), the tabs, the prompts, the search mode and its return, the
// invite reply reaching the stored friends, the scroll reset a second after an update and the
// page left within that second, and the rows' atlas.
#include "qz/ui/displays/friend/FriendFixture.h"

#include "engine/text/TextField.h"
#include "kit/controls/TextInput.h"
#include "kit/core/PropertyProxy.h"
#include "qz/game/GameClient.h"
#include "qz/game/mod/ModFriend.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::common::Loading;
using qz::ui::displays::friend_::AddFriendItemRenderer;
using qz::ui::displays::friend_::EnemyItemRenderer;
using qz::ui::displays::friend_::EnYuanItemRenderer;
using qz::ui::displays::friend_::FriendItemRenderer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One prompt for each tab in tab order: friends 0, foes 1, followed teams 2.
constexpr const char* FRIENDS_PROMPT = "点击加好友就可以查找其他队伍";
constexpr const char* FOES_PROMPT = "本队伍暂时还没有仇敌";
constexpr const char* FOLLOWED_PROMPT = "在仇敌内选择一个队伍关注吧";

// Opens the page through the interface root and plays the server by hand. A test notes
// traces.size() before an action and passes it to sentBodies, which then gives just the requests
// sent since. Answers go in through replies(), or a record is put straight into the store or
// delivered to the page.
class EnYuanPageTest : public FriendTest {
protected:
    // The client's own listener for friend replies. Calling it directly stands for a server
    // answer, so the path from the reply through the store to the page is part of what is tested.
    static qz::game::mod::ModFriend& replies()
    {
        return *qz::game::GameClient::inst().listenerOf<qz::game::mod::ModFriend>();
    }
    static bool prompted(const EnYuanPage& page) { return page.promptText()->visible(); }
    // A player's search: the text typed, then a tap on OK; whether the busy cover is up after it
    // (it stays until the result is answered).
    bool search(EnYuanPage& page, const std::string& text)
    {
        page.textInput()->setText(text);
        tap(*page.okBtn());
        return Loading::isLoading();
    }
    // Reads the indicator right after the pick, before an answer can end it: true means the tab
    // had to ask the server.
    bool pickTabBusy(EnYuanPage& page, std::int32_t index)
    {
        pickTab(page, index);
        return Loading::isLoading();
    }
    void enterSearch(EnYuanPage& page) { tap(*page.addFriendBtn()); }
    void leaveSearch(EnYuanPage& page) { tap(*page.returnBtn()); }
};

TEST_F(EnYuanPageTest, StoredFriendsShowAtOnceAndOtherwiseOneQueryWaitsUnderTheIndicator)
{
    go("01");
    std::size_t from = traces.size();
    // Swapped directly and followed by a single frame, so the indicator can be seen before run()
    // carries the page further.
    root().swapPage("0109");
    frame();
    EXPECT_TRUE(Loading::isLoading());
    run();
    auto page = friendsPage();
    ASSERT_TRUE(page && page->atlasLoadComplete());
    EXPECT_THAT(sentBodies(from), ElementsAre("21/1 {}"));
    EXPECT_THAT(shown(*page), IsEmpty());
    Loading::showLoading(10, ""); // as the request leaves it on the web road
    replies().onQueryFriend(teams({team(10), team(11)}));
    run();
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_THAT(shown(*page), ElementsAre(10, 11));
    EXPECT_FALSE(prompted(*page));
    EXPECT_TRUE(rowAt<FriendItemRenderer>(*page, 0)) << "friend rows";

    // Going away and back makes a new page, so the list it shows can only come from the store.
    go("01");
    from = traces.size();
    page = openFriends();
    ASSERT_TRUE(page);
    EXPECT_THAT(sentBodies(from), IsEmpty()) << "the stored list is not asked for again";
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_THAT(shown(*page), ElementsAre(10, 11));
}

TEST_F(EnYuanPageTest, ATabAsksOnlyWhileItsKeyHoldsNothingAndShowsOnlyItsOwnList)
{
    // Friends and followed teams are stored and the foes are not, so tab 1 is the one tab that has
    // to ask.
    store("FriendData", teams({team(10)}));
    store("AttentionData", teams({team(30)}));
    go("01");
    const auto page = openFriends();
    ASSERT_TRUE(page);

    std::size_t from = traces.size();
    // Calls the change handler while tab 0 is still selected, as a tap on the shown tab would.
    page->tabBar_changeHandler();
    run();
    EXPECT_THAT(sentBodies(from), IsEmpty()) << "the shown tab again: nothing";
    EXPECT_THAT(shown(*page), ElementsAre(10));

    // A foe list arriving on tab 0 changes nothing on screen (the store keeps it).
    deliver("EnemyData", base::Value(teams({team(20, "甲", 3, 3)})));
    EXPECT_THAT(shown(*page), ElementsAre(10));
    // The delivery above left a foe list in the store; it is taken out so that picking tab 1 finds
    // nothing and has to ask.
    qz::ui::data::ManagerSupport::save("EnemyData", base::Value(nullptr));

    from = traces.size();
    EXPECT_TRUE(pickTabBusy(*page, 1));
    EXPECT_THAT(sentBodies(from), ElementsAre("21/2 {}"));
    EXPECT_THAT(shown(*page), IsEmpty());
    replies().onQueryEnemy(teams({team(20, "甲", 3, 3), team(21, "乙", 3, 2)}));
    run();
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_THAT(shown(*page), ElementsAre(20, 21)) << "server order";
    EXPECT_TRUE(rowAt<EnemyItemRenderer>(*page, 1));

    from = traces.size();
    pickTab(*page, 2);
    EXPECT_THAT(sentBodies(from), IsEmpty());
    EXPECT_THAT(shown(*page), ElementsAre(30));
    const auto& firstRow = *rowAt(*page, 0);
    // typeid compares the exact class, so a row of a derived class such as a friend or foe row
    // would not pass.
    EXPECT_EQ(typeid(firstRow), typeid(EnYuanItemRenderer)) << "the followed teams' plain rows";
    pickTab(*page, 1);
    EXPECT_THAT(sentBodies(from), IsEmpty()) << "the foes are stored now";
    EXPECT_THAT(shown(*page), ElementsAre(20, 21));
}

TEST_F(EnYuanPageTest, EachEmptyListShowsItsPromptAndAFilledOneHidesIt)
{
    struct Case {
        std::int32_t tab;
        const char* key;
        const char* prompt;
    };
    go("01");
    store("FriendData", teams({}));
    const auto page = openFriends();
    ASSERT_TRUE(page);
    for (const Case& c : {Case{0, "FriendData", FRIENDS_PROMPT}, Case{1, "EnemyData", FOES_PROMPT},
                          Case{2, "AttentionData", FOLLOWED_PROMPT}}) {
        SCOPED_TRACE(c.key);
        // Stored before the tab is picked, so the key already holds a record when the page looks
        // for it.
        store(c.key, teams({}));
        // Tab 0 is shown from the start and needs no pick.
        if (c.tab != page->tabPanel()->selectIndex()) pickTab(*page, c.tab);
        deliver(c.key, base::Value(teams({})));
        EXPECT_TRUE(prompted(*page));
        EXPECT_EQ(page->promptText()->text(), c.prompt);
        // One team hides the prompt, so its return for the malformed result below is a real
        // change.
        deliver(c.key, base::Value(teams({team(1)})));
        EXPECT_FALSE(prompted(*page));
        // A record whose result is no list: an empty list with the prompt.
        deliver(c.key, base::Json::parse(R"({"result": 7})"));
        EXPECT_THAT(shown(*page), IsEmpty());
        EXPECT_TRUE(prompted(*page));
        // A value that is no record leaves the prompt as it was.
        deliver(c.key, base::Value("x"));
        EXPECT_TRUE(prompted(*page));
    }
}

TEST_F(EnYuanPageTest, TheSearchSendsTheTextAsTypedAndShowsTheLatestResult)
{
    store("FriendData", teams({}));
    go("01");
    const auto page = openFriends();
    ASSERT_TRUE(page);
    EXPECT_TRUE(prompted(*page));
    enterSearch(*page);
    EXPECT_TRUE(page->searchMode());
    EXPECT_FALSE(prompted(*page));
    EXPECT_FALSE(page->addFriendBtn()->visible());
    EXPECT_TRUE(page->textInput()->visible() && page->okBtn()->visible());
    // Search mode leaves a single tab; leaving it brings the three back.
    EXPECT_EQ(page->tabPanel()->dataProvider()->length(), 1);
    EXPECT_EQ(page->textInput()->textEditorProperties()->get("returnKeyLabel").toString(), "done");

    // Taken once for both searches, so the later check lists the two requests together and would
    // show a repeated one.
    std::size_t from = traces.size();
    EXPECT_FALSE(search(*page, ""));
    EXPECT_THAT(sentBodies(from), IsEmpty()) << "an empty text sends nothing";

    EXPECT_TRUE(search(*page, " abc"));
    // The leading space has to arrive as typed, which is why the second search sends the same text
    // without it.
    EXPECT_THAT(sentBodies(from), ElementsAre("21/4 {\"s\":\" abc\"}")) << "not trimmed";
    replies().onSearchFriend(teams({team(40), team(41)}));
    run();
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_THAT(shown(*page), ElementsAre(40, 41));
    EXPECT_TRUE(rowAt<AddFriendItemRenderer>(*page, 0));

    // Lists other than the result are not shown in search mode.
    deliver("FriendData", base::Value(teams({team(10)})));
    EXPECT_THAT(shown(*page), ElementsAre(40, 41));

    // A second search empties the list until its result, which replaces the first.
    EXPECT_TRUE(search(*page, "abc"));
    EXPECT_THAT(sentBodies(from), ElementsAre("21/4 {\"s\":\" abc\"}", "21/4 {\"s\":\"abc\"}"));
    EXPECT_THAT(shown(*page), IsEmpty()) << "emptied until the result";
    replies().onSearchFriend(teams({team(42)}));
    run();
    EXPECT_THAT(shown(*page), ElementsAre(42)) << "the later result";
    // An empty result would call for a prompt on an ordinary tab, but in search mode it just
    // empties the list.
    replies().onSearchFriend(teams({}));
    run();
    EXPECT_THAT(shown(*page), IsEmpty());
    EXPECT_FALSE(prompted(*page)) << "never in search mode";
}

TEST_F(EnYuanPageTest, TheSearchBoxRefusesTheEleventhCharacter)
{
    const auto native = nativeText();
    store("FriendData", teams({}));
    go("01");
    const auto page = openFriends();
    ASSERT_TRUE(page);
    enterSearch(*page);
    // The injected text goes to the field that has the focus, so the box must have it first.
    page->textInput()->setFocus();
    run();
    // Eleven letters go in at once; the first ten stay and the k is dropped.
    native->injectText("abcdefghijk");
    EXPECT_EQ(page->textInput()->text(), "abcdefghij");
}

TEST_F(EnYuanPageTest, ReturnLandsOnTabZeroWithTheStoredFriends)
{
    // No friends are stored and the query is left unanswered, so the return has nothing to show.
    go("01");
    auto page = openFriends();
    ASSERT_TRUE(page);
    enterSearch(*page);
    ASSERT_TRUE(page->searchMode());
    std::size_t from = traces.size();
    leaveSearch(*page);
    EXPECT_FALSE(page->searchMode());
    // Returning does not ask again, even though the store holds no friends.
    EXPECT_THAT(sentBodies(from), IsEmpty());
    EXPECT_THAT(shown(*page), IsEmpty());
    EXPECT_FALSE(prompted(*page)) << "no friend record: the prompt stays hidden";
    EXPECT_EQ(page->tabPanel()->dataProvider()->length(), 3);
    EXPECT_TRUE(page->addFriendBtn()->visible());
    EXPECT_FALSE(page->textInput()->visible() || page->okBtn()->visible());

    // From the foes tab: back on tab 0, and the foes tab answers a tap again.
    store("FriendData", teams({team(10)}));
    store("EnemyData", teams({team(20)}));
    pickTab(*page, 1);
    enterSearch(*page);
    leaveSearch(*page);
    // The selection has to go back to 0 as well; otherwise the pick of tab 1 below would be no
    // change and would show nothing new.
    EXPECT_EQ(page->tabPanel()->selectIndex(), 0);
    EXPECT_THAT(shown(*page), ElementsAre(10));
    pickTab(*page, 1);
    EXPECT_THAT(shown(*page), ElementsAre(20));
}

TEST_F(EnYuanPageTest, AnInvitedTeamJoinsTheEndOfTheStoredFriendsShownAfterReturning)
{
    // Team 41 is already a friend, so the invite reply meets a duplicate.
    store("FriendData", teams({team(10), team(41)}));
    go("01");
    const auto page = openFriends();
    ASSERT_TRUE(page);
    enterSearch(*page);
    search(*page, "林");
    replies().onSearchFriend(teams({team(41, "林")}));
    run();
    const auto row = rowAt<AddFriendItemRenderer>(*page, 0);
    ASSERT_TRUE(row);
    tap(*row->button());
    replies().onAddFriendRequest(team(41, "林"));
    run();
    EXPECT_THAT(shown(*page), ElementsAre(41)) << "the results stay";
    const std::size_t from = traces.size();
    leaveSearch(*page);
    EXPECT_THAT(sentBodies(from), IsEmpty());
    // The old entry for 41 is replaced, not joined by a second one: 10, 41 and not 10, 41, 41.
    EXPECT_THAT(shown(*page), ElementsAre(10, 41)) << "a team already listed moves to the end";
}

TEST_F(EnYuanPageTest, TheListStandsAtTheTopASecondAfterEveryUpdateAndLeavingIsQuiet)
{
    auto res = base::make<FriendInfoRes>();
    // Thirty rows give the list enough height to stand at 200.
    for (std::int32_t i = 0; i < 30; ++i) res->result.array.push_back(team(i));
    store("FriendData", res);
    go("01");
    auto page = openFriends();
    ASSERT_TRUE(page);
    run();
    page->list()->setVerticalScrollPosition(200);
    wait(1100);
    EXPECT_EQ(page->list()->verticalScrollPosition(), 0);
    deliver("FriendData", base::Value(res));
    // Scrolled after the delivery, so the position must hold until the reset falls due: 200 at 500
    // ms, 0 at 1100 ms.
    page->list()->setVerticalScrollPosition(200);
    wait(500);
    EXPECT_EQ(page->list()->verticalScrollPosition(), 200) << "not before the second";
    wait(600);
    EXPECT_EQ(page->list()->verticalScrollPosition(), 0);

    // Leaves the page while the reset is still pending. The test's own pointer keeps the object
    // alive, so the reset can fall due on a page whose list is already gone.
    deliver("FriendData", base::Value(res));
    go("01");
    EXPECT_EQ(friendsPage(), nullptr);
    EXPECT_EQ(page->list(), nullptr);
    wait(1500);
    // Now the object goes too, and a delivery comes while no friends page is there to take it.
    page.reset();
    deliver("FriendData", base::Value(res));
    // Opened and left at once, then waited past the second again: a reset started by the opening
    // must not touch the page that was left.
    go("0109");
    go("01");
    wait(1500);
}

TEST_F(EnYuanPageTest, TheRowsTakeThePagesAtlasWhileItLives)
{
    store("FriendData", teams({team(10)}));
    go("01");
    EXPECT_EQ(EnYuanPage::atlas(), nullptr);
    const auto page = openFriends();
    ASSERT_TRUE(page);
    ASSERT_TRUE(EnYuanPage::atlas());
    // The rows find the atlas through this static accessor, so it has to be the very object the
    // page loaded.
    EXPECT_EQ(EnYuanPage::atlas(), page->getAtlas(EnYuanPage::ATLAS));
    EXPECT_TRUE(rowAt(*page, 0)->bg());
    go("01");
    // Cleared by leaving the page, not by its last reference: the test still holds one here.
    EXPECT_EQ(EnYuanPage::atlas(), nullptr);
}

} // namespace
} // namespace ui_test
