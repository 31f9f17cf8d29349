#pragma once
// Screens and their interface atlases on a clean slate (support/CommonServicesFixture.h): a
// recording GPU context for the textures, a stage and juggler installed as the kit's engine, atlases
// packed by the content tool's packer into the temporary storage root, and probe screens that
// declare atlases and log their builds. PageTest adds the game handle with a stub interface root
// that logs the ends of page switches.
#include "AtlasBuilder.h"
#include "AtlasManifest.h"

#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "kit/core/ValidationQueue.h"
#include "platform/gpu/Texture3D.h"
#include "qz/common/Assets.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/RecordedUiRoot.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"
#include "support/CommonServicesFixture.h"
#include "support/RenderFixtures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui_test {

using qz::ui::components::QZKitControl;
using qz::ui::uiatlas::QZUIAtlasManager;

// The name of an image's region in an atlas ("?" when none, "" for no part).
inline std::string regionOf(const engine::display::DisplayObject* part,
                            const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    const auto* image = dynamic_cast<const engine::display::Image*>(part);
    const auto* sub = image ? dynamic_cast<const engine::textures::SubTexture*>(image->texture().get()) : nullptr;
    if (!sub || !atlas) return part ? "?" : "";
    for (const auto& name : atlas->getNames()) {
        const auto probe = atlas->getTexture(name);
        const auto* other = dynamic_cast<const engine::textures::SubTexture*>(probe.get());
        if (other && other->root() == sub->root() && other->rootClipping() == sub->rootClipping()) return name;
    }
    return "?";
}

// Packs an atlas from its regions' JSON (the manifest's region objects, comma-separated) and
// writes its XML and CTF image under `storage` where the loader looks for the atlas `name`.
inline void putPackedAtlas(const std::filesystem::path& storage, const std::string& name,
                           const std::string& regionsJson)
{
    const std::string json = R"({"atlas": ")" + name + R"(", "encoding": "bgra", "regions": [)" + regionsJson + "]}";
    const uiatlas::AtlasBuilder atlas(uiatlas::AtlasManifest::merge({{name + ".json", json}}));
    const std::vector<std::uint8_t> ctf = atlas.ctf();
    const std::filesystem::path path = storage / "quillframe" / QZUIAtlasManager::basePath(name);
    std::filesystem::create_directories(path.parent_path());
    // Replaced, not written into: a content atlas of the same name may be linked there.
    std::filesystem::remove(path.string() + ".xml");
    std::filesystem::remove(path.string() + ".ctf");
    std::ofstream(path.string() + ".xml", std::ios::binary) << atlas.xml();
    std::ofstream(path.string() + ".ctf", std::ios::binary)
        .write(reinterpret_cast<const char*>(ctf.data()), std::streamsize(ctf.size()));
}

// What probe screens built, in order, by tag.
inline std::vector<std::string> builds;

// A screen that declares the given atlases when it is first added to the stage, asks for them, and
// logs its tag on each build.
class Probe : public QZKitControl {
public:
    explicit Probe(std::string tag = "probe", std::vector<std::string> atlases = {})
        : tag(std::move(tag)), atlases(std::move(atlases))
    {
    }

    std::string tag;
    std::vector<std::string> atlases;
    // False: declares its atlases but leaves loading to the test.
    bool loadOnStart = true;

    int timesBuilt() const { return int(std::count(builds.begin(), builds.end(), tag)); }

protected:
    void initialize() override
    {
        QZKitControl::initialize();
        for (const auto& name : atlases) addAtlas(name);
        if (loadOnStart) loadAtlas();
    }
    void initUI() override { builds.push_back(tag); }
};

class UiTest : public CommonServicesTest {
protected:
    void SetUp() override
    {
        CommonServicesTest::SetUp();
        builds.clear();
        gpu = testing_render::GpuSession::recording(64, 64);
        stage = base::make<engine::display::Stage>(640, 960);
        juggler = base::make<engine::animation::Juggler>();
        kit::core::ValidationQueue::resetInstance();
        kit::core::PopUpManager::reset();
        kit::core::CurrentEngine::use(stage, juggler);
    }

    void TearDown() override
    {
        stage->removeAllChildren(true);
        kit::core::CurrentEngine::setSource({});
        kit::core::PopUpManager::reset();
        kit::core::ValidationQueue::resetInstance();
        resetServices();               // the atlases go before the GPU context
        qz::common::Assets::dispose(); // and the kept textures (the overlays' black) with them
        gpu.reset();
        builds.clear();
        CommonServicesTest::TearDown();
    }

    static QZUIAtlasManager& atlases() { return QZUIAtlasManager::getInstance(); }

    // The screen measured as the shell measures it: the stage's size, then the ratios from it.
    static void measure(int width, int height)
    {
        qz::common::Constants::StageWidth = width;
        qz::common::Constants::StageHeight = height;
        qz::common::Constants::refreshRatioScreen();
    }

    // Packs an atlas of square regions (name, side) and writes its XML and CTF image where the
    // loader looks for the atlas `name`.
    void putAtlas(const std::string& name, const std::vector<std::pair<std::string, int>>& regions) const
    {
        std::string json;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            const std::string side = std::to_string(regions[i].second);
            json += (i ? ", " : "") + std::string(R"({"name": ")") + regions[i].first + R"(", "size": [)" + side +
                    ", " + side + R"(], "label": ""})";
        }
        putPackedAtlas(tmp / "storage", name, json);
    }

    // A probe screen, added to the stage (so it declares and loads its atlases).
    std::shared_ptr<Probe> onStage(const std::string& tag, std::vector<std::string> names, bool load = true)
    {
        auto probe = base::make<Probe>(tag, std::move(names));
        probe->loadOnStart = load;
        stage->addChild(probe);
        return probe;
    }

    // Runs loop turns until nothing is due (each atlas image arrives on a later turn).
    void settle()
    {
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
    }

    // One engine frame for the kit: "enterFrame" through the stage, then the juggler.
    void frame()
    {
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
    }

    // Atlas images read so far, by path.
    std::vector<std::string> reads() const
    {
        std::vector<std::string> out;
        const std::string mark = "QZUIAtlasManager: reading ";
        for (const auto& t : traces) {
            const auto at = t.find(mark);
            if (at != std::string::npos) out.push_back(t.substr(at + mark.size()));
        }
        return out;
    }

    // Whether the GPU texture behind a region handed out earlier has been freed.
    static bool freed(const std::shared_ptr<engine::textures::Texture>& region)
    {
        return !region->base() || region->base()->disposed();
    }

    std::unique_ptr<testing_render::GpuSession> gpu;
    std::shared_ptr<engine::display::Stage> stage;
    std::shared_ptr<engine::animation::Juggler> juggler;
};

// Pages under the game handle: a fresh RecordedUi as the interface shell; startHandle puts the game
// root on the stage and inits the handle, whose root (a RecordedUiRoot) answers the current page.
class PageTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ui = std::make_shared<qz::game::handlers::RecordedUi>();
        qz::game::handlers::UiLink::install(ui);
    }

    // The game handle with its interface root, a recording root showing page `page`.
    qz::game::handlers::RecordedUiRoot& startHandle(const std::string& page)
    {
        game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        qz::game::handlers::GameHandle::getInstance().init(game, 0);
        auto& root =
            dynamic_cast<qz::game::handlers::RecordedUiRoot&>(*qz::game::handlers::GameHandle::getInstance().ui());
        root.pageIndex = page;
        return root;
    }

    // The page-switch reports so far ("swapComplete false").
    std::vector<std::string> reports() const
    {
        std::vector<std::string> out;
        for (const auto& line : ui->lines()) {
            if (line.rfind("swapComplete", 0) == 0) out.push_back(line);
        }
        return out;
    }

    std::shared_ptr<qz::game::handlers::RecordedUi> ui;
    std::shared_ptr<engine::display::Sprite> game;
};

} // namespace ui_test
