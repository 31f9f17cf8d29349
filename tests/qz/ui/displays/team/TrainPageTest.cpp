// The awakening page of a member: progress, cost and buttons by level; talent icons by gate; the
// practice paid for or refused; the practice in flight behind the moving ball; the flashing ball
// restarting; the body pulse; the opened-gate notice once; the talent texts; the empty marker, a
// record that is no member and a member handed over before the build; the back and training
// buttons; and the eight-gates manager's queries over table "Train".
#include "AwakeningViewsFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/train/TrainRecords.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/bamen/BaMenManager.h"
#include "qz/ui/displays/team/TelantPopWindow.h"
#include "qz/ui/displays/team/TrainPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using data_test::FakeEffects;
using qz::common::Constants;
using qz::ui::displays::qiyu::bamen::BaMenManager;
using qz::ui::displays::team::TrainPage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives a training page with member records made up of a gate step and a level, then checks what
// it shows, which requests and notices it gives and which effects it plays. Most tests bind a
// member, tap or end an effect by hand, and bind again, since the page reacts to the change
// between two binds. The pages share the eight-gates manager, whose hasTelant flag outlives a
// single bind, as well as the team manager and the stored bag. The last test asks the manager
// directly, without a page.
class TrainPageTest : public AwakeningViewsTest {
protected:
    void SetUp() override
    {
        // The base goes first: the lines below write into the game handle's data.
        AwakeningViewsTest::SetUp();
        qiyu = base::make<qz::ui::data::QiYuDataManager>();
        qz::game::handlers::GameHandle::getInstance().data()->qiyuData = qiyu;
        // Enough for the costs used here, such as 10 and 55, so a test that wants a refusal lowers
        // it itself.
        points(1000);
    }
    std::vector<std::string> atlasesToLoad() const override
    {
        auto names = AwakeningViewsTest::atlasesToLoad();
        for (const char* name : {"ui_about", "ui3_xiulian_pop"}) names.push_back(name);
        return names;
    }

    // Member `roleId` in slot 0 at gate `step`, level `level`.
    static base::Value trained(int step, int level, const char* incAttr = "[]", const char* telants = "[1]",
                               int roleId = 91)
    {
        // incAttr and telants are pasted in as raw JSON, so "null" gives a real null and not a
        // string. The result wraps a typed TeamMember, which is what the page accepts as a member;
        // plain JSON of a similar shape is not bound.
        auto member = base::make<qz::net::data::player::TeamMember>();
        const std::string json = R"({"teamMember": 0, "role": {"role_id": )" + std::to_string(roleId) +
                                 R"(, "level": 10},
            "rolePractice": {"step": )" +
                                 std::to_string(step) + R"(, "level": )" + std::to_string(level) + R"(, "incAttr": )" +
                                 incAttr + R"(, "telants": )" + telants + "}}";
        EXPECT_TRUE(member->fromObject(base::Json::parse(json)));
        return base::Value(member);
    }
    // Replaces the whole stored bag with a single stack of the points item. The tests that change
    // the amount on a live page bind again before they tap.
    void points(int n)
    {
        const std::string json =
            R"({"items": [{"uid": "it-9", "itemid": 24000067, "quantity": )" + std::to_string(n) + "}]}";
        store<qz::net::data::player::ItemBagData>("BagData", json.c_str());
    }
    // A built page on the stage, shown (selected) unless said otherwise, bound to `member`.
    std::shared_ptr<TrainPage> page(const base::Value& member, bool selected = true)
    {
        // The page is built first, then selected, then bound, so the bind meets finished parts and
        // a known selection. Binding before the build is a case of its own, tested further down.
        auto p = placed(base::make<TrainPage>());
        pages.push_back(p);
        p->setSelected(selected);
        p->setData("", member);
        return p;
    }
    std::shared_ptr<qz::ui::data::QiYuDataManager> qiyu;
};

TEST_F(TrainPageTest, ProgressCostAndButtonsFollowTheLevel)
{
    // Progress is the level over 240, rounded down: 3/240 is 1.25% and shows 1%, 239/240 is 99.58%
    // and shows 99%. The cost belongs to the next level's row, so level 239 shows 55 and the full
    // level 240 has none.
    const struct {
        int level;
        const char* progress;
        bool practice;
        const char* cost;
    } cases[] = {
        {0, "开启进度：0%", true, "10"},    {1, "开启进度：0%", true, "10"},    {3, "开启进度：1%", true, "10"},
        {239, "开启进度：99%", true, "55"}, {240, "开启进度：100%", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const auto p = page(trained(0, c.level));
        EXPECT_EQ(p->progressText()->text(), c.progress);
        EXPECT_EQ(p->practiceButton()->visible(), c.practice);
        EXPECT_EQ(p->openButton()->visible(), !c.practice) << "one of the two buttons at a time";
        EXPECT_EQ(p->costText()->text(), c.cost);
        EXPECT_EQ(p->pointsLabel()->text(), "1000");
        // The flag sits on the shared manager, not on the page. It must be false again before the
        // next case, or a page bound below level 240 would start with it set.
        EXPECT_EQ(bamen->hasTelant, c.level == 240);
        p->removeFromParent();
        p->dispose();
        EXPECT_FALSE(bamen->hasTelant) << "cleared by the dispose";
    }
}

TEST_F(TrainPageTest, TalentIconsOnePerGateTwoARow)
{
    const double s = Constants::uiScale();
    const auto p = page(trained(0, 10));
    EXPECT_THAT(p->talentIcons(), IsEmpty()) << "step 0";
    EXPECT_EQ(p->attrList().size(), 10u);

    // The same page is bound again with more gates. The counts go 0, 3, 8, which also shows that
    // old icons are replaced: adding to them would give 11 at the last step.
    p->setData("", trained(3, 10));
    ASSERT_EQ(p->talentIcons().size(), 3u);
    // The right column lines up with the back button, so its x is read from the page instead of
    // being written out as a number.
    const double right = p->backButton()->x();
    const std::vector<std::pair<double, double>> three = {{20 * s, 100 * s}, {right, 100 * s}, {20 * s, 200 * s}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(p->talentIcons()[i]->x(), three[i].first) << i;
        EXPECT_DOUBLE_EQ(p->talentIcons()[i]->y(), three[i].second) << i;
    }
    EXPECT_TRUE(p->practiceButton()->visible());

    // With all eight gates open there is nothing left to practise, so both buttons and the cost,
    // progress and points fields are hidden.
    p->setData("", trained(8, 0));
    ASSERT_EQ(p->talentIcons().size(), 8u);
    // i / 2 is an integer division that gives the row: icons 4 and 5 are both in row 2, at y = 300
    // before scaling.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(p->talentIcons()[i]->y(), (100 + 100 * (i / 2)) * s) << i;
    for (const auto* part : std::initializer_list<const engine::display::DisplayObject*>{
             p->practiceButton().get(), p->openButton().get(), p->costText().get(), p->progressText().get(),
             p->costLabel().get(), p->pointsLabel().get()})
        EXPECT_FALSE(part->visible());

    p->setData("", trained(3, 10, "[]", "null"));
    EXPECT_THAT(p->talentIcons(), IsEmpty()) << "no talents listed";
}

TEST_F(TrainPageTest, AttributeTotalsInTypeOrderAndZeroForAMissingType)
{
    // Position i in incAttr is attribute type i + 1. Four totals are given for ten fields, so
    // types 5 to 10 show "0".
    const auto p = page(trained(1, 5, "[30, 12, 8, 8]"));
    std::vector<std::string> shown;
    for (const auto& field : p->attrList()) shown.push_back(field->text());
    EXPECT_THAT(shown, ElementsAre("30", "12", "8", "8", "0", "0", "0", "0", "0", "0"));
}

TEST_F(TrainPageTest, PointsEqualToTheCostPayOneLessIsRefused)
{
    const auto p = page(trained(0, 5));
    ASSERT_EQ(p->costText()->text(), "10");
    // One point below the cost of 10. The refusal must come before anything is sent or any ball
    // starts, hence no request and a button that can be tapped again.
    points(9);
    p->setData("", trained(0, 5));
    tap(*p->practiceButton());
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_THAT(notices(), ElementsAre("修炼点不足"));
    EXPECT_TRUE(p->practiceButton()->isEnabled()) << "the button stays enabled";

    // Exactly the cost is enough: the comparison must let equal amounts through.
    points(10);
    p->setData("", trained(0, 5));
    tap(*p->practiceButton());
    EXPECT_THAT(requests(), ElementsAre("sendRequest_38_3:{\"role_id\":91}"));
    // The tap also leaves the member's id in the static selectPlayerId, besides putting it in the
    // request.
    EXPECT_EQ(qz::ui::data::TeamDataManager::selectPlayerId, 91);
}

TEST_F(TrainPageTest, ThePracticeWaitsForTheMovingBallToPlayOnce)
{
    const auto p = page(trained(0, 5));
    // The first tap asks for effect set 34, which has not loaded yet. The button is locked from
    // the tap on, not from the load, so a slow load leaves no gap for a second request.
    tap(*p->practiceButton());
    ASSERT_EQ(setsOf(34).size(), 1u);
    EXPECT_FALSE(p->practiceButton()->isEnabled());
    EXPECT_TRUE(p->ballMoving());
    // The resting balls vanish once the moving one can be drawn. Their alpha drops to 0 while the
    // objects stay, so the end can bring them back.
    setsOf(34)[0]->loaded();
    for (const auto& ball : p->balls()) EXPECT_EQ(ball->alpha(), 0);
    tap(*p->practiceButton());
    EXPECT_EQ(requests().size(), 1u) << "the disabled button takes no tap";

    // The end of the playback unlocks the buttons; no reply has been delivered in this test.
    setsOf(34)[0]->end(0);
    EXPECT_TRUE(p->practiceButton()->isEnabled());
    EXPECT_TRUE(p->openButton()->isEnabled());
    EXPECT_FALSE(p->ballMoving());
    for (const auto& ball : p->balls()) EXPECT_EQ(ball->alpha(), 1);

    tap(*p->practiceButton());
    EXPECT_EQ(requests().size(), 2u);
    EXPECT_EQ(setsOf(34).size(), 1u) << "the moving ball's set is played again";
}

TEST_F(TrainPageTest, TheFlashingBallRestartsAtEveryEnd)
{
    const auto p = page(trained(0, 5));
    // Set 33 is requested while the page is being built and bound, without a tap.
    const auto flash = setsOf(33);
    ASSERT_EQ(flash.size(), 1u);
    EXPECT_THAT(effects, IsEmpty()) << "started once loaded";
    // One start for the load and one for each of the two ends make the three starts expected
    // below.
    flash[0]->loaded();
    flash[0]->end(0);
    flash[0]->end(0);
    EXPECT_THAT(effects, ElementsAre("start 0", "start 0", "start 0"));
    EXPECT_EQ(p->flashContainer()->parent(), p.get()) << "put in while selected";
    // Clearing must not set off the restart on end, or a disposed page would keep its effect
    // running; the log therefore closes with "clear".
    p->removeFromParent();
    p->dispose();
    EXPECT_THAT(effects, ElementsAre("start 0", "start 0", "start 0", "clear")) << "no restart once disposal began";
}

TEST_F(TrainPageTest, TheBodyPulsesFromTheSecondBindButNotRightAfterAGateOpened)
{
    // Time is moved by hand and adds up over the calls: the 0.3 and 0.2 seconds below belong to
    // one pulse and reach 0.5 seconds.
    const auto alphaAfter = [&](const TrainPage& p, double seconds) {
        juggler->advanceTime(seconds);
        return p.body()->alpha();
    };
    const auto p = page(trained(0, 5));
    EXPECT_DOUBLE_EQ(alphaAfter(*p, 1), 0.8) << "the first bind";

    // The second bind starts the fall from 0.8 to 0.4. The values fit a steady drop of 1 per
    // second: after 0.3 seconds 0.5 is left, and by 0.5 seconds it has stopped at 0.4.
    p->setData("", trained(0, 6));
    EXPECT_DOUBLE_EQ(p->body()->alpha(), 0.8);
    EXPECT_NEAR(alphaAfter(*p, 0.3), 0.5, 1e-9);
    EXPECT_NEAR(alphaAfter(*p, 0.2), 0.4, 1e-9);
    EXPECT_NEAR(alphaAfter(*p, 1), 0.4, 1e-9) << "stays until the next bind";

    // Step 0 to step 2 at level 0 counts as an opened gate: the body goes back to 0.8, no pulse
    // follows, and the gain label is filled instead.
    p->setData("", trained(2, 0));
    EXPECT_DOUBLE_EQ(alphaAfter(*p, 1), 0.8) << "a gate just opened";
    ASSERT_TRUE(p->gainLabel());
    EXPECT_EQ(p->gainLabel()->text(), "+30") << "gate 2's base fix on level 0's hp";
}

TEST_F(TrainPageTest, AFullGateGivesTheOpeningNoticeOnceWhenThatMembersGateHasOpened)
{
    // Binding member 91 at level 240 raises hasTelant. The flag says that some gate is full, not
    // whose.
    const auto full = page(trained(1, 240));
    // Member 92's page is bound twice below level 240 while the flag is up. If the flag alone
    // decided, this would give member 91's notice too early and clear it.
    const auto other = page(trained(1, 3, "[]", "[1]", 92), false);
    other->setData("", trained(1, 4, "[]", "[1]", 92));
    EXPECT_THAT(notices(), IsEmpty()) << "another member's page opened nothing";
    EXPECT_TRUE(bamen->hasTelant);
    full->setData("", trained(1, 240));
    EXPECT_THAT(notices(), IsEmpty()) << "still full";
    // The flag is up and the same member is no longer full, so the notice is given and the flag
    // dropped. Later binds of either member find it down and stay silent.
    full->setData("", trained(2, 0));
    EXPECT_THAT(notices(), ElementsAre("恭喜队长，开启成功！"));
    EXPECT_FALSE(bamen->hasTelant);
    full->setData("", trained(2, 1));
    other->setData("", trained(1, 5, "[]", "[1]", 92));
    EXPECT_EQ(notices().size(), 1u) << "once";
}

TEST_F(TrainPageTest, ATalentIconTellsItsGatesTalent)
{
    const auto p = page(trained(8, 0));
    // The index counts from 0, so the fifth icon gives the text numbered 4 after the common
    // prefix.
    tap(*p->talentIcons()[4]);
    EXPECT_THAT(notices(), ElementsAre(std::string(qz::common::Lang::SKILLMSG_TIP) + qz::common::Lang::SKILLMSG_TIP_4));
    EXPECT_EQ(std::string(qz::common::Lang::SKILLMSG_TIP), "恭喜队长，你已经获得了技能：");
}

TEST_F(TrainPageTest, TheEmptyMarkerKeepsWhatIsShownAndEnablesBothButtons)
{
    // Both a null and an object holding just a "value" count as empty.
    for (const base::Value& empty : {base::Value(nullptr), base::Json::parse(R"({"value": 3})")}) {
        const auto p = page(trained(0, 5));
        const auto body = p->body();
        // Both buttons are locked by hand first; otherwise the checks below would pass even if the
        // bind did nothing.
        p->practiceButton()->setIsEnabled(false);
        p->openButton()->setIsEnabled(false);
        p->setData("", empty);
        EXPECT_EQ(p->body(), body);
        // The text is still that of level 5: 5/240 is 2.08%, shown as 2%. The member itself is let
        // go, although its picture and texts stay.
        EXPECT_EQ(p->progressText()->text(), "开启进度：2%");
        EXPECT_TRUE(p->practiceButton()->isEnabled());
        EXPECT_TRUE(p->openButton()->isEnabled());
        EXPECT_FALSE(p->member());
    }
}

TEST_F(TrainPageTest, ARecordThatIsNoMemberIsIgnoredAndAnEarlyMemberIsBoundOnceBuilt)
{
    const auto p = page(trained(0, 5));
    const auto member = p->member();
    // A practice reply is a typed record but no member. Had its level 100 been taken over, the
    // progress would read 41%.
    auto reply = base::make<qz::net::data::train::PracticeData>();
    reply->telantInfo->level = 100;
    p->setData("timeroom_practice", base::Value(reply));
    p->setData("", base::Json::parse(R"({"suc": 1, "telantInfo": {"level": 7}})"));
    // Compared by pointer, since level 7 from the second reply would also show 2% and the text
    // alone could not tell.
    EXPECT_EQ(p->member(), member);
    EXPECT_EQ(p->progressText()->text(), "开启进度：2%");

    auto early = base::make<TrainPage>();
    pages.push_back(early);
    // Bound before the page is on the stage, when there are no fields to fill. The page has to
    // keep the member and apply it when built: 120/240 gives 50%.
    early->setData("", trained(0, 120));
    const auto placedEarly = placed(early);
    EXPECT_EQ(placedEarly->progressText()->text(), "开启进度：50%");
    ASSERT_TRUE(placedEarly->member());
    EXPECT_EQ(placedEarly->member()->role->role_id, 91);
}

TEST_F(TrainPageTest, BackLeadsToTheLineUpViewAndTrainingToTheEightGatesEvent)
{
    const auto p = page(trained(0, 5));
    // Set away from 0 so that the back button's reset can be seen.
    team->curTeamView = 2;
    // The log already holds lines from building the page; reading from this point leaves them out.
    const std::size_t from = ui->lines().size();
    tap(*p->backButton());
    EXPECT_THAT(logFrom(from), ::testing::Contains("swapPage 02"));
    EXPECT_EQ(team->curTeamView, 0);

    tap(*p->trainingButton());
    EXPECT_EQ(qiyu->showPageType, "timeroom_query_train");
    EXPECT_THAT(logFrom(from), ::testing::Contains("swapPage 04"));

    // With another player's team open, the back button must not touch the shared curTeamView, so
    // the 2 set here has to survive the tap.
    team->isOtherTeamPop = true;
    team->curTeamView = 2;
    tap(*p->backButton());
    EXPECT_EQ(team->curTeamView, 2) << "another player's line-up switches its own view";
    team->isOtherTeamPop = false;
}

// The talent pop-up the open button shows, on the stage and built.
std::shared_ptr<qz::ui::displays::team::TelantPopWindow> openedTalent()
{
    // Gives null unless exactly one pop-up is open and it is the talent window. A leftover from an
    // earlier case thus fails the caller's assertion instead of being read by mistake.
    const auto open = kit::core::PopUpManager::popUps();
    if (open.size() != 1) return nullptr;
    return std::dynamic_pointer_cast<qz::ui::displays::team::TelantPopWindow>(open.front());
}

TEST_F(TrainPageTest, TheTalentPopUpNamesTheTalentOfTheStepStored)
{
    // The stored step is used as it is, without adding one: step 0 names the first talent. Step 9
    // is past the last, so the title keeps its prefix and the description is empty.
    const struct {
        int step;
        const char* title;
        const char* desc;
    } cases[] = {
        {0, "恭喜队长获得技能：浴血", "提升八门获取血量的20%"},
        {7, "恭喜队长获得技能：涅槃", "被击杀时一定几率复活，复活血量为1，任何来源的伤害造成死亡都有几率复活"},
        {9, "恭喜队长获得技能：", ""}, // no talent of that step: empty, traced
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const auto p = page(trained(c.step, 240));
        tap(*p->openButton());
        // The tap only opens the pop-up; its texts exist after it has been settled and stepped.
        settle();
        step();
        const auto pop = openedTalent();
        ASSERT_TRUE(pop);
        ASSERT_TRUE(pop->titleText() && pop->contentText());
        EXPECT_EQ(pop->titleText()->text(), c.title);
        EXPECT_EQ(pop->contentText()->text(), c.desc);
        // The same height is expected for the empty, the short and the long description.
        EXPECT_DOUBLE_EQ(pop->height(), 548 * Constants::uiScale());
        EXPECT_NE(pop->closeButton(), nullptr);
        // Closed in every round, because the helper above accepts a single open pop-up.
        pop->closeWindow();
        EXPECT_TRUE(pop->disposed());
    }
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(TrainPageTest, TheTalentPopUpSendsOnceOnConfirmAndNothingOnTheOtherRoads)
{
    const auto p = page(trained(0, 240));
    // Measured before any pop-up opens, so the checks count the change and do not depend on what
    // was queued earlier.
    const std::size_t queued = qz::ui::common::ReturnPanelHandler::inst().size();
    // Confirm goes first on purpose of the count: its one request stays in the log, and the two
    // later roads would raise the number if they sent anything.
    for (const char* road : {"confirm", "close", "back key"}) {
        SCOPED_TRACE(road);
        tap(*p->openButton());
        settle();
        step();
        const auto pop = openedTalent();
        ASSERT_TRUE(pop);
        EXPECT_EQ(qz::ui::common::ReturnPanelHandler::inst().size(), queued + 1) << "queued when made";
        const std::string which = road;
        if (which == "confirm")
            tap(*pop->confirmButton());
        else if (which == "close")
            tap(*pop->closeButton());
        else
            qz::ui::common::ReturnPanelHandler::inst().removeOne();
        EXPECT_TRUE(kit::core::PopUpManager::popUps().empty());
        EXPECT_TRUE(pop->disposed());
        EXPECT_EQ(pop->poolId(), 0) << "its pool released";
        EXPECT_EQ(qz::ui::common::ReturnPanelHandler::inst().size(), queued) << "out of the queue";
        EXPECT_THAT(requests(), ElementsAre("sendRequest_38_3:{\"role_id\":91}")) << "one request, the confirm's";
    }
}

TEST_F(TrainPageTest, TheEightGatesQueries)
{
    auto practice = [](int step, int level) {
        auto p = base::make<qz::net::data::train::PracticeData>();
        p->telantInfo->step = step;
        p->telantInfo->level = level;
        return p;
    };
    // These run before practiceData is assigned. Without a state the rows are nullish and the
    // three questions are false, so callers need no check of their own.
    EXPECT_TRUE(bamen->getNowAttr().isNullish()) << "no practice state";
    EXPECT_TRUE(bamen->getLastAttr().isNullish());
    EXPECT_FALSE(bamen->isOver() || bamen->isNextStep() || bamen->isNeedOpenTelant());

    // getLastAttr gives the row of the level reached and getNowAttr the next one: step 0, level 3
    // has types 3 and 4. At level 0 the last row comes from the end of the previous gate, as
    // "85,10,8" for step 3; step 0 has none before it and gives its own end row, "55,10,5".
    // isNextStep is true at level 0 of step 3 but not of step 0. At step 8 everything is over and
    // both rows are empty.
    const struct {
        int step, level;
        bool over, next, full;
        const char* now;  // NeedForce,attrType,attrValue or ""
        const char* last; // the same
    } cases[] = {
        {0, 0, false, false, false, "10,1,20", "55,10,5"}, {0, 3, false, false, false, "10,4,20", "10,3,20"},
        {0, 240, false, false, true, "", "55,10,5"},       {3, 0, false, true, false, "40,1,35", "85,10,8"},
        {1, 4, false, false, false, "20,5,3", "20,4,25"},  {8, 5, true, false, false, "", ""},
    };
    // Joins the three fields into one string for comparison; a nullish row becomes "", matching
    // the empty entries in the table.
    const auto text = [](const base::Value& node) {
        return node.isNullish() ? std::string()
                                : node.get("NeedForce").toString() + "," + node.get("attrType").toString() + "," +
                                      node.get("attrValue").toString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + "/" + std::to_string(c.level));
        // Swapping the state is enough: the queries read it when called, with no refresh in
        // between.
        bamen->practiceData = practice(c.step, c.level);
        EXPECT_EQ(bamen->isOver(), c.over);
        EXPECT_EQ(bamen->isNextStep(), c.next);
        EXPECT_EQ(bamen->isNeedOpenTelant(), c.full);
        EXPECT_EQ(text(bamen->getNowAttr()), c.now);
        EXPECT_EQ(text(bamen->getLastAttr()), c.last);
    }
    // Types count from 1, and 10 is the last with a key; 11 gives an empty string instead of
    // failing.
    EXPECT_EQ(BaMenManager::attrKey(4), "mp");
    EXPECT_EQ(BaMenManager::attrKey(10), "pozhao");
    EXPECT_EQ(BaMenManager::attrKey(11), "");
}

} // namespace
} // namespace ui_test
