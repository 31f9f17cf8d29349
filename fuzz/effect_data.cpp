// Any JSON as the data of every keyed interface effect: one set of the 37 keys, each entry's data
// the input, loaded, every effect started and played ten frames, then cleared. Building the
// content (round names, levels, hands, faces, icons) from odd data neither crashes nor throws, and
// the clear leaves no effect running.
//
// The clips of the effects that read their data and the replacement atlases are made once from
// the content sources (clips/uieffects, clips/atlases/uieffects) into a temporary storage; the
// other clips and the per-id pictures are absent, so those effects end on the next frame and the
// parts that show per-id pictures stay empty (traced).
// Seeds (fuzz/seeds/effect_data): the data shapes the screens give, odd values.
#include "RecordingStage.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/core/RenderContext.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/PostToLoop.h"
#include "platform/files/File.h"
#include "platform/gpu/Stage3D.h"
#include "qz/common/Constants.h"
#include "qz/common/Services.h"
#include "qz/skills/effects/ClipEffectSet.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/effects/uieffects/EffectBase.h"
#include "tools/clipmaker/ClipMaker.h"
#include "tools/common/ToolFiles.h"
#include "tools/uiatlas/AtlasBuilder.h"
#include "tools/uiatlas/AtlasManifest.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every picture of an atlas spec made 8 x 8 and unlabelled: the sheets stay small, so an input
// costs the effects' work, not texture uploads.
void shrink(uiatlas::AtlasSpec& atlas)
{
    for (auto& region : atlas.regions) {
        region.width = region.height = 8;
        region.label.clear();
        region.grid.reset();
        region.frame.reset();
    }
}

struct Kit : fuzzsupport::RecordingStage {
    Kit() : RecordingStage("effects")
    {
        const fs::path sources = fs::path(QZ_SOURCE_DIR) / "content" / "clips";
        const fs::path out = storage / "quillframe" / "resources" / "effects" / "uieffects";
        // The clips of the effects that read their data: the seven with content, and the three
        // placed by it (keys 18, 19, 25). The others' clips are absent: they end on the next frame.
        for (const std::string key : {"roundstart", "canwu", "qianghua", "canjuan", "xuyuan", "equiphecheng", "caiquan",
                                      "cha", "lamian", "gaodengji"}) {
            const fs::path source = sources / "uieffects" / (key + ".json");
            clipmaker::ClipSpec spec = clipmaker::ClipMaker::read(key, tools::ToolFiles::read(source), key);
            shrink(spec.atlas);
            const clipmaker::ClipMaker clip(std::move(spec));
            const std::vector<std::uint8_t> ctf = clip.ctf();
            tools::ToolFiles::write(out / (key + "-clipData.xml"), clip.clipData());
            tools::ToolFiles::write(out / (key + ".ctf"),
                                    std::string_view(reinterpret_cast<const char*>(ctf.data()), ctf.size()));
        }
        for (const auto& folder : fs::directory_iterator(sources / "atlases" / "uieffects")) {
            std::vector<uiatlas::ManifestFragment> fragments;
            for (const fs::path& source : tools::ToolFiles::list(folder.path(), ".json"))
                fragments.push_back({source.filename().string(), tools::ToolFiles::read(source)});
            uiatlas::AtlasSpec spec = uiatlas::AtlasManifest::merge(fragments);
            shrink(spec);
            const uiatlas::AtlasBuilder atlas(std::move(spec));
            const std::string name = folder.path().filename().string();
            const std::vector<std::uint8_t> ctf = atlas.ctf();
            tools::ToolFiles::write(out / (name + ".xml"), atlas.xml());
            tools::ToolFiles::write(out / (name + ".ctf"),
                                    std::string_view(reinterpret_cast<const char*>(ctf.data()), ctf.size()));
        }
    }
};

Kit& effectKit()
{
    static Kit kit;
    return kit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Kit& kit = effectKit();
    base::Value json;
    try {
        json = base::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const base::Error&) {
        return 0;
    }
    qz::common::Services::reset();
    qz::common::Constants::StageWidth = 640;
    qz::common::Constants::StageHeight = 960;
    qz::common::Constants::refreshRatioScreen();
    kit::core::CurrentEngine::use(kit.stage, kit.juggler);
    {
        using qz::skills::effects::EffectFactory;
        using qz::skills::effects::EffectSet;
        std::vector<base::Value> keys;
        for (std::int32_t key = 1; key <= EffectFactory::KEY_COUNT; ++key)
            keys.push_back(base::Value::object({{"effectKey", key}, {"data", json}}));
        auto layer = base::make<engine::display::Sprite>();
        kit.stage->addChild(layer);
        const auto set = std::dynamic_pointer_cast<qz::skills::effects::ClipEffectSet>(
            EffectSet::make(base::Value::array(keys), layer));
        if (!set) std::abort();
        bool ready = false;
        set->loadRes(EffectSet::ReadyFunction(layer, [&] { ready = true; }));
        for (int turn = 0; turn < 1000 && !ready; ++turn) platform::Loop::instance().runOnce(0);
        if (!ready) std::abort();
        for (std::int32_t i = 0; i < EffectFactory::KEY_COUNT; ++i) set->startByIndex(i);
        for (int frame = 0; frame < 10; ++frame) {
            kit.clock->advance(1000.0 / 12);
            platform::Loop::instance().runOnce(0);
            kit.juggler->advanceTime(1.0 / 12);
        }
        std::vector<std::shared_ptr<qz::skills::effects::uieffects::EffectBase>> effects;
        for (std::int32_t i = 0; i < EffectFactory::KEY_COUNT; ++i) effects.push_back(set->effect(i));
        set->clear();
        for (const auto& effect : effects) {
            if (!effect || effect->running()) std::abort();
        }
        layer->removeFromParent(true);
    }
    kit.juggler->advanceTime(1.0 / 12);
    kit::core::CurrentEngine::setSource({});
    return 0;
}
