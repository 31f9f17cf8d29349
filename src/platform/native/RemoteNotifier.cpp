/*
 * Keeps one process-wide device token and turns subscriptions, tokens and notifications into
 * events. Everything goes out through `post`, which queues a zero-delay timer, so listeners run
 * from the loop and not inside the caller. Setting a token sends nothing by itself; it goes out
 * with the next subscription.
 */
#include "platform/native/RemoteNotifier.h"

#include "platform/Loop.h"
#include "platform/TimerQueue.h"
#include "platform/native/RemoteNotificationEvent.h"

namespace platform {

namespace {

std::optional<std::string> gToken;

} // namespace

std::vector<std::string> RemoteNotifier::supportedNotificationStyles() { return {ALERT, BADGE, SOUND}; }

void RemoteNotifier::setDeviceToken(std::optional<std::string> token) { gToken = std::move(token); }
const std::optional<std::string>& RemoteNotifier::deviceToken() { return gToken; }

void RemoteNotifier::subscribe(const RemoteNotifierSubscribeOptions& options)
{
    subscribed_ = true;
    subscriptions_.push_back(options.notificationStyles);
    if (gToken) post(RemoteNotificationEvent::TOKEN, {}, *gToken);
}

void RemoteNotifier::unsubscribe() { subscribed_ = false; }

void RemoteNotifier::deliverToken(std::string token) { post(RemoteNotificationEvent::TOKEN, {}, std::move(token)); }

void RemoteNotifier::deliverNotification(base::Value data)
{
    post(RemoteNotificationEvent::NOTIFICATION, std::move(data), {});
}

void RemoteNotifier::post(std::string type, base::Value data, std::string token)
{
    // The callback holds its own type, data and token, because the arguments are gone by the time
    // the timer fires.
    base::Callback<void()> deliver(this, [this, type = std::move(type), data = std::move(data), token = std::move(token)] {
        RemoteNotificationEvent e(type, false, false, data, token);
        dispatchEvent(e);
    });
    Loop::instance().timers()->add(0, false, TimerQueue::Task{deliver.target(), [deliver] { deliver(); }, nullptr});
}

} // namespace platform
