// The textures that exist before any content: the kept colour textures, the empty texture, the
// compiled-in main interface atlas and the fixed order in which dispose releases them.
//
// Pixels are checked through the headless GL backend against the look tools/uiatlas draws: the
// up button is orange (0xE8922E) with a lighter upper third (0xF4B45C) and a brown border
// (0x6B3A10); the down button is darker orange (0xB86A1A); the corners outside the rounded
// border are clear.
#include "qz/common/Assets.h"
#include "base/ByteArray.h"
#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/errors/MissingContextError.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/gpu/Texture3D.h"
#include "qz/common/Assets_AtlasXmlQZUI_MAIN.h"
#include "qz/common/Assets_PNGQZUI_MAIN.h"
#include "qz/common/QZUtil.h"
#include "support/CommonServicesFixture.h"
#include "support/RenderFixtures.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

using engine::textures::Texture;
using engine::textures::TextureAtlas;
using qz::common::Assets;
using qz::common::QZUtil;

namespace {

using Getter = std::shared_ptr<Texture> (*)();

// One row per colour getter. The row holds the getter itself and not a texture, so it stays valid
// across Assets::dispose and calling it again asks Assets anew. The rgb value has no alpha byte.
struct ColourCase {
    const char* name;
    Getter get;
    std::uint32_t rgb;
};

// The table is built on the first call and then shared by the recorded and the drawn tests. Its
// order fixes the left-to-right order of the squares in the pixel test.
const std::vector<ColourCase>& colourCases()
{
    static const std::vector<ColourCase> cases = {
        {"red", &Assets::RedTexture, 0xFF0000},     {"black", &Assets::BlackTexture, 0x000000},
        {"green", &Assets::GreenTexture, 0x00FF00}, {"white", &Assets::WhiteTexutre, 0xFFFFFF},
        {"blue", &Assets::BlueTexture, 0x0000FF},
    };
    return cases;
}

class EmbeddedAssets : public CommonServicesTest {
protected:
    // The textures live in static state of Assets, so whatever an earlier test in the same process
    // made is dropped before the new session starts. Without that, a getter could hand back a
    // texture of an older session and createdTextures would count too few.
    void SetUp() override
    {
        CommonServicesTest::SetUp();
        Assets::dispose();
        gpu = testing_render::GpuSession::recording(64, 64);
    }
    void TearDown() override
    {
        // Textures go before the session they were made in, and the base fixture is torn down
        // last, in reverse of SetUp.
        Assets::dispose();
        gpu.reset();
        CommonServicesTest::TearDown();
    }

    // The GPU id of a texture's own GPU texture (0 once released).
    static std::uint32_t gpuId(const std::shared_ptr<Texture>& texture)
    {
        // A disposed texture object is still readable but has no GPU texture behind it. Answering
        // 0 for that case lets the tests tell released from live with one number.
        const auto& native = texture->base();
        return native ? native->id() : 0;
    }

    // The ids in the "dispose #id" lines of the call log, in order.
    std::vector<std::uint32_t> disposedIds() const
    {
        // The order of the ids matters as much as the ids, because the dispose test compares this
        // list with a fixed sequence.
        std::vector<std::uint32_t> ids;
        for (const auto& line : gpu->device()->log()) {
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a prefix test. The prefix is 9 characters long, so for "dispose #12" the number
            // is read from "12".
            if (line.rfind("dispose #", 0) == 0) ids.push_back(std::uint32_t(std::stoul(line.substr(9))));
        }
        return ids;
    }

    long createdTextures() const
    {
        long n = 0;
        // The comparison adds 1 for a line that begins with the prefix and 0 otherwise.
        for (const auto& line : gpu->device()->log()) n += line.rfind("createTexture ", 0) == 0;
        return n;
    }

    // Each test gets its own session with its own call log. A test may reset it early to run
    // without a GPU, in which case TearDown calls Assets::dispose with no session.
    std::unique_ptr<testing_render::GpuSession> gpu;
};

// Runs the same checks for each row: one cached 8 by 8 texture, marked keepAlways, that survives
// the disposal of an image showing it.
TEST_F(EmbeddedAssets, ColourTexturesAreKeptEightByEightAndOutliveTheirImages)
{
    for (const auto& c : colourCases()) {
        SCOPED_TRACE(c.name);
        const auto texture = c.get();
        ASSERT_TRUE(texture);
        // Compares the pointers, so an equal but newly made texture would not pass.
        EXPECT_EQ(c.get(), texture) << "the same object on each read";
        EXPECT_EQ(texture->width(), 8);
        EXPECT_EQ(texture->height(), 8);
        EXPECT_TRUE(texture->keepAlways());

        // The last image showing it goes away: the texture stays usable.
        auto image = base::make<engine::display::Image>(texture);
        image->dispose();
        image.reset();
        // A nonzero id shows that the GPU texture is still there, which the unchanged pointer on
        // the next line could not show by itself.
        EXPECT_NE(gpuId(texture), 0u);
        EXPECT_EQ(c.get(), texture);
    }
}

TEST_F(EmbeddedAssets, EmptyTextureIsTwoByTwoKeptButNotKeptAlways)
{
    const auto empty = Assets::EmptyTexture();
    ASSERT_TRUE(empty);
    EXPECT_EQ(Assets::EmptyTexture(), empty);
    EXPECT_EQ(empty->width(), 2);
    EXPECT_EQ(empty->height(), 2);
    // The empty texture is cached by Assets like the colours, yet it does not carry their
    // keepAlways mark.
    EXPECT_FALSE(empty->keepAlways());
}

TEST_F(EmbeddedAssets, MainAtlasIsBuiltOnceOverTheEmbeddedImage)
{
    const auto main = Assets::getAtlas("MAIN");
    ASSERT_TRUE(main);
    EXPECT_EQ(Assets::getAtlas("MAIN"), main);
    // Counted before the image is asked for by name. Building the atlas uploads its image once,
    // and the second read comes from the table without another upload.
    EXPECT_EQ(createdTextures(), 1) << "one GPU texture for both reads";
    ASSERT_EQ(Assets::gameTextureAtlas.size(), 1u);

    // Its texture is the one stored under the image's field name.
    const auto image = Assets::getTexture("PNGQZUI_MAIN");
    ASSERT_TRUE(image);
    // The optional second argument makes no difference for an image that is already stored: both
    // forms give the same object, and the table still has one entry afterwards.
    EXPECT_EQ(Assets::getTexture("PNGQZUI_MAIN", true), image);
    ASSERT_EQ(Assets::gameTextures.size(), 1u);
    EXPECT_EQ(Assets::gameTextures.begin()->first, "PNGQZUI_MAIN");
    EXPECT_EQ(image->width(), 128);
    EXPECT_EQ(image->height(), 128);
    const auto button = main->getTexture("qz_ui_btn_common");
    ASSERT_TRUE(button);
    // A region is a view into the atlas image, so both lead to the same root texture. A region
    // with a texture of its own would have a different root.
    EXPECT_EQ(button->root(), image->root());

    // The regions that screens name, at their drawn sizes.
    const std::map<std::string, std::pair<double, double>> sizes = {
        {"qz_ui_btn_common", {80, 32}},
        {"qz_ui_btn_common1", {80, 32}},
        {"qz_ui_frame", {32, 32}},
        {"qz_ui_main_bg", {32, 64}},
    };
    // Filled while walking a std::map, so the names come out sorted. The comparison after the loop
    // therefore requires getNames to return exactly these four names in sorted order.
    std::vector<std::string> expectedNames;
    for (const auto& [name, size] : sizes) {
        SCOPED_TRACE(name);
        expectedNames.push_back(name);
        const auto region = main->getRegion(name);
        ASSERT_TRUE(region);
        EXPECT_EQ(region->width, size.first);
        EXPECT_EQ(region->height, size.second);
        // The region must end inside the 128 by 128 image. One that is 80 wide, for example, may
        // start at x 48 at the latest, since 48 + 80 = 128.
        EXPECT_LE(region->x + region->width, 128);
        EXPECT_LE(region->y + region->height, 128);
    }
    EXPECT_EQ(main->getNames(), expectedNames);

    // Through the display utilities, by atlas name.
    const auto bg = QZUtil::getImage("qz_ui_main_bg", std::string("MAIN"));
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->height(), 64);
    // An unknown region name in a known atlas is answered with null and does not throw.
    EXPECT_EQ(QZUtil::findImage("qz_ui_none", std::string("MAIN")), nullptr);
}

TEST_F(EmbeddedAssets, EachEmbeddedClassMakesAFreshCopyOfItsFile)
{
    // Keeps the first copy alive while the second is made, so two different addresses really mean
    // two objects.
    const auto ctf = Assets::PNGQZUI_MAIN.newInstance();
    ASSERT_TRUE(ctf);
    EXPECT_NE(Assets::PNGQZUI_MAIN.newInstance(), ctf);
    EXPECT_NE(dynamic_cast<qz::common::Assets_PNGQZUI_MAIN*>(ctf.get()), nullptr);
    // A new copy stands at its start, so a reader need not rewind it.
    EXPECT_EQ(ctf->position(), 0u);
    // Stops the test on a short file before the header bytes 3 to 5 are indexed below.
    ASSERT_GT(ctf->length(), 10u);
    EXPECT_EQ(ctf->view().substr(0, 3), "CTF");
    // Bytes 3 to 5 hold the body length with the highest byte first: 01 02 03 would be 0x010203 =
    // 66051. The 6 added below covers the three signature bytes and these three length bytes,
    // giving a file of 66057 bytes.
    const std::uint32_t body = std::uint32_t((*ctf)[3]) << 16 | std::uint32_t((*ctf)[4]) << 8 | (*ctf)[5];
    EXPECT_EQ(body + 6, ctf->length()) << "the header's length is the whole body";

    const auto xml = Assets::AtlasXmlQZUI_MAIN.newInstance();
    EXPECT_NE(dynamic_cast<qz::common::Assets_AtlasXmlQZUI_MAIN*>(xml.get()), nullptr);
    EXPECT_NE(xml->view().find("<TextureAtlas"), std::string_view::npos);
    // The two embedded classes are compared as values here; they must not be equal to each other.
    EXPECT_NE(Assets::AtlasXmlQZUI_MAIN, Assets::PNGQZUI_MAIN);
}

TEST_F(EmbeddedAssets, NamesWithoutEmbeddedDataGiveNothingAndStoreNothing)
{
    // A failed lookup returns null in both tables. The names cover another atlas, the empty name,
    // wrong case, a bare prefix and the name of the XML data, which exists but is not an image.
    EXPECT_EQ(Assets::getAtlas("TEXT"), nullptr);
    EXPECT_EQ(Assets::getAtlas(""), nullptr);
    EXPECT_EQ(Assets::getAtlas("main"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(Assets::getTexture("PNGQZUI_TEXT"), nullptr);
    EXPECT_EQ(Assets::getTexture("PNGQZUI"), nullptr);
    EXPECT_EQ(Assets::getTexture("AtlasXmlQZUI_MAIN"), nullptr) << "the XML is no image";
    // A lookup that inserted a null entry for a missing name would show up in these sizes.
    EXPECT_TRUE(Assets::gameTextureAtlas.empty());
    EXPECT_TRUE(Assets::gameTextures.empty());
    EXPECT_EQ(createdTextures(), 0);

    // What another part of the client stored under a name is answered as it is.
    auto text = base::make<TextureAtlas>(
        Texture::fromColor(16, 16, 0xFF336699),
        "<TextureAtlas><SubTexture name='t' x='0' y='0' width='4' height='4'/></TextureAtlas>");
    // The same name gave null above. Once an atlas is put in the table under it, getAtlas returns
    // that very object and QZUtil finds its region "t".
    Assets::gameTextureAtlas["TEXT"] = text;
    EXPECT_EQ(Assets::getAtlas("TEXT"), text);
    EXPECT_TRUE(QZUtil::getImage("t", std::string("TEXT")));
}

TEST_F(EmbeddedAssets, DisposeReleasesInItsOrderAndLaterReadsMakeNewOnes)
{
    // Made in a different order from the one dispose keeps.
    const auto white = Assets::WhiteTexutre();
    // These locals keep the texture objects alive past dispose. That allows their ids to be read
    // afterwards, and it means a new texture cannot land at the address of an old one and look
    // identical.
    const auto blue = Assets::BlueTexture();
    const auto main = Assets::getAtlas("MAIN");
    const auto red = Assets::RedTexture();
    const auto green = Assets::GreenTexture();
    const auto black = Assets::BlackTexture();
    const auto empty = Assets::EmptyTexture();
    const auto mainImage = Assets::getTexture("PNGQZUI_MAIN");
    // The ids are taken before dispose, since they read 0 afterwards. The sequence is the release
    // order: empty, black, green, red, blue, white, then the atlas image.
    const std::vector<std::uint32_t> expected = {gpuId(empty), gpuId(black), gpuId(green),    gpuId(red),
                                                 gpuId(blue),  gpuId(white), gpuId(mainImage)};
    // Drops the lines written while the textures were made, so the log holds only what follows.
    gpu->device()->clearLog();

    Assets::dispose();
    EXPECT_EQ(disposedIds(), expected);
    for (const auto& t : {white, blue, red, green, black, empty, mainImage}) EXPECT_EQ(gpuId(t), 0u);
    EXPECT_TRUE(Assets::gameTextures.empty());
    EXPECT_TRUE(Assets::gameTextureAtlas.empty());

    Assets::dispose();
    // The log was not cleared between the two calls, so an unchanged list means the second call
    // added no line.
    EXPECT_TRUE(disposedIds() == expected) << "a second dispose releases nothing more";

    // Every getter makes its texture again, the atlas tables included.
    const auto black2 = Assets::BlackTexture();
    // The old texture is still held by the local above, so different pointers prove that a new
    // object was made.
    EXPECT_NE(black2, black);
    EXPECT_NE(gpuId(black2), 0u);
    EXPECT_TRUE(black2->keepAlways());
    const auto main2 = Assets::getAtlas("MAIN");
    ASSERT_TRUE(main2);
    EXPECT_NE(main2, main);
    EXPECT_TRUE(main2->getTexture("qz_ui_frame"));
}

TEST_F(EmbeddedAssets, DisposeWithNothingMadeNeedsNoGpu)
{
    // Ends the session first. With nothing made there is nothing to release, so dispose must not
    // ask for a GPU context.
    gpu.reset();
    EXPECT_NO_THROW(Assets::dispose());
    EXPECT_TRUE(Assets::gameTextures.empty());
    EXPECT_TRUE(Assets::gameTextureAtlas.empty());
    // Making one does need it.
    EXPECT_THROW(Assets::BlackTexture(), engine::errors::MissingContextError);
    EXPECT_THROW(Assets::getAtlas("MAIN"), engine::errors::MissingContextError);
    // The getAtlas call just above failed on its way to a texture. Had a null entry been left in
    // the table, a later call with a GPU present might find it and not try again.
    EXPECT_TRUE(Assets::gameTextures.empty()) << "a failed make stores nothing";
}

// Drawn for real: the colour textures and two regions of the embedded atlas.
TEST(EmbeddedAssetPixels, ColourTexturesAndButtonRegionsShowWhatWasDrawn)
{
    std::string why;
    auto gpu = testing_render::GpuSession::headless(why, 256, 128);
    QZ_NEED_HEADLESS(gpu, why);
    // This test does not use the fixture, so it clears the static textures itself. One kept from
    // an earlier session would not belong to the backend that draws here.
    Assets::dispose();

    auto root = base::make<engine::display::Sprite>();
    int x = 0;
    for (const auto& c : colourCases()) {
        auto image = base::make<engine::display::Image>(c.get());
        // An 8 by 8 texture at scale 2 covers 16 by 16 pixels. With a step of 20 the five squares
        // start at x 0, 20, 40, 60 and 80, each 4 pixels from the next, and fill y 96 to 111,
        // clear of the buttons above.
        image->setX(x);
        image->setY(96);
        image->setScaleX(2);
        image->setScaleY(2);
        root->addChild(image);
        x += 20;
    }
    auto up = QZUtil::getImage("qz_ui_btn_common", std::string("MAIN"));
    auto down = QZUtil::getImage("qz_ui_btn_common1", std::string("MAIN"));
    ASSERT_TRUE(up && down);
    // The up button covers x 0 to 79 and the down button x 100 to 179, both y 0 to 31, so the
    // probes can address them separately.
    down->setX(100);
    root->addChild(up);
    root->addChild(down);

    // The background differs from the colours that were drawn, the black square included. A clear
    // pixel therefore shows 0x202040, which is what the probes of margins and corners expect.
    const platform::BitmapData shot = gpu->draw(*root, 0x202040);

    // Compares red, green and blue one by one with a tolerance of 2, and leaves out the alpha byte
    // that getPixel32 puts on top. Against 0xDA a channel of 0xD8 passes and 0xD7 does not.
    const auto near = [](std::uint32_t got, std::uint32_t want) {
        for (int s : {16, 8, 0}) {
            const int a = int((got >> s) & 0xFF), b = int((want >> s) & 0xFF);
            if (a - b > 2 || b - a > 2) return false;
        }
        return true;
    };
    x = 0;
    for (const auto& c : colourCases()) {
        SCOPED_TRACE(c.name);
        // The point 8 pixels in from the left and 8 down from y 96 is the middle of the scaled
        // square, away from its edges.
        EXPECT_TRUE(near(shot.getPixel32(x + 8, 104), c.rgb)) << std::hex << shot.getPixel32(x + 8, 104);
        x += 20;
    }
    struct Probe {
        const char* what;
        int x, y;
        std::uint32_t rgb;
    };
    // Coordinates are in the whole picture. The down button starts at x 100, so x 140 is its own x
    // 40, the same spot as the centre probe of the up button, and 179, 31 is its last corner
    // pixel.
    const std::vector<Probe> probes = {
        {"up, centre", 40, 20, 0xDA882B},
        {"up, lit top", 40, 5, 0xF9D8AB},
        {"up, clear margin above", 40, 0, 0x202040},
        {"up, clear margin left", 1, 16, 0x202040},
        {"up, clear corner", 0, 0, 0x202040},
        {"down, centre", 140, 20, 0xB26619},
        {"down, clear corner", 179, 31, 0x202040},
        {"below the buttons", 40, 40, 0x202040},
    };
    for (const auto& p : probes) {
        EXPECT_TRUE(near(shot.getPixel32(p.x, p.y), p.rgb)) << p.what << ": " << std::hex << shot.getPixel32(p.x, p.y);
    }
    // The display tree that uses the textures goes first, then the textures, both while the local
    // session still exists.
    root->dispose();
    Assets::dispose();
}

} // namespace
