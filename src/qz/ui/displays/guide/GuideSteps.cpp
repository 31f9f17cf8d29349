#include "qz/ui/displays/guide/GuideSteps.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "qz/common/Constants.h"

#include <array>

namespace qz::ui::displays::guide {

namespace {

using Point = GuideSteps::Point;
using Step = GuideSteps::Step;

constexpr double kBar = 10;      // the bottom bar's rings sit this far right of the button's centre
constexpr double kConfirm = -10; // the pick pages' confirm and the strengthening controls: left

constexpr std::array<Step, GuideSteps::COUNT> kSteps = {{
    {0.3, 1, -1, -1, Point::Centre, kBar},     // 0 bottom bar: war
    {0.5, 2, 0, 200, Point::Centre, 0},        // 1 quest list: first battle
    {0.5, 1, -1, -1, Point::Centre, 0},        // 2 fight result: close
    {0.3, 1, -1, -1, Point::Centre, kBar},     // 3 bottom bar: store
    {0.5, 1, -1, -1, Point::Centre, 0},        // 4 recruit offer
    {0.5, 1, -1, -1, Point::Centre, 0},        // 5 recruit result: continue
    {1.0, 2, 0, 100, Point::Centre, 0},        // 6 team member card
    {0.4, 2, -1, -1, Point::Row, 0},           // 7 member picker: first row
    {0.4, 2, -1, -1, Point::Centre, kConfirm}, // 8 member picker: confirm
    {0.3, 1, -1, -1, Point::Centre, kBar},     // 9 bottom bar: war
    {0.5, 2, 0, 200, Point::Centre, 0},        // 10 quest list: second battle
    {0.5, 1, -1, -1, Point::Centre, 0},        // 11 fight result: close
    {0.8, 2, 100, 20, Point::Centre, 0},       // 12 equipment information: change
    {0.3, 1, -1, -1, Point::Centre, kBar},     // 13 bottom bar: team
    {0.4, 1, -1, -1, Point::Centre, 0},        // 14 weapon slot
    {0.4, 2, -1, -1, Point::Row, 0},           // 15 equipment picker: first row
    {0.4, 2, -1, -1, Point::Centre, kConfirm}, // 16 equipment picker: confirm
    {0.4, 1, -1, -1, Point::Centre, 0},        // 17 weapon slot
    {0.4, 2, -1, -1, Point::Centre, 0},        // 18 equipment information: strengthen
    {0.4, 2, -1, -1, Point::Centre, kConfirm}, // 19 strengthening window: strengthen
    {0.4, 2, -1, -1, Point::Centre, kConfirm}, // 20 strengthening result: close
    {0.4, 1, -1, -1, Point::LowerRight, 0},    // 21 home page: bag
    {0.3, 1, -1, -1, Point::Centre, kBar},     // 22 bottom bar: war
    {0.5, 0, -1, -1, Point::None, 0},          // 23 quest list: closing speech
}};

} // namespace

std::optional<Step> GuideSteps::of(std::int32_t step)
{
    if (step < 0 || step >= COUNT) return std::nullopt;
    return kSteps[std::size_t(step)];
}

std::optional<std::pair<double, double>> GuideSteps::ringPoint(const Step& row,
                                                               const engine::display::DisplayObject& control)
{
    if (row.point == Point::None || row.point == Point::Row) return std::nullopt;
    const auto* stage = control.stage();
    if (!stage) return std::nullopt;
    const base::Rectangle b = control.getBounds(stage);
    if (row.point == Point::LowerRight) return std::pair{b.x + b.width, b.y + b.height};
    return std::pair{b.x + b.width * 0.5 + row.offsetX * qz::common::Constants::uiScale(), b.y + b.height * 0.5};
}

} // namespace qz::ui::displays::guide
