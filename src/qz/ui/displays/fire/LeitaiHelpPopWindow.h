#pragma once
// The ring tournament's help: the standard frame with a close button, titled as it is made (the ring
// page makes it as "擂台战说明"), over the tournament's schedule, prizes, sign-up and fights in one
// left-aligned text. The close button and the back key close it.
//
// It joins the back-key queue when made (components::TextHelpPopWindow: its text, texture pool and
// leaving the queue when disposed).
#include "qz/ui/components/TextHelpPopWindow.h"

#include <string>

namespace qz::ui::displays::fire {

class LeitaiHelpPopWindow : public components::TextHelpPopWindow {
public:
    // The help text, line by line; each line ends with a line break.
    static const std::string& helpText();

    explicit LeitaiHelpPopWindow(std::string title = "擂台战说明");
};

} // namespace qz::ui::displays::fire
