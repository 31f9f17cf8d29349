#include "qz/ui/displays/chongzhi/ChongZhiZFBWebView.h"

#include "qz/common/Services.h"

#include <utility>

namespace qz::ui::displays::chongzhi {

namespace {

class NoWebView final : public ChongZhiZFBWebView::View {
public:
    bool isShow() const override { return false; }
    void dispose() override {}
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

void ChongZhiZFBWebView::install(std::shared_ptr<View> view)
{
    qz::common::Services::install(std::move(view));
}

} // namespace qz::ui::displays::chongzhi
