#pragma once
// The help of equipment advancing: three numbered paragraphs of fixed text, each ending in a line
// break, on the standard frame with its close button, the stage height less 100 s high at every
// stage size. The advancing page opens it from its help button:
//
//   QZPopUpManager::addPopUp(base::make<EquipAdvanceHelpPopWindow>("装备进阶说明"), true);
//   Screens::popUp("EquipAdvanceHelpPopWindow", base::Value::array({"装备进阶说明"}));
//
// Made typed or by name with [title]. It is not put in the back-key queue: its close button (or
// returnToLastPnl) closes it.
//
// Ownership: components::TextHelpPopWindow (its text and a texture pool of its own).
#include "qz/ui/components/TextHelpPopWindow.h"

#include <string>

namespace qz::ui::displays::equip {

class EquipAdvanceHelpPopWindow : public components::TextHelpPopWindow {
public:
    // The three paragraphs, each followed by a line break.
    static const std::string& helpText();

    explicit EquipAdvanceHelpPopWindow(std::string title = "");
};

} // namespace qz::ui::displays::equip
