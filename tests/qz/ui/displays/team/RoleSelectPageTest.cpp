// The member picker "0203" over the real hero, team and guide managers: who is left out for a
// line-up slot and a substitute slot, the empty prompt, OK with and without a row for both kinds
// of slot, the order and a delivery's order, the filter's aptitudes, and guide steps 8 and 9.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/team/RoleSelectPage.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::guide::GuideManager;
using qz::ui::displays::team::RoleSelectPage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kRole = R"({"sections": {"Role": {
    "10010001": {"name": "甲", "apt": 1}, "10010002": {"name": "乙", "apt": 2},
    "10010003": {"name": "丙", "apt": 3}, "10010004": {"name": "丁", "apt": 4}}}})";

void tap(const std::shared_ptr<engine::display::DisplayObject>& target)
{
    for (const char* phase : {engine::events::TouchPhase::BEGAN, engine::events::TouchPhase::ENDED}) {
        const auto one = base::make<engine::events::Touch>(0, 0, 0, phase, target);
        const auto event = base::make<engine::events::TouchEvent>(
            engine::events::TouchEvent::TOUCH,
            std::make_shared<const engine::events::TouchEvent::TouchList>(engine::events::TouchEvent::TouchList{one}));
        target->dispatchEvent(event.get());
    }
}

class RoleSelectPageTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui_selectlist", "ui_tab", "ui_role_head", "ui_icon", "ui_rank_select"})
            putContentAtlas(tmp / "storage", atlas);
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<RoleSelectPage>();
        table("Role", kRole);
        start();
        data()->player = base::make<player::PlayerData>();
        qz::common::Constants::MainBoardHeight = 860;
    }
    void TearDown() override
    {
        if (page) page->removeFromParent(true);
        page.reset();
        ManagerTest::TearDown();
    }

    // The stored bag: heroes at the levels given.
    std::shared_ptr<player::RoleBagData> stock(std::vector<std::pair<std::int32_t, std::int32_t>> heroes)
    {
        auto b = base::make<player::RoleBagData>();
        for (const auto& [id, level] : heroes) b->roles.array.push_back(hero(id, level));
        data()->saveClintData("RoleBagData", b);
        return b;
    }
    // The stored line-up: `members` in slots 0.., `substitutes` in the substitute line-up.
    void lineUp(std::vector<std::int32_t> members, std::vector<std::int32_t> substitutes = {})
    {
        base::Value list = base::Value::array();
        for (std::size_t i = 0; i < members.size(); ++i)
            list.push(base::Value::object({{"teamMember", std::int32_t(i)},
                                           {"role", base::Value::object({{"role_id", members[i]}, {"level", 10}})}}));
        base::Value states = base::Value::array();
        for (const auto id : substitutes) states.push(id);
        while (states.length() < 8) states.push(1);
        auto team = base::make<player::TeamRes>();
        ASSERT_TRUE(team->fromObject(
            base::Value::object({{"team", base::Value::object({{"members", list}})},
                                 {"formation", base::Value::object({{"open", 1}, {"formStates", states}})}})));
        data()->saveClintData("teamRes", base::Value(team));
    }
    RoleSelectPage& open()
    {
        page = std::dynamic_pointer_cast<RoleSelectPage>(onBoard("RoleSelectPage"));
        settle();
        return *page;
    }
    std::vector<std::string> shownIds() const
    {
        std::vector<std::string> out;
        const auto provider = page->list()->dataProvider();
        if (!provider) return out;
        for (const auto& row : provider->data().elements()) out.push_back(row.get("role_id").toString());
        return out;
    }
    void pass(double ms)
    {
        for (double t = 0; t < ms; t += 50) {
            clock->advance(50);
            loop->runOnce(0);
            frame();
        }
    }

    std::shared_ptr<RoleSelectPage> page;
};

TEST_F(RoleSelectPageTest, ALineUpSlotLeavesOutTheLineUpAndASubstituteSlotTheSubstitutesToo)
{
    stock({{10010001, 5}, {10010002, 7}, {10010003, 9}, {10010004, 3}});
    lineUp({10010001}, {10010003});
    open();
    EXPECT_THAT(shownIds(), ElementsAre("10010002", "10010003", "10010004"));
    EXPECT_FALSE(page->promptText()->visible());
    const base::Value first = page->list()->dataProvider()->data().at(0);
    EXPECT_EQ(first.get("poolid").toInt(), page->poolId());
    EXPECT_FALSE(first.get("atlas").isNullish());
    page->removeFromParent(true);

    team().isSubTeam = true;
    open();
    EXPECT_THAT(shownIds(), ElementsAre("10010002", "10010004"));
}

TEST_F(RoleSelectPageTest, EveryMemberInTheLineUpShowsThePrompt)
{
    stock({{10010001, 5}, {10010002, 7}});
    lineUp({10010002, 10010001});
    open();
    EXPECT_THAT(shownIds(), IsEmpty());
    EXPECT_TRUE(page->promptText()->visible());
    EXPECT_EQ(page->promptText()->text(), "没有多余空闲队员");
}

TEST_F(RoleSelectPageTest, NoStoredBagAsksForIt)
{
    mark();
    open();
    EXPECT_THAT(sent(), Contains("8/1"));
    EXPECT_THAT(shownIds(), IsEmpty());
    page->setData("RoleBagData", base::Value(stock({{10010004, 2}})));
    EXPECT_THAT(shownIds(), ElementsAre("10010004"));
}

TEST_F(RoleSelectPageTest, ABagHandedBeforeTheBuildIsKeptAndShownByIt)
{
    const auto made = qz::ui::data::Screens::make("RoleSelectPage", base::Value::array());
    page = std::dynamic_pointer_cast<RoleSelectPage>(made);
    ASSERT_TRUE(page);
    auto b = base::make<player::RoleBagData>();
    b->roles.array.push_back(hero(10010002, 4));
    page->setData("RoleBagData", base::Value(b)); // threw: the atlas was not declared yet
    stage->addChild(page);
    settle();
    EXPECT_THAT(shownIds(), ElementsAre("10010002"));
}

TEST_F(RoleSelectPageTest, OkFillsTheMarkedSlotOrSendsNothingAndAlwaysGoesBackToTheTeam)
{
    stock({{10010001, 5}, {10010002, 7}});
    lineUp({10010003});
    struct Case {
        const char* name;
        bool subTeam;
        bool select;
        std::vector<std::string> sent;
    } cases[] = {
        {"a line-up slot without a row", false, false, {}},
        {"a substitute slot without a row", true, false, {}},
        {"a line-up slot", false, true, {R"(9/2 {"teamMember":2,"role":10010002})"}},
        {"a substitute slot", true, true, {R"(9/10 {"formationIndex":5,"roleId":10010002})"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        role().selectRolePos = 2;
        team().isSubTeam = c.subTeam;
        team().subTeamPos = 5;
        open();
        if (c.select) page->list()->setSelectedIndex(1);
        mark();
        tap(page->okBtn());
        EXPECT_EQ(sentWithBodies(), c.sent);
        EXPECT_THAT(log(), Contains("swapPage 02"));
        EXPECT_FALSE(team().isSubTeam);
        page->removeFromParent(true);
    }
}

TEST_F(RoleSelectPageTest, TwoOrderPressesGiveTheFirstOrderBackAndADeliveryListsUnreversed)
{
    stock({{10010003, 9}, {10010001, 5}, {10010002, 7}, {10010001, 2}});
    open();
    const std::vector<std::string> ascending = {"10010001", "10010001", "10010002", "10010003"};
    EXPECT_EQ(shownIds(), ascending) << "by quality, then level";
    EXPECT_EQ(page->list()->dataProvider()->data().at(0).get("level").toInt(), 2);
    tap(page->rankBtn());
    EXPECT_TRUE(page->isOrder());
    EXPECT_THAT(shownIds(), ElementsAre("10010003", "10010002", "10010001", "10010001"));
    tap(page->rankBtn());
    EXPECT_EQ(shownIds(), ascending);

    tap(page->rankBtn());
    page->setData("RoleBagData", data()->getDataByType("RoleBagData"));
    EXPECT_TRUE(page->isOrder()) << "kept across the delivery";
    EXPECT_EQ(shownIds(), ascending) << "the delivery lists with the flag off";
    tap(page->rankBtn());
    EXPECT_FALSE(page->isOrder());
    EXPECT_EQ(shownIds(), ascending);
}

TEST_F(RoleSelectPageTest, AFilterWithoutTheFirstAptitudeHidesItsMembers)
{
    stock({{10010001, 5}, {10010002, 7}, {10010004, 3}});
    qz::ui::data::ListRank::edit(0, "0111", false);
    open();
    EXPECT_THAT(shownIds(), ElementsAre("10010002", "10010004"));
}

TEST_F(RoleSelectPageTest, GuideStepEightOnOkPutsTheMemberInSlotOneAndHandsNineToTheBottomBar)
{
    stock({{10010001, 5}, {10010003, 9}});
    role().selectRolePos = 2;
    auto& guide = GuideManager::getInstance();
    guide.onUserData();
    for (std::int32_t step = 0; step < 8; ++step) guide.finishOneGuide(step);
    onBoard("BottomView");
    open();
    ASSERT_TRUE(guide.shown().has_value());
    EXPECT_EQ(guide.shown()->step, 8);
    const auto b = page->okBtn()->getBounds(stage.get());
    const double u = qz::common::Constants::uiScale();
    EXPECT_NEAR(guide.shown()->x, b.x + b.width / 2 - 10 * u, 1);
    EXPECT_NEAR(guide.shown()->y, b.y + b.height / 2, 1);
    EXPECT_DOUBLE_EQ(guide.shown()->circleScale, 0.4);
    EXPECT_EQ(guide.shown()->arrowDirection, 2);

    page->list()->setSelectedIndex(1);
    mark();
    guide.finishOneGuide(8);
    EXPECT_THAT(sentWithBodies(), Contains(R"(9/2 {"teamMember":1,"role":10010003})")) << "slot 1, not the slot marked";
    EXPECT_THAT(log(), Contains("swapPage 02"));
    page->removeFromParent(true);
    page.reset();
    pass(150);
    EXPECT_THAT(log(), ::testing::Not(Contains("BottomView.showGuideView")));
    pass(100);
    EXPECT_THAT(log(), Contains("BottomView.showGuideView")) << "the hand-over outlives the page";
}

} // namespace
} // namespace ui_test
