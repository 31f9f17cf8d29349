/*
 * Draws a row as one panel that is built again for each record, sized from the owner list or,
 * failing that, from the stage.
 */
#include "qz/ui/displays/qiyu/PlaceholderRow.h"

#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/game/handlers/PlaceholderPanel.h"

#include <cmath>

namespace qz::ui::displays::qiyu {

namespace {

using qz::common::Constants;

// A scale that is NaN, infinite, zero or negative counts as 1, so that it can't spoil the sizes
// computed from it.
double unit()
{
    const double u = Constants::uiScale();
    return std::isfinite(u) && u > 0 ? u : 1;
}

} // namespace

PlaceholderRow::PlaceholderRow(std::string_view className, std::uint32_t tint)
    : QzListRender(false), className_(className), tint_(tint)
{
}

PlaceholderRow::~PlaceholderRow() = default;

double PlaceholderRow::width() const
{
    const auto list = ownerList();
    const double own = list ? list->width() : 0;
    return std::isfinite(own) && own > 0 ? own : std::floor(Constants::StageWidth - 40 * unit());
}

double PlaceholderRow::height() const
{
    return std::floor(kHeight * unit());
}

void PlaceholderRow::applyData()
{
    label_ = std::string(className_) + " " + describe(_data);
    // The old panel leaves the row first; otherwise panels would pile up, one for each record.
    if (panel_) panel_->removeFromParent(true);
    panel_ = base::make<game::handlers::PlaceholderPanel>(width(), height(), tint_, label_);
    addChild(panel_);
}

void PlaceholderRow::dispose()
{
    if (panel_) {
        panel_->removeFromParent(true);
        panel_ = nullptr;
    }
    QzListRender::dispose();
}

} // namespace qz::ui::displays::qiyu
