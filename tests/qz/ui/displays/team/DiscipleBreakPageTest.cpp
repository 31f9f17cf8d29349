// The breakthrough page "01010106"/"01010107" on the interface root: the tab its opener chose, the
// requests of its buttons and the help pop-up, the realm bar, the stand-in's breakthrough replies
// on and off the stage, the realm reply's tab, the texts kept with the realm switch off, the gain
// at break level 0, the soul counts of a member without souls, the one soul picked on the soul
// rows and the pick a new soul list drops, and a page opened without a member.
#include "qz/ui/displays/team/GrowthPagesFixture.h"

#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZProgressBar.h"
#include "qz/ui/components/QZTitlePanel2.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RealmListRender.h"
#include "qz/ui/displays/qiyu/RealmHelpPopWindow.h"
#include "qz/ui/displays/team/MemberBlock.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::components::listRender::RealmBreakHeadListRender;
using qz::ui::displays::team::DiscipleBreakPage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Souls of heroes 10000001 (A), 10000002 (B), 10000004 (C) and of the member, hero 1001 (A).
constexpr const char* kSouls = R"([{"id": 11000001, "count": 5}, {"id": 11000002, "count": 3},
                                   {"id": 11000004, "count": 2}, {"id": 1001001, "count": 12}])";

class DiscipleBreakPageTest : public GrowthPagesFixture {
protected:
    void SetUp() override
    {
        GrowthPagesFixture::SetUp();
        qz::common::SwitchConfig::values().openRealm = true;
        bag(kSouls);
    }
    void TearDown() override
    {
        closeAll();
        qz::common::SwitchConfig::values().openRealm = false;
        GrowthPagesFixture::TearDown();
    }
    // The stored hero bag: the member and these souls.
    static void bag(const char* souls)
    {
        auto made = base::make<qz::net::data::player::RoleBagData>();
        made->fromObject(
            base::Json::parse(std::string(R"({"roles": [{"role_id": 1001, "level": 35}], "souls": )") + souls + "}"));
        data().saveClintData("RoleBagData", base::Value(made));
    }
    // The page on `tab`, for the member (as the realm row hands it over).
    std::shared_ptr<DiscipleBreakPage> open(int tab, const std::shared_ptr<qz::net::data::player::RoleData>& role)
    {
        roles().selectRole = base::Value(role);
        roles().realmPage(tab);
        go(tab == 0 ? "01010106" : "01010107");
        return shown<DiscipleBreakPage>();
    }
    RealmBreakHeadListRender& soulRow(DiscipleBreakPage& page, const std::string& soulId)
    {
        for (std::int32_t i = 0; auto row = page.listSoul()->getRenderByIndex(i); ++i) {
            auto* tile = dynamic_cast<RealmBreakHeadListRender*>(row.get());
            if (tile && tile->data().get("soul_id").toString() == soulId) return *tile;
        }
        ADD_FAILURE() << "no soul row " << soulId;
        throw std::runtime_error("no such row");
    }
    static std::vector<std::string> soulTab(const DiscipleBreakPage& page)
    {
        return {page.hasSoulTxt()->text(), page.needSoulTxt()->text(), page.cengciTxt()->text(),
                page.cengciTxt2()->text(), page.txtQianli()->text(),   page.attrAddTxt()->text()};
    }
};

TEST_F(DiscipleBreakPageTest, TheTabIsTheOneTheRealmRowChose)
{
    const double u = qz::common::Constants::uiScale();
    for (const int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        const auto page = open(tab, member());
        ASSERT_TRUE(page);
        EXPECT_EQ(root().nowPageIndex(), tab == 0 ? "01010106" : "01010107");
        EXPECT_EQ(page->tabPanel()->selectIndex(), tab);
        EXPECT_EQ(page->breakBtn()->visible(), tab == 0);
        EXPECT_EQ(page->attrBg()->visible(), tab == 0);
        EXPECT_EQ(page->practiceBtn()->visible(), tab == 1);
        EXPECT_EQ(page->quickpracticeBtn()->visible(), tab == 1);
        EXPECT_EQ(page->helpBtn()->visible(), tab == 1);
        EXPECT_EQ(page->listSoul()->visible(), tab == 1);
        EXPECT_TRUE(page->closeBtn()->visible());
        EXPECT_DOUBLE_EQ(page->member()->x(), tab == 0 ? 640 / 2 - 105 * u : 10 * u);
        EXPECT_EQ(page->member()->nameTxt()->text(), "鸣风");
        go("0101");
    }
}

TEST_F(DiscipleBreakPageTest, TheButtonsSendTheirRequestsWithoutChecks)
{
    auto page = open(0, member());
    ASSERT_TRUE(page);
    std::size_t from = traces.size();
    tap(*page->breakBtn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(8/8 {"role_id":1001})")) << "whatever the counts show";

    go("0101");
    page = open(1, member());
    from = traces.size();
    tap(*page->practiceBtn());
    tap(*page->quickpracticeBtn());
    page->setUsedSoul("11000002");
    tap(*page->practiceBtn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(8/20 {"role_id":1001,"soul_id":0,"is_all":0})",
                                          R"(8/20 {"role_id":1001,"soul_id":0,"is_all":1})",
                                          R"(8/20 {"role_id":1001,"soul_id":11000002,"is_all":0})"));

    // The requests' busy indicator and failure notices would take the touch.
    qz::ui::common::Loading::hideLoading();
    clearNotices();
    tap(*page->helpBtn());
    run();
    const auto help = PkFixture::open<qz::ui::displays::qiyu::RealmHelpPopWindow>();
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0]->title(), "境界突破说明");
    closeAll();
    qz::ui::common::Loading::hideLoading();
    run();
    tap(*page->closeBtn());
    EXPECT_EQ(root().nowPageIndex(), "0101");
}

TEST_F(DiscipleBreakPageTest, TheRealmBarCountsAgainstTheNextMultipleOfTenAboveTheLevel)
{
    const auto page = open(1, member());
    ASSERT_TRUE(page);
    struct Case {
        unsigned n, level;
        const char *levelText, *text;
        double value;
    };
    const Case cases[] = {
        {7, 3, "3", "7/10", 0.7}, {25, 10, "10", "25/20", 1},    {5, 20, "20", "5/30", 5.0 / 30},
        {0, 9, "9", "0/10", 0},   {19, 19, "19", "19/20", 0.95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        page->setExp(c.n, c.level);
        EXPECT_EQ(page->levelTxt()->text(), c.levelText);
        EXPECT_EQ(page->expBar()->textField()->text(), c.text);
        EXPECT_DOUBLE_EQ(page->expBar()->value(), c.value);
    }
    // Built, the bar shows the member's count and level.
    go("0101");
    EXPECT_EQ(open(1, member(R"({"realm_Num": 14, "realm_Lv": 12})"))->expBar()->textField()->text(), "14/20");
}

TEST_F(DiscipleBreakPageTest, EachStandInBreakthroughOnTheStageRaisesThePotential)
{
    const auto role = member();
    const auto page = open(0, role);
    ASSERT_TRUE(page);
    // Grade A at level 2: 12 own souls of the 80 needed; 15 potential, 15 more at the next level.
    EXPECT_THAT(soulTab(*page), ElementsAre("12", "80", "2", "3", "15", "30"));
    EXPECT_EQ(page->addLabel(0)->text(), "20");
    EXPECT_EQ(page->addLabel(4)->text(), "40");

    // The stand-in's reply: break level 3, a gain of 20 each time.
    answer(8, 8);
    run();
    EXPECT_EQ(role->potential, 35);
    answer(8, 8);
    run();
    EXPECT_EQ(role->potential, 55);
    EXPECT_THAT(soulTab(*page), ElementsAre("12", "", "3", "4", "55", "75")) << "no record of level 3";
    EXPECT_EQ(page->addLabel(0)->text(), "40");
    EXPECT_EQ(page->addLabel(4)->text(), "60");
    EXPECT_EQ(page->realmLabel(2)->text(), "10/500");
    EXPECT_EQ(page->levelTxt()->text(), "1");
    EXPECT_EQ(page->expBar()->textField()->text(), "4/10");

    // Off the stage a reply is only kept.
    page->setInStage(false);
    auto later = base::make<qz::net::data::player::SoulBreakRes>();
    later->role_id = 1001;
    later->cengci = 1;
    page->setData("SoulBreakData", base::Value(later));
    EXPECT_EQ(role->potential, 55);
    EXPECT_EQ(page->reply(), later);
    EXPECT_EQ(page->cengciTxt()->text(), "3");
}

TEST_F(DiscipleBreakPageTest, TheRealmReplyTurnsToTheRealmTabEvenWithoutData)
{
    const auto page = open(0, member());
    ASSERT_TRUE(page);
    handle().dataToUI("SoulRealmBreakData", base::Value());
    run();
    EXPECT_EQ(page->tabPanel()->selectIndex(), 1);
    EXPECT_TRUE(page->practiceBtn()->visible());
    EXPECT_FALSE(page->breakBtn()->visible());
    EXPECT_EQ(page->txtQianli()->text(), "15") << "nothing else changes";
}

TEST_F(DiscipleBreakPageTest, WithTheRealmSwitchOffTheTextsKeepTheBuilds)
{
    qz::common::SwitchConfig::values().openRealm = false;
    const auto role = member();
    auto page = open(0, role);
    ASSERT_TRUE(page);
    EXPECT_THAT(soulTab(*page), ElementsAre("2", "2", "2", "3", "15", ""));
    EXPECT_EQ(page->addLabel(0)->text(), "");
    EXPECT_EQ(page->levelTxt()->text(), "");
    EXPECT_EQ(page->listSoul()->dataProvider()->length(), 3) << "the soul list is filled";
    answer(8, 8);
    run();
    EXPECT_EQ(role->potential, 35) << "the reply still raises the potential";
    EXPECT_THAT(soulTab(*page), ElementsAre("2", "2", "3", "4", "35", "55"));
    EXPECT_EQ(page->addLabel(0)->text(), "");
    EXPECT_EQ(page->levelTxt()->text(), "");
}

TEST_F(DiscipleBreakPageTest, TheGainAtBreakLevelZeroIsNothingAndAMemberWithoutSoulsOwnsNone)
{
    // Hero 1002 (grade A) has no souls in the bag: 0 of the 40 of its grade at level 0, and no
    // record of level -1 to gain from.
    const auto page = open(0, member(R"({"role_id": 1002, "cengci": 0})"));
    ASSERT_TRUE(page);
    EXPECT_THAT(soulTab(*page), ElementsAre("0", "40", "0", "1", "15", "15"));
    EXPECT_EQ(page->member()->nameTxt()->text(), "寒霜");
}

TEST_F(DiscipleBreakPageTest, OneSoulIsPickedAtATimeAndANewListOfAnotherLengthDropsIt)
{
    const auto page = open(1, member());
    ASSERT_TRUE(page);
    ASSERT_EQ(page->listSoul()->dataProvider()->length(), 3) << "grades A and B only";
    tap(*soulRow(*page, "11000001").btn());
    EXPECT_EQ(page->usedSoul(), std::optional<std::string>("11000001"));
    tap(*soulRow(*page, "11000002").btn());
    EXPECT_TRUE(noticeShown("当前已经选中一个队员魂魄，"));
    EXPECT_EQ(page->usedSoul(), std::optional<std::string>("11000001")) << "the pick is kept";
    tap(*soulRow(*page, "11000001").btn());
    EXPECT_EQ(page->usedSoul(), std::nullopt) << "the picked one cleared";

    // A reply over a bag of as many high souls keeps the pick; one of fewer drops it.
    tap(*soulRow(*page, "11000002").btn());
    bag(R"([{"id": 11000001, "count": 4}, {"id": 11000002, "count": 1}, {"id": 1001001, "count": 12}])");
    answer(8, 8);
    run();
    EXPECT_EQ(page->usedSoul(), std::optional<std::string>("11000002"));
    bag(R"([{"id": 11000001, "count": 4}, {"id": 1001001, "count": 12}])");
    answer(8, 8);
    run();
    EXPECT_EQ(page->usedSoul(), std::nullopt);
    EXPECT_EQ(page->listSoul()->dataProvider()->length(), 2);
}

TEST_F(DiscipleBreakPageTest, WithoutAMemberThePageShowsItsFrameAndSendsNothing)
{
    roles().selectRole = nullptr;
    roles().realmPage(1);
    const std::size_t built = traces.size();
    go("01010107");
    const auto page = shown<DiscipleBreakPage>();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->member()->visible());
    EXPECT_THAT(std::vector<std::string>(traces.begin() + std::ptrdiff_t(built), traces.end()),
                Contains(HasSubstr("DiscipleBreakPage: no member to break through")));
    const std::size_t from = traces.size();
    tap(*page->practiceBtn());
    tap(*page->quickpracticeBtn());
    tapTab(*page->tabPanel(), 0);
    EXPECT_TRUE(page->breakBtn()->visible()) << "the breakthrough tab shows its button";
    tap(*page->breakBtn());
    EXPECT_THAT(bodies(from), IsEmpty());
}

} // namespace
} // namespace ui_test
