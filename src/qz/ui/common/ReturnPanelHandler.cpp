#include "qz/ui/common/ReturnPanelHandler.h"

#include "base/Error.h"
#include "qz/common/Debug.h"
#include "qz/common/Services.h"
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/displays/chongzhi/ChongZhiZFBWebView.h"

#include <algorithm>

namespace qz::ui::common {

using displays::chongzhi::ChongZhiZFBWebView;

namespace {

const std::shared_ptr<base::LifetimeToken>& tokenOf(const IReturnable& panel)
{
    const auto* object = dynamic_cast<const base::Object*>(&panel);
    if (!object) throw base::ArgumentError("ReturnPanelHandler: a panel must be a shared object");
    return object->lifetimeToken();
}

} // namespace

ReturnPanelHandler& ReturnPanelHandler::inst()
{
    return qz::common::Services::get<ReturnPanelHandler>();
}

void ReturnPanelHandler::addToQueue(IReturnable& panel)
{
    queue_.push_back(Entry{&panel, tokenOf(panel)});
}

void ReturnPanelHandler::removeFromQueue(const IReturnable& panel)
{
    const auto& token = tokenOf(panel);
    const auto found =
        std::find_if(queue_.begin(), queue_.end(), [&](const Entry& entry) { return entry.token == token; });
    if (found != queue_.end()) queue_.erase(found);
}

bool ReturnPanelHandler::removeOne()
{
    if (ChongZhiZFBWebView::isShow()) {
        ChongZhiZFBWebView::dispose();
        return true;
    }
    while (!queue_.empty()) {
        const Entry entry = queue_.back();
        queue_.pop_back();
        const base::LifetimeHold hold(entry.token.get());
        if (!hold.alive) {
            qz::common::Debug::qzTrace("ReturnPanelHandler: passed over a panel that went without leaving the queue");
            continue;
        }
        entry.panel->returnToLastPnl();
        return true;
    }
    return false;
}

void ReturnPanelHandler::removeAll()
{
    const std::size_t most = queue_.size() + (ChongZhiZFBWebView::isShow() ? 1 : 0);
    for (std::size_t i = 0; i < most && removeOne(); ++i) {
    }
}

} // namespace qz::ui::common
