#pragma once
// The one table of touches for both tap rules: the list rows' (QzListRender) and the layered
// rows' (QzLayerElementRender). Moves and the release are offsets from where the touch began.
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
};

inline const std::vector<TapCase>& tapCases()
{
    using M = TapCase::Meanwhile;
    static const std::vector<TapCase> cases = {
        {"11 px sideways and back", {{11, 0}, {0, 0}}, {0, 0}, M::Nothing, false, false},
        {"30 px vertical", {{0, 15}, {0, 30}}, {0, 30}, M::Nothing, true, true},
        {"10 px at the end", {{10, 0}}, {10, 0}, M::Nothing, false, false},
        {"9 px", {{9, 0}}, {9, 0}, M::Nothing, true, true},
        {"a still tap", {}, {0, 0}, M::Nothing, true, true},
        // Layered rows have no link to their container's scrolling.
        {"the list scrolls meanwhile", {{1, 0}}, {1, 0}, M::ListScrolls, false, true},
        {"the row leaves the stage meanwhile", {{1, 0}}, {1, 0}, M::LeavesStage, false, std::nullopt},
    };
    return cases;
}

} // namespace ui_test
