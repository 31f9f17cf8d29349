#pragma once
// The web payment view: opening it on the payment page, and, as far as the back key reaches it,
// whether it is open and closing it. The recharge screens install the view they open over
// platform::StageWebView; until then no view is ever open, closing one does nothing, and opening
// one writes "ChongZhiZFBWebView.show ADDRESS" in the ordered log.
//
//   ChongZhiZFBWebView::show(account, serverId, amount, Constants::ZhiFuBao_ChongZhi_Url());
//   if (ChongZhiZFBWebView::isShow()) ChongZhiZFBWebView::dispose();
//
// Once its page reaches the payment service's completion address, the view closes itself and then
// runs ReturnPanelHandler::removeAll(), which closes every queued panel.
#include <memory>
#include <string>

namespace qz::ui::displays::chongzhi {

class ChongZhiZFBWebView {
public:
    // The view behind the two statics (a service: qz/common/Services.h).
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

    // Opens the view on `url` + "?account=" + account + "&server_id=" + serverId + "&amount=" +
    // amount, each value percent-encoded as a form's.
    static void show(const std::string& account, const std::string& serverId, const std::string& amount,
                     const std::string& url);

    // True while the web payment view is open.
    static bool isShow();
    // Closes the open web payment view and drops it; does nothing when none is open.
    static void dispose();

    // Installs the view; null puts back the default, which is never open.
    static void install(std::shared_ptr<View> view);
};

} // namespace qz::ui::displays::chongzhi
