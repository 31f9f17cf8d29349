// The arena data manager: its requests as sent, the score and challenge replies against the stored
// panel, the points of a rank by the thresholds, the ranking rows of the arena and of the
// cross-server arena, the prize list and when the cross-server prizes join it, the exchange over
// fake effects, and the encouragement pop-up kept while it is open.
#include "qz/ui/data/ManagerFixture.h"

#include "kit/core/PopUpManager.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/PkDataManager.h"
#include "qz/ui/displays/kuafu/JiLiPopWindow.h"

#include <gmock/gmock.h>

#include <functional>

namespace ui_test {
namespace {

using data_test::FakeEffects;
using qz::ui::common::QZPopUpManager;
using qz::ui::data::PkDataManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace arena = qz::net::data::arena;

// The name follows from the rank, "p8" for rank 8, so a row in a list can be traced back to its
// player.
std::shared_ptr<arena::ArenaRecord> player(double rank, bool enemy = false)
{
    auto r = base::make<arena::ArenaRecord>();
    r->rank = rank;
    r->enemy = enemy;
    r->name = "p" + std::to_string(static_cast<int>(rank));
    return r;
}

std::shared_ptr<arena::ArenaScore> score(double rank, std::int32_t points, std::int32_t challenge)
{
    auto s = base::make<arena::ArenaScore>();
    s->rank = rank;
    s->score = points;
    s->challenge = challenge;
    return s;
}

// Handles the manager's replies directly, without a server. Requests, deliveries and windows are
// read back from the log, and time passes only through wait(), so delays can be checked to the
// millisecond.
class PkDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        // The thresholds are written out of order on purpose: the lists must come out right only
        // if the manager puts the keys in order as numbers.
        table("Arena", R"({"sections": {"RankPoint": {"100": 10, "10": 30, "50": 20},
            "prize": {"1": {"itemId": 1}, "2": {"itemId": 2}, "3": {"itemId": 3}, "4": {"itemId": 4}}}})");
        table("WorldArena", R"({"sections": {"RankPoint": {"100": 1, "10": 3, "50": 2},
            "prize": {"1": {"itemId": 11}, "2": {"itemId": 12}}}})");
        // The fakes record their calls in `effects` and are themselves collected in `made`,
        // through which a test plays the part of the loader and the player.
        FakeEffects::install(effects, made);
        start();
        // Drops what the start itself has logged, so that a test sees its own lines alone.
        mark();
    }
    static PkDataManager& pk() { return dynamic_cast<PkDataManager&>(*data()->pkData); }

    void wait(double ms)
    {
        // Moving the clock alone runs nothing: the loop has to turn once for the timers that are
        // now due. The 0 keeps it from waiting in real time.
        clock->advance(ms);
        loop->runOnce(0);
    }
    std::vector<std::string> linesWith(std::string_view part) const
    {
        std::vector<std::string> out;
        for (const auto& line : log()) {
            if (line.find(part) != std::string::npos) out.push_back(line);
        }
        return out;
    }
    static std::vector<std::string> prizeColumn(const base::Value& rows)
    {
        std::vector<std::string> out;
        rows.forEachElement([&out](const base::Value& row) {
            // "k" marks a cross-server prize and "a" one of the arena, as both tables use the same
            // ids.
            out.push_back((row.get("type").toString() == "kuafu" ? "k" : "a") + row.get("id").toString());
        });
        return out;
    }
    static std::shared_ptr<arena::ArenaPanel> panel(double rank)
    {
        auto p = base::make<arena::ArenaPanel>();
        p->rank = rank;
        p->level = 20;
        p->score = 7;
        return p;
    }

    std::vector<std::string> effects;
    std::vector<std::shared_ptr<FakeEffects>> made;
};

TEST_F(PkDataManagerTest, RequestsGoOutAsTheServerReadsThem)
{
    pk().requestOpen();
    pk().requestOpenPrize();
    pk().requestGainPrize(3);
    pk().requestKuaFuPkOpen();
    pk().requestKuaFuZhanBaoOpen();
    pk().requestWorldGainPrize(2);
    // Each line is the command followed by its body as JSON. Opening requests carry an empty
    // object, and the two prize requests carry the id under the same key.
    EXPECT_THAT(sentWithBodies(), ElementsAre("13/1 {}", "13/4 {}", "13/5 {\"prizeId\":3}", "13/21 {}", "13/22 {}",
                                              "13/28 {\"prizeId\":2}"));
}

TEST_F(PkDataManagerTest, AScoreAmendsTheStoredPanelAndIsDeliveredASecondLater)
{
    watch({"ArenaScore", "AreanPanelData"});
    for (const bool stored : {true, false}) {
        data()->saveClintData("AreanPanelData", stored ? base::Value(panel(40)) : base::Value());
        // Saving the panel can itself reach the watched keys, so the mark comes after it and the
        // checks below see the reply's deliveries alone.
        mark();
        // Moves the timer on between the rounds, so a value of `arenTime` left from an earlier
        // reply would not match.
        wait(5);
        const auto s = score(12, 99, 3);
        // The two replies take the same record and share the delay. The second round has no stored
        // panel, which must neither fail nor stop the delivery of the score.
        stored ? pk().onArenaScore(s) : pk().onArenaPrizePanel(s);
        EXPECT_EQ(pk().arenTime, platform::getTimer());
        EXPECT_THAT(delivered(), IsEmpty()) << "the panel is amended, not delivered";
        if (stored) {
            const auto p = qz::ui::data::ManagerSupport::stored<arena::ArenaPanel>("AreanPanelData");
            ASSERT_TRUE(p);
            // The panel was saved with rank 40 and score 7, so 12, 99 and 3 can only come from the
            // reply.
            EXPECT_EQ(p->rank, 12);
            EXPECT_EQ(p->score, 99);
            EXPECT_EQ(p->challenge, 3);
        }
        // 999 ms and then 1 ms more fix the delay at exactly 1000 ms.
        wait(999);
        EXPECT_THAT(delivered(), IsEmpty());
        wait(1);
        EXPECT_THAT(delivered(), ElementsAre("ArenaScore")) << stored;
    }
}

TEST_F(PkDataManagerTest, ChallengeItemWillAndFightReplies)
{
    data()->saveClintData("AreanPanelData", panel(40));
    watch({"ArenaJinJiCount"});
    mark();
    auto c = base::make<arena::ArenaChallenge>();
    c->remainCount = 6;
    pk().onArenaGainTzfResult(c);
    EXPECT_THAT(delivered(), ElementsAre("ArenaJinJiCount"));
    // The reply's remaining count is written into the stored panel as well as delivered, so the
    // two stay in step.
    EXPECT_EQ(qz::ui::data::ManagerSupport::stored<arena::ArenaPanel>("AreanPanelData")->challenge, 6);

    mark();
    auto will = base::make<arena::BuyYiZhiRes>();
    will->total = 5;
    pk().onArenaQueryBuyYiZhiResult(will);
    const auto opened = linesWith("HuiFuYiZhiWindow");
    ASSERT_FALSE(opened.empty());
    EXPECT_THAT(opened[0], HasSubstr("\"total\":5"));
    EXPECT_TRUE(qz::ui::data::Screens::openPopUp("HuiFuYiZhiWindow"));

    mark();
    auto fight = base::make<arena::ArenaFightResult>();
    fight->win = true;
    pk().onArenaFightResult(fight);
    // Counts only traces since the last mark. The fight reply is checked by its trace alone, which
    // has to name the handler at its start and carry the result.
    const auto fightTraces = std::count_if(traces.begin() + traceFrom, traces.end(), [](const std::string& t) {
        return t.rfind("ModArena.onArenaFightResult {", 0) == 0 && t.find("\"win\":true") != std::string::npos;
    });
    EXPECT_EQ(fightTraces, 1);
}

TEST_F(PkDataManagerTest, TheRepliesThatEndAWaitHideTheBusyIndicator)
{
    using qz::ui::common::Loading;
    // A panel is stored because some of these replies amend it.
    data()->saveClintData("AreanPanelData", panel(40));
    const struct {
        const char* reply;
        std::function<void()> handle;
    } cases[] = {
        {"score", [] { pk().onArenaScore(score(3, 1, 1)); }},
        {"prize panel", [] { pk().onArenaPrizePanel(score(3, 1, 1)); }},
        {"challenge item", [] { pk().onArenaGainTzfResult(base::make<arena::ArenaChallenge>()); }},
        {"will", [] { pk().onArenaQueryBuyYiZhiResult(base::make<arena::BuyYiZhiRes>()); }},
        {"exchange", [] { pk().onArenaGainPrizeResult(base::make<arena::ArenaPrize>()); }},
    };
    for (const auto& c : cases) {
        // Shown again for each case, since the reply before has hidden it; the ASSERT makes sure
        // that the check after the handler can fail.
        Loading::showLoading();
        ASSERT_TRUE(Loading::isLoading()) << c.reply;
        c.handle();
        EXPECT_FALSE(Loading::isLoading()) << c.reply;
    }
}

TEST_F(PkDataManagerTest, ARankTakesTheFirstThresholdAtOrAboveIt)
{
    // The rows are passed in rising order, which the search relies on because it takes the first
    // key that is not below the rank.
    const base::Value rows = base::Value::array(
        {base::Value::object({{"key", "5"}, {"score", 50}}), base::Value::object({{"key", "10"}, {"score", 30}}),
         base::Value::object({{"key", "50"}, {"score", 20}}), base::Value::object({{"key", "100"}, {"score", 10}})});
    // Rank 5 still belongs to key 5, while 6 moves on to key 10 and gets 30. Rank 51 passes 50 and
    // gets the 10 of key 100. Rank 500 is beyond the last key and takes the last row's points
    // instead of none.
    const struct {
        std::int32_t rank, exp;
    } cases[] = {{0, 50}, {5, 50}, {6, 30}, {10, 30}, {51, 10}, {100, 10}, {500, 10}};
    for (const auto& c : cases) EXPECT_EQ(PkDataManager::getRankExp(c.rank, rows), c.exp) << c.rank;
    EXPECT_EQ(PkDataManager::getRankExp(3, base::Value::array()), 0) << "no thresholds";

    // From the table, whose keys are ordered as numbers ("100" after "50").
    auto p = panel(0);
    p->showPlayers.array = {player(51)};
    p->weakPlayers.array = {player(500)};
    const auto list = pk().getArenaListData(p, nullptr, 4);
    // The player at 51 falls under key 100, the own rank 0 under key 10, and 500 takes the last
    // key. Ordered as text the keys would run 10, 100, 50, and rank 500 would get 20.
    EXPECT_THAT(column(list, "exp"), ElementsAre("10", "30", "10"));
}

TEST_F(PkDataManagerTest, TheArenaListRunsFromTheStrongerToTheWeakerPlayers)
{
    auto p = panel(20);
    p->showPlayers.array = {player(1)};
    p->enemyPlayers.array = {player(8)};
    // Both come from the same list, but the second has the enemy flag set, which turns its row
    // from "attack" into "beatback".
    p->challengePlayers.array = {player(15), player(16, true)};
    p->weakPlayers.array = {player(25)};
    const auto list = pk().getArenaListData(p, nullptr, 4);
    EXPECT_THAT(column(list, "type"), ElementsAre("show", "beatback", "attack", "beatback", "me", "lower"));
    EXPECT_THAT(column(list, "rank"), ElementsAre("1", "8", "15", "16", "20", "25"));
    // The pool id given to the call goes into the rows of other players; the own row has none.
    EXPECT_THAT(column(list, "poolid"), ElementsAre("4", "4", "4", "4", "undefined", "4"));
    EXPECT_EQ(list->data().get(std::size_t{0}).get("name").toString(), "p1");
    EXPECT_FALSE(list->data().get(std::size_t{1}).has("canTiaoZhan")) << "the arena has no challenge window";

    // Without the enemy list the row of rank 8 goes, while rank 16 remains "beatback", since its
    // kind comes from the player's flag and not from the list.
    p->enemyPlayers.array.clear();
    EXPECT_THAT(column(pk().getArenaListData(p, nullptr, 4), "type"),
                ElementsAre("show", "attack", "beatback", "me", "lower"));
    // A missing panel gives an empty list, not a null one.
    EXPECT_THAT(column(pk().getArenaListData(nullptr, nullptr, 4), "type"), IsEmpty());
}

TEST_F(PkDataManagerTest, TheCrossServerListMarksTheFiveRanksAbove)
{
    const struct {
        double own;
        std::vector<double> ranks;
        std::vector<std::string> marks;
        // With own rank 10 the marked ranks are 5 to 9: 4 is too far up and 10 is not above. Own
        // rank 0 counts as standing just below 100, so 96 to 100 are marked, yet it earns "0"
        // points, unlike in the arena. With own rank 3 there are just two ranks above.
        const char* ownExp;
    } cases[] = {
        {10, {4, 5, 9, 10}, {"0", "1", "1", "0"}, "3"},
        {0, {95, 96, 100, 101}, {"0", "1", "1", "0"}, "0"},
        {3, {1, 2, 3}, {"1", "1", "0"}, "3"},
    };
    for (const auto& c : cases) {
        auto p = panel(c.own);
        p->open = 1;
        p->showPlayers.array = {player(c.ranks.front() - 1)};
        // The ranks alternate between the challenge and the enemy list, so the marks are checked
        // in rows from both.
        for (std::size_t i = 0; i < c.ranks.size(); ++i)
            (i % 2 ? p->enemyPlayers : p->challengePlayers).array.push_back(player(c.ranks[i]));
        p->weakPlayers.array = {player(200)};
        const auto list = pk().getArenaKuaFuListData(p, nullptr, 4);
        std::vector<std::string> marks(c.ranks.size());
        std::string ownExp;
        for (const auto& row : list->data().elements()) {
            const std::string type = row.get("type").toString();
            if (type == "me") ownExp = row.get("exp").toString();
            // The top players, the weaker ones and the own row cannot be challenged from here, so
            // the key is absent altogether rather than "0".
            if (type == "show" || type == "lower" || type == "me") {
                EXPECT_FALSE(row.has("canTiaoZhan")) << type;
                continue;
            }
            EXPECT_EQ(row.get("open").toString(), "1");
            const double rank = row.get("rank").toNumber();
            // Rows are matched by rank, because splitting the ranks over two lists means that the
            // rows do not come in the order of the case.
            for (std::size_t i = 0; i < c.ranks.size(); ++i) {
                if (c.ranks[i] == rank) marks[i] = row.get("canTiaoZhan").toString();
            }
        }
        EXPECT_EQ(marks, c.marks) << c.own;
        EXPECT_EQ(ownExp, c.ownExp) << c.own;
    }
}

TEST_F(PkDataManagerTest, PrizesLeftAndWhereTheCrossServerOnesGo)
{
    auto s = score(1, 10, 0);
    s->kuafuScore = 4;
    // "0" with no list of servers keeps the cross-server arena closed, so at first only the prizes
    // of the arena appear.
    data()->gameConfig = base::Value::object({{"kuafu", base::Value::object({{"allopen", "0"}})}});
    s->gainedPrize.array = {2};
    EXPECT_THAT(prizeColumn(pk().getPrizeListData(s)), ElementsAre("a1", "a3", "a4"));
    // The gained ids are compared with their type: the number 2 removes prize 2, the text "2"
    // removes nothing.
    s->gainedPrize.array = {"2"};
    EXPECT_THAT(prizeColumn(pk().getPrizeListData(s)), ElementsAre("a1", "a2", "a3", "a4")) << "text matches nothing";
    const base::Value first = pk().getPrizeListData(s).get(std::size_t{0});
    EXPECT_EQ(first.get("score").toString(), "10");
    EXPECT_EQ(first.get("kuafuScore").toString(), "4");
    EXPECT_EQ(first.get("itemId").toString(), "1");

    data()->gameConfig = nullptr;
    s->gainedPrize.array = {4};
    // Without a configuration the cross-server arena is open. Prize 4 is already gained, which
    // leaves a1, a2 and a3, and the cross-server prizes are then put in one by one at position 2:
    // k1 first, then k2 in front of it.
    EXPECT_THAT(prizeColumn(pk().getPrizeListData(s)), ElementsAre("a1", "a2", "k2", "k1", "a3"));

    table("Arena", R"({"sections": {"prize": {}}})");
    table("WorldArena", R"({"sections": {"prize": {"1": {}, "2": {}, "3": {}, "4": {}}}})");
    // The tables have been read earlier in this test, so the caches are cleared to make the new
    // ones count.
    qz::common::dat::DatTool::clearCaches();
    // The same insertion with no arena prizes: k1 and k2 fill positions 0 and 1, k3 lands at 2,
    // and k4 is put in at 2 before it. The gained id 4 does not remove k4, as it refers to the
    // arena's prizes.
    EXPECT_THAT(prizeColumn(pk().getPrizeListData(s)), ElementsAre("k1", "k2", "k4", "k3"));
}

TEST_F(PkDataManagerTest, TheCrossServerArenaOpensByTheConfiguration)
{
    // The own id that is looked for among the `serverids`: the list with 1 opens the arena, the
    // one with just "2" does not. It is a global value, so it is set back at the end for the tests
    // that follow.
    qz::common::Constants::Config_Channel = 1;
    const auto kuafu = [](const char* json) { return base::Value::object({{"kuafu", base::Json::parse(json)}}); };
    const struct {
        base::Value config;
        bool open;
        const char* label;
    } cases[] = {
        {nullptr, true, "no configuration"},
        {base::Value::object(), true, "no kuafu"},
        {kuafu(R"({"allopen": "0", "serverids": []})"), false, "closed, no ids"},
        {kuafu(R"({"allopen": "0"})"), false, "closed, no list"},
        {kuafu(R"({"allopen": 1})"), true, "open as a number"},
        {kuafu(R"({"allopen": "0", "serverids": [{"serverid": "2"}, {"serverid": 1}]})"), true, "listed"},
        {kuafu(R"({"allopen": "0", "serverids": [{"serverid": "2"}]})"), false, "not listed"},
    };
    for (const auto& c : cases) {
        data()->gameConfig = c.config;
        EXPECT_EQ(PkDataManager::canOpenKuaFuPk(), c.open) << c.label;
    }
    qz::common::Constants::Config_Channel = 0;
}

TEST_F(PkDataManagerTest, TheExchangeResultShowsOnceItsEffectHasPlayed)
{
    // The queue is shared by the whole program, so the checks compare with its length at the start
    // instead of expecting it to be empty.
    const std::size_t queued = QZPopUpManager::delayPopWindow().size();
    auto prize = base::make<arena::ArenaPrize>();
    prize->prizeId = 3;
    pk().onArenaGainPrizeResult(prize);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->keys.get(std::size_t{0}).get("effectKey").toInt(),
              qz::skills::effects::EffectFactory::KEY_GetJuanZhou);
    EXPECT_EQ(QZPopUpManager::delayPopWindow().size(), queued + 1);
    EXPECT_FALSE(qz::ui::data::Screens::openPopUp("PkPrizeGetResultPop")) << "queued, not shown";
    // The window waits for two steps of the effect: loading starts it, and its end takes the
    // window off the queue and opens it. Until then the pop-up must not be found.
    made[0]->loaded();
    EXPECT_THAT(effects, ElementsAre("start 0"));
    made[0]->end(0);
    EXPECT_TRUE(qz::ui::data::Screens::openPopUp("PkPrizeGetResultPop"));
    EXPECT_EQ(QZPopUpManager::delayPopWindow().size(), queued);

    // A second exchange ends the first's effect.
    pk().onArenaGainPrizeResult(prize);
    // Taken after the second exchange, whose effect has neither loaded nor ended, so the lines
    // that follow belong to the third one clearing it away.
    const std::size_t before = effects.size();
    pk().onArenaGainPrizeResult(prize);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(effects.begin() + before, effects.end()), ElementsAre("stopAll", "clear"));
}

TEST_F(PkDataManagerTest, TheEncouragementPopUpIsRefreshedOnlyWhileOpen)
{
    auto attrs = base::make<arena::Attributes>();
    attrs->hp = "3";
    // No window has been opened yet, so new player data must not create one.
    pk().updatePlayerData(base::Value::object());
    EXPECT_THAT(linesWith("JiLiPopWindow"), IsEmpty());
    pk().showJiLiPopWindow(attrs);
    auto second = base::make<arena::Attributes>();
    second->hp = "4:8";
    // The window is still open from the first call, so this one hands it the new status instead of
    // opening another.
    pk().showJiLiPopWindow(second);
    pk().updatePlayerData(base::Value::object({{"4", 5}}));
    const auto lines = linesWith("JiLiPopWindow");
    ASSERT_EQ(lines.size(), 1u) << "one window";
    EXPECT_THAT(lines[0], HasSubstr("JiLiPopWindow.new"));
    const auto open = std::dynamic_pointer_cast<qz::ui::displays::kuafu::JiLiPopWindow>(
        qz::ui::data::Screens::openPopUp("JiLiPopWindow"));
    ASSERT_NE(open, nullptr);
    // Compares pointers: the window holds the very record of the second call, and the update of
    // the player data has not replaced it.
    EXPECT_EQ(open->data(), second) << "the second status handed to the open window";

    qz::ui::data::Screens::closePopUps("JiLiPopWindow");
    mark();
    // The window was closed without the manager being told, and still the update must not reach it
    // or open a new one.
    pk().updatePlayerData(base::Value::object());
    EXPECT_THAT(linesWith("JiLiPopWindow"), IsEmpty());
    pk().showJiLiPopWindow(attrs);
    EXPECT_THAT(linesWith("JiLiPopWindow.new"), testing::SizeIs(1)) << "closed by another road: a new one";
}

TEST_F(PkDataManagerTest, ACrossServerPrizeShowsItsItemAndTheNewPointsFollow)
{
    pk().onKuaFuPrizeResult(nullptr);
    // An empty reply does nothing at all: no window, no delivery, no trace.
    EXPECT_THAT(log(), IsEmpty());

    auto res = base::make<arena::WorldPrizeRes>();
    res->itemid = 24000058;
    res->count = 5;
    res->kuafuScore = 77;
    pk().onKuaFuPrizeResult(res); // no score stored: the item only
    EXPECT_THAT(itemLists(), testing::SizeIs(1));
    // The first item window is closed so that the second reply opens one of its own, which the
    // count below can find.
    qz::ui::data::Screens::closePopUps("LiBaoInfoWindow");

    const auto s = score(4, 10, 1);
    data()->saveClintData("ArenaScore", s);
    watch({"ArenaScore"});
    mark();
    pk().onKuaFuPrizeResult(res);
    const auto opened = itemLists();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_THAT(opened[0], HasSubstr("\"quantity\":5"));
    EXPECT_THAT(opened[0], HasSubstr("\"bag\""));
    // `s` is the record that was stored, so the new points are written into it in place. The
    // delivery follows a second later, as with the arena's own score.
    EXPECT_EQ(s->kuafuScore, 77);
    wait(999);
    EXPECT_THAT(delivered(), IsEmpty());
    wait(1);
    EXPECT_THAT(delivered(), ElementsAre("ArenaScore"));
}

TEST_F(PkDataManagerTest, ReportRowsKeepTheListsOrder)
{
    auto list = base::make<arena::ReportList>();
    // The ids fall from 9 to 4, so sorting them upwards would show. With rank1 set to the id plus
    // 1, the rows must read 10 and 5, which ties each field to its own report.
    for (const std::int32_t id : {9, 4}) {
        auto r = base::make<arena::ReportRecord>();
        r->reportId = id;
        r->rank1 = id + 1;
        list->reports.array.push_back(r);
    }
    const auto rows = pk().getZhanBaoListData(list, nullptr, 6);
    EXPECT_THAT(column(rows, "reportId"), ElementsAre("9", "4"));
    EXPECT_THAT(column(rows, "rank1"), ElementsAre("10", "5"));
    EXPECT_THAT(column(rows, "poolid"), ElementsAre("6", "6"));
    EXPECT_EQ(pk().getZhanBaoListData(nullptr, nullptr, 6)->length(), 0);
}

} // namespace
} // namespace ui_test
