#pragma once
// The one global event dispatcher: the network client's web-request transport hands its reply
// events to the rest of the client through it. It adds nothing to the runtime's dispatcher.
// Made on the first `getInstance()` and kept for the run; making others is not refused.
#include "platform/EventDispatcher.h"

#include <memory>

namespace qz::common {

class Eventer : public platform::EventDispatcher {
public:
    static Eventer& getInstance();
    // The instance, or null before the first `getInstance()`.
    static Eventer* instance();
    // Forgets the instance (its listeners go with it). For tests.
    static void resetInstanceForTests();
};

} // namespace qz::common
