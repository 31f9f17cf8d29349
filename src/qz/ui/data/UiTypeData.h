#pragma once
// One page registration: a page class and the options that govern how the interface root shows
// it. UiTypeOptions is the registration as it is written (every option keeps its default unless
// given); UiTypeData is what the registry keeps, with the class.
#include "base/Class.h"
#include "qz/ui/data/QzWindowType.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::display {
class DisplayObject;
}

namespace qz::ui::data {

struct UiTypeOptions {
    // Where the page goes on the page board: -1 on top, any other value the child index at which it
    // is inserted (0: under every page already there).
    std::int32_t index = -1;
    // The window kind, a QzWindowType value.
    std::uint32_t type = QzWindowType::NORMAL;
    // True: one instance of the class for the whole run, from the game handle's instance cache,
    // never disposed by page switches.
    bool isCache = false;
    // The player level that opens the page, and the feature's name in the locked notice; only a
    // code's first registration is consulted.
    std::int32_t level = 0;
    std::string_view name = {};
};

struct UiTypeData {
    using ScreenClass = base::Class<engine::display::DisplayObject>;

    // The page class: made with no arguments, a screen control.
    ScreenClass cla;
    std::int32_t index = -1;
    std::uint32_t type = QzWindowType::NORMAL;
    bool isCache = false;
    std::int32_t level = 0;
    std::string name;
};

} // namespace qz::ui::data
