/*
 * Fills the two closing pages of a line-up's page list, titles and substitutes. Both put functions
 * follow one path: gather the values, ask the page already held for its refresh interface, update
 * it through that or have make build one by name, then append it. The page pointer is the caller's
 * own, passed by reference, so a page made in one call is the one refreshed in the next.
 */
#include "qz/ui/displays/team/LineUpPages.h"

#include "engine/textures/TextureAtlas.h"
#include "qz/common/Debug.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzLayerPageListRender.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/TeamDataManager.h"

#include <string>

namespace qz::ui::displays::team::lineUpPages {

PagePtr make(std::string_view owner, std::string_view name, const base::Value& args)
{
    // The result is also null when the directory makes an object that is not a list page; both
    // cases leave the same trace.
    auto made = std::dynamic_pointer_cast<components::QzLayerPageListRender>(data::Screens::make(name, args));
    if (!made) qz::common::Debug::qzTrace(std::string(owner) + ": no page " + std::string(name));
    return made;
}

base::Value atlasValue(const AtlasPtr& atlas)
{
    return atlas ? base::Value(atlas) : base::Value(nullptr);
}

void putTitles(std::string_view owner, PagePtr& titles, components::QzLayerPageList& list,
               const std::shared_ptr<net::data::player::TeamData>& team, const base::Value& titleRecords,
               const AtlasPtr& atlas)
{
    std::int64_t worth = 0;
    if (team) {
        // An empty slot adds nothing: worths of 1200, none and 800 give 2000.
        for (const auto& member : team->members.array) worth += member ? member->total_shenjia : 0;
    }
    auto* manager = data::manager<data::TeamDataManager>();
    const std::string momentum = std::to_string(manager ? manager->getZongQiShi(titleRecords) : 0);
    const base::Value infos = manager ? manager->getChengHaoInfo(titleRecords) : base::Value::array();
    if (const auto existing = data::Screens::calls<data::ChengHaoCellRenderCalls>(titles)) {
        // updateView takes momentum before worth, while the constructor arguments below run worth
        // before momentum. Both are plain text, so a swap would compile and show the wrong
        // figures.
        existing->updateView(infos, momentum, std::to_string(worth));
    } else {
        titles = make(owner, "ChengHaoCellRender",
                      base::Value::array({infos, atlasValue(atlas), std::to_string(worth), momentum}));
    }
    if (titles) list.addCell(titles);
}

void putSubstitutes(std::string_view owner, PagePtr& substitutes, components::QzLayerPageList& list,
                    const std::shared_ptr<net::data::player::FormationData>& formation, const AtlasPtr& teamAtlas,
                    const AtlasPtr& substituteAtlas, bool isMe)
{
    const base::Value record = formation ? base::Value(formation) : base::Value(nullptr);
    if (const auto existing = data::Screens::calls<data::SubTeamCellRenderCalls>(substitutes)) {
        // Only the record is renewed; the atlases and isMe stay as they were when the page was
        // made.
        existing->updateView(record);
    } else {
        substitutes = make(owner, "SubTeamCellRender",
                           base::Value::array({atlasValue(teamAtlas), atlasValue(substituteAtlas), record, isMe}));
    }
    if (substitutes) list.addCell(substitutes);
}

} // namespace qz::ui::displays::team::lineUpPages
