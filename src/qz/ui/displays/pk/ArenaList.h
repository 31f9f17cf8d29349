#pragma once
// What the arena page's list tabs (the ranking, the cross-server arena, its reports) build alike:
// the list of their rows, as wide as the stage at `my` (the caller sizes its height from there),
// vertical (justified, gap 8, 10 above and below), scrolling vertically only; and their one-line status text, as wide as the
// stage and 40 s high, brown, size LITTLE_SMALL, at `my`; and the scroll to the player's own row
// (the first row of type "me": its index times 150 design units, the list validated at once), which
// leaves the list alone without one.
#include <memory>
#include <string>

namespace engine::text {
class TextField;
}
namespace kit::data {
class ListCollection;
}
namespace qz::ui::components {
class QzList;
}

namespace qz::ui::displays::pk {

std::shared_ptr<components::QzList> arenaList(double my);
std::shared_ptr<engine::text::TextField> arenaStatusLine(double my, const std::string& text);
void scrollToOwnRow(components::QzList& list, const kit::data::ListCollection* rows);

} // namespace qz::ui::displays::pk
