#pragma once
// The one table of touches for the tap rules: the list rows' (QzListRender), the layered rows'
// (QzLayerElementRender), the paged cells' (QzLayerPageListRender), the buttons inside the event
// cells (QzLayerPageListRender::buttonTap) and the header cells' (QiYuCell, RewardHeaderCell). Moves and the release are offsets from where the touch began.
#include <optional>
#include <utility>
#include <vector>

namespace ui_test {

struct TapCase {
    enum class Meanwhile { Nothing, ListScrolls, LeavesStage };

    const char* name;
    std::vector<std::pair<double, double>> moves;
    std::pair<double, double> end;
    Meanwhile meanwhile;
    bool listRowTaps;
    // None: the case does not apply (a layered row's objects have no stage of their own to leave).
    std::optional<bool> layeredRowTaps;
    bool pagedCellTaps;
    // None: a header's pictures have no stage of their own to leave.
    std::optional<bool> headerCellTaps;
    // A button inside an event cell (on the cell's state, released below 10 pixels).
    bool cellButtonTaps = false;
};

inline const std::vector<TapCase>& tapCases()
{
    using M = TapCase::Meanwhile;
    static const std::vector<TapCase> cases = {
        // Header cells measure only where the touch ends.
        {"11 px sideways and back", {{11, 0}, {0, 0}}, {0, 0}, M::Nothing, false, false, false, true, false},
        {"30 px vertical", {{0, 15}, {0, 30}}, {0, 30}, M::Nothing, true, true, true, true, true},
        {"10 px at the end", {{10, 0}}, {10, 0}, M::Nothing, false, false, false, false, false},
        // Paged cells end a tap below 8 pixels.
        {"9 px", {{9, 0}}, {9, 0}, M::Nothing, true, true, false, true, true},
        {"7 px", {{7, 0}}, {7, 0}, M::Nothing, true, true, true, true, true},
        {"a still tap", {}, {0, 0}, M::Nothing, true, true, true, true, true},
        // Layered rows and header cells have no link to their container's scrolling.
        {"the list scrolls meanwhile", {{1, 0}}, {1, 0}, M::ListScrolls, false, true, false, true, false},
        {"the row leaves the stage meanwhile",
         {{1, 0}},
         {1, 0},
         M::LeavesStage,
         false,
         std::nullopt,
         false,
         std::nullopt,
         false},
    };
    return cases;
}

} // namespace ui_test
