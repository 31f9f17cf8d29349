// The limited-time events data manager: the four deliveries, the two orders of the stored events, a
// prize list's summary row (once, and none beside an existing one), and the claimed items shown once
// whatever the claim's result.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/net/data/huodong/lt/LTHuodongRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/data/RewardDataManager.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::data::ManagerSupport;
using qz::ui::data::RewardDataManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace lt = qz::net::data::huodong::lt;

// Builds the typed record that the manager's handlers take, filled by the record's own fromObject.
// A failed parse is reported with its text but does not stop the test, because EXPECT is not fatal
// and the record is still returned.
std::shared_ptr<lt::LTHuodongRes> reply(const char* json)
{
    auto res = base::make<lt::LTHuodongRes>();
    EXPECT_TRUE(res->fromObject(base::Json::parse(json))) << json;
    return res;
}

// The events by their priorities, as "ID:PRIORITY".
std::vector<std::string> events(const base::Value& list)
{
    // Keeps the list's own order, which is what the ordering test compares.
    std::vector<std::string> out;
    for (const auto& event : list.elements()) {
        out.push_back(ManagerSupport::property(event, "id").toString() + ":" +
                      ManagerSupport::property(event, "priority").toString());
    }
    return out;
}

// The prize entries by index, the summary row as "-1 DESC".
std::vector<std::string> prizes(const base::Value& list)
{
    std::vector<std::string> out;
    for (const auto& prize : list.elements()) {
        const std::string index = ManagerSupport::property(prize, "index").toString();
        // Only a summary row carries its text, so "-1 own" (sent with the event) can be told from
        // "-1 七" (built from the event's desc).
        out.push_back(index == "-1" ? "-1 " + ManagerSupport::property(prize, "desc").toString() : index);
    }
    return out;
}

// Priorities 1, 10 and 2 are chosen because the two orders differ on them: as numbers 1, 2, 10, as
// text "1", "10", "2". Event 7 has plain prizes, event 8 brings a summary row of its own in second
// place, and event 9 has no prizes key.
const char* const PRIORITIES = R"({"huodongs": [
    {"id": 7, "priority": 1, "desc": "七", "remainTime": 5000, "prizes": [{"index": 0}, {"index": 1}]},
    {"id": 8, "priority": 10, "desc": "八", "prizes": [{"index": 0}, {"index": -1, "desc": "own"}]},
    {"id": 9, "priority": 2, "desc": "九"}]})";

class RewardDataManagerTest : public ManagerTest {
protected:
    // The table is put in place before start(). The watch on the four keys comes next and mark()
    // last, so that a test reads only what it causes itself.
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        watch({"rewardPage", "reward_update", "rewardGetGain", "reward_items_update"});
        mark();
    }
    // The field holds the manager by its interface. The reference cast throws std::bad_cast if
    // another class stands there, so a wrong set-up fails at once.
    static RewardDataManager& reward() { return dynamic_cast<RewardDataManager&>(*data()->rewardData); }
    static std::vector<std::string> windows() { return itemLists(); }
};

TEST_F(RewardDataManagerTest, RepliesAreDeliveredUnderTheirKeys)
{
    reward().onQueryResult(reply(PRIORITIES));
    reward().onUpdateResult(reply(PRIORITIES));
    reward().onGainResult(base::Value::object({{"result", true}, {"id", 7}, {"index", 0}}));
    // The number goes out as it is, without a record around it; the last log line below shows the
    // bare 3.
    reward().onGainNum(3);
    EXPECT_THAT(delivered(), ElementsAre("rewardPage", "reward_update", "rewardGetGain", "reward_items_update"));
    EXPECT_THAT(log().back(), HasSubstr("setData reward_items_update 3"));
}

TEST_F(RewardDataManagerTest, TheEventsAreOrderedByPriorityAsNumbersOrAsText)
{
    EXPECT_TRUE(reward().getRewardList().isNull()) << "nothing stored";
    EXPECT_TRUE(reward().getUpdateList().isNull());
    reward().onQueryResult(reply(PRIORITIES));
    reward().onUpdateResult(reply(PRIORITIES));
    // The query list compares numbers, so 2 comes before 10. The update list below compares text,
    // so "10" comes before "2".
    EXPECT_THAT(events(reward().getRewardList()), ElementsAre("7:1", "9:2", "8:10"));
    EXPECT_THAT(events(reward().getUpdateList()), ElementsAre("7:1", "8:10", "9:2"));
    // The stored list itself is in that order.
    const auto stored = ManagerSupport::stored<lt::LTHuodongRes>("rewardPage");
    ASSERT_TRUE(stored);
    // Event 9 was third in the reply. Finding it at index 1 shows that the stored record itself
    // was reordered, not a copy.
    EXPECT_EQ(stored->huodongs[1]->id, 9);

    // An empty reply gives an empty list, while a null reply takes the stored one away and the
    // getter returns null again. Callers can tell the two apart.
    reward().onQueryResult(reply(R"({"huodongs": []})"));
    EXPECT_EQ(reward().getRewardList().length(), 0u);
    reward().onQueryResult(nullptr);
    EXPECT_TRUE(reward().getRewardList().isNull());
}

TEST_F(RewardDataManagerTest, APrizeListBeginsWithOneSummaryRow)
{
    EXPECT_TRUE(reward().getRewards(7).isNull()) << "nothing stored";
    reward().onQueryResult(reply(PRIORITIES));
    EXPECT_TRUE(reward().getRewards(70).isNull()) << "no such event";

    const base::Value first = reward().getRewards(7);
    EXPECT_THAT(prizes(first), ElementsAre("-1 七", "0", "1"));
    // The summary row takes the event's remainTime as well as its desc.
    EXPECT_EQ(first.at(0).get("remainTime"), base::Value(5000));
    EXPECT_THAT(prizes(reward().getRewards(7)), ElementsAre("-1 七", "0", "1")) << "twice: still one";
    // The event's own row stays in second place; it is neither moved to the front nor doubled.
    EXPECT_THAT(prizes(reward().getRewards(8)), ElementsAre("0", "-1 own")) << "one of its own anywhere";
    EXPECT_THAT(prizes(reward().getRewards(9)), ElementsAre("-1 九")) << "prizes left out";

    // An event given: a record is unwrapped as above, a plain one amended in place.
    const auto stored = ManagerSupport::stored<lt::LTHuodongRes>("rewardPage");
    EXPECT_THAT(prizes(reward().getRewardsWithData(base::Value(stored->huodongs[0]))), ElementsAre("-1 七", "0", "1"));
    const base::Value plain = base::Json::parse(R"({"desc": "plain", "prizes": [{"index": 3}]})");
    const base::Value list = reward().getRewardsWithData(plain);
    EXPECT_EQ(list, plain.get("prizes")) << "the list itself";
    // The result is dropped on purpose: the next line reads the event's own list, which must hold
    // one summary row after two calls.
    reward().getRewardsWithData(plain);
    EXPECT_THAT(prizes(plain.get("prizes")), ElementsAre("-1 plain", "3"));
    // A plain event without a usable list gives null and gets no summary row, unlike the stored
    // record of event 9, which gives a list with the summary alone.
    for (const char* none : {"null", "{}", R"({"prizes": null})", R"({"prizes": 5})"}) {
        EXPECT_TRUE(reward().getRewardsWithData(base::Json::parse(none)).isNull()) << none;
    }
}

TEST_F(RewardDataManagerTest, AClaimShowsItsItemsOnceWhateverItsResult)
{
    auto scroll = base::make<lt::LTHuodongItem>();
    scroll->itemId = 25070001;
    scroll->num = 2;
    scroll->extra = base::Json::parse(R"({"name": "卷轴"})");
    // One item is a typed record and the other a plain object with its id as text. Both must reach
    // the window in the same form, so "-1" is expected as the number -1 below.
    reward().prizeArr = base::Value::array({scroll, base::Json::parse(R"({"itemId": "-1", "num": 50})")});
    const base::Value failed = base::Value::object({{"result", false}, {"id", 7}, {"index", 1}});
    reward().onGainResult(failed);
    const auto shown = windows();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], HasSubstr(R"("itemid":25070001)"));
    EXPECT_THAT(shown[0], HasSubstr(R"("name":"卷轴")"));
    EXPECT_THAT(shown[0], HasSubstr(R"("itemid":-1)"));
    EXPECT_THAT(shown[0], HasSubstr(R"("quantity":50)"));
    EXPECT_THAT(shown[0], HasSubstr(R"(],"bag"])"));
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    // Showing the items clears the field, and that is what keeps the next reply from showing them
    // again.
    EXPECT_TRUE(reward().prizeArr.isNull());

    reward().onGainResult(failed);
    EXPECT_EQ(windows().size(), 1u) << "the second reply shows nothing";
    // The claim's result is delivered each time, whether or not a window opens.
    EXPECT_THAT(delivered(), ElementsAre("rewardGetGain", "rewardGetGain"));

    // An empty array is not the cleared null state, so it needs its own check: the count stays at
    // the one window from before.
    reward().prizeArr = base::Value::array();
    reward().onGainResult(failed);
    EXPECT_EQ(windows().size(), 1u) << "an empty list opens no window";
}

} // namespace
} // namespace ui_test
