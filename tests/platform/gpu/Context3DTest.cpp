// The context's rules, checked on the recording backend.
#include "platform/gpu/Context3D.h"

#include "ByteCode.h"
#include "CtfBytes.h"
#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/ErrorEvent.h"
#include "platform/Event.h"
#include "platform/PostToLoop.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/IndexBuffer3D.h"
#include "platform/gpu/Program3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "platform/gpu/Stage3D.h"
#include "platform/gpu/Texture3D.h"
#include "platform/gpu/VertexBuffer3D.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Every test starts with a new context on the recording device and an empty task queue. Calls are
// then judged by the device's log, its draw records and the context's state, with no real GPU.
class RecordingContext : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The poster and the queue belong to PostToLoop as a whole, so they outlive a test.
        // Without a poster, tasks wait until runPending; running the leftovers here keeps an
        // earlier test's tasks out of this one.
        PostToLoop::setPoster(nullptr);
        PostToLoop::runPending();
        stage = Stage3D::recording();
        stage->requestContext3D();
        ctx = stage->context3D();
        ASSERT_TRUE(ctx);
        rec = ctx->recordingDevice();
        ASSERT_TRUE(rec);
        // The context already exists at this point, but its announcement waits in the queue. It is
        // run off now, so that a CONTEXT3D_CREATE listener added by a test counts only what that
        // test causes.
        PostToLoop::runPending();
    }

    // A program, a buffer of `vertices` vertices of 8 values, and an index buffer for one quad.
    void prepareQuad(int vertices = 4)
    {
        // Needed before anything is drawn to the back buffer: clear is refused until a size has
        // been configured.
        ctx->configureBackBuffer(64, 64, 0, false);
        program = ctx->createProgram();
        program->upload(bytecode::quadVertex(), bytecode::quadFragment());
        vb = ctx->createVertexBuffer(vertices, 8);
        ib = ctx->createIndexBuffer(6);
        // Two triangles sharing the edge 1-2. Only the second one uses vertex 3, so with three
        // vertices the first can still be drawn while the whole quad cannot.
        const uint32_t idx[] = {0, 1, 2, 1, 3, 2};
        ib->uploadFromVector(idx, 0, 6);
        ctx->setProgram(program);
        // Of the 8 values in a vertex, attribute 0 reads values 0 and 1, and attribute 1 reads
        // values 2 to 5. Values 6 and 7 stay free for a test that needs texture coordinates. The
        // buffer is never filled, as the draw checks look at sizes and bindings and not at
        // contents.
        ctx->setVertexBufferAt(0, vb, 0, "float2");
        ctx->setVertexBufferAt(1, vb, 2, "float4");
    }

    std::shared_ptr<Stage3D> stage;
    std::shared_ptr<Context3D> ctx;
    // Not owned: it comes from ctx and must not be used once that context and its device are gone.
    RecordingDevice* rec = nullptr;
    std::shared_ptr<Program3D> program;
    std::shared_ptr<VertexBuffer3D> vb;
    std::shared_ptr<IndexBuffer3D> ib;
};

// Runs f and turns the outcome into text that can be compared. An E, or a class derived from it,
// gives its bare message; another std::exception gives its text behind a prefix; a normal return
// gives a fixed phrase. Anything not derived from std::exception passes through to the test
// framework.
template <typename E, typename F>
std::string thrown(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.message();
    } catch (const std::exception& e) {
        return std::string("wrong kind: ") + e.what();
    }
    return "nothing thrown";
}

} // namespace

TEST_F(RecordingContext, LogsAFrameInCallOrder)
{
    prepareQuad();
    // Drops the calls logged by prepareQuad, because the whole log is compared below.
    rec->clearLog();
    ctx->clear(1, 0, 0.5, 1);
    ctx->setBlendFactors("one", "oneMinusSourceAlpha");
    ctx->setDepthTest(false, "always");
    ctx->setCulling("none");
    ctx->setScissorRectangle(base::Rectangle{1, 2, 30.5, 40});
    ctx->drawTriangles(ib, 0, 2);
    ctx->setScissorRectangle(std::nullopt);
    ctx->present();
    // clear is given only four values, yet its entry also shows the three defaults, the last of
    // them with all 32 bits set. Buffers are logged by id, which is why that entry is put together
    // at run time.
    const std::vector<std::string> expected = {
        "clear 1 0 0.5 1 1 0 4294967295",
        "setBlendFactors one oneMinusSourceAlpha",
        "setDepthTest false always",
        "setCulling none",
        "setScissorRectangle 1 2 30.5 40",
        "drawTriangles #" + std::to_string(ib->id()) + " 0 2",
        "setScissorRectangle null",
        "present",
    };
    EXPECT_EQ(rec->log(), expected);
    ASSERT_EQ(rec->draws().size(), 1u);
    // The record keeps the state as it was at the draw: the scissor was switched off afterwards,
    // but it still shows as on here.
    const GpuState& s = rec->draws()[0].state;
    EXPECT_EQ(s.sourceFactor, BlendFactor::One);
    EXPECT_EQ(s.destinationFactor, BlendFactor::OneMinusSourceAlpha);
    EXPECT_TRUE(s.scissorOn);
    EXPECT_EQ(s.vertexBuffers[1].offset, 2);
    EXPECT_EQ(s.vertexBuffers[1].format, VertexFormat::Float4);
    EXPECT_EQ(rec->presents(), 1);
}

TEST_F(RecordingContext, MatrixConstantsGoInRowsWhenTransposed)
{
    // rawData column by column: translation in 12, 13, 14.
    std::array<double, 16> raw{};
    // The values 1 to 16 make each element tell its own place: raw[i] holds i + 1, so a wrong
    // order shows at once.
    for (int i = 0; i < 16; ++i)
        raw[size_t(i)] = i + 1;
    // Transposing collects every fourth element, so row 0 is raw[0], raw[4], raw[8], raw[12], that
    // is 1, 5, 9, 13. The four rows fill vc1 to vc4; a register is 4 floats, so they start at
    // floats 4, 8, 12 and 16.
    ctx->setProgramConstantsFromMatrix("vertex", 1, raw, true);
    // This pointer is read again after later constant calls, which relies on the state updating
    // its array in place.
    const float* vc = ctx->state().vertexConstants.data();
    EXPECT_EQ((std::vector<float>(vc + 4, vc + 8)), (std::vector<float>{1, 5, 9, 13}));  // row 0 in vc1
    EXPECT_EQ((std::vector<float>(vc + 16, vc + 20)), (std::vector<float>{4, 8, 12, 16})); // row 3 in vc4
    // Without transposing, the elements go in as they lie in memory. Registers 24 to 27 are the
    // last four for fragments, so this also checks that the upper end can be filled; 24 * 4 gives
    // float 96.
    ctx->setProgramConstantsFromMatrix("fragment", 24, raw, false);
    const float* fc = ctx->state().fragmentConstants.data();
    EXPECT_EQ((std::vector<float>(fc + 96, fc + 100)), (std::vector<float>{1, 2, 3, 4})); // column 0 in fc24

    // The register count decides how much is copied, not the length of the source. One register
    // takes the first four values, so the nines must not reach vc1, which keeps the matrix row
    // written above.
    const double v[] = {0.25, 0.5, 0.75, 1, 9, 9, 9, 9};
    ctx->setProgramConstantsFromVector("vertex", 0, v, 1);
    EXPECT_EQ((std::vector<float>(vc, vc + 8)), (std::vector<float>{0.25, 0.5, 0.75, 1, 1, 5, 9, 13}));
}

TEST_F(RecordingContext, RefusesBadArgumentsAndChangesNothing)
{
    prepareQuad();
    const double eight[8] = {};
    std::array<double, 16> raw{};
    // The first name is valid and the second is not. Both factors must keep their old values, so
    // neither may be stored before both names are known to be good.
    EXPECT_EQ(thrown<base::ArgumentError>([&] { ctx->setBlendFactors("one", "inverseSourceAlpha"); }),
              "Unknown blend factor: \"inverseSourceAlpha\"");
    EXPECT_EQ(ctx->state().sourceFactor, BlendFactor::One);
    EXPECT_EQ(ctx->state().destinationFactor, BlendFactor::Zero);
    EXPECT_NE(thrown<base::ArgumentError>([&] { ctx->setDepthTest(true, "sometimes"); }).find("compare mode"),
              std::string::npos);
    EXPECT_NE(thrown<base::ArgumentError>([&] { ctx->setCulling("left"); }).find("triangle face"), std::string::npos);
    // Two different reasons share one message: 100 is no power of two, while 8192 is one but is
    // too large.
    EXPECT_NE(thrown<base::ArgumentError>([&] { ctx->createTexture(100, 64, "bgra", false); }).find("power-of-two"),
              std::string::npos);
    EXPECT_NE(thrown<base::ArgumentError>([&] { ctx->createTexture(8192, 64, "bgra", false); }).find("power-of-two"),
              std::string::npos);
    EXPECT_NE(thrown<base::ArgumentError>([&] { ctx->createTexture(64, 64, "rgba", false); }).find("texture format"),
              std::string::npos);
    EXPECT_NE(thrown<base::ArgumentError>([&] { ctx->createVertexBuffer(4, 8, "streamDraw"); }).find("usage"),
              std::string::npos);
    // One vertex more than 16-bit indexes can reach, since they run from 0 to 65535.
    EXPECT_NE(thrown<base::RangeError>([&] { ctx->createVertexBuffer(65537, 8); }).find("vertices"), std::string::npos);
    EXPECT_NE(thrown<base::RangeError>([&] { ctx->createVertexBuffer(4, 65); }).find("values per vertex"),
              std::string::npos);
    // Two registers starting at 27 would need 27 and 28, and 28 is past the end. The eight values
    // are enough for two registers, so only the range can be at fault.
    EXPECT_NE(thrown<base::RangeError>([&] { ctx->setProgramConstantsFromVector("fragment", 27, eight, 2); })
                  .find("registers 27 to 28"),
              std::string::npos);
    // Three registers need 12 values and only 8 are given, so the call must refuse instead of
    // reading past the array.
    EXPECT_NE(thrown<base::RangeError>([&] { ctx->setProgramConstantsFromVector("vertex", 0, eight, 3); })
                  .find("fewer values"),
              std::string::npos);
    // A matrix takes four registers, so starting at 125 it would end at 128, one past the last
    // vertex register.
    EXPECT_NE(thrown<base::RangeError>([&] { ctx->setProgramConstantsFromMatrix("vertex", 125, raw, true); })
                  .find("registers 125 to 128"),
              std::string::npos);
    EXPECT_NE(thrown<base::RangeError>([&] { ctx->setVertexBufferAt(8, vb); }).find("attribute 8"), std::string::npos);
    // A float4 at offset 6 would cover values 6 to 9 of a vertex that has only 8. The check below
    // shows that the binding made by prepareQuad is still there.
    EXPECT_NE(thrown<base::RangeError>([&] { ctx->setVertexBufferAt(0, vb, 6, "float4"); }).find("reads past"),
              std::string::npos);
    EXPECT_EQ(ctx->state().vertexBuffers[0].offset, 0);
    EXPECT_NE(thrown<base::RangeError>([&] { ctx->setTextureAt(-1, nullptr); }).find("sampler -1"), std::string::npos);
    EXPECT_NE(thrown<base::RangeError>([&] { ctx->configureBackBuffer(0, 64, 0, false); }).find("Back buffer size"),
              std::string::npos);
    const double few[4] = {};
    // One vertex of this buffer takes 8 values, twice what is given.
    EXPECT_NE(thrown<base::RangeError>([&] { vb->uploadFromVector(few, 0, 1); }).find("fewer than"), std::string::npos);
    // The source is long enough this time, but the buffer's vertices are 0 to 3, so a start at 4
    // lies outside.
    EXPECT_NE(thrown<base::RangeError>([&] { vb->uploadFromVector(eight, 4, 1); }).find("outside"), std::string::npos);
    // Indexes are passed as 32-bit values but must fit 16 bits. 65536 is the first that does not,
    // and cutting it down would silently turn it into 0.
    const uint32_t big[] = {65536};
    EXPECT_NE(thrown<base::RangeError>([&] { ib->uploadFromVector(big, 0, 1); }).find("16 bits"), std::string::npos);
}

// Setters accept bindings that do not yet fit together, and drawTriangles compares them with what
// the program reads. Each block breaks one binding, expects the refusal, then repairs it, so the
// next refusal has a single cause.
TEST_F(RecordingContext, DrawsAreCheckedAgainstWhatTheProgramReads)
{
    prepareQuad(3);
    // Index 3 is past a buffer of three vertices.
    EXPECT_NE(thrown<base::RangeError>([&] { ctx->drawTriangles(ib); }).find("index 3 is past the 3 vertices"),
              std::string::npos);
    // The first triangle alone stays inside.
    ctx->drawTriangles(ib, 0, 1);
    // Only the accepted draw is recorded; the refused one before it left nothing behind.
    EXPECT_EQ(rec->draws().size(), 1u);
    // Two triangles from index 3 need indexes 3 to 8, but the buffer ends at 5.
    EXPECT_NE(thrown<base::RangeError>([&] { ctx->drawTriangles(ib, 3, 2); }).find("read past the 6 indexes"),
              std::string::npos);

    // The quad's program reads attribute 1, so taking its buffer away must stop the draw.
    // Unbinding in itself is allowed.
    ctx->setVertexBufferAt(1, nullptr);
    EXPECT_NE(thrown<base::IllegalOperationError>([&] { ctx->drawTriangles(ib, 0, 1); }).find("attribute 1"),
              std::string::npos);
    ctx->setVertexBufferAt(1, vb, 2, "float4");

    // An image program needs a texture, and that texture cannot be the render target too.
    auto image = ctx->createProgram();
    image->upload(bytecode::imageVertex(false),
                  bytecode::imageFragment(false, bytecode::samplerWord(1, 0, 0)));
    ctx->setProgram(image);
    // The image program reads a third attribute, which takes the two values left free by
    // prepareQuad. It is bound first so that the missing texture is the only thing wrong.
    ctx->setVertexBufferAt(2, vb, 6, "float2");
    EXPECT_NE(thrown<base::IllegalOperationError>([&] { ctx->drawTriangles(ib, 0, 1); }).find("samples texture 0"),
              std::string::npos);
    auto tex = ctx->createTexture(16, 16, "bgra", true);
    ctx->setTextureAt(0, tex);
    // Binding one texture as both source and target is accepted here; the conflict is reported by
    // the draw. Returning to the back buffer resolves it, and the sampler binding survives the
    // change of target.
    ctx->setRenderToTexture(tex);
    EXPECT_NE(thrown<base::IllegalOperationError>([&] { ctx->drawTriangles(ib, 0, 1); }).find("also the render target"),
              std::string::npos);
    ctx->setRenderToBackBuffer();
    ctx->drawTriangles(ib, 0, 1);
    EXPECT_EQ(rec->draws().back().state.textures[0], tex->id());

    ctx->setProgram(nullptr);
    EXPECT_NE(thrown<base::IllegalOperationError>([&] { ctx->drawTriangles(ib, 0, 1); }).find("no uploaded program"),
              std::string::npos);
}

// prepareQuad is left out on purpose, so the context starts without a back buffer.
TEST_F(RecordingContext, DrawingNeedsATarget)
{
    EXPECT_NE(thrown<base::IllegalOperationError>([&] { ctx->clear(); }).find("configureBackBuffer"), std::string::npos);
    auto tex = ctx->createTexture(16, 16, "bgra", true);
    ctx->setRenderToTexture(tex);
    ctx->clear(); // a texture target needs no back buffer
    // present shows the back buffer, so it is refused while a texture is the target.
    EXPECT_NE(thrown<base::IllegalOperationError>([&] { ctx->present(); }).find("texture"), std::string::npos);
    // Disposing the target does not send drawing back to the back buffer. The context keeps the
    // dead target and refuses to clear until another one is chosen.
    tex->dispose();
    EXPECT_NE(thrown<base::IllegalOperationError>([&] { ctx->clear(); }).find("disposed"), std::string::npos);
    // A compressed texture is turned away when it is set as the target, without waiting for a
    // draw.
    auto compressed = ctx->createTexture(16, 16, "compressed", false);
    EXPECT_NE(thrown<base::ArgumentError>([&] { ctx->setRenderToTexture(compressed); }).find("compressed"),
              std::string::npos);
}

TEST_F(RecordingContext, RefusedProgramUploadKeepsThePreviousProgram)
{
    prepareQuad();
    uint32_t before = program->id();
    // A vertex program with a conditional opcode, which upload refuses. The fragment part is
    // valid, so the pair fails because of the vertex part alone.
    auto flow = bytecode::Program(false).op(bytecode::Op::IFZ, bytecode::dop(), bytecode::va(0)).bytes;
    EXPECT_NE(thrown<base::ArgumentError>([&] { program->upload(flow, bytecode::quadFragment()); }).find("flow control"),
              std::string::npos);
    // The old program must stay until both new parts have been accepted. The same id, and a draw
    // that still works with it, show that nothing was replaced halfway.
    EXPECT_EQ(program->id(), before);
    ctx->drawTriangles(ib);
    EXPECT_EQ(rec->draws().back().state.program, before);
}

TEST_F(RecordingContext, ResourcesReleaseOnceWhetherDisposedOrDropped)
{
    auto tex = ctx->createTexture(8, 8, "bgra", false);
    auto buffer = ctx->createVertexBuffer(4, 2);
    // Counted after both resources exist, so the checks below do not depend on what the context
    // itself holds.
    size_t live = rec->liveResources();
    tex->dispose();
    // A second dispose must do nothing; releasing again would put the count one too low.
    tex->dispose();
    EXPECT_EQ(rec->liveResources(), live - 1);
    // Dropping the last pointer releases the resource as dispose does. This works only as long as
    // the context keeps no owning pointer to what it creates.
    buffer.reset();
    EXPECT_EQ(rec->liveResources(), live - 2);
    EXPECT_NE(thrown<base::ArgumentError>([&] { ctx->setTextureAt(0, tex); }).find("disposed"), std::string::npos);
    BitmapData bmp(8, 8);
    EXPECT_NE(thrown<base::ArgumentError>([&] { tex->uploadFromBitmapData(bmp); }).find("disposed"), std::string::npos);
}

TEST_F(RecordingContext, BitmapUploadsFitTheMipLevel)
{
    auto tex = ctx->createTexture(64, 32, "bgra", false);
    // The larger side decides: 64, 32, 16, 8, 4, 2, 1 makes seven levels, numbered 0 to 6.
    EXPECT_EQ(tex->mipLevels(), 7);
    // The engine draws every mip level into a canvas of level 1's size; only its top-left part counts.
    BitmapData canvas(32, 16, true, 0);
    for (uint32_t level = 1; level < 7; ++level)
        tex->uploadFromBitmapData(canvas, level);
    BitmapData full(64, 32);
    tex->uploadFromBitmapData(full, 0);
    // One bit per level: the loop sets bits 1 to 6 and the full-size bitmap sets bit 0, which
    // gives 0x7F.
    EXPECT_EQ(rec->resource(tex->id())->levelsUploaded, 0x7Fu);
    EXPECT_NE(thrown<base::ArgumentError>([&] { tex->uploadFromBitmapData(canvas, 0); }).find("smaller than mip level 0"),
              std::string::npos);
    EXPECT_NE(thrown<base::RangeError>([&] { tex->uploadFromBitmapData(canvas, 7); }).find("Mip level 7"),
              std::string::npos);
    // The bitmap is larger than this texture, so its size cannot be the reason for the refusal,
    // only the format.
    auto dxt = ctx->createTexture(4, 4, "compressedAlpha", false);
    EXPECT_NE(thrown<base::ArgumentError>([&] { dxt->uploadFromBitmapData(full); }).find("compressed"),
              std::string::npos);
    // Level 0 takes 64 * 32 * 4 = 8192 bytes, and this is one byte short.
    std::vector<uint8_t> bytes(64 * 32 * 4 - 1);
    EXPECT_NE(thrown<base::RangeError>([&] { tex->uploadFromByteArray(bytes, 0, 0); }).find("needs 8192 bytes"),
              std::string::npos);
}

TEST_F(RecordingContext, CompressedUploadsMustMatchTheTexture)
{
    using namespace ctfbytes;
    auto tex = ctx->createTexture(4, 4, "compressed", false);
    // The sizes are given as powers of two: 2 and 2 mean 4 x 4 pixels, which is one DXT1 block of
    // 8 bytes.
    auto dxt1Body = ctf(2, 2, 2, {dxt1(0, 0, 0)});
    auto withPrefix = concat({{1, 2, 3}, dxt1Body});
    // Offset 3 skips the bytes put in front, so the data may sit inside a larger array.
    tex->uploadCompressedTextureFromByteArray(withPrefix, 3);
    EXPECT_EQ(rec->resource(tex->id())->compressedUploads, 1);
    EXPECT_NE(thrown<base::ArgumentError>([&] { tex->uploadCompressedTextureFromByteArray(ctf(4, 2, 2, {dxt5(0, 0, 0, 0, 0, 0)}), 0); })
                  .find("the data is \"compressedAlpha\" but the texture is \"compressed\""),
              std::string::npos);
    // Valid data in itself: 8 x 4 pixels need two blocks, and two are given. Only the comparison
    // with the texture can refuse it.
    EXPECT_NE(thrown<base::ArgumentError>([&] { tex->uploadCompressedTextureFromByteArray(ctf(2, 3, 2, {concat({dxt1(0, 0, 0), dxt1(0, 0, 0)})}), 0); })
                  .find("8 x 4 but the texture is 4 x 4"),
              std::string::npos);
    // From offset 1 the data begins with "TF", so the refusal comes from the parser.
    EXPECT_NE(thrown<base::ArgumentError>([&] { tex->uploadCompressedTextureFromByteArray(dxt1Body, 1); })
                  .find("Invalid CTF data"),
              std::string::npos);
    EXPECT_NE(thrown<base::RangeError>([&] { tex->uploadCompressedTextureFromByteArray(dxt1Body, 99); }).find("offset 99"),
              std::string::npos);
    // Still one: a refused upload must not reach the device.
    EXPECT_EQ(rec->resource(tex->id())->compressedUploads, 1);
}

TEST_F(RecordingContext, ByteArraysAreReadFromTheirStartWhateverTheirPosition)
{
    using namespace ctfbytes;
    auto asArray = [](const std::vector<uint8_t>& bytes) {
        base::ByteArray a(bytes.data(), bytes.size());
        // With the position at the end, code that read from the position would find no bytes at
        // all.
        a.setPosition(a.length()); // as after writing it
        return a;
    };
    auto tex = ctx->createTexture(4, 4, "compressed", false);
    tex->uploadCompressedTextureFromByteArray(asArray(concat({{1, 2, 3}, ctf(2, 2, 2, {dxt1(0, 0, 0)})})), 3);
    EXPECT_EQ(rec->resource(tex->id())->compressedUploads, 1);

    auto raw = ctx->createTexture(2, 2, "bgra", false);
    // Level 1 of a 2 x 2 texture is a single pixel of 4 bytes. Offset 2 skips the two nines and
    // leaves exactly those 4; offset 3 leaves 3, one too few.
    std::vector<uint8_t> level1 = {9, 9, 0x10, 0x20, 0x30, 0x40};
    raw->uploadFromByteArray(asArray(level1), 2, 1);
    EXPECT_EQ(rec->resource(raw->id())->levelsUploaded, 0x2u);
    EXPECT_THROW(raw->uploadFromByteArray(asArray(level1), 3, 1), base::RangeError);

    auto p = ctx->createProgram();
    p->upload(asArray(bytecode::quadVertex()), asArray(bytecode::quadFragment()));
    EXPECT_TRUE(p->uploaded());
}

// An upload with the last argument true posts a task that announces TEXTURE_READY, and the test
// runs the loop by hand to see exactly when that happens.
TEST_F(RecordingContext, AsyncUploadIsAnnouncedThroughTheLoop)
{
    using namespace ctfbytes;
    auto body = ctf(4, 2, 2, {dxt5(255, 255, 0, 0, 0, 0)});
    auto tex = ctx->createTexture(4, 4, "compressedAlpha", false);
    int ready = 0;
    std::vector<std::string> order;
    tex->addEventListener(Event::TEXTURE_READY, [&] {
        ++ready;
        order.push_back("event");
    });
    // The plain callback comes first, and may drop itself.
    tex->setTextureReadyListener([&] {
        order.push_back("callback");
        // The callback replaces itself while it is running, so the texture must not destroy the
        // function it is calling. The event listeners still have to be reached afterwards.
        tex->setTextureReadyListener(nullptr);
    });
    tex->uploadCompressedTextureFromByteArray(body, 0, true);
    EXPECT_EQ(ready, 0); // never inside the upload call, so a listener added just after still hears it
    PostToLoop::runPending();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "event"}));
    // An upload that is not asynchronous announces nothing, so the count stays at 1.
    tex->uploadCompressedTextureFromByteArray(body, 0, false);
    PostToLoop::runPending();
    EXPECT_EQ(ready, 1);

    // A texture disposed before the loop turns hears nothing, and a dropped one is not kept alive.
    tex->uploadCompressedTextureFromByteArray(body, 0, true);
    tex->dispose();
    auto other = ctx->createTexture(4, 4, "compressedAlpha", false);
    other->addEventListener(Event::TEXTURE_READY, [&] { ++ready; });
    other->uploadCompressedTextureFromByteArray(body, 0, true);
    std::weak_ptr<Texture3D> weak = other;
    // The queued task may hold the texture only weakly. An owning pointer would keep it alive
    // until the loop turns, and the weak pointer would not have expired.
    other.reset();
    EXPECT_TRUE(weak.expired());
    PostToLoop::runPending();
    EXPECT_EQ(ready, 1);

    // With the loop's own poster installed, the task goes there.
    std::vector<PostToLoop::Task> posted;
    PostToLoop::setPoster([&](PostToLoop::Task t) { posted.push_back(std::move(t)); });
    auto third = ctx->createTexture(4, 4, "compressedAlpha", false);
    third->addEventListener(Event::TEXTURE_READY, [&] { ++ready; });
    third->uploadCompressedTextureFromByteArray(body, 0, true);
    // Removed before the task runs, because the poster refers to a local vector that is gone when
    // the test ends. A task already handed over can still be run.
    PostToLoop::setPoster(nullptr);
    ASSERT_EQ(posted.size(), 1u);
    posted[0]();
    EXPECT_EQ(ready, 2);
}

TEST_F(RecordingContext, LosingTheContextMakesANewOne)
{
    prepareQuad();
    auto oldTexture = ctx->createTexture(8, 8, "bgra", false);
    int created = 0;
    stage->addEventListener(Event::CONTEXT3D_CREATE, [&] { ++created; });
    // A second owner keeps the lost context alive, so its behaviour after the loss can be checked.
    auto old = ctx;
    stage->simulateContextLoss();
    EXPECT_EQ(old->driverInfo(), "Disposed");
    EXPECT_TRUE(old->disposed());
    // Releasing what belonged to the lost context is harmless; anything else throws.
    vb->dispose();
    program->dispose();
    ib.reset();
    EXPECT_EQ(thrown<base::Error>([&] { old->clear(); }), "Context3D is disposed");
    EXPECT_EQ(thrown<base::Error>([&] { old->createTexture(8, 8, "bgra", false); }), "Context3D is disposed");
    // Disposing a context that is already lost must be harmless too.
    old->dispose();

    EXPECT_EQ(created, 0); // announced by the loop, not inside the call
    PostToLoop::runPending();
    EXPECT_EQ(created, 1);
    // The stage replaces its context, so code that holds the old pointer has to ask again after
    // CONTEXT3D_CREATE.
    auto fresh = stage->context3D();
    ASSERT_NE(fresh, old);
    EXPECT_EQ(fresh->driverInfo(), "Recording");
    // Resources of the old context are refused by the new one.
    EXPECT_THROW(fresh->setTextureAt(0, oldTexture), base::ArgumentError);
    EXPECT_NO_THROW(fresh->configureBackBuffer(32, 32, 0, false));
}

TEST_F(RecordingContext, ResourcesOfAnotherContextAreRefused)
{
    // The foreign resources are alive and of the right kind, so only the context they belong to
    // can be the reason for the refusal.
    auto otherStage = Stage3D::recording();
    otherStage->requestContext3D();
    auto otherTex = otherStage->context3D()->createTexture(8, 8, "bgra", false);
    auto otherVb = otherStage->context3D()->createVertexBuffer(4, 4);
    EXPECT_NE(thrown<base::ArgumentError>([&] { ctx->setTextureAt(0, otherTex); }).find("another context"),
              std::string::npos);
    EXPECT_NE(thrown<base::ArgumentError>([&] { ctx->setVertexBufferAt(0, otherVb); }).find("another context"),
              std::string::npos);
    // The second stage queued an announcement of its own; it is run here so that it does not wait
    // for a later test.
    PostToLoop::runPending();
}

TEST(Stage3D, RefusesUnknownModesAndReportsBackendsThatFail)
{
    // This test does not use the fixture, so it has to make sure itself that tasks wait for
    // runPending.
    PostToLoop::setPoster(nullptr);
    auto stage = Stage3D::recording();
    EXPECT_THROW(stage->requestContext3D("gpu"), base::ArgumentError);
    // The mode is valid here, so the refusal is due to the second argument alone.
    EXPECT_THROW(stage->requestContext3D("auto", "enhanced"), base::ArgumentError);

    // The device factory throws as it would without a usable GPU. requestContext3D must catch this
    // and keep the message for the error event, not let it out to the caller.
    auto broken = base::make<Stage3D>([]() -> std::unique_ptr<GpuDevice> { throw base::Error("no GPU here"); });
    int id = 0, created = 0;
    std::string text;
    broken->addEventListener(ErrorEvent::ERROR, [&](Event& e) {
        // Casting to a reference makes a wrong event class throw, where a pointer cast would give
        // null.
        auto& error = dynamic_cast<ErrorEvent&>(e);
        id = error.errorID();
        text = error.text();
        EXPECT_EQ(e.target(), broken.get());
    });
    broken->addEventListener(Event::CONTEXT3D_CREATE, [&] { ++created; });
    broken->requestContext3D();
    EXPECT_FALSE(broken->context3D());
    EXPECT_EQ(id, 0); // from the loop, not inside the call
    PostToLoop::runPending();
    EXPECT_EQ(id, Stage3D::kContextUnavailable);
    EXPECT_EQ(text, "no GPU here");
    // A failed request reports the error only and must not announce a context as well.
    EXPECT_EQ(created, 0);
}
