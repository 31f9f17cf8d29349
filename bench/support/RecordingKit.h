#pragma once
// A clean slate for the benchmarks of screens: a temporary application directory and storage
// root, a loop on a manual clock, the game layer's services reset, the traces silenced, a
// recording GPU context made current, and a kit stage and juggler of 640 x 960 installed as the
// running engine; one frame of it (frame) and the count of a tree's display objects (objectsIn).
// Everything is undone, and the folder removed, at the end.
#include "AtlasBuilder.h"
#include "AtlasManifest.h"

#include "base/Trace.h"
#include "engine/animation/Juggler.h"
#include "engine/core/RenderContext.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/PostToLoop.h"
#include "platform/files/File.h"
#include "platform/gpu/Stage3D.h"
#include "qz/common/Services.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

struct RecordingKit {
    std::filesystem::path tmp;
    std::shared_ptr<platform::Stage3D> stage3D;
    std::shared_ptr<engine::core::RenderContext> renderContext;
    std::shared_ptr<engine::display::Stage> stage;
    std::shared_ptr<engine::animation::Juggler> juggler;
    platform::Loop* loop = nullptr;
    base::TraceSink previousSink;

    // `name` names the temporary folder.
    explicit RecordingKit(const std::string& name)
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / ("qz-bench-" + name + "-XXXXXX")).string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        tmp = tmpl;
        std::filesystem::create_directories(tmp / "app");
        platform::File::setApplicationDirectory((tmp / "app").string());
        platform::File::setApplicationStorageDirectory((tmp / "storage").string());
        loop = &platform::Loop::reset(std::make_shared<platform::ManualClock>());
        qz::common::Services::reset();
        previousSink = base::setTraceSink([](std::string_view) {});

        platform::PostToLoop::setPoster(nullptr);
        stage3D = platform::Stage3D::recording();
        stage3D->requestContext3D();
        platform::PostToLoop::runPending();
        renderContext = base::make<engine::core::RenderContext>();
        renderContext->makeCurrent();
        renderContext->setContext3D(stage3D->context3D());
        stage = base::make<engine::display::Stage>(640, 960);
        juggler = base::make<engine::animation::Juggler>();
        kit::core::CurrentEngine::use(stage, juggler);
    }

    ~RecordingKit()
    {
        stage->removeAllChildren(true);
        kit::core::CurrentEngine::setSource({});
        qz::common::Services::reset();
        renderContext->dispose();
        platform::PostToLoop::runPending();
        platform::Loop::reset();
        base::setTraceSink(std::move(previousSink));
        std::error_code ec;
        std::filesystem::remove_all(tmp, ec);
    }
    RecordingKit(const RecordingKit&) = delete;
    RecordingKit& operator=(const RecordingKit&) = delete;

    // One frame: a loop turn, then the stage's frame and the juggler's.
    void frame()
    {
        loop->runOnce(0);
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
    }

    // The content root under application storage.
    std::filesystem::path contentRoot() const { return tmp / "storage" / "quillframe"; }

    // The placeholder content's atlas `name`, built from its fragments under content/atlases.
    void putContentAtlas(const std::string& name) const
    {
        std::vector<std::filesystem::path> fragments;
        const auto folder = std::filesystem::path(QZ_SOURCE_DIR) / "content" / "atlases" / name;
        for (const auto& file : std::filesystem::directory_iterator(folder)) fragments.push_back(file.path());
        putAtlas(name, uiatlas::AtlasBuilder(uiatlas::AtlasManifest::load(fragments)));
    }

    // Writes the atlas's XML and CTF image where the interface atlas loader looks for `name`.
    void putAtlas(const std::string& name, const uiatlas::AtlasBuilder& atlas) const
    {
        const auto path = contentRoot() / qz::ui::uiatlas::QZUIAtlasManager::basePath(name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path.string() + ".xml", std::ios::binary) << atlas.xml();
        const auto ctf = atlas.ctf();
        std::ofstream(path.string() + ".ctf", std::ios::binary)
            .write(reinterpret_cast<const char*>(ctf.data()), std::streamsize(ctf.size()));
    }
};

// The display objects in `object`'s tree, itself included.
inline std::size_t objectsIn(const engine::display::DisplayObject& object)
{
    std::size_t n = 1;
    if (const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&object)) {
        for (std::int32_t i = 0; i < container->numChildren(); ++i) n += objectsIn(*container->getChildAt(i));
    }
    return n;
}
