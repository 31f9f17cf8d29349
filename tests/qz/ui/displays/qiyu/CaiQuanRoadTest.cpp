// The road of one throw of finger-guessing on the interface root, over the real data managers and
// the stand-in's answers: the events hub "04" sends its batch and the cell its queries (29/1 and the
// three bags), the answers draw three rows; the silver row opens the throw pop-up, rock sends 29/2
// with no uid (money stakes no piece); the stand-in's win plays the finger-guessing effect over the stage on
// the manual clock and then opens the result window with the silver won; the renewed pairs that
// come with it replace the rows one second later.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/CaiQuanDataManager.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanCell.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanItem.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanWindows.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::caiquan::CaiQuanCell;
using qz::ui::displays::qiyu::caiquan::CaiQuanFailedTipWindow;
using qz::ui::displays::qiyu::caiquan::CaiQuanPopWindow;
using qz::ui::displays::qiyu::caiquan::CaiQuanResultWindow;
using ::testing::Contains;
using ::testing::ElementsAre;

class CaiQuanRoadTest : public PkFixture {
protected:
    void SetUp() override
    {
        PkFixture::SetUp();
        // The finger-guessing clip and its hands, as the content build makes them.
        namespace fs = std::filesystem;
        const fs::path from = fs::path(QZ_CONTENT_WORK_DIR) / "units/resources/effects/uieffects";
        const fs::path to = tmp / "storage/quillframe/resources/effects/uieffects";
        fs::create_directories(to);
        for (const char* file : {"caiquan.ctf", "caiquan-clipData.xml", "caiquan_replace.ctf", "caiquan_replace.xml"})
            ui_test::placeContentFile(from / file, to / file);
    }
    void TearDown() override
    {
        closeAll();
        PkFixture::TearDown();
    }
    // The events hub "04" opened on the finger-guessing page, its queries answered; null without it.
    std::shared_ptr<CaiQuanCell> showCell()
    {
        const std::size_t from = traces.size();
        go("04");
        answerAll(from);
        const auto& pages = *root().pageBoard();
        std::shared_ptr<qz::ui::displays::qiyu::QiYuPage> hub;
        for (int i = 0; i < pages.numChildren() && !hub; ++i)
            hub = std::dynamic_pointer_cast<qz::ui::displays::qiyu::QiYuPage>(pages.pageAt(i));
        if (!hub) return nullptr;
        std::shared_ptr<CaiQuanCell> cell;
        const auto& cells = hub->scroll()->cells();
        for (std::size_t i = 0; i < cells.size() && !cell; ++i) {
            cell = std::dynamic_pointer_cast<CaiQuanCell>(cells[i]);
            if (cell) hub->onPageChanged(std::int32_t(i));
        }
        return cell;
    }
    // Frames with the clock moving as the program's: one sixtieth of a second each.
    void play(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            clock->advance(1000.0 / 60);
            run(1);
        }
    }
};

TEST_F(CaiQuanRoadTest, AThrowPlaysTheEffectThenShowsTheWinAndTheRenewedPairs)
{
    data().player->vip = 4;
    data().player->yinbi = 20000; // what the stand-in's player starts with; no answer of a walk spends it
    std::size_t from = traces.size();
    const auto cell = showCell();
    ASSERT_TRUE(cell) << "finger-guessing is listed above level 15";
    EXPECT_THAT(bodies(from), Contains(R"(29/1 {})"));
    run(30);
    ASSERT_EQ(cell->items().size(), 3u);
    for (const auto& row : cell->items()) EXPECT_NE(row->data(), nullptr);
    EXPECT_EQ(cell->items()[1]->icon1()->caption()->text(), "银币100");

    tap(*cell->items()[1]->button());
    run(10);
    auto throws = open<CaiQuanPopWindow>();
    ASSERT_EQ(throws.size(), 1u) << "the player's silver covers the stake";
    from = traces.size();
    tap(*throws[0]->rock());
    EXPECT_THAT(bodies(from), ElementsAre(R"(29/2 {"itemPos":1,"uid":""})"));
    EXPECT_TRUE(open<CaiQuanPopWindow>().empty());

    const auto shownRow = cell->items()[0];
    answer(29, 2);
    answer(29, 1); // the renewed pairs right behind the result
    run(1);
    ASSERT_NE(cell->effect(), nullptr) << "the effect of the win plays";
    EXPECT_EQ(cell->items()[0], shownRow) << "the renewed pairs wait a second";
    play(61);
    EXPECT_NE(cell->items()[0], shownRow) << "replaced a second after";
    for (int i = 0; i < 600 && open<CaiQuanResultWindow>().empty(); ++i) play(1);
    const auto results = open<CaiQuanResultWindow>();
    ASSERT_EQ(results.size(), 1u) << "the result at the effect's end";
    EXPECT_EQ(cell->effect(), nullptr);
    run(10);
    EXPECT_TRUE(results[0]->isWin());
    EXPECT_EQ(results[0]->itemName()->text(), "银币200");
}

TEST_F(CaiQuanRoadTest, AStakeBeyondWhatThePlayerHoldsOpensTheMissingStakeTip)
{
    // The gold after every recharge tier the stand-in credits (60, 330, 1090) on the 500 it starts
    // with, several times over: the walk's purchases and recharges never reach the stake.
    data().player->yuanbao = 500 + 3 * (60 + 330 + 1090);
    const auto cell = showCell();
    ASSERT_TRUE(cell);
    run(30);
    ASSERT_EQ(cell->items().size(), 3u);
    const auto stake = cell->items()[0]->data();
    ASSERT_NE(stake, nullptr);
    EXPECT_EQ(stake->fromId, 5);
    EXPECT_GT(stake->fromCount, data().player->yuanbao);

    tap(*cell->items()[0]->button());
    run(10);
    EXPECT_TRUE(open<CaiQuanPopWindow>().empty());
    const auto tips = open<CaiQuanFailedTipWindow>();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->type(), "yuanbao");
}

TEST_F(CaiQuanRoadTest, AGoldStakeTheMoneyCoversSendsNoUidAndShowsItsPrize)
{
    const auto cell = showCell();
    ASSERT_TRUE(cell);
    run(30);
    ASSERT_EQ(cell->items().size(), 3u);
    ASSERT_NE(cell->items()[0]->data(), nullptr);
    data().player->yuanbao = cell->items()[0]->data()->fromCount; // exactly the stake
    tap(*cell->items()[0]->button());
    run(10);
    auto throws = open<CaiQuanPopWindow>();
    ASSERT_EQ(throws.size(), 1u) << "the gold covers the stake";
    const std::size_t from = traces.size();
    tap(*throws[0]->rock());
    EXPECT_THAT(bodies(from), ElementsAre(R"(29/2 {"itemPos":0,"uid":""})"));
    answer(29, 2);
    run(1);
    ASSERT_NE(cell->effect(), nullptr);
    for (int i = 0; i < 660 && open<CaiQuanResultWindow>().empty(); ++i) play(1);
    const auto results = open<CaiQuanResultWindow>();
    ASSERT_EQ(results.size(), 1u) << "the result at the effect's end";
    run(10);
    EXPECT_TRUE(results[0]->isWin());
}

TEST_F(CaiQuanRoadTest, AnEquipmentStakeSendsTheUnwornLevelOnePiecesUid)
{
    const auto cell = showCell();
    ASSERT_TRUE(cell);
    // Pairs of our own staking the grass rope the stand-in's bag holds unworn at level 1 as eq-10.
    qz::game::GameClient::inst().client()->dispatchMessage(base::Json::parse(
        R"({"mod": 29, "act": 1, "data": {"lastRefreshTime": 21600,
            "pair0": {"fromId": 5, "fromCount": 100000, "toId": 24000101, "toCount": 3},
            "pair1": {"fromId": 22030041, "fromCount": 1, "toId": 1, "toCount": 100},
            "pair2": {"fromId": 25070001, "fromCount": 2, "toId": 13000105, "toCount": 5}}})"));
    play(61); // renewed pairs replace the rows a second after
    ASSERT_EQ(cell->items().size(), 3u);
    EXPECT_EQ(cell->items()[1]->icon1()->caption()->text(), "草绳x1");
    tap(*cell->items()[1]->button());
    run(10);
    const auto throws = open<CaiQuanPopWindow>();
    ASSERT_EQ(throws.size(), 1u) << "the unworn level-1 grass rope is payable";
    const std::size_t from = traces.size();
    tap(*throws[0]->rock());
    EXPECT_THAT(bodies(from), ElementsAre(R"(29/2 {"itemPos":1,"uid":"eq-10"})"));
}

} // namespace
} // namespace ui_test
