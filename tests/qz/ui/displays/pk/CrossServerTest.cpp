// The arena page's cross-server tabs over the stand-in's answers: the cross-server arena (its
// panel asked for on every addition, the status line, the challenge window of the rows, the jump to
// the own row, the inspire button and a closed arena) and the battle reports (asked for on every
// addition, the rows, a watched report and a challenge both playing on "07").
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/displays/kuafu/JiLiPopWindow.h"
#include "qz/ui/displays/kuafu/KuaFuPkListRender.h"
#include "qz/ui/displays/kuafu/KuaFuPkView.h"
#include "qz/ui/displays/kuafu/ZhanBaoListRender.h"
#include "qz/ui/displays/kuafu/ZhanBaoView.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::kuafu::JiLiPopWindow;
using qz::ui::displays::kuafu::KuaFuPkListRender;
using qz::ui::displays::kuafu::KuaFuPkView;
using qz::ui::displays::kuafu::ZhanBaoView;
using ::testing::ElementsAre;

// A cross-server panel: the player at `rank`, with `shown`, `enemies`, `targets` (ranked from
// `firstTarget` up) and `weaker` players.
base::Value kuafuPanel(double rank, int open, int shown, int enemies, int targets, int weaker, int firstTarget = 1)
{
    // The challenges left (4) and the score (90) are the same in every panel; a test varies only
    // the rank, the open flag and the lists.
    base::Value panel = base::Value::object({{"rank", rank}, {"challenge", 4}, {"open", open}, {"score", 90}});
    // Counts on across all four lists, so no two players share an id or a name. With 4 shown and 2
    // enemies the first target is 20007.
    int player = 1;
    // Captures by reference, since each call moves the shared counter on and adds its list to the
    // panel.
    const auto players = [&](const char* key, int count, int fromRank) {
        base::Value list = base::Value::array();
        for (int i = 0; i < count; ++i, ++player) {
            list.push(base::Value::object({{"serverid", 2},
                                           {"playerid", 20000 + player},
                                           {"name", "忍者" + std::to_string(player)},
                                           {"level", 40},
                                           {"rank", fromRank + i},
                                           {"faces", base::Value::array({1001})},
                                           {"enemy", false}}));
        }
        panel.set(key, list);
    };
    // Ranks start at 1 for the shown players, 50 for the enemies and 200 for the weaker ones.
    // kuafuPanel(30, 1, 4, 2, 5, 3, 25) gives ranks 1 to 4, 50 and 51, 25 to 29, and 200 to 202.
    players("showPlayers", shown, 1);
    players("enemyPlayers", enemies, 50);
    players("challengePlayers", targets, firstTarget);
    players("weakPlayers", weaker, 200);
    return panel;
}

class CrossServerTest : public PkFixture {
protected:
    void SetUp() override
    {
        // The base goes first, because the guide and the player set below belong to what it
        // prepares.
        PkFixture::SetUp();
        finishGuide();
        playerAt(25);
    }
    // "05" on tab `tab`.
    void openOn(std::int32_t tab)
    {
        // Set before the page opens, so that it comes up on this tab and the first request already
        // belongs to it.
        pk().curPageIndex = tab;
        go("05");
        ASSERT_NE(page(), nullptr);
    }
    static std::shared_ptr<KuaFuPkView> kuafu()
    {
        const auto shown = page();
        // The views are numbered like the tabs: 2 is the arena, 3 the reports. The cast gives null
        // if another kind of view stands there.
        return shown ? std::dynamic_pointer_cast<KuaFuPkView>(shown->view(2)) : nullptr;
    }
    static std::shared_ptr<ZhanBaoView> reports()
    {
        const auto shown = page();
        return shown ? std::dynamic_pointer_cast<ZhanBaoView>(shown->view(3)) : nullptr;
    }
    void deliver(const char* key, const base::Value& json)
    {
        data().saveClintData(key, json);
        handle().sendDataToUI(key, json, 0);
        run();
    }
    // The bodies of the requests of module 13, action `act`, since trace `from`.
    std::vector<std::string> asked(std::size_t from, int act) const
    {
        std::vector<std::string> out;
        for (const auto& b : bodies(from)) {
            // Matches at the start only, and the space after the action keeps 13/2 from also
            // finding 13/21.
            if (b.rfind("13/" + std::to_string(act) + " ", 0) == 0) out.push_back(b);
        }
        return out;
    }
    // The first drawn row of `type`, scrolled into view.
    KuaFuPkListRender& rowOf(const std::string& type)
    {
        auto& list = *kuafu()->list();
        const auto rows = list.dataProvider();
        // Without a data provider the loop is skipped and the search ends in the failure below.
        for (std::int32_t i = 0; rows && i < rows->length(); ++i) {
            if (rows->getItemAt(i).get("type").toString() != type) continue;
            list.scrollToDisplayIndex(i);
            run();
            // The index c counts the drawn rows and i the entries, and the two need not agree. The
            // right row is therefore found by comparing its data with the entry. The scan ends at
            // the first index with no row.
            for (std::int32_t c = 0; list.getRenderByIndex(c); ++c) {
                auto* row = dynamic_cast<KuaFuPkListRender*>(list.getRenderByIndex(c).get());
                if (row && row->data() == rows->getItemAt(i)) return *row;
            }
        }
        ADD_FAILURE() << "no row " << type;
        // A reference has to be returned and there is none to give, so the throw ends the test
        // after the failure is recorded.
        throw std::runtime_error("no row");
    }
};

TEST_F(CrossServerTest, TheArenaAsksForItsPanelOnEveryAdditionAndShowsTheStandIns)
{
    std::size_t from = traces.size();
    openOn(2);
    // Asked for as soon as the tab is added, before any answer has come.
    EXPECT_THAT(asked(from, 21), ElementsAre("13/21 {}"));
    answer(13, 21);
    run();
    ASSERT_NE(kuafu(), nullptr);
    EXPECT_EQ(kuafu()->stateTxt()->text(), "当前排名：12         当前剩余挑战次数：5");
    ASSERT_NE(kuafu()->list()->dataProvider(), nullptr);
    EXPECT_GT(kuafu()->list()->dataProvider()->length(), 0);
    EXPECT_TRUE(kuafu()->jiliBtn()->visible());

    tapTab(3);
    // Taken after leaving the tab, so only the return to it is counted.
    from = traces.size();
    tapTab(2);
    EXPECT_THAT(asked(from, 21), ElementsAre("13/21 {}")) << "again on the re-add";
}

TEST_F(CrossServerTest, TheChallengeWindowIsTheFivePlacesAboveThePlayer)
{
    openOn(2);
    struct Case {
        double rank;
        int firstTarget;
        std::vector<std::string> open; // the targets' canTiaoZhan, in order
        const char* ownExp;
    };
    // Open are the ranks from five above the player up to the one directly above. At rank 10 that
    // is 5 to 9, so of the targets 3 to 10 the first two and the last, the player's own rank, stay
    // shut. Rank 0 means unranked and counts as 101, which opens 96 to 100.
    const Case cases[] = {
        {0, 94, {"0", "0", "1", "1", "1", "1", "1"}, "0"}, // ranks 94 to 100 against 101
        {10, 3, {"0", "0", "1", "1", "1", "1", "1", "0"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // One enemy is added so that the list holds a revenge row, and there are as many targets
        // as the case has expected flags.
        deliver("kuaFuPkPlayer", kuafuPanel(c.rank, 1, 0, 1, int(c.open.size()), 0, c.firstTarget));
        const auto rows = kuafu()->list()->dataProvider();
        ASSERT_NE(rows, nullptr);
        std::vector<std::string> open;
        for (std::int32_t i = 0; i < rows->length(); ++i) {
            const base::Value r = rows->getItemAt(i);
            if (r.get("type").toString() == "attack") open.push_back(r.get("canTiaoZhan").toString());
            // The flag is 0 for a revenge at any rank, and yet its row has a button, as the end of
            // the test shows. That button must not be tied to canTiaoZhan.
            if (r.get("type").toString() == "beatback") {
                EXPECT_EQ(r.get("canTiaoZhan").toString(), "0");
            }
            if (c.ownExp && r.get("type").toString() == "me") {
                EXPECT_EQ(r.get("exp").toString(), c.ownExp);
            }
        }
        EXPECT_EQ(open, c.open);
    }
    EXPECT_NE(rowOf("beatback").btn(), nullptr) << "a revenge while the arena is open";
}

TEST_F(CrossServerTest, TheJumpScrollsToTheOwnRowAndHidesUntilTheNextData)
{
    openOn(2);
    const auto view = kuafu();
    ASSERT_NE(view, nullptr);
    // There is no list to scroll yet, so the handler has to cope with a missing data provider.
    touch(*view->downBtn(), "began");
    touch(*view->downBtn(), "ended");
    run();
    EXPECT_FALSE(view->downBtn()->visible()) << "before any panel it only hides";
    EXPECT_EQ(view->list()->dataProvider(), nullptr);

    // The player's row comes after the 4 shown players, the 2 enemies and the 5 targets, so its
    // index is 11; the 3 weaker ones follow it.
    deliver("kuaFuPkPlayer", kuafuPanel(30, 1, 4, 2, 5, 3, 25));
    EXPECT_TRUE(view->downBtn()->visible()) << "shown again by the data";
    EXPECT_DOUBLE_EQ(view->downBtn()->scaleY(), -1);
    // Back to the top, so that the position measured afterwards can only come from the jump.
    view->list()->setVerticalScrollPosition(0);
    tap(*view->downBtn());
    EXPECT_FALSE(view->downBtn()->visible());
    // Eleven rows of 150 lie above the own row, brought to the screen's scale.
    EXPECT_DOUBLE_EQ(view->list()->verticalScrollPosition(), 11 * 150 * qz::common::Constants::uiScale());
}

TEST_F(CrossServerTest, TheInspireButtonOpensTheInspirationAndAClosedArenaHidesItForGood)
{
    openOn(2);
    deliver("kuaFuPkPlayer", kuafuPanel(30, 1, 0, 0, 2, 0, 25));
    const auto view = kuafu();
    std::size_t from = traces.size();
    tap(*view->jiliBtn());
    // The tap only asks for the status; the window opens with the answer.
    EXPECT_THAT(asked(from, 24), ElementsAre("13/24 {}"));
    answer(13, 24);
    run();
    EXPECT_EQ(open<JiLiPopWindow>().size(), 1u);
    closeAll();

    // The second argument, 0, closes the arena. One player in each other list makes sure that rows
    // without a challenge button exist to be looked at.
    deliver("kuaFuPkPlayer", kuafuPanel(30, 0, 1, 1, 2, 1, 25));
    EXPECT_FALSE(view->jiliBtn()->visible());
    EXPECT_EQ(rowOf("attack").btn(), nullptr) << "no button while closed";
    EXPECT_NE(rowOf("me").btn(), nullptr) << "but the own refresh";
    // The arena is open again, but the same view leaves the button hidden. Only a newly made view
    // can show it once more.
    deliver("kuaFuPkPlayer", kuafuPanel(30, 1, 0, 0, 2, 0, 25));
    EXPECT_FALSE(view->jiliBtn()->visible()) << "hidden for the view's life";
}

TEST_F(CrossServerTest, AChallengeAndAWatchedReportPlayOnTheFightPage)
{
    openOn(2);
    answer(13, 21);
    run();
    data().player->yuanqi = 3;
    std::size_t from = traces.size();
    tap(*rowOf("attack").btn());
    EXPECT_THAT(asked(from, 25), ElementsAre(::testing::StartsWith("13/25 {\"rank\":")));
    answer(13, 25);
    run();
    EXPECT_EQ(root().nowPageIndex(), "07");

    // Leaves the fight page, otherwise the last check for "07" would hold without the report
    // having been played.
    go("05");
    tapTab(3);
    ASSERT_NE(reports(), nullptr);
    answer(13, 22);
    run();
    auto& list = *reports()->list();
    ASSERT_NE(list.dataProvider(), nullptr);
    ASSERT_EQ(list.dataProvider()->length(), 2);
    auto* row = list.getRenderByIndex(0).get();
    ASSERT_NE(row, nullptr);
    from = traces.size();
    // The cast to a reference throws if the row is of another kind, which fails the test at once.
    tap(*dynamic_cast<qz::ui::displays::kuafu::ZhanBaoListRender&>(*row).btn());
    EXPECT_THAT(asked(from, 23), ElementsAre(R"(13/23 {"reportId":501})"));
    answer(13, 23);
    run();
    EXPECT_EQ(root().nowPageIndex(), "07");
}

TEST_F(CrossServerTest, TheReportsAskOnEveryAdditionUnderTheirHeader)
{
    std::size_t from = traces.size();
    openOn(3);
    EXPECT_THAT(asked(from, 22), ElementsAre("13/22 {}"));
    ASSERT_NE(reports(), nullptr);
    // The header stands before any reports have arrived, since nothing has been answered yet.
    EXPECT_EQ(reports()->stateTxt()->text(), "可观看跨服竞技前10名的战斗情况");
    deliver("kuaFuPkZhanBao", base::Json::parse(R"({"reports": []})"));
    // No reports still give a data provider, one of length 0, where a null would mean that no data
    // came.
    ASSERT_NE(reports()->list()->dataProvider(), nullptr);
    EXPECT_EQ(reports()->list()->dataProvider()->length(), 0) << "an empty list under the header";

    tapTab(2);
    from = traces.size();
    tapTab(3);
    EXPECT_THAT(asked(from, 22), ElementsAre("13/22 {}"));
}

} // namespace
} // namespace ui_test
