#pragma once
// Battle resources on a clean slate (qz/ui/UiFixture.h): files put where the resource set reads
// them, atlases packed by the content tool's packer, loop turns for the files to arrive, and
// trace counts.
#include "engine/animation/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ui_test {

// The battle clips and atlases of the content build, the per-id pictures, the dodge's word atlas
// and the table Face, under `storage` where the resource set reads them.
inline void putBattleContent(const std::filesystem::path& storage)
{
    namespace fs = std::filesystem;
    const fs::path units = fs::path(QZ_CONTENT_WORK_DIR) / "units";
    const fs::path to = storage / "quillframe";
    for (const char* folder : {"resources/skills", "resources/effects", "texture"}) {
        ui_test::placeContentTree(units / folder, to / folder);
    }
    // The word atlas of the multi-target attack's dodge, an interface atlas.
    fs::create_directories(to / "resources/ui3");
    for (const char* extension : {".xml", ".ctf"}) {
        const std::string file = std::string("ui3_rendao_names") + extension;
        ui_test::placeContentFile(fs::path(QZ_CONTENT_WORK_DIR) / "atlases/ui3_rendao_names" / file,
                                  to / "resources/ui3" / file);
    }
    fs::create_directories(to / "dat");
    ui_test::placeContentFile(units / "dat" / "Face.dat", to / "dat" / "Face.dat");
}

// A member's picture on `layer`: a square tile of `side` pixels at (x, y).
inline std::shared_ptr<engine::display::Sprite> memberTile(engine::display::Sprite& layer, double x, double y,
                                                           double side = 100, std::uint32_t colour = 0x808080)
{
    auto cell = base::make<engine::display::Sprite>();
    cell->addChild(base::make<engine::display::Quad>(side, side, colour));
    cell->setX(x);
    cell->setY(y);
    layer.addChild(cell);
    return cell;
}

class SkillFixture : public UiTest {
protected:
    struct Region {
        std::string name;
        int width = 8, height = 8;
    };

    // An atlas of plain regions as the content build writes one: its description and CTF image.
    static std::pair<std::string, std::string> atlasFiles(const std::string& name, const std::vector<Region>& regions)
    {
        std::string json = R"({"atlas": ")" + name + R"(", "encoding": "bgra", "regions": [)";
        for (std::size_t i = 0; i < regions.size(); ++i) {
            json += (i ? ", " : "") + std::string(R"({"name": ")") + regions[i].name + R"(", "size": [)" +
                    std::to_string(regions[i].width) + ", " + std::to_string(regions[i].height) + R"(], "label": ""})";
        }
        json += "]}";
        const uiatlas::AtlasBuilder atlas(uiatlas::AtlasManifest::merge({{name + ".json", json}}));
        const std::vector<std::uint8_t> ctf = atlas.ctf();
        return {atlas.xml(), std::string(ctf.begin(), ctf.end())};
    }
    // A file below the content folder of application storage.
    void putContent(const std::string& path, const std::string& content) const
    {
        putStorage("quillframe/" + path, content);
    }
    // An atlas at the resource path P (texture/P.xml and .ctf).
    void putPictures(const std::string& path, const std::vector<Region>& regions) const
    {
        const auto [xml, ctf] = atlasFiles(path.substr(path.rfind('/') + 1), regions);
        putContent("texture/" + path + ".xml", xml);
        putContent("texture/" + path + ".ctf", ctf);
    }
    // A folder where a file is expected: it exists, and every read of it fails.
    void putUnreadable(const std::string& path) const
    {
        std::filesystem::create_directories(tmp / "storage" / "quillframe" / path);
    }
    // Loop turns; files arrive one turn after they are asked for.
    void turns(int n = 12)
    {
        for (int i = 0; i < n; ++i) loop->runOnce(0);
    }
    void putBattleContent() const { ui_test::putBattleContent(tmp / "storage"); }
    // The skill's needs loaded into a fresh set, which the skill gets.
    std::shared_ptr<qz::skills::battle::BattleRes> loadNeeds(qz::skills::base::SkillBase& skill)
    {
        auto res = base::make<qz::skills::battle::BattleRes>();
        for (const auto& need : skill.resNeedVec()) res->addRes(need.type, need.resUrl);
        res->startLoad();
        turns(2 * int(res->items().size()) + 10); // a file a turn
        skill.setBattleRes(res);
        return res;
    }
    // The design screen on a 326-dpi device, the battle content in storage, and `layer` on the
    // stage for the skills to play in.
    void onBattleLayer()
    {
        measure(640, 960);
        qz::common::Constants::RatioDPI = 1;
        putBattleContent();
        stage->addChild(layer);
    }
    // A member's cell on `layer`: a grey 100 x 100 tile at (x, y).
    std::shared_ptr<engine::display::Sprite> memberCell(double x, double y)
    {
        auto cell = base::make<engine::display::Sprite>();
        cell->addChild(base::make<engine::display::Quad>(100, 100, 0x808080));
        cell->setX(x);
        cell->setY(y);
        layer->addChild(cell);
        return cell;
    }
    // A stop function that records each stopped skill in `stopped`.
    qz::skills::base::SkillBase::StopFunction recordStops()
    {
        return qz::skills::base::SkillBase::StopFunction(
            layer, [this](const std::shared_ptr<qz::skills::base::SkillBase>& s) { stopped.push_back(s.get()); });
    }
    // The kit's juggler stepped `n` frames of the clips' rate (12 a second).
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) juggler->advanceTime(1.0 / 12);
    }

    std::shared_ptr<engine::display::Sprite> layer = base::make<engine::display::Sprite>();
    std::vector<qz::skills::base::SkillBase*> stopped;

    long tracesWith(const std::string& part) const
    {
        return std::count_if(traces.begin(), traces.end(),
                             [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
};

} // namespace ui_test
