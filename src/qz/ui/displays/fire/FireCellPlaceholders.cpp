#include "qz/ui/displays/fire/FireCellPlaceholders.h"

#include "base/Numbers.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "qz/common/Constants.h"
#include "qz/game/handlers/PlaceholderPanel.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/displays/fire/LeitaiHelpPopWindow.h"

#include <cmath>

namespace qz::ui::displays::fire {

namespace {

using game::handlers::ScreenDirectory;
using qz::common::Constants;

constexpr std::uint32_t kCellTint = 0x3E5A3A; // moss
constexpr std::uint32_t kHelpTint = 0x7A5A2A; // brown
constexpr std::string_view kRing = "LeitaiCell";

double unit()
{
    return std::isfinite(Constants::uiScale()) && Constants::uiScale() > 0 ? Constants::uiScale() : 1;
}

} // namespace

FireCellPlaceholderControl::FireCellPlaceholderControl(std::string_view screenName)
    : QzLayerPageListRender(false), screenName_(screenName)
{
}

FireCellPlaceholderControl::~FireCellPlaceholderControl() = default;

void FireCellPlaceholderControl::addTo(ScreenDirectory& directory)
{
    directory.add(FireCellPlaceholder<"LeitaiCell">::screenClass(), ScreenDirectory::Standing::StandIn);
    directory.add(FireCellPlaceholder<"KouYeCell">::screenClass(), ScreenDirectory::Standing::StandIn);
    directory.add(FireCellPlaceholder<"XueZhanCell">::screenClass(), ScreenDirectory::Standing::StandIn);
    directory.add(FireCellPlaceholder<"CanJuanCell2">::screenClass(), ScreenDirectory::Standing::StandIn);
}

void FireCellPlaceholderControl::record(std::string_view call, const base::Value& args) const
{
    data::recordScreenCall(screenName_, call, args);
}

void FireCellPlaceholderControl::construct(const base::Value& args)
{
    entry_ = args.at(0);
    record("new", args);
}

void FireCellPlaceholderControl::setData(std::string_view key, const base::Value& data)
{
    record("setData", base::Value::array({std::string(key), data}));
}

void FireCellPlaceholderControl::requestOpen()
{
    record("requestOpen");
}

void FireCellPlaceholderControl::updateData(const base::Value& entry)
{
    entry_ = entry;
    record("updateData", entry);
}

void FireCellPlaceholderControl::addToCache()
{
    record("addToCache");
}

void FireCellPlaceholderControl::resetCacheView()
{
    record("resetCacheView");
}

void FireCellPlaceholderControl::initialize()
{
    QzLayerPageListRender::initialize();
    if (!owner()) createUIWidthData(); // opened alone
}

void FireCellPlaceholderControl::initUI()
{
    const double s = unit();
    const double width = base::isNaN(_ownerWidth) ? Constants::StageWidth : _ownerWidth;
    const double height = base::isNaN(_ownerHeight) ? std::floor(400 * s) : _ownerHeight;
    std::string label(screenName_);
    if (entry_.isObject() && entry_.has("pageid")) label += " " + entry_.get("pageid").toString();
    panel_ = base::make<game::handlers::PlaceholderPanel>(width, height, kCellTint, std::move(label));
    addChild(panel_);
    if (screenName_ != kRing) return;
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

void FireCellPlaceholderControl::dropDisplay()
{
    if (help_) {
        help_->removeEventListener(engine::events::TouchEvent::TOUCH,
                                   Listener(this, &FireCellPlaceholderControl::onHelp));
        help_->removeFromParent(true);
        help_ = nullptr;
    }
    if (panel_) {
        panel_->removeFromParent(true);
        panel_ = nullptr;
    }
}

void FireCellPlaceholderControl::removeDisExceptData()
{
    QzLayerPageListRender::removeDisExceptData();
    dropDisplay();
}

void FireCellPlaceholderControl::dispose()
{
    dropDisplay();
    QzLayerPageListRender::dispose();
}

} // namespace qz::ui::displays::fire
