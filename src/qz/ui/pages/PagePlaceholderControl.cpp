/*
 * Gives unbuilt screens a visible body and a journal. initialize() declares and requests the
 * atlas, and initUI() later adds one tinted panel whose place follows from the screen name alone.
 * Deliveries and other calls go to PlaceholderJournal with the name and the page type held at that
 * moment.
 */
#include "qz/ui/pages/PagePlaceholderControl.h"

#include "qz/common/Constants.h"
#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/game/handlers/PlaceholderPanel.h"
#include "qz/ui/data/UiTypeTable.h"

#include <array>
#include <cmath>
#include <string>

namespace qz::ui::pages {

using common::Constants;
using game::handlers::PlaceholderJournal;

namespace {

constexpr std::array<std::string_view, 4> kTopBars{"TitleInfoUI", "TitleInfoUI2", "TitleInfoPk", "TitleInfoUI3"};

std::uint32_t tintOf(PagePlaceholderControl::Area area)
{
    switch (area) {
    case PagePlaceholderControl::Area::TopBar: return 0x5E4B32;     // bronze
    case PagePlaceholderControl::Area::FullScreen: return 0x3B3256; // indigo
    case PagePlaceholderControl::Area::Page: return 0x2F4A48;       // teal
    }
    // Reached only by a value outside the enum.
    return 0x2E3440;
}

} // namespace

PagePlaceholderControl::Area PagePlaceholderControl::areaOf(std::string_view screenName)
{
    // Bars are matched before the full-screen table is asked, so a bar's name stays a strip
    // whatever that table says.
    for (const std::string_view bar : kTopBars) {
        if (bar == screenName) return Area::TopBar;
    }
    return data::UiTypeTable::isFullScreen(screenName) ? Area::FullScreen : Area::Page;
}

PagePlaceholderControl::PagePlaceholderControl(std::string_view screenName) : screenName_(screenName) {}

PagePlaceholderControl::~PagePlaceholderControl() = default;

void PagePlaceholderControl::initialize()
{
    QZKitControl::initialize();
    // The atlas must be declared before it is requested: the atlas manager does not build a
    // control that declared none.
    addAtlas(std::string(kAtlas));
    loadAtlas();
}

void PagePlaceholderControl::initUI()
{
    // A scale that is zero, negative or not finite counts as 1, which keeps the panel's size
    // usable.
    const double scale = std::isfinite(Constants::uiScale()) && Constants::uiScale() > 0 ? Constants::uiScale() : 1;
    const double width = Constants::StageWidth;
    // Rounded down to whole units: 150 at scale 0.75 gives 112, not 112.5.
    const double barBottom = std::floor(kTopBarHeight * scale);
    double top = 0;
    double bottom = Constants::StageHeight;
    const Area area = areaOf(screenName_);
    if (area == Area::TopBar) {
        bottom = barBottom;
    } else if (area == Area::Page) {
        top = barBottom;
        // A board height of 800 under a 150 strip gives a panel 650 high at y 150.
        if (Constants::MainBoardHeight > top) bottom = Constants::MainBoardHeight;
    }
    std::string label(screenName_);
    if (!pageType.empty()) label += " " + pageType;
    auto panel = base::make<game::handlers::PlaceholderPanel>(width, bottom - top, tintOf(area), std::move(label));
    panel->setY(top);
    addChild(panel);
}

void PagePlaceholderControl::setData(std::string_view key, const base::Value& data)
{
    PlaceholderJournal::recordData(screenName_, pageType, key, data);
}

void PagePlaceholderControl::reAddToStage()
{
    // Journalled before the base class acts, so this entry precedes those its work may cause.
    record("reAddToStage");
    QZKitControl::reAddToStage();
}

void PagePlaceholderControl::record(std::string_view call, base::Value data) const
{
    PlaceholderJournal::recordCall(screenName_, pageType, call, std::move(data));
}

} // namespace qz::ui::pages
