#pragma once
// The level-up pop-up for the player's new level.
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <cstdint>
#include <string>

namespace qz::ui::displays::pop {

class LevelUpWindow : public LeastPopWindow {
public:
    explicit LevelUpWindow(std::int32_t level = 0)
        : LeastPopWindow("LevelUpWindow", "", {"level " + std::to_string(level)})
    {
    }
};

} // namespace qz::ui::displays::pop
