// One frame of the engine with N moving images from one atlas (N = 100, 1,000, 10,000): the images
// are moved, the tree is drawn through the render support's batching and the frame is presented
// and finished on the GPU. Measured with the recording backend (the CPU side alone) and with
// headless OpenGL ES through EGL. Counters: draw calls and allocations per frame.
//
// Then the comparison with SDL2's own 2D renderer on OpenGL ES (SDL's offscreen video driver),
// drawing the same scene and finished the same way. Each side runs in a process of its own (this
// program again, with --side), so that neither inherits the other's heap, GPU driver state or
// warm caches; both are the same binary with the same allocator (the allocation counter's
// operator new over malloc) and the same environment. The sides alternate, ours first, for
// --rounds rounds (5 unless told); each process draws --frames frames (60) after a warm-up frame
// and reports their median. Printed per image count: the median over the rounds of each side's
// medians, their ratio, and each side's allocations per frame (the same counter for both). The
// last line, "ratio: X", is that ratio at 10,000 images (below 1: our frame is faster).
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
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"

extern char** environ;

namespace {

constexpr int kWidth = 640, kHeight = 960, kTile = 32, kTiles = 16;
constexpr int kImageCounts[] = {100, 1000, 10000};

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
        std::size_t frames = 0, allocations = 0;
        for (auto _ : state) {
            const std::size_t before = gAllocations;
            draws = scene.draw();
            allocations += gAllocations - before;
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

struct SdlScene {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_GLContext glContext = nullptr;
    bool videoUp = false;
    int count = 0;
    int frame = 0;

    bool start(int images, std::string& why)
    {
        count = images;
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            why = SDL_GetError();
            return false;
        }
        videoUp = true;
        window = SDL_CreateWindow("frame", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!renderer) {
            why = SDL_GetError();
            return false;
        }
        glContext = SDL_GL_GetCurrentContext();
        const platform::BitmapData picture = atlasPicture();
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width(),
                                    picture.height());
        SDL_UpdateTexture(texture, nullptr, picture.pixels(), picture.width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear); // the images' "bilinear", as ours sample
        return true;
    }

    // SDL's renderer batches draws with one texture into one call per frame at most.
    void draw()
    {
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
    }

    ~SdlScene()
    {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// --- One side in a process of its own --------------------------------------------------------------

// Draws a warm-up frame and then `frames` frames of one side, and prints the median wall time of a
// frame in milliseconds ("frame_ms X"). Exit status 1 when the side cannot draw here.
int runSide(const std::string& side, int images, int frames)
{
    std::string why;
    std::vector<double> times;
    std::size_t allocations = 0;
    const auto timed = [&](auto& scene) {
        scene.draw();
        for (int i = 0; i < frames; ++i) {
            const std::size_t before = gAllocations;
            const auto t0 = std::chrono::steady_clock::now();
            scene.draw();
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            allocations += gAllocations - before;
        }
    };
    if (side == "egl") {
        EngineScene scene;
        if (!scene.start(true, images, why)) {
            std::fprintf(stderr, "no GPU context: %s\n", why.c_str());
            return 1;
        }
        timed(scene);
    } else if (side == "sdl") {
        SdlScene scene;
        if (!scene.start(images, why)) {
            std::fprintf(stderr, "SDL2's renderer: %s\n", why.c_str());
            return 1;
        }
        timed(scene);
    } else {
        std::fprintf(stderr, "--side takes egl or sdl\n");
        return 2;
    }
    platform::PostToLoop::runPending();
    std::printf("frame_ms %.6f allocs %.3f\n", median(times), double(allocations) / double(frames));
    return 0;
}

struct SideRun {
    double frameMs = 0;
    double allocsPerFrame = 0;
};

// Runs this program again for one side and reads the median and the allocations per frame it
// prints; nothing when it fails.
std::optional<SideRun> sideInItsOwnProcess(const std::string& side, int images, int frames)
{
    std::vector<std::string> args = {"/proc/self/exe", "--side=" + side, "--images=" + std::to_string(images),
                                     "--frames=" + std::to_string(frames)};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t n;
    while (spawned == 0 && (n = ::read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, std::size_t(n));
    ::close(out[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const auto at = text.find("frame_ms ");
    const auto allocs = text.find(" allocs ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos || allocs == std::string::npos)
        return std::nullopt;
    return SideRun{std::strtod(text.c_str() + at + 9, nullptr), std::strtod(text.c_str() + allocs + 8, nullptr)};
}

// The comparison: alternating processes, ours first, `rounds` rounds per image count.
void compareSides(int rounds, int frames)
{
    std::printf("\nEach side in its own process, alternating, %d rounds of %d frames (median frame, ms):\n", rounds,
                frames);
    std::printf("%8s %12s %12s %8s %14s %14s\n", "images", "ours (EGL)", "SDL2", "ratio", "ours allocs/f",
                "SDL2 allocs/f");
    double last = NAN;
    for (const int images : kImageCounts) {
        std::vector<double> ours, theirs, oursAllocs, theirAllocs;
        for (int round = 0; round < rounds; ++round) {
            if (const auto t = sideInItsOwnProcess("egl", images, frames)) {
                ours.push_back(t->frameMs);
                oursAllocs.push_back(t->allocsPerFrame);
            }
            if (const auto t = sideInItsOwnProcess("sdl", images, frames)) {
                theirs.push_back(t->frameMs);
                theirAllocs.push_back(t->allocsPerFrame);
            }
        }
        if (ours.empty() || theirs.empty()) {
            std::printf("%8d %12s %12s %8s\n", images, ours.empty() ? "n/a" : "", theirs.empty() ? "n/a" : "", "n/a");
            last = NAN;
            continue;
        }
        last = median(ours) / median(theirs);
        std::printf("%8d %12.3f %12.3f %8.3f %14.1f %14.1f\n", images, median(ours), median(theirs), last,
                    median(oursAllocs), median(theirAllocs));
    }
    if (std::isnan(last))
        std::printf("ratio: n/a\n");
    else
        std::printf("ratio: %.3f\n", last);
}

// Reads and removes "--name=value" from the arguments.
std::optional<std::string> takeOption(int& argc, char** argv, const char* name)
{
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) != 0) continue;
        std::string value = argv[i] + prefix.size();
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        return value;
    }
    return std::nullopt;
}

} // namespace

BENCHMARK_CAPTURE(BM_EngineFrame, recording, false)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EngineFrame, egl, true)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    const auto side = takeOption(argc, argv, "side");
    const auto images = takeOption(argc, argv, "images");
    const auto frames = takeOption(argc, argv, "frames");
    const auto rounds = takeOption(argc, argv, "rounds");
    const int frameCount = frames ? std::max(1, std::atoi(frames->c_str())) : 60;
    if (side) return runSide(*side, images ? std::atoi(images->c_str()) : 10000, frameCount);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fflush(stdout);
    compareSides(rounds ? std::max(1, std::atoi(rounds->c_str())) : 5, frameCount);
    return 0;
}
