// The line-up page "02" over the line-up pages' recording placeholders: what the constructor asks
// for; the pages by the line-up (free slots, titles, substitutes only when open); a swipe selecting
// the head and the slot, the awakening layer following later; a member delivery past the pages;
// the guide's step 6; the views and the awakening layer behind its switch; the formation button;
// the page cache keeping the selection; the dispose of a substitutes page taken out.
#include "TeamViewsFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/chenghao/ChengHaoCellRender.h"
#include "qz/ui/displays/qiyu/bamen/BaMenManager.h"
#include "qz/ui/displays/subTeam/SubTeamCellRender.h"
#include "qz/ui/displays/team/TeamPage.h"
#include "qz/ui/displays/team/TeamRoleCellRender.h"
#include "qz/ui/displays/team/TrainPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using data_test::FakeEffects;
using qz::ui::displays::team::TeamPage;
using qz::ui::displays::team::TrainPage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Every test follows one order: set the switches and the guide, store a line-up with `storeTeam`,
// call `open`, drive the page through `swipeTo`, `selectRole` or a delivery, then compare the text
// that `pages` returns. Store, switches and effect factory are static and shared by the process,
// so `SetUp` fills them before a page is constructed and `TearDown` puts the switch and the
// factory back.
class TeamPageTest : public TeamViewsTest {
protected:
    void SetUp() override
    {
        TeamViewsTest::SetUp();
        putContentTable(tmp / "storage", "ChengJiu");
        putContentTable(tmp / "storage", "Train");
        FakeEffects::install(effects, made);
        auto& data = *qz::game::handlers::GameHandle::getInstance().data();
        data.bamenData = base::make<qz::ui::displays::qiyu::bamen::BaMenManager>();
        // Five slots give five member pages whatever the line-up holds: with three members,
        // indexes 0 to 2 are members, 3 and 4 free slots, 5 the titles and, when open, 6 the
        // substitutes. The indexes in the tests below rest on this.
        data.playerDat = base::Value::object({{"team_limit", 5}});
        qz::common::Constants::MainBoardHeight = 840;
        startNetworkClient();
        // What the constructor would otherwise ask for.
        data.saveClintData("openRenDaoPage", base::Value::object({}));
        data.saveClintData("RoleBagData", base::Value::object({}));
        // The type matters here: the first test stores a plain object under this key to stand for
        // a lacking entry, so only a `QuestData` record keeps the constructor quiet.
        data.saveClintData("ChapterData", base::Value(base::make<qz::net::data::player::QuestData>()));
    }
    void TearDown() override
    {
        // `page` is null in a test that never calls `open`, and already disposed in those that
        // dispose of it themselves; both cases are skipped.
        if (page && !page->disposed()) {
            page->removeFromParent();
            page->dispose();
        }
        // The switch is process-wide, and the test without an awakening layer relies on finding it
        // off.
        qz::common::SwitchConfig::values().openBaMen = false;
        // The fakes were installed with `effects` and `made`, members that die with this fixture,
        // so the factory is cleared before the next test.
        qz::ui::data::EffectSlot::setFactory({});
        TeamViewsTest::TearDown();
    }
    std::vector<std::string> atlasesToLoad() const override
    {
        auto names = TeamViewsTest::atlasesToLoad();
        for (const char* name : {"ui2_chenghao", "ui2_tibuduiyuan", "ui3_juexing"}) names.push_back(name);
        return names;
    }

    // Members 1002, 1001, 1003 (the first `count` of them) worth 300, 500, 400; `formation` as given.
    static std::shared_ptr<qz::net::data::player::TeamRes> lineUp(std::size_t count = 3,
                                                                  const char* formation = R"({"open": 0})")
    {
        // Listed by `teamMember`, while role ids and worths are deliberately out of order, so a
        // page that sorted by either would show up in the comparisons.
        const char* members[] = {R"({"teamMember": 0, "total_shenjia": 300, "role": {"role_id": 1002}})",
                                 R"({"teamMember": 1, "total_shenjia": 500, "role": {"role_id": 1001}})",
                                 R"({"teamMember": 2, "total_shenjia": 400, "role": {"role_id": 1003}})"};
        std::string json = R"({"team": {"members": [)";
        // The comma goes before every entry but the first, so a `count` of 0 gives an empty array.
        // `count` must not exceed 3, the length of `members`. A count of 2 gives roles 1002 and
        // 1001, worth 300 + 500 = 800.
        for (std::size_t i = 0; i < count; ++i) json += std::string(i ? "," : "") + members[i];
        // `formation` is pasted in as raw JSON and must be a complete value, braces included.
        json += std::string(R"(]}, "chengJiu": [], "formation": )") + formation + "}";
        auto res = base::make<qz::net::data::player::TeamRes>();
        // A fatal `ASSERT_TRUE` needs a function returning void, so a failed parse is only
        // recorded here and the record is returned all the same.
        EXPECT_TRUE(res->fromObject(base::Json::parse(json)));
        return res;
    }
    static void storeTeam(const std::shared_ptr<qz::net::data::player::TeamRes>& res)
    {
        // Has to come before `open`, which builds its pages from this stored entry. A later change
        // reaches an open page only through `setData` or `dataToUI`.
        qz::game::handlers::GameHandle::getInstance().data()->saveClintData("teamRes", base::Value(res));
    }
    // The page on the page board as "02", built.
    TeamPage& open()
    {
        // Replaces the one handle that `TearDown` cleans up, so a test opening several pages
        // removes and disposes of each before the next.
        page = base::make<TeamPage>();
        page->pageType = "02";
        root->pageIndex = "02";
        root->stageView()->addChild(page);
        settle();
        step();
        step();
        return *page;
    }
    // What each page of a layer says: "CLASS STATE" for a placeholder, the titles page's momentum
    // and worth, "TrainPage ROLE" for an
    // awakening page.
    static std::vector<std::string> pages(const qz::ui::components::QzLayerPageList& list)
    {
        std::vector<std::string> out;
        for (const auto& cell : list.cells()) {
            if (const auto* m = dynamic_cast<const qz::ui::displays::team::TeamRoleCellRender*>(cell.get())) {
                // A free slot has no role id, and its data need not be an object. Both read as
                // "-", giving "TeamRoleCellRender role - view 0".
                const base::Value id = m->data().isObject() ? m->data().get("role_id") : base::Value();
                out.push_back("TeamRoleCellRender role " + (id.isNullish() ? std::string("-") : id.toString()) +
                              " view " + std::to_string(m->view()));
            } else if (const auto* s = dynamic_cast<const qz::ui::displays::subTeam::SubTeamCellRender*>(cell.get())) {
                out.push_back("SubTeamCellRender open " +
                              qz::ui::data::ManagerSupport::property(s->formation(), "open").toString());
            } else if (const auto* h =
                           dynamic_cast<const qz::ui::displays::chenghao::ChengHaoCellRender*>(cell.get())) {
                out.push_back("ChengHaoCellRender momentum " + h->zongQiShi() + " worth " + h->shenjia());
            } else if (const auto* t = dynamic_cast<const TrainPage*>(cell.get())) {
                out.push_back("TrainPage " + (t->member() ? std::to_string(t->member()->role->role_id) : "-") +
                              (t->selected() ? " selected" : ""));
            } else {
                // An unexpected kind of cell still takes its place in the result, so a comparison
                // fails at the right index instead of silently shortening the list.
                out.push_back("?");
            }
        }
        return out;
    }
    void swipeTo(std::int32_t index)
    {
        // Scrolls the layer and never calls `selectRole`, so a changed selection proves that the
        // page itself reacted to the scrolling.
        page->listLayer()->scrollToPageIndex(index);
        step();
        step();
    }
    std::vector<bool> awakeningShown() const
    {
        // The awakening layer is null while its switch is off, hence the check. The backdrop and
        // the scroll are read without one and must exist in both cases. The line-up view gives
        // true, false, false, false; the awakening view gives the exact reverse.
        return {page->listLayer()->visible(), page->jueXingLayer() && page->jueXingLayer()->visible(),
                page->jueXingBackdrop()->visible(), page->jueXingScroll()->visible()};
    }

    std::shared_ptr<TeamPage> page;
    std::vector<std::string> effects;
    std::vector<std::shared_ptr<FakeEffects>> made;
};

TEST_F(TeamPageTest, TheConstructorAsksOnlyForWhatTheStoreLacks)
{
    auto& data = *qz::game::handlers::GameHandle::getInstance().data();
    const struct {
        // Both sides of a level limit: with the same entries lacking, level 18 sends two requests
        // and level 19 adds `sendRequest_32_1` in front of them. The third case is level 19 again
        // with everything stored, and sends nothing.
        int level;
        bool stored;
        std::vector<std::string> sent;
    } cases[] = {
        {18, false, {"sendRequest_8_1:{}", "sendRequest_4_1:{}"}},
        {19, false, {"sendRequest_32_1:{}", "sendRequest_8_1:{}", "sendRequest_4_1:{}"}},
        {19, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Drops what the previous case recorded, so `requests` returns this case's sends alone.
        traces.clear();
        playerAt(c.level);
        if (c.stored) {
            data.saveClintData("openRenDaoPage", base::Value::object({}));
            data.saveClintData("RoleBagData", base::Value::object({}));
            data.saveClintData("ChapterData", base::Value(base::make<qz::net::data::player::QuestData>()));
        } else {
            data.saveClintData("openRenDaoPage", nullptr);
            data.saveClintData("RoleBagData", nullptr);
            data.saveClintData("ChapterData", base::Value::object({})); // not the chapters' record
        }
        // Never added to the stage, so whatever was sent came from construction. The comparison
        // below also fixes the order of the requests.
        base::make<TeamPage>()->dispose();
        EXPECT_EQ(requests(), c.sent);
    }
}

TEST_F(TeamPageTest, OnePagePerSlotThenTitlesThenOpenSubstitutes)
{
    // Only an `open` of exactly 1 adds the substitutes page; 2 leaves it out just as 0 does. The
    // titles page sums the worths: 300 + 500 + 400 = 1200.
    const struct {
        const char* formation;
        std::vector<std::string> pages;
    } cases[] = {
        {R"({"open": 0})",
         {"TeamRoleCellRender role 1002 view 0", "TeamRoleCellRender role 1001 view 0",
          "TeamRoleCellRender role 1003 view 0", "TeamRoleCellRender role - view 0", "TeamRoleCellRender role - view 0",
          "ChengHaoCellRender momentum 0 worth 1200"}},
        {R"({"open": 2})",
         {"TeamRoleCellRender role 1002 view 0", "TeamRoleCellRender role 1001 view 0",
          "TeamRoleCellRender role 1003 view 0", "TeamRoleCellRender role - view 0", "TeamRoleCellRender role - view 0",
          "ChengHaoCellRender momentum 0 worth 1200"}},
        {R"({"open": 1})",
         {"TeamRoleCellRender role 1002 view 0", "TeamRoleCellRender role 1001 view 0",
          "TeamRoleCellRender role 1003 view 0", "TeamRoleCellRender role - view 0", "TeamRoleCellRender role - view 0",
          "ChengHaoCellRender momentum 0 worth 1200", "SubTeamCellRender open 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formation);
        storeTeam(lineUp(3, c.formation));
        open();
        ASSERT_TRUE(page->listLayer());
        EXPECT_EQ(pages(*page->listLayer()), c.pages);
        EXPECT_TRUE(page->headList()->dataProvider());
        page->removeFromParent();
        page->dispose();
    }
    // A delivery rebuilds in place: the member pages are kept, titles and substitutes move to the end.
    storeTeam(lineUp(3, R"({"open": 1})"));
    open();
    // Kept as pointers, so the checks after the delivery prove that the same objects are still
    // used and not equal copies.
    const auto first = page->listLayer()->cells().front();
    const auto titles = page->titlesPage();
    page->setData("teamRes", base::Value(lineUp(3, R"({"open": 1})")));
    EXPECT_EQ(page->listLayer()->cells().front(), first);
    EXPECT_EQ(page->titlesPage(), titles);
    // Five slots, the titles and the substitutes: a delivery must not add a second set.
    EXPECT_EQ(page->listLayer()->cells().size(), 7u);
    // The substitutes page is refilled in place with the new line-up.
    const auto substitutes = page->listLayer()->cells().back();
    // `formStates` is new in this delivery. Without a difference from the last one, a page that
    // ignored the refill would pass.
    page->setData("teamRes", base::Value(lineUp(3, R"({"open": 1, "formStates": [1, 1]})")));
    EXPECT_EQ(page->listLayer()->cells().back(), substitutes);
    const auto* shown = dynamic_cast<const qz::ui::displays::subTeam::SubTeamCellRender*>(substitutes.get());
    ASSERT_TRUE(shown);
    EXPECT_EQ(base::Json::stringify(qz::ui::data::ManagerSupport::plain(
                  qz::ui::data::ManagerSupport::property(shown->formation(), "formStates"))),
              "[1,1]");
}

TEST_F(TeamPageTest, ASwipeSelectsTheHeadAndTheSlotTheAwakeningLayerFollowsLater)
{
    // Set before `open`, because the awakening layer is made while the page is built.
    qz::common::SwitchConfig::values().openBaMen = true;
    storeTeam(lineUp());
    open();
    ASSERT_TRUE(page->jueXingLayer());
    EXPECT_EQ(pages(*page->jueXingLayer()), (std::vector<std::string>{"TrainPage 1002 selected", "TrainPage 1001",
                                                                      "TrainPage 1003", "TrainPage -", "TrainPage -"}));
    swipeTo(2);
    EXPECT_EQ(page->selectedIndex(), 2);
    EXPECT_EQ(roles->selectRolePos, 2);
    EXPECT_EQ(page->headList()->selectedIndex(), 2);
    EXPECT_EQ(page->jueXingLayer()->horizontalPageIndex(), 0) << "not moved by the swipe";
    // The selection and the scroll position of the awakening layer are separate: page 2 is already
    // selected although the layer still stands at 0.
    EXPECT_TRUE(dynamic_cast<TrainPage&>(*page->jueXingLayer()->cells()[2]).selected());

    page->updateTeamCell();
    step();
    step();
    EXPECT_EQ(page->jueXingLayer()->horizontalPageIndex(), 2) << "moved at the view change";
}

TEST_F(TeamPageTest, AMemberDeliveryPastThePagesAppendsOne)
{
    qz::common::SwitchConfig::values().openBaMen = true;
    auto& data = *qz::game::handlers::GameHandle::getInstance().data();
    // Limit and line-up are both 2, so no free page is left and a member at position 2 falls just
    // behind the last member page.
    data.playerDat = base::Value::object({{"team_limit", 2}});
    storeTeam(lineUp(2));
    open();
    EXPECT_EQ(pages(*page->listLayer()),
              (std::vector<std::string>{"TeamRoleCellRender role 1002 view 0", "TeamRoleCellRender role 1001 view 0",
                                        "ChengHaoCellRender momentum 0 worth 800"}));
    auto member = base::make<qz::net::data::player::TeamMember>();
    ASSERT_TRUE(
        member->fromObject(base::Json::parse(R"({"teamMember": 2, "total_shenjia": 400, "role": {"role_id": 1003}})")));
    // As the team manager delivers it, with the stored line-up already holding it.
    storeTeam(lineUp(3));
    qz::game::handlers::GameHandle::getInstance().dataToUI("TeamMemberData", base::Value(member));
    EXPECT_EQ(
        pages(*page->listLayer()),
        (std::vector<std::string>{"TeamRoleCellRender role 1002 view 0", "TeamRoleCellRender role 1001 view 0",
                                  "TeamRoleCellRender role 1003 view 0", "ChengHaoCellRender momentum 0 worth 1200"}));

    // Position 0 already has a page, so this delivery replaces role 1002 there and the number of
    // pages stays the same.
    ASSERT_TRUE(member->fromObject(base::Json::parse(R"({"teamMember": 0, "role": {"role_id": 1005}})")));
    qz::game::handlers::GameHandle::getInstance().dataToUI("TeamMemberData", base::Value(member));
    EXPECT_EQ(pages(*page->listLayer()).front(), "TeamRoleCellRender role 1005 view 0") << "refreshed in place";
    EXPECT_EQ(page->jueXingLayer()->cells().size(), 3u);

    // A position far past the end must add one page, not fill the gap up to it: three member pages
    // become four, and the titles make five.
    ASSERT_TRUE(member->fromObject(base::Json::parse(R"({"teamMember": 1000000, "role": {"role_id": 1006}})")));
    qz::game::handlers::GameHandle::getInstance().dataToUI("TeamMemberData", base::Value(member));
    EXPECT_EQ(page->listLayer()->cells().size(), 5u) << "one member page more, then the titles";
    EXPECT_EQ(page->jueXingLayer()->cells().size(), 4u) << "one awakening page more";
}

TEST_F(TeamPageTest, GuideStepSixSelectsTheSecondPage)
{
    guideAt(6);
    storeTeam(lineUp());
    open();
    EXPECT_EQ(page->selectedIndex(), 1) << "the first build";
    EXPECT_EQ(page->listLayer()->horizontalPageIndex(), 1);
    // Moves away from page 1 first, otherwise the check after the delivery would pass on the old
    // selection.
    page->selectRole(3);
    page->setData("teamRes", base::Value(lineUp()));
    EXPECT_EQ(page->selectedIndex(), 1) << "a delivery";
}

TEST_F(TeamPageTest, ViewTwoShowsTheAwakeningLayerOnAMemberOnly)
{
    qz::common::SwitchConfig::values().openBaMen = true;
    storeTeam(lineUp(3, R"({"open": 1})"));
    open();
    EXPECT_THAT(awakeningShown(), ElementsAre(true, false, false, false));
    // Only sets the field; each `selectRole` in the loop makes the page apply the view anew.
    team->curTeamView = 2;
    // Covers members (0, 2, 1), a free slot (3), the titles (5) and the substitutes (6). It ends
    // on a member, so the awakening layer is showing when the view is switched back below.
    for (const auto& [index, awakening] :
         std::vector<std::pair<int, bool>>{{0, true}, {2, true}, {3, false}, {5, false}, {6, false}, {1, true}}) {
        SCOPED_TRACE(index);
        page->selectRole(index);
        EXPECT_THAT(awakeningShown(), ElementsAre(!awakening, awakening, awakening, awakening));
    }
    // The member pages take view 2 as well, even while the awakening layer hides their list.
    for (const auto& cell : page->listLayer()->cells()) {
        if (const auto* member = dynamic_cast<const qz::ui::displays::team::TeamRoleCellRender*>(cell.get())) {
            EXPECT_EQ(member->view(), 2);
        }
    }
    team->curTeamView = 0;
    // Goes through the manager, not the page, to prove that the two are connected.
    team->switchTeamView();
    EXPECT_THAT(awakeningShown(), ElementsAre(true, false, false, false)) << "the manager reaches the page";
}

TEST_F(TeamPageTest, WithoutTheEightGatesNoAwakeningLayerAndTwoViews)
{
    storeTeam(lineUp());
    open();
    EXPECT_FALSE(page->jueXingLayer());
    // View 2 is asked for although the switch is off; the page must stay on the line-up.
    team->curTeamView = 2;
    page->updateTeamCell();
    EXPECT_THAT(awakeningShown(), ElementsAre(true, false, false, false));
    EXPECT_THAT(made, IsEmpty()) << "no awakening page made any effect";
}

TEST_F(TeamPageTest, TheFormationButtonOpensTheBattleOrder)
{
    storeTeam(lineUp());
    open();
    // Remembers the log's length, so that only lines written after the tap can satisfy the check.
    const std::size_t from = ui->lines().size();
    tap(*page->formationButton());
    EXPECT_THAT(logFrom(from), Contains("swapPage 0201"));
}

TEST_F(TeamPageTest, ARevisitFromThePageCacheKeepsTheSelection)
{
    storeTeam(lineUp());
    open();
    page->selectRole(2);
    page->selectIndex(2);
    page->createFromCache();
    step();
    step();
    EXPECT_EQ(page->selectedIndex(), 2);
    EXPECT_EQ(page->listLayer()->horizontalPageIndex(), 2);
    const auto* first =
        dynamic_cast<const qz::ui::displays::team::TeamRoleCellRender*>(page->listLayer()->cells().front().get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->data().get("role_id").toInt(), 1002) << "refreshed with its entry";
}

TEST_F(TeamPageTest, ThePageCacheTakesThePoolTheReturnOpensOneForHeadsAndBodies)
{
    qz::common::SwitchConfig::values().openBaMen = true;
    storeTeam(lineUp());
    open();
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    const std::size_t shown = pools.pools().size();
    const std::int32_t first = page->poolId();
    // Looks the id up on each call, since the return from the cache gives the awakening pages
    // another pool.
    const auto bodyPool = [&] { return dynamic_cast<TrainPage&>(*page->jueXingLayer()->cells()[0]).poolId(); };
    EXPECT_EQ(bodyPool(), first) << "the awakening pages load their bodies into the page's pool";
    page->addToCache();
    EXPECT_EQ(pools.pools().size(), shown - 1) << "given back while cached";
    page->reAddToStage();
    page->createFromCache();
    // The page's pool again (the member pages' bodies hold their own, one per body built).
    EXPECT_GE(pools.pools().size(), shown);
    EXPECT_NE(page->poolId(), first);
    EXPECT_EQ(bodyPool(), page->poolId());
}

TEST_F(TeamPageTest, ASubstitutesPageTakenOutIsDisposedWithThePage)
{
    storeTeam(lineUp(3, R"({"open": 1})"));
    open();
    // This handle keeps the object alive after the page lets go of it, so its disposed state can
    // still be read at the end.
    const auto substitutes = page->substitutesPage();
    ASSERT_TRUE(substitutes);
    // Closing the substitutes takes their page out of the list without ending it, so the page's
    // own disposal has to reach a cell that is no longer among its children.
    page->setData("teamRes", base::Value(lineUp(3, R"({"open": 0})")));
    EXPECT_THAT(page->listLayer()->cells(), Not(Contains(substitutes)));
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    // Counted while the page is still open, to show below that disposing of it really lowers the
    // number.
    const std::size_t poolsBefore = pools.pools().size();
    page->removeFromParent();
    page->dispose();
    EXPECT_TRUE(substitutes->disposed());
    EXPECT_EQ(pools.pools().size(), 1u) << "the page's texture pool released, and the member bodies'";
    EXPECT_LT(pools.pools().size(), poolsBefore);
}

} // namespace
} // namespace ui_test
