#pragma once
// What an opener writes on a data manager just before it switches to a page that reads it: the
// equipment row's selectEquip before the strengthening page, the skill row's selectThinkSkill
// before the comprehension page, and so on. One table of named hand-overs, each writing the
// manager's fields the way its opener does, so that a page can be opened alone with the state it
// reads (ScreenOpener's data, the program's --open, the screen pictures of the tests):
//
//   ScreenHandOvers::apply("selectEquip", row);   // as the equipment row's strengthen button
//
// A name the table does not hold is an error; a hand-over whose manager is not installed is traced
// and writes nothing.
#include "base/Value.h"

#include <span>
#include <string_view>

namespace qz::ui {

class ScreenHandOvers {
public:
    ScreenHandOvers() = delete;

    struct HandOver {
        std::string_view name;  // "selectEquip"
        std::string_view pages; // the page codes its opener switches to next, for the reader
        std::string_view value; // what it takes, for the reader
        void (*write)(const base::Value& value);
    };

    static std::span<const HandOver> all();
    // Throws base::Error "no hand-over is named NAME" for a name the table does not hold.
    static void apply(std::string_view name, const base::Value& value);
};

} // namespace qz::ui
