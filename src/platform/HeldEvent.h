#pragma once
// A runtime event kept as a shared object, so that it can travel where only Values go: as the
// data of a display-engine event, for example the image loader's "error", which hands on the
// loader's "ioError" or "securityError".
//
// Holds an undispatched copy (`Event::clone`): the type and the subclass's data (an error event's
// text and id) survive, the target links do not.
#include "base/Object.h"
#include "base/Value.h"

#include <memory>

namespace platform {

class Event;

class HeldEvent : public base::Object {
public:
    explicit HeldEvent(const Event& event);
    ~HeldEvent() override;

    // A native Value holding a copy of the event; read it back with `base::Value::asObject<HeldEvent>()`.
    static base::Value wrap(const Event& event);

    const Event& event() const { return *event_; }

private:
    std::unique_ptr<Event> event_;
};

} // namespace platform
