#include "platform/native/KY_ChannelSDK.h"

#include "base/Callback.h"
#include "base/Trace.h"
#include "platform/Loop.h"
#include "platform/StatusEvent.h"
#include "platform/TimerQueue.h"
#include "platform/native/KY_ChannelDelegate.h"

#include <string_view>

namespace platform {

namespace {

std::shared_ptr<KY_ChannelSDK> gInstance;

std::vector<std::string> splitAll(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find('&', from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

} // namespace

KY_ChannelSDK::KY_ChannelSDK(Key) {}

const std::shared_ptr<KY_ChannelSDK>& KY_ChannelSDK::instance()
{
    if (!gInstance) gInstance = base::make<KY_ChannelSDK>(Key{});
    return gInstance;
}

void KY_ChannelSDK::resetForTests()
{
    gInstance.reset();
}

void KY_ChannelSDK::record(std::string name, std::vector<base::Value> args)
{
    calls_.push_back(NativeCall{std::move(name), std::move(args)});
}

void KY_ChannelSDK::setDelegate(const std::shared_ptr<KY_ChannelDelegate>& delegate)
{
    delegate_ = delegate;
    record("ky_setDelegate");
}

void KY_ChannelSDK::setISShowForgetGamePwd(const std::string& isShow)
{
    record("ky_setISShowForgetGamePwd", {base::Value(isShow)});
}

void KY_ChannelSDK::initSDK()
{
    record("ky_init");
}

void KY_ChannelSDK::changeLogOption(const std::string& state)
{
    record("ky_changeLogOption", {base::Value(state)});
}

void KY_ChannelSDK::showUserView()
{
    record("ky_showUserView");
}

void KY_ChannelSDK::setUpUser()
{
    record("ky_setUpUser");
}

void KY_ChannelSDK::showPay(const std::optional<std::string>& dealseq, const std::string& fee, const std::string& game,
                            const std::string& gamesvr, const std::string& subject, const std::string& md5Key,
                            const std::string& userid)
{
    record("ky_showPayView",
           {dealseq ? base::Value(*dealseq) : base::Value(nullptr), base::Value(fee), base::Value(game),
            base::Value(gamesvr), base::Value(subject), base::Value(NativeCall::secret(md5Key)), base::Value(userid)});
    if (payView_) payView_(Payment{dealseq, fee, subject});
}

void KY_ChannelSDK::payViewClosed(bool paid)
{
    record(paid ? "ky_payViewPaid" : "ky_payViewCancelled");
    if (paid) injectStatus("UPPayPluginResult", "0");
    injectStatus("closePayCallback");
}

void KY_ChannelSDK::injectStatus(std::string code, std::string level)
{
    base::Callback<void()> deliver(this, [this, code = std::move(code), level = std::move(level)] {
        onStatus(StatusEvent(StatusEvent::STATUS, false, false, code, level));
    });
    Loop::instance().timers()->add(0, false, TimerQueue::Task{deliver.target(), [deliver] { deliver(); }, nullptr});
}

void KY_ChannelSDK::onStatus(const StatusEvent& e)
{
    const std::shared_ptr<KY_ChannelDelegate> d = delegate_.lock();
    if (!d) {
        base::trace("[platform] KY channel: no delegate for the status " + e.code());
        return;
    }
    const std::string& code = e.code();
    const std::string& level = e.level();
    if (code == "loginCallBack") {
        d->loginCallBack(level);
    } else if (code == "quickLogCallBack") {
        d->quickLogCallBack(level);
    } else if (code == "gameLoginCallback") {
        // A password may itself hold "&": the user name ends at the first one.
        const std::size_t at = level.find('&');
        d->gameLoginCallback(level.substr(0, at), at == std::string::npos ? std::string() : level.substr(at + 1));
    } else if (code == "logOutCallBack") {
        d->logOutCallBack(level);
    } else if (code == "cancelUpdateCallBack") {
        d->cancelUpdateCallBack();
    } else if (code == "gameLoginSuc") {
        d->gameLoginSuc();
    } else if (code == "closePayCallback") {
        d->closePayCallback();
    } else if (code == "UPPayPluginResult") {
        d->UPPayPluginResult(level);
    } else if (code == "backCheckDel") {
        d->backCheckDel(splitAll(level));
    } else if (code == "callBackForgetGamePwd") {
        d->callBackForgetGamePwd();
    } else {
        base::trace("[platform] KY channel: unknown status " + code);
    }
}

} // namespace platform
