// The bottom-menu button over the content build's "ui_bottom": a sixth of the stage wide, the
// highlight's proportions, the icon's place from the highlight's natural size, the page code, the
// highlight only while held down, and a dispose that releases once.
#include "qz/ui/components/bottomMenu/BtnBottomMenuItem.h"

#include "engine/display/Image.h"
#include "qz/common/Constants.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/components/QZButton.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::components::bottomMenu::BtnBottomMenuItem;

class BtnBottomMenuItemTest : public UiTest {
protected:
    // Loads the menu atlas through a holder on the stage and gives it back once it has arrived.
    // Tests set the screen size before they call this.
    std::shared_ptr<engine::textures::TextureAtlas> atlas()
    {
        putContentAtlas(tmp / "storage", "ui_bottom");
        holder = onStage("menu", {"ui_bottom"});
        settle();
        return holder->getAtlas("ui_bottom");
    }
    // A member and not a local, so that the holder stays alive until the test is over.
    std::shared_ptr<Probe> holder;
};

TEST_F(BtnBottomMenuItemTest, ASixthOfTheStageInTheHighlightsProportions)
{
    // Width is the stage's divided by 6, and the height follows the highlight's 107 x 96. A stage
    // of 1536 gives 256 wide and 96 * 256 / 107, about 229.7, high.
    const struct {
        int width, height;
        double itemWidth, itemHeight;
    } screens[] = {{640, 960, 640 / 6.0, 96 * (640 / 6.0) / 107}, {1536, 2304, 256, 96 * 256 / 107.0}};
    measure(640, 960);
    const auto menu = atlas();
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        // Measured before the item is made and before the scale is read, as both depend on the
        // screen.
        measure(screen.width, screen.height);
        const double s = Constants::uiScale();
        auto item = base::make<BtnBottomMenuItem>("team", "02", menu);
        EXPECT_EQ(item->index(), "02");
        EXPECT_DOUBLE_EQ(item->width(), screen.itemWidth);
        EXPECT_DOUBLE_EQ(item->height(), screen.itemHeight);
        // The icon (80 x 60) centred on the natural 107 x 96 and 14 lower, at scale s.
        EXPECT_DOUBLE_EQ(item->icon()->width(), 80 * s);
        // The natural size is not multiplied by s, only the icon is. At s = 2 this would give (107
        // - 160) * 0.5 = -26.5, so a negative x is a legitimate result.
        EXPECT_DOUBLE_EQ(item->icon()->x(), (107 - 80 * s) * 0.5);
        EXPECT_DOUBLE_EQ(item->icon()->y(), (96 - 60 * s) * 0.5 + 14 * s);
        EXPECT_FALSE(item->icon()->touchable());
        // The icon lies above the button, and since it takes no touches, a press on it reaches the
        // button below.
        EXPECT_EQ(item->getChildIndex(item->button().get()), 0);
        EXPECT_EQ(item->getChildIndex(item->icon().get()), 1);
    }
    EXPECT_NEAR(96 * (640 / 6.0) / 107, 95.7, 0.05);
}

TEST_F(BtnBottomMenuItemTest, TheHighlightShowsOnlyWhileHeldDown)
{
    measure(640, 960);
    auto item = base::make<BtnBottomMenuItem>("store", "06", atlas());
    stage->addChild(item);
    const auto& over = item->button()->downSkin();
    frame();
    // A skin can be hidden by being off the display list or by its flag, and either one counts as
    // not showing.
    EXPECT_FALSE(over->parent() && over->visible());
    // The state is set by hand in place of a touch; the frame after it lets the button update its
    // skin.
    item->button()->setCurrentState("down");
    frame();
    EXPECT_TRUE(over->parent() && over->visible());
    item->button()->setCurrentState("up");
    frame();
    EXPECT_FALSE(over->parent() && over->visible());
}

TEST_F(BtnBottomMenuItemTest, DisposeReleasesEachChildOnce)
{
    measure(640, 960);
    auto item = base::make<BtnBottomMenuItem>("war", "03", atlas());
    // Copies taken first, because the item drops its own pointers and the children's parents are
    // checked afterwards.
    const auto icon = item->icon();
    const auto button = item->button();
    item->dispose();
    EXPECT_FALSE(item->icon());
    EXPECT_FALSE(item->button());
    EXPECT_EQ(item->numChildren(), 0);
    EXPECT_EQ(icon->parent(), nullptr);
    EXPECT_EQ(button->parent(), nullptr);
    // The second call finds the pointers already empty and must get through without touching them.
    item->dispose();
    EXPECT_EQ(item->numChildren(), 0);
}

} // namespace
} // namespace ui_test
