// Quad batches: capacity and the standard programs, the state test, drawing, compiling subtrees
// for flattened sprites, copies, and rebuilding on a new context.
#include "engine/display/QuadBatch.h"

#include "base/Error.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/errors/MissingContextError.h"
#include "engine/events/Event.h"
#include "engine/textures/Texture.h"
#include "platform/gpu/IndexBuffer3D.h"
#include "platform/gpu/Program3D.h"
#include "platform/gpu/Texture3D.h"
#include "support/DisplayFixtures.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using engine::core::RenderSupport;
using engine::display::Image;
using engine::display::Quad;
using engine::display::QuadBatch;
using engine::display::Sprite;
using engine::textures::Texture;
using testing_render::GpuSession;

namespace {

// Each test runs against a recording GPU session of its own. The session keeps the device's log,
// draws and buffer contents, so tests read back what reached the GPU instead of comparing pixels,
// and counts of draws and programs start at zero.
class Batches : public ::testing::Test {
protected:
    void SetUp() override { gpu = GpuSession::recording(); }

    std::shared_ptr<Texture> texture(int side = 8)
    {
        return Texture::fromBitmapData(std::make_shared<platform::BitmapData>(side, side, true, 0xFFFFFFFF), false);
    }
    // The registry name of the program a recorded draw used.
    std::string programOf(const platform::RecordingDevice::Draw& draw) const
    {
        // Recorded draws hold a program id, not a name, so the lookup goes backwards: build the
        // candidate names and compare ids. A program that has not been made yet comes back null
        // and is passed over.
        const auto& quad = gpu->renderContext->getProgram(QuadBatch::QUAD_PROGRAM_NAME);
        if (quad && quad->id() == draw.state.program) return "QB_q";
        // One bit each for tinted, mip map and repeat, then two for smoothing and two for format.
        // With both bits of a pair set the lower one wins, so 24 names the same program as 8; such
        // repeats cost a lookup and change no result.
        for (unsigned bits = 0; bits < 128; ++bits) {
            const bool tinted = bits & 1, mip = bits & 2, repeat = bits & 4;
            const char* smoothing = bits & 8 ? "none" : bits & 16 ? "trilinear" : "bilinear";
            const char* format = bits & 32 ? "compressed" : bits & 64 ? "compressedAlpha" : "bgra";
            const std::string& name = QuadBatch::getImageProgramName(tinted, mip, repeat, format, smoothing);
            const auto& p = gpu->renderContext->getProgram(name);
            if (p && p->id() == draw.state.program) return name;
        }
        return "?";
    }
    // The position of a vertex of a recorded draw, as uploaded.
    base::Point drawnPosition(const platform::RecordingDevice::Draw& draw, int vertex) const
    {
        // A vertex takes eight floats in the buffer: x and y come first, and the alpha of its
        // colour is at index 5.
        const auto* res = gpu->device()->resource(draw.state.vertexBuffers[0].buffer);
        return {res->vertices[std::size_t(vertex) * 8], res->vertices[std::size_t(vertex) * 8 + 1]};
    }

    std::unique_ptr<GpuSession> gpu;
};

} // namespace

TEST_F(Batches, CapacityDoublesAndEachProgramIsMadeOnItsFirstDraw)
{
    const auto& log = gpu->device()->log();
    const auto programsMade = [&] { return std::count(log.begin(), log.end(), "createProgram"); };
    auto batch = base::make<QuadBatch>();
    EXPECT_EQ(batch->capacity(), 0);
    auto quad = base::make<Quad>(10, 10);
    batch->addQuad(*quad);
    EXPECT_EQ(batch->capacity(), 16);
    // One quad is in already, so the loop brings the count to 17, one more than 16 slots hold, and
    // the capacity doubles.
    for (int i = 1; i < 17; ++i) batch->addQuad(*quad);
    EXPECT_EQ(batch->capacity(), 32);
    EXPECT_EQ(programsMade(), 0) << "filling a batch makes no program";

    auto hundred = base::make<QuadBatch>();
    for (int i = 0; i < 100; ++i) hundred->addQuad(*quad);
    auto into = base::make<QuadBatch>();
    // Appending a whole batch grows to the exact need, 100, where doubling from 16 would give 128.
    into->addQuadBatch(*hundred);
    EXPECT_EQ(into->capacity(), 100);
    EXPECT_EQ(into->numQuads(), 100);

    // Drawing makes the program it needs, once.
    batch->renderCustom(base::Matrix(), 1.0, "normal");
    into->renderCustom(base::Matrix(), 1.0, "normal");
    EXPECT_EQ(programsMade(), 1);
    EXPECT_TRUE(gpu->renderContext->hasProgram("QB_q"));
    auto image = base::make<Image>(texture());
    auto textured = base::make<QuadBatch>();
    textured->addImage(*image);
    textured->renderCustom(base::Matrix(), 1.0, "normal");
    textured->renderCustom(base::Matrix(), 0.5, "normal"); // tinted by its parent's alpha: another program
    // Full alpha again: the untinted program from the first of these three draws is reused, so 3
    // programs serve 5 draws.
    textured->renderCustom(base::Matrix(), 1.0, "normal");
    EXPECT_EQ(programsMade(), 3);
    EXPECT_EQ(gpu->device()->draws().size(), 5u);
    EXPECT_EQ(programOf(gpu->device()->draws()[2]), "QB_i.0");
    EXPECT_EQ(programOf(gpu->device()->draws()[3]), "QB_i.1");

    // All of them ahead: those still missing, 73 in all.
    QuadBatch::registerPrograms();
    // Three flags, three smoothings and three formats give 2 x 2 x 2 x 3 x 3 = 72 image programs,
    // and the plain quad program makes 73. Three existed already, so this call made 70.
    EXPECT_EQ(programsMade(), 73);
    EXPECT_TRUE(gpu->renderContext->hasProgram("QB_i.7f") == false); // 8 and 16 never go together
    EXPECT_TRUE(gpu->renderContext->hasProgram("QB_i.4f"));
    QuadBatch::registerPrograms();
    EXPECT_EQ(programsMade(), 73);
}

// The suffix is a sum of flags in hexadecimal: 1 tinted, 2 mip map, 4 repeat, 8 none, 10
// trilinear, 20 compressed, 40 compressedAlpha; bilinear and bgra add nothing. The third case
// gives 1 + 2 + 4 + 8 + 20 = 2f and the last 2 + 10 + 40 = 52. programOf goes through the same
// bits.
TEST_F(Batches, ProgramNamesByState)
{
    const struct {
        bool tinted, mipMap, repeat;
        const char *format, *smoothing, *name;
    } cases[] = {
        {false, false, false, "bgra", "bilinear", "QB_i.0"},
        {true, false, true, "bgra", "bilinear", "QB_i.5"},
        {true, true, true, "compressed", "none", "QB_i.2f"},
        {false, true, false, "compressedAlpha", "trilinear", "QB_i.52"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuadBatch::getImageProgramName(c.tinted, c.mipMap, c.repeat, c.format, c.smoothing), c.name);
}

TEST_F(Batches, TheStateTest)
{
    auto quad = base::make<Quad>(1, 1);
    auto tex = texture();
    auto empty = base::make<QuadBatch>();
    // An empty batch has no state to differ from, so even a tinted, textured, additive quad counts
    // as no change.
    EXPECT_FALSE(empty->isStateChange(true, 0.5, tex.get(), "none", "add", 9999));

    auto full = base::make<QuadBatch>();
    // The state test ends a batch at 8192 quads: with 8191 one more fits, with 8192 it asks for a
    // new batch. That is lower than the limit of addQuad itself, which goes on to MAX_CAPACITY.
    for (int i = 0; i < 8191; ++i) full->addQuad(*quad, 1.0, nullptr, {}, nullptr, "normal");
    EXPECT_FALSE(full->isStateChange(false, 1.0, nullptr, {}, "normal"));
    full->addQuad(*quad, 1.0, nullptr, {}, nullptr, "normal");
    EXPECT_TRUE(full->isStateChange(false, 1.0, nullptr, {}, "normal"));

    auto textured = base::make<QuadBatch>();
    auto image = base::make<Image>(tex);
    textured->addImage(*image, 1.0, nullptr, "normal");
    auto sibling = Texture::fromTexture(tex, base::Rectangle(0, 0, 4, 4)); // same GPU texture
    auto repeating = Texture::fromTexture(tex);
    // The flag belongs to this texture object, not to the GPU texture it shares: tex and sibling
    // stay without repeat, so the first case below still finds no change.
    repeating->setRepeat(true);
    auto other = texture();
    // The batch holds one untinted, bilinear, normal-mode image at parent alpha 1, and the cases
    // after the first depart from that. A parent alpha below 1 counts like a tint, because it is
    // carried by the vertex colours.
    const struct {
        const char* why;
        bool tinted;
        double parentAlpha;
        const Texture* texture;
        const char *smoothing, *blendMode;
        bool change;
    } cases[] = {
        {"same base", false, 1.0, sibling.get(), "bilinear", "normal", false},
        {"another texture", false, 1.0, other.get(), "bilinear", "normal", true},
        {"untextured", false, 1.0, nullptr, "", "normal", true},
        {"repeat", false, 1.0, repeating.get(), "bilinear", "normal", true},
        {"smoothing", false, 1.0, sibling.get(), "none", "normal", true},
        {"tint", true, 1.0, sibling.get(), "bilinear", "normal", true},
        {"parent alpha", false, 0.5, sibling.get(), "bilinear", "normal", true},
        {"blend mode", false, 1.0, sibling.get(), "bilinear", "add", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textured->isStateChange(c.tinted, c.parentAlpha, c.texture, c.smoothing, c.blendMode), c.change)
            << c.why;
}

TEST_F(Batches, UntexturedQuadsOfDifferentBlendModesAreDrawnApart)
{
    RenderSupport support;
    auto a = base::make<Quad>(10, 10, 0xFF0000);
    auto b = base::make<Quad>(10, 10, 0x00FF00);
    support.setBlendMode("normal");
    support.batchQuad(*a, 1.0);
    support.setBlendMode("add");
    support.batchQuad(*b, 1.0);
    support.batchQuad(*b, 1.0); // same mode: joins
    // The last batch is still waiting for more quads; without this call its draw would not be
    // recorded.
    support.finishQuadBatch();
    const auto& draws = gpu->device()->draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].indexCount, 6);
    EXPECT_EQ(draws[1].indexCount, 12);
    EXPECT_EQ(draws[0].state.destinationFactor, platform::BlendFactor::OneMinusSourceAlpha);
    EXPECT_EQ(draws[1].state.destinationFactor, platform::BlendFactor::One);
    EXPECT_EQ(programOf(draws[0]), "QB_q");
    EXPECT_EQ(support.drawCount(), 2);
}

TEST_F(Batches, TintChoosesTheProgram)
{
    auto tex = texture();
    const struct {
        double imageAlpha, parentAlpha;
        const char* program;
    } cases[] = {{1.0, 1.0, "QB_i.0"}, {0.5, 1.0, "QB_i.1"}, {1.0, 0.75, "QB_i.1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        gpu->device()->clearLog();
        // Taken after clearLog, so the expected growth by one holds whether or not clearing also
        // drops earlier draws.
        const std::size_t before = gpu->device()->draws().size();
        RenderSupport support;
        auto image = base::make<Image>(tex);
        image->setAlpha(c.imageAlpha);
        support.batchQuad(*image, c.parentAlpha, image->texture(), image->smoothing());
        support.finishQuadBatch();
        ASSERT_EQ(gpu->device()->draws().size(), before + 1);
        const auto& draw = gpu->device()->draws().back();
        EXPECT_EQ(programOf(draw), c.program);
        // The colour attribute is bound only when the program reads it.
        EXPECT_EQ(draw.state.vertexBuffers[1].buffer != 0, std::string(c.program) == "QB_i.1");
        EXPECT_EQ(draw.state.textures[0], tex->base()->id());
        // The support draws with alpha 1 (vc0); both alphas are in the vertices.
        EXPECT_FLOAT_EQ(draw.state.vertexConstants[0], 1.0f);
        EXPECT_FLOAT_EQ(draw.state.vertexConstants[3], 1.0f);
        const auto* res = gpu->device()->resource(draw.state.vertexBuffers[0].buffer);
        // Index 5 is the alpha of the first vertex. The alphas multiply: an image at 1.0 under a
        // parent at 0.75 gives 0.75. In the untinted case it is 1, so leaving the colours unbound
        // loses nothing.
        EXPECT_FLOAT_EQ(res->vertices[5], float(c.imageAlpha * c.parentAlpha));
    }
    // After a draw nothing of the batch stays bound.
    const auto& state = gpu->context->state();
    EXPECT_EQ(state.textures[0], 0u);
    EXPECT_EQ(state.vertexBuffers[0].buffer, 0u);
    EXPECT_EQ(state.vertexBuffers[2].buffer, 0u);
}

TEST_F(Batches, NoBatchPassesTheSixteenBitIndexLimit)
{
    auto quad = base::make<Quad>(1, 1);
    auto big = base::make<QuadBatch>();
    // Ten thousand quads fit alone, but two lots need 80000 vertices, while sixteen-bit indexes
    // can address 65536, which is 16384 quads of four. The second append below therefore throws.
    for (int i = 0; i < 10000; ++i) big->addQuad(*quad);
    auto target = base::make<QuadBatch>();
    target->addQuadBatch(*big);
    EXPECT_THROW(target->addQuadBatch(*big), base::RangeError);
    // A refused append leaves the target as it was, in quads and in capacity.
    EXPECT_EQ(target->numQuads(), 10000);
    EXPECT_EQ(target->capacity(), 10000);

    auto filled = base::make<QuadBatch>();
    for (int i = 0; i < QuadBatch::MAX_CAPACITY; ++i) filled->addQuad(*quad);
    EXPECT_THROW(filled->addQuad(*quad), base::RangeError);
    EXPECT_EQ(filled->numQuads(), QuadBatch::MAX_CAPACITY);
    EXPECT_THROW(filled->expand(QuadBatch::MAX_CAPACITY + 1), base::RangeError);
    // The largest batch still draws: its indexes reach 65535.
    filled->renderCustom(base::Matrix(), 1.0, "normal");
    EXPECT_EQ(gpu->device()->draws().back().indexCount, QuadBatch::MAX_CAPACITY * 6);
}

TEST_F(Batches, DrawingWithoutAContextIsRefused)
{
    auto quad = base::make<Quad>(1, 1);
    // The batch is made after the session is gone, and that succeeds. It is the first quad that
    // needs buffers, so adding it fails, and the count stays at zero.
    gpu.reset();
    auto batch = base::make<QuadBatch>();
    EXPECT_THROW(batch->addQuad(*quad), engine::errors::MissingContextError);
    EXPECT_EQ(batch->numQuads(), 0);
}

TEST_F(Batches, CompilingSkipsHiddenChildrenAndReusesTheList)
{
    auto tex = texture();
    // Three images share one texture and the plain quad has none, so a compile gives two batches.
    // The hidden quads sit where they would show if counted: two between the images, where they
    // would split the textured batch, and one before the plain quad, whose batch it would join.
    auto build = [&](bool withHidden) {
        auto root = base::make<Sprite>();
        for (int i = 0; i < 3; ++i) {
            auto image = base::make<Image>(tex);
            image->setX(10 * i);
            root->addChild(image);
        }
        if (withHidden) {
            auto hidden = base::make<Quad>(5, 5, 0xFF0000);
            hidden->setVisible(false);
            auto clear = base::make<Quad>(5, 5, 0x00FF00);
            clear->setAlpha(0);
            auto flat = base::make<Quad>(5, 5, 0x0000FF);
            flat->setScaleY(0);
            root->addChildAt(hidden, 1);
            root->addChildAt(clear, 2);
            root->addChild(flat);
        }
        auto untextured = base::make<Quad>(5, 5);
        root->addChild(untextured);
        return root;
    };
    std::vector<std::shared_ptr<QuadBatch>> plain, skipping;
    // The tree is a temporary, gone after this statement; the batches hold vertices of their own
    // and can be compared afterwards.
    QuadBatch::compile(*build(false), plain);
    QuadBatch::compile(*build(true), skipping);
    ASSERT_EQ(plain.size(), 2u);
    ASSERT_EQ(skipping.size(), 2u);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(plain[i]->numQuads(), skipping[i]->numQuads());
        EXPECT_EQ(plain[i]->vertexData().rawData(), skipping[i]->vertexData().rawData());
    }

    // A second compile into the same list with fewer batches drops the rest, disposed.
    const auto surplus = skipping[1];
    auto single = base::make<Sprite>();
    single->addChild(base::make<Image>(tex));
    QuadBatch::compile(*single, skipping);
    ASSERT_EQ(skipping.size(), 1u);
    EXPECT_EQ(skipping[0]->numQuads(), 1);
    EXPECT_EQ(surplus->numQuads(), 1); // left as it was, disposed
}

TEST_F(Batches, CompilingRefusesObjectsItCannotDraw)
{
    auto root = base::make<Sprite>();
    root->addChild(base::make<testing_display::Box>());
    std::vector<std::shared_ptr<QuadBatch>> list;
    // Caught by hand rather than with EXPECT_THROW so that the message, which names the class of
    // the refused object, can be compared.
    try {
        QuadBatch::compile(*root, list);
        ADD_FAILURE() << "compiled";
    } catch (const base::Error& e) {
        EXPECT_EQ(e.message(), "Unsupported display object: testing_display::Box");
    }
}

TEST_F(Batches, ACloneIsAtTheOriginWithTheSameQuads)
{
    auto batch = base::make<QuadBatch>();
    auto quad = base::make<Quad>(4, 4, 0x123456);
    // This x is worked into the vertices and so goes along with the copy, while the batch's own x
    // of 50 is not taken over. Alpha and blend mode are.
    quad->setX(7);
    batch->addQuad(*quad, 1.0, nullptr, {}, nullptr, "add");
    batch->addQuad(*quad, 0.5);
    batch->setX(50);
    batch->setAlpha(0.25);
    auto copy = batch->clone();
    EXPECT_EQ(copy->x(), 0);
    EXPECT_EQ(copy->numQuads(), 2);
    EXPECT_EQ(copy->alpha(), 0.25);
    EXPECT_EQ(copy->blendMode(), "add");
    // Two quads are 8 vertices. The source has room for 16 quads, so only its used part is
    // compared with the copy.
    EXPECT_EQ(copy->vertexData().rawData(), batch->vertexData().clone(0, 8).rawData());
    copy->renderCustom(base::Matrix(), 1.0);
    EXPECT_EQ(gpu->device()->draws().back().indexCount, 12);
}

TEST_F(Batches, ABatchInTheTreeIsDrawnOnItsOwnWithTheSupportsBlendMode)
{
    RenderSupport support;
    auto batch = base::make<QuadBatch>();
    auto quad = base::make<Quad>(4, 4);
    batch->addQuad(*quad, 1.0, nullptr, {}, nullptr, "normal");
    batch->setX(100);
    auto root = base::make<Sprite>();
    // Still pending in the support when the walk reaches the batch. It has to be drawn first, or
    // it would end up on top of what comes after it.
    root->addChild(base::make<Quad>(2, 2));
    root->addChild(batch);
    // Set after addQuad, whose first quad gave the batch the mode normal. The draw below blends
    // with add, so the later setting decides.
    batch->setBlendMode("add");
    root->render(support, 1.0);
    support.finishQuadBatch();
    const auto& draws = gpu->device()->draws();
    ASSERT_EQ(draws.size(), 2u); // the pending quad first, then the batch
    EXPECT_EQ(draws[1].state.destinationFactor, platform::BlendFactor::One);
    EXPECT_EQ(support.drawCount(), 2);
    // The batch is drawn with the model-view-projection: its x lands in vc1..vc4, not in the vertices.
    EXPECT_EQ(drawnPosition(draws[1], 0).x, 0);
}

TEST_F(Batches, FlattenedSpritesDrawTheirCompiledBatches)
{
    RenderSupport support;
    auto sprite = base::make<Sprite>();
    auto inner = base::make<Sprite>();
    auto quad = base::make<Quad>(10, 10);
    quad->setX(5);
    inner->addChild(quad);
    sprite->addChild(inner);
    int flattenHeard = 0;
    // The listener sits on a quad two levels down, so hearing the event shows that flatten reaches
    // past the direct children.
    quad->addEventListener(engine::events::Event::FLATTEN,
                           engine::events::EventDispatcher::Listener([&] { ++flattenHeard; }));

    sprite->flatten();
    EXPECT_EQ(flattenHeard, 1);
    EXPECT_TRUE(sprite->isFlattened());
    // No finishQuadBatch is needed to see the draw: compiled batches are drawn at once instead of
    // being collected in the support.
    sprite->render(support, 1.0);
    EXPECT_EQ(gpu->device()->draws().size(), 1u);
    EXPECT_EQ(drawnPosition(gpu->device()->draws().back(), 0).x, 5);

    // A moved child does not show until the sprite is flattened again.
    quad->setX(20);
    sprite->render(support, 1.0);
    EXPECT_EQ(drawnPosition(gpu->device()->draws().back(), 0).x, 5);
    sprite->flatten();
    sprite->render(support, 1.0);
    EXPECT_EQ(drawnPosition(gpu->device()->draws().back(), 0).x, 20);
    EXPECT_EQ(support.drawCount(), 3);

    sprite->unflatten();
    EXPECT_FALSE(sprite->isFlattened());
    // Back on the ordinary path the quad is collected by the support again, so finishQuadBatch has
    // to follow before the draw is counted.
    sprite->render(support, 1.0);
    support.finishQuadBatch();
    EXPECT_EQ(gpu->device()->draws().size(), 4u);
}

TEST_F(Batches, ANewContextRebuildsBuffersAndPrograms)
{
    RenderSupport support;
    auto image = base::make<Image>(texture());
    auto frame = [&] {
        support.nextFrame();
        support.batchQuad(*image, 1.0, image->texture(), image->smoothing());
        support.finishQuadBatch();
    };
    frame();
    ASSERT_EQ(gpu->device()->draws().size(), 1u);
    gpu->loseContext();
    EXPECT_FALSE(gpu->renderContext->hasProgram("QB_q")); // made again when first drawn with
    // The texture died with the old context: its batch draws nothing, the untextured one draws.
    frame();
    EXPECT_TRUE(gpu->device()->draws().empty());
    auto quad = base::make<Quad>(3, 3);
    support.batchQuad(*quad, 1.0);
    support.finishQuadBatch();
    ASSERT_EQ(gpu->device()->draws().size(), 1u);
    EXPECT_EQ(programOf(gpu->device()->draws()[0]), "QB_q");
    const auto& log = gpu->device()->log();
    // The log starts afresh with the new context: the image program from the first frame is not in
    // it, and the batch with the dead texture made none, which leaves the one for the quad.
    EXPECT_EQ(std::count(log.begin(), log.end(), "createProgram"), 1) << "only the program drawn with";
}
