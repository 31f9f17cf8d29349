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
#include "engine/core/RenderSupport.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/PostToLoop.h"
#include "platform/files/File.h"
#include "platform/gpu/Stage3D.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/Services.h"
#include "qz/ui/components/QZKitControl.h"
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

    // The design screen (640 x 960) measured for the interface, and a render support of its size.
    static std::unique_ptr<engine::core::RenderSupport> designScreen()
    {
        auto support = std::make_unique<engine::core::RenderSupport>();
        support->configureBackBuffer(640, 960, 0, false);
        qz::common::Constants::StageWidth = 640;
        qz::common::Constants::StageHeight = 960;
        qz::common::Constants::refreshRatioScreen();
        return support;
    }

    // `holder` on the stage with the atlases it declares loaded, and the cell atlases the
    // interface shell shares (icons, heads, equipment, refining) taken from it; false when it
    // lacks the icons.
    bool shareCellAtlases(const std::shared_ptr<qz::ui::components::QZKitControl>& holder) const
    {
        stage->addChild(holder);
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
        auto& shared = qz::common::GameUIAtlases::inst();
        shared.atlas_icon = holder->getAtlas("ui_icon");
        shared.atlas_head = holder->getAtlas("ui_role_head");
        shared.atlas_equip = holder->getAtlas("ui_equip_icon");
        shared.atlas_equip_jinglian = holder->getAtlas("ui_icon_jinglian");
        return shared.atlas_icon != nullptr;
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

    // Every interface atlas of the placeholder content (the compiled-in ones have no "_"): the
    // screens declare their own.
    void putContentAtlases() const
    {
        for (const auto& folder :
             std::filesystem::directory_iterator(std::filesystem::path(QZ_SOURCE_DIR) / "content" / "atlases")) {
            const std::string name = folder.path().filename().string();
            if (name.find('_') != std::string::npos) putContentAtlas(name);
        }
    }

    // Every per-id picture atlas of the placeholder content: each folder of fragments under
    // content/pictures/PATH, at texture/PATH where the pictures look.
    void putContentPictures() const
    {
        const auto pictures = std::filesystem::path(QZ_SOURCE_DIR) / "content" / "pictures";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures)) {
            if (!entry.is_directory()) continue;
            std::vector<std::filesystem::path> fragments;
            for (const auto& file : std::filesystem::directory_iterator(entry.path())) {
                if (file.path().extension() == ".json") fragments.push_back(file.path());
            }
            if (fragments.empty()) continue;
            writeAtlas(contentRoot() / "texture" / std::filesystem::relative(entry.path(), pictures),
                       uiatlas::AtlasBuilder(uiatlas::AtlasManifest::load(fragments)));
        }
    }

    // Writes the atlas's XML and CTF image where the interface atlas loader looks for `name`.
    void putAtlas(const std::string& name, const uiatlas::AtlasBuilder& atlas) const
    {
        writeAtlas(contentRoot() / qz::ui::uiatlas::QZUIAtlasManager::basePath(name), atlas);
    }

    // The atlas's XML and CTF image at `path` + ".xml" and ".ctf".
    static void writeAtlas(const std::filesystem::path& path, const uiatlas::AtlasBuilder& atlas)
    {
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
