#include "qz/ui/displays/fire/FireCellPlaceholders.h"

#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "qz/game/handlers/PlaceholderPanel.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/displays/fire/LeitaiHelpPopWindow.h"

#include <cmath>

namespace qz::ui::displays::fire {

namespace {

using game::handlers::ScreenDirectory;

constexpr std::uint32_t kCellTint = 0x3E5A3A; // moss
constexpr std::uint32_t kHelpTint = 0x7A5A2A; // brown
constexpr std::string_view kRing = "LeitaiCell";

} // namespace

FireCellPlaceholderControl::FireCellPlaceholderControl(std::string_view screenName)
    : HubCellPlaceholderControl(screenName, kCellTint)
{
}

FireCellPlaceholderControl::~FireCellPlaceholderControl() = default;

void FireCellPlaceholderControl::addTo(ScreenDirectory& directory)
{
    directory.add(FireCellPlaceholder<"LeitaiCell">::screenClass(), ScreenDirectory::Standing::StandIn);
    directory.add(FireCellPlaceholder<"CanJuanCell2">::screenClass(), ScreenDirectory::Standing::StandIn);
}

void FireCellPlaceholderControl::buildExtras(double width)
{
    if (screenName() != kRing) return;
    const double s = unit();
    const double w = std::floor(220 * s), h = std::floor(64 * s);
    auto help = base::make<game::handlers::PlaceholderPanel>(w, h, kHelpTint, "help");
    help->setX(std::floor((width - w) / 2));
    help->setY(std::floor(40 * s));
    help->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &FireCellPlaceholderControl::onHelp));
    addChild(help);
    help_ = std::move(help);
}

void FireCellPlaceholderControl::onHelp(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touches || !help_ || !touches->getTouch(help_.get(), engine::events::TouchPhase::ENDED)) return;
    common::QZPopUpManager::addPopUp(base::make<LeitaiHelpPopWindow>("擂台战说明"), true);
}

void FireCellPlaceholderControl::dropExtras()
{
    if (!help_) return;
    help_->removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &FireCellPlaceholderControl::onHelp));
    help_->removeFromParent(true);
    help_ = nullptr;
}

} // namespace qz::ui::displays::fire
