// The fight result page "0701": the outcome by winner, rounds and type, the member rows, the four
// buttons and where close goes, the skip wait the buttons leave, a second report, the guide.
#include "qz/ui/displays/fight/FightFixture.h"

#include "tools/uiatlas/AtlasBuilder.h"

#include "qz/net/data/huodong/RoleExp.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/guide/GuideManager.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::common::WarDataLink;
using qz::ui::displays::guide::GuideManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Appends rows to the report's experience list, with exp counting up from 30 so that each row can
// be told apart. Rows from index levelUpFrom on go from level 5 to 6. The default of 99 means no
// row rises in the short lists used here. For example, gains(report, 5, 4) gives exp 30 to 34 and
// only the last row rises.
void gains(FightReport& report, std::int32_t count, std::int32_t levelUpFrom = 99)
{
    for (std::int32_t i = 0; i < count; ++i) {
        auto gain = base::make<qz::net::data::huodong::RoleExp>();
        gain->role = 1001 + i % 3;
        gain->exp = 30 + i;
        gain->level_before = 5;
        gain->level_after = i >= levelUpFrom ? 6 : 5;
        report.expGains.array.push_back(gain);
    }
}

// Appends members to report.result, which must already be set. Rounds repeat 0, 1, 2, 3, so five
// members get 0, 1, 2, 3, 0 and cover each value at least once.
void fallen(FightReport& report, std::int32_t count)
{
    for (std::int32_t i = 0; i < count; ++i) {
        auto member = base::make<qz::net::data::fight::FightReportMember>();
        member->role = 1001 + i % 3;
        member->rounds = i % 4;
        report.result->members.array.push_back(member);
    }
}

// Reads the drawn outcome back from the page's views as plain lists of strings, so the tests
// compare what is shown and not how the page holds it.
class FightResultPageTest : public FightTest {
protected:
    // The regions of the page's atlas drawn in the outcome, in order.
    std::vector<std::string> pictures(const FightResultPage& page) const
    {
        std::vector<std::string> out;
        for (const auto& view : page.views()) {
            const std::string region = regionOf(view.get(), page.getAtlas(FightResultPage::ATLAS));
            // Views without a region in this atlas come back as "" or "?" and are dropped, so an
            // exact count or the first entry concerns atlas pictures only.
            if (!region.empty() && region != "?") out.push_back(region);
        }
        return out;
    }
    // Text fields give their bare text and icon labels get the prefix "label ", so a gain such as
    // "label +12" cannot be mistaken for a plain text field with the same characters.
    std::vector<std::string> texts(const FightResultPage& page) const
    {
        std::vector<std::string> out;
        for (const auto& view : page.views()) {
            if (const auto* field = dynamic_cast<const engine::text::TextField*>(view.get()))
                out.push_back(field->text());
            if (const auto* label = dynamic_cast<const qz::ui::components::QZIconLabel*>(view.get()))
                out.push_back("label " + label->text());
        }
        return out;
    }
    void press(const std::shared_ptr<qz::ui::components::QZButton>& button)
    {
        // A fatal assertion in a helper leaves only the helper: the test is marked failed but
        // carries on after the call.
        ASSERT_NE(button, nullptr);
        tapOn(*button);
    }
    qz::ui::data::WarDataManager& war() { return dynamic_cast<qz::ui::data::WarDataManager&>(*data()->warData); }
};

// A round count the server never sends (0 or below) shows three stars, not one for each unit below
// four.
TEST_F(FightResultPageTest, VictoriesShowAStarForEachRoundUnderFour)
{
    struct Case {
        std::int32_t rounds;
        std::size_t stars;
        const char* picture; // "" for a count without one
    };
    // The stars are 4 minus the rounds, kept between 0 and 3: one round gives 3, three rounds give
    // 1, four give none. Without the upper limit the last case would ask for 2000000004 stars.
    for (const Case c :
         {Case{1, 3, "win_1"}, Case{2, 2, "win_2"}, Case{3, 1, "win_3"}, Case{4, 0, ""}, Case{-2000000000, 3, ""}}) {
        // Taken before the page draws, so the search below sees only the traces this case adds.
        const std::size_t traced = traces.size();
        auto& page = resultWith(outcome(FightReport::TYPE_ARENA_FIGHT, 1, c.rounds));
        const auto drawn = pictures(page);
        EXPECT_EQ(std::size_t(std::count(drawn.begin(), drawn.end(), "star")), c.stars) << c.rounds;
        // For a case without a picture this looks for "", which pictures() never returns, so the
        // count is 0. The trace check below is what covers the missing picture.
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), c.picture), *c.picture ? 1 : 0) << c.rounds;
        EXPECT_EQ(drawn.front(), "title_win");
        EXPECT_THAT(drawn, Contains("lb_prize"));
        const std::string missing = "no picture \"win_" + std::to_string(c.rounds) + "\"";
        const bool traceOfMissing = std::any_of(traces.begin() + long(traced), traces.end(),
                                                [&](const std::string& t) { return t.find(missing) != t.npos; });
        EXPECT_EQ(traceOfMissing, !*c.picture);
        EXPECT_THAT(texts(page), Contains(std::to_string(c.rounds)));
        EXPECT_THAT(texts(page), Contains("label +12"));
        EXPECT_THAT(texts(page), Contains("label +340"));
    }
}

TEST_F(FightResultPageTest, AGateWarVictoryShowsItsJadeAndNoPrizesOrRowsAndCloseEndsTheBattleOnly)
{
    auto report = outcome(FightReport::TYPE_BATTLE_FIGHT, 1, 2);
    report->star = 3;
    // The rows are supplied on purpose: the empty cells below then come from the fight type and
    // not from an empty list.
    gains(*report, 3);
    auto& page = resultWith(report);
    // ElementsAre matches the whole list in order, so an additional prize label or member name
    // would fail here.
    EXPECT_THAT(texts(page), ElementsAre("2", "最终得勾玉:", "2×3"));
    const auto drawn = pictures(page);
    EXPECT_THAT(drawn, Not(Contains("lb_prize")));
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "star"), 3) << "two for the rounds, one beside the jade";
    EXPECT_THAT(page.cells(), IsEmpty());

    // The log and the sent requests are read from this mark on, so what the drawing caused does
    // not count towards the press.
    mark();
    press(page.closeBtn());
    EXPECT_EQ(sent().size(), 1u) << "the gate war is opened again";
    EXPECT_THAT(log(), Not(Contains("swapPage 03")));
    const auto lines = log();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("swapPage", 0) == 0; }), 1)
        << "only the gate war's own switch";
}

TEST_F(FightResultPageTest, DefeatButtonsByType)
{
    const double s = Constants::uiScale();
    auto& campaign = resultWith(outcome(FightReport::TYPE_QUEST, 2, 3));
    EXPECT_EQ(campaign.seeBtn(), nullptr);
    ASSERT_NE(campaign.strengthBtn(), nullptr);
    // With two buttons at the bottom, each stands 75 scaled units from its side. When the lineup
    // button joins them, as in the arena case below, the margin shrinks to 15 and that button is
    // centred.
    EXPECT_DOUBLE_EQ(campaign.replayBtn()->x(), 75 * s);
    EXPECT_DOUBLE_EQ(campaign.closeBtn()->x(), Constants::StageWidth - campaign.closeBtn()->width() - 75 * s);
    EXPECT_DOUBLE_EQ(campaign.strengthBtn()->y(), Constants::StageHeight - 220 * s);
    EXPECT_THAT(pictures(campaign), Contains("title_fail"));
    EXPECT_THAT(pictures(campaign), Contains("fail_3"));
    // Clearing result makes the next case start on a page of its own. The campaign reference must
    // not be used after this.
    result->dispose();
    result = nullptr;

    auto& arena = resultWith(outcome(FightReport::TYPE_ARENA_FIGHT, 2, 1));
    ASSERT_NE(arena.seeBtn(), nullptr);
    ASSERT_NE(arena.strengthBtn(), nullptr);
    EXPECT_DOUBLE_EQ(arena.replayBtn()->x(), 15 * s);
    EXPECT_DOUBLE_EQ(arena.closeBtn()->x(), Constants::StageWidth - 15 * s - arena.closeBtn()->width());
    EXPECT_DOUBLE_EQ(arena.seeBtn()->x(), (Constants::StageWidth - arena.seeBtn()->width()) * 0.5);

    // A winner that is neither side: the defeat without its buttons.
    auto& odd = resultWith(outcome(FightReport::TYPE_ARENA_FIGHT, 0, 1));
    // No dispose came before this outcome, so it is drawn over the arena one: the two additional
    // buttons must go and replay must return from 15 to 75.
    EXPECT_EQ(odd.seeBtn(), nullptr);
    EXPECT_EQ(odd.strengthBtn(), nullptr);
    EXPECT_THAT(pictures(odd), Contains("title_fail"));
    EXPECT_DOUBLE_EQ(odd.replayBtn()->x(), 75 * s) << "the buttons start each drawing at their first places";
}

TEST_F(FightResultPageTest, ViewLookupAsksForTheOpponentOrSaysItCannot)
{
    auto& page = resultWith(outcome(FightReport::TYPE_ARENA_FIGHT, 2, 1));
    mark();
    press(page.seeBtn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(::testing::StartsWith("9/5")));
    EXPECT_EQ(WarDataLink::current().jumpRound(), 4);

    auto none = outcome(FightReport::TYPE_ARENA_FIGHT, 2, 1);
    // Without rounds the report gives nothing to look the opponent up by, so the press must end in
    // the notice and send no request.
    none->rounds.array.clear();
    // The page stays the same object and only its outcome is redrawn, which is why page can still
    // be used below.
    resultWith(none);
    mark();
    press(page.seeBtn());
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(log(), Contains("showSystemNotice 该队伍无法查看阵容"));
}

TEST_F(FightResultPageTest, MemberRowsInTwoColumnsWithLevelsOrRounds)
{
    auto report = outcome(FightReport::TYPE_ARENA_FIGHT, 1, 2);
    gains(*report, 5, 4);
    auto& page = resultWith(report);
    ASSERT_EQ(page.cells().size(), 5u);
    // Rows fill from left to right: index 1 is in the right column at 340, and index 4 starts the
    // third row, back in the left column at 60.
    EXPECT_DOUBLE_EQ(page.cells()[4]->mx(), 60);
    EXPECT_DOUBLE_EQ(page.cells()[4]->my(), 510);
    EXPECT_DOUBLE_EQ(page.cells()[1]->mx(), 340);
    const auto shown = texts(page);
    EXPECT_THAT(shown, Contains("鸣风"));
    EXPECT_THAT(shown, Contains("label +34"));
    // The count is exact, so no other text may read "6". The round count is shown as text too, and
    // here it is 2.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "6"), 1) << "only the fifth rose a level";
    const auto rowPictures = pictures(page);
    EXPECT_EQ(std::count(rowPictures.begin(), rowPictures.end(), "point"), 1);

    auto defeat = outcome(FightReport::TYPE_ARENA_FIGHT, 2, 3);
    // The members' rounds run from 0 to 3, and the checks below take the pictures for both ends of
    // that range.
    fallen(*defeat, 5);
    resultWith(defeat);
    ASSERT_EQ(page.cells().size(), 5u) << "the outcome before was removed";
    const auto drawn = pictures(page);
    EXPECT_THAT(drawn, Contains("reasion_0"));
    EXPECT_THAT(drawn, Contains("reasion_3"));
    EXPECT_THAT(drawn, Not(Contains("win_2")));
    EXPECT_THAT(drawn, Not(Contains("point")));

    auto noList = outcome(FightReport::TYPE_ARENA_FIGHT, 1, 1);
    // The five rows of the defeat were still on the page, so this also shows that a redraw without
    // a list clears them.
    resultWith(noList);
    EXPECT_THAT(page.cells(), IsEmpty()) << "no experience list: no rows";
}

TEST_F(FightResultPageTest, CloseGoesByTypeOrToThePageOfOrigin)
{
    struct Case {
        std::int32_t type;
        const char* code; // "" for none
    };
    for (const Case c :
         {Case{1, "04"}, Case{2, "05"}, Case{4, "03"}, Case{5, "0502"}, Case{7, "09"}, Case{92, "9902"}, Case{6, ""}}) {
        auto& page = resultWith(outcome(c.type, 1, 1));
        mark();
        press(page.closeBtn());
        const auto lines = log();
        if (*c.code) {
            EXPECT_THAT(lines, Contains(std::string("swapPage ") + c.code)) << c.type;
        } else {
            EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) {
                return l.rfind("swapPage", 0) == 0;
            })) << c.type;
        }
        EXPECT_EQ(WarDataLink::current().jumpRound(), 4);
    }
    // A page of origin overrides the choice by type. The gate war is used because its close would
    // otherwise send a request, as the jade test shows.
    war().fightFromPage = "0108";
    auto& page = resultWith(outcome(FightReport::TYPE_BATTLE_FIGHT, 1, 1));
    mark();
    press(page.closeBtn());
    EXPECT_THAT(log(), Contains("swapPage 0108"));
    EXPECT_THAT(sent(), IsEmpty()) << "the page of origin comes first, even for the gate war";
    result->dispose();
    result = nullptr;
    // Disposing the page clears the origin, so it cannot steer the close of a later fight.
    EXPECT_EQ(war().fightFromPage, "");
}

TEST_F(FightResultPageTest, ReplayPlaysTheReportAgainWithNoSkipWaitAndStrengthenGoesToEquipment)
{
    auto report = outcome(FightReport::TYPE_ARENA_FIGHT, 2, 1);
    auto& page = resultWith(report);
    mark();
    press(page.replayBtn());
    EXPECT_THAT(log(), Contains("createFightView"));
    EXPECT_EQ(WarDataLink::current().jumpRound(), 0);
    mark();
    // Pressed after replay has left the wait at 0, so the 4 checked below must have been written
    // by this press.
    press(page.strengthBtn());
    EXPECT_THAT(log(), Contains("swapPage 0102"));
    EXPECT_EQ(WarDataLink::current().jumpRound(), 4);
}

TEST_F(FightResultPageTest, TheGuideRunsStepTwoOnCloseThenHandsStepThreeToTheBottomBar)
{
    putContentAtlas(tmp / "storage", "ui_bottom");
    auto& guide = GuideManager::getInstance();
    guide.onUserData();
    ASSERT_TRUE(guide.isNeedGuide(0));
    // Steps 0 and 1 are finished first so that step 2 is the one due when the result page opens.
    guide.finishOneGuide(0);
    guide.finishOneGuide(1);
    ASSERT_TRUE(guide.isNeedGuide(2));
    const auto bar = onBoard("BottomView"); // the bottom bar on the board, as under the pages
    run();
    auto& page = resultWith(outcome(FightReport::TYPE_QUEST, 1, 1));
    ASSERT_TRUE(guide.shown().has_value());
    EXPECT_EQ(guide.shown()->step, 2);
    // The bounds are taken in stage coordinates, the space in which the guide's position is
    // compared: its x must be the middle of the close button, within one unit.
    const auto b = page.closeBtn()->getBounds(stage.get());
    EXPECT_NEAR(guide.shown()->x, b.x + b.width / 2, 1);
    mark();
    // The step is finished through the guide and not by a tap, and that alone must carry out the
    // close.
    guide.finishOneGuide(2);
    EXPECT_THAT(log(), Contains("swapPage 03"));
    EXPECT_TRUE(guide.handOverPending()) << "the bottom bar's step 3 follows 200 ms later";
    // The page goes while the hand-over is still waiting, so the wait must not depend on it. The
    // checks at 150 ms and 250 ms lie on either side of the 200 ms delay.
    result->dispose();
    result = nullptr;
    pass(150);
    EXPECT_FALSE(guide.shown().has_value()) << "not before 200 ms";
    pass(100);
    ASSERT_TRUE(guide.shown().has_value()) << "the hand-over outlives the page";
    EXPECT_EQ(guide.shown()->step, 3);
    bar->removeFromParent(true);
}

} // namespace
} // namespace ui_test
