#pragma once
// The broadcast of one HTTP reply on the global dispatcher (qz::common::Eventer): `data` is the
// decoded reply, an array of messages {mod, act, data}. The network client dispatches the messages.
#include "base/Value.h"
#include "platform/Event.h"

#include <memory>
#include <string>

namespace qz::net::client {

class PHPEvent : public platform::Event {
public:
    static constexpr const char* DATA_BACK = "PHPEvent.DATA_BACK";

    // The event bubbles and cannot be cancelled, whatever `flag` says.
    explicit PHPEvent(std::string type, base::Value data = nullptr, bool flag = false);

    const base::Value& data() const { return data_; }

    std::unique_ptr<platform::Event> clone() const override;
    std::string toString() const override;

private:
    base::Value data_;
};

} // namespace qz::net::client
