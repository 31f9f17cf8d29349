/*
 * Stands in for an arena tab with a labelled panel and writes the calls it takes into the
 * screen-call log. The panel appears in initUI; setData, updateChallenge and stopTimer only log
 * under the screen name, so they need no panel and change nothing on the stage.
 */
#include "qz/ui/displays/pk/PkTabPlaceholders.h"

#include "qz/common/Constants.h"
#include "qz/game/handlers/PlaceholderPanel.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/ui/data/ScreenCalls.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::pk {

namespace {

using qz::common::Constants;

constexpr std::uint32_t kTabTint = 0x5A4A2A; // dull gold
// Where the arena page puts its views, in design units.
constexpr double kContentMy = 220;

} // namespace

PkTabPlaceholder::PkTabPlaceholder(std::string_view screenName) : screenName_(screenName) {}

PkTabPlaceholder::~PkTabPlaceholder() = default;

void PkTabPlaceholder::initialize()
{
    QZKitControl::initialize();
    loadAtlasComplete(); // no atlas of its own
}

void PkTabPlaceholder::initUI()
{
    const double s = std::isfinite(Constants::uiScale()) && Constants::uiScale() > 0 ? Constants::uiScale() : 1;
    const double top = kContentMy * Constants::RationScreenHeight;
    // The panel fills what is left of the main board but never drops below 200 scaled units. With
    // a scale and height ratio of 1, a board of 900 gives 900 - 220 - 15 = 665; a board of 400
    // would give 165, so 200 is used.
    const double height = std::max(std::floor(200 * s), std::floor(Constants::MainBoardHeight - top - 15 * s));
    panel_ =
        base::make<game::handlers::PlaceholderPanel>(Constants::StageWidth, height, kTabTint, std::string(screenName_));
    addChild(panel_);
}

void PkTabPlaceholder::setData(std::string_view key, const base::Value& data)
{
    data::recordScreenCall(screenName_, "setData", base::Value::array({std::string(key), data}));
}

void PkTabPlaceholder::updateChallenge(const Challenge& challenge)
{
    data::recordScreenCall(screenName_, "updateChallenge", base::Value(challenge));
}

void PkTabPlaceholder::stopTimer()
{
    data::recordScreenCall(screenName_, "stopTimer", base::Value());
}

void PkTabPlaceholder::dispose()
{
    // The panel is null before initUI and after a first dispose, so both cases skip the removal.
    if (panel_) panel_->removeFromParent(true);
    panel_ = nullptr;
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::pk
