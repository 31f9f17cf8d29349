// The ninja-way item cell: its open and sealed builds, the turning step by grade on the animation
// clock, the count, badge and name, rebuilds, and what its link makes for the other screens.
#include "qz/ui/displays/rendao/RenDaoFixture.h"

#include "engine/text/TextField.h"
#include "qz/common/NinjaWayLink.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoScreens.h"

#include <gmock/gmock.h>

#include <cmath>

namespace ui_test {
namespace {

using qz::ui::displays::rendao::RenDaoCell;
using ::testing::ElementsAre;

class RenDaoCellTest : public RenDaoTest {
protected:
    std::shared_ptr<RenDaoCell> cell(std::int32_t itemId, bool showBg = false)
    {
        auto made = base::make<RenDaoCell>(itemId, 0, showBg);
        stage->addChild(made);
        return made;
    }
    // The turn of one frame of `seconds`.
    double turn(RenDaoCell& c, double seconds)
    {
        const double before = c.icon()->rotation();
        juggler->advanceTime(seconds);
        return c.icon()->rotation() - before;
    }
};

TEST_F(RenDaoCellTest, AnEmptySlotBuiltOpenShowsTheBackgroundAndAnEmptyBadgeOnly)
{
    const auto c = cell(0);
    EXPECT_EQ(c->numChildren(), 0) << "nothing before its first build";
    c->setFengYin(false);
    EXPECT_THAT(partNames(*c), ElementsAre("rendao_cell_bg", "rendao_count", "?"));
    ASSERT_TRUE(c->countTf());
    EXPECT_EQ(c->countTf()->text(), "");
    EXPECT_FALSE(c->icon());
    EXPECT_FALSE(c->onClock());
    EXPECT_FALSE(juggler->contains(c.get()));
    // The badge's right and bottom edges meet the background's.
    EXPECT_DOUBLE_EQ(c->countBg()->x() + c->countBg()->width(), c->cellBg()->width());
    EXPECT_DOUBLE_EQ(c->countBg()->y() + c->countBg()->height(), c->cellBg()->height());
    c->setCount(12);
    EXPECT_EQ(c->countTf()->text(), "12");
    c->setShowCount(false);
    EXPECT_FALSE(c->countBg()->visible());
    EXPECT_FALSE(c->countTf()->visible());
}

TEST_F(RenDaoCellTest, ThePictureTurnsAStepAFrameByGrade)
{
    const struct {
        const char* name;
        std::int32_t apt; // 0: no data
        double step;
    } cases[] = {{"A", 1, 0.06}, {"B", 2, 0.04},       {"C", 3, 0.025},
                 {"D", 4, 0.01}, {"another", 7, 0.01}, {"no data", 0, 0.02}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto made = cell(26000002);
        if (c.apt) made->setData(item(1, c.apt));
        made->setFengYin(false);
        ASSERT_TRUE(made->icon());
        EXPECT_TRUE(made->onClock());
        EXPECT_NEAR(turn(*made, 1.0 / 60), c.step, 1e-9);
        EXPECT_NEAR(turn(*made, 0.5), c.step, 1e-9) << "whatever the frame's length";
        made->removeFromParent(true);
    }

    // Built open twice: on the clock once, a step a frame; held, it stays on the clock.
    const auto twice = cell(26000002);
    twice->setData(item(1, 1));
    twice->setFengYin(false);
    twice->setFengYin(false);
    EXPECT_NEAR(turn(*twice, 1.0 / 60), 0.06, 1e-9);
    twice->setStartRotation(false);
    EXPECT_EQ(turn(*twice, 1.0 / 60), 0);
    EXPECT_TRUE(twice->onClock());
    twice->setStartRotation(true);
    EXPECT_NEAR(turn(*twice, 1.0 / 60), 0.06, 1e-9);
    // Changing the data changes the next step.
    twice->setData(item(1, 4));
    EXPECT_NEAR(turn(*twice, 1.0 / 60), 0.01, 1e-9);

    // Sealed, and disposed, it is off the clock.
    twice->setFengYin(true);
    EXPECT_FALSE(twice->onClock());
    twice->setFengYin(false);
    ASSERT_TRUE(twice->onClock());
    const RenDaoCell* gone = twice.get();
    twice->removeFromParent(true);
    EXPECT_FALSE(juggler->contains(gone));
}

TEST_F(RenDaoCellTest, ASealedCellTakesNoCountAndANameWaitsForItsData)
{
    const auto sealed = cell(26000002);
    sealed->setFengYin(true);
    sealed->setCount(5);
    sealed->setShowCount(true);
    EXPECT_THAT(partNames(*sealed), ElementsAre("rendao_feng"));
    EXPECT_FALSE(sealed->countTf());
    EXPECT_FALSE(sealed->icon());

    const auto open = cell(26000002);
    open->setFengYin(false);
    open->setShowName(true);
    EXPECT_FALSE(open->nameTf()) << "no data, no label";
    open->setData(item(3));
    open->setShowName(true);
    ASSERT_TRUE(open->nameTf());
    EXPECT_EQ(open->nameTf()->text(), "磐石");
    EXPECT_DOUBLE_EQ(open->nameTf()->y(), 110 * qz::common::Constants::uiScale());
    open->setShowName(false);
    EXPECT_FALSE(open->nameTf()->visible());

    // A new id shows at the next build only.
    open->setItemid(26000004);
    EXPECT_EQ(partName(open->icon().get()), "SpiritIcon:26000002");
    open->setFengYin(false);
    EXPECT_EQ(partName(open->icon().get()), "SpiritIcon:26000004");
    EXPECT_FALSE(open->nameTf()) << "a build makes the label anew on request";
}

TEST_F(RenDaoCellTest, ARebuildReplacesTheSealAndTheLargeBackground)
{
    // The team page rebuilds its cells on every update: nothing of an earlier build stays.
    const auto c = cell(26000002, true);
    c->setFengYin(true);
    c->setFengYin(true);
    EXPECT_THAT(partNames(*c), ElementsAre("rendao_item_bg", "rendao_feng"));
    c->setFengYin(false);
    EXPECT_THAT(partNames(*c),
                ElementsAre("rendao_item_bg", "rendao_cell_bg", "rendao_count", "?", "SpiritIcon:26000002"));
    const double s = qz::common::Constants::uiScale();
    EXPECT_DOUBLE_EQ(c->renDaoBg()->x(), -12 * s);
    EXPECT_DOUBLE_EQ(c->renDaoBg()->y(), -20 * s);
    EXPECT_DOUBLE_EQ(c->icon()->x(), 59 * s);
    EXPECT_DOUBLE_EQ(c->icon()->pivotX(), c->icon()->width() / 2);
    c->showIcon(0, 0, false);
    EXPECT_THAT(partNames(*c), ElementsAre("rendao_cell_bg", "rendao_count", "?"));
    EXPECT_FALSE(c->onClock());
}

TEST_F(RenDaoCellTest, TheLinkMakesRenDaoCellsOnceTheNinjaWayIsRegistered)
{
    qz::common::NinjaWayLink::install(nullptr);
    EXPECT_FALSE(std::dynamic_pointer_cast<RenDaoCell>(qz::common::NinjaWayLink::current().createCell(0, 0, false)));
    qz::ui::displays::rendao::RenDaoScreens::addTo(qz::game::handlers::ScreenDirectory::getInstance());
    const auto made = qz::common::NinjaWayLink::current().createCell(26000002, 0, false);
    ASSERT_TRUE(std::dynamic_pointer_cast<RenDaoCell>(made));
    EXPECT_EQ(made->itemid(), 26000002);
    EXPECT_EQ(made->numChildren(), 0) << "built by its caller";
}

} // namespace
} // namespace ui_test
