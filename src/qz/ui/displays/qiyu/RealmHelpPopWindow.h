#pragma once
// The rules of the members' sage-realm cultivation: a help pop-up under the title its opener gives
// (the breakthrough page's help button opens it as "境界突破说明"; made without one, the title is
// empty), the four numbered rules in one left-aligned text, as tall as the stage less 100 units.
// The close button and the back key (returnToLastPnl) close it.
//
// It never joins the back-key queue itself and its opener does not queue it either; disposing it
// takes it out of the queue, which leaves the queue as it was when it was never in it.
#include "qz/ui/components/TextHelpPopWindow.h"

#include <string>

namespace qz::ui::displays::qiyu {

class RealmHelpPopWindow : public components::TextHelpPopWindow {
public:
    // The rules, exactly as shown.
    static const std::string& rulesText();

    explicit RealmHelpPopWindow(std::string title = "");
};

} // namespace qz::ui::displays::qiyu
