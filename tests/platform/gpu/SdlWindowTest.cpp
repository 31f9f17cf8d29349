// The GL backend in an SDL window: the same code path as headless, shown by present().
// Needs a display (see support/DisplayNeeded.h).
#include "GpuFixture.h"
#include "platform/gpu/SdlWindowSurface.h"
#include "support/DisplayNeeded.h"

#include <SDL2/SDL.h>

using namespace gputest;

TEST(SdlWindowOnDisplay, DrawsReadsBackAndPresents)
{
    QZ_NEED_DISPLAY();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SdlWindowSurface::requestGlesAttributes();
    SDL_Window* window = SDL_CreateWindow("gpu test", 0, 0, 96, 80, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    {
        PostToLoop::setPoster(nullptr);
        auto stage = Stage3D::window(window);
        std::string why;
        stage->addEventListener(ErrorEvent::ERROR, [&](Event& e) { why = static_cast<ErrorEvent&>(e).text(); });
        stage->setX(16);
        stage->requestContext3D();
        PostToLoop::runPending();
        auto ctx = stage->context3D();
        ASSERT_TRUE(ctx) << why;
        EXPECT_NE(ctx->driverInfo().find("SDL window"), std::string::npos) << ctx->driverInfo();
        ctx->setEnableErrorChecking(true);
        ctx->configureBackBuffer(64, 64, 0, false);
        auto program = ctx->createProgram();
        program->upload(bytecode::quadVertex(), bytecode::quadFragment());
        auto vb = ctx->createVertexBuffer(4, 8);
        const double v[32] = {0, 0,  1, 0, 0, 1, 0, 0, 32, 0,  1, 0, 0, 1, 0, 0,
                              0, 16, 1, 0, 0, 1, 0, 0, 32, 16, 1, 0, 0, 1, 0, 0};
        vb->uploadFromVector(v, 0, 4);
        auto ib = ctx->createIndexBuffer(6);
        const uint32_t idx[] = {0, 1, 2, 1, 3, 2};
        ib->uploadFromVector(idx, 0, 6);
        std::array<double, 16> raw = {2.0 / 64, 0, 0, 0, 0, -2.0 / 64, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
        ctx->setProgramConstantsFromMatrix("vertex", 1, raw, true);
        const double alpha[4] = {1, 1, 1, 1};
        ctx->setProgramConstantsFromVector("vertex", 0, alpha, 1);
        ctx->clear(0, 0, 1, 1);
        ctx->setProgram(program);
        ctx->setVertexBufferAt(0, vb, 0, "float2");
        ctx->setVertexBufferAt(1, vb, 2, "float4");
        ctx->drawTriangles(ib);
        BitmapData shot(64, 64, false, 0);
        ctx->drawToBitmapData(shot);
        EXPECT_PIXEL(shot, 4, 4, 0xFFFF0000u);
        EXPECT_PIXEL(shot, 4, 20, 0xFF0000FFu);
        ctx->present();
        // Frames go on after presenting.
        ctx->clear(0, 1, 0, 1);
        ctx->drawToBitmapData(shot);
        EXPECT_PIXEL(shot, 4, 4, 0xFF00FF00u);
        ctx->present();
        stage->simulateContextLoss();
        PostToLoop::runPending();
        ASSERT_TRUE(stage->context3D());
        EXPECT_NE(stage->context3D(), ctx);
        EXPECT_EQ(ctx->driverInfo(), "Disposed");
    }
    SDL_DestroyWindow(window);
    // The display connection stays open for the run, as the native stage keeps it: closing it
    // unloads the window system's libraries, and what they still hold would read as leaks.
}
