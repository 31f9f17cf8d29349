// Nine- and three-slice images over a recording GPU context: where each piece lands in the batch,
// when the batch is rebuilt, hit tests, bounds and disposal.
#include "kit/display/Scale3Image.h"
#include "kit/display/Scale9Image.h"

#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "kit/textures/Scale3Textures.h"
#include "kit/textures/Scale9Textures.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using base::Rectangle;
using engine::display::QuadBatch;
using engine::display::Sprite;
using engine::textures::Texture;
using kit::display::Scale3Image;
using kit::display::Scale9Image;
using kit::textures::Scale3Textures;
using kit::textures::Scale9Textures;

namespace {

using Rects = std::vector<Rectangle>;

// The rectangles of the batch's quads, in order.
Rects quads(const QuadBatch& batch)
{
    // Vertices 4q and 4q + 3 are opposite corners of quad q, so their difference is its size. This
    // holds only for quads that are not rotated.
    Rects out;
    for (int q = 0; q < batch.numQuads(); ++q) {
        const base::Point a = batch.vertexData().getPosition(4 * q);
        const base::Point d = batch.vertexData().getPosition(4 * q + 3);
        out.emplace_back(a.x, a.y, d.x - a.x, d.y - a.y);
    }
    return out;
}

std::string describe(const Rects& rects)
{
    std::string s;
    for (const auto& r : rects)
        s += "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
             std::to_string(r.height) + ") ";
    return s;
}

void expectQuads(const QuadBatch& batch, const Rects& expected)
{
    // Order counts as well as size. The lengths are compared first, so the loop never indexes past
    // the end of the expected list, and it stops at the first mismatch.
    const Rects got = quads(batch);
    bool same = got.size() == expected.size();
    for (std::size_t i = 0; same && i < got.size(); ++i)
        same = std::abs(got[i].x - expected[i].x) < 1e-9 && std::abs(got[i].y - expected[i].y) < 1e-9 &&
               std::abs(got[i].width - expected[i].width) < 1e-9 && std::abs(got[i].height - expected[i].height) < 1e-9;
    EXPECT_TRUE(same) << "got " << describe(got) << "\nwant " << describe(expected);
}

// Relies on the batch being the image's first child. It must not be called after dispose(), which
// leaves the image without children.
const QuadBatch& batchOf(Sprite& image)
{
    auto* batch = dynamic_cast<QuadBatch*>(image.getChildAt(0).get());
    EXPECT_NE(batch, nullptr);
    return *batch;
}

class SliceImageTest : public ::testing::Test {
protected:
    // Each test gets a session of its own. The fixture outlives the locals of the test body, so
    // images and textures held there are released before the session is.
    void SetUp() override { gpu = testing_render::GpuSession::recording(); }

    // A 30 x 24 source cut at the grid (5, 4, 20, 14): columns 5, 20, 5 and rows 4, 14, 6.
    std::shared_ptr<Scale9Textures> nine(const Rectangle& grid = Rectangle(5, 4, 20, 14))
    {
        // Every call makes a new texture and a new Scale9Textures, so two results are never the
        // same object even when their grids are equal.
        return base::make<Scale9Textures>(Texture::fromColor(30, 24, 0xFFFFFFFF, false, 1), grid);
    }
    // A 40 x 40 source cut at 8 and 10.
    std::shared_ptr<Scale3Textures> three(const char* direction = "horizontal")
    {
        // The three pieces are 8, 10 and the remaining 22 long. The unequal ends show up any
        // mix-up of first and last piece.
        return base::make<Scale3Textures>(Texture::fromColor(40, 40, 0xFFFFFFFF, false, 1), 8, 10, direction);
    }

    std::unique_ptr<testing_render::GpuSession> gpu;
};

} // namespace

TEST_F(SliceImageTest, NineSlicePlacement)
{
    struct Case {
        const char* name;
        Rectangle grid;
        double textureScale;
        double width;
        double height;
        Rects expected;
    };
    const Rectangle g(5, 4, 20, 14);
    // The outer pieces keep their source size times the texture scale, and the centre takes the
    // rest. At 100 x 80 and scale 1 the columns are 5, 90, 5 and the rows 4, 70, 6; at scale 2
    // they are 10, 80, 10 and 8, 60, 12. In the narrow case the right column starts at 8 - 5 = 3.
    // Pieces without width or height add no quad, so the lists have 9, 6 or 4 entries, row by row.
    const Case cases[] = {
        {"stretched", g, 1, 100, 80,
         {{0, 0, 5, 4}, {5, 0, 90, 4}, {95, 0, 5, 4}, {0, 4, 5, 70}, {5, 4, 90, 70}, {95, 4, 5, 70}, {0, 74, 5, 6},
          {5, 74, 90, 6}, {95, 74, 5, 6}}},
        // Narrower than l + r: no centre column, the side columns overlap.
        {"narrow", g, 1, 8, 30,
         {{0, 0, 5, 4}, {3, 0, 5, 4}, {0, 4, 5, 20}, {3, 4, 5, 20}, {0, 24, 5, 6}, {3, 24, 5, 6}}},
        // Lower than t + b: no middle row, the top and bottom rows overlap.
        {"low", g, 1, 30, 8,
         {{0, 0, 5, 4}, {5, 0, 20, 4}, {25, 0, 5, 4}, {0, 2, 5, 6}, {5, 2, 20, 6}, {25, 2, 5, 6}}},
        // A grid without a left column or a bottom row.
        {"no left, no bottom", Rectangle(0, 4, 25, 20), 1, 50, 40,
         {{0, 0, 45, 4}, {45, 0, 5, 4}, {0, 4, 45, 36}, {45, 4, 5, 36}}},
        {"texture scale 2", g, 2, 100, 80,
         {{0, 0, 10, 8}, {10, 0, 80, 8}, {90, 0, 10, 8}, {0, 8, 10, 60}, {10, 8, 80, 60}, {90, 8, 10, 60},
          {0, 68, 10, 12}, {10, 68, 80, 12}, {90, 68, 10, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = base::make<Scale9Image>(nine(c.grid), c.textureScale);
        // Has to be checked before the setters below replace the natural size.
        EXPECT_EQ(image->width(), 30 * c.textureScale) << "the natural size";
        EXPECT_EQ(image->height(), 24 * c.textureScale);
        image->setWidth(c.width);
        image->setHeight(c.height);
        // Setters only record the change; the quads are placed during validation.
        image->validate();
        expectQuads(batchOf(*image), c.expected);
    }
}

TEST_F(SliceImageTest, TextureScaleChangesTheNaturalSizeOnlyAfterReadjusting)
{
    auto image = base::make<Scale9Image>(nine());
    // The new scale changes the pieces but not the size. Within 30 x 24 the columns become 10, 10,
    // 10 and the rows 8, 4, 12, so the centre shrinks from 20 x 14 to 10 x 4.
    image->setTextureScale(2);
    EXPECT_EQ(image->width(), 30);
    image->validate();
    expectQuads(batchOf(*image), {{0, 0, 10, 8}, {10, 0, 10, 8}, {20, 0, 10, 8}, {0, 8, 10, 4}, {10, 8, 10, 4},
                                  {20, 8, 10, 4}, {0, 12, 10, 12}, {10, 12, 10, 12}, {20, 12, 10, 12}});
    image->readjustSize();
    EXPECT_EQ(image->width(), 60);
    EXPECT_EQ(image->height(), 48);
}

TEST_F(SliceImageTest, OnlyChangesRebuildTheBatch)
{
    auto image = base::make<Scale9Image>(nine());
    image->validate();
    // The cast lets the test empty the batch directly. The reference stays usable throughout
    // because rebuilding refills the same batch object.
    auto& batch = const_cast<QuadBatch&>(batchOf(*image));
    ASSERT_EQ(batch.numQuads(), 9);

    // Emptied behind the image's back: a validation without a change leaves it empty.
    batch.reset();
    // All five setters are given the value the image already has, so none of them may mark it for
    // a rebuild.
    image->setWidth(30);
    image->setHeight(24);
    image->setTextureScale(1);
    image->setColor(0xFFFFFF);
    image->setSmoothing("bilinear");
    image->validate();
    EXPECT_EQ(batch.numQuads(), 0);

    image->setWidth(31);
    image->validate();
    EXPECT_EQ(batch.numQuads(), 9);

    batch.reset();
    image->setColor(0xFF8000);
    image->validate();
    ASSERT_EQ(batch.numQuads(), 9);
    EXPECT_TRUE(batch.tinted());
    // Nine quads with four vertices each make 36, and the colour must reach every one of them.
    for (int v = 0; v < 36; ++v) EXPECT_EQ(batch.vertexData().getColor(v), 0xFF8000u) << v;

    batch.reset();
    image->setTextures(image->textures());
    image->validate();
    EXPECT_EQ(batch.numQuads(), 0) << "the same textures are no change";
    // Equal size and grid do not make these the same textures: a different object is a change and
    // rebuilds the batch.
    image->setTextures(nine());
    image->validate();
    EXPECT_EQ(batch.numQuads(), 9);

    // A refused value must leave the previous smoothing in place.
    EXPECT_THROW(image->setSmoothing("blurry"), base::ArgumentError);
    EXPECT_EQ(image->smoothing(), "bilinear");
}

TEST_F(SliceImageTest, NullTexturesAreRefusedAndChangeNothing)
{
    auto textures = nine();
    auto image = base::make<Scale9Image>(textures);
    try {
        image->setTextures(nullptr);
        // Reached only if the setter accepts null; FAIL() leaves the test at once.
        FAIL();
    } catch (const base::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Scale9Image textures cannot be null.");
    }
    EXPECT_EQ(image->textures(), textures);
    // The constructor applies the same null check as the setter.
    EXPECT_THROW(base::make<Scale9Image>(nullptr), base::IllegalOperationError);
    try {
        base::make<Scale3Image>(nullptr);
        FAIL();
    } catch (const base::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Scale3Image textures cannot be null.");
    }
}

TEST_F(SliceImageTest, ThreeSlicePlacement)
{
    struct Case {
        const char* name;
        const char* direction;
        double width;
        double height;
        Rects expected;
    };
    // The size across the bar sets the scale of the ends, and the middle fills what is left. At
    // 100 x 20 the scale is 20 / 40 = 0.5, so the ends are 8 * 0.5 = 4 and 22 * 0.5 = 11 and the
    // middle is 100 - 4 - 11 = 85. At 20 x 40 the ends need 30, so the middle is dropped and the
    // last piece starts at 20 - 22 = -2. A zero cross size gives no quads at all.
    const Case cases[] = {
        // Made 20 high from a source 40 high: the ends are half their texture width.
        {"horizontal at half height", "horizontal", 100, 20, {{0, 0, 4, 20}, {4, 0, 85, 20}, {89, 0, 11, 20}}},
        {"horizontal at full height", "horizontal", 100, 40, {{0, 0, 8, 40}, {8, 0, 70, 40}, {78, 0, 22, 40}}},
        {"horizontal too short for the middle", "horizontal", 20, 40, {{0, 0, 8, 40}, {-2, 0, 22, 40}}},
        {"horizontal without height", "horizontal", 100, 0, {}},
        {"vertical", "vertical", 20, 100, {{0, 0, 20, 4}, {0, 4, 20, 85}, {0, 89, 20, 11}}},
        {"vertical without width", "vertical", 0, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = base::make<Scale3Image>(three(c.direction), 3);
        // The natural width is 40 * 3, yet the expected pieces below show no trace of the factor
        // 3.
        EXPECT_EQ(image->width(), 120) << "the texture scale sets the natural size only";
        image->setWidth(c.width);
        image->setHeight(c.height);
        image->validate();
        expectQuads(batchOf(*image), c.expected);
    }
}

TEST_F(SliceImageTest, HitTestAndBoundsUseTheDrawnRectangle)
{
    auto image = base::make<Scale3Image>(three());
    image->setWidth(100);
    image->setHeight(0); // nothing drawn: the rectangle still answers
    image->setHeight(50);
    // No validation has run, so the answer comes from the set size and not from quads. The right
    // edge is exclusive: x = 99 hits and x = 100 misses.
    EXPECT_EQ(image->hitTest({99, 49}), image.get());
    EXPECT_EQ(image->hitTest({100, 10}), nullptr);
    EXPECT_EQ(image->hitTest({-1, 10}), nullptr);
    image->setTouchable(false);
    // The second argument decides whether an untouchable image is skipped; with false it is still
    // found.
    EXPECT_EQ(image->hitTest({10, 10}, true), nullptr);
    EXPECT_EQ(image->hitTest({10, 10}, false), image.get());

    auto parent = base::make<Sprite>();
    parent->addChild(image);
    // A quarter turn maps the 100 x 50 rectangle to x from -50 to 0 and y from 0 to 100. Moving it
    // by 10 puts the left edge at -40.
    image->setRotation(M_PI / 2);
    image->setX(10);
    const Rectangle b = image->getBounds(parent.get());
    EXPECT_NEAR(b.x, -40, 1e-9);
    EXPECT_NEAR(b.y, 0, 1e-9);
    EXPECT_NEAR(b.width, 50, 1e-9);
    EXPECT_NEAR(b.height, 100, 1e-9);
    // In its own coordinate space the image's rotation and position do not count.
    const Rectangle own = image->getBounds(image.get());
    EXPECT_TRUE(own.equals(Rectangle(0, 0, 100, 50)));
}

TEST_F(SliceImageTest, FlatteningAParentBringsTheBatchUpToDate)
{
    auto parent = base::make<Sprite>();
    auto image = base::make<Scale9Image>(nine());
    parent->addChild(image);
    // Adding the image to a parent does not fill the batch. Flattening does, whether it is called
    // on the parent or on the image itself.
    EXPECT_EQ(batchOf(*image).numQuads(), 0);
    parent->flatten();
    EXPECT_EQ(batchOf(*image).numQuads(), 9);
    // The height 10 equals the top row 4 plus the bottom row 6, so the middle row is exactly zero
    // high and three quads drop out.
    image->setHeight(10); // no middle row now
    image->flatten();
    EXPECT_EQ(batchOf(*image).numQuads(), 6);
}

TEST_F(SliceImageTest, TheSharedHelperLivesUntilAnyImageOfItsKindIsDisposed)
{
    auto a = base::make<Scale9Image>(nine());
    auto b = base::make<Scale9Image>(nine());
    a->validate();
    // The helper exists once the first image has validated, and the second image must reuse it
    // instead of making another.
    const auto helper = Scale9Image::helperImage();
    ASSERT_NE(helper, nullptr);
    b->validate();
    EXPECT_EQ(Scale9Image::helperImage(), helper);

    // Both are fetched before dispose(), since afterwards the textures no longer lead to their
    // source.
    auto textures = a->textures();
    auto source = textures->texture();
    a->dispose();
    // The helper goes although b is still alive, so b cannot count on it between validations.
    EXPECT_EQ(Scale9Image::helperImage(), nullptr);
    EXPECT_EQ(textures->texture(), nullptr) << "a nine-slice image disposes its textures";
    EXPECT_EQ(source->numImages(), 0u);
    EXPECT_EQ(a->numChildren(), 0);
    a->setWidth(99);
    a->validate(); // nothing left to draw into: harmless
    // Disposing a second time must be accepted.
    a->dispose();

    // The size change makes b rebuild, and that creates a new helper in place of the one disposed
    // along with a.
    b->setWidth(50);
    b->validate();
    EXPECT_NE(Scale9Image::helperImage(), nullptr);
    EXPECT_NE(Scale9Image::helperImage(), helper);
    EXPECT_EQ(batchOf(*b).numQuads(), 9);

    auto bar = base::make<Scale3Image>(three());
    bar->validate();
    auto barTextures = bar->textures();
    bar->dispose();
    EXPECT_EQ(Scale3Image::helperImage(), nullptr);
    EXPECT_NE(barTextures->first(), nullptr) << "a three-slice image leaves its textures alone";
    EXPECT_NE(Scale9Image::helperImage(), nullptr) << "each kind has its own helper";
}
