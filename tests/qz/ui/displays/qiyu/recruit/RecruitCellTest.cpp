// The recruit event's cell opened alone over the real data managers: its four requests and its own
// first query, the record kept while the display is dropped, the bar and its fixed marks, the
// chests by tier and the time line by `remain` (no tiers and no step when the event is over), the
// claim reply, the chests' states, places, taps and tap rule, the member icon's panel, and the
// flatten a second after a refresh that ends with the cell.
#include "qz/ui/displays/qiyu/WelfareCellFixture.h"

#include "base/Json.h"
#include "engine/events/Event.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/controls/ProgressBar.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/GiftsCell.h"
#include "qz/ui/displays/qiyu/recruit/RecruitCell.h"
#include "qz/ui/displays/qiyu/recruit/RecruitHelpListRender.h"
#include "qz/ui/displays/team/RoleInfoPanel.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::recruit::RecruitCell;
using qz::ui::displays::qiyu::recruit::RecruitHelpListRender;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace huodong = qz::net::data::huodong;
using Phase = engine::events::TouchPhase;

// Feeds the recruit cell event records and checks what it draws and which requests its taps send.
// query() and gain() build the two replies, which go in through setData under "recruit_query" and
// "recruit_gain"; the chests, the bar and the time line follow from the first, and a claimed chest
// from the second. The cell keeps its record apart from its display, so several tests drop the
// display and build it again. kMember has to match the id in the Role table of SetUp, because the
// member's panel takes its attributes from there.
constexpr std::int32_t kMember = 10000401;

// The event's record: `remain`, the player's amount and tiers of these amounts (the first claimed
// when `firstClaimed`), each with one prize.
base::Value query(std::int32_t remain, std::int32_t consume, std::initializer_list<int> amounts,
                  bool firstClaimed = false)
{
    // Only the first tier can be marked as fetched: amounts {10, 50, 20} with firstClaimed give 1,
    // 0, 0. An empty list gives a record with no tiers, which is a case of its own in the tests.
    base::Value nodes = base::Value::array();
    bool first = true;
    for (const int amount : amounts) {
        nodes.push(base::Value::object({{"amount", amount},
                                        {"fetched", first && firstClaimed ? 1 : 0},
                                        {"prizes", base::Json::parse(R"([{"itemid": 24000001, "quantity": 2}])")}}));
        first = false;
    }
    auto record = base::make<huodong::ConsumeHuodongQueryRes>();
    EXPECT_TRUE(record->fromObject(
        base::Value::object({{"nodes", nodes}, {"remain", remain}, {"consume", consume}, {"latestRole", kMember}})));
    return base::Value(record);
}

// Sets nothing but the amount, which is all the cell has to find the claimed chest by.
base::Value gain(std::int32_t amount)
{
    auto record = base::make<huodong::ConsumeHuodongGainRes>();
    record->amount = amount;
    return base::Value(record);
}

// Sends the button's trigger event with no touch behind it, to tell a real tap from a bare
// trigger. The ASSERT ends this helper only, not the test that called it.
void press(const std::shared_ptr<qz::ui::components::QZButton>& button)
{
    ASSERT_NE(button, nullptr);
    button->dispatchEventWith(engine::events::Event::TRIGGERED);
}

class RecruitCellTest : public WelfareCellTest<RecruitCell, RecruitHelpListRender> {
protected:
    // The atlases, screens and tables are all in place before start(), since the screen directory
    // takes no more entries once the game handle runs. pageHeight is static, so it is given a
    // fixed value here and no test depends on what an earlier one left in it.
    void SetUp() override
    {
        WelfareCellTest::SetUp();
        for (const char* atlas : {RecruitCell::ATLAS, "ui_icon", "ui_role_head"})
            putContentAtlas(tmp / "storage", atlas);
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<RecruitCell>();
        directory.addScreen<qz::ui::displays::team::RoleInfoPanel>();
        table("Role", R"({"sections": {"Role": {"10000401": {"name": "千鸟", "apt": 3, "gender": 20,
            "face": 52000005, "atk": 260, "def": 150, "hp": 1800, "mp": 140}}}})");
        table("FuZhu", R"({"entries": {"24000001": {"name": "药", "aptitude": 1}}})");
        start();
        shareCellAtlases({"ui_icon", "ui_role_head"}); // the member's icon takes its tap by them
        data()->player = base::make<player::PlayerData>();
        qz::ui::data::QiYuDataManager::pageHeight = 800;
    }

    // Reads the buttons in chest order, so the position in the result is the index of the tier.
    std::vector<bool> enabled() const
    {
        std::vector<bool> out;
        for (const auto& chest : cell->chests()) out.push_back(chest->btn()->isEnabled());
        return out;
    }
    // amount() gives the tier a chest stands for. The chest's setAmount(), in spite of its name,
    // takes the player's count and leaves this value alone.
    std::vector<std::int32_t> amounts() const
    {
        std::vector<std::int32_t> out;
        for (const auto& chest : cell->chests()) out.push_back(chest->amount());
        return out;
    }
    std::vector<std::int32_t> states() const
    {
        std::vector<std::int32_t> out;
        for (const auto& chest : cell->chests()) out.push_back(chest->state());
        return out;
    }
};

TEST_F(RecruitCellTest, TheFourButtonsAndTheFirstQuery)
{
    alone();
    EXPECT_THAT(sentWithBodies(), ElementsAre("28/41 {}")) << "drawn with no record: asked once";
    mark();
    for (const auto& button : {cell->tenBtn(), cell->oneBtn(), cell->helpBtn(), cell->rankBtn()}) {
        qz::ui::common::Loading::hideLoading(); // as the last request's reply would
        tapOn(*button);
    }
    // The requests are in the order of the taps, so the ten button sends 28/44 and the one button
    // 28/43.
    EXPECT_THAT(sentWithBodies(), ElementsAre("28/44 {}", "28/43 {}", "28/45 {}", "28/46 {}"));
    EXPECT_TRUE(cell->tenBtn()->isEnabled()) << "the buttons stay enabled";

    // Built again with a record held: nothing asked, the record drawn.
    cell->setData("recruit_query", query(90061, 10500, {4800, 9600, 14400, 19200, 24000}, true));
    // Takes the display down and leaves the record. The rebuild can then draw the five chests
    // without asking, where the first build had to send 28/41.
    cell->removeDisExceptData();
    mark();
    cell->createUIWidthData();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(cell->chests().size(), 5u);
}

TEST_F(RecruitCellTest, ARecordReceivedWhileDroppedShowsOnTheNextBuild)
{
    alone().setData("recruit_query", query(90061, 100, {10}));
    cell->removeDisExceptData();
    EXPECT_TRUE(cell->chests().empty());
    // Arrives while there is nothing to draw on, so it is only stored. The false after it must not
    // displace it, or the rebuild would lack these three tiers.
    cell->setData("recruit_query", query(3600, 10500, {4800, 9600, 14400}));
    cell->setData("recruit_query", base::Value(false)); // ignored, like null
    mark();
    cell->createUIWidthData();
    EXPECT_THAT(sent(), IsEmpty());
    // 3600 seconds are exactly one hour, and the zero minutes are left out of the text.
    EXPECT_EQ(cell->timeTf()->text(), "活动剩余1小时");
    EXPECT_THAT(amounts(), ElementsAre(4800, 9600, 14400));
}

TEST_F(RecruitCellTest, TheBarItsMarksAndTheChestsByTier)
{
    alone().setData("recruit_query", query(90061, 10500, {4800, 9600, 14400, 19200, 24000}, true));
    // The bar runs up to the last tier, 24000, and stands at the player's own amount. The marks
    // read 160 to 800, so their texts are not the raw tier amounts.
    EXPECT_DOUBLE_EQ(cell->progressBar()->value(), 10500);
    EXPECT_DOUBLE_EQ(cell->progressBar()->maximum(), 24000);
    std::vector<std::string> marks;
    for (const auto& mark : cell->marks()) marks.push_back(mark->text());
    EXPECT_THAT(marks, ElementsAre("160", "320", "480", "640", "800"));
    EXPECT_THAT(amounts(), ElementsAre(4800, 9600, 14400, 19200, 24000));
    EXPECT_THAT(enabled(), ElementsAre(false, true, true, true, true)) << "the first claimed";
    // Five chests share the width: 128 apart at scale 1.
    EXPECT_DOUBLE_EQ(cell->chests()[1]->x() - cell->chests()[0]->x(), 128);
    // With a step of 128 and a first chest at 10, the second stands at 138.
    EXPECT_DOUBLE_EQ(cell->chests()[0]->x(), 10);
    const auto member = cell->roleIcon();
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->itemId(), kMember);

    // A refresh reuses the chests by index and drops those beyond the tiers.
    const auto first = cell->chests()[0];
    cell->setData("recruit_query", query(90061, 10500, {4800, 9600}));
    EXPECT_EQ(cell->chests().size(), 2u);
    EXPECT_EQ(cell->chests()[0], first);
    EXPECT_NE(cell->roleIcon(), member) << "the member icon is made anew";
}

TEST_F(RecruitCellTest, TheTimeLineByRemainAndNoChestsOnceOver)
{
    alone();
    // Whole units are cut off, not rounded: 150 seconds are 2 minutes, and 86459 are 1 day with
    // the last 59 seconds dropped. 90061 is 86400 + 3600 + 60 + 1, giving one day, one hour and
    // one minute. Units that come to zero are left out, so 3630 shows the hour alone. A negative
    // value is the time left for claiming, read by its size, and 0 means that this time is over
    // too.
    const std::pair<std::int32_t, const char*> cases[] = {
        {59, "活动将在1分钟之内结束"},
        {1, "活动将在1分钟之内结束"},
        {60, "活动剩余1分钟"},
        {150, "活动剩余2分钟"},
        {3630, "活动剩余1小时"},
        {86400 + 59, "活动剩余1天"},
        {90061, "活动剩余1天1小时1分钟"},
        {-90061, "活动已结束，请在1天1小时1分钟内领取奖励~"},
        {0, "活动已结束"},
    };
    // All the cases run on the same cell. The case of 0 comes last, after a record that drew two
    // chests, so its count of 0 shows that existing chests are removed.
    for (const auto& [remain, text] : cases) {
        SCOPED_TRACE(remain);
        cell->setData("recruit_query", query(remain, 100, {10, 50}));
        EXPECT_EQ(cell->timeTf()->text(), text);
        EXPECT_EQ(cell->chests().size(), remain == 0 ? 0u : 2u) << "chests in the claim period too";
    }
    // Over with no tiers at all: no step to share the width by, nothing drawn and nothing thrown.
    cell->setData("recruit_query", query(0, 100, {}));
    // With remain at 100 the event is running, so here it is the empty tier list alone that leaves
    // no chests.
    cell->setData("recruit_query", query(100, 100, {}));
    EXPECT_TRUE(cell->chests().empty());
    // A later record with tiers brings them back.
    cell->setData("recruit_query", query(120, 100, {10, 50, 100}));
    EXPECT_EQ(cell->chests().size(), 3u);
}

TEST_F(RecruitCellTest, AClaimDisablesTheFirstChestOfItsAmountOnly)
{
    // Two tiers share the amount 10, so a reply that matched by amount without stopping would
    // disable both.
    alone().setData("recruit_query", query(600, 100, {10, 10, 50}));
    mark();
    cell->setData("recruit_gain", gain(10));
    EXPECT_THAT(enabled(), ElementsAre(false, true, true));
    EXPECT_THAT(notices(), ElementsAre("领取成功，请到背包查看！"));

    mark();
    // 77 belongs to no tier and the empty value carries no amount at all. Neither may change a
    // chest or announce a claim.
    cell->setData("recruit_gain", gain(77));
    cell->setData("recruit_gain", base::Value());
    EXPECT_THAT(enabled(), ElementsAre(false, true, true)) << "an amount of no chest changes nothing";
    EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(RecruitCellTest, AChestBelowItsTierShowsItsPrizesAReachedOneClaims)
{
    // The player's 20 lies between the tiers: the chest of 50 is locked and its tap shows the
    // prizes, while the chest of 10 is reached and its tap sends a claim.
    alone().setData("recruit_query", query(600, 20, {10, 50}));
    mark();
    tapOn(*cell->chests()[1]->btn());
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(itemLists(), ElementsAre(R"(LiBaoInfoWindow [[{"itemid":24000001,"quantity":2}],"libao"])"));
    qz::ui::data::Screens::closePopUps("LiBaoInfoWindow");

    tapOn(*cell->chests()[0]->btn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(28/42 {"amount":10})"));
    press(cell->chests()[0]->btn());
    // ElementsAre fixes the number of requests as well, so a second claim from the bare trigger
    // would fail here.
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(28/42 {"amount":10})")) << "a trigger alone is no tap";

    // Claimed: the chest is disabled and takes no tap, neither claim nor prizes.
    cell->setData("recruit_gain", gain(10));
    mark();
    tapOn(*cell->chests()[0]->btn());
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(itemLists(), IsEmpty());
}

TEST_F(RecruitCellTest, AChestsStateComesFromItsRecordNotFromTheCountAlone)
{
    alone().setData("recruit_query", query(600, 20, {10, 50, 20}, true));
    // 1 is claimed, 0 can be claimed and -1 is locked. The first tier is reached too (20 against
    // 10), but its fetched mark comes first. 50 is above 20 and so locked, and the last tier shows
    // that a count equal to the amount is enough.
    EXPECT_THAT(states(), ElementsAre(1, -1, 0));
    EXPECT_THAT(enabled(), ElementsAre(false, true, true)) << "claimed disables; locked stays enabled";
    const auto chest = cell->chests()[1];
    EXPECT_TRUE(chest->btn()->visible());
    EXPECT_EQ(chest->gettedImg(), nullptr) << "no claimed mark";
    EXPECT_EQ(chest->giftPicture(), nullptr) << "no other picture";
    const double s = qz::common::Constants::uiScale();
    EXPECT_DOUBLE_EQ(chest->btn()->x(), 10 * s);
    EXPECT_DOUBLE_EQ(chest->btn()->y(), -10 * s);

    // Raises the count the chest knows to its tier of 50. The state is worked out when a new
    // record arrives, so neither this nor handing back the same record unlocks it.
    chest->setAmount(50);
    EXPECT_EQ(chest->state(), -1) << "the count alone changes nothing shown";
    chest->setData(chest->data());
    EXPECT_EQ(chest->state(), -1) << "nor does the record it holds";
    // The chest held above is reused for the second tier, so it is the same object that now goes
    // from -1 to 0.
    cell->setData("recruit_query", query(600, 50, {10, 50, 20}, true));
    EXPECT_THAT(states(), ElementsAre(1, 0, 0)) << "the next record does";
    // 7 and -2 lie outside the three known states and leave the 0 from the last record. The -1
    // further down is known and does take effect, though the button stays enabled.
    chest->setBtnState(7);
    chest->setBtnState(-2);
    EXPECT_EQ(chest->state(), 0) << "an unknown state changes nothing";
    EXPECT_TRUE(chest->btn()->isEnabled());
    chest->setBtnState(-1);
    EXPECT_TRUE(chest->btn()->isEnabled());
    EXPECT_EQ(chest->state(), -1);

    // A tap reads the count as it stands: a count given after the record already claims.
    cell->setData("recruit_query", query(600, 20, {10, 50}));
    // The chest still shows as locked from the record's 20. The tap compares the count itself, now
    // 50, with the tier of 50 and so claims instead of listing the prizes.
    cell->chests()[1]->setAmount(50);
    mark();
    tapOn(*cell->chests()[1]->btn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(28/42 {"amount":50})"));
    EXPECT_THAT(itemLists(), IsEmpty());
}

TEST_F(RecruitCellTest, AChestFollowsTheTapRuleOnItsOwnTouch)
{
    alone().setData("recruit_query", query(600, 20, {10}));
    // A frame lays the cell out first; the middle of the button is measured from its bounds and
    // would otherwise be wrong.
    frame();
    const base::Point at = middleOf(*cell->chests()[0]->btn());
    const auto sideways = [&at](double by) { return base::Point(at.x + by, at.y); };
    // Sideways distances from where the touch began.
    struct Case {
        double moved, ended;
        bool fires;
    };
    // The two limits differ at exactly 10. Moving 10 away is still allowed, but letting go at 10
    // is not, while 9 fires. Having moved 11 spoils the touch for good, even when it ends where it
    // began.
    for (const Case& one : {Case{10, 10, false}, Case{11, 0, false}, Case{10, 9, true}}) {
        SCOPED_TRACE(std::to_string(one.moved) + " " + std::to_string(one.ended));
        qz::ui::common::Loading::hideLoading();
        mark();
        touchStep(Phase::BEGAN, at);
        touchStep(Phase::MOVED, sideways(one.moved));
        touchStep(Phase::ENDED, sideways(one.ended));
        EXPECT_EQ(sent().size(), one.fires ? 1u : 0u);
    }
    // The cell's touch and scrolled mark are not the chest's.
    qz::ui::common::Loading::hideLoading();
    mark();
    touchStep(Phase::BEGAN, at);
    // Changed between the beginning and the end of one touch. If the chest consulted these fields
    // of the cell, the claim below would not be sent.
    cell->touchPointID = -1;
    cell->hasScrolled = true;
    touchStep(Phase::ENDED, at);
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(28/42 {"amount":10})"));
}

TEST_F(RecruitCellTest, AnEndedTouchOnTheMemberOpensItsPanel)
{
    alone().setData("recruit_query", query(600, 20, {10}));
    frame();
    const base::Point at = middleOf(*cell->roleIcon());
    touchStep(Phase::BEGAN, at);
    // Used as a query here: null means that no such window is open.
    EXPECT_EQ(qz::ui::data::Screens::openPopUp("RoleInfoPanel"), nullptr) << "a touch that only begins";
    touchStep(Phase::ENDED, at);
    const auto panel = std::dynamic_pointer_cast<qz::ui::displays::team::RoleInfoPanel>(
        qz::ui::data::Screens::openPopUp("RoleInfoPanel"));
    ASSERT_TRUE(panel && panel->role());
    EXPECT_EQ(panel->role()->role_id, kMember);
    // The member is not one the player owns, so the panel's role is made up at level 1 with the
    // attack, defence, hp and mp of the Role table.
    EXPECT_EQ(panel->role()->level, 1);
    EXPECT_EQ(panel->type(), 1);
    const auto& attr = *panel->role()->total_attr;
    EXPECT_THAT((std::vector<std::int32_t>{attr.atk, attr.def, attr.hp, attr.mp}), ElementsAre(260, 150, 1800, 140));
    qz::ui::data::Screens::closePopUps("RoleInfoPanel");
}

TEST_F(RecruitCellTest, TheCellFlattensASecondAfterARefreshUnlessDisposedFirst)
{
    alone().setData("recruit_query", query(600, 20, {10}));
    // Stops one millisecond short of the second, and the next advance completes it. The loop has
    // to run after each change of the clock, since moving the clock alone fires nothing.
    clock->advance(999);
    loop->runOnce(0);
    EXPECT_FALSE(cell->isFlattened());
    clock->advance(1);
    loop->runOnce(0);
    EXPECT_TRUE(cell->isFlattened());

    // Disposed with its flatten due: the flatten ends with it.
    auto dropped = base::make<RecruitCell>();
    stage->addChild(dropped);
    settle();
    dropped->setData("recruit_query", query(600, 20, {10}));
    // Proves that the record was drawn, and with it the flatten set going, before the cell is
    // removed. Without that the last check would pass for want of anything to cancel.
    ASSERT_NE(dropped->roleIcon(), nullptr);
    // The true disposes the cell. The test's own pointer keeps the object alive, so it can still
    // be asked for its state after the second has passed.
    dropped->removeFromParent(true);
    clock->advance(1000);
    loop->runOnce(0);
    EXPECT_FALSE(dropped->isFlattened());
}

} // namespace
} // namespace ui_test
