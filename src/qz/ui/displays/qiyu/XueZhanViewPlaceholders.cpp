#include "qz/ui/displays/qiyu/XueZhanViewPlaceholders.h"

#include "qz/common/Constants.h"
#include "qz/game/handlers/PlaceholderPanel.h"
#include "qz/game/handlers/ScreenDirectory.h"

#include <cmath>

namespace qz::ui::displays::qiyu {

namespace {

using game::handlers::ScreenDirectory;

constexpr std::uint32_t kTint = 0x5A2A2A; // dried blood

} // namespace

void XueZhanViewPlaceholderControl::addTo(ScreenDirectory& directory)
{
    const auto standIn = ScreenDirectory::Standing::StandIn;
    directory.add(XueZhanViewPlaceholder<"XueZhanIndexCell">::screenClass(), standIn);
    directory.add(XueZhanViewPlaceholder<"XueZhanSelectedPropCell_IOS">::screenClass(), standIn);
    directory.add(XueZhanViewPlaceholder<"XueZhanTeamCell_IOS">::screenClass(), standIn);
    directory.add(XueZhanViewPlaceholder<"XueZhanSelectedPropCell2_IOS">::screenClass(), standIn);
    directory.add(XueZhanViewPlaceholder<"XueZhanPrizeCell_IOS">::screenClass(), standIn);
}

void XueZhanViewPlaceholderControl::construct(const base::Value& args)
{
    record_ = args.at(1);
    // Logs the same "new" entry as XueZhanView::construct(). The atlas in argument 0 is not used.
    data::recordScreenCall(screenName_, "new", record_);
}

void XueZhanViewPlaceholderControl::initialize()
{
    QZKitControl::initialize();
    const double u = qz::common::Constants::uiScale();
    // A scale that is not finite or not above 0 counts as 1, so the panel's size stays usable. At
    // scale 2 on a 640 stage it is 560 wide at x 40, leaving 40 on each side.
    const double s = std::isfinite(u) && u > 0 ? u : 1;
    auto panel =
        base::make<game::handlers::PlaceholderPanel>(std::floor(qz::common::Constants::StageWidth - 40 * s),
                                                     std::floor((kHeight - 120) * s), kTint, std::string(screenName_));
    panel->setX(std::floor(20 * s));
    panel->setY(std::floor(60 * s));
    addChild(panel);
}

} // namespace qz::ui::displays::qiyu
