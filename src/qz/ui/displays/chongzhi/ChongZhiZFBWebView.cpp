/*
 * Opens the payment page in a native web view and closes it again when the page reaches the
 * completion address. The statics build the address and pass each call to the view held by the
 * service. The default view keeps one Instance, and that Instance owns the native web view,
 * listens to its events and tracks whether the busy indicator is its own. Control comes back
 * through two events: completion reveals the page, and a location change can end the whole
 * payment. Both handlers ignore events whose target is not the current web view.
 */
#include "qz/ui/displays/chongzhi/ChongZhiZFBWebView.h"

#include "base/Rectangle.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Event.h"
#include "platform/native/LocationChangeEvent.h"
#include "platform/native/StageWebView.h"
#include "platform/net/URLVariables.h"
#include "platform/stage/NativeStage.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/Services.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ReturnPanelHandler.h"

#include <utility>

namespace qz::ui::displays::chongzhi {

namespace {

using qz::common::Constants;

// The busy indicator's period while the page loads.
constexpr std::int32_t kLoadingPeriod = 10;

ChongZhiZFBWebView::View& current()
{
    // The lambda supplies the default view, so the statics work without a prior install().
    return qz::common::Services::get<ChongZhiZFBWebView::View>([] { return std::make_shared<StageWebPayment>(); });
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

std::string ChongZhiZFBWebView::address(const std::string& account, const std::string& serverId,
                                        const std::string& amount, const std::string& url)
{
    using platform::URLVariables;
    // Only the three values are escaped; url goes in as given and must not carry a query of its
    // own. An account "a&b" becomes "a%26b", so it cannot split into a second parameter.
    return url + "?account=" + URLVariables::escape(account) + "&server_id=" + URLVariables::escape(serverId) +
           "&amount=" + URLVariables::escape(amount);
}

std::string ChongZhiZFBWebView::tracedAddress(const std::string& address)
{
    // With neither "?" nor "#" the search gives npos and the whole address is kept;
    // "pay?account=7" becomes "pay".
    return address.substr(0, address.find_first_of("?#"));
}

void ChongZhiZFBWebView::show(const std::string& account, const std::string& serverId, const std::string& amount,
                              const std::string& url)
{
    current().show(address(account, serverId, amount, url));
}

void ChongZhiZFBWebView::install(std::shared_ptr<View> view)
{
    qz::common::Services::install(std::move(view));
}

StageWebPayment::~StageWebPayment() = default;

// Calling this is enough to turn isShow() true, so code that only wants to look should use
// instance().
StageWebPayment::Instance& StageWebPayment::inst()
{
    if (!inst_) inst_ = base::make<Instance>();
    return *inst_;
}

void StageWebPayment::dispose()
{
    if (!inst_) return;
    // The member is emptied before the teardown, so isShow() is already false during it and a
    // nested dispose() returns at the check above. The local keeps the instance alive until its
    // own dispose() has finished.
    const std::shared_ptr<Instance> gone = std::move(inst_);
    gone->dispose();
}

// dispose() leaves view_ null, so this acts only on an instance dropped without it.
StageWebPayment::Instance::~Instance()
{
    // Gone with the services: the native view goes, the indicator is not reached any more.
    if (view_) view_->dispose();
}

void StageWebPayment::Instance::show(const std::string& address)
{
    // Besides closing the old page this resets isLoaded_; left true, it would make onComplete
    // ignore the new page.
    dispose();
    view_ = std::make_shared<platform::StageWebView>();
    view_->setViewPort(base::Rectangle(0, 0, Constants::StageWidth, Constants::StageHeight));
    qz::common::Debug::qzTrace("ChongZhiZFBWebView: loading " + ChongZhiZFBWebView::tracedAddress(address));
    // Both listeners are attached before loadURL so that no early event of the load is missed.
    view_->addEventListener(platform::Event::COMPLETE,
                            platform::EventDispatcher::Listener(this, &Instance::onComplete));
    view_->addEventListener(platform::LocationChangeEvent::LOCATION_CHANGE,
                            platform::EventDispatcher::Listener(this, &Instance::onLocationChange));
    view_->loadURL(address);
    common::Loading::showLoading(kLoadingPeriod, "");
    showsLoading_ = true;
}

void StageWebPayment::Instance::dispose()
{
    if (!view_) return;
    // With view_ null from here on, a handler called during the teardown returns at its own check.
    const std::shared_ptr<platform::StageWebView> view = std::move(view_);
    // What the old view still has under way reaches nobody.
    view->removeEventListener(platform::Event::COMPLETE,
                              platform::EventDispatcher::Listener(this, &Instance::onComplete));
    view->removeEventListener(platform::LocationChangeEvent::LOCATION_CHANGE,
                              platform::EventDispatcher::Listener(this, &Instance::onLocationChange));
    view->dispose();
    isLoaded_ = false;
    // False once the page has completed, so a later close does not hide an indicator that someone
    // else has put up since.
    if (showsLoading_) {
        // Gone before its page came: the indicator it showed would hold the player to its time-out.
        showsLoading_ = false;
        common::Loading::hideLoading();
    }
}

void StageWebPayment::Instance::onComplete(platform::Event& event)
{
    // Only the first completion counts; further ones in the same view neither set the stage again
    // nor touch the indicator.
    if (isLoaded_ || !view_ || event.target() != view_.get()) return;
    view_->setStage(kit::core::CurrentEngine::native().nativeStage);
    isLoaded_ = true;
    showsLoading_ = false;
    common::Loading::hideLoading();
}

void StageWebPayment::Instance::onLocationChange(platform::Event& event)
{
    const auto* change = dynamic_cast<const platform::LocationChangeEvent*>(&event);
    if (!change || !view_ || event.target() != view_.get()) return;
    const std::string& completion = Constants::ZhiFuBao_ChongZhi_Complete_Url();
    // rfind with position 0 tests for a prefix: for "done", "done?id=1" matches and "x/done" does
    // not. The empty test must come first, because an empty prefix matches every location and
    // would close the page at once.
    if (completion.empty() || change->location().rfind(completion, 0) != 0) return;
    const auto self = sharedAs<Instance>(); // alive until the end of the close
    ChongZhiZFBWebView::dispose();
    common::ReturnPanelHandler::inst().removeAll();
}

} // namespace qz::ui::displays::chongzhi
