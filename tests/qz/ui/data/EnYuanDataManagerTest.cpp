// The friends-and-foes data manager: the friend module's replies as the stored and delivered lists,
// additions that move a player to the end (an empty list included), and removals by server and
// player id.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/net/data/player/FriendRecords.h"
#include "qz/ui/data/EnYuanDataManager.h"
#include "qz/ui/data/ManagerSupport.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::data::ManagerSupport;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Sets just the two ids that identify a player; the other fields of the record keep their
// defaults, since the list tests compare nothing but server and player id.
std::shared_ptr<player::FriendInfo> friendOf(std::int32_t server, std::int32_t id)
{
    auto info = base::make<player::FriendInfo>();
    info->server_id = server;
    info->player_id = id;
    return info;
}

// The pairs are pushed in the order written, so a list's starting order can be read straight off
// the braces; empty braces give a reply that exists but holds no players.
std::shared_ptr<player::FriendInfoRes> listOf(std::initializer_list<std::pair<std::int32_t, std::int32_t>> players)
{
    auto res = base::make<player::FriendInfoRes>();
    for (const auto& [server, id] : players) res->result.array.push_back(friendOf(server, id));
    return res;
}

// A removal names its player through `sid` and `pid`, while list entries carry `server_id` and
// `player_id`; the tests rely on the manager matching one pair against the other.
std::shared_ptr<player::FriendRemoveInfo> removal(std::int32_t server, std::int32_t id)
{
    auto info = base::make<player::FriendRemoveInfo>();
    info->sid = server;
    info->pid = id;
    return info;
}

class EnYuanDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        start();
    }

    static qz::game::dataCenter::managers::IEnYuanDataManager& social() { return *data()->enYuanData; }

    // How many times the friends-and-foes page was given the list under `key`.
    static std::size_t deliveries(const std::string& key)
    {
        // The count runs over the whole journal, queries included, so a test has to take the
        // difference between two calls rather than one absolute figure.
        const auto& journal = qz::game::handlers::PlaceholderJournal::entries();
        return std::size_t(std::count_if(journal.begin(), journal.end(), [&](const auto& entry) {
            return entry.screen == "EnYuanPage" && entry.call == "setData" && entry.key == key;
        }));
    }

    // The players of the list stored under `key` as "server:player"; "none" when nothing is stored.
    static std::vector<std::string> players(const char* key)
    {
        const auto list = ManagerSupport::stored<player::FriendInfoRes>(key);
        // "none" keeps a list that was never stored apart from a stored list without players,
        // which comes back as an empty vector; the last test depends on that difference.
        if (!list) return {"none"};
        std::vector<std::string> out;
        for (const auto& entry : list->result) {
            out.push_back(std::to_string(entry->server_id) + ":" + std::to_string(entry->player_id));
        }
        return out;
    }
};

TEST_F(EnYuanDataManagerTest, QueriesAreStoredUnderTheirKeys)
{
    // Each query gets a different player id, so a reply stored under another list's key would show
    // up as the wrong player.
    social().onQueryFriend(listOf({{1, 10}}));
    social().onQueryEnemy(listOf({{1, 20}}));
    social().onQueryFollow(listOf({{1, 30}}));
    social().onSearchFriend(listOf({{1, 40}}));
    EXPECT_THAT(players("FriendData"), ElementsAre("1:10"));
    EXPECT_THAT(players("EnemyData"), ElementsAre("1:20"));
    EXPECT_THAT(players("AttentionData"), ElementsAre("1:30"));
    EXPECT_THAT(players("AddFriendData"), ElementsAre("1:40"));
}

TEST_F(EnYuanDataManagerTest, ListsChangeByServerAndPlayerId)
{
    // `after` is the complete expected list in order, not just the changed entry, so a wrong
    // position or a leftover duplicate fails too. `deliveries` is the number of times the change
    // itself must reach the page.
    struct Case {
        const char* name;
        const char* key;
        std::function<void()> change;
        std::vector<std::string> after;
        std::size_t deliveries = 1;
    };
    // Each case starts from 1:10, 2:10, 1:11. Following 1:10 again takes it out of first place and
    // appends it, giving 2:10, 1:11, 1:10. Removing 3:10 matches neither 1:10 nor 2:10, so the
    // list stays whole, yet it is still delivered once.
    const std::vector<Case> cases = {
        {"a new friend goes last",
         "FriendData",
         [] { social().onAddFriendRequest(friendOf(2, 99)); },
         {"1:10", "2:10", "1:11", "2:99"}},
        {"a player followed again moves last, once",
         "AttentionData",
         [] { social().onFollowPlayer(friendOf(1, 10)); },
         {"2:10", "1:11", "1:10"}},
        {"the same id on another server is another player",
         "FriendData",
         [] { social().onRemoveFriend(removal(3, 10)); },
         {"1:10", "2:10", "1:11"}},
        {"a removal takes the player of that server",
         "EnemyData",
         [] { social().onRemoveEnemy(removal(2, 10)); },
         {"1:10", "1:11"}},
        {"a followed player removed",
         "AttentionData",
         [] { social().onRemoveFollow(removal(1, 11)); },
         {"1:10", "2:10"}},
        {"confirm, reject and the request query change nothing",
         "FriendData",
         [] {
             // Players 5:5 and 6:6 are absent from the list and 1:10 is in it, so a stray append
             // by the confirm or the query, or a removal by the reject, would alter the expected
             // order.
             social().onAddFriendConfirm(friendOf(5, 5));
             social().onAddFriendReject(friendOf(1, 10));
             social().onQueryFriendRequest(listOf({{6, 6}}));
         },
         {"1:10", "2:10", "1:11"},
         0},
        {"no record changes nothing",
         "FriendData",
         [] {
             social().onAddFriendRequest(nullptr);
             social().onRemoveFriend(nullptr);
         },
         {"1:10", "2:10", "1:11"},
         0},
    };
    // The page has to be on the board before the cases run, because the delivery counts come from
    // the `setData` calls recorded for it.
    onBoard("EnYuanPage");
    for (const auto& c : cases) {
        // All three lists are queried afresh for each case, so a change made by one case cannot
        // leak into the next.
        social().onQueryFriend(listOf({{1, 10}, {2, 10}, {1, 11}}));
        social().onQueryEnemy(listOf({{1, 10}, {2, 10}, {1, 11}}));
        social().onQueryFollow(listOf({{1, 10}, {2, 10}, {1, 11}}));
        const auto before = ManagerSupport::storedValue(c.key);
        // Taken after the three queries, so that their own deliveries are not counted as part of
        // the change.
        const std::size_t delivered = deliveries(c.key);
        c.change();
        EXPECT_EQ(deliveries(c.key) - delivered, c.deliveries) << c.name;
        EXPECT_THAT(players(c.key), ElementsAreArray(c.after)) << c.name;
        // The same object must still be stored: a change edits the held list in place instead of
        // saving a new one, so whoever holds the list sees the change as well.
        EXPECT_EQ(ManagerSupport::storedValue(c.key).asObject<base::Object>(), before.asObject<base::Object>());
    }
}

TEST_F(EnYuanDataManagerTest, AListNeverQueriedDropsChangesAndAnEmptyOneTakesTheFirstEntry)
{
    // Without a stored list neither an addition nor a removal creates one, so both keys still read
    // "none" afterwards.
    social().onAddFriendRequest(friendOf(1, 10));
    social().onRemoveEnemy(removal(1, 10));
    EXPECT_THAT(players("FriendData"), ElementsAre("none"));
    EXPECT_THAT(players("EnemyData"), ElementsAre("none"));

    // An empty reply does count as a stored list, which is why the follow after it is kept.
    social().onQueryFollow(listOf({}));
    social().onFollowPlayer(friendOf(1, 30));
    EXPECT_THAT(players("AttentionData"), ElementsAre("1:30"));
    social().onRemoveFollow(removal(1, 30));
    // Removing the last player leaves an empty list in store, not an absent one; an absent list
    // would read "none" here.
    EXPECT_THAT(players("AttentionData"), IsEmpty());
}

} // namespace
} // namespace ui_test
