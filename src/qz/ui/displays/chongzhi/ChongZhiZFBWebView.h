#pragma once
// The web payment view: the payment page in the native web view over the whole stage, closed by
// the back key or by the payment site sending it to the completion address.
//
//   ChongZhiZFBWebView::show(account, serverId, amount, Constants::ZhiFuBao_ChongZhi_Url());
//   if (ChongZhiZFBWebView::isShow()) ChongZhiZFBWebView::dispose();
//
// The statics reach the view installed as a service; the default is the real one, StageWebPayment
// below. `show` loads `url` + "?account=" + account + "&server_id=" + serverId + "&amount=" +
// amount, each value percent-encoded as a query value, and traces the address without its query
// (the account is in it).
//
// StageWebPayment holds at most one instance (`inst()` makes it, the static `dispose()` drops it;
// `isShow()` is true while it exists, loaded or not). An instance's `show` disposes the web view it
// had, makes a new platform::StageWebView with the stage as its view port, loads the address and
// shows the busy indicator (period 10) until the first "complete", which puts the view on the
// native stage. A "locationChange" to an address that begins with the completion address
// (`Constants::ZhiFuBao_ChongZhi_Complete_Url()`) drops the instance and then closes every panel
// of the back-key queue (ReturnPanelHandler::removeAll); any other location is ignored. A view
// disposed before its page completed hides the indicator it showed, and nothing of a replaced or
// disposed web view reaches the instance.
#include "base/Object.h"

#include <memory>
#include <string>

namespace platform {
class Event;
class StageWebView;
} // namespace platform

namespace qz::ui::displays::chongzhi {

class ChongZhiZFBWebView {
public:
    // The view behind the statics (a service: qz/common/Services.h).
    class View {
    public:
        virtual ~View() = default;
        virtual bool isShow() const = 0;
        // Closes the open view and drops it; nothing when none is open.
        virtual void dispose() = 0;
        // Opens a view on the page at `address`.
        virtual void show(const std::string& /*address*/) {}
    };

    ChongZhiZFBWebView() = delete;

    // Opens the view on the payment page for these values (see above).
    static void show(const std::string& account, const std::string& serverId, const std::string& amount,
                     const std::string& url);
    // The address `show` loads.
    static std::string address(const std::string& account, const std::string& serverId, const std::string& amount,
                               const std::string& url);
    // `address` as the trace shows it: without its query.
    static std::string tracedAddress(const std::string& address);

    // True while the web payment view is open.
    static bool isShow();
    // Closes the open web payment view and drops it; does nothing when none is open.
    static void dispose();

    // Installs the view; null puts back the default, the real one.
    static void install(std::shared_ptr<View> view);
};

// The real web payment view over platform::StageWebView.
class StageWebPayment final : public ChongZhiZFBWebView::View {
public:
    // One shown payment page.
    class Instance : public base::Object {
    public:
        ~Instance() override;
        // Disposes the web view it had, then opens a new one on `address`.
        void show(const std::string& address);
        // Disposes the web view, if any, and forgets it.
        void dispose();

        bool isLoaded() const { return isLoaded_; }
        const std::shared_ptr<platform::StageWebView>& view() const { return view_; }

    private:
        void onComplete(platform::Event& event);
        void onLocationChange(platform::Event& event);

        std::shared_ptr<platform::StageWebView> view_;
        bool isLoaded_ = false;
        bool showsLoading_ = false;
    };

    ~StageWebPayment() override;

    // The instance, made on the first call after none was held.
    Instance& inst();
    // The instance held, or null.
    const std::shared_ptr<Instance>& instance() const { return inst_; }

    bool isShow() const override { return inst_ != nullptr; }
    void dispose() override;
    void show(const std::string& address) override { inst().show(address); }

private:
    std::shared_ptr<Instance> inst_;
};

} // namespace qz::ui::displays::chongzhi
