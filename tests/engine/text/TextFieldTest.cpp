// Text fields: the path chosen by the font name, lazy redrawing, text bounds on the native path
// (inside the text engine's 2-pixel gutter), the border, and the per-engine font registry.
#include "engine/text/TextField.h"

#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/textures/Texture.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "support/FontFixtures.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using engine::text::BitmapFont;
using engine::text::TextField;

namespace {

class TextFieldTest : public ::testing::Test {
protected:
    std::unique_ptr<testing_render::GpuSession> session = testing_render::GpuSession::recording();

    template <typename T>
    static std::shared_ptr<T> childOf(TextField& field)
    {
        for (std::int32_t i = 0; i < field.numChildren(); ++i)
            if (auto c = std::dynamic_pointer_cast<T>(field.getChildAt(i))) return c;
        return nullptr;
    }
};

// What the text engine reports for a text laid out as the field lays it out natively.
std::pair<double, double> nativeTextSize(const std::string& text, double width, double height, double size)
{
    platform::TextField field;
    field.setDefaultTextFormat(
        platform::TextFormat("Verdana", size, 0, false, false, false, std::nullopt, std::nullopt, "left"));
    field.setWidth(width);
    field.setHeight(height);
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setText(text);
    return {field.textWidth(), field.textHeight()};
}

} // namespace

TEST_F(TextFieldTest, NativeTextBoundsSitInsideTheGutter)
{
    auto field = base::make<TextField>(100, 30, "Hi", "Verdana", 12);
    ASSERT_TRUE(field->isRenderedText());
    const auto [tw, th] = nativeTextSize("Hi", 100, 30, 12);
    ASSERT_GT(tw, 0);

    field->setHAlign("left");
    field->setVAlign("top");
    base::Rectangle bounds = field->textBounds();
    EXPECT_EQ(bounds.x, 2);
    EXPECT_EQ(bounds.y, 2);
    EXPECT_EQ(bounds.width, tw);
    EXPECT_EQ(bounds.height, th);

    field->setHAlign("right");
    field->setVAlign("bottom");
    bounds = field->textBounds();
    EXPECT_EQ(bounds.x, 100 - tw - 2);
    EXPECT_EQ(bounds.y, 30 - th - 2);

    // The drawing is one image of the box's size.
    auto image = childOf<engine::display::Image>(*field);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 100);
    EXPECT_EQ(image->height(), 30);
}

// The characters' boxes: one per drawn character in the text's order (white space and line breaks
// draw nothing), inside the laid-out text, on the line each is drawn on, cut to the box (the native
// drawing clips to it); on the bitmap-font path the glyphs' pictures, as the quad batch holds them.
TEST_F(TextFieldTest, GlyphsAreWhereTheCharactersAreDrawn)
{
    auto field = base::make<TextField>(100, 30, "Hi 12", "Verdana", 12);
    field->setHAlign("left");
    const base::Rectangle text = field->textBounds();
    const auto glyphs = field->glyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(std::u16string({glyphs[0].unit, glyphs[1].unit, glyphs[2].unit, glyphs[3].unit}), u"Hi12");
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        SCOPED_TRACE(i);
        const base::Rectangle& b = glyphs[i].box;
        EXPECT_GT(b.width, 0);
        EXPECT_NEAR(b.y, text.y, 1);
        EXPECT_NEAR(b.height, text.height, 1);
        EXPECT_GE(b.x, text.x - 0.5);
        EXPECT_LE(b.right(), text.right() + 0.5);
        if (i > 0) EXPECT_GE(b.x, glyphs[i - 1].box.right() - 0.5); // left to right
    }
    EXPECT_GT(glyphs[2].box.x, glyphs[1].box.right() + 1); // the space between them

    // Centred below: the same boxes moved down; a second line below the first, cut at the box.
    field->setVAlign("bottom");
    const auto low = field->glyphs();
    ASSERT_EQ(low.size(), 4u);
    EXPECT_GT(low[0].box.y, glyphs[0].box.y);
    field->setText("上\n下");
    field->setHeight(24);
    field->setVAlign("top");
    const auto lines = field->glyphs();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GT(lines[1].box.y, lines[0].box.y);
    EXPECT_EQ(lines[1].box.bottom(), 24);

    auto mini = base::make<TextField>(48, 25, "FPS: 60", "mini", BitmapFont::NATIVE_SIZE, 0xFFFFFF);
    const auto drawn = mini->glyphs();
    (void)mini->textBounds();
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[3].unit, u':');
    const auto batch = childOf<engine::display::QuadBatch>(*mini);
    ASSERT_NE(batch, nullptr);
    base::Rectangle all = drawn[0].box;
    for (const auto& g : drawn) all = all.unionWith(g.box);
    const base::Rectangle batched = batch->getBounds(batch.get());
    EXPECT_DOUBLE_EQ(all.x, batched.x);
    EXPECT_DOUBLE_EQ(all.y, batched.y);
    EXPECT_DOUBLE_EQ(all.width, batched.width);
    EXPECT_DOUBLE_EQ(all.height, batched.height);
}

TEST_F(TextFieldTest, RedrawsOnlyAfterARealChange)
{
    auto field = base::make<TextField>(100, 30, "Hi");
    EXPECT_TRUE(field->requiresRedraw());
    (void)field->textBounds();
    EXPECT_FALSE(field->requiresRedraw());

    field->setText("Hi");
    field->setColor(0);
    field->setHAlign("center");
    field->setFontSize(12);
    EXPECT_FALSE(field->requiresRedraw());

    auto image = childOf<engine::display::Image>(*field);
    auto texture = image->texture();
    field->setText("Ho");
    EXPECT_TRUE(field->requiresRedraw());
    (void)field->textBounds();
    EXPECT_FALSE(field->requiresRedraw());
    EXPECT_EQ(childOf<engine::display::Image>(*field), image); // the image stays, with a new texture
    EXPECT_NE(image->texture(), texture);
}

TEST_F(TextFieldTest, ALabelRedrawnAThousandTimesHoldsOneTexture)
{
    // The native path draws every change into a new texture and gives it to its one image.
    auto field = base::make<TextField>(100, 30, "0", "Verdana", 12);
    ASSERT_TRUE(field->isRenderedText());
    (void)field->textBounds();
    auto image = childOf<engine::display::Image>(*field);
    ASSERT_NE(image, nullptr);
    std::vector<std::weak_ptr<engine::textures::Texture>> drawn{image->texture()};
    for (int i = 1; i <= 1000; ++i) {
        field->setText(std::to_string(i));
        (void)field->textBounds();
        drawn.push_back(image->texture());
    }
    EXPECT_EQ(childOf<engine::display::Image>(*field), image);
    long alive = 0;
    for (const auto& texture : drawn) alive += !texture.expired();
    EXPECT_EQ(alive, 1);
    EXPECT_FALSE(drawn.back().expired());
    EXPECT_TRUE(image->texture()->hasImage(*image));
}

TEST_F(TextFieldTest, FlatteningDrawsTheCurrentText)
{
    auto sprite = base::make<engine::display::Sprite>();
    auto field = base::make<TextField>(100, 30, "Hi");
    sprite->addChild(field);
    sprite->flatten();
    EXPECT_FALSE(field->requiresRedraw());
    EXPECT_NE(childOf<engine::display::Image>(*field), nullptr);
}

TEST_F(TextFieldTest, MiniFontWorksWithoutRegistration)
{
    ASSERT_EQ(TextField::getBitmapFont("mini"), nullptr);
    auto field = base::make<TextField>(48, 25, "FPS: 60", "mini", BitmapFont::NATIVE_SIZE, 0xFFFFFF);
    EXPECT_FALSE(field->isRenderedText());
    ASSERT_NE(TextField::getBitmapFont("mini"), nullptr);
    field->setHAlign("left");
    field->setVAlign("top");
    const base::Rectangle bounds = field->textBounds();
    EXPECT_EQ(bounds.x, 0);
    EXPECT_GT(bounds.width, 0);
    auto batch = childOf<engine::display::QuadBatch>(*field);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->numQuads(), 6); // the space has no picture
}

TEST_F(TextFieldTest, SizeIsTheBoxWhateverTheText)
{
    auto field = base::make<TextField>(120, 40, "");
    EXPECT_EQ(field->width(), 120);
    EXPECT_EQ(field->height(), 40);
    field->setText("a long text that is much wider than the box around it");
    EXPECT_EQ(field->width(), 120);
    field->setWidth(80);
    EXPECT_EQ(field->width(), 80);
    EXPECT_TRUE(field->requiresRedraw());
}

TEST_F(TextFieldTest, BorderComesAndGoesAndTakesTheColour)
{
    auto field = base::make<TextField>(50, 20, "");
    for (int round = 0; round < 2; ++round) {
        field->setBorder(true);
        field->setBorder(true);
        EXPECT_EQ(field->numChildren(), 2);
        field->setBorder(false);
        EXPECT_FALSE(field->border());
    }
    EXPECT_EQ(field->numChildren(), 1); // the hit area alone

    field->setBorder(true);
    field->setColor(0x00FF00);
    auto border = childOf<engine::display::Sprite>(*field);
    ASSERT_NE(border, nullptr);
    ASSERT_EQ(border->numChildren(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::static_pointer_cast<engine::display::Quad>(border->getChildAt(i))->color(), 0x00FF00u);
    auto right = border->getChildAt(1), bottom = border->getChildAt(2);
    EXPECT_EQ(right->x(), 49);
    EXPECT_EQ(right->height(), 20);
    EXPECT_EQ(bottom->y(), 19);
    EXPECT_EQ(bottom->width(), 50);
}

TEST_F(TextFieldTest, PathFollowsTheFontNameAndCanBeForcedNative)
{
    TextField::registerBitmapFont(testing_text::fixtureFont());
    auto field = base::make<TextField>(100, 30, "ab", "fixture", BitmapFont::NATIVE_SIZE);
    EXPECT_FALSE(field->isRenderedText());
    (void)field->textBounds();
    EXPECT_NE(childOf<engine::display::QuadBatch>(*field), nullptr);

    field->redrawUnBitmapFontTextField();
    EXPECT_TRUE(field->isRenderedText());
    EXPECT_FALSE(field->requiresRedraw());
    EXPECT_NE(childOf<engine::display::Image>(*field), nullptr);
    EXPECT_EQ(childOf<engine::display::QuadBatch>(*field), nullptr);

    field->setFontName("Verdana");
    field->setFontName("fixture");
    EXPECT_FALSE(field->isRenderedText());
    (void)field->textBounds();
    EXPECT_EQ(childOf<engine::display::Image>(*field), nullptr);
    EXPECT_NE(childOf<engine::display::QuadBatch>(*field), nullptr);
}

TEST_F(TextFieldTest, RefusedSettingsChangeNothing)
{
    auto field = base::make<TextField>(100, 30, "ab");
    field->setHAlign("left");
    EXPECT_THROW(field->setHAlign("middle"), base::ArgumentError);
    EXPECT_THROW(field->setVAlign("left"), base::ArgumentError);
    EXPECT_EQ(field->hAlign(), "left");
    EXPECT_EQ(field->vAlign(), "center");

    field->setNativeFilters(std::vector<base::Value>{});
    EXPECT_TRUE(field->nativeFilters().has_value());

    TextField::registerBitmapFont(testing_text::fixtureFont(), "fx");
    field->setFontName("fx");
    EXPECT_THROW(field->setNativeFilters(std::nullopt), base::Error);

    // A font unregistered after it was chosen fails at drawing.
    TextField::unregisterBitmapFont("fx", false);
    field->setText("changed");
    EXPECT_THROW(field->textBounds(), base::Error);
}

TEST_F(TextFieldTest, FontsAreRegisteredPerEngine)
{
    auto font = testing_text::fixtureFont();
    EXPECT_EQ(TextField::registerBitmapFont(font), "fixture");
    EXPECT_EQ(TextField::registerBitmapFont(font, "other"), "other");
    EXPECT_EQ(TextField::getBitmapFont("fixture"), font);

    auto second = testing_render::GpuSession::recording(); // a new engine becomes current
    EXPECT_EQ(TextField::getBitmapFont("fixture"), nullptr);
    second.reset();
    session->renderContext->makeCurrent();
    EXPECT_EQ(TextField::getBitmapFont("other"), font);
    TextField::unregisterBitmapFont("other", false);
    EXPECT_EQ(TextField::getBitmapFont("other"), nullptr);
}

TEST_F(TextFieldTest, NativeAutoScaleStepsDownToFiveAtTheLeast)
{
    const std::string text = "a long text that can never fit into this small box";
    auto field = base::make<TextField>(30, 12, text, "Verdana", 12);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setAutoScale(true);
    const auto [tw5, th5] = nativeTextSize(text, 30, 12, 5);
    base::Rectangle bounds = field->textBounds();
    EXPECT_EQ(bounds.width, tw5);
    EXPECT_EQ(bounds.height, th5);

    // A size of 5 or less is never changed.
    field->setFontSize(4.5);
    const auto [tw45, th45] = nativeTextSize(text, 30, 12, 4.5);
    bounds = field->textBounds();
    EXPECT_EQ(bounds.width, tw45);
    EXPECT_EQ(bounds.height, th45);
}

TEST_F(TextFieldTest, NativeAutoScaleEndsAtTheSizeOfTheStepByStepShrinking)
{
    // The shrinking as it goes one size at a time: from the native size down by 1 while the text
    // is wider or higher than the box less its gutters, and the size above 4.
    const auto stepByStep = [](const std::string& text, double width, double height, double size) {
        platform::TextField field;
        platform::TextFormat start("Verdana", size, 0, false, false, false, std::nullopt, std::nullopt, "left");
        start.setKerning(true);
        field.setDefaultTextFormat(start);
        field.setWidth(width);
        field.setHeight(height);
        field.setMultiline(true);
        field.setWordWrap(true);
        field.setText(text);
        for (double s = size; (field.textWidth() > int(width - 4) || field.textHeight() > int(height - 4)) && s > 4;
             s -= 1) {
            platform::TextFormat format = field.defaultTextFormat();
            format.setSize(s);
            field.setDefaultTextFormat(format);
            field.setTextFormat(format);
        }
        return std::pair{field.textWidth(), field.textHeight()};
    };
    struct Case {
        const char* text;
        std::int32_t width, height;
        double size;
    };
    const Case cases[] = {
        {"火影忍者", 200, 40, 24},                                          // fits at its own size
        {"宇智波佐助的名字", 120, 34, 24},                                  // a size between
        {"a long text that can never fit into this small box", 30, 12, 12}, // none: the last above 4
        {"two words", 60, 20, 30},
        {"春野樱 and a tail of latin letters", 90, 50, 20.5}, // a size that is not whole
        {"短", 40, 30, 5},                                    // 5 or less: never changed
        {"wrapped onto more lines than the box holds at first", 140, 60, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto field = base::make<TextField>(c.width, c.height, c.text, "Verdana", c.size);
        field->setHAlign("left");
        field->setVAlign("top");
        field->setAutoScale(true);
        const std::uint64_t before = platform::TextField::layoutsMade();
        const base::Rectangle bounds = field->textBounds();
        const std::uint64_t layouts = platform::TextField::layoutsMade() - before;
        const auto [width, height] = stepByStep(c.text, c.width, c.height, c.size);
        EXPECT_EQ(bounds.width, width);
        EXPECT_EQ(bounds.height, height);
        // The sizes are halved: the start size, a try for each halving of its steps, and the size
        // taken again when the last try was another: 7 at the most for the 19 steps below 24, where
        // one size at a time took up to 21.
        const double steps = std::ceil(c.size - 4) - 1;
        EXPECT_LE(double(layouts), 2 + std::ceil(std::log2(steps + 1)));
    }
}

TEST_F(TextFieldTest, ATextLongerThanTheBoxCanShowCostsWhatAFullBoxDoes)
{
    // A player's name box: 150 x 30 at 24, shrinking.
    const auto drawn = [](const std::string& text, bool autoScale) {
        auto field = base::make<TextField>(150, 30, text, "Verdana", 24);
        field->setHAlign("left");
        field->setVAlign("top");
        field->setAutoScale(autoScale);
        const std::uint64_t layouts = platform::TextField::layoutsMade();
        const std::uint64_t units = platform::TextField::unitsLaidOut();
        const base::Rectangle bounds = field->textBounds();
        return std::tuple{platform::TextField::layoutsMade() - layouts, platform::TextField::unitsLaidOut() - units,
                          bounds};
    };
    std::string name;
    while (name.size() < (std::size_t(1) << 20)) name += "漩涡鸣人";
    const std::string longer = name + name + name + name;
    for (const bool autoScale : {true, false}) {
        SCOPED_TRACE(autoScale ? "shrinking" : "at its size");
        const auto [layouts, units, bounds] = drawn(name, autoScale);
        const auto [layouts4, units4, bounds4] = drawn(longer, autoScale);
        EXPECT_EQ(layouts, 1u) << "no size can fit it: laid out once, at the smallest";
        EXPECT_LT(units, 20000u) << "what the box can show, not the megabyte";
        EXPECT_EQ(units4, units) << "four times the text costs the same";
        EXPECT_EQ(layouts4, layouts);
        EXPECT_EQ(bounds4, bounds);
        EXPECT_GT(bounds.height, 30) << "what is laid out still overflows the box";
    }
}

TEST_F(TextFieldTest, ANativeBoxPastOneBitmapIsDrawnInTilesAndOneOfNoSizeInAPixel)
{
    const auto images = [](TextField& field) {
        (void)field.textBounds();
        std::vector<std::shared_ptr<engine::display::Image>> found;
        for (std::int32_t i = 0; i < field.numChildren(); ++i)
            if (auto image = std::dynamic_pointer_cast<engine::display::Image>(field.getChildAt(i)))
                found.push_back(image);
        return found;
    };
    // One line too wide for one bitmap, as the notice bar makes it for a long notice.
    const std::int32_t tile = TextField::NATIVE_TILE;
    auto wide = base::make<TextField>(2 * tile + 100, 30, std::string(400, 'W'), "Verdana", 24);
    wide->setHAlign("left");
    auto parts = images(*wide);
    ASSERT_EQ(parts.size(), 3u);
    const double xs[] = {0, double(tile), double(2 * tile)};
    const double widths[] = {double(tile), double(tile), 100};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(parts[i]->x(), xs[i]) << i;
        EXPECT_EQ(parts[i]->y(), 0) << i;
        EXPECT_EQ(parts[i]->width(), widths[i]) << i;
        EXPECT_EQ(parts[i]->height(), 30) << i;
    }
    // Shorter again: the tiles past the one needed go with their textures.
    const std::weak_ptr<engine::textures::Texture> last = parts[2]->texture();
    wide->setWidth(200);
    parts = images(*wide);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->width(), 200);
    EXPECT_TRUE(last.expired());

    // A box past the most tiles shows the first ones; the rest stays blank.
    auto huge = base::make<TextField>(10, (TextField::NATIVE_TILES + 3) * tile, "x", "Verdana", 12);
    EXPECT_EQ(images(*huge).size(), std::size_t(TextField::NATIVE_TILES));

    auto none = base::make<TextField>(0, 0, "x", "Verdana", 12);
    parts = images(*none);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->width(), 1);
}
