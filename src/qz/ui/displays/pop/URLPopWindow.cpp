/*
 * Shows a web page in a native view laid over a pop-up frame. The address and title are set by the
 * constructor and, for a window made by name, set again by construct; configUI reads them when it
 * builds, so both must be in place by then. The view loads without a stage and gets one in
 * onComplete, which also ends the busy indicator. The window stays in the return queue from its
 * construction until dispose.
 */
#include "qz/ui/displays/pop/URLPopWindow.h"

#include "base/Date.h"
#include "base/Ecma.h"
#include "base/Rectangle.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Event.h"
#include "platform/native/StageWebView.h"
#include "platform/stage/NativeStage.h"
#include "qz/common/Constants.h"
#include "qz/common/DateUtil.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ReturnPanelHandler.h"

#include <string_view>
#include <utility>

namespace qz::ui::displays::pop {

using qz::common::Constants;

URLPopWindow::URLPopWindow(std::string url, std::string title) : QZPopupWindow(true, NORMAL)
{
    setAddress(url, title);
    _width = Constants::StageWidth;
    _height = Constants::StageHeight - 16 * Constants::RationScreenHeight;
    common::ReturnPanelHandler::inst().addToQueue(*this);
}

URLPopWindow::~URLPopWindow() = default;

void URLPopWindow::construct(const base::Value& args)
{
    const base::Value title = args.at(1);
    const base::Value url = args.at(0);
    // The record (a trace line outside the tests) never shows the account session of an address.
    base::Value recorded = base::Value::array();
    for (const auto& arg : args.elements())
        recorded.push(arg.isString() ? base::Value(recordedAddress(arg.asString())) : arg);
    data::recordScreenCall("URLPopWindow", "new", recorded);
    // A url that is not a string becomes the empty address; a title that is not a string falls
    // back to DEFAULT_TITLE, whose address is time-stamped.
    setAddress(url.isString() ? url.asString() : std::string(),
               title.isString() ? title.asString() : std::string(DEFAULT_TITLE));
}

std::string URLPopWindow::addressFor(const std::string& url, const std::string& title, double nowMs)
{
    if (title == "意见反馈" || title == "绑定邮箱") return url;
    // With nowMs 5, "p" becomes "p?v=5" and "p?a=1" becomes "p?a=1&v=5".
    const char* joint = url.find('?') == std::string::npos ? "?v=" : "&v=";
    return url + joint + base::numberToString(nowMs);
}

std::string URLPopWindow::recordedAddress(const std::string& url)
{
    std::string shown = url;
    for (std::size_t at = shown.find(SESSION_PARAM); at != std::string::npos; at = shown.find(SESSION_PARAM, at + 1)) {
        // Only a whole parameter name counts: in "p?my_session=1" the match follows a "y" and is
        // passed over.
        if (at == 0 || (shown[at - 1] != '?' && shown[at - 1] != '&')) continue;
        const std::size_t value = at + std::string_view(SESSION_PARAM).size();
        const std::size_t end = shown.find_first_of("&#", value);
        // The value ends before the next "&" or "#", or with the text: "p?_session=ab&x=1" gives
        // "p?_session=(hidden)&x=1". The search then goes on one character after this match, so
        // later parameters are replaced too.
        shown.replace(value, end == std::string::npos ? std::string::npos : end - value, HIDDEN);
    }
    return shown;
}

void URLPopWindow::setAddress(const std::string& url, const std::string& title)
{
    url_ = addressFor(url, title, qz::common::DateUtil::now().getTime());
    title_ = title;
}

void URLPopWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle(title_);
    // A view of an earlier build is released first, with its listener, before the pointer is
    // overwritten.
    dropView();
    view_ = std::make_shared<platform::StageWebView>();
    const double top = 68 * Constants::RationScreenHeight;
    const double side = 16 * Constants::RationScreenWidth;
    const double bottom = 26 * Constants::RationScreenWidth;
    // With both ratios at 1 the page starts at (16, 68) and is StageHeight - 94 high, which keeps
    // the title uncovered.
    view_->setViewPort(
        base::Rectangle(side, top, Constants::StageWidth - 2 * side, Constants::StageHeight - top - bottom));
    view_->addEventListener(platform::Event::COMPLETE,
                            platform::EventDispatcher::Listener(this, &URLPopWindow::onComplete));
    view_->loadURL(url_);
    common::Loading::showLoading(15, "");
    showsLoading_ = true;
}

void URLPopWindow::onComplete(platform::Event&)
{
    if (!view_) return;
    // A StageWebView is visible only while it has a stage, so the page appears here and not while
    // it loads.
    view_->setStage(kit::core::CurrentEngine::native().nativeStage);
    isLoaded_ = true;
    showsLoading_ = false;
    common::Loading::hideLoading();
}

void URLPopWindow::returnToLastPnl()
{
    closeWindow();
}

void URLPopWindow::dropView()
{
    if (!view_) return;
    view_->removeEventListener(platform::Event::COMPLETE,
                               platform::EventDispatcher::Listener(this, &URLPopWindow::onComplete));
    view_->dispose();
    view_.reset();
}

void URLPopWindow::dispose()
{
    QZPopupWindow::dispose();
    dropView();
    if (titleLbl_) {
        titleLbl_->removeFromParent(true);
        titleLbl_.reset();
    }
    if (showsLoading_) {
        // Closed before the page came: the indicator it showed would stay up to its time-out.
        showsLoading_ = false;
        common::Loading::hideLoading();
    }
    // The constructor handed the queue a reference to this window, so the entry has to go before
    // the object does.
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
}

} // namespace qz::ui::displays::pop
