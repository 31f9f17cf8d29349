#include "app/ClientRun.h"

#include "app/ClientOptions.h"
#include "app/TestPattern.h"
#include "base/Error.h"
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
#include "platform/native/DeviceSettings.h"
#include "platform/sound/AudioOutput.h"
#include "platform/stage/NativeStage.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace {

// Where the run's notices and frames meet.
struct Session {
    std::weak_ptr<platform::NativeStage> stage; // the stage's listeners hold the session
    std::unique_ptr<TestPattern> pattern;
    std::string failure;
    long frames = 0;
    long drawn = 0;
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

    if (!options.settings.empty()) {
        try {
            DeviceSettings::applyFile(options.settings);
        } catch (const std::exception& e) {
            err << "qzclient: the settings file " << options.settings << ": " << describe(e) << "\n";
            return 1;
        }
    }
    stage->setScaleMode("noScale");
    stage->setAlign("TL");
    // Sound plays in a window; headless it only keeps time (unless QZ_AUDIO says otherwise).
    const bool audible = stage->isWindow() && AudioOutput::openDevice();
    out << "qzclient: " << (stage->isWindow() ? "window" : "headless (" + why + ")") << ", stage "
        << stage->stageWidth() << " x " << stage->stageHeight() << ", sound "
        << (audible || AudioOutput::usingDevice() ? "on the audio device" : "silent") << "\n";

    // The GPU context, announced from the loop; the frames draw once it is there.
    auto session = std::make_shared<Session>();
    session->stage = stage;
    const std::shared_ptr<Stage3D>& stage3D = stage->stage3Ds().at(0);
    stage3D->addEventListener(Event::CONTEXT3D_CREATE, [session, &out, stage3D = stage3D.get()] {
        try {
            session->pattern = std::make_unique<TestPattern>(stage3D->context3D());
            out << "qzclient: GPU " << stage3D->context3D()->driverInfo() << "\n";
        } catch (const std::exception& e) {
            session->failure = describe(e);
            Loop::instance().quit();
        }
    });
    stage3D->addEventListener(ErrorEvent::ERROR, [session](Event& e) {
        session->failure = static_cast<ErrorEvent&>(e).text();
        Loop::instance().quit();
    });
    stage->addEventListener(Event::ENTER_FRAME, [session] {
        const long frame = session->frames++;
        auto s = session->stage.lock();
        if (!session->pattern || !s) return;
        session->pattern->draw(s->stageWidth(), s->stageHeight(), frame);
        s->stage3Ds()[0]->context3D()->present();
        ++session->drawn;
    });
    stage3D->requestContext3D("auto", "baselineConstrained");

    Loop& loop = Loop::instance();
    if (frames) {
        loop.runOnce(0); // the context's announcement
        for (int i = 0; i < *frames && session->failure.empty() && !stage->closed(); ++i) loop.runFrames(1);
    } else {
        loop.run();
    }
    if (!session->failure.empty()) {
        err << "qzclient: no GPU context: " << session->failure << "\n";
        return 1;
    }
    out << "qzclient: drew the test pattern in " << session->drawn << " of " << session->frames
        << " frame(s); the display engine does not draw yet\n";

    if (!options.screenshot.empty()) {
        try {
            const auto& context = stage3D->context3D();
            if (session->drawn == 0 || !context || context->disposed())
                throw base::Error("nothing was drawn");
            BitmapData shot(context->backBufferWidth(), context->backBufferHeight(), false, 0);
            context->drawToBitmapData(shot);
            const std::filesystem::path path(options.screenshot);
            if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
            ImageCodec::writePng(shot, options.screenshot);
            out << "qzclient: wrote " << options.screenshot << " (" << shot.width() << " x " << shot.height()
                << ")\n";
        } catch (const std::exception& e) {
            err << "qzclient: no screenshot: " << describe(e) << "\n";
            return 1;
        }
    }
    return 0;
}
