// Texture atlases: the table from XML and from code, name order, frames, and disposal.
#include "engine/textures/TextureAtlas.h"

#include "base/Error.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/Texture.h"
#include "platform/gpu/Texture3D.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using engine::textures::SubTexture;
using engine::textures::Texture;
using engine::textures::TextureAtlas;
using testing_render::GpuSession;

namespace {

// Fixture for the atlas tests: every test cuts its pieces from a fresh 256 by 128 texture made
// without mip levels in a fresh recording GPU session. Both sides are powers of two, so no padding
// shifts the numbers, and a pixel position turns into a clipping by dividing by 256 across or 128
// down.
class Atlases : public ::testing::Test {
protected:
    void SetUp() override
    {
        gpu = GpuSession::recording();
        texture = Texture::fromBitmapData(std::make_shared<platform::BitmapData>(256, 128, true, 0xFF000000), false);
    }

    // Declared before the texture so that it is destroyed after it: members go in reverse order,
    // and the texture still finds its session while it is let go.
    std::unique_ptr<GpuSession> gpu;
    std::shared_ptr<Texture> texture;
};

// An atlas whose pictures carry only names.
std::string named(std::initializer_list<const char*> names)
{
    std::string xml = "<TextureAtlas imagePath='atlas.png'>";
    // Names are pasted in without escaping, so one holding an apostrophe, "<" or "&" would break
    // the XML. All regions are equal, which suits tests that look at names only.
    for (const char* n : names) xml += std::string("<SubTexture name='") + n + "' x='0' y='0' width='8' height='8'/>";
    return xml + "</TextureAtlas>";
}

} // namespace

TEST_F(Atlases, NamesAreSortedWithoutRegardToCaseButMatchedWithIt)
{
    TextureAtlas atlas(texture, named({"b", "A", "a_1"}));
    // Compared without case, "A" is the start of "a_1" and so comes before it.
    EXPECT_EQ(atlas.getNames(), (std::vector<std::string>{"A", "a_1", "b"}));
    // The prefix is matched with case, so "a" finds "a_1" but not "A".
    EXPECT_EQ(atlas.getNames("a"), (std::vector<std::string>{"a_1"}));
    std::vector<std::string> result = {"z"};
    // This overload adds to the caller's list and leaves the whole of it in order: "z" stays, and
    // the added names come before it. The empty prefix matches every name.
    atlas.getNames("", result);
    EXPECT_EQ(result, (std::vector<std::string>{"A", "a_1", "b", "z"}));
}

TEST_F(Atlases, TexturesOfAPrefixComeInNameOrder)
{
    // The frames are listed out of order, and each x tells which frame it is: 0 for run_01, 10 for
    // run_02, 20 for run_10.
    const std::string xml = "<a>"
                            "<SubTexture name='run_10' x='20' y='0' width='10' height='10'/>"
                            "<SubTexture name='run_02' x='10' y='0' width='10' height='10'/>"
                            "<SubTexture name='walk' x='30' y='0' width='10' height='10'/>"
                            "<SubTexture name='run_01' x='0' y='0' width='10' height='10'/>"
                            "</a>";
    TextureAtlas atlas(texture, xml);
    const auto frames = atlas.getTextures("run_");
    ASSERT_EQ(frames.size(), 3u);
    const double expectedX[] = {0, 10, 20};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        auto* sub = dynamic_cast<SubTexture*>(frames[i].get());
        ASSERT_NE(sub, nullptr);
        // Clippings are fractions of the parent, so the frame at x 20 starts at 20 / 256 =
        // 0.078125.
        EXPECT_NEAR(sub->clipping().x, expectedX[i] / 256, 1e-12) << i;
        EXPECT_EQ(sub->parent(), texture);
        // All pieces share the atlas texture, so disposing one of them must not free it for the
        // others.
        EXPECT_FALSE(sub->ownsParent());
    }
    // The scratch list was emptied: a second call gives the same, not twice as many.
    EXPECT_EQ(atlas.getTextures("run_").size(), 3u);
    // Every call cuts new textures.
    EXPECT_NE(atlas.getTexture("walk"), atlas.getTexture("walk"));
}

TEST_F(Atlases, RegionsAndFramesFromTheXml)
{
    // Each entry is one parsing case: a complete frame, a frame of no width, a frame with only a
    // width, unreadable numbers, a missing name, and an entry below the first level.
    const std::string xml =
        "<TextureAtlas>"
        "<SubTexture name='trimmed' x='10' y='20' width='30' height='40' frameX='-2' frameY='-3' frameWidth='20' "
        "frameHeight='30'/>"
        "<SubTexture name='zeroFrame' x='0' y='0' width='4' height='4' frameX='0' frameY='0' frameWidth='0' "
        "frameHeight='4'/>"
        "<SubTexture name='halfFrame' x='0' y='0' width='4' height='4' frameWidth='4'/>"
        "<SubTexture name='junk' x='12px' y='abc' width='' height='7.5e1'/>"
        "<SubTexture x='1' y='1' width='2' height='2'/>"
        "<Group><SubTexture name='nested' x='0' y='0' width='1' height='1'/></Group>"
        "</TextureAtlas>";
    TextureAtlas atlas(texture, xml);
    const auto region = atlas.getRegion("trimmed");
    ASSERT_TRUE(region);
    EXPECT_EQ(*region, base::Rectangle(10, 20, 30, 40));
    EXPECT_EQ(atlas.getFrame("trimmed"), base::Rectangle(-2, -3, 20, 30));
    // A frame without a usable width and height is dropped, while the entry itself stays in the
    // table.
    EXPECT_FALSE(atlas.getFrame("zeroFrame"));
    EXPECT_FALSE(atlas.getFrame("halfFrame"));
    // Numbers are read as parseFloat reads them: a leading number counts, none gives NaN.
    const auto junk = atlas.getRegion("junk");
    ASSERT_TRUE(junk);
    EXPECT_EQ(junk->x, 12);
    // NaN is not equal even to itself, so these two need isnan where the others can be compared.
    EXPECT_TRUE(std::isnan(junk->y));
    EXPECT_TRUE(std::isnan(junk->width));
    EXPECT_EQ(junk->height, 75);
    // No name: the empty name. Only direct children count.
    EXPECT_EQ(atlas.getRegion(""), base::Rectangle(1, 1, 2, 2));
    EXPECT_FALSE(atlas.getRegion("nested"));

    // The framed texture is as large as its frame once on an image, and cut to its region.
    auto trimmed = atlas.getTexture("trimmed");
    EXPECT_EQ(trimmed->frame(), base::Rectangle(-2, -3, 20, 30));
    // The width is the region's 30, not the frame's 20.
    EXPECT_NEAR(trimmed->width(), 30, 1e-12);
}

TEST_F(Atlases, MissingNamesGiveNothing)
{
    TextureAtlas atlas(texture, named({"a"}));
    EXPECT_EQ(atlas.getTexture("b"), nullptr);
    EXPECT_EQ(atlas.findTexture("b"), nullptr);
    EXPECT_FALSE(atlas.hasTexture("b"));
    EXPECT_TRUE(atlas.hasTexture("a"));
    EXPECT_FALSE(atlas.getRegion("b"));
    EXPECT_FALSE(atlas.getFrame("b"));
    EXPECT_TRUE(atlas.getTextures("b").empty());

    // Removing a name makes its lookups answer as for one never added, and the name can then be
    // added again. Added without a frame, it has none.
    atlas.removeRegion("a");
    EXPECT_EQ(atlas.getTexture("a"), nullptr);
    atlas.removeRegion("a"); // twice: nothing
    atlas.addRegion("a", base::Rectangle(0, 0, 16, 16));
    EXPECT_NE(atlas.getTexture("a"), nullptr);
    EXPECT_FALSE(atlas.getFrame("a"));
}

TEST_F(Atlases, PointsFollowTheTextureScale)
{
    auto doubled = Texture::fromBitmapData(std::make_shared<platform::BitmapData>(256, 256), false, false, 2);
    TextureAtlas atlas(doubled, "<a><SubTexture name='p' x='100' y='0' width='40' height='8' frameX='-4' "
                                "frameY='0' frameWidth='48' frameHeight='8'/></a>");
    // The XML counts pixels and the table holds points: at scale 2, x 100 becomes 50 and width 40
    // becomes 20. The frame is divided too, its offset of -4 becoming -2.
    EXPECT_EQ(atlas.getRegion("p"), base::Rectangle(50, 0, 20, 4));
    EXPECT_EQ(atlas.getFrame("p"), base::Rectangle(-2, 0, 24, 4));
}

TEST_F(Atlases, MoreXmlReplacesEqualNames)
{
    // The using-declarations let the test call parseAtlasXml on a finished atlas and take over the
    // constructors.
    struct Reparsing : TextureAtlas {
        using TextureAtlas::parseAtlasXml;
        using TextureAtlas::TextureAtlas;
    };
    Reparsing atlas(texture, named({"a", "b"}));
    // The second document is merged into the table: "b" gets the new region, "a" stays, and the
    // count remains 2. The root may have any name, here "x".
    atlas.parseAtlasXml("<x><SubTexture name='b' x='5' y='6' width='7' height='8'/></x>");
    EXPECT_EQ(atlas.getRegion("b"), base::Rectangle(5, 6, 7, 8));
    EXPECT_EQ(atlas.getNames().size(), 2u);
}

TEST_F(Atlases, MalformedXmlIsRefusedWhole)
{
    const char* cases[] = {
        "",
        "<a><SubTexture name='x' x='1' y='1' width='1' height='1'/>", // not closed
        "<a><SubTexture name='x' x='1 y='1'/></a>",
        "no markup at all",
        "<a></b>",
    };
    for (const char* xml : cases) {
        SCOPED_TRACE(xml);
        EXPECT_THROW(TextureAtlas(texture, std::string_view(xml)), base::ArgumentError);
    }
    struct Reparsing : TextureAtlas {
        using TextureAtlas::parseAtlasXml;
        using TextureAtlas::TextureAtlas;
    };
    Reparsing atlas(texture, named({"a"}));
    // The entry for "b" is well formed and stands before the unclosed tag. Were entries added
    // while reading, "b" would be left in the table after the throw.
    EXPECT_THROW(atlas.parseAtlasXml("<a><SubTexture name='b' x='0' y='0' width='1' height='1'/><oops></a>"),
                 base::ArgumentError);
    EXPECT_EQ(atlas.getNames(), (std::vector<std::string>{"a"}));
}

TEST_F(Atlases, DisposingHandsTheFlagToTheTexture)
{
    for (bool release : {true, false}) {
        SCOPED_TRACE(release);
        platform::BitmapData picture(4, 4, true, 0xFF00FF00);
        auto bytes = testing_render::rawCtf(picture);
        auto ctfTexture = Texture::fromCtfData(bytes);
        TextureAtlas atlas(ctfTexture, named({"a"}));
        // Cut before the disposal, to see what becomes of pieces already handed out.
        auto piece = atlas.getTexture("a");
        // The flag has to be set before dispose(), which passes it on. It decides only whether the
        // source bytes are emptied; the GPU texture goes in both rounds.
        atlas.qz_disposeCTFBMD = release;
        atlas.dispose();
        EXPECT_TRUE(ctfTexture->base()->disposed());
        EXPECT_EQ(bytes->length() == 0, release);
        // The table stays; pieces still answer, drawing nothing.
        EXPECT_TRUE(atlas.getRegion("a"));
        EXPECT_TRUE(piece->base()->disposed());
    }
}
