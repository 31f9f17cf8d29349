#pragma once
// Stand-in for the remote-notification service. `subscribe` records the styles asked for and,
// when a device token is configured (a setting, or a test), delivers it from the loop as a
// RemoteNotificationEvent "token". Tests can deliver further tokens and notifications. The token
// is never traced.
#include "base/Value.h"
#include "platform/EventDispatcher.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct RemoteNotifierSubscribeOptions {
    std::vector<std::string> notificationStyles;
};

class RemoteNotifier : public EventDispatcher {
public:
    static constexpr const char* ALERT = "alert";
    static constexpr const char* BADGE = "badge";
    static constexpr const char* SOUND = "sound";

    static std::vector<std::string> supportedNotificationStyles();
    // The token the stand-in hands out on subscription; none: no token is ever delivered.
    static void setDeviceToken(std::optional<std::string> token);
    static const std::optional<std::string>& deviceToken();

    void subscribe(const RemoteNotifierSubscribeOptions& options = {});
    void unsubscribe();
    bool subscribed() const { return subscribed_; }
    // The styles of each subscription, in order.
    const std::vector<std::vector<std::string>>& subscriptions() const { return subscriptions_; }

    // Test hooks: deliver from the loop, as the service would.
    void deliverToken(std::string token);
    void deliverNotification(base::Value data);

private:
    void post(std::string type, base::Value data, std::string token);

    bool subscribed_ = false;
    std::vector<std::vector<std::string>> subscriptions_;
};

} // namespace platform
