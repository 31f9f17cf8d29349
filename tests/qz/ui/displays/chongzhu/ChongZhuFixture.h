#pragma once
// The filter toggles and the reforge page's widgets on a clean slate (UiFixture.h): the content
// build's "ui_disciple" for the toggles, and atlases packed here from region lists (name, width,
// height) for what needs sizes of its own (the bars' "yuanB2", "yuanH", "yuanB").
#include "qz/common/QZUtil.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/displays/chongzhu/ProgressBar.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include <string>
#include <tuple>
#include <vector>

namespace ui_test {

struct Region {
    std::string name;
    int width, height;
    std::string colour = "#C0A060";
};

// The reforge bars' three skins, 40 x 200: background, fill and the cover laid over them.
inline const std::vector<Region>& barRegions()
{
    static const std::vector<Region> regions{
        {"yuanB2", 40, 200, "#5C442A"}, {"yuanH", 40, 200, "#D04020"}, {"yuanB", 40, 200, "#F0E0C0"}};
    return regions;
}

// A reforge stage bar as the page builds it: vertical, 0 to 20, background "yuanB2" and fill
// "yuanH" of `atlas`, not yet validated.
inline std::shared_ptr<qz::ui::displays::chongzhu::ProgressBar> stageBar(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    using qz::ui::displays::chongzhu::ProgressBar;
    auto bar = base::make<ProgressBar>();
    bar->setDirection(ProgressBar::DIRECTION_VERTICAL);
    bar->setBackgroundSkin(qz::common::QZUtil::getImage("yuanB2", atlas));
    bar->setFillSkin(qz::common::QZUtil::getImage("yuanH", atlas));
    bar->setMinimum(0);
    bar->setMaximum(20);
    return bar;
}

// Packs an atlas of plain regions into `storage` where the loader looks for `name`.
inline void putRegions(const std::filesystem::path& storage, const std::string& name,
                       const std::vector<Region>& regions)
{
    std::string json;
    for (const Region& r : regions) {
        json += (json.empty() ? "" : ", ") + std::string(R"({"name": ")") + r.name + R"(", "size": [)" +
                std::to_string(r.width) + ", " + std::to_string(r.height) +
                R"(], "kind": "panel", "label": "", "colour": ")" + r.colour + R"("})";
    }
    putPackedAtlas(storage, name, json);
}

class ChongZhuTest : public UiTest {
protected:
    // An atlas loaded through a probe on the stage: a content atlas, or one packed here.
    std::shared_ptr<engine::textures::TextureAtlas> loaded(const std::string& name,
                                                           const std::vector<Region>& regions = {})
    {
        if (regions.empty()) {
            putContentAtlas(tmp / "storage", name);
        } else {
            putRegions(tmp / "storage", name, regions);
        }
        holders.push_back(onStage(name, {name}));
        settle();
        return holders.back()->getAtlas(name);
    }
    // The lines traced from `from` on that contain `part`.
    std::vector<std::string> tracedWith(std::size_t from, const std::string& part) const
    {
        std::vector<std::string> out;
        for (std::size_t i = from; i < traces.size(); ++i) {
            if (traces[i].find(part) != std::string::npos) out.push_back(traces[i]);
        }
        return out;
    }

    std::vector<std::shared_ptr<Probe>> holders;
};

} // namespace ui_test
