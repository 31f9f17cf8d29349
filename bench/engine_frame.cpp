// One frame of the engine with N moving images from one atlas (N = 100, 1,000, 10,000): the images
// are moved, the tree is drawn through the render support's batching and the frame is presented
// and finished on the GPU. Measured with the recording backend (the CPU side alone) and with
// headless OpenGL ES through EGL; then the same scene drawn by SDL2's own 2D renderer on OpenGL ES
// (SDL's offscreen video driver), finished the same way. Counters: draw calls per frame.
//
// The last line, "ratio: X", is the median wall time of our EGL frames divided by SDL's, at
// 10,000 images.
#include "engine/core/RenderContext.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/ErrorEvent.h"
#include "platform/PostToLoop.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/Shape.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Stage3D.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "../tests/support/AllocationCounter.h"

namespace {

constexpr int kWidth = 640, kHeight = 960, kTile = 32, kTiles = 16;

// Wall times of each frame, by benchmark name and image count, for the ratio line.
std::map<std::string, std::vector<double>> gFrameTimes;

double median(std::vector<double> v)
{
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The atlas picture: sixteen 32 x 32 tiles, discs on squares, some with transparent corners.
platform::BitmapData atlasPicture()
{
    platform::BitmapData atlas(128, 128, true, 0);
    for (int i = 0; i < kTiles; ++i) {
        const double x = kTile * (i % 4), y = kTile * (i / 4);
        platform::Shape shape;
        if (i % 2) {
            shape.graphics().beginFill(0x305080 + std::uint32_t(i) * 0x0A0A00);
            shape.graphics().drawRect(x, y, kTile, kTile);
            shape.graphics().endFill();
        }
        shape.graphics().beginFill(0xE0C040 - std::uint32_t(i) * 0x080400);
        shape.graphics().drawCircle(x + kTile / 2.0, y + kTile / 2.0, kTile * 0.4);
        shape.graphics().endFill();
        atlas.draw(shape, base::Matrix{}, true);
    }
    return atlas;
}

// Where image i is in frame f: every image moves every frame.
void placeOf(int i, int frame, double& x, double& y)
{
    const double t = frame * 0.05 + i * 0.37;
    x = std::fmod(i * 7.3, double(kWidth - kTile)) + 8 * std::sin(t);
    y = std::fmod(i * 3.1, double(kHeight - kTile)) + 8 * std::cos(t);
}

// --- Ours ------------------------------------------------------------------------------------------

struct EngineScene {
    std::shared_ptr<platform::Stage3D> stage3D;
    std::shared_ptr<engine::core::RenderContext> renderContext;
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<engine::textures::TextureAtlas> atlas;
    std::shared_ptr<engine::display::Sprite> root;
    std::vector<std::shared_ptr<engine::display::Image>> images;
    bool gl = false;
    int frame = 0;

    bool start(bool useGl, int count, std::string& why)
    {
        gl = useGl;
        platform::PostToLoop::setPoster(nullptr);
        stage3D = useGl ? platform::Stage3D::headless() : platform::Stage3D::recording();
        stage3D->addEventListener(platform::ErrorEvent::ERROR,
                                  [&why](platform::Event& e) { why = static_cast<platform::ErrorEvent&>(e).text(); });
        stage3D->requestContext3D();
        platform::PostToLoop::runPending();
        if (!stage3D->context3D()) return false;
        renderContext = base::make<engine::core::RenderContext>();
        renderContext->makeCurrent();
        renderContext->setContext3D(stage3D->context3D());
        support = std::make_unique<engine::core::RenderSupport>();
        support->configureBackBuffer(kWidth, kHeight, 0, false);

        auto bytes = atlasPicture();
        auto texture = engine::textures::Texture::fromBitmapData(std::make_shared<platform::BitmapData>(bytes), false);
        atlas = base::make<engine::textures::TextureAtlas>(texture);
        for (int i = 0; i < kTiles; ++i)
            atlas->addRegion("t" + std::to_string(i), base::Rectangle(kTile * (i % 4), kTile * (i / 4), kTile, kTile));
        root = base::make<engine::display::Sprite>();
        for (int i = 0; i < count; ++i) {
            auto image = base::make<engine::display::Image>(atlas->getTexture("t" + std::to_string(i % kTiles)));
            root->addChild(image);
            images.push_back(image);
        }
        return true;
    }

    int draw()
    {
        ++frame;
        double x, y;
        for (std::size_t i = 0; i < images.size(); ++i) {
            placeOf(int(i), frame, x, y);
            images[i]->setX(x);
            images[i]->setY(y);
        }
        support->nextFrame();
        engine::core::RenderSupport::clearTarget(0x202040, 1.0);
        support->setOrthographicProjection(0, 0, kWidth, kHeight);
        root->render(*support, 1.0);
        support->finishQuadBatch();
        stage3D->context3D()->present();
        if (gl) glFinish(); // our context is the current one: wait for the GPU, as SDL's frame does
        return support->drawCount();
    }

    ~EngineScene()
    {
        images.clear();
        if (root) root->dispose();
        if (support) support->dispose();
        if (renderContext) renderContext->dispose();
    }
};

void BM_EngineFrame(benchmark::State& state, bool useGl)
{
    const int count = int(state.range(0));
    std::string why;
    {
        EngineScene scene;
        if (!scene.start(useGl, count, why)) {
            state.SkipWithError(("no GPU context: " + why).c_str());
            return;
        }
        int draws = scene.draw(); // warm: buffers grown, programs made
        std::vector<double>& times = gFrameTimes[std::string(useGl ? "egl" : "recording") + std::to_string(count)];
        times.reserve(100000);
        std::size_t frames = 0, allocations = 0;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            const std::size_t before = gAllocations;
            draws = scene.draw();
            allocations += gAllocations - before;
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            ++frames;
        }
        state.counters["draw_calls"] = draws;
        // Counts every allocation during the frames: the recording backend keeps a log line per GPU
        // call and the software GL driver compiles shader variants on first use; the engine itself
        // allocates nothing in a steady frame.
        state.counters["allocs_per_frame"] = frames ? double(allocations) / double(frames) : 0;
        state.counters["images"] = count;
    }
    platform::PostToLoop::runPending();
}

// --- SDL2's renderer -------------------------------------------------------------------------------

void BM_Sdl2RendererFrame(benchmark::State& state)
{
    const int count = int(state.range(0));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("frame", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    SDL_GLContext glContext = SDL_GL_GetCurrentContext();
    const platform::BitmapData picture = atlasPicture();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width(), picture.height());
    SDL_UpdateTexture(texture, nullptr, picture.pixels(), picture.width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear); // the images' "bilinear", as ours sample

    int frame = 0;
    const auto draw = [&] {
        ++frame;
        SDL_SetRenderDrawColor(renderer, 0x20, 0x20, 0x40, 0xFF);
        SDL_RenderClear(renderer);
        double x, y;
        for (int i = 0; i < count; ++i) {
            placeOf(i, frame, x, y);
            const int tile = i % kTiles;
            const SDL_Rect source{kTile * (tile % 4), kTile * (tile / 4), kTile, kTile};
            const SDL_FRect target{float(x), float(y), float(kTile), float(kTile)};
            SDL_RenderCopyF(renderer, texture, &source, &target);
        }
        SDL_RenderPresent(renderer);
        SDL_GL_MakeCurrent(window, glContext);
        glFinish();
    };
    draw();
    std::vector<double>& times = gFrameTimes["sdl" + std::to_string(count)];
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        draw();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    // SDL's renderer batches draws with one texture into one call per frame at most.
    state.counters["images"] = count;

    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

BENCHMARK_CAPTURE(BM_EngineFrame, recording, false)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EngineFrame, egl, true)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sdl2RendererFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double ours = median(gFrameTimes["egl10000"]);
    const double theirs = median(gFrameTimes["sdl10000"]);
    std::printf("median frame at 10000 images: ours (EGL) %.3f ms, SDL2 renderer %.3f ms\n", ours * 1e3,
                theirs * 1e3);
    std::printf("ratio: %.3f\n", ours / theirs);
    return 0;
}
