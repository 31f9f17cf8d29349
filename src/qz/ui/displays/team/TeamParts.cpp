/*
 * Gives the team screens two small lookups: a member record read from a value through the list
 * rows' roleOf, and the label font's name with a fallback.
 */
#include "qz/ui/displays/team/TeamParts.h"

#include "engine/text/BitmapFont.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/fonts/FontManager.h"

namespace qz::ui::displays::team {

std::shared_ptr<net::data::player::RoleData> roleIn(const base::Value& value)
{
    return components::listRender::roleOf(value);
}

std::string labelFontName()
{
    const auto font = fonts::FontManager::labelFont();
    return font ? font->name() : std::string("Verdana");
}

} // namespace qz::ui::displays::team
