#pragma once
// The rules of the eight-gates training: a help pop-up under the title its opener gives (the
// training page's help button opens it as "修行说明"), the eight rule lines in one left-aligned
// text, as tall as the stage less 100 units. The close button and the back key
// (returnToLastPnl) close it; it sends nothing.
//
// It never joins the back-key queue itself; disposing it takes it out of the queue, which leaves
// the queue as it was when it was never in it.
#include "qz/ui/components/TextHelpPopWindow.h"

#include <string>

namespace qz::ui::displays::qiyu::bamen {

class BaMenHelpPopWindow : public components::TextHelpPopWindow {
public:
    static constexpr const char* TITLE = "修行说明";

    // The rules, exactly as shown: eight lines, no line break after the last.
    static const std::string& rulesText();

    explicit BaMenHelpPopWindow(std::string title = "");
};

} // namespace qz::ui::displays::qiyu::bamen
