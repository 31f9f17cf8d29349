/*
 * Records each requested address, makes it the current location at once and announces the end of
 * the load from a zero-delay timer. Disposal is a flag that the loading methods and a pending
 * timer check.
 */
#include "platform/native/StageWebView.h"

#include "base/Error.h"
#include "platform/Event.h"
#include "platform/Loop.h"
#include "platform/TimerQueue.h"
#include "platform/native/LocationChangeEvent.h"
#include "platform/net/NavigateToURL.h"
#include "platform/net/URLRequest.h"

namespace platform {

namespace {

bool gOpensInBrowser = false;

} // namespace

void StageWebView::setOpensInBrowser(bool open) { gOpensInBrowser = open; }
bool StageWebView::opensInBrowser() { return gOpensInBrowser; }

void StageWebView::loadURL(const std::string& url)
{
    if (disposed_) return;
    loaded_.push_back(url);
    location_ = url;
    if (gOpensInBrowser && isOpenableUrl(url)) navigateToURL(URLRequest(url), "_webview");
    // Each load takes a new number and its timer reports only if that number is still the latest:
    // two loads in one turn take 1 and 2, and only the second sends "complete".
    const std::uint64_t serial = ++loadSerial_;
    base::Callback<void()> finished(this, [this, serial] {
        if (disposed_ || serial != loadSerial_) return; // replaced by a newer load, or gone
        Event e(Event::COMPLETE);
        dispatchEvent(e);
    });
    Loop::instance().timers()->add(0, false, TimerQueue::Task{finished.target(), [finished] { finished(); }, nullptr});
}

void StageWebView::dispose()
{
    disposed_ = true;
    stage_.reset();
}

void StageWebView::simulateLocationChange(const std::string& url)
{
    if (disposed_) return;
    location_ = url;
    LocationChangeEvent e(LocationChangeEvent::LOCATION_CHANGE, false, false, url);
    dispatchEvent(e);
}

} // namespace platform
