// The experience transfer page "01010103" on the interface root: the no-donor state of either
// entry, the preview with a donor (the experience given, the level reached at and above the
// table's entries, the return lines of each scroll), the transfer's checks and the stand-in's
// reply that ends the road, and a page opened without a target.
#include "qz/ui/displays/team/GrowthPagesFixture.h"

#include "engine/text/TextField.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/displays/team/DiscipleTransPage.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::team::DiscipleTransPage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DiscipleTransPageTest : public GrowthPagesFixture {
protected:
    void TearDown() override
    {
        closeAll();
        qz::ui::common::Loading::hideLoading();
        GrowthPagesFixture::TearDown();
    }
    static qz::ui::data::BagDataManager& items() { return *qz::ui::data::manager<qz::ui::data::BagDataManager>(); }
    // The donor row of hero 1002 (寒霜) at level 2 with `exp`: 100 × 1 + exp given at 100 %.
    static base::Value donor(int exp)
    {
        return base::Json::parse(R"({"role_id": 1002, "name": "寒霜", "level": 2, "quality": 1, "exp": )" +
                                 std::to_string(exp) + "}");
    }
    // The page as an entry leaves it: `target`, the page to return to, `from` as donor.
    std::shared_ptr<DiscipleTransPage> open(const base::Value& target, const std::string& back,
                                            const base::Value& from = base::Value(nullptr))
    {
        roles().selectRole = target;
        roles().roleOperiateFromPage = back;
        roles().roleTransFrom = from;
        go("01010103");
        return shown<DiscipleTransPage>();
    }
    static void owned(int itemId, int quantity)
    {
        auto bag = base::make<qz::net::data::player::ItemBagData>();
        bag->fromObject(base::Json::parse(R"({"items": [{"uid": "t", "itemid": )" + std::to_string(itemId) +
                                          R"(, "quantity": )" + std::to_string(quantity) + "}]}"));
        data().saveClintData("BagData", base::Value(bag));
    }
    static std::vector<std::string> lines(const DiscipleTransPage& page)
    {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < 5; ++i) out.push_back(page.infoTxt(i)->text());
        return out;
    }
};

TEST_F(DiscipleTransPageTest, WithoutADonorFromEitherEntryOnlyTheCellsShowAndNothingIsSent)
{
    for (const char* back : {"0101", "02"}) {
        SCOPED_TRACE(back);
        go("0101");
        const std::size_t from = traces.size();
        auto page = open(memberRow(), back);
        ASSERT_TRUE(page);
        EXPECT_DOUBLE_EQ(page->cellLeft()->my(), 350);
        EXPECT_DOUBLE_EQ(page->cellRight()->my(), 350);
        EXPECT_FALSE(page->scrollIcon());
        EXPECT_FALSE(page->previewBg());
        tap(*page->transBtn());
        EXPECT_TRUE(noticeShown(DiscipleTransPage::NO_DONOR));
        EXPECT_THAT(bodies(from), IsEmpty());
        clearNotices();
        tap(*page->cellRight());
        EXPECT_EQ(root().nowPageIndex(), "01010104");
        EXPECT_THAT(bodies(from), ElementsAre("8/1 {}")) << "only the donor picker's member bag";
        page = open(memberRow(), back);
        tap(*page->closeBtn());
        EXPECT_EQ(root().nowPageIndex(), back);
    }
}

TEST_F(DiscipleTransPageTest, ADonorRaisesTheCellsAndAsksForThePreview)
{
    items().selectJuanZhou = 25050001;
    const std::size_t from = traces.size();
    const auto page = open(memberRow(R"({"exp": 0})"), "0101", donor(901));
    ASSERT_TRUE(page);
    EXPECT_DOUBLE_EQ(page->cellLeft()->my(), 220);
    EXPECT_DOUBLE_EQ(page->cellRight()->my(), 220);
    EXPECT_THAT(bodies(from), ElementsAre(R"(8/9 {"from_id":1002,"item":25050001})"));
    EXPECT_EQ(page->maxExp(), 1001);
    EXPECT_EQ(page->expGiven()->text(), "801") << "80 % of 1001, rounded up";
    // Level 35 holds 59500; the table's 50 % of 1001 gives 60000, short of level 35's 63000.
    EXPECT_EQ(page->levelAfter()->text(), "35");
    EXPECT_EQ(page->scrollName()->text(), "初级传功卷轴");
}

TEST_F(DiscipleTransPageTest, TheLevelReachedIsTheFirstEntryAtOrAboveTheTotal)
{
    struct Case {
        const char* target;
        int donorExp;
        const char* level;
    };
    // 25050002 gives 80 %: 1001 → 800.8. Level 35's boundary is 63000, the last entry's 726000.
    const Case cases[] = {
        {R"({"exp": 2700})", 901, "35"},
        {R"({"exp": 2701})", 901, "36"},
        {R"({"level": 120, "exp": 0})", 20000, "121"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        go("0101");
        items().selectJuanZhou = 25050002;
        const auto page = open(memberRow(c.target), "0101", donor(c.donorExp));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->levelAfter()->text(), c.level);
    }
}

TEST_F(DiscipleTransPageTest, ReturnCountsShowForTheFullScrollAtTheNextWriting)
{
    const auto page = open(memberRow(), "0101", donor(901));
    ASSERT_TRUE(page);
    answer(8, 9);
    run();
    EXPECT_THAT(lines(*page), ElementsAre("返还修炼卷轴数量：0", "返还真实之水数量：0", "返还境界精华数量：0",
                                          "返还仙丹数量：0", "返还魂魄数量：0"))
        << "the reply is kept, not shown";
    page->setSelectJuanZhou(25050003);
    EXPECT_THAT(lines(*page), ElementsAre("返还修炼卷轴数量：960", "返还真实之水数量：3", "返还境界精华数量：1",
                                          "返还仙丹数量：0", "返还魂魄数量：0"));
    page->setSelectJuanZhou(25050001);
    EXPECT_EQ(lines(*page)[0], "返还修炼卷轴数量：0");
}

TEST_F(DiscipleTransPageTest, TheTransferNeedsTheScrollAndEndsWhereTheRoadBegan)
{
    for (const int quantity : {-1, 0}) {
        SCOPED_TRACE(quantity);
        go("0101");
        if (quantity < 0)
            owned(25070001, 3);
        else
            owned(25050002, 0);
        const auto page = open(memberRow(), "02", donor(901));
        const std::size_t from = traces.size();
        tap(*page->transBtn());
        EXPECT_TRUE(noticeShown(DiscipleTransPage::NO_SCROLL));
        EXPECT_THAT(bodies(from), IsEmpty());
        clearNotices();
    }
    owned(25050002, 1);
    items().selectJuanZhou = 25050002;
    const auto page = open(memberRow(), "02", donor(901));
    const std::size_t from = traces.size();
    tap(*page->transBtn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(8/6 {"from_id":1002,"to_id":1001,"item":25050002})"));
    answer(8, 6);
    for (int i = 0; i < 40 && root().nowPageIndex() != "02"; ++i) run(10);
    EXPECT_EQ(root().nowPageIndex(), "02");
    EXPECT_TRUE(roles().roleTransFrom.isNullish());
    EXPECT_EQ(items().selectJuanZhou, 25050002);
}

TEST_F(DiscipleTransPageTest, LeavingResetsTheScroll)
{
    items().selectJuanZhou = 25050003;
    const auto page = open(memberRow(), "0101", donor(901));
    tap(*page->closeBtn());
    EXPECT_EQ(root().nowPageIndex(), "0101");
    EXPECT_EQ(items().selectJuanZhou, 25050002);
}

TEST_F(DiscipleTransPageTest, ATapOnTheScrollIconOpensTheScrollPicker)
{
    const auto page = open(memberRow(), "0101", donor(901));
    ASSERT_TRUE(page && page->scrollIcon());
    ASSERT_TRUE(page->scrollIcon()->background()) << "the icon's frame";
    // A player's tap: the stage's hit test finds the icon under the finger.
    tap(*page->scrollIcon());
    EXPECT_TRUE(roles().chuangongPop()) << "the scroll picker is open";
    closeAll();
}

TEST_F(DiscipleTransPageTest, WithoutATargetTheFrameShowsAndNothingIsSent)
{
    const std::size_t from = traces.size();
    const auto page = open(base::Value(nullptr), "0101");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->transBtn());
    tap(*page->transBtn());
    EXPECT_THAT(bodies(from), IsEmpty());
}

} // namespace
} // namespace ui_test
