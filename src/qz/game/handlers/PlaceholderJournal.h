#pragma once
// What the screen placeholders were told, in order, so that bindings, deliveries and the calls of
// the interface shell can be followed before the screens exist: each data delivery with what the
// data centre held under the key at that moment, and the other calls a placeholder takes (a page
// put back on the board, the login page's server list, ...).
//
// Kept since the services were last reset (a service, qz/common/Services.h): the last kLength
// entries, so that a long run keeps a bounded journal.
#include "base/Value.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace qz::game::handlers {

class PlaceholderJournal {
public:
    PlaceholderJournal() = delete;

    struct Entry {
        std::string_view screen; // the class name the placeholder stands for
        std::string page;        // the page code it was shown under ("" when none)
        std::string_view call;   // "setData", "reAddToStage", ...
        std::string key;         // setData's key
        base::Value data;        // the value it was given
        base::Value stored;      // setData: what the data centre held under the key (else undefined)
    };
    static constexpr std::size_t kLength = 1024;

    static const std::deque<Entry>& entries();

    // A delivery of `data` under `key`, with what the data centre holds under the key now.
    // `screen` lives as long as the program (a placeholder's template argument).
    static void recordData(std::string_view screen, std::string page, std::string_view key, const base::Value& data);
    // Another call; `call` lives as long as the program.
    static void recordCall(std::string_view screen, std::string page, std::string_view call,
                           base::Value data = base::Value());
};

} // namespace qz::game::handlers
