#include "qz/ui/displays/chongzhi/ChongZhiZFBWebView.h"

#include "platform/net/URLVariables.h"
#include "qz/common/Services.h"
#include "qz/ui/data/ScreenCalls.h"

#include <utility>

namespace qz::ui::displays::chongzhi {

namespace {

class NoWebView final : public ChongZhiZFBWebView::View {
public:
    bool isShow() const override { return false; }
    void dispose() override {}
    void show(const std::string& address) override { data::recordScreenCall("ChongZhiZFBWebView", "show", address); }
};

ChongZhiZFBWebView::View& current()
{
    return qz::common::Services::get<ChongZhiZFBWebView::View>([] { return std::make_shared<NoWebView>(); });
}

} // namespace

bool ChongZhiZFBWebView::isShow()
{
    return current().isShow();
}

void ChongZhiZFBWebView::dispose()
{
    current().dispose();
}

void ChongZhiZFBWebView::show(const std::string& account, const std::string& serverId, const std::string& amount,
                              const std::string& url)
{
    using platform::URLVariables;
    current().show(url + "?account=" + URLVariables::escape(account) + "&server_id=" + URLVariables::escape(serverId) +
                   "&amount=" + URLVariables::escape(amount));
}

void ChongZhiZFBWebView::install(std::shared_ptr<View> view)
{
    qz::common::Services::install(std::move(view));
}

} // namespace qz::ui::displays::chongzhi
