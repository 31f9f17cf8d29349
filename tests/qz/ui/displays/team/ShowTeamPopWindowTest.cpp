// Another player's line-up: the pages by the line-up (members in the server's order, titles with
// momentum and worth, substitutes only when open, none without a formation), the head strip and the
// pages brought to one index, the member pages' views, the awakening layer behind its switch, and
// the team manager's flag and view switch.
#include "TeamViewsFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/train/TrainRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/chenghao/ChengHaoCellRender.h"
#include "qz/ui/displays/pop/ShowTeamPopWindow.h"
#include "qz/ui/displays/subTeam/SubTeamCellRender.h"
#include "qz/ui/displays/team/OtherTrainPage.h"
#include "qz/ui/displays/team/TeamRoleCellRender.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::ui::displays::pop::ShowTeamPopWindow;
using qz::ui::displays::team::OtherTrainPage;
using qz::ui::displays::team::TeamRoleCellRender;
using ::testing::ElementsAre;

// Each test builds the pop-up from a line-up made here. The helpers turn its pages and head strip
// into lists of strings, so one comparison checks the count, the order, the class and the state
// together.
class ShowTeamPopWindowTest : public TeamViewsTest {
protected:
    void SetUp() override
    {
        TeamViewsTest::SetUp();
        putContentTable(tmp / "storage", "ChengJiu");
    }
    void TearDown() override
    {
        // The switch is shared by the whole process and the awakening test turns it on. Resetting
        // it here, not at the end of that test, also covers a failed ASSERT that leaves the test
        // early; ThePagesFollowTheLineUp needs it off.
        qz::common::SwitchConfig::values().openBaMen = false;
        TeamViewsTest::TearDown();
    }
    std::vector<std::string> atlasesToLoad() const override
    {
        // The base's atlases stay in the list and this fixture's three are appended, so the base's
        // views find what they had before.
        auto names = TeamViewsTest::atlasesToLoad();
        for (const char* name : {"ui2_chenghao", "ui2_tibuduiyuan", "ui3_juexing"}) names.push_back(name);
        return names;
    }

    // Members 1002, 1001, 1003 (in that order) worth 300, 500 and 400, no titles; `formation` as given.
    static std::shared_ptr<qz::net::data::player::TeamData> lineUp(const char* formation = R"({"open": 0})")
    {
        // The members stand in teamMember order, which is sorted neither by role id nor by worth,
        // so a page list sorted by either would not match. Their worths add up to 300 + 500 + 400
        // = 1200, the figure the titles page must show.
        auto team = base::make<qz::net::data::player::TeamData>();
        // The formation is spliced in as raw text, so it has to be a complete JSON value by
        // itself: an object or the word null.
        team->fromObject(base::Json::parse(std::string(R"({"members": [
            {"teamMember": 0, "total_shenjia": 300, "role": {"role_id": 1002}},
            {"teamMember": 1, "total_shenjia": 500, "role": {"role_id": 1001}},
            {"teamMember": 2, "total_shenjia": 400, "role": {"role_id": 1003}}],
            "chengJiu": [], "formation": )") +
                                           formation + "}"));
        return team;
    }
    std::shared_ptr<ShowTeamPopWindow> shown(std::shared_ptr<qz::net::data::player::TeamData> team)
    {
        return show(base::make<ShowTeamPopWindow>(std::move(team)));
    }
    // What each page's panel says: "CLASS STATE".
    static std::vector<std::string> pages(const qz::ui::components::QzLayerPageList& list)
    {
        std::vector<std::string> out;
        for (const auto& cell : list.cells()) {
            // The class of a page is found by trying one cast after another. A match adds exactly
            // one entry and goes on to the next cell, so an entry's index in the result is also
            // its page index.
            if (const auto* member = dynamic_cast<const TeamRoleCellRender*>(cell.get())) {
                out.push_back("TeamRoleCellRender role " + member->data().get("role_id").toString() + " view " +
                              std::to_string(member->view()));
                continue;
            }
            if (const auto* s = dynamic_cast<const qz::ui::displays::subTeam::SubTeamCellRender*>(cell.get())) {
                // The value is read from the formation the page itself holds, so the text shows
                // that the line-up's formation reached the page.
                out.push_back("SubTeamCellRender open " +
                              qz::ui::data::ManagerSupport::property(s->formation(), "open").toString());
                continue;
            }
            if (const auto* titles = dynamic_cast<const qz::ui::displays::chenghao::ChengHaoCellRender*>(cell.get())) {
                out.push_back("ChengHaoCellRender momentum " + titles->zongQiShi() + " worth " + titles->shenjia());
                continue;
            }
            if (const auto* train = dynamic_cast<const OtherTrainPage*>(cell.get())) {
                const auto& member = train->member();
                // A page without a member, or whose member has no role, gives "-" in place of the
                // id instead of reading through a null pointer. The " selected" suffix marks the
                // page the pop-up has chosen.
                out.push_back("OtherTrainPage role " +
                              (member && member->role ? std::to_string(member->role->role_id) : std::string("-")) +
                              (train->selected() ? " selected" : ""));
                continue;
            }
            // A page of another class still takes its place in the list, so it fails the
            // comparison at its own index instead of shortening the list unnoticed.
            out.push_back("?");
        }
        return out;
    }
    // The strip is read from its data rows, not from the heads drawn for them. A row with a
    // role_id gives "full 1002"; the titles and substitutes rows have none and give their type
    // alone.
    static std::vector<std::string> strip(const ShowTeamPopWindow& pop)
    {
        std::vector<std::string> out;
        for (const auto& row : pop.headList()->dataProvider()->data().elements()) {
            out.push_back(row.get("type").toString() + (row.has("role_id") ? " " + row.get("role_id").toString() : ""));
        }
        return out;
    }
    // A page scroll settled on `index`, as a swipe ends.
    void swipeTo(ShowTeamPopWindow& pop, std::int32_t index)
    {
        // The scroll is started on the page list and not on the head strip, so the strip and
        // selectIndex() have to follow from the list. The two steps let the scroll settle before
        // the caller reads either.
        pop.listLayer()->scrollToPageIndex(index);
        step();
        step();
    }
};

TEST_F(ShowTeamPopWindowTest, ThePagesFollowTheLineUp)
{
    // Three members and the titles page always make four pages; an open formation adds the
    // substitutes as the fifth. The strip has one head for each page in the same order, and this
    // is what lets one index serve both.
    const struct {
        const char* name;
        const char* formation;
        std::vector<std::string> pages;
        std::vector<std::string> strip;
    } cases[] = {
        {"closed substitutes",
         R"({"open": 0})",
         {"TeamRoleCellRender role 1002 view 0", "TeamRoleCellRender role 1001 view 0",
          "TeamRoleCellRender role 1003 view 0", "ChengHaoCellRender momentum 0 worth 1200"},
         {"full 1002", "full 1001", "full 1003", "chenghao"}},
        {"open substitutes",
         R"({"open": 1, "formStates": [0, 1]})",
         {"TeamRoleCellRender role 1002 view 0", "TeamRoleCellRender role 1001 view 0",
          "TeamRoleCellRender role 1003 view 0", "ChengHaoCellRender momentum 0 worth 1200",
          "SubTeamCellRender open 1"},
         {"full 1002", "full 1001", "full 1003", "chenghao", "subTeam"}},
        {"no formation",
         "null",
         {"TeamRoleCellRender role 1002 view 0", "TeamRoleCellRender role 1001 view 0",
          "TeamRoleCellRender role 1003 view 0", "ChengHaoCellRender momentum 0 worth 1200"},
         {"full 1002", "full 1001", "full 1003", "chenghao"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto team = lineUp(c.formation);
        // The pointer is cleared explicitly, so this case has no formation object whatever
        // fromObject made of the JSON null. The std::string makes the comparison one of text; two
        // const char pointers would compare addresses.
        if (std::string(c.formation) == "null") team->formation = nullptr;
        const auto pop = shown(team);
        // The list is dereferenced below, so a missing one has to end the test here. ASSERT
        // returns from the whole test, and the cases after this one are then not run.
        ASSERT_TRUE(pop->listLayer());
        EXPECT_EQ(pop->titleField()->text(), "阵容信息");
        EXPECT_DOUBLE_EQ(pop->width(), qz::common::Constants::StageWidth);
        EXPECT_DOUBLE_EQ(pop->height(), 900 * qz::common::Constants::uiScale());
        EXPECT_EQ(pages(*pop->listLayer()), c.pages);
        EXPECT_EQ(strip(*pop), c.strip);
        EXPECT_FALSE(pop->jueXingLayer()) << "no awakening layer with the switch off";
        // Every case closes its own pop-up, so the next one does not build on top of it.
        closePopUps();
    }
}

// Here the pop-up is opened through the manager's onShowTeam and not built by hand as in the other
// tests, because the manager's flag and the route back from its view switch are what is checked.
TEST_F(ShowTeamPopWindowTest, TheManagersFlagLastsFromTheBuildToTheDispose)
{
    EXPECT_FALSE(team->isOtherTeamPop);
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    // The pools are counted relative to this moment, so pools that other code already holds do not
    // disturb the two comparisons below.
    const std::size_t poolsBefore = pools.pools().size();
    team->onShowTeam(lineUp());
    settle();
    step();
    const auto pop =
        std::dynamic_pointer_cast<ShowTeamPopWindow>(qz::ui::data::Screens::openPopUp("ShowTeamPopWindow"));
    ASSERT_TRUE(pop);
    EXPECT_TRUE(team->isOtherTeamPop);
    ASSERT_FALSE(pop->memberPages().empty());
    // A cast to a reference throws std::bad_cast when the front page is of another class, so no
    // null check is needed. The front page is 1002, the first member sent.
    const auto& first = dynamic_cast<const TeamRoleCellRender&>(*pop->memberPages().front());
    EXPECT_EQ(first.data().get("role_id").toInt(), 1002);
    EXPECT_FALSE(first.isMe()) << "another player's page";
    // The call names no pop-up: the manager has to find the open one itself. The view goes from 0
    // to 1.
    team->switchOtherTeamView();
    EXPECT_EQ(pop->curTeamView(), 1) << "the member pages' view button reaches the pop-up";
    EXPECT_GT(pools.pools().size(), poolsBefore) << "its own texture pool (and those of the member bodies built)";
    pop->closeWindow();
    EXPECT_FALSE(team->isOtherTeamPop);
    // Equality, not just a smaller count, is asked for: one pool left behind by the pop-up or by a
    // member's body would fail it.
    EXPECT_EQ(pools.pools().size(), poolsBefore) << "released with the pop-up";
}

TEST_F(ShowTeamPopWindowTest, EveryUpdateMovesTheMemberPagesThroughTheThreeViews)
{
    const auto pop = shown(lineUp());
    // The view starts at 0, so three updates give 1, 2 and then 0 again. The fourth value shows
    // that the cycle goes on after the wrap.
    for (const std::int32_t view : {1, 2, 0, 1}) {
        pop->updateTeamCell();
        EXPECT_EQ(pop->curTeamView(), view);
        // All member pages are checked and not just the visible one, so that a page swiped to
        // later already has the current view.
        for (const auto& page : pop->memberPages()) {
            EXPECT_EQ(dynamic_cast<TeamRoleCellRender&>(*page).view(), view);
        }
    }
}

TEST_F(ShowTeamPopWindowTest, AHeadTapAndASettledScrollBringStripAndPagesToOneIndex)
{
    const auto pop = shown(lineUp());
    // The view is remembered because a head tap does two things: it brings the page and it also
    // steps the view.
    const std::int32_t before = pop->curTeamView();
    // Head 2 belongs to the third member, role 1003. The tap has to pass from the strip to
    // selectIndex() and on to the page list.
    tap(*pop->headList()->getRenderByIndex(2));
    step();
    step();
    EXPECT_EQ(pop->selectIndex(), 2);
    EXPECT_EQ(pop->listLayer()->horizontalPageIndex(), 2);
    EXPECT_NE(pop->curTeamView(), before) << "the tap moved the view";

    // The opposite direction: the list moves first and the strip's selection follows. Index 3 is
    // the titles page, the first one after the three members, so an index limited to member pages
    // would fail here.
    swipeTo(*pop, 3);
    EXPECT_EQ(pop->selectIndex(), 3);
    EXPECT_EQ(pop->headList()->selectedIndex(), 3);
    EXPECT_EQ(pop->listLayer()->horizontalPageIndex(), 3) << "the titles page stays shown";
}

// The strip scrolls to the head of the page shown after every tap: the next tap on another head
// still brings its page, however many heads were tapped before.
TEST_F(ShowTeamPopWindowTest, EveryHeadTappedInTurnBringsItsPage)
{
    const auto pop = shown(lineUp());
    // The order goes forwards, backwards and over the titles page at 3, and it returns to head 1,
    // so a head that worked once has to work again after the strip has moved.
    for (const std::int32_t head : {2, 0, 1, 3, 1}) {
        // The head is fetched anew for each tap, since the strip may have scrolled since the last
        // one.
        tap(*pop->headList()->getRenderByIndex(head));
        step();
        step();
        EXPECT_EQ(pop->selectIndex(), head);
        EXPECT_EQ(pop->listLayer()->horizontalPageIndex(), head);
    }
}

TEST_F(ShowTeamPopWindowTest, TheAwakeningLayerShowsForViewTwoOnAMemberPageOnly)
{
    // The switch has to be on before the pop-up is built: one built with it off has no awakening
    // layer at all, as ThePagesFollowTheLineUp checks.
    qz::common::SwitchConfig::values().openBaMen = true;
    const auto pop = shown(lineUp(R"({"open": 1})"));
    ASSERT_TRUE(pop->jueXingLayer());
    // This layer holds the three members and neither titles nor substitutes, so its indices agree
    // with the main list's for 0 to 2 and stop there.
    EXPECT_EQ(pages(*pop->jueXingLayer()),
              (std::vector<std::string>{"OtherTrainPage role 1002 selected", "OtherTrainPage role 1001",
                                        "OtherTrainPage role 1003"}));
    // The four flags are, in order, the normal pages, the awakening layer, its backdrop and its
    // scroll. The last three have to change together and opposite to the first; otherwise both
    // sets or neither would be seen.
    const auto awakeningShown = [&] {
        return std::vector<bool>{pop->listLayer()->visible(), pop->jueXingLayer()->visible(),
                                 pop->jueXingBackdrop()->visible(), pop->jueXingScroll()->visible()};
    };
    EXPECT_THAT(awakeningShown(), ElementsAre(true, false, false, false));
    // Two updates take the view from 0 over 1 to 2, the one view that shows the awakening layer.
    pop->updateTeamCell();
    pop->updateTeamCell();
    ASSERT_EQ(pop->curTeamView(), 2);
    EXPECT_THAT(awakeningShown(), ElementsAre(false, true, true, true)) << "view 2 on member page 0";

    // The titles and the substitutes pages keep the normal pages in view 2.
    for (const std::int32_t index : {3, 4}) {
        SCOPED_TRACE(index);
        // The loop after the swipe steps the view until it is 2, so the test holds whether or not
        // a swipe itself changes the view. With the cycle 0, 1, 2 it needs at most two updates.
        swipeTo(*pop, index);
        while (pop->curTeamView() != 2) pop->updateTeamCell();
        EXPECT_EQ(pop->selectIndex(), index);
        EXPECT_THAT(awakeningShown(), ElementsAre(true, false, false, false));
    }
    // Back on a member page the layer has to return, and with the member of the new index: page 1
    // is role 1001, while 1002 was selected after the build.
    swipeTo(*pop, 1);
    while (pop->curTeamView() != 2) pop->updateTeamCell();
    EXPECT_THAT(awakeningShown(), ElementsAre(false, true, true, true));
    EXPECT_EQ(pages(*pop->jueXingLayer())[1], "OtherTrainPage role 1001 selected");

    // The awakening page's back button steps the pop-up's own view, not the team page's.
    const auto* train = dynamic_cast<const OtherTrainPage*>(pop->jueXingLayer()->cells()[1].get());
    ASSERT_TRUE(train && train->backButton());
    // The team page's own view gets a known value first. If the back button stepped the manager's
    // view, it would no longer be 1 at the end; the pop-up's view goes from 2 round to 0.
    team->curTeamView = 1;
    tap(*train->backButton());
    EXPECT_EQ(pop->curTeamView(), 0);
    EXPECT_THAT(awakeningShown(), ElementsAre(true, false, false, false));
    EXPECT_EQ(team->curTeamView, 1);
}

} // namespace
} // namespace ui_test
