/*
 * Shows one downloaded picture as a full-screen advert and opens its link when touched. setAdvert
 * fixes both addresses, configUI strips the window's usual decoration and starts the download, and
 * loadComplete or loadFailed ends the wait. The busy indicator is shared with other screens, so
 * `isLoaded_` lets this window hide it only once. The constructor registers the window for the
 * back key and opens a texture pool; dispose undoes both and stops a download still running.
 */
#include "qz/ui/displays/ADPopWindow.h"

#include "base/Date.h"
#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "platform/Event.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/net/Loader.h"
#include "platform/net/LoaderInfo.h"
#include "platform/net/NavigateToURL.h"
#include "platform/net/URLRequest.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"

#include <cstdint>

namespace qz::ui::displays {

namespace {

using qz::common::Constants;

// Does not convert: a field holding a number reads as "", the same as a missing one.
std::string textOf(const base::Value& record, const char* key)
{
    if (!record.isObject()) return {};
    const base::Value field = record.get(key);
    return field.isString() ? field.asString() : std::string();
}

bool isWebAddress(const std::string& address)
{
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

// The address without its query, for traces.
std::string shown(const std::string& address)
{
    // With no '?' the search gives npos and the whole text is returned; "a.png?v=17" gives
    // "a.png".
    return address.substr(0, address.find('?'));
}

} // namespace

ADPopWindow::ADPopWindow(const base::Value& adinfo) : QZPopupWindow(true, NORMAL)
{
    setAdvert(adinfo);
    _width = Constants::StageWidth;
    _height = Constants::StageHeight - 16 * Constants::RationScreenHeight;
    // Queue entry and pool are both taken here, before the window is shown, so a window that is
    // made but never opened still needs dispose to give them back.
    common::ReturnPanelHandler::inst().addToQueue(*this);
    _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool(
        qz::common::image::ResTexturePool::OkFunc(this, &ADPopWindow::faceLoadComplete));
}

ADPopWindow::~ADPopWindow() = default;

void ADPopWindow::construct(const base::Value& args)
{
    // A window made by name is first built with an empty record, so this replaces both addresses.
    // It has to run before configUI, which reads the picture's address to start the download.
    setAdvert(args.at(0));
}

void ADPopWindow::setAdvert(const base::Value& adinfo)
{
    // One time stamp serves both addresses.
    const std::string t = std::to_string(std::int64_t(base::Date::now().getTime()));
    // A missing picture address leaves just "?v=" and the time, never an empty string. configUI
    // therefore tests for a web address instead of for emptiness.
    _img = textOf(adinfo, "image") + "?v=" + t;
    _url = textOf(adinfo, "url") + "?v=" + t;
}

// The pool requires a callback, but the picture comes through `loader_`, so there is nothing to
// do.
void ADPopWindow::faceLoadComplete() {}

void ADPopWindow::configUI()
{
    QZPopupWindow::configUI();
    // Drops the picture of an earlier run, so that configuring again does not stack two.
    if (_image) {
        _image->removeFromParent();
        _image->dispose();
        _image = nullptr;
    }
    if (_topImag) _topImag->setVisible(false);
    if (_bg) _bg->setVisible(false);
    if (_huaWen) _huaWen->setVisible(false);
    const double s = Constants::uiScale();
    if (_closeBtn && _bg) {
        // The background is only hidden, not removed, so its width still serves to place the
        // button at the right edge.
        _closeBtn->setX(_bg->width() - _closeBtn->width() - 50 * s);
        _closeBtn->setY(100 * s);
    }
    if (!isWebAddress(_img)) {
        // Returns before the busy indicator is shown, so nothing has to hide it; the window stays
        // open with its close button.
        qz::common::Debug::qzTrace("ADPopWindow: the picture " + shown(_img) + " is no web address; not loaded");
        return;
    }
    loader_ = base::make<platform::Loader>();
    const auto& info = loader_->contentLoaderInfo();
    // The listeners are attached before the load starts, so an early result or error is not
    // missed.
    info->addEventListener(platform::Event::COMPLETE,
                           platform::EventDispatcher::Listener(this, &ADPopWindow::loadComplete));
    info->addEventListener("ioError", platform::EventDispatcher::Listener(this, &ADPopWindow::loadFailed));
    info->addEventListener("securityError", platform::EventDispatcher::Listener(this, &ADPopWindow::loadFailed));
    loader_->load(platform::URLRequest(_img));
    common::Loading::showLoading(15, "");
}

void ADPopWindow::loadComplete(platform::Event&)
{
    // The event may arrive after the window was disposed or its loader dropped; the picture must
    // not be added then.
    if (disposed() || !loader_ || !loader_->content()) return;
    const double rw = Constants::RationScreenWidth, rh = Constants::RationScreenHeight;
    _image = engine::display::Image::fromBitmap(loader_->content(), true, 1);
    _image->setX(66 * rw);
    _image->setY(108 * rh);
    // The side margins are 66 each. On the 640 x 960 design screen, with both ratios 1, this gives
    // 640 - 132 = 508 wide and 960 - 108 - 156 = 696 high.
    _image->setWidth(Constants::StageWidth - 2 * 66 * rw);
    _image->setHeight(Constants::StageHeight - 108 * rh - 156 * rw);
    addChild(_image);
    // addChild put the picture on top, over the close button. Giving the button the picture's
    // index lifts it above: with the picture at 7, the button moves to 7 and the picture drops to
    // 6.
    if (_closeBtn) setChildIndex(_closeBtn.get(), getChildIndex(_image.get()));
    _image->addEventListener(engine::events::TouchEvent::TOUCH,
                             engine::events::EventDispatcher::Listener(this, &ADPopWindow::onUrlTouch));
    if (!isLoaded_) {
        isLoaded_ = true;
        common::Loading::hideLoading();
    }
}

void ADPopWindow::loadFailed(platform::Event&)
{
    if (disposed()) return;
    qz::common::Debug::qzTrace("ADPopWindow: the picture " + shown(_img) + " could not be loaded");
    if (!isLoaded_) {
        isLoaded_ = true;
        common::Loading::hideLoading();
    }
}

void ADPopWindow::onUrlTouch(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    // Acts only when a touch on the picture ends; the begin and move phases of the same touch pass
    // through here without effect.
    if (!touches || !_image || !touches->getTouch(_image.get(), engine::events::TouchPhase::ENDED)) return;
    if (platform::isOpenableUrl(_url)) {
        platform::navigateToURL(platform::URLRequest(_url), "_self");
    } else {
        qz::common::Debug::qzTrace("ADPopWindow: the address " + shown(_url) + " is no web address; not opened");
    }
    // The window closes whether or not the address could be opened.
    closeWindow();
}

void ADPopWindow::returnToLastPnl()
{
    closeWindow();
}

void ADPopWindow::closeWindow()
{
    QZPopupWindow::closeWindow();
}

void ADPopWindow::dispose()
{
    // The download is stopped before the window is torn down, so that it does not finish into a
    // half-disposed window. The null pointer also makes loadComplete return early.
    if (loader_) {
        loader_->close();
        loader_ = nullptr;
    }
    QZPopupWindow::dispose();
    // The pointer is still set after the base class has disposed its part; clearing it makes
    // onUrlTouch ignore a late touch.
    if (_image) {
        _image->dispose();
        _image = nullptr;
    }
    qz::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
}

} // namespace qz::ui::displays
