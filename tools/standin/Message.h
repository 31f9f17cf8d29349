#pragma once
// One message of the game-server protocol: module, action and data. An HTTP answer of cmd.php is a
// JSON array of them; the socket transport carries one per frame.
#include "tools/standin/Payload.h"

namespace tools::standin {

struct Message {
    int mod = 0;
    int act = 0;
    Payload data;
};

} // namespace tools::standin
