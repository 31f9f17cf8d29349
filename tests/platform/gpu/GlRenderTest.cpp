// Pixels drawn through the headless OpenGL ES backend and read back.
#include "CtfBytes.h"
#include "GpuFixture.h"
#include "base/Error.h"

#include <cmath>

using namespace gputest;
using namespace bytecode;

namespace {

// Pixels are drawn into a 64 x 64 back buffer, read back as a bitmap and compared with the
// expected colours, within 2 steps on red, green and blue and ignoring alpha. The tests call
// start() and then QZ_NEED_GPU, which leaves the test when no context came up, so the context and
// buffers may be used only after both. The quad helpers refill one shared vertex buffer and take
// their programs from a cache keyed by byte code. Blend factors, culling and the scissor rectangle
// stay on the context between draws, so a test that changes them has to put them back before a
// draw that must not feel them.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF,
                   kBlack = 0xFF000000;

// A 2 x 2 picture: red, green over blue, white.
BitmapData quadrants()
{
    BitmapData b(2, 2, true, 0);
    b.fillRect(base::Rectangle{0, 0, 1, 1}, kRed);
    b.fillRect(base::Rectangle{1, 0, 1, 1}, kGreen);
    b.fillRect(base::Rectangle{0, 1, 1, 1}, kBlue);
    b.fillRect(base::Rectangle{1, 1, 1, 1}, kWhite);
    return b;
}

// Samples the middle of each 16 x 16 quarter of a 32 x 32 quad drawn at the origin. The points lie
// 8 pixels from the seam at 16, so a small rasterisation difference at an edge cannot change the
// result.
void expectQuadrants(const BitmapData& shot, uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br)
{
    EXPECT_PIXEL(shot, 8, 8, tl);
    EXPECT_PIXEL(shot, 24, 8, tr);
    EXPECT_PIXEL(shot, 8, 24, bl);
    EXPECT_PIXEL(shot, 24, 24, br);
}

} // namespace

TEST_F(Gpu, ColouredQuadLandsWhereTheStageSaysFromTheTopLeft)
{
    start();
    QZ_NEED_GPU(stage, why);
    ctx->clear(0, 0, 0, 1);
    // The quad covers x 8 to 23 and y 8 to 39, so the checks below pair the last pixel inside with
    // the first one outside. Its place is uneven on purpose for y: flipped vertically it would
    // fill rows 24 to 55 and leave (8, 8) black.
    fillQuad(8, 8, 16, 32, kRed);
    BitmapData shot = read();
    EXPECT_PIXEL(shot, 8, 8, kRed);
    EXPECT_PIXEL(shot, 23, 39, kRed);
    EXPECT_PIXEL(shot, 7, 8, kBlack);
    EXPECT_PIXEL(shot, 8, 7, kBlack);
    EXPECT_PIXEL(shot, 24, 39, kBlack);
    EXPECT_PIXEL(shot, 23, 40, kBlack);
    EXPECT_PIXEL(shot, 40, 50, kBlack);
    EXPECT_NE(ctx->driverInfo().find("OpenGL ES 3"), std::string::npos) << ctx->driverInfo();
}

TEST_F(Gpu, BitmapTextureKeepsItsOrientation)
{
    start();
    QZ_NEED_GPU(stage, why);
    auto tex = ctx->createTexture(2, 2, "bgra", false);
    tex->uploadFromBitmapData(quadrants());
    ctx->clear(0, 0, 0, 1);
    // Two texels over 32 pixels give each texel 16 pixels, and nearest filtering keeps the colours
    // unmixed. A vertical flip would swap red with blue and green with white.
    textureQuad(tex, 0, 0, 32, 32, kNearest);
    expectQuadrants(read(), kRed, kGreen, kBlue, kWhite);
}

TEST_F(Gpu, RawBgraBytesUploadAsTheyAre)
{
    start();
    QZ_NEED_GPU(stage, why);
    auto tex = ctx->createTexture(2, 2, "bgra", false);
    // B, G, R, A per pixel, after two bytes of something else.
    const std::vector<uint8_t> bytes = {9, 9, 0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 255, 255, 255};
    // The offset of 2 skips the two leading 9s and leaves 16 bytes, four pixels of four bytes. The
    // first, 0, 0, 255, 255, is opaque red; starting at byte 0 would shift every channel. The last
    // argument is the mip level.
    tex->uploadFromByteArray(bytes, 2, 0);
    ctx->clear(0, 0, 0, 1);
    textureQuad(tex, 0, 0, 32, 32, kNearest);
    expectQuadrants(read(), kRed, kGreen, kBlue, kWhite);
}

// Runs the fixture once per parameter value: true asks the stage to decode compressed blocks on
// the CPU, false lets the driver take them as they are.
class CompressedTextures : public Gpu, public ::testing::WithParamInterface<bool> {};

TEST_P(CompressedTextures, Dxt1AndDxt5DrawTheirBlocks)
{
    using namespace ctfbytes;
    const bool cpu = GetParam();
    start(GpuOptions{cpu});
    QZ_NEED_GPU(stage, why);
    // With the CPU path forced, the context must not report native support. Without it, a driver
    // lacking the formats would fall back to the CPU path, which the other parameter value covers,
    // so the test is skipped and does not pass under the wrong name.
    if (cpu)
        EXPECT_FALSE(ctx->nativeCompressedTextures());
    else if (!ctx->nativeCompressedTextures())
        GTEST_SKIP() << "Skipped: this GPU has no S3TC, so only the CPU path runs";

    const uint16_t red = rgb565(255, 0, 0), green = rgb565(0, 255, 0), blue = rgb565(0, 0, 255);
    // 8 x 8 = four blocks in rows: red, green / blue, then a block of transparent black (three-colour
    // mode, every index 3). Levels 4 x 4 and below are white.
    auto white1 = dxt1(0xFFFF, 0, 0);
    // A block covers 4 x 4 pixels, so the 8 x 8 level needs four, while the 4, 2 and 1 pixel
    // levels take one each. That makes the list four entries long, from the largest level down.
    // The colour blocks use index 0 throughout and so show their first colour alone.
    auto dxt1Body = ctf(2, 3, 3,
                        {concat({dxt1(red, 0, 0), dxt1(green, 0, 0), dxt1(blue, 0, 0), dxt1(0, 0xFFFF, 0xFFFFFFFF)}),
                         white1, white1, white1});
    // The same with alpha: the last block is white at alpha 128.
    auto white5 = dxt5(255, 255, 0, 0xFFFF, 0, 0);
    auto dxt5Body = ctf(4, 3, 3,
                        {concat({dxt5(255, 255, 0, red, 0, 0), dxt5(255, 255, 0, green, 0, 0),
                                 dxt5(255, 255, 0, blue, 0, 0), dxt5(128, 128, 0, 0xFFFF, 0, 0)}),
                         white5, white5, white5});

    // The block colours are not multiplied by their alpha, so the blend has to do it. In the first
    // picture the transparent block lets the grey clear colour through; in the second, white at
    // alpha 128 over black gives 255 * 128 / 255 = 128, which is 0x80 again.
    ctx->setBlendFactors("sourceAlpha", "oneMinusSourceAlpha");
    auto t1 = ctx->createTexture(8, 8, "compressed", false);
    t1->uploadCompressedTextureFromByteArray(dxt1Body, 0);
    ctx->clear(0.5, 0.5, 0.5, 1);
    textureQuad(t1, 0, 0, 32, 32, samplerWord(BC::SAMPLER_FILTER_NEAREST, BC::SAMPLER_MIPMAP_NONE, BC::SAMPLER_REPEAT_CLAMP, BC::SAMPLER_FORMAT_DXT1));
    expectQuadrants(read(), kRed, kGreen, kBlue, 0xFF808080);

    auto t5 = ctx->createTexture(8, 8, "compressedAlpha", false);
    t5->uploadCompressedTextureFromByteArray(dxt5Body, 0, true);
    // Work posted to the loop is run before the draw, so whatever this upload leaves pending, its
    // third argument being true, is done by the time the texture is sampled.
    PostToLoop::runPending();
    ctx->clear(0, 0, 0, 1);
    textureQuad(t5, 0, 0, 32, 32, samplerWord(BC::SAMPLER_FILTER_NEAREST, BC::SAMPLER_MIPMAP_NONE, BC::SAMPLER_REPEAT_CLAMP, BC::SAMPLER_FORMAT_DXT5));
    expectQuadrants(read(), kRed, kGreen, kBlue, 0xFF808080);

    // The smaller levels were uploaded too: minified with mip mapping the texture is white.
    ctx->clear(0, 0, 0, 1);
    // Eight texels on two pixels is four texels per pixel, and log2(4) selects level 2, which is
    // white. Sampling level 0 here would give the red block instead.
    textureQuad(t5, 0, 0, 2, 2, samplerWord(BC::SAMPLER_FILTER_NEAREST, BC::SAMPLER_MIPMAP_NEAREST, BC::SAMPLER_REPEAT_CLAMP, BC::SAMPLER_FORMAT_DXT5));
    EXPECT_PIXEL(read(), 0, 0, kWhite);
}

// The generator names each run after its parameter, so a failure shows in the test name which
// decoding path it came from.
INSTANTIATE_TEST_SUITE_P(NativeAndCpu, CompressedTextures, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CpuDecoded" : "Native"; });

TEST_F(Gpu, AlphaBlendingStraightAndPremultiplied)
{
    start();
    QZ_NEED_GPU(stage, why);
    // Straight alpha from vertex colours.
    ctx->clear(0, 0, 1, 1);
    ctx->setBlendFactors("sourceAlpha", "oneMinusSourceAlpha");
    // Alpha 0x80 is 128 / 255, so red becomes 255 * 128 / 255 = 128 (0x80) and the blue behind it
    // keeps 255 * 127 / 255 = 127 (0x7F).
    fillQuad(0, 0, 32, 32, 0x80FF0000);
    EXPECT_PIXEL(read(), 10, 10, 0xFF80007F);

    // A bitmap's straight pixels are premultiplied on upload, so "one" is the right source factor.
    auto tex = ctx->createTexture(1, 1, "bgra", false);
    tex->uploadFromBitmapData(BitmapData(1, 1, true, 0x80FF0000));
    ctx->clear(0, 0, 1, 1);
    // The stored red is already 128, so a factor of "one" gives the same 0x80 as above. Keeping
    // "sourceAlpha" would apply alpha twice and leave about 64.
    ctx->setBlendFactors("one", "oneMinusSourceAlpha");
    textureQuad(tex, 0, 0, 32, 32, kNearest);
    BitmapData shot = read();
    EXPECT_PIXEL(shot, 10, 10, 0xFF80007F);
    // This point is outside the 32 x 32 quad and shows that the clear colour was left alone there.
    EXPECT_PIXEL(shot, 40, 40, kBlue);

    // Additive.
    ctx->clear(0.25, 0, 0, 1);
    ctx->setBlendFactors("one", "one");
    // Red adds up to 0.25 * 255 + 0x40, about 128 (0x80), and blue goes from 0 to 0x40. Both
    // factors are "one", so nothing is scaled.
    fillQuad(0, 0, 32, 32, 0xFF400040);
    EXPECT_PIXEL(read(), 10, 10, 0xFF800040);
}

TEST_F(Gpu, ScissorRectangleHasTheTopLeftOriginOnEveryTarget)
{
    start();
    QZ_NEED_GPU(stage, why);
    // The rectangle 10, 5, 20, 30 keeps x 10 to 29 and y 5 to 34, and these points sit on both
    // sides of its corners. Measured from the bottom left it would keep rows 29 to 58, and (10, 5)
    // would be black. The trace tells which target failed, as both use the same checks.
    auto check = [&](const BitmapData& shot, const char* where) {
        SCOPED_TRACE(where);
        EXPECT_PIXEL(shot, 10, 5, kGreen);
        EXPECT_PIXEL(shot, 29, 34, kGreen);
        EXPECT_PIXEL(shot, 9, 5, kBlack);
        EXPECT_PIXEL(shot, 10, 4, kBlack);
        EXPECT_PIXEL(shot, 30, 34, kBlack);
        EXPECT_PIXEL(shot, 29, 35, kBlack);
    };

    ctx->clear(0, 0, 0, 1);
    ctx->setScissorRectangle(base::Rectangle{10, 5, 20, 30});
    fillQuad(0, 0, kSize, kSize, kGreen);
    ctx->setScissorRectangle(std::nullopt);
    check(read(), "back buffer");

    auto target = ctx->createTexture(kSize, kSize, "bgra", true);
    ctx->setRenderToTexture(target);
    ctx->setScissorRectangle(base::Rectangle{10, 5, 20, 30});
    ctx->clear(0, 0, 0, 1); // clearing ignores the scissor rectangle
    fillQuad(0, 0, kSize, kSize, kGreen);
    // The rectangle is lifted before the texture is copied to the back buffer, so the black
    // margins checked afterwards come from the drawing into the texture and not from clipping the
    // copy.
    ctx->setScissorRectangle(std::nullopt);
    ctx->setRenderToBackBuffer();
    // White occurs nowhere in the expected picture, so a part the textured quad fails to cover
    // cannot pass for black.
    ctx->clear(1, 1, 1, 1);
    textureQuad(target, 0, 0, kSize, kSize, kNearest);
    check(read(), "texture");

    // An empty rectangle clips everything away.
    ctx->clear(0, 0, 0, 1);
    // A width of 0 must mean that nothing is drawn, not that there is no rectangle. The sampled
    // point (10, 15) is on its left edge and within its rows, so a rectangle even one pixel wide
    // would turn it green.
    ctx->setScissorRectangle(base::Rectangle{10, 10, 0, 20});
    fillQuad(0, 0, kSize, kSize, kGreen);
    ctx->setScissorRectangle(std::nullopt);
    EXPECT_PIXEL(read(), 10, 15, kBlack);
}

TEST_F(Gpu, RenderToTextureRoundTripKeepsBothAxes)
{
    start();
    QZ_NEED_GPU(stage, why);
    // An asymmetric picture: no flip or mirror of it equals itself.
    auto picture = [&] {
        ctx->clear(0, 0, 0, 1);
        fillQuad(4, 4, 16, 8, kRed);
        fillQuad(40, 30, 8, 20, kGreen);
        fillQuad(2, 50, 6, 6, kBlue);
    };
    // The same picture is drawn straight to the back buffer first and serves as the reference. The
    // three spot checks make sure that the reference itself is the right way up, since two equally
    // flipped pictures would also match.
    picture();
    BitmapData direct = read();
    EXPECT_PIXEL(direct, 10, 6, kRed);
    EXPECT_PIXEL(direct, 44, 45, kGreen);
    EXPECT_PIXEL(direct, 4, 52, kBlue);

    auto target = ctx->createTexture(kSize, kSize, "bgra", true);
    ctx->setRenderToTexture(target);
    picture();
    ctx->setRenderToBackBuffer();
    ctx->clear(1, 1, 1, 1);
    // Texture and back buffer are both 64 x 64, so nearest filtering maps one texel to one pixel
    // and the copy should match exactly.
    textureQuad(target, 0, 0, kSize, kSize, kNearest);
    BitmapData viaTexture = read();

    // Counts mismatches over the whole picture, so that one number shows how far off it is: a flip
    // moves the red bar from rows 4 to 11 to rows 52 to 59 and gives hundreds, where stopping at
    // the first would tell nothing.
    int differing = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x)
            differing += !nearRgb(direct.getPixel32(x, y), viaTexture.getPixel32(x, y));
    }
    EXPECT_EQ(differing, 0);
}

// Flipping y for a target also reverses the winding of its triangles, so the face to cull has to
// be chosen per target. Each pass draws one culled quad into the texture and one into the back
// buffer, and both must agree.
TEST_F(Gpu, CullingFollowsThePictureOnEveryTarget)
{
    start();
    QZ_NEED_GPU(stage, why);
    // The engine's quads wind clockwise as seen: they are front faces.
    auto target = ctx->createTexture(kSize, kSize, "bgra", true);
    for (const char* cull : {"front", "back"}) {
        SCOPED_TRACE(cull);
        // Culling "back" keeps the front-facing quad, culling "front" removes it. The comparison
        // goes through std::string because comparing two char pointers would compare addresses.
        uint32_t expected = std::string(cull) == "back" ? kRed : kBlack;
        ctx->setRenderToTexture(target);
        ctx->clear(0, 0, 0, 1);
        ctx->setCulling(cull);
        fillQuad(0, 0, 32, 32, kRed);
        // Culling is on only around the quad under test. Left at "front" it would also remove the
        // textured quad that copies the target, and the texture's result could not be seen.
        ctx->setCulling("none");
        ctx->setRenderToBackBuffer();
        ctx->clear(0, 0, 0, 1);
        textureQuad(target, 0, 0, kSize, kSize, kNearest);
        ctx->setCulling(cull);
        fillQuad(32, 32, 32, 32, kRed);
        ctx->setCulling("none");
        BitmapData shot = read();
        EXPECT_PIXEL(shot, 10, 10, expected); // drawn in the texture
        EXPECT_PIXEL(shot, 40, 40, expected); // drawn in the back buffer
    }
}

TEST_F(Gpu, SamplerStateOfTheProgramAppliesOnEachDraw)
{
    start();
    QZ_NEED_GPU(stage, why);
    // Level 0 red, every smaller level green.
    auto tex = ctx->createTexture(64, 64, "bgra", false);
    // A 64 x 64 texture has seven levels, 64 down to 1 pixel, and level 6 is 64 >> 6 = 1. All are
    // filled, since GLES treats a texture with gaps in its chain as incomplete when mip mapping is
    // on.
    for (uint32_t level = 0; level < 7; ++level) {
        int side = 64 >> level;
        tex->uploadFromBitmapData(BitmapData(side, side, true, level == 0 ? kRed : kGreen), level);
    }
    ctx->clear(0, 0, 0, 1);
    // Each quad squeezes 64 texels into 8 pixels, and log2(8) picks level 3, which is green. The
    // first draw has mip mapping off and stays on the red level 0. One texture serves all three,
    // so the sampler state has to change from draw to draw with the program.
    textureQuad(tex, 0, 0, 8, 8, samplerWord(BC::SAMPLER_FILTER_LINEAR, BC::SAMPLER_MIPMAP_NONE, BC::SAMPLER_REPEAT_CLAMP));
    textureQuad(tex, 16, 0, 8, 8, samplerWord(BC::SAMPLER_FILTER_LINEAR, BC::SAMPLER_MIPMAP_NEAREST, BC::SAMPLER_REPEAT_CLAMP));
    textureQuad(tex, 32, 0, 8, 8, samplerWord(BC::SAMPLER_FILTER_NEAREST, BC::SAMPLER_MIPMAP_LINEAR, BC::SAMPLER_REPEAT_CLAMP));
    BitmapData shot = read();
    EXPECT_PIXEL(shot, 4, 4, kRed);
    EXPECT_PIXEL(shot, 20, 4, kGreen);
    EXPECT_PIXEL(shot, 36, 4, kGreen);

    // Texture coordinates 0..2: repeat shows the picture twice, clamp stretches its last column.
    auto pic = ctx->createTexture(2, 2, "bgra", false);
    pic->uploadFromBitmapData(quadrants());
    ctx->clear(0, 0, 0, 1);
    // Pixel 20 has u = 20.5 / 32 * 2, about 1.28. Repeating turns that into 0.28, the red left
    // column. Pixel 52 in the next quad has the same u, but clamping holds it at the right edge,
    // which is green.
    textureQuad(pic, 0, 0, 32, 32, samplerWord(BC::SAMPLER_FILTER_NEAREST, BC::SAMPLER_MIPMAP_NONE, BC::SAMPLER_REPEAT_REPEAT), 0, 0, 2, 1);
    textureQuad(pic, 32, 0, 32, 32, samplerWord(BC::SAMPLER_FILTER_NEAREST, BC::SAMPLER_MIPMAP_NONE, BC::SAMPLER_REPEAT_CLAMP), 0, 0, 2, 1);
    shot = read();
    EXPECT_PIXEL(shot, 20, 4, kRed);
    EXPECT_PIXEL(shot, 52, 4, kGreen);

    // Linear filtering between red and green.
    ctx->clear(0, 0, 0, 1);
    // u runs from the centre of the left texel (0.25) to that of the right one (0.75), and v stays
    // on the centre of the top row so that no blue or white mixes in. At pixel 16 the green share
    // is 0.5 + 1/64, giving green 131 and red 124, or 0x83 and 0x7C.
    textureQuad(pic, 0, 0, 32, 32, samplerWord(BC::SAMPLER_FILTER_LINEAR, BC::SAMPLER_MIPMAP_NONE, BC::SAMPLER_REPEAT_CLAMP), 0.25, 0.25, 0.75,
                0.25);
    // Pixel 16's centre lies 1/64 of a texel past the midpoint.
    uint32_t mid = read().getPixel32(16, 4);
    EXPECT_TRUE(nearRgb(mid, 0xFF7C8300, 2)) << hex(mid);
}

TEST_F(Gpu, BitmapLargerThanItsTextureIsScaledToFit)
{
    start();
    QZ_NEED_GPU(stage, why);
    // As when a texture is granted at half the size asked for: the whole picture still shows.
    BitmapData big(4, 4, true, 0);
    big.fillRect(base::Rectangle{0, 0, 2, 2}, kRed);
    big.fillRect(base::Rectangle{2, 0, 2, 2}, kGreen);
    big.fillRect(base::Rectangle{0, 2, 2, 2}, kBlue);
    big.fillRect(base::Rectangle{2, 2, 2, 2}, kWhite);
    auto tex = ctx->createTexture(2, 2, "bgra", false);
    // Each 2 x 2 block of the bitmap has to end up as one texel. Cropping would keep the top left
    // block alone and turn the whole quad red.
    tex->uploadFromBitmapData(big);
    ctx->clear(0, 0, 0, 1);
    textureQuad(tex, 0, 0, 32, 32, kNearest);
    expectQuadrants(read(), kRed, kGreen, kBlue, kWhite);
}

TEST_F(Gpu, EveryStandardImageProgramCompiles)
{
    start();
    QZ_NEED_GPU(stage, why);
    int made = 0;
    for (bool tinted : {true, false}) {
        for (uint32_t wrap : {BC::SAMPLER_REPEAT_REPEAT, BC::SAMPLER_REPEAT_CLAMP}) {
            for (bool mip : {true, false}) {
                for (int smoothing = 0; smoothing < 3; ++smoothing) {
                    for (uint32_t format : {BC::SAMPLER_FORMAT_RGBA, BC::SAMPLER_FORMAT_DXT1, BC::SAMPLER_FORMAT_DXT5}) {
                        // Smoothing 0 is nearest, 1 is linear within a level and 2 also blends
                        // between levels. With mip mapping off, 1 and 2 give the same sampler
                        // word.
                        uint32_t filter = smoothing == 0 ? BC::SAMPLER_FILTER_NEAREST : BC::SAMPLER_FILTER_LINEAR;
                        uint32_t mipFilter = !mip ? BC::SAMPLER_MIPMAP_NONE : smoothing == 2 ? BC::SAMPLER_MIPMAP_LINEAR : BC::SAMPLER_MIPMAP_NEAREST;
                        auto p = ctx->createProgram();
                        EXPECT_NO_THROW(p->upload(imageVertex(tinted),
                                                  imageFragment(tinted, samplerWord(filter, mipFilter, wrap, format))));
                        ++made;
                    }
                }
            }
        }
    }
    // 2 tints * 2 wraps * 2 mip settings * 3 smoothings * 3 formats = 72. The counter also rises
    // after a failed upload, so this guards the loops and not the compilation.
    EXPECT_EQ(made, 72);
}

TEST_F(Gpu, TranslatedOpcodesComputeWhatTheyShould)
{
    start();
    QZ_NEED_GPU(stage, why);
    // oc = op(fc0, fc1) * 0.5 + 0.5, so results from -1 to 1 can be read back.
    struct Case {
        const char* name;
        Op opcode;
        // Loaded into fc0 and fc1. Opcodes with a single operand ignore b, which is then left at
        // zeros.
        std::array<double, 4> a, b;
        std::array<double, 3> expected;
        std::array<double, 8> moreRows = {}; // fc2, fc3 for the matrix opcodes
    };
    const double pi = 3.14159265358979;
    // Several inputs pin down an edge: frc of -0.25 is 0.75, as x - floor(x), and pow of -0.25
    // works on the absolute value. A 9 in w must not count: nrm of 3, 4, 0 has length 5 and gives
    // 0.6, 0.8, 0 only if w is left out.
    const Case cases[] = {
        {"add", Op::ADD, {0.25, 0.5, -1, 1}, {0.25, -0.25, 0.5, 0}, {0.5, 0.25, -0.5}},
        {"sub", Op::SUB, {0.25, 0.5, -1, 1}, {0.25, -0.25, -0.5, 0}, {0, 0.75, -0.5}},
        {"mul", Op::MUL, {0.5, -0.5, 2, 1}, {0.5, 0.5, 0.25, 1}, {0.25, -0.25, 0.5}},
        {"div", Op::DIV, {0.5, -0.5, 0.75, 1}, {2, 2, 1.5, 1}, {0.25, -0.25, 0.5}},
        {"rcp", Op::RCP, {2, -4, 1, 1}, {}, {0.5, -0.25, 1}},
        {"min", Op::MIN, {0.5, -0.5, 0.25, 1}, {0.25, 0, 0.75, 1}, {0.25, -0.5, 0.25}},
        {"max", Op::MAX, {0.5, -0.5, 0.25, 1}, {0.25, 0, 0.75, 1}, {0.5, 0, 0.75}},
        {"frc", Op::FRC, {1.25, 2.5, -0.25, 1}, {}, {0.25, 0.5, 0.75}},
        {"sqt", Op::SQT, {0.25, 0.64, 1, 1}, {}, {0.5, 0.8, 1}},
        {"rsq", Op::RSQ, {4, 1, 16, 1}, {}, {0.5, 1, 0.25}},
        {"pow", Op::POW, {0.25, -0.25, 0.5, 1}, {0.5, 0.5, 2, 1}, {0.5, 0.5, 0.25}},
        {"log", Op::LOG, {2, 1, 1.41421356, 1}, {}, {1, 0, 0.5}},
        {"exp", Op::EXP, {0, -1, -2, 1}, {}, {1, 0.5, 0.25}},
        {"nrm", Op::NRM, {3, 4, 0, 9}, {}, {0.6, 0.8, 0}},
        {"sin", Op::SIN, {0, pi / 2, -pi / 6, 1}, {}, {0, 1, -0.5}},
        {"cos", Op::COS, {0, pi / 3, pi, 1}, {}, {1, 0.5, -1}},
        {"crs", Op::CRS, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1}},
        {"dp3", Op::DP3, {0.5, 0.5, 0.5, 9}, {0.2, 0.2, 0.6, 9}, {0.5, 0.5, 0.5}},
        {"dp4", Op::DP4, {0.5, 0.5, 0.5, 0.5}, {0.2, 0.2, 0.2, -0.2}, {0.2, 0.2, 0.2}},
        {"abs", Op::ABS, {-0.5, 0.25, -1, 1}, {}, {0.5, 0.25, 1}},
        {"neg", Op::NEG, {-0.5, 0.25, -1, 1}, {}, {0.5, -0.25, 1}},
        {"sat", Op::SAT, {-1, 0.5, 2, 1}, {}, {0, 0.5, 1}},
        {"sge", Op::SGE, {0.5, 0.5, 0.2, 1}, {0.5, 0.4, 0.3, 1}, {1, 1, 0}},
        {"slt", Op::SLT, {0.5, 0.5, 0.2, 1}, {0.5, 0.4, 0.3, 1}, {0, 0, 1}},
        {"seq", Op::SEQ, {0.5, 0.25, 1, 1}, {0.5, 0.5, 1, 1}, {1, 0, 1}},
        {"sne", Op::SNE, {0.5, 0.25, 1, 1}, {0.5, 0.5, 1, 1}, {0, 1, 0}},
        {"sgn", Op::SGN, {-2, 0, 3, 1}, {}, {-1, 0, 1}},
        // Matrix rows fc1, fc2, fc3 (and fc4): the result is the rows' dot products with fc0.
        {"m33", Op::M33, {1, 0.5, 0.25, 9}, {1, 0, 0, 9}, {1, 0.5, -0.25}, {0, 1, 0, 9, 0, 0, -1, 9}},
        {"m34", Op::M34, {1, 0.5, 0.25, 1}, {0, 0, 0, 0.5}, {0.5, 0.5, 0}, {0, 1, 0, 0, 0, 0, 0, 0}},
        {"m44", Op::M44, {1, 0.5, 0.25, 1}, {0.5, 0, 0, 0}, {0.5, -0.5, 0.25}, {0, -1, 0, 0, 0, 0, 1, 0}},
    };
    ctx->setBlendFactors("one", "zero");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The opcode's result goes to ft0, is multiplied by fc5 and has fc5 added. With 0.5 in fc5
        // a result of -0.25 leaves as 0.375, where the raw negative would be cut to 0 in the back
        // buffer.
        auto fp = Program(true)
                      .op(c.opcode, dft(0), fc(0), fc(1))
                      .op(Op::MUL, dft(0), ft(0), fc(5))
                      .op(Op::ADD, doc(), ft(0), fc(5))
                      .bytes;
        auto p = ctx->createProgram();
        p->upload(quadVertex(), fp);
        // Six registers of four values: fc0 at 0, fc1 at 4, fc2 and fc3 at 8 to 15, fc4 at 16 and
        // fc5 at 20.
        std::vector<double> constants(6 * 4, 0.0);
        for (int i = 0; i < 4; ++i) {
            constants[size_t(i)] = c.a[size_t(i)];
            constants[size_t(4 + i)] = c.b[size_t(i)];
            constants[size_t(20 + i)] = 0.5;
        }
        for (int i = 0; i < 8; ++i)
            constants[size_t(8 + i)] = c.moreRows[size_t(i)];
        if (c.opcode == Op::M44 || c.opcode == Op::M34)
            constants[16] = constants[17] = constants[18] = constants[19] = 0; // fc4, the fourth row
        ctx->setProgramConstantsFromVector("fragment", 0, constants);
        ctx->clear(0, 0, 0, 1);
        // The buffers are bound by hand because fillQuad() would select its own program. Each
        // vertex holds eight values, with the position at 0 and the colour at 2.
        setQuad(0, 0, kSize, kSize, kWhite);
        ctx->setProgram(p);
        ctx->setVertexBufferAt(0, vb, 0, "float2");
        ctx->setVertexBufferAt(1, vb, 2, "float4");
        ctx->drawTriangles(ib);
        uint32_t got = read().getPixel32(32, 32);
        for (int k = 0; k < 3; ++k) {
            // The same mapping as in the program, on the 0 to 255 scale: 0.5 becomes 0.75 * 255 =
            // 191.25. Component 0 is red at shift 16, 1 is green at 8 and 2 is blue at 0.
            double expected = (c.expected[size_t(k)] * 0.5 + 0.5) * 255;
            EXPECT_NEAR(double(channel(got, 16 - 8 * k)), expected, 2.5) << "component " << k << " of " << hex(got);
        }
    }
}

TEST_F(Gpu, KilDiscardsNegativeFragments)
{
    start();
    QZ_NEED_GPU(stage, why);
    // kil on fc0.x, then the vertex colour.
    auto fp = Program(true).noDest(Op::KIL, fc(0).s("x")).op(Op::MOV, doc(), v(0)).bytes;
    auto p = ctx->createProgram();
    p->upload(quadVertex(), fp);
    // At -0.5 each fragment is discarded and the black clear colour stays; at 0.5 the quad is
    // drawn in red.
    for (double x : {-0.5, 0.5}) {
        const double c[4] = {x, 0, 0, 0};
        ctx->setProgramConstantsFromVector("fragment", 0, c);
        ctx->clear(0, 0, 0, 1);
        setQuad(0, 0, kSize, kSize, kRed);
        ctx->setProgram(p);
        ctx->setVertexBufferAt(0, vb, 0, "float2");
        ctx->setVertexBufferAt(1, vb, 2, "float4");
        ctx->drawTriangles(ib);
        EXPECT_PIXEL(read(), 32, 32, x < 0 ? kBlack : kRed);
    }
}

TEST_F(Gpu, LostContextIsReplacedByAWorkingOne)
{
    start();
    QZ_NEED_GPU(stage, why);
    // Holding on to the old context lets the test call it after the loss and compare it with its
    // successor.
    auto old = ctx;
    auto oldTexture = ctx->createTexture(4, 4, "bgra", false);
    int created = 0;
    stage->addEventListener(Event::CONTEXT3D_CREATE, [&] { ++created; });
    stage->simulateContextLoss();
    EXPECT_EQ(old->driverInfo(), "Disposed");
    EXPECT_THROW(old->clear(), base::Error);
    oldTexture->dispose(); // harmless
    vb.reset();
    ib.reset();
    // The cache is keyed by byte code, so fillQuad() would otherwise find a program made by the
    // lost context. The buffers above are dropped for the same reason.
    programs.clear();
    // The replacement arrives through the loop, so the event count and context3D() are looked at
    // only after pending work has run.
    PostToLoop::runPending();
    EXPECT_EQ(created, 1);

    ctx = stage->context3D();
    ASSERT_NE(ctx, old);
    // The new context has none of the old one's state. The size, buffers, projection, vc0 and
    // blend factors that fillQuad() relies on are set again here, because start() would create
    // another stage.
    ctx->configureBackBuffer(kSize, kSize, 0, false);
    vb = ctx->createVertexBuffer(4, 8);
    ib = ctx->createIndexBuffer(6);
    const uint32_t idx[] = {0, 1, 2, 1, 3, 2};
    ib->uploadFromVector(idx, 0, 6);
    setProjection(kSize, kSize);
    const double alpha[4] = {1, 1, 1, 1};
    ctx->setProgramConstantsFromVector("vertex", 0, alpha, 1);
    ctx->setBlendFactors("one", "zero");
    ctx->clear(0, 0, 0, 1);
    fillQuad(0, 0, 16, 16, kGreen);
    EXPECT_PIXEL(read(), 8, 8, kGreen);
}

TEST_F(Gpu, TwoContextsDrawIndependently)
{
    start();
    QZ_NEED_GPU(stage, why);
    std::string why2;
    // why2 is declared before the stage because the error listener keeps a reference to it. One
    // context has already been made at this point, so failing to get a second is an error and no
    // reason to skip.
    auto other = headlessStage({}, why2);
    ASSERT_TRUE(other) << why2;
    auto octx = other->context3D();
    octx->configureBackBuffer(16, 16, 0, false);
    octx->clear(0, 1, 0, 1);
    // Both clears come before either read, so each call has to reach its own context. If they
    // shared one, the second clear would turn the first picture red.
    ctx->clear(1, 0, 0, 1);
    BitmapData a(16, 16, false, 0);
    octx->drawToBitmapData(a);
    EXPECT_PIXEL(a, 4, 4, kGreen);
    EXPECT_PIXEL(read(), 4, 4, kRed);
}
