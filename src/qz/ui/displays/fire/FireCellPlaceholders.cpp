#include "qz/ui/displays/fire/FireCellPlaceholders.h"

#include "qz/game/handlers/ScreenDirectory.h"

namespace qz::ui::displays::fire {

namespace {

using game::handlers::ScreenDirectory;

constexpr std::uint32_t kCellTint = 0x3E5A3A; // moss

} // namespace

FireCellPlaceholderControl::FireCellPlaceholderControl(std::string_view screenName)
    : HubCellPlaceholderControl(screenName, kCellTint)
{
}

FireCellPlaceholderControl::~FireCellPlaceholderControl() = default;

void FireCellPlaceholderControl::addTo(ScreenDirectory& directory)
{
    // Every contest cell is built: none stands in the directory (the recording pages stay for tests).
    (void)directory;
}

} // namespace qz::ui::displays::fire
