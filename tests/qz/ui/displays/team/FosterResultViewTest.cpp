// The training result view "01010102" on the interface root: the road from the training page over
// the stand-in's answers (8/2 shows the view, then its reply; accept confirms 8/3 and the training
// page shows the accepted figures), cancel, a reply kept until the view is built, accepting
// without a reply, and a view opened without a member.
#include "qz/ui/displays/team/GrowthPagesFixture.h"

#include "engine/text/TextField.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/AttrIconLabelList.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/displays/team/MemberBlock.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::components::AttrIconLabelList;
using qz::ui::displays::team::DiscipleFostePager;
using qz::ui::displays::team::FosterResultView;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FosterResultViewTest : public GrowthPagesFixture {
protected:
    void SetUp() override
    {
        GrowthPagesFixture::SetUp();
        data().player->yuanbao = 100;
        scrolls(31);
    }
    // The four figures of a list and their change texts ("" where none is shown).
    static std::vector<std::string> figures(const AttrIconLabelList& list)
    {
        const auto change = [](const std::shared_ptr<engine::text::TextField>& t) {
            return t ? t->text() : std::string();
        };
        return {list.hpLabel()->text(),     change(list.hpAdd()),  list.attackLabel()->text(), change(list.atkAdd()),
                list.defineLabel()->text(), change(list.defAdd()), list.mpLabel()->text(),     change(list.mpAdd())};
    }
    static std::shared_ptr<qz::net::data::player::RoleTrainRes> reply()
    {
        auto res = base::make<qz::net::data::player::RoleTrainRes>();
        res->fromObject(base::Json::parse(R"({"potential": 11, "item_count": 26,
            "train_delta": {"hp": 12, "atk": -3, "def": 0, "mp": 5}})"));
        return res;
    }
};

TEST_F(FosterResultViewTest, TheStandInsTrainingIsShownAcceptedAndConfirmed)
{
    roles().selectRole = memberRow();
    data().saveClintData("BagData", nullptr);
    answer(7, 1); // the bag: 31 scrolls
    run();
    auto page = training();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->danTxt()->text(), "31");
    std::size_t from = traces.size();
    tap(*page->fosterBtn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(8/2 {"role_id":1001,"type":0,"cnt":1})"));

    answer(8, 2);
    qz::ui::common::Loading::hideLoading();
    run();
    EXPECT_EQ(root().nowPageIndex(), "01010102");
    const auto view = shown<FosterResultView>();
    ASSERT_TRUE(view && view->attrRight());
    EXPECT_THAT(figures(*view->attrRight()), ElementsAre("2532", "+12", "382", "-3", "240", "", "305", "+5"));
    EXPECT_EQ(view->attrRight()->hpAdd()->color(), 0x00FF00u);
    EXPECT_EQ(view->attrRight()->atkAdd()->color(), 0xFF0000u);
    EXPECT_EQ(view->attrRight()->mpAdd()->color(), 0x00FF00u);
    EXPECT_THAT(figures(*view->attrLeft()), ElementsAre("2520", "", "385", "", "240", "", "300", ""));
    EXPECT_EQ(view->danCountTxt()->text(), "26");
    EXPECT_EQ(view->qianliTxt()->text(), "15");

    from = traces.size();
    tap(*view->acceptBtn());
    qz::ui::common::Loading::hideLoading();
    EXPECT_THAT(bodies(from), ElementsAre(R"(8/3 {"role_id":1001})"));
    const base::Value accepted = roles().selectRole;
    EXPECT_EQ(accepted.get("qianli").toInt(), 11);
    const base::Value attr = accepted.get("total_attr");
    EXPECT_THAT((std::vector<int>{attr.get("hp").toInt(), attr.get("atk").toInt(), attr.get("def").toInt(),
                                  attr.get("mp").toInt()}),
                ElementsAre(2532, 382, 240, 305));
    answer(8, 3); // its reply is not read
    run();
    EXPECT_EQ(root().nowPageIndex(), "01010101");
    page = shown<DiscipleFostePager>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->hpLab()->text(), "2532");
    EXPECT_EQ(page->attackLab()->text(), "382");
    EXPECT_EQ(page->defineLab()->text(), "240");
    EXPECT_EQ(page->mpLab()->text(), "305");
    EXPECT_EQ(page->attrTxt()->text(), "11");
}

TEST_F(FosterResultViewTest, AcceptingABagRowChangesTheBagsRecordToo)
{
    // The member list's rows hold the bag's own attribute record.
    auto attr = base::make<qz::net::data::player::RoleAttr>();
    attr->hp = 100, attr->atk = 10, attr->def = 10, attr->mp = 10;
    base::Value row = memberRow();
    row.set("total_attr", base::Value(attr));
    roles().selectRole = row;
    roles().onRoleTrain(reply());
    run();
    const auto view = shown<FosterResultView>();
    ASSERT_TRUE(view);
    EXPECT_THAT(figures(*view->attrRight()), ElementsAre("112", "+12", "7", "-3", "10", "", "15", "+5"));
    tap(*view->acceptBtn());
    qz::ui::common::Loading::hideLoading();
    EXPECT_EQ(attr->hp, 112);
    EXPECT_EQ(attr->atk, 7);
    EXPECT_EQ(attr->def, 10);
    EXPECT_EQ(attr->mp, 15);
    EXPECT_EQ(row.get("qianli").toInt(), 11);
}

TEST_F(FosterResultViewTest, CancelSendsNothingAndChangesNothing)
{
    roles().selectRole = memberRow();
    roles().onRoleTrain(reply());
    run();
    const auto view = shown<FosterResultView>();
    ASSERT_TRUE(view);
    const std::size_t from = traces.size();
    tap(*view->closeBtn());
    EXPECT_THAT(bodies(from), IsEmpty());
    EXPECT_EQ(root().nowPageIndex(), "01010101");
    EXPECT_EQ(roles().selectRole.get("qianli").toInt(), 15);
    EXPECT_EQ(roles().selectRole.get("total_attr").get("hp").toInt(), 2520);
}

TEST_F(FosterResultViewTest, AReplyBeforeTheViewIsOnTheStageIsShownOnceBuilt)
{
    roles().selectRole = memberRow();
    // The data manager switches, then delivers at once: the view is not built yet.
    roles().onRoleTrain(reply());
    auto view = shown<FosterResultView>();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->atlasLoadComplete());
    run();
    EXPECT_THAT(figures(*view->attrRight()), ElementsAre("2532", "+12", "382", "-3", "240", "", "305", "+5"));
    EXPECT_EQ(view->danCountTxt()->text(), "26");

    // Off the stage a reply is kept and not shown.
    auto later = reply();
    later->item_count = 20;
    view->setInStage(false);
    view->setData("RoleTrainRes", base::Value(later));
    EXPECT_EQ(view->reply(), later);
    EXPECT_EQ(view->danCountTxt()->text(), "26");
}

TEST_F(FosterResultViewTest, WithoutAReplyTheScrollsShow53AndAcceptOnlyGoesBack)
{
    roles().selectRole = memberRow();
    go("01010102");
    const auto view = shown<FosterResultView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->danCountTxt()->text(), "53");
    EXPECT_THAT(figures(*view->attrRight()), ElementsAre("2520", "", "385", "", "240", "", "300", ""));
    const std::size_t from = traces.size();
    tap(*view->acceptBtn());
    EXPECT_THAT(bodies(from), IsEmpty());
    EXPECT_EQ(root().nowPageIndex(), "01010101");
    EXPECT_EQ(roles().selectRole.get("qianli").toInt(), 15);
}

TEST_F(FosterResultViewTest, WithoutAMemberTheViewShowsItsFrameAndSendsNothing)
{
    roles().selectRole = nullptr;
    const std::size_t built = traces.size();
    roles().onRoleTrain(reply());
    run();
    const auto view = shown<FosterResultView>();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->member()->visible());
    EXPECT_TRUE(view->acceptBtn()->stage() && view->closeBtn()->stage());
    EXPECT_THAT(figures(*view->attrRight()), ElementsAre("", "", "", "", "", "", "", ""));
    EXPECT_THAT(std::vector<std::string>(traces.begin() + std::ptrdiff_t(built), traces.end()),
                ::testing::Contains(::testing::HasSubstr("FosterResultView: no member trained")));
    const std::size_t from = traces.size();
    tap(*view->acceptBtn());
    qz::ui::common::Loading::hideLoading();
    EXPECT_THAT(bodies(from), IsEmpty());
    EXPECT_EQ(root().nowPageIndex(), "01010101");
}

} // namespace
} // namespace ui_test
