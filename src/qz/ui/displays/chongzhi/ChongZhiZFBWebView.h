#pragma once
// The web payment view, as far as the back key reaches it: whether it is open, and closing it. The
// recharge screens install the view they open over platform::StageWebView; until then no view is
// ever open and closing one does nothing.
//
//   if (ChongZhiZFBWebView::isShow()) ChongZhiZFBWebView::dispose();
//
// Once its page reaches the payment service's completion address, the view closes itself and then
// runs ReturnPanelHandler::removeAll(), which closes every queued panel.
#include <memory>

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
    };

    ChongZhiZFBWebView() = delete;

    // True while the web payment view is open.
    static bool isShow();
    // Closes the open web payment view and drops it; does nothing when none is open.
    static void dispose();

    // Installs the view; null puts back the default, which is never open.
    static void install(std::shared_ptr<View> view);
};

} // namespace qz::ui::displays::chongzhi
