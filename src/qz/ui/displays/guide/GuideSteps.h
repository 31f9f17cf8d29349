#pragma once
// The new-player guide's 24 steps as their host screens show them, in one table: the ring's scale,
// the arrow's direction, the figure's place and where the ring sits on the step's control.
//
// | step | host (control)                           | ring | arrow | figure (design) | ring point                |
// |------|------------------------------------------|------|-------|-----------------|---------------------------|
// | 0    | bottom bar (war)                         | 0.3  | 1     |                 | centre + 10 u right       |
// | 1    | quest list (first battle button)         | 0.5  | 2     | (0, 200)        | centre                    |
// | 2    | fight result (close)                     | 0.5  | 1     |                 | centre                    |
// | 3    | bottom bar (store)                       | 0.3  | 1     |                 | centre + 10 u right       |
// | 4    | recruit offer (recruit)                  | 0.5  | 1     |                 | centre                    |
// | 5    | recruit result (continue)                | 0.5  | 1     |                 | centre                    |
// | 6    | team member card                         | 1.0  | 2     | (0, 100)        | centre                    |
// | 7    | member picker's first row                | 0.4  | 2     |                 | the row's own (FirstRowGuide) |
// | 8    | member picker (confirm)                  | 0.4  | 2     |                 | centre - 10 u             |
// | 9    | bottom bar (war)                         | 0.3  | 1     |                 | centre + 10 u right       |
// | 10   | quest list (second battle button)        | 0.5  | 2     | (0, 200)        | centre                    |
// | 11   | fight result (close)                     | 0.5  | 1     |                 | centre                    |
// | 12   | equipment information (change)          | 0.8  | 2     | (100, 20)       | centre                    |
// | 13   | bottom bar (team)                        | 0.3  | 1     |                 | centre + 10 u right       |
// | 14   | team member's weapon slot                | 0.4  | 1     |                 | centre                    |
// | 15   | equipment picker's first row             | 0.4  | 2     |                 | the row's own (FirstRowGuide) |
// | 16   | equipment picker (confirm)               | 0.4  | 2     |                 | centre - 10 u             |
// | 17   | team member's weapon slot                | 0.4  | 1     |                 | centre                    |
// | 18   | equipment information (strengthen)       | 0.4  | 2     |                 | centre                    |
// | 19   | strengthening window (strengthen)        | 0.4  | 2     |                 | centre - 10 u             |
// | 20   | strengthening result (close)             | 0.4  | 2     |                 | centre - 10 u             |
// | 21   | home page (bag)                          | 0.4  | 1     |                 | the control's lower right |
// | 22   | bottom bar (war)                         | 0.3  | 1     |                 | centre + 10 u right       |
// | 23   | quest list: the closing speech, no ring  | 0.5  | none  |                 | none                      |
//
// u = Constants::uiScale(); "centre" is the centre of the control's bounds on the stage.
#include <cstdint>
#include <optional>
#include <utility>

namespace engine::display {
class DisplayObject;
}

namespace qz::ui::displays::guide {

class GuideSteps {
public:
    GuideSteps() = delete;

    // How a row places its ring on the control.
    enum class Point {
        Centre,     // the control's centre, moved by offsetX
        LowerRight, // the control's lower right corner
        Row,        // the row's point, given by the row itself
        None,       // the closing speech: no ring
    };

    struct Step {
        double circleScale;
        std::int32_t arrowDirection; // 0: none
        double npcX, npcY;           // design units; -1: the figure's default place
        Point point;
        double offsetX; // design units
    };

    static constexpr std::int32_t COUNT = 24;
    // The step of the full sequence that is the closing speech.
    static constexpr std::int32_t CLOSING = 23;

    // The row of a step of the full sequence; none outside 0-23.
    static std::optional<Step> of(std::int32_t step);

    // The ring's stage point for the step's row on `control` (its stage bounds); none for the
    // closing speech, a row whose point the row gives, or a control off the stage.
    static std::optional<std::pair<double, double>> ringPoint(const Step& row,
                                                              const engine::display::DisplayObject& control);
};

} // namespace qz::ui::displays::guide
