#pragma once
// A headless GL context for pixel tests, with helpers that draw quads the way the engine does
// (stage coordinates with y down, an orthographic matrix in vc1..vc4, the colour times vc0) and read
// the back buffer.
//
// When EGL cannot make a context the tests are skipped with the reason, unless QZ_GPU_TESTS is set
// to "required", which turns that into a failure.
#include "ByteCode.h"
#include "platform/ErrorEvent.h"
#include "platform/Event.h"
#include "platform/PostToLoop.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/IndexBuffer3D.h"
#include "platform/gpu/Program3D.h"
#include "platform/gpu/Stage3D.h"
#include "platform/gpu/Texture3D.h"
#include "platform/gpu/VertexBuffer3D.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace gputest {

using namespace platform;

// Makes a headless context, or says why none can be made.
inline std::shared_ptr<Stage3D> headlessStage(const GpuOptions& options, std::string& why)
{
    PostToLoop::setPoster(nullptr);
    auto stage = Stage3D::headless(options);
    stage->addEventListener(ErrorEvent::ERROR, [&why](Event& e) { why = static_cast<ErrorEvent&>(e).text(); });
    stage->requestContext3D();
    PostToLoop::runPending();
    return stage->context3D() ? stage : nullptr;
}

inline bool gpuRequired()
{
    const char* v = std::getenv("QZ_GPU_TESTS");
    return v && std::string(v) == "required";
}

#define QZ_NEED_GPU(stage, why)                                                                                      \
    do {                                                                                                             \
        if (!(stage)) {                                                                                              \
            if (gputest::gpuRequired())                                                                              \
                FAIL() << "No headless GPU context: " << (why);                                                      \
            GTEST_SKIP() << "Skipped: no headless GPU context on this machine (" << (why) << ")";                    \
        }                                                                                                            \
    } while (0)

inline uint32_t channel(uint32_t argb, int shift)
{
    return (argb >> shift) & 0xFF;
}

// True when the colours agree within `tolerance` on red, green and blue.
inline bool nearRgb(uint32_t a, uint32_t b, int tolerance = 2)
{
    for (int s : {16, 8, 0}) {
        if (std::abs(int(channel(a, s)) - int(channel(b, s))) > tolerance)
            return false;
    }
    return true;
}

inline std::string hex(uint32_t v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

class Gpu : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void start(const GpuOptions& options = {})
    {
        stage = headlessStage(options, why);
        if (!stage)
            return;
        ctx = stage->context3D();
        ctx->setEnableErrorChecking(true);
        ctx->configureBackBuffer(kSize, kSize, 0, false);
        vb = ctx->createVertexBuffer(4, 8);
        ib = ctx->createIndexBuffer(6);
        const uint32_t idx[] = {0, 1, 2, 1, 3, 2};
        ib->uploadFromVector(idx, 0, 6);
        ctx->setBlendFactors("one", "zero");
        ctx->setDepthTest(false, "always");
        ctx->setCulling("none");
        setProjection(kSize, kSize);
        const double alpha[4] = {1, 1, 1, 1};
        ctx->setProgramConstantsFromVector("vertex", 0, alpha, 1);
    }

    // Stage (0, 0)-(w, h) to clip (-1, 1)-(1, -1), as the engine's projection.
    void setProjection(double w, double h)
    {
        std::array<double, 16> raw = {2 / w, 0, 0, 0, 0, -2 / h, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
        ctx->setProgramConstantsFromMatrix("vertex", 1, raw, true);
    }

    std::shared_ptr<Program3D> program(const std::vector<uint8_t>& vertex, const std::vector<uint8_t>& fragment)
    {
        auto key = std::make_pair(vertex, fragment);
        auto it = programs.find(key);
        if (it != programs.end())
            return it->second;
        auto p = ctx->createProgram();
        p->upload(vertex, fragment);
        programs[key] = p;
        return p;
    }

    void setQuad(double x, double y, double w, double h, uint32_t argb, double u0 = 0, double v0 = 0, double u1 = 1,
                 double v1 = 1)
    {
        double r = channel(argb, 16) / 255.0, g = channel(argb, 8) / 255.0, b = channel(argb, 0) / 255.0,
               a = channel(argb, 24) / 255.0;
        const double data[32] = {
            x,     y,     r, g, b, a, u0, v0, // top left
            x + w, y,     r, g, b, a, u1, v0, // top right
            x,     y + h, r, g, b, a, u0, v1, // bottom left
            x + w, y + h, r, g, b, a, u1, v1, // bottom right
        };
        vb->uploadFromVector(data, 0, 4);
    }

    // An untextured quad; the colour is straight ARGB and goes out as it is.
    void fillQuad(double x, double y, double w, double h, uint32_t argb)
    {
        setQuad(x, y, w, h, argb);
        ctx->setProgram(program(bytecode::quadVertex(), bytecode::quadFragment()));
        ctx->setVertexBufferAt(0, vb, 0, "float2");
        ctx->setVertexBufferAt(1, vb, 2, "float4");
        ctx->setVertexBufferAt(2, nullptr);
        ctx->drawTriangles(ib, 0, 2);
    }

    void textureQuad(const std::shared_ptr<Texture3D>& tex, double x, double y, double w, double h, uint32_t word,
                     double u0 = 0, double v0 = 0, double u1 = 1, double v1 = 1)
    {
        setQuad(x, y, w, h, 0xFFFFFFFF, u0, v0, u1, v1);
        ctx->setProgram(program(bytecode::imageVertex(false), bytecode::imageFragment(false, word)));
        ctx->setVertexBufferAt(0, vb, 0, "float2");
        ctx->setVertexBufferAt(1, nullptr);
        ctx->setVertexBufferAt(2, vb, 6, "float2");
        ctx->setTextureAt(0, tex);
        ctx->drawTriangles(ib, 0, 2);
        ctx->setTextureAt(0, nullptr);
    }

    // The back buffer as opaque ARGB: what the screen would show.
    BitmapData read()
    {
        BitmapData out(kSize, kSize, false, 0);
        ctx->drawToBitmapData(out);
        return out;
    }

    std::shared_ptr<Stage3D> stage;
    std::string why;
    std::shared_ptr<Context3D> ctx;
    std::shared_ptr<VertexBuffer3D> vb;
    std::shared_ptr<IndexBuffer3D> ib;
    std::map<std::pair<std::vector<uint8_t>, std::vector<uint8_t>>, std::shared_ptr<Program3D>> programs;
};

inline const uint32_t kNearest = bytecode::samplerWord(bytecode::BC::SAMPLER_FILTER_NEAREST, bytecode::BC::SAMPLER_MIPMAP_NONE,
                                                       bytecode::BC::SAMPLER_REPEAT_CLAMP);

} // namespace gputest

#define EXPECT_PIXEL(bitmap, x, y, expected)                                                                        \
    EXPECT_TRUE(gputest::nearRgb((bitmap).getPixel32((x), (y)), (expected)))                                         \
        << "pixel (" << (x) << ", " << (y) << ") is " << gputest::hex((bitmap).getPixel32((x), (y)))               \
        << ", expected " << gputest::hex(expected)
