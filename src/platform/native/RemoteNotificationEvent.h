#pragma once
// "token": the device token for remote notifications arrived; "notification": a notification
// arrived while the application ran (its fields in `data`).
#include "base/Value.h"
#include "platform/Event.h"

#include <string>

namespace platform {

class RemoteNotificationEvent : public Event {
public:
    static constexpr const char* TOKEN = "token";
    static constexpr const char* NOTIFICATION = "notification";

    RemoteNotificationEvent(std::string type, bool bubbles = false, bool cancelable = false,
                            base::Value data = {}, std::string tokenId = {});

    const std::string& tokenId() const { return tokenId_; }
    const base::Value& data() const { return data_; }

    std::unique_ptr<Event> clone() const override;
    // Leaves the token out: it is not for the trace.
    std::string toString() const override;

private:
    base::Value data_;
    std::string tokenId_;
};

} // namespace platform
