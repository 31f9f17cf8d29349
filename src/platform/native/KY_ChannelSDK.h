#pragma once
// Stand-in for the channel's account and payment service (the native extension behind the bridge).
//
// One instance, `instance()`. Each operation is recorded as the native call it would make
// (`calls()`): "ky_init" for initSDK, "ky_showPayView" for showPay, "ky_" + the operation's name
// for the others; the signing key of showPay is recorded only as its mark (NativeCall::secret).
// The service answers with status events: `injectStatus(code, level)` delivers one from the loop,
// and its code names the delegate operation that is called with the level as argument
// ("gameLoginCallback" splits the level at the first "&" into user name and password,
// "backCheckDel" splits it at every "&"). The delegate is held weakly; a status without a delegate,
// or with an unknown code, is traced (the code only: levels carry tokens and passwords) and dropped.
//
// The payment view: what the channel's own sheet shows over the game is the view the shell sets
// (`setPayView`: the order, the amount, the subject; drawn by the interface, with a pay and a
// cancel of its own). showPay hands it the payment asked for; without a view it is only recorded.
// The view ends with `payViewClosed`, which reports as the channel does: paid, the status
// "UPPayPluginResult" with "0" and then "closePayCallback"; cancelled, "closePayCallback" alone.
#include "base/Object.h"
#include "platform/native/NativeCall.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class KY_ChannelDelegate;
class StatusEvent;

class KY_ChannelSDK : public base::Object {
    struct Key {
        explicit Key() = default;
    };

public:
    explicit KY_ChannelSDK(Key);

    static const std::shared_ptr<KY_ChannelSDK>& instance();
    // Tests: forget the instance and its records.
    static void resetForTests();

    void setDelegate(const std::shared_ptr<KY_ChannelDelegate>& delegate);
    void setISShowForgetGamePwd(const std::string& isShow);
    void initSDK();
    void changeLogOption(const std::string& state);
    void showUserView();
    void setUpUser();
    // `dealseq` is the order number (none is passed on as null), `fee` the whole price, `md5Key`
    // the payment signing key.
    void showPay(const std::optional<std::string>& dealseq, const std::string& fee, const std::string& game,
                 const std::string& gamesvr, const std::string& subject, const std::string& md5Key,
                 const std::string& userid);

    // The payment a view shows: the order number (none: null), the whole price, the subject.
    struct Payment {
        std::optional<std::string> dealseq;
        std::string fee;
        std::string subject;
    };
    using PayView = std::function<void(const Payment&)>;
    void setPayView(PayView view) { payView_ = std::move(view); }
    bool hasPayView() const { return bool(payView_); }
    // The view is done: the player paid (true) or cancelled.
    void payViewClosed(bool paid);

    const std::vector<NativeCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // Test hook: the service reports `code` with `level`, delivered from the loop.
    void injectStatus(std::string code, std::string level = {});

private:
    void record(std::string name, std::vector<base::Value> args = {});
    void onStatus(const StatusEvent& e);

    std::weak_ptr<KY_ChannelDelegate> delegate_;
    PayView payView_;
    std::vector<NativeCall> calls_;
};

} // namespace platform
