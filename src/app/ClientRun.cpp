#include "app/ClientRun.h"

#include "app/ClientOptions.h"
#include "app/DemoScene.h"
#include "base/Error.h"
#include "base/Point.h"
#include "base/Rectangle.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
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
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Stage3D.h"
#include "platform/native/NativeApplication.h"
#include "platform/sound/AudioOutput.h"
#include "platform/stage/NativeStage.h"
#include "platform/text/TextField.h"
#include "qz/ShellConfigLink.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/CredentialLink.h"
#include "qz/common/Services.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/common/InterfaceShellLink.h"
#include "qz/ui/displays/pop/PopWindows.h"
#include "qz/ui/pages/PagePlaceholders.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace {

// The frame after which the headless run taps the disc.
constexpr long kTapFrame = 30;

// Where the run's notices and frames meet.
struct Session {
    std::weak_ptr<platform::NativeStage> stage; // the stage's listeners hold the session
    std::weak_ptr<DemoScene> scene;
    std::string failure;
    long frames = 0;
    long drawn = 0;
};

// What the engine's running instance gives the layers above it for the length of the run: the
// control kit's current stage and juggler and its clipping through the render support; the
// engine stops while the application is in the background. Undone, and the engine disposed, at
// the end.
class EngineWiring {
public:
    explicit EngineWiring(std::shared_ptr<engine::core::Engine> engine) : engine_(std::move(engine))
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
        const auto& application = platform::NativeApplication::nativeApplication();
        application->addEventListener(platform::Event::ACTIVATE, activate_);
        application->addEventListener(platform::Event::DEACTIVATE, deactivate_);
    }
    ~EngineWiring()
    {
        const auto& application = platform::NativeApplication::nativeApplication();
        application->removeEventListener(platform::Event::ACTIVATE, activate_);
        application->removeEventListener(platform::Event::DEACTIVATE, deactivate_);
        kit::core::KitControl::setScissorSetter(nullptr);
        kit::core::CurrentEngine::setNativeSource({});
        kit::core::CurrentEngine::setSource({});
        engine_->dispose();
    }
    EngineWiring(const EngineWiring&) = delete;
    EngineWiring& operator=(const EngineWiring&) = delete;

private:
    std::shared_ptr<engine::core::Engine> engine_;
    platform::EventDispatcher::Listener activate_{engine_, [e = engine_.get()] { e->start(); }};
    platform::EventDispatcher::Listener deactivate_{engine_, [e = engine_.get()] { e->stop(); }};
};

std::string describe(const std::exception& e)
{
    if (auto* b = dynamic_cast<const base::Error*>(&e)) return b->message();
    return e.what();
}

} // namespace

int ClientRun::run(const ClientOptions& options, std::ostream& out, std::ostream& err)
{
    using namespace platform;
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
        if (!frames) frames = kDefaultHeadlessFrames;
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
    // The remembered password lives in the platform's protected credential file.
    qz::common::CredentialLink::installPlatformStore();
    // Every screen class the game will ask for by name, before the game root is made: the game
    // handle's init seals the directory.
    qz::ui::pages::PagePlaceholders::addTo(qz::game::handlers::ScreenDirectory::getInstance());
    qz::ui::displays::pop::PopWindows::addTo(qz::game::handlers::ScreenDirectory::getInstance());
    // Font sizes, the busy indicator and the notice pop-ups that the code below the interface asks for.
    qz::ui::common::InterfaceShellLink::install();
    stage->setScaleMode("noScale");
    stage->setAlign("TL");
    // Sound plays in a window; headless it only keeps time (unless QZ_AUDIO says otherwise).
    const bool audible = stage->isWindow() && AudioOutput::openDevice();
    out << "qzclient: " << (stage->isWindow() ? "window" : "headless (" + why + ")") << ", stage "
        << stage->stageWidth() << " x " << stage->stageHeight() << ", sound "
        << (audible || AudioOutput::usingDevice() ? "on the audio device" : "silent") << "\n";

    // The display engine, as the shell will make it: the mouse event set, a lost context refused.
    stage->setColor(DemoScene::kBackground);
    engine::core::Engine::setHandleLostContext(false);
    engine::core::Engine::setMultitouchEnabled(false);
    auto session = std::make_shared<Session>();
    session->stage = stage;
    const std::shared_ptr<Stage3D>& stage3D = stage->stage3Ds().at(0);
    // Told when the engine failed to get a context (the engine's own listener shows the fatal text).
    stage3D->addEventListener(ErrorEvent::ERROR, [session](Event& e) {
        session->failure = static_cast<ErrorEvent&>(e).text();
        Loop::instance().quit();
    });
    stage3D->addEventListener(Event::CONTEXT3D_CREATE, [&out, stage3D = stage3D.get()] {
        out << "qzclient: GPU " << stage3D->context3D()->driverInfo() << "\n";
    });
    // The root class: the demo scene, sized to the stage.
    auto makeScene = [session] {
        auto s = session->stage.lock();
        auto scene = DemoScene::make(s ? s->stageWidth() : 640, s ? s->stageHeight() : 960);
        session->scene = scene;
        return std::shared_ptr<engine::display::DisplayObject>(scene);
    };
    using RootClass = engine::core::Engine::RootClass;
    auto engine = engine::core::Engine::create(RootClass::madeBy<DemoScene>("DemoScene", makeScene), stage);
    engine->setEnableErrorChecking(false);
    engine->start();
    EngineWiring wiring(engine);
    // The game layer's services end with the run, before the engine whose textures they may hold.
    struct EndServices {
        ~EndServices() { qz::common::Services::reset(); }
    } endServices;

    // After the engine's frame: count it and, headless, tap the disc once.
    const bool scripted = !stage->isWindow();
    stage->addEventListener(Event::ENTER_FRAME, [session, scripted, weakEngine = std::weak_ptr(engine)] {
        const long frame = session->frames++;
        auto e = weakEngine.lock();
        if (e && e->contextValid()) ++session->drawn;
        auto s = session->stage.lock();
        auto scene = session->scene.lock();
        if (scripted && frame + 1 == kTapFrame && s && scene) {
            const base::Point centre =
                scene->disc()->localToGlobal({DemoScene::kDiscSide / 2.0, DemoScene::kDiscSide / 2.0});
            s->injectMouse("mouseDown", centre.x, centre.y);
            s->injectMouse("mouseUp", centre.x, centre.y);
        }
    });

    Loop& loop = Loop::instance();
    if (frames) {
        loop.runOnce(0); // the context's announcement
        for (int i = 0; i < *frames && session->failure.empty() && !stage->closed(); ++i) loop.runFrames(1);
    } else {
        loop.run();
    }
    int status = 0;
    if (!session->failure.empty()) {
        err << "qzclient: no GPU context: " << session->failure << "\n";
        status = 1;
    } else {
        const auto scene = session->scene.lock();
        out << "qzclient: the engine drew " << session->drawn << " of " << session->frames << " frame(s)";
        if (scene) out << "; the disc was tapped " << scene->taps() << " time(s)";
        out << "\n";
    }
    // The program says the texts it shows.
    for (const auto& text : engine->fatalTexts()) err << "qzclient: the engine says: " << text->text() << "\n";

    // The picture is written without a context too: it then shows the stage with the engine's texts.
    if (!options.screenshot.empty()) {
        try {
            const BitmapData shot = stage->snapshot();
            const std::filesystem::path path(options.screenshot);
            if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
            ImageCodec::writePng(shot, options.screenshot);
            out << "qzclient: wrote " << options.screenshot << " (" << shot.width() << " x " << shot.height() << ")\n";
        } catch (const std::exception& e) {
            err << "qzclient: no screenshot: " << describe(e) << "\n";
            return 1;
        }
    }
    return status;
}
