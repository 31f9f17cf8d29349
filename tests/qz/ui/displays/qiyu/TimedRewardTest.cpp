// The events hub's timed reward cells opened alone over the real data managers: the duration text
// and the remaining-time lines, the month card's two pages, its buy and claim taps and replies, the
// tier rows of the spending rebate and the invitation prizes (reuse, removal, places, claim
// matching), the tier buttons' states and taps, and the buttons' tap rule.
#include "qz/ui/displays/qiyu/WelfareCellFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/controls/ProgressBar.h"
#include "qz/common/Constants.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"
#include "qz/ui/displays/pop/MonthCardPopWindow.h"
#include "qz/ui/displays/qiyu/ConsumeRebateCell.h"
#include "qz/ui/displays/qiyu/GiftsCell.h"
#include "qz/ui/displays/qiyu/InvPrizeCell.h"
#include "qz/ui/displays/qiyu/MonthCardCell.h"

#include <gmock/gmock.h>

#include <cmath>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::ConsumeRebateCell;
using qz::ui::displays::qiyu::GiftsCell;
using qz::ui::displays::qiyu::GiftsCell2;
using qz::ui::displays::qiyu::GiftTierButton;
using qz::ui::displays::qiyu::InvPrizeCell;
using qz::ui::displays::qiyu::MonthCardCell;
using qz::ui::displays::qiyu::TimedRewardCell;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace huodong = qz::net::data::huodong;
using Phase = engine::events::TouchPhase;

// Builds a reply record of type R from JSON through its own fromObject. The check is an EXPECT
// because an ASSERT, which returns without a value, does not compile in a function that returns
// one; a failed parse is reported and the record is still handed on.
template <class R>
base::Value record(const char* json)
{
    auto one = base::make<R>();
    EXPECT_TRUE(one->fromObject(base::Json::parse(json)));
    return base::Value(one);
}

// An `amount` of 0 means no card is held, which gives the buying page; 30 or 50 gives the claim
// page. There `value` says whether today's gold has been taken already.
base::Value monthCard(std::int32_t remain, std::int32_t consume, std::int32_t amount, bool value)
{
    auto one = base::make<huodong::MonthCardHuodongQueryRes>();
    one->remain = remain;
    one->consume = consume;
    one->amount = amount;
    one->value = value;
    return base::Value(one);
}

// Tiers of these amounts (the first claimed when `firstClaimed`).
base::Value rebate(std::int32_t remain, std::int32_t consume, std::initializer_list<int> amounts,
                   bool firstClaimed = false)
{
    // `remain` is in seconds and may be zero or negative, and `consume` is the total spent so far,
    // which each tier's amount is compared with. An empty `amounts` gives a valid record with an
    // empty node list, not a missing one.
    base::Value nodes = base::Value::array();
    bool first = true;
    for (const int amount : amounts) {
        // Only the first pass can yield 1: {500} with firstClaimed gives one claimed tier, while
        // {100, 200} with it gives 1, then 0.
        const int fetched = firstClaimed && first ? 1 : 0;
        first = false;
        nodes.push(base::Value::object({{"amount", amount},
                                        {"fetched", fetched},
                                        {"prizes", base::Json::parse(R"([{"itemid": 24000001, "quantity": 2}])")}}));
    }
    auto one = base::make<huodong::ConsumeHuodongQueryRes>();
    EXPECT_TRUE(one->fromObject(base::Value::object({{"nodes", nodes}, {"remain", remain}, {"consume", consume}})));
    return base::Value(one);
}

// Tiers of [complete, tasknum], none claimed.
base::Value invitations(std::string code, std::initializer_list<std::pair<int, int>> tiers)
{
    // The pairs read as "4 of 5 invited" for {4, 5}, so the order is the reverse of the one in
    // which the two keys are written into the node below.
    base::Value nodes = base::Value::array();
    for (const auto& [complete, tasknum] : tiers)
        nodes.push(base::Value::object({{"tasknum", tasknum},
                                        {"tasklevel", 30},
                                        {"complete", complete},
                                        {"fetched", 0},
                                        {"prizes", base::Json::parse(R"([{"itemid": 24000001, "quantity": 5}])")}}));
    auto one = base::make<huodong::InvPrizeQueryRes>();
    EXPECT_TRUE(one->fromObject(base::Value::object({{"nodes", nodes}, {"invid", code}})));
    return base::Value(one);
}

// The claim reply for both tier rows. For the spending rebate `amount` is the tier's amount; for
// the invitation prizes the same field is matched with the tier's `complete`.
base::Value gain(std::int32_t amount)
{
    auto one = base::make<huodong::ConsumeHuodongGainRes>();
    one->amount = amount;
    return base::Value(one);
}

// Cell is also passed as the row type, since these cells are tested without list rows. The base's
// row helpers call cell->list(), but as members of a template they are compiled only if a test
// uses them, so Cell needs no list().
template <class Cell>
class TimedCellTest : public WelfareCellTest<Cell, Cell> {
protected:
    void SetUp() override
    {
        // The base is set up first, since the storage folder and the tables are filled through it.
        // Atlases, pop-up screens and tables are then all in place before start().
        WelfareCellTest<Cell, Cell>::SetUp();
        for (const char* atlas : {Cell::ATLAS, "ui_icon"}) putContentAtlas(this->tmp / "storage", atlas);
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.template addScreen<qz::ui::displays::pop::MonthCardPopWindow>();
        directory.template addScreen<qz::ui::displays::bag::LiBaoInfoWindow>();
        // The prize item 24000001 that rebate() and invitations() hand out has its record in the
        // second table; a change of that id has to be made in all three places.
        this->table("Role", R"({"sections": {"Role": {"10000401": {"name": "千鸟", "apt": 3, "gender": 20,
            "face": 52000005, "atk": 260, "def": 150, "hp": 1800, "mp": 140}}}})");
        this->table("FuZhu", R"({"entries": {"24000001": {"name": "药", "aptitude": 1}}})");
        this->start();
        this->data()->player = base::make<player::PlayerData>();
        // The height is a static value which the base's TearDown sets back to NaN, so it has to be
        // given again for each test.
        qz::ui::data::QiYuDataManager::pageHeight = 800;
    }
    // The states of the tiers from left to right: 1 is claimed, 0 can be claimed, -1 is not
    // reached yet. The month card's tests do not call this, so that cell needs no tiers().
    std::vector<std::int32_t> states() const
    {
        std::vector<std::int32_t> out;
        for (const auto& tier : this->cell->tiers()) out.push_back(tier->state());
        return out;
    }
};

using MonthCardTest = TimedCellTest<MonthCardCell>;
using ConsumeRebateTest = TimedCellTest<ConsumeRebateCell>;
using InvPrizeTest = TimedCellTest<InvPrizeCell>;

TEST(TimedRewardLines, TheDurationTextAndTheRemainingTimeLines)
{
    // Parts that are zero are left out, and the seconds appear only when the minutes are zero. So
    // 90061 s loses its last second, 86430 s keeps its 30, and 3600 s ends in "0秒".
    const std::pair<std::int64_t, const char*> durations[] = {
        {86400 + 3600 + 60 + 1, "1天1小时1分钟"},
        {86400 + 30, "1天30秒"},
        {3600, "1小时0秒"},
        {3661, "1小时1分钟"},
        {7200, "2小时0秒"},
        {45, "45秒"},
        {0, "0秒"},
    };
    for (const auto& [seconds, text] : durations) EXPECT_EQ(TimedRewardCell::timeSwitch(seconds), text) << seconds;

    // Each row is the remaining seconds, the month card's line and the event's line. The two
    // wordings differ only from 60 up and at exactly 0. Below zero the number counts the time left
    // for claiming.
    const std::tuple<std::int32_t, const char*, const char*> lines[] = {
        {60, "月卡有效时间剩余1分钟", "活动剩余1分钟"},
        {59, "活动将在1分钟之内结束", "活动将在1分钟之内结束"},
        {0, "月卡已结束", "活动已结束"},
        {-1, "活动已结束，请在1秒内领取奖励~", "活动已结束，请在1秒内领取奖励~"},
        {-3600, "活动已结束，请在1小时0秒内领取奖励~", "活动已结束，请在1小时0秒内领取奖励~"},
        {INT32_MIN, "活动已结束，请在24855天3小时14分钟内领取奖励~", "活动已结束，请在24855天3小时14分钟内领取奖励~"},
    };
    for (const auto& [remain, card, event] : lines) {
        EXPECT_EQ(TimedRewardCell::remainLine(remain, true), card) << remain;
        EXPECT_EQ(TimedRewardCell::remainLine(remain, false), event) << remain;
    }
}

TEST_F(MonthCardTest, WithoutARecordTheEmptyLayoutAndTheQuery)
{
    alone();
    EXPECT_THAT(sentWithBodies(), ElementsAre("28/21 {}"));
    // This text belongs to the layout before any record arrives; it is not a line that remainLine
    // gives in the cases above.
    EXPECT_EQ(cell->timeTf()->text(), "月卡有效时间将在1分钟之内结束");
    for (const auto& btn : {cell->buy30(), cell->buy50(), cell->getBtn()}) EXPECT_FALSE(btn->visible());

    // A record delivered while the display is dropped shows at the next build, with no request.
    cell->removeDisExceptData();
    // With the display gone there is nothing to draw into, so setData has to keep the record. The
    // `false` after it must not replace what was kept, which the 60 seconds and the 450 below
    // prove.
    cell->setData("monthCardQuery", monthCard(60, 450, 0, false));
    cell->setData("monthCardQuery", base::Value(false)); // ignored
    // Marked before the rebuild, so that the empty request list speaks of the rebuild alone and
    // not of the first build's query.
    mark();
    cell->createUIWidthData();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(cell->timeTf()->text(), "月卡有效时间剩余1分钟");
    EXPECT_EQ(cell->consumeAmountTf()->text(), "当月期间累计充值：450");
    EXPECT_TRUE(cell->buy30()->visible());
    EXPECT_FALSE(cell->getBtn()->visible());
}

TEST_F(MonthCardTest, ACardIsBoughtOnceItsThresholdIsReachedElseTheHintShowsTheNeed)
{
    using qz::ui::displays::pop::MonthCardPopWindow;
    alone();
    // Spending so far, which card is tapped, the request expected (null for the hint) and the
    // amount still needed. The 30 card opens at 300 and the 50 card at 500, so 299 lacks 1 and 450
    // lacks 50 for the dearer card.
    const std::tuple<std::int32_t, bool, const char*, std::int32_t> cases[] = {
        {299, true, nullptr, 1},   {300, true, R"(28/22 {"amount":30})", 0},  {450, true, R"(28/22 {"amount":30})", 0},
        {450, false, nullptr, 50}, {500, false, R"(28/22 {"amount":50})", 0},
    };
    for (const auto& [consume, thirty, sends, need] : cases) {
        SCOPED_TRACE(std::to_string(consume) + (thirty ? " 30" : " 50"));
        const auto status = monthCard(3600, consume, 0, false);
        cell->setData("monthCardQuery", status);
        mark();
        qz::ui::common::Loading::hideLoading(); // as the last purchase's reply would
        tapOn(*(thirty ? cell->buy30() : cell->buy50()));
        settle();
        // Looks up a hint window that is already open; after a purchase that went through there
        // must be none.
        const auto hint =
            std::dynamic_pointer_cast<MonthCardPopWindow>(qz::ui::data::Screens::openPopUp("MonthCardPopWindow"));
        if (sends) {
            EXPECT_THAT(sentWithBodies(), ElementsAre(sends));
            EXPECT_EQ(hint, nullptr);
        } else {
            EXPECT_THAT(sent(), IsEmpty());
            ASSERT_NE(hint, nullptr);
            ASSERT_NE(hint->desc(), nullptr);
            // The text is compared with what message() makes of the same record, card and need.
            // This proves that the window was given the right three values, not how the sentence
            // is worded.
            EXPECT_EQ(hint->desc()->text(), MonthCardPopWindow::message(status, thirty ? 30 : 50, need));
        }
        // The hint is closed before the next case, or a purchase after it would still find this
        // window and fail the null check.
        qz::ui::data::Screens::closePopUps("MonthCardPopWindow");
    }
    cell->setData("monthCardQuery", monthCard(3600, 800, 0, false));
    // Only "at least the maximum" is asked, which leaves open whether the bar cuts 800 down to 500
    // itself.
    EXPECT_GE(cell->progressBar()->value(), cell->progressBar()->maximum()) << "over 500 fills the bar";
    EXPECT_DOUBLE_EQ(cell->progressBar()->maximum(), 500);
}

TEST_F(MonthCardTest, TheClaimPageAndItsReplies)
{
    alone().setData("monthCardQuery", monthCard(3600, 600, 0, false));
    // The purchase reply comes as a query record and switches to the claim page.
    cell->setData("monthCardQuery", monthCard(3600, 600, 50, true));
    EXPECT_FALSE(cell->buy30()->visible());
    EXPECT_FALSE(cell->buy50()->visible());
    EXPECT_TRUE(cell->getBtn()->visible());
    EXPECT_FALSE(cell->getBtn()->isEnabled()) << "today's gold claimed";

    cell->setData("monthCardQuery", monthCard(3600, 600, 50, false));
    EXPECT_TRUE(cell->getBtn()->isEnabled());
    mark();
    tapOn(*cell->getBtn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(28/23 {"amount":50})"));
    EXPECT_TRUE(cell->getBtn()->isEnabled()) << "nothing changes before the reply";

    // A reply with amount 0 grants nothing: the button stays usable and no notice is written. Any
    // later notice is still counted from the mark set before the tap, so the single one below
    // belongs to the reply of 100.
    cell->setData("monthCardGain", record<huodong::MonthCardHuodongGainRes>(R"({"amount": 0})"));
    EXPECT_TRUE(cell->getBtn()->isEnabled());
    EXPECT_THAT(notices(), IsEmpty());
    cell->setData("monthCardGain", record<huodong::MonthCardHuodongGainRes>(R"({"amount": 100})"));
    EXPECT_FALSE(cell->getBtn()->isEnabled());
    EXPECT_THAT(notices(), ElementsAre("领取成功！"));
}

TEST_F(MonthCardTest, TheButtonsTapRuleAndTheHubsScroll)
{
    alone().setData("monthCardQuery", monthCard(3600, 600, 50, false));
    // A frame passes before the button is measured, as the touches below are given in stage
    // positions worked out from its middle.
    frame();
    const base::Point middle = middleOf(*cell->getBtn());
    // x 100 is the button's middle.
    const auto at = [&middle](double x) { return base::Point(middle.x + x - 100, middle.y); };
    struct Case {
        double moved, ended;
        bool fires;
    };
    // Two limits work together. A move of more than 10 px gives the touch up for good, so 111
    // fails although the finger returns to 100. The end must lie less than 10 px from the start,
    // so 110 fails and 109 passes; 90 and 91 show the same to the left.
    for (const Case& one : {Case{110, 110, false}, Case{111, 100, false}, Case{110, 109, true}, Case{90, 91, true}}) {
        SCOPED_TRACE(std::to_string(one.moved) + " " + std::to_string(one.ended));
        // A case that fires sends a claim for which no reply comes here, so the busy indicator has
        // to be cleared by hand before the next touch.
        qz::ui::common::Loading::hideLoading();
        mark();
        touchStep(Phase::BEGAN, at(100));
        touchStep(Phase::MOVED, at(one.moved));
        touchStep(Phase::ENDED, at(one.ended));
        EXPECT_EQ(sent().size(), one.fires ? 1u : 0u);
    }
    // The hub's list scrolls during the touch: the cell's touch is given up, no tap.
    qz::ui::common::Loading::hideLoading();
    mark();
    touchStep(Phase::BEGAN, at(100));
    // The two fields are set directly between press and release, in place of a real scroll of the
    // list. A release at the very point of the press would otherwise be a tap.
    cell->touchPointID = -1;
    cell->hasScrolled = true;
    touchStep(Phase::ENDED, at(100));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(ConsumeRebateTest, TheTierRowGrowsShrinksAndEmpties)
{
    alone();
    EXPECT_THAT(sentWithBodies(), ElementsAre("28/11 {}"));
    cell->setData("consumeRebateQuery", rebate(86400, 500, {100, 200, 300, 400, 500}));
    ASSERT_EQ(cell->tiers().size(), 5u);
    const double s = qz::common::Constants::uiScale();
    // Each tier gets a fifth of the stage, and the space its picture leaves is cut to a whole
    // number, with half of it standing before the first tier. With a width of 640 and a scale of 1
    // the gap would be 28 and the tiers would stand at 14, 142, 270 and so on.
    const double gap = std::trunc(qz::common::Constants::StageWidth / 5 - 100 * s);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(cell->tiers()[i]->x(), gap / 2 + (gap + 100 * s) * double(i));
    // Held by shared pointer through the changes below, so that a new tier cannot come to lie at
    // the same address and pass for the old one.
    const auto first = cell->tiers()[0];

    cell->setData("consumeRebateQuery", rebate(86400, 500, {100, 200, 300}));
    ASSERT_EQ(cell->tiers().size(), 3u);
    EXPECT_EQ(cell->tiers()[0], first) << "kept in order";
    cell->setData("consumeRebateQuery", rebate(86400, 500, {100, 200, 300, 400, 500}));
    ASSERT_EQ(cell->tiers().size(), 5u);
    EXPECT_EQ(cell->tiers()[0], first) << "two new ones after the three";

    // With `remain` at exactly 0 the row is emptied although the record still carries five tiers,
    // while the total spent stays on show.
    cell->setData("consumeRebateQuery", rebate(0, 500, {100, 200, 300, 400, 500}));
    EXPECT_TRUE(cell->tiers().empty()) << "over and past its claim time";
    EXPECT_EQ(cell->timeTf()->text(), "活动已结束");
    EXPECT_EQ(cell->consumeAmountTf()->text(), "活动期间累计消费：500");
    // The other way to an empty row: the event is running, but its record has no tiers.
    cell->setData("consumeRebateQuery", rebate(100, 500, {}));
    EXPECT_TRUE(cell->tiers().empty());

    // A negative `remain` is the claiming period, so the tiers come back. With 150 spent, the tier
    // of 100 can be claimed and the one of 200 cannot.
    cell->setData("consumeRebateQuery", rebate(-3600, 150, {100, 200}));
    EXPECT_EQ(cell->timeTf()->text(), "活动已结束，请在1小时0秒内领取奖励~");
    EXPECT_THAT(states(), ElementsAre(0, -1));
}

TEST_F(ConsumeRebateTest, AClaimReplyMarksTheFirstTierOfItsAmount)
{
    // Two tiers share the amount 100, and 500 spent reaches all three, so they all start at 0 and
    // any change comes from the reply.
    alone().setData("consumeRebateQuery", rebate(600, 500, {100, 100, 500}));
    mark();
    cell->setData("consumeRebateGain", gain(100));
    EXPECT_THAT(states(), ElementsAre(1, 0, 0));
    EXPECT_THAT(notices(), ElementsAre("领取成功，请到背包查看！"));
    mark();
    // Neither an amount that no tier has nor a null value may mark a tier or write the success
    // notice.
    cell->setData("consumeRebateGain", gain(77));
    cell->setData("consumeRebateGain", base::Value());
    EXPECT_THAT(states(), ElementsAre(1, 0, 0)) << "a reply of no tier changes nothing";
    EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(ConsumeRebateTest, TheSpendingTiersStatesAndTaps)
{
    alone().setData("consumeRebateQuery", rebate(600, 500, {500}));
    // The same tier object is held through all the records below, which works because a row of
    // unchanged length keeps its cells and only refreshes them.
    auto tier = std::dynamic_pointer_cast<GiftsCell>(cell->tiers()[0]);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->state(), 0);
    EXPECT_TRUE(tier->btn()->isEnabled());
    EXPECT_EQ(tier->amountText()->text(), "500");
    mark();
    tapOn(*tier->btn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(28/12 {"amount":500})"));
    EXPECT_EQ(tier->state(), 0) << "nothing changes before the reply";

    cell->setData("consumeRebateQuery", rebate(600, 500, {500}, true));
    EXPECT_FALSE(tier->btn()->visible());
    EXPECT_TRUE(tier->gettedImg()->visible());

    // One short of 500 locks the tier again, even after it was shown as claimed: the state is
    // worked out afresh from each record.
    cell->setData("consumeRebateQuery", rebate(600, 499, {500}));
    EXPECT_EQ(tier->state(), -1);
    EXPECT_FALSE(tier->btn()->isEnabled());
    qz::ui::common::Loading::hideLoading(); // as the claim's reply would
    mark();
    tapOn(*tier->btn());
    EXPECT_THAT(sent(), IsEmpty()) << "a locked tier claims nothing";
    // The picture opens the prize list whatever the tier's state; only the button is barred while
    // locked.
    tapOn(*tier->giftPicture());
    EXPECT_THAT(itemLists(), ElementsAre(R"(LiBaoInfoWindow [[{"itemid":24000001,"quantity":2}],"libao"])"));
    qz::ui::data::Screens::closePopUps("LiBaoInfoWindow");

    // The total alone changes nothing shown; the next record does.
    tier->setAmount(900);
    EXPECT_EQ(tier->state(), -1);
    // Reaching the tier takes a whole record: 900 set by itself left the state at -1, and the same
    // total delivered with the tiers gives 0.
    cell->setData("consumeRebateQuery", rebate(600, 900, {500}));
    EXPECT_EQ(tier->state(), 0);
    tier->setBtnState(7);
    EXPECT_EQ(tier->state(), 0) << "an unknown state changes nothing";
}

TEST_F(InvPrizeTest, TheCodeLineTheTipsAndTheClaims)
{
    alone();
    EXPECT_THAT(sentWithBodies(), ElementsAre("28/31 {}"));
    // The code has a space and a "<" in it, and both must reach the text field unchanged. The
    // tiers stand at 4 of 5, 2 of 2 and 2 of 3, so only the middle one can be claimed.
    cell->setData("InvitationCodeQuery", invitations("QZ 7k2m<", {{4, 5}, {2, 2}, {2, 3}}));
    EXPECT_EQ(cell->consumeAmountTf()->text(), "邀请码：QZ 7k2m<");
    EXPECT_EQ(cell->timeTf()->text(), "");
    EXPECT_THAT(states(), ElementsAre(-1, 0, -1));
    auto first = std::dynamic_pointer_cast<GiftsCell2>(cell->tiers()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->tip(), nullptr);
    EXPECT_NE(first->tipCount(), nullptr);
    // A complete tier has no tip, while the incomplete one before it shows both the tip and its
    // count.
    EXPECT_EQ(std::dynamic_pointer_cast<GiftsCell2>(cell->tiers()[1])->tip(), nullptr);

    // The first tier goes from 4 of 5 to 5 of 5 on the same object, so its old tip has to be taken
    // away and not merely left undrawn in a new cell.
    cell->setData("InvitationCodeQuery", invitations("QZ", {{5, 5}, {2, 2}, {2, 3}}));
    EXPECT_EQ(first->state(), 0);
    EXPECT_EQ(first->tip(), nullptr) << "no invitee missing: no tip";
    mark();
    tapOn(*cell->tiers()[1]->btn());
    // An invitation prize is claimed by its place in the row, counted from 0, whereas a spending
    // tier is claimed by its amount.
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(28/32 {"index":1})"));

    // Two tiers of one `complete`: the reply marks the first.
    cell->setData("InvitationCodeQuery", invitations("QZ", {{2, 2}, {2, 2}}));
    mark();
    cell->setData("InvitationCodeGain", gain(2));
    EXPECT_THAT(states(), ElementsAre(1, 0));
    EXPECT_THAT(notices(), ElementsAre("领取成功，请到背包查看！"));

    // An empty list removes the tiers but still brings the new code into its line.
    cell->setData("InvitationCodeQuery", invitations("QZ", {}));
    EXPECT_TRUE(cell->tiers().empty());
    EXPECT_EQ(cell->consumeAmountTf()->text(), "邀请码：QZ");
}

TEST_F(InvPrizeTest, ATierButtonFollowsTheTapRuleOnItsOwnTouch)
{
    alone().setData("InvitationCodeQuery", invitations("QZ", {{2, 2}}));
    frame();
    const base::Point middle = middleOf(*cell->tiers()[0]->btn());
    // x 100 is the button's middle.
    const auto at = [&middle](double x) { return base::Point(middle.x + x - 100, middle.y); };
    struct Case {
        double moved, ended;
        bool fires;
    };
    // The same limits as for the month card's button: up to 10 px of movement is borne, and the
    // release must be under 10 px away.
    for (const Case& one : {Case{110, 110, false}, Case{111, 100, false}, Case{110, 109, true}}) {
        SCOPED_TRACE(std::to_string(one.moved) + " " + std::to_string(one.ended));
        qz::ui::common::Loading::hideLoading();
        mark();
        touchStep(Phase::BEGAN, at(100));
        touchStep(Phase::MOVED, at(one.moved));
        touchStep(Phase::ENDED, at(one.ended));
        EXPECT_EQ(sent().size(), one.fires ? 1u : 0u);
    }
    // The cell's touch and scrolled mark are not the tier button's.
    qz::ui::common::Loading::hideLoading();
    mark();
    touchStep(Phase::BEGAN, at(100));
    // The same interference that cancels the month card's claim has no effect here, because the
    // tier's button keeps its own touch state; the claim for place 0 goes out.
    cell->touchPointID = -1;
    cell->hasScrolled = true;
    touchStep(Phase::ENDED, at(100));
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(28/32 {"index":0})"));
}

} // namespace
} // namespace ui_test
