#pragma once
// The one global event dispatcher: the network client's web-request transport hands its reply
// events to the rest of the client through it. It adds nothing to the runtime's dispatcher.
// A service (qz/common/Services.h), made on the first `getInstance()`; making others is not refused.
#include "platform/EventDispatcher.h"

#include <memory>

namespace qz::common {

class Eventer : public platform::EventDispatcher {
public:
    static Eventer& getInstance();
    // The instance, or null before the first `getInstance()`.
    static Eventer* instance();
};

} // namespace qz::common
