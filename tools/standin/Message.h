#pragma once
// One message of the game-server protocol: module, action and data. An HTTP answer of cmd.php is a
// JSON array of them; the socket transport carries one per frame.
#include "base/Value.h"

namespace tools::standin {

struct Message {
    int mod = 0;
    int act = 0;
    base::Value data;
};

} // namespace tools::standin
