// The dungeon data manager: its requests as sent, the mission page's rows from the progress and
// the table "FB", the fight request behind the stamina check, the mission updates, and the page
// switches of the dungeon list and a dungeon's progress, handed to the pages on the board.
#include "qz/ui/data/ManagerFixture.h"

#include "kit/core/PopUpManager.h"
#include "qz/common/WarDataLink.h"
#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/idea/fb/FBDataManager.h"
#include "qz/idea/fb/FBSubPage.h"
#include "qz/idea/fb/protocol/FBRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/data/Screens.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::game::handlers::PlaceholderJournal;
using qz::idea::fb::FBDataManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fb = qz::idea::fb::protocol;

// The attempts and refreshes are derived from the index so that a value in a row reveals its
// mission: mission 2 reads 12 and 22, and a row built from the wrong entry stands out.
std::shared_ptr<fb::FBSubMission> mission(std::int32_t index, std::int32_t star)
{
    auto m = base::make<fb::FBSubMission>();
    m->chapter = 1;
    m->mission = index;
    m->star = star;
    m->challenge = 10 + index;
    m->refreshCount = 20 + index;
    return m;
}

// The progress of dungeon `id`: one chapter whose missions 0, 1, ... carry these stars.
std::shared_ptr<fb::FBSubData> progress(std::int32_t id, const std::vector<std::int32_t>& stars)
{
    // The chapter is numbered 1 whatever the dungeon's id, so the tests can see whether a row
    // takes its `chapter` from the dungeon or from this record.
    auto chapter = base::make<fb::FBSubChapter>();
    chapter->chapter = 1;
    for (std::size_t i = 0; i < stars.size(); ++i)
        chapter->missions.array.push_back(mission(std::int32_t(i), stars[i]));
    auto p = base::make<fb::FBSubData>();
    p->id = id;
    p->chapters.array.push_back(chapter);
    return p;
}

// Runs the dungeon manager on a two-dungeon table. Dungeon 7 has boss levels on both sides of the
// range the rows allow, and dungeon 0 has the id that reads as empty.
class FBDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        // Dungeon 7: four missions of boss levels 5, -1, 1, 0; dungeon 0: one.
        table("FB", R"({"entries": {
            "7": {"name": "七", "count": 4, "desc": "d7", "missions": {
                "0": {"missionName": "m0", "bossLevel": 5, "tili": 6, "challenge": 3, "mobid": 60000001},
                "1": {"missionName": "m1", "bossLevel": -1, "tili": 6, "challenge": 3},
                "2": {"missionName": "m2", "bossLevel": 1, "tili": 6, "challenge": 3},
                "3": {"missionName": "m3", "bossLevel": 0, "tili": 8, "challenge": 2}}},
            "0": {"name": "零", "count": 1, "desc": "d0", "missions": {"0": {"missionName": "z0"}}}}})");
        start();
        data()->player = base::make<qz::net::data::player::PlayerData>();
        // Enough stamina for a fight, so the request test is not stopped by the stamina check; the
        // fight test lowers it step by step.
        data()->player->tili = 30;
        // Discards what start() itself logged or sent, so a test sees just its own traffic.
        mark();
    }

    static FBDataManager& fbm() { return dynamic_cast<FBDataManager&>(*data()->fbDataM); }

    // A field a row does not have comes out as "undefined", which the tests use to show that
    // header and footer lack the mission fields.
    static std::vector<std::string> column(const std::vector<base::Value>& rows, const char* name)
    {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row.get(name).toString());
        return out;
    }
    // The placeholder journal's deliveries to `screen` since the fixture began: "KEY JSON".
    static std::vector<std::string> handed(std::string_view screen)
    {
        // A delivery without a key leaves the string starting with a space, which the page tests
        // below expect. The journal is read from its beginning, so mark() does not reset this
        // list.
        std::vector<std::string> out;
        for (const auto& e : PlaceholderJournal::entries()) {
            if (e.screen == screen && e.call == "setData")
                out.push_back(e.key + " " +
                              base::Json::stringify(qz::ui::data::ManagerSupport::plain(e.data)).value_or(""));
        }
        return out;
    }
};

TEST_F(FBDataManagerTest, RequestsGoOutAsTheServerReadsThem)
{
    fbm().requestOpenFB();
    fbm().requestSubFB(7);
    fbm().resetSubFB(7);
    // The dungeon's id travels as `chapter`. The third argument, the stars, stays on the client
    // and is absent from the body.
    fbm().requestFight(7, 2, 2);
    EXPECT_THAT(sentWithBodies(),
                ElementsAre("99/1 {}", "99/2 {\"id\":7}", "99/5 {\"id\":7}", "99/3 {\"chapter\":7,\"mission\":2}"));
}

TEST_F(FBDataManagerTest, TheRowsShowTheMissionsClearedAndTheNextOne)
{
    // State 1 is the header, 2 a mission and 4 the footer. With stars 3, 1, 0, 0 the cleared
    // missions 0 and 1 are shown and then mission 2 as the next one, while mission 3 stays hidden.
    // With no missions listed the first is still offered, with 0 stars. For dungeon 0 the footer's
    // id and the rows' chapter read 1.
    const struct {
        std::int32_t id;
        std::vector<std::int32_t> stars;
        std::vector<std::string> states, ids, missionStars;
        const char* chapter;
    } cases[] = {
        {7, {3, 1, 0, 0}, {"1", "2", "2", "2", "4"}, {"undefined", "0", "1", "2", "7"}, {"3", "1", "0"}, "7"},
        {7, {0, 0}, {"1", "2", "4"}, {"undefined", "0", "7"}, {"0"}, "7"},
        {7, {}, {"1", "2", "4"}, {"undefined", "0", "7"}, {"0"}, "7"},
        // Every mission cleared: the next one past the table's last is not there.
        {7,
         {3, 3, 3, 3},
         {"1", "2", "2", "2", "2", "4"},
         {"undefined", "0", "1", "2", "3", "7"},
         {"3", "3", "3", "3"},
         "7"},
        {0, {0}, {"1", "2", "4"}, {"undefined", "0", "1"}, {"0"}, "1"},
    };
    for (const auto& c : cases) {
        fbm().fbSubData = progress(c.id, c.stars);
        const auto rows = fbm().getFBSubListData(c.id, nullptr, 9);
        EXPECT_EQ(column(rows, "state"), c.states) << c.id << " " << c.stars.size();
        EXPECT_EQ(column(rows, "id"), c.ids) << c.id << " " << c.stars.size();
        std::vector<std::string> stars;
        for (const auto& row : rows) {
            // Header and footer have no stars, so only the mission rows are gathered and checked.
            if (row.get("state").toInt() != 2) continue;
            stars.push_back(row.get("star").toString());
            EXPECT_EQ(row.get("chapter").toString(), c.chapter);
            EXPECT_EQ(row.get("poolid").toInt(), 9);
        }
        EXPECT_EQ(stars, c.missionStars) << c.id;
        EXPECT_EQ(rows.back().get("flag").toString(), "return");
        EXPECT_EQ(rows.back().get("bg").toString(), "txt_return");
        EXPECT_EQ(rows.front().get("title").toString(), c.id == 7 ? "d7" : "d0");
    }

    // The rows' fields: the table's record with its boss level limited, the server's entry beside it.
    fbm().fbSubData = progress(7, {3, 1, 0, 0});
    const auto rows = fbm().getFBSubListData(7, nullptr, 9);
    // The boss level is held between 0 and 2, so 5 becomes 2 and -1 becomes 0. The background is
    // numbered one above the limited level: 2 gives list_3 and 0 gives list_1.
    EXPECT_THAT(column(rows, "bossLevel"), ElementsAre("undefined", "2", "0", "1", "undefined"));
    EXPECT_THAT(column(rows, "bg"), ElementsAre("title", "list_3", "list_1", "list_2", "txt_return"));
    EXPECT_THAT(column(rows, "title"), ElementsAre("d7", "m0", "m1", "m2", "undefined"));
    EXPECT_THAT(column(rows, "challengeTimes"), ElementsAre("undefined", "10", "11", "12", "undefined"));
    EXPECT_THAT(column(rows, "refreshCount"), ElementsAre("undefined", "20", "21", "22", "undefined"));
    EXPECT_EQ(rows[1].get("mobid").toString(), "60000001");
    EXPECT_EQ(rows[1].get("tili").toString(), "6");

    // A mission the progress does not list reads 0 from the server's side.
    fbm().fbSubData->chapters[0]->missions.array.resize(1);
    fbm().fbSubData->chapters[0]->missions.array.push_back(nullptr); // a missing entry counts as shown
    const auto short_ = fbm().getFBSubListData(7, nullptr, 9);
    EXPECT_THAT(column(short_, "challengeTimes"), ElementsAre("undefined", "10", "0", "0", "undefined"));
}

TEST_F(FBDataManagerTest, WithoutProgressOrRecordOnlyHeaderAndFooter)
{
    // The last case has progress with a cleared mission but an id missing from the table, so the
    // progress alone is not enough to build mission rows.
    const struct {
        std::shared_ptr<fb::FBSubData> progress;
        std::int32_t id;
        const char* label;
    } cases[] = {
        {nullptr, 7, "no progress"},
        {base::make<fb::FBSubData>(), 7, "no chapter"},
        {progress(9, {3}), 9, "no record"},
    };
    for (const auto& c : cases) {
        fbm().fbSubData = c.progress;
        // Moves the trace start forward, so each case has to leave its own trace and cannot pass
        // on that of the case before.
        mark();
        EXPECT_THAT(column(fbm().getFBSubListData(c.id, nullptr, 1), "state"), ElementsAre("1", "4")) << c.label;
        EXPECT_TRUE(std::any_of(traces.begin() + traceFrom, traces.end(), [](const std::string& t) {
            return t.find("FBDataManager.getFBSubListData") != std::string::npos;
        })) << c.label;
    }
}

TEST_F(FBDataManagerTest, AFightNeedsStaminaAndSetsTheSkipWaitByStars)
{
    // The skip wait lives in the shared war link and not in the manager, whose own `jumpRound`
    // stays at 4 throughout.
    auto& link = qz::common::WarDataLink::current();
    EXPECT_EQ(link.jumpRound(), 4);
    fbm().requestFight(7, 1, 0);
    EXPECT_EQ(link.jumpRound(), 4) << "no stars leave it";
    // A single point of stamina is enough to pass the check; the request is refused at 0.
    data()->player->tili = 1;
    fbm().requestFight(7, 1, 2);
    EXPECT_EQ(link.jumpRound(), 1);
    EXPECT_THAT(sent(), ElementsAre("99/3", "99/3"));
    EXPECT_EQ(fbm().jumpRound, 4) << "the manager's own is not the one set";

    data()->player->tili = 0;
    auto held = base::make<qz::net::data::player::BuyTiliRes>();
    held->total = 5;
    // A stale record with a total of 5. The refused fight must replace it with a fresh one reading
    // 0, so the pop-up does not start from old counts.
    data()->tili = held;
    mark();
    fbm().requestFight(7, 1, 3);
    EXPECT_THAT(sent(), ElementsAre("4/9")) << "only the pop-up's own query of today's counts";
    ASSERT_NE(data()->tili, nullptr);
    EXPECT_NE(data()->tili, held);
    EXPECT_EQ(data()->tili->total, 0);
    // Still the 1 set by the fight before: a refused fight leaves the skip wait alone whatever its
    // stars.
    EXPECT_EQ(link.jumpRound(), 1);
    EXPECT_THAT(log(), ElementsAre("TiLiAddPopWindow.new []"));
    EXPECT_EQ(kit::core::PopUpManager::popUps().size(), 1u);
    EXPECT_TRUE(fbm().tiliPop());
    // Closes the pop-up without going through the manager, so tiliPop() has to follow what is
    // really open and not a flag set on opening.
    qz::ui::data::Screens::closePopUps("TiLiAddPopWindow");
    EXPECT_FALSE(fbm().tiliPop()) << "closed by another road";
}

TEST_F(FBDataManagerTest, AMissionUpdateAmendsTheProgressAndIsDelivered)
{
    watch({"FBSubData"});
    fbm().fbSubData = progress(7, {3, 0});
    mark();
    auto update = mission(1, 2);
    // Both values differ from the 11 and 21 that mission() gives, so the checks below show that
    // all three fields are copied and not the stars alone.
    update->challenge = 1;
    update->refreshCount = 4;
    fbm().onUpdateMission(update);
    const auto& held = fbm().fbSubData->chapters[0]->missions;
    EXPECT_EQ(held[1]->star, 2);
    EXPECT_EQ(held[1]->challenge, 1);
    EXPECT_EQ(held[1]->refreshCount, 4);
    EXPECT_EQ(held[0]->star, 3);
    EXPECT_THAT(delivered(), ElementsAre("FBSubData"));

    // An unknown mission changes nothing and is still delivered.
    mark();
    // The whole progress is compared as text, so a change to any mission, or an added one, would
    // be noticed.
    const std::string before = base::Json::stringify(fbm().fbSubData->toValue()).value_or("");
    fbm().onUpdateMission(mission(5, 3));
    EXPECT_EQ(base::Json::stringify(fbm().fbSubData->toValue()).value_or(""), before);
    EXPECT_THAT(delivered(), ElementsAre("FBSubData"));

    // No dungeon entered: nothing to amend or deliver.
    fbm().fbSubData = nullptr;
    // Clears the earlier deliveries, so the empty list checked below speaks for this update alone.
    mark();
    fbm().onUpdateMission(mission(1, 3));
    EXPECT_THAT(delivered(), IsEmpty());
}

TEST_F(FBDataManagerTest, RepliesSwitchPagesAndHandTheirDataToThePageOnTheBoard)
{
    auto list = base::make<fb::FBData>();
    list->count = 2;
    // Off the board, nothing is made to take it.
    fbm().receiveFBResult(list);
    EXPECT_THAT(log(), ElementsAre("swapPage 9901"));
    EXPECT_THAT(handed("FBPage"), IsEmpty());
    EXPECT_EQ(fbm().fbData, list);

    onBoard("FBPage");
    fbm().receiveFBResult(list);
    // One entry after two replies: the first, received off the board, was not queued for later.
    // The leading space is the empty key.
    EXPECT_THAT(handed("FBPage"), ElementsAre(" {\"count\":2,\"fbs\":[]}"));

    onBoard("FBSubPage");
    mark();
    const auto p = progress(7, {3});
    fbm().receiveSubFBResult(p);
    // The reply also sets the page's current dungeon id, a static value that is read without a
    // page object.
    EXPECT_EQ(qz::idea::fb::FBSubPage::fbId(), 7);
    EXPECT_EQ(fbm().fbSubData, p);
    EXPECT_THAT(log(), ElementsAre("swapPage 9902"));
    const auto toSub = handed("FBSubPage");
    ASSERT_EQ(toSub.size(), 1u);
    // rfind with position 0 tests the beginning of the string alone: an empty key followed by a
    // JSON object. The fields themselves are covered by the row tests.
    EXPECT_EQ(toSub[0].rfind(" {", 0), 0u) << toSub[0];
}

} // namespace
} // namespace ui_test
