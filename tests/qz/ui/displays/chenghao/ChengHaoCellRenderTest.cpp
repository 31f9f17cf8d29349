// The titles page over the content build's "ui2_chenghao": the grid of five a row, the worth and
// momentum exactly as passed, a refill that needs a list, the tap that opens a held title's window
// and none for a title not held, and the page hidden and shown again without a rebuild.
#include "qz/ui/displays/chenghao/ChengHaoCellRender.h"

#include "engine/display/Image.h"
#include "qz/common/Constants.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/TouchFixture.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/chenghao/ChengHaoCell.h"
#include "qz/ui/displays/chenghao/ChengHaoInfo.h"
#include "qz/ui/displays/chenghao/ChengHaoInfoWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::displays::chenghao::ChengHaoCell;
using qz::ui::displays::chenghao::ChengHaoCellRender;
using qz::ui::displays::chenghao::ChengHaoInfo;

// Makes title records by hand, passes them to a page with the loaded atlas and two texts, and
// checks the cells, labels and window the page exposes. The atlas must be in place before a page
// is made, so SetUp loads it through a holder screen that the fixture keeps. A page lays its cells
// out once it is on the stage and a run has passed, which is why the page helper runs before
// returning. Later steps refill, tap, hide or dispose that same page and compare object identity
// to tell a kept part from a rebuilt one.
class ChengHaoCellRenderTest : public TouchTest {
protected:
    void SetUp() override
    {
        TouchTest::SetUp();
        // The atlas goes into storage first, because the holder screen below asks for it by name.
        putContentAtlas(tmp / "storage", "ui2_chenghao");
        start();
        makeTouches();
        holder = onStage("titles", {"ui2_chenghao"});
        run();
        atlas = holder->getAtlas("ui2_chenghao");
    }

    // `count` titles: the first held and in force, the second held and not in force, the rest not held.
    static base::Value titles(std::size_t count)
    {
        auto list = base::Value::array();
        for (std::size_t i = 0; i < count; ++i) {
            auto info = base::make<ChengHaoInfo>();
            info->id = 101 + std::int32_t(i);
            // With a count of 3 this gives 101 held at level 2 and in force, 102 held at level 2
            // but not in force, and 103 not held at level 0.
            info->owen = i < 2;
            info->available = i == 0;
            info->level = info->owen ? 2 : 0;
            info->type = "QUEST";
            info->iconName = "ChengJiu_" + std::to_string(info->id) + "_icon";
            list.push(base::Value(info));
        }
        return list;
    }

    std::shared_ptr<ChengHaoCellRender> page(const base::Value& items, const char* worth = "1200",
                                             const char* momentum = "35")
    {
        auto made = std::dynamic_pointer_cast<ChengHaoCellRender>(qz::ui::data::Screens::make(
            "ChengHaoCellRender", base::Value::array({items, base::Value(atlas), worth, momentum})));
        // A non-fatal check, since gtest's ASSERT macros need a function returning void; the test
        // for null then keeps a failed make off the stage.
        EXPECT_NE(made, nullptr);
        if (made) stage->addChild(made);
        run();
        return made;
    }

    std::shared_ptr<Probe> holder;
    std::shared_ptr<engine::textures::TextureAtlas> atlas;
};

TEST_F(ChengHaoCellRenderTest, EighteenTitlesFillRowsOfFiveFiveFiveThree)
{
    const auto p = page(titles(18));
    ASSERT_EQ(p->cells().size(), 18u);
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    // D is a fifth of the width left beside five 116-unit columns, and E centres the row. As an
    // example, u = 1 and W = 640 give D = 12 and E = (640 - 573) / 2 = 33.5, so the first cell
    // stands at 45.5 and the fifth at 509.5. D enters x once, not per column, so columns stay 116
    // units apart.
    const double D = (W - 580 * u) / 5;
    const double E = (W - (4 * D + 525 * u)) * 0.5;
    // Keyed by y, and a map iterates in ascending order, so the counts come out from the top row
    // down. The last cell, i = 17, falls in column 2 of row 3 at y = 450u.
    std::map<double, int> perRow;
    for (std::size_t i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        const auto& cell = p->cells()[i];
        EXPECT_DOUBLE_EQ(cell->x(), D + 116 * u * double(i % 5) + E);
        EXPECT_DOUBLE_EQ(cell->y(), 90 * u + 120 * u * double(i / 5));
        ++perRow[cell->y()];
    }
    std::vector<int> rows;
    for (const auto& [y, n] : perRow) rows.push_back(n);
    EXPECT_EQ(rows, (std::vector<int>{5, 5, 5, 3}));
    EXPECT_DOUBLE_EQ(p->width(), W);
    EXPECT_DOUBLE_EQ(p->height(), Constants::MainBoardHeight - 193 * u);
    EXPECT_TRUE(p->isFlattened());
}

TEST_F(ChengHaoCellRenderTest, WorthAndMomentumShowAsPassed)
{
    // The last two cases show that the texts are not parsed as numbers: an empty worth leaves just
    // the caption, and a percent sign or letters pass through.
    const struct {
        const char *worth, *momentum, *worthText, *momentumText;
    } cases[] = {
        {"1200", "35", "总身价：        1200", "气势：      35"},
        {"", "0", "总身价：        ", "气势：      0"},
        {"12%", "abc", "总身价：        12%", "气势：      abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worth);
        const auto p = page(titles(3), c.worth, c.momentum);
        EXPECT_EQ(p->goldLabel()->text(), c.worthText);
        EXPECT_EQ(p->shiqiLabel()->text(), c.momentumText);
        // Takes the page off the stage so that the next case starts without it.
        p->removeFromParent(true);
    }
}

TEST_F(ChengHaoCellRenderTest, UpdateViewRefillsAListAndIgnoresANullOne)
{
    const auto p = page(titles(18));
    // Holding the old badge keeps it alive, so a new one cannot reuse its address and its parent
    // can still be read after the refill.
    const auto first = p->cells().front();
    // updateView takes momentum before worth, the reverse of the order used to make the page: here
    // 70 goes to the momentum label and 900 to the worth label.
    p->updateView(titles(4), "70", "900");
    EXPECT_EQ(p->cells().size(), 4u);
    EXPECT_NE(p->cells().front(), first); // new data, new badges
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(p->goldLabel()->text(), "总身价：        900");
    EXPECT_EQ(p->shiqiLabel()->text(), "气势：      70");

    // A page made over a null list stays empty even when a real list arrives later, and its labels
    // keep the first texts, 5 and 6, instead of taking 900 and 70.
    const auto none = page(base::Value(nullptr), "5", "6");
    EXPECT_TRUE(none->cells().empty());
    none->updateView(titles(18), "70", "900");
    EXPECT_TRUE(none->cells().empty());
    EXPECT_EQ(none->goldLabel()->text(), "总身价：        5");
    EXPECT_EQ(none->shiqiLabel()->text(), "气势：      6");
}

TEST_F(ChengHaoCellRenderTest, UpdateViewBeforeTheBuildLaysOutAndTheBuildLaysOutAgain)
{
    // Made directly and not through the page helper, which would put it on the stage and run
    // before updateView could be called.
    auto p = base::make<ChengHaoCellRender>(titles(6), atlas, "1", "2");
    p->updateView(titles(7), "3", "4");
    ASSERT_EQ(p->cells().size(), 7u);
    const auto early = p->cells().front();
    stage->addChild(p);
    run();
    // The build uses the data of the last updateView, hence 7 cells and worth 4 instead of the
    // constructor's 6 and 1, but it replaces the badges laid out early.
    ASSERT_EQ(p->cells().size(), 7u);
    EXPECT_NE(p->cells().front(), early);
    EXPECT_EQ(p->goldLabel()->text(), "总身价：        4");
}

TEST_F(ChengHaoCellRenderTest, AHeldTitleOpensItsWindowAndOneNotHeldNothing)
{
    const auto p = page(titles(3));
    const struct {
        std::size_t cell;
        bool opens;
    } cases[] = {{0, true}, {1, true}, {2, false}}; // in force, not in force, not held
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        tap(*p->cells()[c.cell]);
        const auto window = openOf<qz::ui::displays::chenghao::ChengHaoInfoWindow>();
        EXPECT_EQ(window != nullptr, c.opens);
        // Also covers the title not held, where both sides are null.
        EXPECT_EQ(p->infoWindow(), window);
        if (window) {
            EXPECT_EQ(window->data(), p->cells()[c.cell]->data());
        }
        // Closing and running between cases clears the page's window, so a window found in the
        // next case must come from that case's tap.
        closeAll();
        run();
        EXPECT_EQ(p->infoWindow(), nullptr) << "held only while open";
    }
}

TEST_F(ChengHaoCellRenderTest, DroppedPageHidesAndShowsAgainWithoutARebuild)
{
    const auto p = page(titles(18));
    const auto bg = p->background();
    const auto badge = p->cells().front();
    // Hiding clears the created flag but keeps the parts; the same background and badge objects
    // after the next call prove that nothing was rebuilt.
    p->removeDisExceptData();
    EXPECT_FALSE(p->visible());
    EXPECT_FALSE(p->isCreate());
    p->createUIWidthData();
    EXPECT_TRUE(p->visible());
    EXPECT_EQ(p->background(), bg);
    EXPECT_EQ(p->cells().front(), badge);

    // Disposing does drop the parts. The badge is still held here, so its lost parent can be
    // checked.
    p->dispose();
    EXPECT_EQ(p->background(), nullptr);
    EXPECT_EQ(p->goldLabel(), nullptr);
    EXPECT_EQ(badge->parent(), nullptr);
}

} // namespace
} // namespace ui_test
