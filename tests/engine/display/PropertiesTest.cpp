/*
 * Checks that display properties can be read and written by name with the same effect as calling
 * the accessors. A test looks up an entry with PropertyTable::find, then passes the object again
 * to each read or write. The lookup depends on the object's class and gives null for a name that
 * class lacks.
 */
#include "base/Error.h"
#include "base/PropertyTable.h"
#include "base/Value.h"
#include "engine/core/Constants_Welcome.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "support/DisplayFixtures.h"

#include <gtest/gtest.h>

using base::PropertyTable;
using base::Value;
using engine::display::Sprite;
using engine::display::Stage;

TEST(DisplayProperties, NumericPropertiesWriteThroughTheAccessors)
{
    using testing_display::Box;
    struct Case {
        const char* name;
        double written;
        double (*read)(const Box&);
        double expected;
    };
    const Case cases[] = {
        {"x", 5, [](const Box& b) { return b.x(); }, 5},
        {"y", 6, [](const Box& b) { return b.y(); }, 6},
        {"pivotX", 1, [](const Box& b) { return b.pivotX(); }, 1},
        {"scaleY", 2, [](const Box& b) { return b.scaleY(); }, 2},
        {"skewX", 0.1, [](const Box& b) { return b.skewX(); }, 0.1},
        {"rotation", 0.5, [](const Box& b) { return b.rotation(); }, 0.5},
        {"alpha", 3, [](const Box& b) { return b.alpha(); }, 1},     // the setter clamps
        {"width", 40, [](const Box& b) { return b.scaleX(); }, 4},   // four times its 10 units
        {"height", 10, [](const Box& b) { return b.scaleY(); }, 0.5}, // half its 20 units
        {"scale", 0.25, [](const Box& b) { return b.scale(); }, 0.25},
    };
    for (const Case& c : cases) {
        auto box = base::make<Box>(10, 20);
        const auto* e = PropertyTable::find(*box, c.name);
        ASSERT_NE(e, nullptr) << c.name;
        e->writeNumber(*box, c.written);
        EXPECT_DOUBLE_EQ(c.read(*box), c.expected) << c.name;
        // Width and height act through the scale, so the table gives back the size written while
        // the accessor shows the factor, 40 / 10 = 4. The others read back what the setter kept,
        // such as 1 for an alpha of 3. Wrapping in std::string compares text instead of pointers.
        EXPECT_DOUBLE_EQ(e->readNumber(*box), c.name == std::string("width") || c.name == std::string("height")
                                                  ? c.written
                                                  : c.expected)
            << c.name;
    }
}

TEST(DisplayProperties, FlagsTextAndDesignUnits)
{
    auto sprite = base::make<Sprite>();
    PropertyTable::find(*sprite, "visible")->write(*sprite, Value(0));
    EXPECT_FALSE(sprite->visible());
    PropertyTable::find(*sprite, "name")->write(*sprite, Value("menu"));
    EXPECT_EQ(sprite->name(), std::optional<std::string>("menu"));
    PropertyTable::find(*sprite, "name")->write(*sprite, Value(nullptr));
    EXPECT_EQ(sprite->name(), std::nullopt);
    PropertyTable::find(*sprite, "blendMode")->write(*sprite, Value("add"));
    EXPECT_EQ(sprite->blendMode(), "add");

    // Both sizes have to be in place before the refresh derives the ratio from them. Here it comes
    // to 2, so an mx of 10 lands on x = 20.
    engine::core::Constants_Welcome::StageWidth = 1280;
    engine::core::Constants_Welcome::StageHeight = 1920;
    engine::core::Constants_Welcome::refreshRatioScreen();
    PropertyTable::find(*sprite, "mx")->writeNumber(*sprite, 10);
    EXPECT_EQ(sprite->x(), 20);
    // mwidth is found in the table but can only be written: reading it throws.
    EXPECT_FALSE(PropertyTable::find(*sprite, "mwidth")->readable());
    EXPECT_THROW(PropertyTable::find(*sprite, "mwidth")->readNumber(*sprite), base::Error);
}

TEST(DisplayProperties, TheStageAddsItsSizeAndKeepsItsRefusals)
{
    auto stage = base::make<Stage>(320, 480, 0x102030);
    EXPECT_EQ(PropertyTable::find(*stage, "stageWidth")->read(*stage), Value(320));
    // The fraction is dropped, not rounded: 500.7 becomes 500.
    PropertyTable::find(*stage, "stageHeight")->writeNumber(*stage, 500.7);
    EXPECT_EQ(stage->stageHeight(), 500);
    EXPECT_EQ(PropertyTable::find(*stage, "color")->readNumber(*stage), 0x102030);
    // The entry for x exists on the stage too, so the refusal comes from the write and not from
    // the lookup.
    EXPECT_THROW(PropertyTable::find(*stage, "x")->writeNumber(*stage, 1), base::IllegalOperationError);
    EXPECT_EQ(PropertyTable::find(*base::make<Sprite>(), "stageWidth"), nullptr);
}
