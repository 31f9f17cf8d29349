#pragma once
// What the two line-up screens (the player's TeamPage and another player's ShowTeamPopWindow) do
// alike with their pages, which come by name from the screen directory: making a page, and putting
// the titles page (ChengHaoCellRender: momentum of the titles, worth the plain sum of the members'
// `total_shenjia`) and the open substitutes page (SubTeamCellRender) at the end of the page list,
// each refreshed in place when it exists and made otherwise.
#include "base/Value.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::player {
class FormationData;
class TeamData;
} // namespace qz::net::data::player
namespace qz::ui::components {
class QzLayerPageList;
class QzLayerPageListRender;
} // namespace qz::ui::components

namespace qz::ui::displays::team::lineUpPages {

// The atlases both screens declare: pages and strip, titles, substitutes, awakening, member cards.
inline constexpr const char* TEAM = "ui_team";
inline constexpr const char* TITLES = "ui2_chenghao";
inline constexpr const char* SUBSTITUTES = "ui2_tibuduiyuan";
inline constexpr const char* AWAKENING = "ui3_juexing";
inline constexpr const char* CARD = "ui3_team_bg";
inline constexpr std::array<const char*, 5> ATLASES = {TEAM, TITLES, SUBSTITUTES, AWAKENING, CARD};

using PagePtr = std::shared_ptr<components::QzLayerPageListRender>;
using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

// The page of that class made with the arguments; null, traced as "OWNER: no page NAME", when the
// directory has no such page.
PagePtr make(std::string_view owner, std::string_view name, const base::Value& args);
// An atlas as a page's argument (null for none).
base::Value atlasValue(const AtlasPtr& atlas);

// The titles page for the team's members and the titles (a list of title records), refreshed or
// made in `titles`, then appended to `list`.
void putTitles(std::string_view owner, PagePtr& titles, components::QzLayerPageList& list,
               const std::shared_ptr<net::data::player::TeamData>& team, const base::Value& titleRecords,
               const AtlasPtr& atlas);
// The substitutes page for `formation`, refreshed or made in `substitutes` (with `isMe`), then
// appended to `list`.
void putSubstitutes(std::string_view owner, PagePtr& substitutes, components::QzLayerPageList& list,
                    const std::shared_ptr<net::data::player::FormationData>& formation, const AtlasPtr& teamAtlas,
                    const AtlasPtr& substituteAtlas, bool isMe);

} // namespace qz::ui::displays::team::lineUpPages
