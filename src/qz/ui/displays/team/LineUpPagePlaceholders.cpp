/*
 * Draws a tinted, labelled panel for a line-up page and records the calls made on it with their
 * arguments. The label joins the screen name and state_; show changes the state and rebuilds the
 * panel if there is one. The titles page at the end turns its arguments into such a state.
 */
#include "qz/ui/displays/team/LineUpPagePlaceholders.h"

#include "base/Numbers.h"
#include "qz/common/Constants.h"
#include "qz/game/handlers/PlaceholderPanel.h"
#include "qz/game/handlers/ScreenDirectory.h"

#include <cmath>

namespace qz::ui::displays::team {

namespace {

using game::handlers::ScreenDirectory;
using qz::common::Constants;

constexpr std::uint32_t kPageTint = 0x4A3A5A; // dusk

// A scale that is NaN, infinite, zero or negative becomes 1, so the default height below stays
// usable.
double unit()
{
    return std::isfinite(Constants::uiScale()) && Constants::uiScale() > 0 ? Constants::uiScale() : 1;
}

std::string text(const base::Value& value)
{
    return value.isUndefined() ? "-" : value.toString();
}

} // namespace

LineUpPagePlaceholderControl::LineUpPagePlaceholderControl(std::string_view screenName)
    : QzLayerPageListRender(false), screenName_(screenName)
{
}

LineUpPagePlaceholderControl::~LineUpPagePlaceholderControl() = default;

void LineUpPagePlaceholderControl::addTo(ScreenDirectory& directory)
{
    directory.add(LineUpPagePlaceholder<"ChengHaoCellRender", ChengHaoCellRenderPlaceholder>::screenClass(),
                  ScreenDirectory::Standing::StandIn);
}

void LineUpPagePlaceholderControl::record(std::string_view call, const base::Value& args) const
{
    data::recordScreenCall(screenName_, call, args);
}

void LineUpPagePlaceholderControl::construct(const base::Value& args)
{
    record("new", args);
}

void LineUpPagePlaceholderControl::setData(std::string_view key, const base::Value& data)
{
    record("setData", base::Value::array({std::string(key), data}));
}

void LineUpPagePlaceholderControl::show(std::string state)
{
    state_ = std::move(state);
    // Before the panel exists only the state is stored, and initUI puts it into the label later.
    if (!panel_) return;
    dropDisplay();
    initUI();
}

void LineUpPagePlaceholderControl::initialize()
{
    QzLayerPageListRender::initialize();
    if (!owner()) createUIWidthData(); // opened alone
}

void LineUpPagePlaceholderControl::initUI()
{
    const double s = unit();
    // A NaN owner size falls back to the stage width and 600 scaled units of height: a scale of
    // 1.5 gives 900.
    const double width = base::isNaN(_ownerWidth) ? Constants::StageWidth : _ownerWidth;
    const double height = base::isNaN(_ownerHeight) ? std::floor(600 * s) : _ownerHeight;
    std::string label(screenName_);
    if (!state_.empty()) label += " " + state_;
    panel_ = base::make<game::handlers::PlaceholderPanel>(width, height, kPageTint, std::move(label));
    addChild(panel_);
    // A page flattened before it was built (or redrawn) would draw what it compiled then: the
    // panel draws itself instead.
    if (isFlattened()) unflatten();
}

void LineUpPagePlaceholderControl::dropDisplay()
{
    if (!panel_) return;
    // The panel is disposed as it is detached. Clearing the pointer makes a repeated call harmless
    // and tells show that nothing is displayed.
    panel_->removeFromParent(true);
    panel_ = nullptr;
}

void LineUpPagePlaceholderControl::removeDisExceptData()
{
    QzLayerPageListRender::removeDisExceptData();
    // state_ survives, so the next initUI brings back the same label.
    dropDisplay();
}

void LineUpPagePlaceholderControl::dispose()
{
    dropDisplay();
    QzLayerPageListRender::dispose();
}

// ---- the titles page

void ChengHaoCellRenderPlaceholder::construct(const base::Value& args)
{
    LineUpPagePlaceholderControl::construct(args);
    // Worth comes before momentum in the arguments but after it in the label: 5 at index 2 and 12
    // at index 3 give "momentum 12 worth 5".
    show("momentum " + text(args.at(3)) + " worth " + text(args.at(2)));
}

void ChengHaoCellRenderPlaceholder::updateView(const base::Value& infos, const std::string& momentumText,
                                               const std::string& worthText)
{
    record("updateView", base::Value::array({infos, momentumText, worthText}));
    show("momentum " + momentumText + " worth " + worthText);
}

} // namespace qz::ui::displays::team
