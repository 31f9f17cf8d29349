#pragma once
// What the team screens share: a member record out of a screen's argument, the label font's name.
#include "base/Value.h"

#include <memory>
#include <string>

namespace qz::net::data::player {
class RoleData;
}

namespace qz::ui::displays::team {

// The member a value holds: the record itself, or one read from an object of its fields; null for
// anything else (and for an object whose nested records are not objects).
std::shared_ptr<net::data::player::RoleData> roleIn(const base::Value& value);
// The name of FontManager's label font ("Verdana" before it is made).
std::string labelFontName();

} // namespace qz::ui::displays::team
