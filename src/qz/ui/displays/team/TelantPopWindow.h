#pragma once
// The talent pop-up of the awakening page, in its least form until it is built: the standard
// pop-up frame with its title (its class name when empty) and one OK button, "确定", which asks
// the server to open the full gate of the member shown (38/3 for TeamDataManager::selectPlayerId)
// and closes the pop-up.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <string>

namespace qz::ui::displays::team {

class TelantPopWindow : public pop::LeastPopWindow, public data::MadeWithArguments {
public:
    explicit TelantPopWindow(std::string title = "");

    // Made by name: [title].
    void construct(const base::Value& args) override;
    // Asks for the practice, then closes.
    void onOk() override;
};

} // namespace qz::ui::displays::team
