// The stage a fuzz target draws on: 640x960 over a recording GPU context, the loop on a manual
// clock, its own temporary storage (removed at exit), traces silenced. Made once per run by the target.
#pragma once

#include "TempFolder.h"
#include "base/TraceSwitch.h"
#include "engine/animation/Juggler.h"
#include "engine/core/RenderContext.h"
#include "engine/display/Stage.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/PostToLoop.h"
#include "platform/files/File.h"
#include "platform/gpu/Stage3D.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace fuzzsupport {

// The text engine's libraries keep fonts and shaping caches for the whole run, as scripts/lsan.supp
// tells the test suite; a target that draws text tells its own leak check the same.
inline constexpr const char* kTextEngineLeaks =
    "leak:libfontconfig\nleak:libpango\nleak:libcairo\nleak:libglib\nleak:libharfbuzz\nleak:libfreetype\n";

struct RecordingStage {
    std::shared_ptr<platform::Stage3D> stage3D;
    std::shared_ptr<engine::core::RenderContext> renderContext;
    std::shared_ptr<engine::display::Stage> stage;
    std::shared_ptr<engine::animation::Juggler> juggler;
    std::shared_ptr<platform::ManualClock> clock;
    std::filesystem::path storage; // the application storage, a fresh temporary folder

    // `name` names the temporary folder (qz-fuzz-NAME-XXXXXX).
    explicit RecordingStage(std::string_view name)
    {
        base::dropTraces();
        storage = temporaryFolder(name);
        platform::File::setApplicationStorageDirectory(storage.string());
        clock = std::make_shared<platform::ManualClock>();
        platform::Loop::reset(clock);
        platform::PostToLoop::setPoster(nullptr);
        stage3D = platform::Stage3D::recording();
        stage3D->requestContext3D();
        platform::PostToLoop::runPending();
        renderContext = base::make<engine::core::RenderContext>();
        renderContext->makeCurrent();
        renderContext->setContext3D(stage3D->context3D());
        stage = base::make<engine::display::Stage>(640, 960);
        juggler = base::make<engine::animation::Juggler>();
    }
};

} // namespace fuzzsupport
