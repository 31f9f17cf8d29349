#pragma once
// Opens one screen by name on a started interface root, with fixture data, for looking at it: the
// program's --open option and the tests' pictures use it.
//
//   ScreenOpener::open(root, "0108", data);        // a page code
//   ScreenOpener::open(root, "SettingPage", data); // a page class: the first code listing it
//   ScreenOpener::open(root, "LevelUpWindow", {}); // any other screen class: a modal pop-up
//
// A page code (or class) switches to it and hands `data` to each of its pages with the key ""
// within the call, as the fight page takes its report; a pop-up class is made by name from the
// screen directory, told `data` the same way when it is a screen, and shown modal through
// QZPopUpManager. Undefined data is handed to nothing. Before it opens anything it gives the data
// centre a fixture player (FIXTURE_LEVEL) when there is none, so that no page is locked and the
// switch ends as it does in the game.
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class DisplayObject;
}

namespace qz::ui {

class GameUI;

class ScreenOpener {
public:
    ScreenOpener() = delete;

    static constexpr std::int32_t FIXTURE_LEVEL = 99;

    struct Opened {
        std::string code;                                      // the page code switched to, or ""
        std::shared_ptr<engine::display::DisplayObject> popUp; // the pop-up shown, or null
    };

    // base::Error "no page code or screen class is named NAME" for a name that is neither.
    static Opened open(GameUI& root, std::string_view name, const base::Value& data = base::Value());
};

} // namespace qz::ui
