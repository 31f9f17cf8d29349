// Textures: the factories' sizes and regions, frames, the CTF header, user counting and what
// disposal releases, and rebuilding after a lost context.
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/CtfData.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureSmoothing.h"

#include "base/Error.h"
#include "base/Trace.h"
#include "engine/errors/MissingContextError.h"
#include "engine/utils/VertexData.h"
#include "platform/PostToLoop.h"
#include "platform/gpu/Texture3D.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::textures::ConcreteTexture;
using engine::textures::CtfData;
using engine::textures::SubTexture;
using engine::textures::Texture;
using engine::textures::TextureSmoothing;
using testing_render::GpuSession;

namespace {

// The size decides which way the factory goes: 64 by 32 is uploaded as it is, while 100 by 60 is
// first padded to 128 by 64 and wrapped in a SubTexture.
std::shared_ptr<platform::BitmapData> bitmap(int w, int h, std::uint32_t argb = 0xFF336699)
{
    return std::make_shared<platform::BitmapData>(w, h, true, argb);
}

// In a CTF header the letters come first, the format is at index 6, the powers of two for width
// and height at 7 and 8, and the number of textures at 9.
std::shared_ptr<base::ByteArray> header(std::vector<std::uint8_t> bytes)
{
    return std::make_shared<base::ByteArray>(bytes.data(), bytes.size());
}

// Clippings come from divisions and products of doubles, so they are compared with a small
// tolerance instead of exactly.
void expectRect(const base::Rectangle& r, double x, double y, double w, double h)
{
    EXPECT_NEAR(r.x, x, 1e-12);
    EXPECT_NEAR(r.y, y, 1e-12);
    EXPECT_NEAR(r.width, w, 1e-12);
    EXPECT_NEAR(r.height, h, 1e-12);
}

// A user of a texture, as an image is.
struct User : base::Object {};

// The texture factories throw without a render context, so the session is opened before each test
// body. The header tests below use plain TEST, as reading a header needs no context.
class Textures : public ::testing::Test {
protected:
    void SetUp() override { gpu = GpuSession::recording(); }
    std::unique_ptr<GpuSession> gpu;
};

} // namespace

TEST_F(Textures, BitmapsArePaddedToPowersOfTwoBehindASubTexture)
{
    // The scale changes the size in points only: 100 pixels are 100 points at scale 1 and 50 at
    // scale 2, while the native size and the padding stay the same.
    const struct {
        double scale;
        double width;
    } cases[] = {{1, 100}, {2, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        auto texture = Texture::fromBitmapData(bitmap(100, 60), false, false, c.scale);
        auto* sub = dynamic_cast<SubTexture*>(texture.get());
        ASSERT_NE(sub, nullptr);
        // The caller holds only the wrapper, so the wrapper has to own the padded root, or
        // disposing it would leave the root on the GPU.
        EXPECT_TRUE(sub->ownsParent());
        // The picture's share of the padded root: 100 / 128 = 0.78125 and 60 / 64 = 0.9375.
        expectRect(sub->clipping(), 0, 0, 0.78125, 0.9375);
        EXPECT_NEAR(texture->width(), c.width, 1e-12);
        EXPECT_NEAR(texture->nativeWidth(), 100, 1e-12);
        EXPECT_NEAR(texture->nativeHeight(), 60, 1e-12);
        EXPECT_EQ(texture->root()->nativeWidth(), 128);
        EXPECT_EQ(texture->root()->nativeHeight(), 64);
        EXPECT_TRUE(texture->premultipliedAlpha());
        ASSERT_TRUE(sub->qz_bmdData);
        // The field refers to the padded bitmap, 128 wide, not to the 100 wide one passed in.
        EXPECT_EQ(sub->qz_bmdData->width(), 128);
        EXPECT_EQ(sub->qz_textureNativeTexture, texture->base());
    }
    // Both sides are powers of two already, so there is no wrapper. Mip mapping is on when the
    // argument is left out.
    auto exact = Texture::fromBitmapData(bitmap(64, 32));
    EXPECT_NE(dynamic_cast<ConcreteTexture*>(exact.get()), nullptr);
    EXPECT_TRUE(exact->mipMapping());
}

TEST_F(Textures, MipLevelsAreUploadedDownToOnePixel)
{
    auto texture = Texture::fromBitmapData(bitmap(256, 64), true);
    const auto* res = gpu->device()->resource(texture->base()->id());
    ASSERT_NE(res, nullptr);
    // Each bit stands for one level. The long side runs 256, 128, 64 and so on down to 1, which
    // makes nine levels and nine set bits; the short side reaches 1 at level 6 and stays there.
    EXPECT_EQ(res->levelsUploaded, 0x1FFu); // levels 0 to 8 of a 256 x 64 texture
    auto plain = Texture::fromBitmapData(bitmap(256, 64), false);
    EXPECT_EQ(gpu->device()->resource(plain->base()->id())->levelsUploaded, 1u);
}

TEST_F(Textures, EmptyAndColourTexturesTakeTheContentScale)
{
    auto square = Texture::empty();
    EXPECT_NE(dynamic_cast<ConcreteTexture*>(square.get()), nullptr);
    EXPECT_EQ(square->nativeWidth(), 64);
    EXPECT_TRUE(dynamic_cast<ConcreteTexture*>(square.get())->optimizedForRenderTexture());
    // 100 by 50 is no power of two, so an empty texture gets the same padded root and wrapper as a
    // bitmap does.
    auto wide = Texture::empty(100, 50);
    EXPECT_NE(dynamic_cast<SubTexture*>(wide.get()), nullptr);
    EXPECT_EQ(wide->root()->nativeWidth(), 128);
    EXPECT_NEAR(wide->width(), 100, 1e-12);

    // From here on sizes given in points are doubled into pixels: 8 points make 16 pixels, and
    // since 16 is a power of two the swatch needs no wrapper. Its width still reads 16 / 2 = 8.
    gpu->renderContext->setContentScaleFactor(2);
    auto swatch = Texture::fromColor(8, 8, 0xFFFF0000);
    EXPECT_NE(dynamic_cast<ConcreteTexture*>(swatch.get()), nullptr);
    EXPECT_EQ(swatch->nativeWidth(), 16);
    EXPECT_NEAR(swatch->width(), 8, 1e-12);
    EXPECT_FALSE(swatch->mipMapping());
}

TEST_F(Textures, FactoriesNeedAContext)
{
    // Ending the session takes the context away. The CTF bytes below form a proper header, so the
    // error expected there comes from the missing context and not from the data.
    gpu.reset();
    EXPECT_THROW(Texture::fromBitmapData(bitmap(4, 4)), engine::errors::MissingContextError);
    EXPECT_THROW(Texture::fromColor(4, 4), engine::errors::MissingContextError);
    EXPECT_THROW(Texture::empty(), engine::errors::MissingContextError);
    EXPECT_THROW(Texture::fromCtfData(header({'C', 'T', 'F', 0, 0, 4, 0, 0, 0, 1})),
                 engine::errors::MissingContextError);
}

TEST_F(Textures, SubTexturesFoldTheirClippingIntoTheRoot)
{
    auto root = Texture::fromBitmapData(bitmap(64, 64), false);
    auto lower = Texture::fromTexture(root, base::Rectangle(0, 32, 32, 32));
    // The region is relative to its parent. Within the root, x is 16 / 32 of a parent half as
    // wide, so 0.25; y is the parent's 0.5; each side is half of a half, so 0.25.
    auto inner = Texture::fromTexture(lower, base::Rectangle(16, 0, 16, 16));
    auto* sub = dynamic_cast<SubTexture*>(inner.get());
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->ownsParent());
    expectRect(sub->rootClipping(), 0.25, 0.5, 0.25, 0.25);
    // However deep the nesting, drawing uses the root's GPU texture, which is why the clippings
    // have to be folded together.
    EXPECT_EQ(inner->base(), root->base());
    EXPECT_EQ(inner->root(), root.get());

    engine::utils::VertexData vertices(4);
    vertices.setTexCoords(3, 1, 1);
    inner->adjustVertexData(vertices, 0, 4);
    // Coordinates are scaled by the root clipping and then shifted: 0.25 + 1 * 0.25 = 0.5 and 0.5
    // + 1 * 0.25 = 0.75. Vertex 0 was left at the origin, so it lands on the clipping's corner.
    EXPECT_EQ(vertices.getTexCoords(3), (base::Point{0.5, 0.75}));
    EXPECT_EQ(vertices.getTexCoords(0), (base::Point{0.25, 0.5}));

    // A sub-texture that does not own its parent frees nothing of it.
    inner->dispose();
    EXPECT_FALSE(root->base()->disposed());
}

TEST_F(Textures, FramesMoveTheCornersToTheTrimmedPixels)
{
    auto root = Texture::fromBitmapData(bitmap(128, 64), false);
    auto framed = Texture::fromTexture(root, base::Rectangle(0, 0, 100, 60), base::Rectangle(-5, -3, 110, 70));
    expectRect(framed->frame(), -5, -3, 110, 70);
    // The quad starts out as large as the frame, 110 by 70, with vertex 0 at the origin. The
    // vertices go top left, top right, bottom left, bottom right, and the frame adjustment relies
    // on that order.
    engine::utils::VertexData quad(4);
    quad.setPosition(1, 110, 0);
    quad.setPosition(2, 0, 70);
    quad.setPosition(3, 110, 70);
    framed->adjustVertexData(quad, 0, 4);
    EXPECT_EQ(quad.getPosition(0), (base::Point{5, 3}));
    // The frame leaves 110 - 5 - 100 = 5 pixels on the right and 70 - 3 - 60 = 7 at the bottom, so
    // the corner moves in from (110, 70) to (105, 63).
    EXPECT_EQ(quad.getPosition(3), (base::Point{105, 63}));
    // Each of the four corners is moved in its own way, so with a frame any other vertex count is
    // refused.
    engine::utils::VertexData six(6);
    EXPECT_THROW(framed->adjustVertexData(six, 0, 6), base::ArgumentError);

    // Without a frame: the texture's own rectangle, a copy each time.
    auto plain = Texture::fromTexture(root, base::Rectangle(0, 0, 100, 60));
    base::Rectangle f = plain->frame();
    expectRect(f, 0, 0, 100, 60);
    f.width = 1;
    expectRect(plain->frame(), 0, 0, 100, 60);
}

TEST(CtfHeader, ReadsFormatSizeAndLevelCount)
{
    const struct {
        std::uint8_t format;
        const char* name;
    } formats[] = {{0, "bgra"}, {1, "bgra"}, {2, "compressed"}, {3, "compressed"},
                   {4, "compressedAlpha"}, {5, "compressedAlpha"}};
    for (const auto& f : formats) {
        // Width and height are stored as exponents, 2^9 = 512 and 2^8 = 256, while the number of
        // textures is taken as it stands.
        CtfData ctf(header({'C', 'T', 'F', 0, 0, 4, f.format, 9, 8, 10}));
        EXPECT_EQ(ctf.format(), f.name);
        EXPECT_EQ(ctf.width(), 512);
        EXPECT_EQ(ctf.height(), 256);
        EXPECT_EQ(ctf.numTextures(), 10);
    }
}

TEST(CtfHeader, RefusesWhatItCannotRead)
{
    // Each case fails a different check, and the message tells which. An exponent of 13 would mean
    // 8192, over the limit of 4096. One of 255 must be refused before any shift, since shifting an
    // integer by more than its width is undefined in C++.
    const struct {
        const char* why;
        std::vector<std::uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"no magic", {'C', 'T', 'X', 0, 0, 4, 0, 1, 1, 1}, "Invalid CTF data"},
        {"shorter than the header", {'C', 'T', 'F', 0, 0, 0, 0, 1, 1}, "Invalid CTF data"},
        {"empty", {}, "Invalid CTF data"},
        {"unknown format", {'C', 'T', 'F', 0, 0, 4, 6, 1, 1, 1}, "Invalid CTF format"},
        {"width past 4096", {'C', 'T', 'F', 0, 0, 4, 0, 13, 1, 1}, "Invalid CTF size"},
        {"height of 2^255", {'C', 'T', 'F', 0, 0, 4, 0, 1, 255, 1}, "Invalid CTF size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        try {
            CtfData ctf(header(c.bytes));
            // Reached only if the constructor did not throw. Without this line, a header wrongly
            // accepted would pass the test unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const base::Error& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    EXPECT_THROW(CtfData(nullptr), base::ArgumentError);
}

TEST_F(Textures, CtfTexturesKeepTheirBytesAndAreNeverMipMapped)
{
    platform::BitmapData picture(4, 4, true, 0xFF00FF00);
    auto bytes = testing_render::rawCtf(picture);
    // Mip mapping is asked for here and still reported as off.
    auto texture = Texture::fromCtfData(bytes, 1, true);
    EXPECT_FALSE(texture->mipMapping());
    // Unlike textures made from bitmaps, whose colours are premultiplied.
    EXPECT_FALSE(texture->premultipliedAlpha());
    EXPECT_EQ(texture->format(), "bgra");
    EXPECT_EQ(texture->qz_ctfBaData, bytes);
    EXPECT_EQ(texture->qz_textureNativeTexture, texture->base());
    EXPECT_EQ(gpu->device()->resource(texture->base()->id())->compressedUploads, 1);
}

TEST_F(Textures, AFailingCtfUploadIsTracedAndTheTextureStillReturned)
{
    std::vector<std::string> lines;
    // The sink refers to the local list, so the previous one is put back before the first ASSERT:
    // a failing ASSERT leaves the test at once, and later traces would go to a list that no longer
    // exists.
    auto previous = base::setTraceSink([&](std::string_view l) { lines.emplace_back(l); });
    // A valid header whose body is cut short.
    auto texture = Texture::fromCtfData(header({'C', 'T', 'F', 0, 0, 4, 0, 1, 1, 1}));
    base::setTraceSink(previous);
    ASSERT_TRUE(texture);
    // An ASSERT, because the lines below index up to 3 and would read past the end of a shorter
    // list.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "data==null?false");
    EXPECT_EQ(lines[1], "nativeTexture==null?false");
    EXPECT_EQ(lines[2], "offset=0");
    EXPECT_NE(lines[3].find("Invalid CTF data"), std::string::npos) << lines[3];
}

TEST_F(Textures, AsynchronousCtfCallsBackOnceAfterTheUpload)
{
    platform::BitmapData picture(4, 4, true, 0xFF00FF00);
    int withTexture = 0, bare = 0;
    std::shared_ptr<Texture> received;
    auto one = Texture::fromCtfData(testing_render::rawCtf(picture), 1, false,
                                    Texture::LoadCallback([&](const std::shared_ptr<Texture>& t) {
                                        ++withTexture;
                                        received = t;
                                    }));
    // LoadCallback takes a function with or without the texture parameter; both kinds have to be
    // called.
    auto none = Texture::fromCtfData(testing_render::rawCtf(picture), 1, false,
                                     Texture::LoadCallback([&]() { ++bare; }));
    EXPECT_EQ(withTexture + bare, 0); // never inside the call
    platform::PostToLoop::runPending();
    // The second run would expose a callback that was posted again or left in the queue.
    platform::PostToLoop::runPending();
    EXPECT_EQ(withTexture, 1);
    EXPECT_EQ(bare, 1);
    // The callback gets the very object that the factory returned earlier, not another texture.
    EXPECT_EQ(received, one);
}

TEST_F(Textures, TheLastUserLeavingFreesTheTextureUnlessKeptAlways)
{
    User a, b;
    auto texture = Texture::fromBitmapData(bitmap(8, 8), false);
    texture->addImage(a);
    // Users are listed once however often they are added, so a single removeImage(a) is enough.
    // The count goes 1, 1, 2 with b, then 1, and 0 disposes the texture.
    texture->addImage(a);
    EXPECT_EQ(texture->numImages(), 1u);
    texture->addImage(b);
    texture->removeImage(a);
    EXPECT_FALSE(texture->base()->disposed());
    texture->removeImage(b);
    EXPECT_TRUE(texture->base()->disposed());

    auto swatch = Texture::fromColor(8, 8);
    // With the flag set, an empty user list no longer disposes the texture, so it can wait for its
    // next user.
    swatch->setKeepAlways(true);
    swatch->addImage(a);
    swatch->removeImage(a);
    swatch->removeImage(b); // never listed: still nothing
    EXPECT_FALSE(swatch->base()->disposed());
    swatch->setKeepAlways(false); // the flag alone disposes nothing
    EXPECT_FALSE(swatch->base()->disposed());
    // Leaving an empty list disposes even for a stranger.
    swatch->removeImage(b);
    EXPECT_TRUE(swatch->base()->disposed());
    swatch->removeImage(b); // and again, harmlessly
}

TEST_F(Textures, DisposalReleasesSourcesOnlyWhileAskedTo)
{
    platform::BitmapData picture(4, 4, true, 0xFF00FF00);
    for (bool release : {true, false}) {
        SCOPED_TRACE(release);
        auto bytes = testing_render::rawCtf(picture);
        auto ctf = Texture::fromCtfData(bytes);
        // The GPU texture is fetched before the disposal so that its state can be checked
        // independently of the texture object.
        auto native = ctf->base();
        ctf->qz_disposeCTFBMD = release;
        ctf->dispose();
        EXPECT_TRUE(native->disposed());
        EXPECT_EQ(bytes->length() == 0, release);
        // The reference to the source is dropped in both rounds; the flag only decides whether the
        // bytes themselves are emptied.
        EXPECT_FALSE(ctf->qz_ctfBaData);

        // 5 by 3 is padded to 8 by 4, so this is a wrapper that owns its root and has padded
        // pixels to release.
        auto padded = Texture::fromBitmapData(bitmap(5, 3), false);
        ASSERT_TRUE(padded->qz_bmdData);
        padded->qz_disposeCTFBMD = release;
        padded->dispose();
        EXPECT_TRUE(padded->base()->disposed()); // the owned parent went too
        EXPECT_FALSE(padded->qz_bmdData);
        padded->dispose(); // twice is harmless
    }
    // Kept for restoring, the padded pixels live until the texture is disposed with the flag set.
    engine::core::RenderContext::setHandleLostContext(true);
    auto kept = Texture::fromBitmapData(bitmap(5, 3), false);
    engine::core::RenderContext::setHandleLostContext(false);
    // Holds the bitmap beyond dispose(), which clears the texture's own field.
    auto pixels = kept->qz_bmdData;
    EXPECT_FALSE(pixels->disposed());
    kept->qz_disposeCTFBMD = false;
    kept->dispose();
    EXPECT_FALSE(pixels->disposed());
    auto released = Texture::fromBitmapData(bitmap(5, 3), false);
    released->dispose(); // without lost-context handling the padded copy went at once
    EXPECT_FALSE(released->qz_bmdData);
}

TEST(TextureSmoothingNames, AreCaseSensitive)
{
    EXPECT_TRUE(TextureSmoothing::isValid("bilinear"));
    EXPECT_TRUE(TextureSmoothing::isValid("none"));
    EXPECT_TRUE(TextureSmoothing::isValid("trilinear"));
    // Only the exact names count: neither another case nor "linear", a mere part of two valid
    // names, is accepted.
    EXPECT_FALSE(TextureSmoothing::isValid("Bilinear"));
    EXPECT_FALSE(TextureSmoothing::isValid("linear"));
    EXPECT_FALSE(TextureSmoothing::isValid(""));
}

TEST_F(Textures, ALostContextIsRebuiltFromTheKeptSource)
{
    // Has to be on before the textures are made, or they would keep no source to be rebuilt from.
    engine::core::RenderContext::setHandleLostContext(true);
    // The setting is static and would carry over into later tests. The destructor resets it even
    // when a failing ASSERT leaves the test early.
    struct Restore {
        ~Restore() { engine::core::RenderContext::setHandleLostContext(false); }
    } restore;
    platform::BitmapData picture(4, 4, true, 0xFF00FF00);
    auto ctf = Texture::fromCtfData(testing_render::rawCtf(picture));
    auto bitmapTexture = Texture::fromBitmapData(bitmap(4, 4), true);
    auto target = Texture::empty(4, 4);
    const auto oldCtf = ctf->base();

    gpu->loseContext();
    ASSERT_TRUE(ctf->base());
    EXPECT_NE(ctf->base(), oldCtf);
    // The texture object stays the same and only its GPU texture is replaced, now owned by the new
    // context. Whoever holds the texture has to call base() again after a loss.
    EXPECT_EQ(ctf->base()->owner(), gpu->context.get());
    EXPECT_EQ(gpu->device()->resource(ctf->base()->id())->compressedUploads, 1);
    ASSERT_TRUE(bitmapTexture->base());
    // The mip levels are made again too: 4, 2 and 1 pixels are three levels, so three bits are
    // set.
    EXPECT_EQ(gpu->device()->resource(bitmapTexture->base()->id())->levelsUploaded, 0x7u);
    EXPECT_FALSE(target->base()->belongsTo(*gpu->context)); // nothing kept, nothing remade

    // Disposed textures stop listening.
    ctf->dispose();
    gpu->loseContext();
    // Either outcome will do: the old GPU texture is still the disposed one, or at least nothing
    // was made for the new context.
    EXPECT_TRUE(ctf->base()->disposed() || ctf->base()->owner() != gpu->context.get());
}
