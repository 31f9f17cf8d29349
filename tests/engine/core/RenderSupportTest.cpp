// The render support: matrices, blend mode, clipping, and how quads are gathered into draw calls.
#include "engine/core/RenderSupport.h"

#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/MatrixUtil.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::core::RenderSupport;
using engine::display::Image;
using engine::display::Quad;
using engine::display::Sprite;
using engine::textures::Texture;
using engine::textures::TextureAtlas;
using testing_render::GpuSession;

namespace {

class Support : public ::testing::Test {
protected:
    // Each test gets a fresh session, so the draws and commands it reads are its own. The size
    // matches the projection that frame() sets.
    void SetUp() override { gpu = GpuSession::recording(320, 240); }

    std::shared_ptr<Texture> texture(int side = 8)
    {
        // A new texture for every call, even at the same size, so two calls never share a batch.
        // Tests that want one shared keep the pointer.
        return Texture::fromBitmapData(std::make_shared<platform::BitmapData>(side, side, true, 0xFFFFFFFF), false);
    }
    // One frame of the tree, as the driver draws it; returns the draw calls made.
    int frame(RenderSupport& support, Sprite& root)
    {
        // Resets the matrices, the batch index and the draw count, so the number returned belongs
        // to this frame alone.
        support.nextFrame();
        support.setOrthographicProjection(0, 0, 320, 240);
        root.render(support, 1.0);
        // Quads are held back until something breaks the batch. Without this call the last batch
        // would be neither drawn nor counted.
        support.finishQuadBatch();
        return support.drawCount();
    }

    std::unique_ptr<GpuSession> gpu;
};

} // namespace

TEST_F(Support, BlendModeAutoKeepsTheCurrentOne)
{
    RenderSupport support;
    EXPECT_EQ(support.blendMode(), "normal");
    support.setBlendMode("add");
    // The value "auto" stands for whatever mode is in force, so it must leave "add" alone and not
    // fall back to "normal".
    support.setBlendMode("auto");
    EXPECT_EQ(support.blendMode(), "add");
}

TEST_F(Support, TheMatrixStack)
{
    RenderSupport support;
    EXPECT_THROW(support.popMatrix(), base::IllegalOperationError);
    EXPECT_EQ(support.modelViewMatrix(), base::Matrix());
    support.translateMatrix(10, 20);
    support.pushMatrix();
    support.scaleMatrix(2, 2);
    support.translateMatrix(1, 0); // in the scaled space: 2 pixels
    // The translation of 1 is scaled by 2 and added to the earlier 10, which gives 12. The pop
    // brings back 10.
    EXPECT_EQ(support.modelViewMatrix().tx, 12);
    support.popMatrix();
    EXPECT_EQ(support.modelViewMatrix().tx, 10);
    support.pushMatrix();
    support.pushMatrix();
    // Two pushes are still open here. A new frame drops them along with the matrix, so an
    // unbalanced frame cannot shift the next one.
    support.nextFrame();
    EXPECT_EQ(support.modelViewMatrix(), base::Matrix());
    EXPECT_THROW(support.popMatrix(), base::IllegalOperationError);
    EXPECT_EQ(support.modelViewMatrix(), base::Matrix()); // the refused pop changed nothing
}

TEST_F(Support, TheProjectionMapsTheStageOntoClipSpace)
{
    RenderSupport support;
    support.setOrthographicProjection(0, 0, 640, 960);
    const base::Matrix& p = support.projectionMatrix();
    // Clip space has y pointing up, so the stage's top left corner is (-1, 1) and its bottom right
    // corner (1, -1).
    EXPECT_EQ(engine::utils::MatrixUtil::transformCoords(p, 0, 0), (base::Point{-1, 1}));
    EXPECT_EQ(engine::utils::MatrixUtil::transformCoords(p, 640, 960), (base::Point{1, -1}));
    support.translateMatrix(320, 480);
    // The origin moved by (320, 480) is the middle of a 640 x 960 stage, hence 2 * 320 / 640 - 1 =
    // 0 across, and likewise down.
    const base::Point centre = engine::utils::MatrixUtil::transformCoords(support.mvpMatrix(), 0, 0);
    EXPECT_EQ(centre, (base::Point{0, 0}));
    EXPECT_EQ(support.mvpMatrix3D().rawData()[12], 0);
}

TEST_F(Support, ScissorRectanglesStayInsideTheTarget)
{
    RenderSupport support;
    support.configureBackBuffer(320, 240, 0, false);
    support.setOrthographicProjection(0, 0, 320, 240);
    const struct {
        const char* why;
        base::Rectangle rect;
        // The expected scissor after clamping. For (-50, -10, 100, 40) the right edge is 50 and
        // the bottom 30, so (0, 0, 50, 30) remains. A rectangle wholly outside collapses to zero
        // size at the nearest edge.
        base::Rectangle pixels;
    } cases[] = {
        {"inside", {10, 20, 100, 50}, {10, 20, 100, 50}},
        {"past the right and bottom", {300, 200, 100, 100}, {300, 200, 20, 40}},
        {"past the left and top", {-50, -10, 100, 40}, {0, 0, 50, 30}},
        {"wholly right of the target", {400, 10, 50, 50}, {320, 10, 0, 50}},
        {"wholly above the target", {10, -100, 50, 50}, {10, 0, 50, 0}},
        {"empty", {10, 10, 0, 20}, {10, 10, 0, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        support.setScissorRectangle(c.rect);
        const auto& state = gpu->context->state();
        // The scissor stays on even when the area is empty. Switching it off would draw everything
        // where nothing should show.
        EXPECT_TRUE(state.scissorOn);
        EXPECT_DOUBLE_EQ(state.scissor.x, c.pixels.x);
        EXPECT_DOUBLE_EQ(state.scissor.y, c.pixels.y);
        EXPECT_DOUBLE_EQ(state.scissor.width, c.pixels.width);
        EXPECT_DOUBLE_EQ(state.scissor.height, c.pixels.height);
    }
    // An empty rectangle reads back as none from the support, although the context still has a
    // scissor of zero area.
    EXPECT_FALSE(support.scissorRectangle()); // the last one was empty
    support.setScissorRectangle(base::Rectangle(1, 2, 3, 4));
    EXPECT_EQ(support.scissorRectangle(), base::Rectangle(1, 2, 3, 4));
    support.setScissorRectangle(std::nullopt);
    EXPECT_FALSE(support.scissorRectangle());
    EXPECT_FALSE(gpu->context->state().scissorOn);
}

TEST_F(Support, WithARenderTargetTheScissorUsesItsNativeSize)
{
    RenderSupport support;
    support.configureBackBuffer(320, 240, 0, false);
    // The texture is rounded up to powers of two, so 100 becomes 128 and 50 becomes 64.
    support.setRenderTarget(Texture::empty(100, 50, false, true, 1)); // 128 x 64 pixels
    support.setOrthographicProjection(0, 0, 100, 50);
    // The rectangle passes through the projection before it becomes pixels. It covers the whole
    // 100 x 50 projection, so it must cover the whole 128 x 64 target.
    support.setScissorRectangle(base::Rectangle(0, 0, 100, 50));
    EXPECT_DOUBLE_EQ(gpu->context->state().scissor.width, 128);
    EXPECT_DOUBLE_EQ(gpu->context->state().scissor.height, 64);
    support.setRenderTarget(nullptr);
    EXPECT_EQ(gpu->context->state().renderTarget, 0u);
}

TEST_F(Support, FinishingAnEmptyBatchDrawsNothing)
{
    RenderSupport support;
    // An empty batch must not advance the pool index either, or each needless finish would use up
    // a batch.
    support.finishQuadBatch();
    EXPECT_EQ(support.currentQuadBatchID(), 0);
    EXPECT_EQ(support.drawCount(), 0);
    EXPECT_TRUE(gpu->device()->draws().empty());
}

TEST_F(Support, EachTextureChangeIsADrawCallAndThePoolIsKept)
{
    RenderSupport support;
    auto root = base::make<Sprite>();
    // Each image gets a texture of its own, so no two neighbours can share a draw call.
    for (int i = 0; i < 32; ++i) root->addChild(base::make<Image>(texture()));
    EXPECT_EQ(frame(support, *root), 32);
    // Finishing a batch moves on to the next one, so 32 drawn batches leave a 33rd ready.
    EXPECT_GE(support.numQuadBatches(), 33u);
    const std::size_t pool = support.numQuadBatches();
    support.nextFrame();
    EXPECT_EQ(support.currentQuadBatchID(), 0);
    EXPECT_EQ(frame(support, *root), 32);
    // The second frame starts again at index 0 and fills the same batches, so the pool does not
    // grow.
    EXPECT_EQ(support.numQuadBatches(), pool);
}

TEST_F(Support, ImagesAlternatingBetweenTwoTexturesBreakTheBatch)
{
    RenderSupport support;
    auto a = texture(), b = texture();
    // The draw count is the number of runs of one texture: AABBAABBAA has five runs, so five
    // calls, although only two textures are in use.
    const struct {
        const char* order;
        int draws;
    } cases[] = {{"ABABABABAB", 10}, {"AAAAABBBBB", 2}, {"AABBAABBAA", 5}, {"AAAAAAAAAA", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        auto root = base::make<Sprite>();
        for (const char* p = c.order; *p; ++p) root->addChild(base::make<Image>(*p == 'A' ? a : b));
        EXPECT_EQ(frame(support, *root), c.draws);
    }
}

TEST_F(Support, AThousandImagesOfOneAtlasAreOneDrawCall)
{
    RenderSupport support;
    std::string xml = "<TextureAtlas>";
    // Sixteen regions of 16 x 16 in a 4 by 4 grid fill the 64 x 64 texture exactly.
    for (int i = 0; i < 16; ++i)
        xml += "<SubTexture name='p" + std::to_string(i) + "' x='" + std::to_string(16 * (i % 4)) + "' y='" +
               std::to_string(16 * (i / 4)) + "' width='16' height='16'/>";
    xml += "</TextureAtlas>";
    TextureAtlas atlas(texture(64), xml);
    auto root = base::make<Sprite>();
    for (int i = 0; i < 1000; ++i) {
        auto image = base::make<Image>(atlas.getTexture("p" + std::to_string(i % 16)));
        // Columns reach 39 * 8 = 312 and rows 24 * 8 = 192, so the thousand images start inside
        // the 320 x 240 stage. Region, place and rotation differ, yet none of them breaks the
        // batch.
        image->setX(i % 40 * 8);
        image->setY(i / 40 * 8);
        image->setRotation(i * 0.01);
        root->addChild(image);
    }
    gpu->device()->clearLog();
    EXPECT_EQ(frame(support, *root), 1);
    // Each quad is two triangles, six indices, so a thousand quads make 6000.
    EXPECT_EQ(gpu->device()->draws().back().indexCount, 6000);
    // The steady frame uploads the vertices again and makes nothing new.
    gpu->device()->clearLog();
    EXPECT_EQ(frame(support, *root), 1);
    for (const std::string& line : gpu->device()->log()) EXPECT_EQ(line.rfind("create", 0), std::string::npos) << line;
}

TEST_F(Support, AFailedDrawLeavesNoQuadsForTheNextFrame)
{
    RenderSupport support;
    auto quad = base::make<Quad>(4, 4);
    // The mode is accepted here without a check; the error comes only when the batch is drawn.
    support.setBlendMode("no such mode");
    support.batchQuad(*quad, 1.0);
    EXPECT_THROW(support.finishQuadBatch(), base::ArgumentError);
    // The new frame must drop the failed quad and leave the unusable blend mode behind.
    support.nextFrame();
    support.batchQuad(*quad, 1.0);
    support.finishQuadBatch();
    ASSERT_EQ(gpu->device()->draws().size(), 1u);
    // Six indices are one quad; a quad left over from the failed draw would have made it twelve.
    EXPECT_EQ(gpu->device()->draws()[0].indexCount, 6);
}

namespace {

// Rows side by side, each a plate of texture A under a mark of texture B; `overlap` pulls each row
// up so that its plate covers the row above's mark. Rows flattened or not.
std::shared_ptr<Sprite> rowsScene(const std::shared_ptr<Texture>& a, const std::shared_ptr<Texture>& b, bool flattened,
                                  double overlap)
{
    auto list = base::make<Sprite>();
    for (int i = 0; i < 8; ++i) {
        auto row = base::make<Sprite>();
        auto plate = base::make<Image>(a);
        // Sized explicitly, since the texture is only 16 x 16. The mark keeps the texture's size.
        plate->setWidth(60);
        plate->setHeight(20);
        row->addChild(plate);
        auto mark = base::make<Image>(b);
        mark->setX(40 + i % 3);
        // The mark spans y 6.5 to 22.5 inside its row. Rows 24 apart therefore do not touch, while
        // an overlap of 10 starts the next plate at 14, on top of this mark.
        mark->setY(6.5);
        mark->setAlpha(0.75);
        row->addChild(mark);
        auto untextured = base::make<Quad>(6, 6, 0x3366CC);
        untextured->setX(4);
        untextured->setY(4);
        row->addChild(untextured);
        row->setY(i * (24 - overlap));
        row->setX(i * 3);
        // Flattened after the children have been placed, so that their final positions are what
        // gets captured.
        if (flattened) row->flatten();
        list->addChild(row);
    }
    return list;
}

std::shared_ptr<Texture> solid(std::uint32_t argb)
{
    return Texture::fromBitmapData(std::make_shared<platform::BitmapData>(16, 16, true, argb), false);
}

} // namespace

TEST_F(Support, ABatchGroupDrawsThePartsOfOneTextureInManyRowsTogether)
{
    RenderSupport support;
    const auto a = solid(0xFFCC8844), b = solid(0x8033AA33);
    // Without a group, 8 rows of 3 parts change texture at each part, which makes 24 calls.
    // Grouped, rows that stay apart need three: one for each texture and one for the untextured
    // quads.
    const struct {
        bool flattened;
        double overlap;
        int apart, grouped;
    } cases[] = {
        {false, 0, 24, 3},   // rows apart: one batch per texture
        {true, 0, 24, 3},    // flattened rows share batches too
        {false, 10, 24, 24}, // each plate over the row above's mark: the chain keeps every part in order
        {true, 10, 24, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flattened " << c.flattened << " overlap " << c.overlap);
        auto list = rowsScene(a, b, c.flattened, c.overlap);
        EXPECT_EQ(frame(support, *list), c.apart);
        // The same tree is drawn again with only this switch changed, so the difference in draw
        // calls comes from the grouping.
        list->setBatchesAcrossChildren(true);
        EXPECT_EQ(frame(support, *list), c.grouped);
        EXPECT_FALSE(support.batchGroupOpen());
    }
}

TEST_F(Support, ABatchGroupAllocatesNothingOnceWarmAndDropsAGroupLeftOpen)
{
    RenderSupport support;
    auto list = rowsScene(solid(0xFFCC8844), solid(0x8033AA33), true, 0);
    list->setBatchesAcrossChildren(true);
    // The first frame fills the pool; only from the second on must its size stay fixed.
    frame(support, *list);
    const std::size_t pool = support.numQuadBatches();
    EXPECT_EQ(frame(support, *list), 3);
    EXPECT_EQ(support.numQuadBatches(), pool);

    // A frame that ends by an error leaves the group open; the next frame starts without it.
    support.nextFrame();
    // The group is never closed here, which stands for a frame cut short while its quads are still
    // held back.
    support.beginBatchGroup();
    auto quad = base::make<Quad>(4, 4);
    support.batchQuad(*quad, 1.0);
    support.nextFrame();
    EXPECT_FALSE(support.batchGroupOpen());
    support.finishQuadBatch();
    EXPECT_EQ(support.drawCount(), 0) << "the kept quad is dropped with its group";
}

TEST(BatchGroupPicture, TheGroupDrawsTheSamePictureAsTheTreeInOrder)
{
    std::string why;
    // The rows reach at most 7 * 3 + 60 = 81 across and 7 * 24 + 22.5 = 190.5 down, so 96 x 200
    // shows all of them.
    auto gpu = GpuSession::headless(why, 96, 200);
    QZ_NEED_HEADLESS(gpu, why);
    const auto a = Texture::fromBitmapData(std::make_shared<platform::BitmapData>(16, 16, true, 0xFFCC8844), false);
    // This texture is half transparent and the mark is faded further, so drawing a plate and a
    // mark in the wrong order changes the picture.
    const auto b = Texture::fromBitmapData(std::make_shared<platform::BitmapData>(16, 16, true, 0x8033AA33), false);
    for (const bool flattened : {false, true}) {
        for (const double overlap : {0.0, 10.0, 17.5}) {
            SCOPED_TRACE(::testing::Message() << "flattened " << flattened << " overlap " << overlap);
            auto list = rowsScene(a, b, flattened, overlap);
            int inOrder = 0, grouped = 0;
            const platform::BitmapData expected = gpu->draw(*list, 0x202040, &inOrder);
            list->setBatchesAcrossChildren(true);
            const platform::BitmapData got = gpu->draw(*list, 0x202040, &grouped);
            // Rows apart must come down to three calls. Overlapping rows may save nothing, but
            // grouping must not cost more calls than drawing in order.
            EXPECT_LE(grouped, overlap == 0 ? 3 : inOrder);
            // The tolerance is zero: reordering is allowed only where not one pixel changes.
            const auto diff = testing_render::comparePictures(expected, got, 0);
            EXPECT_EQ(diff.pixelsOff, 0) << "largest difference " << diff.largest;
        }
    }
}
