#include "qz/ui/displays/qiyu/HubCellPlaceholders.h"

#include "base/Numbers.h"
#include "qz/common/Constants.h"
#include "qz/game/handlers/PlaceholderPanel.h"
#include "qz/game/handlers/ScreenDirectory.h"

#include <cmath>

namespace qz::ui::displays::qiyu {

namespace {

using game::handlers::ScreenDirectory;
using qz::common::Constants;

// The fold over the comma operator makes one directory entry per name, in the order the names are
// written.
template <game::handlers::ScreenName... Names>
void standIn(ScreenDirectory& directory)
{
    (directory.add(HubCellPlaceholder<Names>::screenClass(), ScreenDirectory::Standing::StandIn), ...);
}

} // namespace

HubCellPlaceholderControl::HubCellPlaceholderControl(std::string_view screenName, std::uint32_t tint)
    : HubCell(false), screenName_(screenName), tint_(tint)
{
}

HubCellPlaceholderControl::~HubCellPlaceholderControl() = default;

void HubCellPlaceholderControl::addTo(ScreenDirectory& directory)
{
    standIn<"LaMianCell", "ContinuousLandingCell", "ConsumeRebateCell", "InvPrizeCell", "MonthCardCell", "RecruitCell",
            "ZhaoCaiCell", "TanBaoCell", "LangHunFuDiCell", "LevelPrizeCell", "CaiQuanCell", "XuYuanCell", "KaoRouCell",
            "BaMenCell", "XiuLianCell", "CanBaiCell", "PlayerGrowCell", "ZhiDianCell">(directory);
}

// NaN, infinite, zero and negative scales all give 1, so sizes computed from it stay finite and
// positive.
double HubCellPlaceholderControl::unit()
{
    return std::isfinite(Constants::uiScale()) && Constants::uiScale() > 0 ? Constants::uiScale() : 1;
}

void HubCellPlaceholderControl::record(std::string_view call, const base::Value& args) const
{
    data::recordScreenCall(screenName_, call, args);
}

void HubCellPlaceholderControl::construct(const base::Value& args)
{
    // The first constructor argument is the cell's record; the log gets the whole argument list.
    entry_ = args.at(0);
    record("new", args);
}

void HubCellPlaceholderControl::setData(std::string_view key, const base::Value& data)
{
    // Other keys, and data that is no object, are logged without replacing the entry, so
    // zhiDianIndex keeps its last answer.
    if (key == "ZhiDianData" && data.isObject()) entry_ = data;
    record("setData", base::Value::array({std::string(key), data}));
}

void HubCellPlaceholderControl::requestOpen()
{
    record("requestOpen");
}

void HubCellPlaceholderControl::updateData(const base::Value& entry)
{
    entry_ = entry;
    record("updateData", entry);
}

void HubCellPlaceholderControl::setShowEffect(bool value)
{
    // The value is logged only; no effect is started.
    record("showEffect", value);
}

void HubCellPlaceholderControl::onPlayerDataChanged()
{
    record("onPlayerDataChanged");
}

void HubCellPlaceholderControl::updateItemCount()
{
    record("updateItemCount");
}

std::int32_t HubCellPlaceholderControl::zhiDianIndex() const
{
    return entry_.isObject() && entry_.has("index") ? entry_.get("index").toInt() : -1;
}

void HubCellPlaceholderControl::addToCache()
{
    // The base runs first, so the countdown is already stopped when the call is logged.
    HubCell::addToCache();
    record("addToCache");
}

void HubCellPlaceholderControl::resetCacheView()
{
    HubCell::resetCacheView();
    record("resetCacheView");
}

void HubCellPlaceholderControl::initialize()
{
    HubCell::initialize();
    // No list will ask a lone cell for its display, so it asks itself.
    if (!owner()) createUIWidthData(); // opened alone
}

void HubCellPlaceholderControl::initUI()
{
    // Built when the hub asks for the display (createUIWidthData), not by the atlases' arrival alone.
    if (!isCreate() || panel_) return;
    // NaN marks a frame size that was not set. The width then falls back to the stage and the
    // height to 400 design units, rounded down: 600 pixels at a scale of 1.5.
    const double width = base::isNaN(_ownerWidth) ? Constants::StageWidth : _ownerWidth;
    const double height = base::isNaN(_ownerHeight) ? std::floor(400 * unit()) : _ownerHeight;
    std::string label(screenName_);
    // A record with pageid 7 and index 2 labels the panel with the screen name followed by " 7 2";
    // absent fields add nothing.
    if (entry_.isObject() && entry_.has("pageid")) label += " " + entry_.get("pageid").toString();
    if (entry_.isObject() && entry_.has("index")) label += " " + entry_.get("index").toString();
    panel_ = base::make<game::handlers::PlaceholderPanel>(width, height, tint_, std::move(label));
    addChild(panel_);
    // Called after addChild so that whatever a subclass adds lies above the panel.
    buildExtras(width);
}

void HubCellPlaceholderControl::dropDisplay()
{
    // Extras go before the panel they were built over. The call is made even without a panel, so
    // an override of dropExtras must accept having nothing to drop.
    dropExtras();
    if (panel_) {
        panel_->removeFromParent(true);
        panel_ = nullptr;
    }
}

void HubCellPlaceholderControl::removeDisExceptData()
{
    HubCell::removeDisExceptData();
    dropDisplay();
}

void HubCellPlaceholderControl::dispose()
{
    // Drops the display while the cell is still whole, before the base class is disposed.
    dropDisplay();
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu
