// The training page "01010101" on the interface root: the modes the player's level offers, the
// refusals before anything is sent (scrolls, ingots), the request of each mode, the mode
// remembered for the run, the member's updates, the exit, and a page opened without a member.
#include "qz/ui/displays/team/GrowthPagesFixture.h"

#include "engine/text/TextField.h"
#include "kit/controls/Radio.h"
#include "kit/core/ToggleGroup.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "qz/ui/displays/team/MemberBlock.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::team::DiscipleFostePager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Requests are judged by position in the trace log: a test takes the size of `traces` before an
// act, and bodies(from) then lists what was sent after it.
class DiscipleFostePagerTest : public GrowthPagesFixture {
protected:
    void SetUp() override
    {
        GrowthPagesFixture::SetUp();
        roles().selectRole = memberRow();
        // With 49 scrolls a single training goes through and ten trainings are refused, since ten
        // need 50. One starting count therefore reaches both outcomes.
        scrolls(49);
        data().player->yuanbao = 100;
    }
    void TearDown() override
    {
        closeAll();
        GrowthPagesFixture::TearDown();
    }
    // Trains in `mode` on the shown page: the radio tapped, then the training button.
    void trainIn(DiscipleFostePager& page, int mode)
    {
        // `mode` is the radio's index. The tap only moves the selection, and the button then acts
        // on it, so the order of the two taps matters.
        tap(*page.radios()[mode]);
        tap(*page.fosterBtn());
        // No reply is delivered in these tests, so the loading display is taken down by hand
        // before the next frames run.
        qz::ui::common::Loading::hideLoading();
        run();
    }
    static std::vector<std::string> attributes(const DiscipleFostePager& page)
    {
        // The order is fixed: hp, attack, defence, mp, then the potential. Expected lists must
        // follow it.
        return {page.hpLab()->text(), page.attackLab()->text(), page.defineLab()->text(), page.mpLab()->text(),
                page.attrTxt()->text()};
    }
};

TEST_F(DiscipleFostePagerTest, BelowLevelFifteenTwoModesShareARowFromFifteenFourStandInTwo)
{
    // 14 and 15 stand on either side of the limit: at 14 radios 1 and 3 are off the stage, at 15
    // all four are on it.
    for (const int level : {14, 15}) {
        SCOPED_TRACE(level);
        playerAt(level);
        const auto page = training();
        ASSERT_TRUE(page);
        const auto& r = page->radios();
        const bool four = level >= 15;
        // All four radios exist at either level. Only their stage() tells whether they are
        // displayed, so every index may be dereferenced.
        EXPECT_TRUE(r[0]->stage() && r[2]->stage());
        EXPECT_EQ(r[1]->stage() != nullptr, four);
        EXPECT_EQ(r[3]->stage() != nullptr, four);
        EXPECT_EQ(r[0]->y(), r[2]->y()) << "modes 0 and 2 share the first row";
        EXPECT_EQ(page->ingots1()->text(), "1");
        EXPECT_EQ(page->ingots1()->y(), r[0]->y());
        EXPECT_EQ(page->ingots10()->stage() != nullptr, four);
        if (four) {
            EXPECT_EQ(page->ingots10()->text(), "10");
            // y grows downwards, so a greater y means the second row, which holds modes 1 and 3
            // and the label of 10 ingots.
            EXPECT_GT(r[1]->y(), r[0]->y());
            EXPECT_EQ(r[3]->y(), r[1]->y());
            EXPECT_EQ(page->ingots10()->y(), r[3]->y());
        }
        // Going back to the list makes the next training() build the page anew, which is when the
        // level decides the rows.
        go("0101");
    }
}

TEST_F(DiscipleFostePagerTest, EachModeIsRefusedOrSentByItsScrollsAndIngots)
{
    // Level 40 is above the limit of 15, so all four radios can be tapped.
    playerAt(40);
    struct Case {
        const char* name;
        int scrolls, ingots, mode;
        const char* sent; // the request, or null
        bool notice, recharge;
    };
    // A mode joins two choices: modes 0 and 1 send type 0, modes 2 and 3 type 1, while even modes
    // send cnt 1 and odd ones cnt 10. Ingots matter for type 1 alone: mode 3 goes through with 10
    // and asks for a recharge with 9. In each case exactly one thing happens: a request, the
    // notice or the recharge window.
    const Case cases[] = {
        {"4 scrolls, mode 0", 4, 100, 0, nullptr, true, false},
        {"49 scrolls, mode 1", 49, 100, 1, nullptr, true, false},
        {"49 scrolls, mode 3", 49, 100, 3, nullptr, true, false},
        {"49 scrolls, mode 0", 49, 100, 0, R"(8/2 {"role_id":1001,"type":0,"cnt":1})", false, false},
        {"49 scrolls, mode 2", 49, 100, 2, R"(8/2 {"role_id":1001,"type":1,"cnt":1})", false, false},
        {"mode 2 without ingots", 49, 0, 2, nullptr, false, true},
        {"mode 0 without ingots", 49, 0, 0, R"(8/2 {"role_id":1001,"type":0,"cnt":1})", false, false},
        {"mode 1 without ingots", 50, 0, 1, R"(8/2 {"role_id":1001,"type":0,"cnt":10})", false, false},
        {"mode 3, 50 scrolls, 10 ingots", 50, 10, 3, R"(8/2 {"role_id":1001,"type":1,"cnt":10})", false, false},
        {"mode 3, 9 ingots", 50, 9, 3, nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scrolls and ingots are set before the page opens, because the page shows the scroll
        // count it was built with.
        scrolls(c.scrolls);
        data().player->yuanbao = c.ingots;
        const auto page = training();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->danTxt()->text(), std::to_string(c.scrolls));
        const std::size_t from = traces.size();
        trainIn(*page, c.mode);
        // A null `sent` cannot be compared as a string, so the refusals take their own branch.
        if (c.sent) {
            EXPECT_THAT(bodies(from), ElementsAre(c.sent));
        } else {
            EXPECT_THAT(bodies(from), IsEmpty());
        }
        EXPECT_EQ(noticeShown(DiscipleFostePager::NO_SCROLLS), c.notice);
        EXPECT_EQ(open<qz::ui::displays::pop::ChongZhiConfirmWindow>().size(), c.recharge ? 1u : 0u);
        // A window or notice left open would be counted in the next case.
        closeAll();
        clearNotices();
        go("0101");
    }
}

TEST_F(DiscipleFostePagerTest, TheLastTappedModeIsSelectedWhenThePageIsBuiltOrShownAgain)
{
    playerAt(40);
    auto page = training();
    ASSERT_TRUE(page);
    // The remembered mode is static and belongs to no page, so it outlives each one built here.
    // The test needs it to be 0 at the start.
    EXPECT_EQ(page->radioGroup()->selectedIndex(), 0);
    // A tap on a radio selects its mode; only the training button remembers it, refused too.
    tap(*page->radios()[3]);
    EXPECT_EQ(page->radioGroup()->selectedIndex(), 3);
    EXPECT_EQ(DiscipleFostePager::selectIndex(), 0);
    tap(*page->fosterBtn());
    EXPECT_TRUE(noticeShown(DiscipleFostePager::NO_SCROLLS)) << "49 scrolls for ten trainings";
    EXPECT_EQ(DiscipleFostePager::selectIndex(), 3);

    go("0101");
    page = training();
    EXPECT_EQ(page->radioGroup()->selectedIndex(), 3) << "built again";
    // Mode 2 is tapped but not trained in, so it is not remembered, and the cached page returns to
    // mode 3.
    tap(*page->radios()[2]);
    page->createFromCache();
    EXPECT_EQ(page->radioGroup()->selectedIndex(), 3) << "shown again from the cache";

    // A mode the level does not offer falls back to mode 0, which a training then uses.
    go("0101");
    playerAt(14);
    page = training();
    EXPECT_EQ(page->radioGroup()->selectedIndex(), 0);
    const std::size_t from = traces.size();
    tap(*page->fosterBtn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(8/2 {"role_id":1001,"type":0,"cnt":1})"));
}

TEST_F(DiscipleFostePagerTest, OnlyTheMembersOwnRoleDataOnTheStageChangesItsFigures)
{
    const auto page = training();
    ASSERT_TRUE(page);
    const std::vector<std::string> built{"2520", "385", "240", "300", "15"};
    EXPECT_EQ(attributes(*page), built);
    EXPECT_EQ(page->member()->nameTxt()->text(), "鸣风");
    EXPECT_EQ(page->member()->levelLabel()->text(), "35");

    // Each figure differs from the built one, for example hp 2600 against 2520, so an update
    // applied by mistake shows in the comparison.
    const auto update = [](int roleId) {
        auto role = base::make<qz::net::data::player::RoleData>();
        role->fromObject(base::Json::parse(R"({"role_id": )" + std::to_string(roleId) + R"(, "potential": 7,
            "total_attr": {"hp": 2600, "atk": 390, "def": 250, "mp": 310}})"));
        return base::Value(role);
    };
    page->setData("RoleData", update(1002));
    EXPECT_EQ(attributes(*page), built) << "another member";
    page->setInStage(false);
    page->setData("RoleData", update(1001));
    EXPECT_EQ(attributes(*page), built) << "off the stage";
    page->setInStage(true);
    // The count is changed just before an accepted update, to show that the update leaves the
    // scroll label alone.
    scrolls(3);
    page->setData("RoleData", update(1001));
    EXPECT_EQ(attributes(*page), (std::vector<std::string>{"2600", "390", "250", "310", "7"}));
    EXPECT_EQ(page->danTxt()->text(), "49") << "the scrolls of the build";
    EXPECT_EQ(page->member()->levelLabel()->text(), "35");
}

TEST_F(DiscipleFostePagerTest, ExitGoesBackToTheMemberList)
{
    const auto page = training();
    ASSERT_TRUE(page);
    const std::size_t from = traces.size();
    tap(*page->closeBtn());
    EXPECT_EQ(root().nowPageIndex(), "0101");
    EXPECT_THAT(bodies(from), ElementsAre("8/1 {}", "6/1 {}", "5/1 {}")) << "only the member list's bags, none stored";
}

TEST_F(DiscipleFostePagerTest, WithoutAMemberThePageShowsItsFrameAndSendsNothing)
{
    roles().selectRole = nullptr;
    // Unlike the other marks, this one is taken before the page opens, because the message is
    // logged during the opening.
    const std::size_t built = traces.size();
    const auto page = training();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->member()->visible());
    EXPECT_TRUE(page->fosterBtn()->stage() && page->closeBtn()->stage());
    EXPECT_EQ(page->hpLab()->text(), "");
    // The raw traces are searched here, since the message is a log line and not a request.
    EXPECT_THAT(std::vector<std::string>(traces.begin() + std::ptrdiff_t(built), traces.end()),
                ::testing::Contains(::testing::HasSubstr("DiscipleFostePager: no member to train")));
    const std::size_t from = traces.size();
    trainIn(*page, 0);
    EXPECT_THAT(bodies(from), IsEmpty());
    tap(*page->closeBtn());
    EXPECT_EQ(root().nowPageIndex(), "0101");
}

} // namespace
} // namespace ui_test
