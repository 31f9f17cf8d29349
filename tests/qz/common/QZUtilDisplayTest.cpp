// The display and text utilities: images from atlases given by name or as atlases, the text
// measures, and the touch-ended test.
#include "qz/common/QZUtil.h"

#include "base/Error.h"
#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/display/Scale3Image.h"
#include "kit/display/Scale9Image.h"
#include "kit/textures/Scale3Textures.h"
#include "platform/bitmap/BitmapData.h"
#include "qz/common/Assets.h"
#include "support/CommonServicesFixture.h"
#include "support/RenderFixtures.h"

using qz::common::Assets;
using qz::common::QZUtil;

namespace {

// Gives the tests one 64 by 64 texture cut into two regions, "bar" of 40 by 20 and a button text
// of 30 by 12. The atlas is reachable both as an object, through the member, and by name, as
// "TEXT" in the shared table.
class DisplayUtilities : public CommonServicesTest {
protected:
    void SetUp() override
    {
        CommonServicesTest::SetUp();
        gpu = testing_render::GpuSession::recording(64, 64);
        auto texture = engine::textures::Texture::fromCtfData(
            testing_render::rawCtf(platform::BitmapData(64, 64, true, 0xFF808080)));
        atlas = base::make<engine::textures::TextureAtlas>(
            texture,
            "<TextureAtlas><SubTexture name=\"bar\" x=\"0\" y=\"0\" width=\"40\" height=\"20\"/>"
            "<SubTexture name=\"qz_ui_text_btn_ok\" x=\"0\" y=\"20\" width=\"30\" height=\"12\"/></TextureAtlas>");
        Assets::gameTextureAtlas["TEXT"] = atlas;
    }
    void TearDown() override
    {
        // The atlas table is static and outlives the fixture, so it is disposed of here, while the
        // GPU session still exists.
        Assets::dispose();
        gpu.reset();
        CommonServicesTest::TearDown();
    }

    std::unique_ptr<testing_render::GpuSession> gpu;
    std::shared_ptr<engine::textures::TextureAtlas> atlas;
};

TEST_F(DisplayUtilities, ImagesFromAtlasesByNameOrObject)
{
    const auto plain = QZUtil::getImage("bar", atlas);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->width(), 40);
    EXPECT_FALSE(plain->touchable());
    // The third argument makes the image touchable; left out, as above, it is not.
    EXPECT_TRUE(QZUtil::getImage("bar", std::string("TEXT"), true)->touchable());
    // A null atlas is an error of the caller and throws, unlike an atlas that merely lacks the
    // region.
    EXPECT_THROW(QZUtil::getImage("bar", std::shared_ptr<engine::textures::TextureAtlas>()), base::ArgumentError);

    // The region name is put together as qz_ui_text_, the second argument, an underscore and the
    // first: "ok" and "btn" give qz_ui_text_btn_ok, looked up in "TEXT".
    const auto text = QZUtil::getTextImage("ok", "btn");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->width(), 30);
    // The grid leaves 4 on each side of the 40 wide region (4 + 32 + 4), and the image reports the
    // whole width.
    EXPECT_EQ(QZUtil::getScale9Image("bar", atlas, base::Rectangle(4, 4, 32, 12))->width(), 40);
    EXPECT_TRUE(traces.empty());

    // What a screen asks for is never null: a region the atlas lacks, or a name of no atlas, gives
    // a stand-in (a nine-slice one that its grid cuts) and one line each.
    EXPECT_TRUE(QZUtil::getImage("none", atlas));
    EXPECT_TRUE(QZUtil::getImage("bar", std::string("NO_SUCH_ATLAS")));
    EXPECT_TRUE(QZUtil::getTextImage("cancel", "btn"));
    // The grid's right edge is 4 + 32 = 36, so a width of 37 leaves one column beyond it for the
    // right-hand slice.
    EXPECT_EQ(QZUtil::getScale9Image("none", atlas, base::Rectangle(4, 4, 32, 12))->width(), 37);
    EXPECT_EQ(traces, (std::vector<std::string>{
                          "?: no region \"none\" in an atlas", "?: no region \"bar\" in NO_SUCH_ATLAS",
                          "?: no region \"qz_ui_text_btn_cancel\" in TEXT", "?: no region \"none\" in an atlas"}));
    // What may be absent is asked with findImage: null, no line.
    traces.clear();
    EXPECT_EQ(QZUtil::findImage("none", atlas), nullptr);
    EXPECT_EQ(QZUtil::findImage("bar", std::string("NO_SUCH_ATLAS")), nullptr);
    EXPECT_TRUE(QZUtil::findImage("bar", std::string("TEXT"), true)->touchable());
    EXPECT_TRUE(traces.empty());
    // Region sizes are design lengths: at 163 dpi they are halved.
    qz::common::Constants::DeviceDPI = 163;
    qz::common::Constants::RatioDPI = 2;
    // The ratio is 2, so the cut lengths 20 and 16 become 10 and 8.
    const auto bar = QZUtil::getScale3Image("bar", std::string("TEXT"), 20, 16);
    EXPECT_EQ(bar->textures()->firstRegionSize(), 10);
    EXPECT_EQ(bar->textures()->secondRegionSize(), 8);
}

TEST_F(DisplayUtilities, TextMeasures)
{
    // Even an empty text measures 10, so the checks below ask for more than 40 beyond that; exact
    // widths depend on the font.
    EXPECT_EQ(QZUtil::getTextWidth(""), 10);
    EXPECT_EQ(QZUtil::getTextWidth("", 20, true), 10);
    const double one = QZUtil::getTextWidth("测试文字", 20);
    EXPECT_GT(one, 10 + 40);
    EXPECT_GT(QZUtil::getTextWidth("测试文字", 20, true), 10 + 40);
    const std::string longText = "这是一段需要换行的较长文字，用来检查高度会随宽度变化。";
    const double wide = QZUtil::getTextHeight(2000, longText, 20);
    // The 27 characters of size 20 fit on one line in 2000, but only about six fit in 120.
    const double narrow = QZUtil::getTextHeight(120, longText, 20);
    EXPECT_GT(wide, 4 + 10);
    EXPECT_GT(narrow, wide * 2) << "wrapped to several lines";
}

TEST_F(DisplayUtilities, TouchEnded)
{
    auto target = base::make<engine::display::Quad>(10, 10);
    auto other = base::make<engine::display::Quad>(10, 10);
    // Builds an event of one touch on `target` in the given phase; `other` never has a touch.
    const auto eventOf = [&](const char* phase) {
        auto touches = std::make_shared<engine::events::TouchEvent::TouchList>();
        touches->push_back(base::make<engine::events::Touch>(0, 1, 1, phase, target));
        return engine::events::TouchEvent(engine::events::TouchEvent::TOUCH, touches);
    };
    EXPECT_TRUE(QZUtil::isTouchEnd(target.get(), eventOf("ended")));
    EXPECT_FALSE(QZUtil::isTouchEnd(target.get(), eventOf("began")));
    // The phase alone is not enough: the touch ended, but on another object.
    EXPECT_FALSE(QZUtil::isTouchEnd(other.get(), eventOf("ended")));
}

} // namespace
