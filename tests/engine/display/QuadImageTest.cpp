// Quads, images and blend modes: vertices and tint, bounds, image sizes, texture registration and
// the blend factor tables.
#include "engine/display/BlendMode.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

#include "base/Error.h"
#include "base/PropertyTable.h"
#include "engine/textures/Texture.h"
#include "engine/utils/VertexData.h"
#include "platform/gpu/Texture3D.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using engine::display::BlendMode;
using engine::display::Image;
using engine::display::Quad;
using engine::display::Sprite;
using engine::textures::Texture;
using testing_render::GpuSession;

namespace {

std::shared_ptr<Texture> solid(int w, int h)
{
    return Texture::fromBitmapData(std::make_shared<platform::BitmapData>(w, h, true, 0xFFFFFFFF), false);
}

} // namespace

TEST(Quad, VerticesColourAndTint)
{
    auto quad = base::make<Quad>(100, 50);
    engine::utils::VertexData copy(4);
    quad->copyVertexDataTo(copy);
    EXPECT_EQ(copy.getPosition(0), (base::Point{0, 0}));
    EXPECT_EQ(copy.getPosition(1), (base::Point{100, 0}));
    EXPECT_EQ(copy.getPosition(2), (base::Point{0, 50}));
    EXPECT_EQ(copy.getPosition(3), (base::Point{100, 50}));
    EXPECT_EQ(quad->color(), 0xFFFFFFu);
    EXPECT_FALSE(quad->tinted());

    quad->setAlpha(0.5);
    EXPECT_TRUE(quad->tinted());
    EXPECT_EQ(copy.getAlpha(0), 1.0); // the quad's own alpha is not in its vertices
    quad->setAlpha(1);
    EXPECT_FALSE(quad->tinted());

    auto red = base::make<Quad>(10, 10, 0xFF0000);
    EXPECT_TRUE(red->tinted());
    EXPECT_EQ(red->color(), 0xFF0000u);
    red->setVertexColor(2, 0xFFFFFF);
    EXPECT_TRUE(red->tinted()); // the others are still red
    red->setColor(0xFFFFFF);
    EXPECT_FALSE(red->tinted());
    red->setVertexAlpha(1, 0.25);
    EXPECT_TRUE(red->tinted());
    EXPECT_NEAR(red->getVertexAlpha(1), 0.25, 1e-12);
    red->setVertexAlpha(1, 1);
    EXPECT_FALSE(red->tinted());
    EXPECT_THROW(red->setVertexColor(4, 0), base::RangeError);

    // Tweens reach the colour by name.
    const auto* color = Quad::properties().find("color");
    ASSERT_NE(color, nullptr);
    color->setNumber(*red, double(0x00FF00));
    EXPECT_EQ(red->color(), 0x00FF00u);
}

TEST(Quad, BoundsInItsParent)
{
    auto parent = base::make<Sprite>();
    auto quad = base::make<Quad>(100, 50);
    parent->addChild(quad);
    quad->setX(10);
    quad->setPivotX(50);
    quad->setScaleX(-1);
    const base::Rectangle r = quad->getBounds(parent.get());
    EXPECT_DOUBLE_EQ(r.x, -40);
    EXPECT_DOUBLE_EQ(r.width, 100);
    EXPECT_EQ(quad->getBounds(quad.get()), base::Rectangle(0, 0, 100, 50));

    // Skewed: the bounds of the four transformed corners.
    auto skewed = base::make<Quad>(100, 50);
    parent->addChild(skewed);
    skewed->setSkewX(0.3);
    skewed->setY(5);
    const base::Matrix m = skewed->getTransformationMatrix(parent.get());
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const base::Point p : {base::Point{0, 0}, base::Point{100, 0}, base::Point{0, 50}, base::Point{100, 50}}) {
        const base::Point q = m.transformPoint(p);
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    const base::Rectangle s = skewed->getBounds(parent.get());
    EXPECT_NEAR(s.x, minX, 1e-9);
    EXPECT_NEAR(s.right(), maxX, 1e-9);
    EXPECT_NEAR(s.y, minY, 1e-9);
    EXPECT_NEAR(s.bottom(), maxY, 1e-9);
}

class Images : public ::testing::Test {
protected:
    void SetUp() override { gpu = GpuSession::recording(); }
    std::unique_ptr<GpuSession> gpu;
};

TEST_F(Images, TakeTheirTexturesFrameOrSize)
{
    auto atlasTexture = solid(128, 128);
    auto plain = Texture::fromTexture(atlasTexture, base::Rectangle(0, 0, 40, 30));
    auto framed = Texture::fromTexture(atlasTexture, base::Rectangle(0, 0, 40, 30), base::Rectangle(-5, -5, 50, 40));
    auto a = base::make<Image>(plain);
    EXPECT_DOUBLE_EQ(a->width(), 40);
    EXPECT_DOUBLE_EQ(a->height(), 30);
    auto b = base::make<Image>(framed);
    EXPECT_DOUBLE_EQ(b->width(), 50);
    EXPECT_DOUBLE_EQ(b->height(), 40);
    EXPECT_EQ(b->getTexCoords(3), (base::Point{1, 1}));
    EXPECT_EQ(b->smoothing(), "bilinear");

    // Drawn, the framed image's quad shrinks to the trimmed pixels and samples the region.
    engine::utils::VertexData drawn(4);
    b->copyVertexDataTo(drawn);
    EXPECT_EQ(drawn.getPosition(0), (base::Point{5, 5}));
    EXPECT_EQ(drawn.getPosition(3), (base::Point{45, 35}));
    EXPECT_NEAR(drawn.getTexCoords(3).x, 40.0 / 128, 1e-12);

    // A new texture keeps the size until readjustSize.
    a->setTexture(solid(8, 8));
    EXPECT_DOUBLE_EQ(a->width(), 40);
    a->readjustSize();
    EXPECT_DOUBLE_EQ(a->width(), 8);
}

TEST_F(Images, RefuseNullTexturesAndUnknownSmoothing)
{
    try {
        base::make<Image>(nullptr);
        ADD_FAILURE() << "made";
    } catch (const base::ArgumentError& e) {
        EXPECT_EQ(e.message(), "Texture cannot be null");
    }
    auto image = base::make<Image>(solid(4, 4));
    const auto before = image->texture();
    EXPECT_THROW(image->setTexture(nullptr), base::ArgumentError);
    EXPECT_EQ(image->texture(), before);
    try {
        image->setSmoothing("Linear");
        ADD_FAILURE() << "accepted";
    } catch (const base::ArgumentError& e) {
        EXPECT_EQ(e.message(), "Invalid smoothing mode: Linear");
    }
    EXPECT_EQ(image->smoothing(), "bilinear");
    image->setSmoothing("none");
    EXPECT_EQ(image->smoothing(), "none");
}

TEST_F(Images, TheLastImageFreesItsTextureUnlessKeptAlways)
{
    auto texture = solid(4, 4);
    auto first = base::make<Image>(texture);
    auto second = base::make<Image>(texture);
    EXPECT_EQ(texture->numImages(), 2u);
    first->dispose();
    EXPECT_FALSE(texture->base()->disposed());
    second->dispose();
    EXPECT_TRUE(texture->base()->disposed());
    EXPECT_EQ(second->texture(), texture); // still referenced

    auto kept = solid(4, 4);
    kept->setKeepAlways(true);
    base::make<Image>(kept)->dispose();
    EXPECT_FALSE(kept->base()->disposed());
}

TEST_F(Images, SwappingTexturesNeverFreesATextureStillShown)
{
    auto a = solid(4, 4), b = solid(4, 4);
    auto onA = base::make<Image>(a);
    auto onB = base::make<Image>(b);
    onA->setTexture(b); // now shows b too
    EXPECT_TRUE(b->hasImage(*onA));

    // The image made for b goes: b is still shown by the other one and must stay.
    onB->dispose();
    EXPECT_FALSE(b->base()->disposed());
    // The swapped image goes: it leaves both lists; a and b now have no users.
    onA->dispose();
    EXPECT_EQ(a->numImages(), 0u);
    EXPECT_TRUE(b->base()->disposed());
    EXPECT_TRUE(a->base()->disposed());

    // A texture that never listed an image is not told it left.
    auto c = solid(4, 4), e = solid(4, 4);
    auto image = base::make<Image>(c);
    auto other = base::make<Image>(e);
    image->setTexture(e);
    e->removeImage(*image); // someone else took it out of e's list
    image->dispose();       // e does not list it: e is not told again
    EXPECT_FALSE(e->base()->disposed());
    EXPECT_TRUE(c->base()->disposed());
    other->dispose();
    EXPECT_TRUE(e->base()->disposed());
}

TEST_F(Images, AnImageMovingOnLeavesTheTexturesItNoLongerShows)
{
    auto a = solid(4, 4), b = solid(4, 4), c = solid(4, 4);
    auto image = base::make<Image>(a);
    image->setTexture(b);
    image->setTexture(c);
    // b is no longer shown: it stops counting the image and is not freed for it.
    EXPECT_FALSE(b->hasImage(*image));
    EXPECT_FALSE(b->base()->disposed());
    EXPECT_TRUE(c->hasImage(*image));
    EXPECT_TRUE(a->hasImage(*image)); // made for a: listed there until disposed

    // Back to a, then away again: a keeps it listed; c leaves as b did.
    image->setTexture(a);
    EXPECT_FALSE(c->hasImage(*image));
    image->setTexture(b);
    EXPECT_TRUE(a->hasImage(*image));

    // The image holds only what it shows: a texture it left goes with its last owner.
    std::weak_ptr<Texture> weakA = a, weakC = c;
    a.reset();
    c.reset();
    EXPECT_TRUE(weakA.expired());
    EXPECT_TRUE(weakC.expired());

    image->dispose();
    EXPECT_FALSE(b->hasImage(*image));
    EXPECT_TRUE(b->base()->disposed()); // the texture it showed, left without users
}

TEST_F(Images, ChangesRebuildTheDrawnVertices)
{
    auto atlasTexture = solid(64, 64);
    auto image = base::make<Image>(Texture::fromTexture(atlasTexture, base::Rectangle(32, 0, 32, 32)));
    engine::utils::VertexData drawn(4);
    image->copyVertexDataTo(drawn);
    EXPECT_NEAR(drawn.getTexCoords(0).x, 0.5, 1e-12);
    image->setTexCoords(0, base::Point{0.5, 0});
    image->copyVertexDataTo(drawn);
    EXPECT_NEAR(drawn.getTexCoords(0).x, 0.75, 1e-12);
    image->setVertexColor(0, 0x000000);
    image->copyVertexDataTo(drawn);
    EXPECT_EQ(drawn.getColor(0), 0u);
}

TEST(BlendModes, FactorTables)
{
    const struct {
        const char* mode;
        const char *pmaSource, *pmaDestination, *source, *destination;
    } table[] = {
        {"none", "one", "zero", "one", "zero"},
        {"normal", "one", "oneMinusSourceAlpha", "sourceAlpha", "oneMinusSourceAlpha"},
        {"add", "one", "one", "sourceAlpha", "destinationAlpha"},
        {"multiply", "destinationColor", "oneMinusSourceAlpha", "destinationColor", "oneMinusSourceAlpha"},
        {"screen", "one", "oneMinusSourceColor", "sourceAlpha", "one"},
        {"erase", "zero", "oneMinusSourceAlpha", "zero", "oneMinusSourceAlpha"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.mode);
        EXPECT_EQ(BlendMode::getBlendFactors(row.mode, true).source, row.pmaSource);
        EXPECT_EQ(BlendMode::getBlendFactors(row.mode, true).destination, row.pmaDestination);
        EXPECT_EQ(BlendMode::getBlendFactors(row.mode, false).source, row.source);
        EXPECT_EQ(BlendMode::getBlendFactors(row.mode, false).destination, row.destination);
    }
    for (const char* bad : {"auto", "Normal", ""}) {
        try {
            BlendMode::getBlendFactors(bad);
            ADD_FAILURE() << bad;
        } catch (const base::ArgumentError& e) {
            EXPECT_EQ(e.message(), "Invalid blend mode");
        }
    }
}

TEST(BlendModes, RegisteringForOneAlphaModeFillsTheOtherUntilSet)
{
    BlendMode::registerBlendMode("glow", "one", "one", true);
    EXPECT_EQ(BlendMode::getBlendFactors("glow", false).source, "one");
    BlendMode::registerBlendMode("glow", "sourceAlpha", "one", false);
    EXPECT_EQ(BlendMode::getBlendFactors("glow", false).source, "sourceAlpha");
    EXPECT_EQ(BlendMode::getBlendFactors("glow", true).source, "one");
    BlendMode::registerBlendMode("glow", "zero", "one", true); // replaces its own entry only
    EXPECT_EQ(BlendMode::getBlendFactors("glow", true).source, "zero");
    EXPECT_EQ(BlendMode::getBlendFactors("glow", false).source, "sourceAlpha");
}
