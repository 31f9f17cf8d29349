#pragma once
// The per-player flags kept on the game server: a small set of string flags (the new-player
// guide's progress "guideInfo", the one-time tips "isXiuLian", "isGetCanJuanBefore",
// "isGetSoulBefore", and whatever else the server keeps) that arrives whole with the login's
// per-player data and goes back whole after each change. Keys the client does not know stay and go
// back unchanged.
//
// Class-wide only. The set starts as an empty object (a service of the registry, so a reset of the
// services empties it again); `onInit` takes the login's object itself, not a copy. `onInit(null)`
// makes the store inert: writes are ignored and reads give "". A set that is not an object (a
// number or text from the server) keeps nothing either: writes are ignored (traced) and reads give
// none.
//
// The one-time tip: when getValueForKey shows that the flag is not set, setKeyValue(key, "true"),
// sendToServer(), then the tip.
#include "base/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace qz::ui::common {

class DataPersistenceServer {
public:
    DataPersistenceServer() = delete;

    // The set becomes `config` itself.
    static void onInit(const base::Value& config);
    // Sets `key` to `value` in the set (nothing is sent).
    static void setKeyValue(std::string_view key, const std::string& value);
    // The flag as text: none when the key is absent (or its value is null), "" when the store is
    // inert.
    static std::optional<std::string> getValueForKey(std::string_view key);
    // Sends the whole set with the player module's save request (action 7); before the game client
    // has a network client only traced.
    static void sendToServer();

    // The set as held (an empty object at first).
    static const base::Value& data();

    // Puts the store behind the new-player guide's link (GuideStore); the program does at start-up.
    static void install();
};

} // namespace qz::ui::common
