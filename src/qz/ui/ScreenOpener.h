#pragma once
// Opens one screen by name on a started interface root, with fixture data, for looking at it: the
// program's --open option and the tests' screen pictures use it.
//
//   ScreenOpener::open(root, "0108", data);        // a page code
//   ScreenOpener::open(root, "SettingPage", data); // a page class: the first code listing it
//   ScreenOpener::open(root, "LevelUpWindow", {}); // any other screen class: a modal pop-up
//
// The data (ScreenData) is what the screen would find or be given in the game: the hand-overs its
// opener writes on the data managers (ScreenHandOvers), done first; values under data keys, stored
// in the data centre before the switch (so a page reads them when it is built) and handed with
// setData within the call to the opened screens that declared the key, as the game handle delivers
// to the screens bound to it, or, when none did, to each of them (the key "" as the fight page
// takes its report; a screen that does not take it traces it); and
// the constructor arguments of a pop-up made by name (MadeWithArguments). A pop-up is shown through
// the pop-up manager, which shows the busy indicator: a pop-up frame (QZPopupWindow) hides it at
// the end of its build; for any other screen it is hidden at once, as their openers do. Before it opens anything
// it gives the data centre a fixture player (FIXTURE_LEVEL) when there is none, so that no page is
// locked by level and the switch ends as it does in the game.
//
// A switch the interface root refuses (the guild behind its switch, a level gate) opens nothing:
// `refused` is set and `notice` holds the system notice it showed.
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::display {
class DisplayObject;
}

namespace qz::ui {

class GameUI;

struct ScreenData {
    // Named hand-overs (ScreenHandOvers), done in order before the screen opens.
    std::vector<std::pair<std::string, base::Value>> handOvers;
    // Values under data keys, in order.
    std::vector<std::pair<std::string, base::Value>> keys;
    // A pop-up's constructor arguments, an array in order.
    base::Value args = base::Value::array();

    // The JSON form (the program's --data): an array is the constructor arguments; an object's
    // members are values under data keys, but for "handOver" (an object: hand-over name -> value)
    // and "args" (the constructor arguments); any other value goes under the key "". Throws
    // base::Error for a "handOver" or "args" member of the wrong kind.
    static ScreenData fromJson(const base::Value& json);
};

class ScreenOpener {
public:
    ScreenOpener() = delete;

    static constexpr std::int32_t FIXTURE_LEVEL = 99;

    struct Opened {
        std::string code;                                      // the page code switched to, or ""
        std::shared_ptr<engine::display::DisplayObject> popUp; // the pop-up shown, or null
        bool refused = false;                                  // the root refused the switch
        std::string notice;                                    // the notice it showed then
    };

    // base::Error for a name that is neither a page code nor a screen class ("no page code or
    // screen class is named NAME"), for a page code declared with no registration ("page code NAME
    // is declared but no page is registered under it") and for an unknown hand-over.
    static Opened open(GameUI& root, std::string_view name, const ScreenData& data = {});
};

} // namespace qz::ui
