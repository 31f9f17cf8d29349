#pragma once
// The game's root. What the shell keeps of it for the run: the distribution channel id ("cid") it
// was made with, which the registration request sends as "channel"; empty until the game root is
// made.
#include <string>

namespace qz {

class Game {
public:
    // The values: a service (qz/common/Services.h).
    struct Values {
        std::string CID;
    };
    static Values& values();
};

} // namespace qz
