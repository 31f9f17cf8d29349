#pragma once
// The level-up pop-up for the player's new level. Made by name: [level].
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <cstdint>
#include <string>

namespace qz::ui::displays::pop {

class LevelUpWindow : public LeastPopWindow, public data::MadeWithArguments {
public:
    explicit LevelUpWindow(std::int32_t level = 0)
        : LeastPopWindow("LevelUpWindow", "", {"level " + std::to_string(level)})
    {
    }

    void construct(const base::Value& args) override { setArguments({"level " + std::to_string(args.at(0).toInt())}); }
};

} // namespace qz::ui::displays::pop
