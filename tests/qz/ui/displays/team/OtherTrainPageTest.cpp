// Another player's awakening view: floor cells, progress and cost by step and level; the totals by
// type and the gain; a member without a practice record; the one eight-gates manager; the body fade
// and the gain on the manual clock; the flashing ball; the talent of a floor cell; the back button;
// and leaving mid-fade.
#include "AwakeningViewsFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/net/data/train/TrainRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/bamen/BaMenManager.h"
#include "qz/ui/displays/team/OtherTrainPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using data_test::FakeEffects;
using qz::common::Constants;
using qz::skills::effects::EffectFactory;
using qz::ui::displays::qiyu::bamen::BaMenManager;
using qz::ui::displays::team::OtherTrainPage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// at() writes a practice record, member() wraps it in a team member, and page() builds a page on
// the stage and gives it that member. The expected cost and gain are then read from the shared
// eight-gates manager, which holds the member bound last, so they must be read before another page
// gets its data.
class OtherTrainPageTest : public AwakeningViewsTest {
protected:
    // Member `role` with the practice record `practice` (JSON; none when null).
    static base::Value member(const char* practice, int role = 91)
    {
        // The object is left open until the parse below adds the last brace. A null practice
        // leaves the key out instead of writing null: member(nullptr) gives {"teamMember": 0,
        // "role": {"role_id": 91}}.
        auto made = base::make<qz::net::data::player::TeamMember>();
        std::string json = R"({"teamMember": 0, "role": {"role_id": )" + std::to_string(role) + "}";
        if (practice) json += std::string(R"(, "rolePractice": )") + practice;
        EXPECT_TRUE(made->fromObject(base::Json::parse(json + "}")));
        return base::Value(made);
    }
    static base::Value at(int step, int level)
    {
        // One listed talent is enough for the floor cells to appear; their number follows the
        // step, so at(3, 120) shows three.
        const std::string practice = R"({"step": )" + std::to_string(step) + R"(, "level": )" + std::to_string(level) +
                                     R"(, "incAttr": [], "telants": [1]})";
        return member(practice.c_str());
    }
    // A built page on the stage, as the pop-up makes it: by name, then its member.
    std::shared_ptr<OtherTrainPage> page(const base::Value& data)
    {
        auto made = std::dynamic_pointer_cast<OtherTrainPage>(qz::ui::data::Screens::make("OtherTrainPage"));
        EXPECT_TRUE(made) << "made by name";
        // The page is on the stage before it gets its data, the order the tests rely on for every
        // page.
        auto p = placed(made);
        pages.push_back(p);
        p->setData("", data);
        return p;
    }
    // Where the label's icon lies in its atlas texture ("" without one).
    static std::string iconOf(const qz::ui::components::QZIconLabel& label)
    {
        // A label without an icon, or with a texture that is not part of an atlas, ends up as null
        // here and gives "".
        const auto* sub =
            label.icon() ? dynamic_cast<const engine::textures::SubTexture*>(label.icon()->texture().get()) : nullptr;
        if (!sub) return "";
        // The region within the root texture stands for the icon, so two labels can be compared
        // without knowing the icon's name.
        const auto r = sub->rootClipping();
        return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width);
    }
    // The same for "icon_" + name of the icon atlas.
    static std::string iconNamed(std::string_view name)
    {
        // A throwaway label given the wanted name serves as the reference: the same region means
        // the same icon.
        qz::ui::components::QZIconLabel label(100);
        label.setIcon(name);
        return iconOf(label);
    }
    double alphaAfter(const OtherTrainPage& p, double seconds)
    {
        // The clock moves for everything on this juggler and is never set back, so the seconds of
        // successive calls add up.
        juggler->advanceTime(seconds);
        return p.body()->alpha();
    }
};

TEST_F(OtherTrainPageTest, FloorCellsProgressAndCostByStepAndLevel)
{
    const double s = Constants::uiScale();
    const struct {
        int step, level;
        std::size_t cells;
        const char* progress;
        bool next; // a node to practise: its cost and gain shown
    } cases[] = {
        {3, 120, 3, "开启进度：50%", true},
        {3, 239, 3, "开启进度：99%", true},
        {3, 240, 3, "开启进度：100%", false},
        {0, 0, 0, "开启进度：0%", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + "/" + std::to_string(c.level));
        const auto p = page(at(c.step, c.level));
        EXPECT_EQ(p->talentIcons().size(), c.cells);
        EXPECT_EQ(p->progressText()->text(), c.progress);
        // Read right after the page has bound its member, so the expected cost comes from the
        // manager and not from a copied number.
        const base::Value next = bamen->getNowAttr();
        EXPECT_EQ(!next.isNullish(), c.next);
        EXPECT_EQ(p->costText()->text(), c.next ? next.get("NeedForce").toString() : "");
        EXPECT_EQ(p->gainLabel() != nullptr, c.next);
        EXPECT_FALSE(p->practiceButton() || p->openButton() || p->trainingButton() || p->pointsLabel())
            << "no practice on another player's member";
    }
    // Gates 0 and 1 on the top row, left and right; gate 2 alone at the left of the next.
    const auto p = page(at(3, 120));
    // Kept for the step with all gates open, where the cost must still be this text.
    const std::string cost = p->costText()->text();
    const double right = p->backButton()->x();
    // Two columns, at 20 scaled units and at the back button's x, with rows 100 units apart. Gate
    // 2 starts the second row at 200.
    const std::vector<std::pair<double, double>> three = {{20 * s, 100 * s}, {right, 100 * s}, {20 * s, 200 * s}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(p->talentIcons()[i]->x(), three[i].first) << i;
        EXPECT_DOUBLE_EQ(p->talentIcons()[i]->y(), three[i].second) << i;
    }

    // All gates open: eight cells in four rows; cost and progress keep what they held.
    p->setData("", at(8, 0));
    ASSERT_EQ(p->talentIcons().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(p->talentIcons()[i]->x(), i % 2 == 0 ? 20 * s : right) << i;
        // i / 2 is a whole-number division, so gates 6 and 7 share row 3 at 100 + 300 = 400 scaled
        // units.
        EXPECT_DOUBLE_EQ(p->talentIcons()[i]->y(), (100 + 100 * (i / 2)) * s) << i;
    }
    // 50% is left from at(3, 120), since step 8 has no next gate to measure.
    EXPECT_EQ(p->progressText()->text(), "开启进度：50%");
    EXPECT_EQ(p->costText()->text(), cost);
    EXPECT_TRUE(p->progressText()->visible() && p->costText()->visible());

    // The telants key is missing here, which clears the cells although step 3 would otherwise show
    // three.
    p->setData("", member(R"({"step": 3, "level": 10, "incAttr": []})"));
    EXPECT_THAT(p->talentIcons(), IsEmpty()) << "no talents listed: the old cells go all the same";
}

TEST_F(OtherTrainPageTest, TotalsByTypeAndTheGainAndCostOfTheNextNode)
{
    // The totals are keyed by type, counted from 1: type 4 with 7 lands in the fourth field, and a
    // type without an entry reads 0. All ten fields are there either way.
    const auto p = page(member(R"({"step": 0, "level": 1, "incAttr": {"1": 120, "2": 30, "4": 7}, "telants": []})"));
    std::vector<std::string> shown;
    for (const auto& field : p->attrList()) shown.push_back(field->text());
    EXPECT_THAT(shown, ElementsAre("120", "30", "0", "7", "0", "0", "0", "0", "0", "0"));

    const base::Value next = bamen->getNowAttr();
    ASSERT_FALSE(next.isNullish());
    ASSERT_TRUE(p->gainLabel());
    EXPECT_EQ(iconOf(*p->gainLabel()), iconNamed(BaMenManager::attrKey(next.get("attrType").toInt())));
    EXPECT_EQ(p->gainLabel()->text(), "+" + next.get("attrValue").toString());
    EXPECT_EQ(p->costLabel()->text(), "需:");
    EXPECT_EQ(iconOf(*p->costText()), iconNamed("gongli"));
    // Without this check the icon comparison above would also pass if both icons were missing, as
    // "" equals "".
    EXPECT_NE(iconNamed("gongli"), "");
    EXPECT_EQ(p->costText()->text(), next.get("NeedForce").toString());
}

TEST_F(OtherTrainPageTest, AnUnpractisedMemberShowsTheFirstGatesProgressCostAndGain)
{
    // The server's record of a member never practised, and one that comes without any: both at gate
    // 0, level 0.
    for (const char* practice : {R"({"step": 0, "level": 0, "incAttr": [], "telants": []})", (const char*)nullptr}) {
        // The trace needs a text of its own for the null case, which cannot be streamed as a
        // string.
        SCOPED_TRACE(practice ? practice : "no record");
        const auto p = page(member(practice));
        ASSERT_TRUE(bamen->practiceData);
        // A member without a record still gets one in the manager, at step 0, so the readers of
        // practiceData need no case of their own for it.
        EXPECT_EQ(bamen->practiceData->telantInfo->step, 0);
        for (const auto& field : p->attrList()) EXPECT_EQ(field->text(), "0");
        EXPECT_EQ(p->progressText()->text(), "开启进度：0%");
        const base::Value next = bamen->getNowAttr();
        ASSERT_FALSE(next.isNullish());
        EXPECT_EQ(p->costText()->text(), next.get("NeedForce").toString());
        // Rules out that both sides of the comparison above are empty.
        EXPECT_NE(p->costText()->text(), "");
        ASSERT_TRUE(p->gainLabel());
        EXPECT_EQ(p->gainLabel()->text(), "+" + next.get("attrValue").toString());
        EXPECT_THAT(p->talentIcons(), IsEmpty());
        EXPECT_TRUE(p->body() && p->nameText());
    }
}

TEST_F(OtherTrainPageTest, ThePageGivenDataLastDecidesWhatTheManagerHolds)
{
    const auto first = page(at(3, 120));
    // The first page is still on the stage, yet the manager now answers for step 5. Two pages do
    // not keep separate states in it.
    const auto second = page(at(5, 40));
    ASSERT_TRUE(bamen->practiceData);
    EXPECT_EQ(bamen->practiceData->telantInfo->step, 5);
    first->setSelected(true); // binds its member again
    EXPECT_EQ(bamen->practiceData->telantInfo->step, 3);
    // Compares the record itself and not its values: the manager must hold the member's own
    // record, not a copy.
    EXPECT_EQ(bamen->practiceData->telantInfo, first->member()->rolePractice);
}

TEST_F(OtherTrainPageTest, SelectingFadesTheOneBodyOnTheManualClock)
{
    const auto p = page(at(3, 120));
    ASSERT_TRUE(p->gainLabel()) << "the first data set shows the gain at once";
    EXPECT_TRUE(p->gainLabel()->visible());
    // A whole second is longer than the 0.5 s fade, so a fade started by setData would show here.
    EXPECT_DOUBLE_EQ(alphaAfter(*p, 1), 0.8) << "no fade on the first data set";

    p->setSelected(true);
    const auto firstBody = p->body();
    // Selecting again replaces the figure while the first one's fade has not yet run, the case in
    // which an old tween could be left behind.
    p->setSelected(true);
    EXPECT_NE(p->body(), firstBody);
    EXPECT_EQ(firstBody->parent(), nullptr);
    std::size_t bodies = 0, names = 0;
    for (std::int32_t i = 0; i < p->numChildren(); ++i) {
        const auto* child = p->getChildAt(i).get();
        // Counts the current and the replaced figure alike, so a leftover one would make it 2. The
        // name is recognised as the text field as wide as the stage.
        bodies += child == p->body().get() || child == firstBody.get();
        names += dynamic_cast<const engine::text::TextField*>(child) && child->width() == Constants::StageWidth;
    }
    EXPECT_EQ(bodies, 1u);
    EXPECT_EQ(names, 1u) << "one name text";
    EXPECT_DOUBLE_EQ(p->body()->alpha(), 0.8);
    // The fade has two stages on one clock: 0.8 to 0.5 within 0.3 s, then to 0.4 within another
    // 0.2 s, where it stays.
    EXPECT_NEAR(alphaAfter(*p, 0.3), 0.5, 1e-9) << "easeOut to 0.5";
    EXPECT_NEAR(alphaAfter(*p, 0.2), 0.4, 1e-9) << "then 0.4";
    EXPECT_NEAR(alphaAfter(*p, 1), 0.4, 1e-9);
    // By now 1.5 s have passed since the replacement, so an old tween still running would have
    // lowered this alpha.
    EXPECT_DOUBLE_EQ(firstBody->alpha(), 0.8) << "the replaced figure's fade left the juggler";
    ASSERT_TRUE(p->gainLabel());
    EXPECT_TRUE(p->gainLabel()->visible());
}

TEST_F(OtherTrainPageTest, TheFlashingBallLoopsWhileThePageLivesAndShowsOnceSelected)
{
    const auto p = page(at(1, 10));
    const auto flash = setsOf(EffectFactory::KEY_JUE_XING_BALL_SHAN);
    // The effect is created with the page, even though its container has no parent before the
    // selection.
    ASSERT_EQ(flash.size(), 1u);
    EXPECT_THAT(setsOf(EffectFactory::KEY_JUE_XING_BALL_MOVE), IsEmpty()) << "no practice, no move";
    EXPECT_EQ(p->flashContainer()->parent(), nullptr) << "not shown before the selection";
    flash[0]->loaded();
    // Loading gives the first start and the end of a pass the second, so the loop runs before the
    // ball is visible.
    flash[0]->end(0);
    EXPECT_THAT(effects, ElementsAre("start 0", "start 0"));
    p->setSelected(true);
    EXPECT_EQ(p->flashContainer()->parent(), p.get());
    // Adjacent child indices: the flash is drawn directly before the ball and so lies under it.
    EXPECT_EQ(p->getChildIndex(p->flashContainer().get()) + 1, p->getChildIndex(p->balls()[0].get()))
        << "just beneath the colour ball";
    EXPECT_EQ(p->moveContainer()->parent(), p.get());
    p->setSelected(false);
    // Deselecting does not stop the loop; this end brings a third start.
    flash[0]->end(0);
    EXPECT_THAT(effects, ElementsAre("start 0", "start 0", "start 0"));
}

TEST_F(OtherTrainPageTest, TheFloorCellOfEachGateTellsItsTalent)
{
    const auto p = page(at(8, 0));
    // The last gate is tapped before the first, so the order of the notices shows that each text
    // belongs to the tapped cell and not to its turn.
    tap(*p->talentIcons()[7]);
    tap(*p->talentIcons()[0]);
    EXPECT_THAT(notices(),
                ElementsAre("恭喜队长，你已经获得了技能：涅槃（被击杀时一定几率复活，复活血量为1，任何来源的伤害造成"
                            "死亡都有几率复活）",
                            "恭喜队长，你已经获得了技能：浴血（提升八门获取血量的20%）"));
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(OtherTrainPageTest, BackStepsTheTeamPagesViewWithoutAPopUp)
{
    const auto p = page(at(1, 10));
    // Without the other-team pop-up the button acts on the team page's own view. Starting from 2
    // exercises the wrap-around.
    team->isOtherTeamPop = false;
    team->curTeamView = 2;
    // Marks the end of the log so that lines from building the page do not count.
    const std::size_t from = ui->lines().size();
    tap(*p->backButton());
    EXPECT_THAT(logFrom(from), ::testing::Contains("swapPage 02"));
    EXPECT_EQ(team->curTeamView, 0) << "2 + 1, mod 3";
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(OtherTrainPageTest, DisposedMidFadeWithBothEffectsRunningLeavesNothingMoving)
{
    const auto p = page(at(3, 120));
    p->setSelected(true);
    const auto flash = setsOf(EffectFactory::KEY_JUE_XING_BALL_SHAN);
    ASSERT_EQ(flash.size(), 1u);
    flash[0]->loaded();
    // 0.1 s lies inside the fade's first 0.3 s stage, so both the fade and the flash are running
    // when the page goes.
    juggler->advanceTime(0.1);
    // Held here so that the figure can still be read after the page is disposed.
    const auto body = p->body();
    p->removeFromParent();
    p->dispose();
    // Clearing may itself report an end, and an end restarts the loop while the page lives. A
    // second "start 0" here would mean the page reacted after its disposal.
    EXPECT_THAT(effects, ElementsAre("start 0", "clear")) << "the clear's end restarts nothing";
    const double alpha = body->alpha();
    // Long enough for the rest of the fade, so an alpha that has not moved shows that the tween
    // was removed.
    juggler->advanceTime(1);
    EXPECT_DOUBLE_EQ(body->alpha(), alpha) << "the fade left the juggler";
}

} // namespace
} // namespace ui_test
