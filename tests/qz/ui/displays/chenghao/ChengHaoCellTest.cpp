// The title badge over the content build's "ui2_chenghao": the empty frame of a title not held,
// the shade of one not in force, the level badge kept within 1..6 beside the true number, and the
// rank tiers of the rank titles.
#include "qz/ui/displays/chenghao/ChengHaoCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/displays/chenghao/ChengHaoInfo.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::displays::chenghao::ChengHaoCell;
using qz::ui::displays::chenghao::ChengHaoInfo;

// Builds single badges from hand-made records and identifies their parts by the atlas region each
// image shows. SetUp loads the atlas through a holder screen, and both the badges and the region
// lookup use that one atlas. One test runs a table of records through the choice of parts, and the
// other takes a record that needs all the parts and checks their order and places.
class ChengHaoCellTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        measure(640, 960);
        putContentAtlas(tmp / "storage", "ui2_chenghao");
        holder = onStage("titles", {"ui2_chenghao"});
        settle();
        atlas = holder->getAtlas("ui2_chenghao");
    }

    // The atlas region an image shows; "" when none (or no image).
    std::string regionOf(const std::shared_ptr<engine::display::Image>& image) const
    {
        // An absent image gives an empty name, while a texture that is no atlas region, or matches
        // none, gives a question mark, so a wrong picture cannot pass for a missing one.
        if (!image) return "";
        const auto shown = std::dynamic_pointer_cast<engine::textures::SubTexture>(image->texture());
        if (!shown) return "?";
        for (const auto& name : atlas->getNames()) {
            const auto region = std::dynamic_pointer_cast<engine::textures::SubTexture>(atlas->getTexture(name));
            const auto a = region->clipping();
            const auto b = shown->clipping();
            // Regions are matched by their rectangle in the atlas, not by pointer, so the lookup
            // does not depend on getting the same texture object twice. If two names shared a
            // rectangle, the first would be returned.
            if (a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height) return name;
        }
        return "?";
    }

    static std::shared_ptr<ChengHaoInfo> info(std::int32_t id, bool owen, std::int32_t level, bool available,
                                              const char* type)
    {
        auto i = base::make<ChengHaoInfo>();
        i->id = id;
        i->owen = owen;
        i->level = level;
        i->available = available;
        // A missing type is stored as a null value, not as an empty string; the 1007 case uses it.
        i->type = type ? base::Value(type) : base::Value(nullptr);
        i->iconName = "ChengJiu_" + std::to_string(id) + "_icon";
        return i;
    }

    std::shared_ptr<Probe> holder;
    std::shared_ptr<engine::textures::TextureAtlas> atlas;
};

TEST_F(ChengHaoCellTest, PartsByHoldingLevelAndRank)
{
    // Expected regions per record, with an empty name for a part that must be absent. Ordinary
    // titles take their art from the level: 0 shows the art of 1 and 9 that of 6, while the number
    // still reads 0 or 9. Rank titles take it from the id: 1001 gives 6, 1005 gives 2 and 1010
    // gives 3, whatever the level. Some also borrow an icon, as 1010 does from 1007. A null number
    // means no text field at all, so a title not held shows none even at level 3.
    const struct {
        const char* what;
        std::shared_ptr<ChengHaoInfo> info;
        const char *frame, *overlay, *icon, *plate, *number, *mask;
    } cases[] = {
        {"not held", info(101, false, 3, true, "QUEST"), "", "", "cell", "", nullptr, ""},
        {"held", info(101, true, 3, true, "QUEST"), "level_bg_3", "", "ChengJiu_101_icon", "level_jb_3", "3", ""},
        {"not in force", info(102, true, 2, false, "VIP"), "level_bg_2", "", "ChengJiu_102_icon", "level_jb_2", "2",
         "mask"},
        {"level 0", info(103, true, 0, true, "PK"), "level_bg_1", "", "ChengJiu_103_icon", "level_jb_1", "0", ""},
        {"level 9", info(104, true, 9, true, "RENJIEWAR"), "level_bg_6", "", "ChengJiu_104_icon", "level_jb_6", "9",
         ""},
        {"rank 1001", info(1001, true, 1, true, "WITH_RENJIEWAR"), "level_bg_6", "level_icon_6", "ChengJiu_1001_icon",
         "level_jb_6", "1", ""},
        {"rank 1005 shares 1001's icon", info(1005, true, 1, true, "WITH_RENJIEWAR"), "level_bg_2", "level_icon_2",
         "ChengJiu_1001_icon", "level_jb_2", "1", ""},
        {"last hit 1010", info(1010, true, 1, true, "LASTHIT"), "level_bg_3", "level_icon_3", "ChengJiu_1007_icon",
         "level_jb_3", "1", ""},
        {"rank type outside 1001-1010", info(1011, true, 2, true, "WITH_WORLDBOSS"), "level_bg_0", "level_icon_0",
         "ChengJiu_1011_icon", "level_jb_0", "2", ""},
        {"1007 without a type: a level badge", info(1007, true, 0, true, nullptr), "level_bg_1", "",
         "ChengJiu_1007_icon", "level_jb_1", "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto cell = base::make<ChengHaoCell>(c.info, atlas);
        EXPECT_EQ(cell->data(), c.info);
        EXPECT_EQ(regionOf(cell->frame()), c.frame);
        EXPECT_EQ(regionOf(cell->rankOverlay()), c.overlay);
        EXPECT_EQ(regionOf(cell->icon()), c.icon);
        EXPECT_EQ(regionOf(cell->plate()), c.plate);
        EXPECT_EQ(regionOf(cell->mask()), c.mask);
        if (c.number) {
            // Fatal, because the next line dereferences the field.
            ASSERT_NE(cell->levelText(), nullptr);
            EXPECT_EQ(cell->levelText()->text(), c.number);
        } else {
            EXPECT_EQ(cell->levelText(), nullptr);
        }
        // Only a held title takes a touch.
        EXPECT_EQ(cell->icon()->touchable(), c.info->owen);
        // Disposing must also empty the badge of its children, whichever parts this case had.
        cell->dispose();
        EXPECT_EQ(cell->numChildren(), 0);
    }
}

TEST_F(ChengHaoCellTest, PartsStandInOrderAndThePlateSitsInTheFramesFoot)
{
    const double u = Constants::uiScale();
    // Chosen to have all six parts at once: the rank type brings the overlay, and not being in
    // force brings the mask.
    auto cell = base::make<ChengHaoCell>(info(1002, true, 4, false, "WITH_RENJIEWAR"), atlas);
    ASSERT_EQ(cell->numChildren(), 6);
    // Later children draw over earlier ones, so the mask shades the frame and icon but leaves the
    // rank overlay, plate and number clear.
    EXPECT_EQ(cell->getChildIndex(cell->frame().get()), 0);
    EXPECT_EQ(cell->getChildIndex(cell->icon().get()), 1);
    EXPECT_EQ(cell->getChildIndex(cell->mask().get()), 2);
    EXPECT_EQ(cell->getChildIndex(cell->rankOverlay().get()), 3);
    EXPECT_EQ(cell->getChildIndex(cell->plate().get()), 4);
    EXPECT_EQ(cell->getChildIndex(cell->levelText().get()), 5);
    EXPECT_DOUBLE_EQ(cell->icon()->x(), 6 * u);
    EXPECT_DOUBLE_EQ(cell->mask()->y(), 6 * u);
    EXPECT_DOUBLE_EQ(cell->plate()->x(), 1 * u);
    // The plate ends 5 units above the frame's bottom edge: with u = 1, a frame 100 high and a
    // plate 20 high would put it at y = 75.
    EXPECT_DOUBLE_EQ(cell->plate()->y(), cell->frame()->height() - cell->plate()->height() - 5 * u);
    EXPECT_EQ(cell->levelText()->x(), cell->plate()->x());
    // The number is the title's own level, 4, even though a rank title's art does not follow the
    // level.
    EXPECT_EQ(cell->levelText()->text(), "4");
}

} // namespace
} // namespace ui_test
