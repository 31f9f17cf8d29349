#include "app/ClientRun.h"

#include "app/ClientOptions.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Rectangle.h"
#include "base/Trace.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/KitControl.h"
#include "platform/ErrorEvent.h"
#include "platform/Event.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/PostToLoop.h"
#include "platform/RealClock.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/ImageCodec.h"
#include "platform/files/File.h"
#include "platform/files/FileCopy.h"
#include "platform/files/StorageLock.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Stage3D.h"
#include "platform/net/HttpTransfers.h"
#include "platform/sound/AudioOutput.h"
#include "platform/stage/NativeStage.h"
#include "platform/text/TextField.h"
#include "qz/API.h"
#include "qz/Game.h"
#include "qz/GameContainer.h"
#include "qz/ShellConfigLink.h"
#include "qz/channel/ChannelConfigLink.h"
#include "qz/common/Assets.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/Constants.h"
#include "qz/common/CredentialLink.h"
#include "qz/common/Services.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/ScreenOpener.h"
#include "qz/ui/common/DataPersistenceServer.h"
#include "qz/ui/common/InterfaceShellLink.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/pop/PopWindows.h"
#include "qz/ui/pages/PagePlaceholders.h"
#include "qz/velmirVazuRero.h"
#include "qz/welcome/Version.h"
#include "qz/welcome/VersionPage.h"
#include "qz/welcome/Welcome.h"

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The login page's code: a headless run ends once the interface root shows it and it has settled.
constexpr const char* kLoginPage = "00";
// A headless run ends once the login page has settled (see settled()) for this many frames in a
// row, or this many frames at most after the page first showed.
constexpr long kSettledFrames = 60;
constexpr long kMaxSettleFrames = 1200;
// Before a stepped frame, how long (real time) the run waits for work under way to report; an
// HTTP transfer that has shown no sign of life for kQuietMs (real time) is not waited for, so
// that its time-outs come on the stepped clock at the pace of the frames. As long as the quiet
// time: an answer that takes a busy server a few hundred milliseconds still lands on the frame it
// lands on an idle machine (waiting 50 ms, a busy machine moved every later frame, and a fight
// played from the same report in two runs differed in its cards' places).
constexpr double kPendingWaitMs = 1000;
constexpr double kQuietMs = 1000;
// --open: the frames within which the interface root must show the login page.
constexpr int kOpenStartFrames = 3600;
// --open: the frames after the screen is opened, unless told; the largest --data file.
constexpr int kOpenFrames = 30;
constexpr std::size_t kMaxDataBytes = 16 << 20;

std::string describe(const std::exception& e);

// One step of the run's end, caught and told: the end runs from destructors, out of which nothing
// may be thrown.
template <class Step>
void endStep(std::string_view what, Step&& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        base::trace("qzclient: ending " + std::string(what) + ": " + describe(e));
    } catch (...) {
        base::trace("qzclient: ending " + std::string(what) + ": an unknown failure");
    }
}

// What the control kit asks of the running engine for the length of the run: its current stage
// and juggler, its native stage and view port, and its clipping through the render support.
//
// Its end is the run's, in the one order every road out of the program takes (the window's close,
// the exit question's 确定, the end of a headless run, --open): the pages the game handle keeps and
// everything on the stage (pages, pop-ups, the interface root) are disposed while the engine, its
// context and the services stand, for a page's dispose asks for its atlases and its effects; then
// the wiring is undone and the engine disposed with the textures kept for it; then the game
// layer's services end.
class EngineWiring {
public:
    // `engine` gives the engine to dispose at the end (null: none).
    explicit EngineWiring(std::function<std::shared_ptr<engine::core::Engine>()> engine) : engine_(std::move(engine))
    {
        kit::core::CurrentEngine::setSource([] {
            const auto current = engine::core::Engine::current();
            if (!current) return kit::core::CurrentEngine::Parts{};
            return kit::core::CurrentEngine::Parts{current->stage(), current->juggler()};
        });
        // Text editors put their native inputs on the engine's native stage, over its view port.
        kit::core::CurrentEngine::setNativeSource([] {
            const auto current = engine::core::Engine::current();
            if (!current) return kit::core::CurrentEngine::Native{};
            return kit::core::CurrentEngine::Native{current->nativeStage(), current->viewPort()};
        });
        kit::core::KitControl::setScissorSetter([](engine::core::RenderSupport& support, const base::Rectangle* rect) {
            support.finishQuadBatch();
            support.setScissorRectangle(rect ? std::optional<base::Rectangle>(*rect) : std::nullopt);
        });
    }
    ~EngineWiring()
    {
        std::shared_ptr<engine::core::Engine> engine;
        endStep("the engine", [&] { engine = engine_(); });
        endStep("the kept pages", [] {
            using namespace qz::game::handlers;
            const auto handle = qz::common::Services::find<GameHandle>();
            const auto directory = qz::common::Services::find<ScreenDirectory>();
            if (!handle || !directory) return;
            for (const auto& name : directory->names()) {
                const auto page = handle->cachedUi(directory->find(name));
                if (page) endStep(name, [&] { page->removeFromParent(true); });
            }
        });
        if (engine && engine->stage()) {
            const auto& stage = *engine->stage();
            std::vector<std::shared_ptr<engine::display::DisplayObject>> children;
            for (std::int32_t i = 0; i < stage.numChildren(); ++i) children.push_back(stage.getChildAt(i));
            // Top first, each on its own: one that fails leaves the others to be disposed.
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                endStep("the stage", [&] {
                    if (*child && (*child)->parent() == &stage) (*child)->removeFromParent(true);
                });
            }
        }
        kit::core::KitControl::setScissorSetter(nullptr);
        kit::core::CurrentEngine::setNativeSource({});
        kit::core::CurrentEngine::setSource({});
        // The kept colour textures and the compiled-in atlas belong to this run's GPU context: made
        // again by the next run's (a second run in one process drew the overlays' black with the
        // first run's disposed texture: nothing).
        endStep("the kept textures", [] { qz::common::Assets::dispose(); });
        if (engine) endStep("the engine", [&] { engine->dispose(); });
        endStep("the services", [] { qz::common::Services::reset(); });
    }
    EngineWiring(const EngineWiring&) = delete;
    EngineWiring& operator=(const EngineWiring&) = delete;

private:
    std::function<std::shared_ptr<engine::core::Engine>()> engine_;
};

std::string describe(const std::exception& e)
{
    if (auto* b = dynamic_cast<const base::Error*>(&e)) return b->message();
    return e.what();
}

// The texts at which the shell stops for good: the update page's failures and its forced-update
// dialog, and the content packs' failure.
bool isStopText(std::string_view text)
{
    using qz::welcome::VersionPage;
    for (const char* stop :
         {VersionPage::TEXT_ENTRANCE_FAILED, VersionPage::TEXT_INIT_FAILED, VersionPage::TEXT_STORAGE_FULL,
          VersionPage::TEXT_STORAGE_READ_ONLY, VersionPage::TEXT_CHECK_FAILED, VersionPage::TEXT_DOWNLOAD_FAILED,
          VersionPage::TEXT_MUST_UPDATE, qz::welcome::Welcome::TEXT_MAIN_FAILED}) {
        if (text == stop) return true;
    }
    return false;
}

// Where the shell is: the state lines it showed, the failure it stopped at, the login page.
struct ShellWatch {
    std::vector<std::string> states;
    std::string stopped;
    std::string said;     // the last state said
    std::string saidStem; // the same without its percentage

    // A state line is said when its text, without a percentage at its end, differs from the last
    // one said, or when it reaches 100%: the page says its progress a hundred times a step.
    bool worthSaying(const std::string& text)
    {
        std::string stem = text;
        if (stem.ends_with('%')) {
            stem.pop_back();
            while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9') stem.pop_back();
        }
        if (text == said || (stem == saidStem && !text.ends_with("100%"))) return false;
        said = text;
        saidStem = std::move(stem);
        return true;
    }

    // The interface root under the game root shows the login page "00".
    bool atLogin() const { return ClientRun::shows(kLoginPage); }
    std::string failure() const
    {
        if (!stopped.empty()) return stopped;
        const auto container = qz::API::main();
        return container ? container->failure() : std::string();
    }
};

// The start screen has settled when nothing more is coming: no loading indicator over it, and no
// HTTP transfer, file copy or posted task under way.
bool settled(platform::Loop& loop)
{
    using namespace platform;
    return !qz::ui::common::Loading::isLoading() && HttpTransfers::active() == 0 && FileCopy::active() == 0 &&
           loop.pendingPosts() == 0;
}

// One stepped frame: first, up to kPendingWaitMs of real time while work under way (an HTTP
// transfer, a file copy, a posted task) has not reported, so that the manual clock does not run
// ahead of the network and the disk.
void steppedFrame(platform::Loop& loop)
{
    using namespace platform;
    auto pending = [&loop] { return HttpTransfers::lively(kQuietMs) + FileCopy::active() + loop.pendingPosts(); };
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(kPendingWaitMs);
    while (pending() > 0) {
        const double left = std::chrono::duration<double, std::milli>(until - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        loop.runOnce(left);
    }
    loop.runFrames(1);
}

// Writes the stage's picture to `path`; false, saying why on `err`, when it cannot.
bool writeScreenshot(platform::NativeStage& stage, const std::string& path, std::ostream& out, std::ostream& err)
{
    try {
        const platform::BitmapData shot = stage.snapshot();
        const std::filesystem::path file(path);
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        platform::ImageCodec::writePng(shot, path);
        out << "qzclient: wrote " << path << " (" << shot.width() << " x " << shot.height() << ")\n";
        return true;
    } catch (const std::exception& e) {
        err << "qzclient: no screenshot: " << describe(e) << "\n";
        return false;
    }
}

// --data: JSON text as it stands when it starts with "[" or "{", else the file it names.
std::string dataText(const std::string& given)
{
    const auto first = given.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && (given[first] == '[' || given[first] == '{')) return given;
    if (std::filesystem::file_size(given) > kMaxDataBytes) throw base::Error("larger than 16 MB");
    std::ifstream in(given, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) throw base::Error("cannot be read");
    return text;
}

// The display engine's root for --open: the game root, which starts the game handle (and so the
// interface root) once it is on the stage, as the shell's game root will.
class ScreenHost final : public engine::display::Sprite {
public:
    ScreenHost() { addEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &ScreenHost::onAdded)); }

private:
    void onAdded(engine::events::Event*)
    {
        removeEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &ScreenHost::onAdded));
        qz::game::handlers::GameHandle::getInstance().init(sharedAs<engine::display::Sprite>(), 0);
    }
};

// --open: the interface root without the shell, on the content already unpacked in storage; once
// the login page has been switched to, the named screen opened with the data, then the frames.
int runScreen(const ClientOptions& options, const std::shared_ptr<platform::NativeStage>& stage, std::ostream& out,
              std::ostream& err)
{
    using namespace platform;
    if (!File::applicationStorageDirectory().resolvePath("quillframe").exists()) {
        err << "qzclient: --open reads the content unpacked in application storage (quillframe/), which "
            << File::applicationStorageDirectory().nativePath() << " lacks (scripts/screen prepares it)\n";
        return 1;
    }
    qz::ui::ScreenData data;
    if (!options.data.empty()) {
        try {
            data = qz::ui::ScreenData::fromJson(base::Json::parse(dataText(options.data)));
        } catch (const std::exception& e) {
            err << "qzclient: --data " << options.data << ": " << describe(e) << "\n";
            return 1;
        }
    }
    engine::core::Engine::setHandleLostContext(false);
    const auto engine = engine::core::Engine::create(engine::core::Engine::RootClass::of<ScreenHost>(), stage);
    EngineWiring wiring([engine] { return engine; });
    // Measured as the game root measures them at start, before the interface root makes a screen.
    qz::common::Constants::StageWidth = stage->stageWidth();
    qz::common::Constants::StageHeight = stage->stageHeight();
    qz::common::Constants::refreshRatioScreen();
    qz::Game::measureDensity();
    engine->start();

    Loop& loop = Loop::instance();
    loop.runOnce(0); // the context's announcement
    auto root = [] {
        return std::dynamic_pointer_cast<qz::ui::GameUI>(qz::game::handlers::GameHandle::getInstance().ui());
    };
    for (int i = 0; i < kOpenStartFrames && !(root() && root()->nowPageIndex() == kLoginPage); ++i) {
        if (!engine->contextValid() && i > 10) break;
        steppedFrame(loop);
    }
    if (!root() || root()->nowPageIndex() != kLoginPage) {
        err << "qzclient: the interface root did not start" << (engine->contextValid() ? "" : " (no GPU context)")
            << "\n";
        return 1;
    }
    for (int i = 0; i < 3; ++i) steppedFrame(loop); // the login page reports its switch
    try {
        const auto opened = qz::ui::ScreenOpener::open(*root(), options.open, data);
        if (opened.refused) {
            err << "qzclient: the switch to " << opened.code << " was refused"
                << (opened.notice.empty() ? std::string() : ": " + opened.notice) << "\n";
            return 1;
        }
        out << "qzclient: opened " << options.open
            << (opened.code.empty() ? std::string(" as a pop-up") : " (page " + opened.code + ")");
        if (opened.popUp && data.args.length() > 0) {
            const auto made = std::dynamic_pointer_cast<qz::ui::data::MadeWithArguments>(opened.popUp);
            out << " made with "
                << base::Json::stringify(made ? made->shownArguments(data.args) : data.args).value_or("");
        }
        out << "\n";
    } catch (const std::exception& e) {
        err << "qzclient: " << describe(e) << "\n";
        return 1;
    }
    const int frames = options.frames.value_or(kOpenFrames);
    for (int i = 0; i < frames; ++i) steppedFrame(loop);
    if (!options.screenshot.empty() && !writeScreenshot(*stage, options.screenshot, out, err)) return 1;
    return 0;
}
} // namespace

// The download road at its longest (every attempt stalls until the update's stall time-out, with
// the retry pause between attempts) at 60 frames a second, and ten minutes more for the rest of
// the shell.
const int ClientRun::kMaxHeadlessFrames =
    60 * (int((qz::welcome::VersionPage::MAX_DOWNLOAD_RETRIES + 1) * qz::welcome::Version::DOWNLOAD_IDLE_TIMEOUT_MS +
              qz::welcome::VersionPage::MAX_DOWNLOAD_RETRIES * qz::welcome::VersionPage::RETRY_DELAY_MS) /
              1000 +
          600);

bool ClientRun::shows(std::string_view code)
{
    const auto container = qz::API::main();
    if (!container || !std::dynamic_pointer_cast<qz::Game>(container->gameSprite())) return false;
    const auto handle = qz::common::Services::find<qz::game::handlers::GameHandle>();
    const auto ui = handle ? std::dynamic_pointer_cast<qz::ui::GameUI>(handle->ui()) : nullptr;
    if (!ui || ui->nowPageIndex() != code) return false;
    const auto board = ui->stageView();
    for (int i = 0; board && i < board->numChildren(); ++i) {
        const auto page = std::dynamic_pointer_cast<qz::ui::components::QZKitControl>(board->getChildAt(i));
        if (page && page->pageType == code && page->visible()) return true;
    }
    return false;
}

int ClientRun::run(const ClientOptions& options, std::ostream& out, std::ostream& err, const FrameWatcher& watcher)
{
    using namespace platform;
    // The trace file, made anew before anything is traced.
    std::shared_ptr<std::ofstream> traceFile;
    if (!options.traceFile.empty()) {
        std::error_code ec;
        if (const auto folder = std::filesystem::path(options.traceFile).parent_path(); !folder.empty())
            std::filesystem::create_directories(folder, ec);
        traceFile = std::make_shared<std::ofstream>(options.traceFile, std::ios::binary | std::ios::trunc);
        if (!*traceFile) {
            err << "qzclient: the trace file " << options.traceFile << " cannot be made"
                << (ec ? ": " + ec.message() : std::string()) << "\n";
            return 1;
        }
    }
    // The state lines the shell shows, said as they come; every trace goes to the trace file, or
    // where it went before.
    auto watch = std::make_shared<ShellWatch>();
    const std::string mark = "[VersionPage] ";
    auto previousSink = std::make_shared<base::TraceSink>();
    *previousSink = base::setTraceSink([watch, mark, previousSink, traceFile, &out](std::string_view line) {
        if (line.substr(0, mark.size()) == mark) {
            const std::string text(line.substr(mark.size()));
            watch->states.push_back(text);
            if (watch->worthSaying(text)) out << "qzclient: " << text << "\n";
            if (isStopText(text)) watch->stopped = text;
        }
        if (traceFile) {
            // Flushed line by line, so that the file holds everything up to a crash.
            traceFile->write(line.data(), std::streamsize(line.size()));
            traceFile->put('\n');
            traceFile->flush();
        } else if (*previousSink) {
            (*previousSink)(line);
        } else {
            std::cerr << line << "\n";
        }
    });
    struct RestoreTrace {
        std::shared_ptr<base::TraceSink> previous;
        ~RestoreTrace() { base::setTraceSink(*previous); }
    } restoreTrace{previousSink};
    if (traceFile) out << "qzclient: the trace goes to " << options.traceFile << "\n";
    // The storage this run took is free for the next client once the run ends.
    struct ReleaseStorage {
        ~ReleaseStorage() { platform::StorageLock::release(); }
    } releaseStorage;

    try {
        if (!options.appDir.empty()) File::setApplicationDirectory(options.appDir);
        if (!options.storageDir.empty()) {
            std::filesystem::create_directories(options.storageDir);
            File::setApplicationStorageDirectory(options.storageDir);
        }
    } catch (const std::exception& e) {
        err << "qzclient: " << describe(e) << "\n";
        return 1;
    }

    // The backend.
    std::shared_ptr<NativeStage> stage;
    std::string why;
    if (options.headless) {
        why = "--headless";
    } else if (!NativeStage::displayNamed()) {
        why = "no display";
    }
    // Frames are stepped on a manual clock when counted, and always headless.
    const bool window = why.empty();
    std::optional<int> frames = options.frames;
    auto startLoop = [&](bool stepped) {
        if (stepped)
            Loop::reset(std::make_shared<ManualClock>());
        else
            Loop::reset(std::make_shared<RealClock>());
        // Notices the runtime sends later (context creation, texture uploads) go through the loop.
        PostToLoop::setPoster([](PostToLoop::Task task) { Loop::instance().post(std::move(task)); });
    };
    if (window) {
        startLoop(frames.has_value());
        try {
            stage = NativeStage::window(options.width, options.height, "qzclient");
        } catch (const base::Error& e) {
            why = e.message();
        }
    }
    if (!stage) {
        startLoop(true);
        stage = NativeStage::headless(options.width, options.height);
    }
    struct Cleanup {
        ~Cleanup() { platform::PostToLoop::setPoster(nullptr); }
    } cleanup;

    // The settings come after the window, so that the device facts they give win over what the
    // window tells.
    if (!options.settings.empty()) {
        try {
            qz::common::ClientSettings::applyFile(options.settings);
        } catch (const std::exception& e) {
            err << "qzclient: " << describe(e) << "\n";
            return 1;
        }
    }
    // The shell's live values, as the game below it reads and writes them.
    qz::ShellConfigLink::install();
    // The channel's adapter, as the screens below the shell reach it.
    qz::ChannelConfigLink::install();
    // The remembered password lives in the platform's protected credential file.
    qz::common::CredentialLink::installPlatformStore();
    // Every screen class the game will ask for by name, before the game root is made: the game
    // handle's init seals the directory.
    qz::ui::pages::PagePlaceholders::addTo(qz::game::handlers::ScreenDirectory::getInstance());
    qz::ui::displays::pop::PopWindows::addTo(qz::game::handlers::ScreenDirectory::getInstance());
    qz::ui::GameScreens::addTo(qz::game::handlers::ScreenDirectory::getInstance());
    // The feature data managers that are built, in place of their recording stubs.
    qz::ui::data::DataManagers::install();
    // Font sizes, the busy indicator and the notice pop-ups that the code below the interface asks for.
    qz::ui::common::InterfaceShellLink::install();
    // The new-player guide reads and saves its progress in the per-player flags kept on the server.
    qz::ui::common::DataPersistenceServer::install();
    // Sound plays in a window; headless it only keeps time (unless QZ_AUDIO says otherwise).
    const bool audible = stage->isWindow() && AudioOutput::openDevice();
    out << "qzclient: " << (stage->isWindow() ? "window" : "headless (" + why + ")") << ", stage "
        << stage->stageWidth() << " x " << stage->stageHeight() << ", sound "
        << (audible || AudioOutput::usingDevice() ? "on the audio device" : "silent") << "\n";

    stage->setColor(0x000000);
    if (!options.open.empty()) return runScreen(options, stage, out, err);
    auto failure = std::make_shared<std::string>();
    const std::shared_ptr<Stage3D>& stage3D = stage->stage3Ds().at(0);
    // Told when the engine failed to get a context (the engine's own listener shows the fatal text).
    stage3D->addEventListener(ErrorEvent::ERROR, [failure](Event& e) {
        *failure = static_cast<ErrorEvent&>(e).text();
        Loop::instance().quit();
    });
    stage3D->addEventListener(Event::CONTEXT3D_CREATE, [&out, stage3D = stage3D.get()] {
        out << "qzclient: GPU " << stage3D->context3D()->driverInfo() << "\n";
    });

    // The root object: it sets up the stage and, on the next turn, starts the engine with the root
    // container.
    auto root = base::make<qz::velmirVazuRero>(stage);
    EngineWiring wiring([root] { return root->engine(); });

    auto frameCount = std::make_shared<std::pair<long, long>>(0, 0); // frames, frames drawn
    stage->addEventListener(Event::ENTER_FRAME, [frameCount, root = root.get()] {
        ++frameCount->first;
        const auto& e = root->engine();
        if (e && e->contextValid() && e->framesDrawn()) ++frameCount->second;
    });
    // Whether the frames to come are drawn (the engine's frames' logic reads nothing the drawing does).
    auto drawFrames = [root = root.get()](bool drawn) {
        if (const auto& e = root->engine()) e->setFramesDrawn(drawn);
    };

    Loop& loop = Loop::instance();
    bool atLogin = false;
    if (frames || !stage->isWindow()) {
        // Counted frames run exactly that many; a watcher's run until it says so (it keeps its
        // own budgets); otherwise the run ends once the login page has settled, or at a failure,
        // within kMaxHeadlessFrames.
        const bool untilLogin = !frames.has_value() && !watcher;
        const long count = frames ? long(*frames) : watcher ? LONG_MAX : long(kMaxHeadlessFrames);
        loop.runOnce(0);   // the context's announcement, the root object's loading
        long shownAt = -1; // the frame the login page first showed on
        long quiet = 0;    // frames in a row since, at the login page with nothing under way
        for (long i = 0; i < count && failure->empty() && !stage->closed(); ++i) {
            steppedFrame(loop);
            atLogin = watch->atLogin();
            if (watcher && !watcher(*stage)) break;
            if (!untilLogin) continue;
            if (!watch->failure().empty()) break;
            if (atLogin && shownAt < 0) shownAt = i;
            if (shownAt < 0) continue;
            quiet = atLogin && settled(loop) ? quiet + 1 : 0;
            // The quiet frames are stepped, not drawn: a start screen with nothing under way costs
            // its logic alone until it has settled, and its picture is drawn once at the end. A
            // frame with something under way again is drawn again.
            drawFrames(quiet == 0);
            if (quiet >= kSettledFrames) {
                out << "qzclient: the start screen settled " << (i - shownAt) << " frame(s) after it showed\n";
                break;
            }
            if (i - shownAt >= kMaxSettleFrames) {
                out << "qzclient: the start screen did not settle within " << kMaxSettleFrames
                    << " frames after it showed\n";
                break;
            }
        }
        if (untilLogin && shownAt < 0 && watch->failure().empty() && failure->empty())
            watch->stopped = "the login page did not show within " + std::to_string(count) + " frames";
        // The text the shell stopped at was set during the last frame, perhaps after it was drawn:
        // one more frame draws it for the screenshot.
        if (untilLogin && !watch->failure().empty() && failure->empty() && !stage->closed()) steppedFrame(loop);
        // A run that ended on frames it did not draw draws the last one: the picture it writes.
        if (const auto& e = root->engine(); e && !e->framesDrawn()) {
            e->setFramesDrawn(true);
            if (e->contextValid()) {
                e->render();
                ++frameCount->second;
            }
        }
    } else {
        loop.run();
        atLogin = watch->atLogin();
    }
    int status = 0;
    if (!failure->empty()) {
        err << "qzclient: no GPU context: " << *failure << "\n";
        status = 1;
    } else {
        out << "qzclient: the engine drew " << frameCount->second << " of " << frameCount->first << " frame(s)\n";
        if (atLogin) out << "qzclient: the login page shows\n";
        const std::string stopped = watch->failure();
        if (!stopped.empty()) {
            err << "qzclient: the shell stopped: " << stopped << "\n";
            status = 1;
        }
    }
    // The program says the texts it shows.
    if (const auto& engine = root->engine()) {
        for (const auto& text : engine->fatalTexts()) err << "qzclient: the engine says: " << text->text() << "\n";
    }

    // The picture is written without a context too: it then shows the stage with the engine's texts.
    if (!options.screenshot.empty() && !writeScreenshot(*stage, options.screenshot, out, err)) return 1;
    return status;
}
