// Uploading and drawing through the headless GL backend: batches of quads as the engine sends them
// (vertex data re-uploaded, one draw call), bitmap texture uploads, and compressed uploads taken
// natively or decoded on the CPU.
#include "platform/PostToLoop.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/IndexBuffer3D.h"
#include "platform/gpu/Program3D.h"
#include "platform/gpu/ShaderByteCode.h"
#include "platform/gpu/Stage3D.h"
#include "platform/gpu/Texture3D.h"
#include "platform/gpu/VertexBuffer3D.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

using namespace platform;

namespace {

using BC = ShaderByteCode;
using Op = BC::Opcode;
constexpr uint8_t kAttribute = uint8_t(BC::RegisterType::ATTRIBUTE), kConstant = uint8_t(BC::RegisterType::CONSTANT),
                  kTemporary = uint8_t(BC::RegisterType::TEMPORARY), kOutput = uint8_t(BC::RegisterType::OUTPUT),
                  kVarying = uint8_t(BC::RegisterType::VARYING);

// Assembles one shader in the AGAL binary layout: a seven-byte header, then instructions of 24
// bytes each, appended in the order they are to run. Multi-byte fields go low byte first, so
// u16(0x1234) appends 0x34, then 0x12.
struct Code {
    std::vector<uint8_t> bytes;
    explicit Code(bool fragment)
    {
        bytes = {BC::MAGIC, 1, 0, 0, 0, BC::SHADER_TYPE_ID, uint8_t(fragment)};
    }
    void u16(uint16_t v) { bytes.insert(bytes.end(), {uint8_t(v), uint8_t(v >> 8)}); }
    void u32(uint32_t v) { bytes.insert(bytes.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}); }
    // Fields are fixed in place: 4 bytes of opcode, 4 of destination, 8 for each of two sources. A
    // one-source opcode such as MOV still writes the second source from the defaults, or every
    // later instruction would be read from the wrong offset.
    Code& op(Op opcode, uint8_t dtype, uint16_t d, uint8_t stype, uint16_t s, uint8_t s2type = 0, uint16_t s2 = 0)
    {
        u32(uint32_t(opcode));
        u16(d);
        bytes.insert(bytes.end(), {0xF, dtype});
        u16(s);
        bytes.insert(bytes.end(), {0, 0xE4, stype, 0, 0, 0});
        u16(s2);
        bytes.insert(bytes.end(), {0, 0xE4, s2type, 0, 0, 0});
        return *this;
    }
    // Same 24 bytes as op(), but the last 8 describe a sampler: register 0, two zero bytes, then
    // word, whose low byte is the register type and whose upper bits hold the filter.
    Code& tex(uint8_t dtype, uint16_t d, uint8_t stype, uint16_t s, uint32_t word)
    {
        u32(uint32_t(Op::TEX));
        u16(d);
        bytes.insert(bytes.end(), {0xF, dtype});
        u16(s);
        bytes.insert(bytes.end(), {0, 0xE4, stype, 0, 0, 0});
        u16(0);
        bytes.insert(bytes.end(), {0, 0});
        u32(word);
        return *this;
    }
};

// Everything needed to draw one textured, tinted batch. When no context can be had, the
// constructor returns early with ctx, program and texture null, so test ctx before using them.
struct Scene {
    std::shared_ptr<Stage3D> stage;
    std::shared_ptr<Context3D> ctx;
    std::shared_ptr<Program3D> program;
    std::shared_ptr<Texture3D> texture;

    explicit Scene(GpuOptions options = {})
    {
        stage = Stage3D::headless(options);
        stage->requestContext3D();
        // The context is read only after the work queued on the loop has run.
        PostToLoop::runPending();
        ctx = stage->context3D();
        if (!ctx)
            return;
        ctx->configureBackBuffer(256, 256, 0, false);
        // The engine's tinted image program.
        Code vp(false);
        // M44 reads four consecutive constants, so the matrix takes vertex constants 1 to 4 and
        // constant 0 stays free for the tint. Attributes 0, 1 and 2 are position, colour and
        // texture coordinates, the order the draw loop binds them in.
        vp.op(Op::M44, kOutput, 0, kAttribute, 0, kConstant, 1)
            .op(Op::MUL, kVarying, 0, kAttribute, 1, kConstant, 0)
            .op(Op::MOV, kVarying, 1, kAttribute, 2);
        Code fp(true);
        uint32_t word = uint32_t(BC::RegisterType::SAMPLER) | BC::SAMPLER_FILTER_LINEAR << BC::SAMPLER_FILTER_SHIFT;
        fp.tex(kTemporary, 1, kVarying, 1, word)
            .op(Op::MUL, kOutput, 0, kTemporary, 1, kVarying, 0);
        program = ctx->createProgram();
        program->upload(vp.bytes, fp.bytes);
        texture = ctx->createTexture(64, 64, "bgra", false);
        texture->uploadFromBitmapData(BitmapData(64, 64, true, 0xFF8080FF));
        // Maps pixels with y down to clip space: (0, 0) goes to (-1, 1), (128, 64) to (0, 0.5) and
        // (256, 256) to (1, -1). The offsets sit in the last four values, so the matrix is
        // uploaded transposed to put them in the w column that M44 multiplies.
        std::array<double, 16> raw = {2.0 / 256, 0, 0, 0, 0, -2.0 / 256, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
        ctx->setProgramConstantsFromMatrix("vertex", 1, raw, true);
        const double alpha[4] = {1, 1, 1, 1};
        ctx->setProgramConstantsFromVector("vertex", 0, alpha, 1);
        ctx->setBlendFactors("one", "oneMinusSourceAlpha");
    }
};

// Reading a pixel back makes the work queued so far complete, so its cost falls inside the
// iteration that issued it. The bitmap is static so that no call after the first creates one.
void finish(Context3D& ctx)
{
    static BitmapData pixel(1, 1);
    ctx.drawToBitmapData(pixel);
}

void BM_DrawQuadBatch(benchmark::State& state)
{
    Scene scene;
    if (!scene.ctx) {
        state.SkipWithError("no headless GPU context");
        return;
    }
    Context3D& ctx = *scene.ctx;
    const int quads = int(state.range(0));
    // Eight values per vertex: x, y, four of colour, u, v. A quad therefore takes 32 values and
    // six indices.
    auto vb = ctx.createVertexBuffer(quads * 4, 8);
    auto ib = ctx.createIndexBuffer(quads * 6);
    std::vector<uint32_t> indices;
    for (int i = 0; i < quads; ++i) {
        uint32_t v = uint32_t(i) * 4;
        // Corners run top left, top right, bottom left, bottom right, and both triangles share the
        // edge between the middle two. Quad 1 gives 4, 5, 6 and 5, 7, 6.
        indices.insert(indices.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
    ib->uploadFromVector(indices, 0, int(indices.size()));
    std::vector<double> vertices(size_t(quads) * 32);
    int frame = 0;
    for (auto _ : state) {
        // New positions every frame, as a batch refilled by the engine.
        for (int i = 0; i < quads; ++i) {
            // The remainders stay within 0 to 239, so a 16-pixel quad ends at 255 at most and is
            // never clipped by the 256-pixel target.
            double x = (i * 7 + frame) % 240, y = (i * 13) % 240;
            double* q = vertices.data() + size_t(i) * 32;
            const double corners[4][2] = {{x, y}, {x + 16, y}, {x, y + 16}, {x + 16, y + 16}};
            for (int c = 0; c < 4; ++c) {
                double* v = q + c * 8;
                v[0] = corners[c][0];
                v[1] = corners[c][1];
                v[2] = v[3] = v[4] = 1;
                v[5] = 0.9;
                // The corner number's low bit is u and its high bit v: corner 2, bottom left, gets
                // (0, 1).
                v[6] = c & 1;
                v[7] = c >> 1;
            }
        }
        ++frame;
        ctx.clear(0, 0, 0, 1);
        vb->uploadFromVector(vertices, 0, quads * 4);
        ctx.setProgram(scene.program);
        ctx.setVertexBufferAt(0, vb, 0, "float2");
        ctx.setVertexBufferAt(1, vb, 2, "float4");
        ctx.setVertexBufferAt(2, vb, 6, "float2");
        ctx.setTextureAt(0, scene.texture);
        ctx.drawTriangles(ib, 0, quads * 2);
        ctx.present();
        finish(ctx);
    }
    state.SetItemsProcessed(state.iterations() * quads);
}
BENCHMARK(BM_DrawQuadBatch)->Arg(16)->Arg(256)->Arg(4096)->Unit(benchmark::kMicrosecond);

void BM_UploadBitmap(benchmark::State& state)
{
    Scene scene;
    if (!scene.ctx) {
        state.SkipWithError("no headless GPU context");
        return;
    }
    const int side = int(state.range(0));
    BitmapData bitmap(side, side, true, 0x80FF8040);
    auto tex = scene.ctx->createTexture(side, side, "bgra", false);
    for (auto _ : state) {
        tex->uploadFromBitmapData(bitmap);
        finish(*scene.ctx);
    }
    // The 64-bit iteration count comes first, which keeps the whole product in 64 bits; at side
    // 1024 each upload adds 4,194,304 bytes.
    state.SetBytesProcessed(state.iterations() * side * side * 4);
}
BENCHMARK(BM_UploadBitmap)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

void BM_UploadCompressed(benchmark::State& state)
{
    const bool cpu = state.range(0) != 0;
    Scene scene(GpuOptions{cpu});
    if (!scene.ctx) {
        state.SkipWithError("no headless GPU context");
        return;
    }
    // The label comes from the context, not the argument, so it tells which path really ran even
    // where argument 0 finds no native support.
    state.SetLabel(scene.ctx->nativeCompressedTextures() ? "native" : "cpu decode");
    // 1024 x 1024 DXT5, one level.
    const size_t blocks = 256 * 256;
    std::vector<uint8_t> body = {'C', 'T', 'F', 0, 0, 0, 4, 10, 10, 1};
    uint32_t n = uint32_t(blocks * 16);
    // Lengths in this container go high byte first, unlike the shader code: 65,536 blocks of 16
    // bytes give 0x00100000.
    body.insert(body.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
    for (size_t i = 0; i < blocks; ++i)
        body.insert(body.end(), {255, 0, 0x49, 0x92, 0x24, 0x49, 0x92, 0x24, 0x00, 0xF8, 0x1F, 0x00, 0xE4, 0xE4, 0xE4, 0xE4});
    // The length in bytes 3 to 5 excludes the three signature bytes and itself, and can only be
    // filled in once the body is complete: 1,048,590 - 6 = 0x100008.
    size_t after = body.size() - 6;
    body[3] = uint8_t(after >> 16);
    body[4] = uint8_t(after >> 8);
    body[5] = uint8_t(after);
    auto tex = scene.ctx->createTexture(1024, 1024, "compressedAlpha", false);
    for (auto _ : state) {
        tex->uploadCompressedTextureFromByteArray(body, 0);
        finish(*scene.ctx);
    }
    // Counts compressed bytes, headers included, so the rate is not comparable with the bitmap
    // benchmark's, which counts four bytes a pixel.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(body.size()));
}
BENCHMARK(BM_UploadCompressed)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
