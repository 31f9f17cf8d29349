#pragma once
// Stand-in for the phone's native web view laid over the game.
//
// It records every address it is asked to load (`loadedUrls`) and reports each load as finished
// with "complete" from the loop. In a window (a setting: `setOpensInBrowser(true)`), http and https
// pages also open in the desktop browser through navigateToURL's opener; other addresses are only
// recorded. Tests play the page's own navigation with `simulateLocationChange`, which dispatches
// "locationChange". After `dispose` nothing more is dispatched.
#include "base/Rectangle.h"
#include "platform/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class StageWebView : public EventDispatcher {
public:
    static void setOpensInBrowser(bool open);
    static bool opensInBrowser();

    const base::Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(const base::Rectangle& r) { viewPort_ = r; }
    // The native stage the view is shown on; null while not shown.
    const std::shared_ptr<EventDispatcher>& stage() const { return stage_; }
    void setStage(std::shared_ptr<EventDispatcher> stage) { stage_ = std::move(stage); }

    void loadURL(const std::string& url);
    const std::string& location() const { return location_; }
    const std::vector<std::string>& loadedUrls() const { return loaded_; }
    void dispose();
    bool disposed() const { return disposed_; }

    // Test hook: the page went to `url`.
    void simulateLocationChange(const std::string& url);

private:
    base::Rectangle viewPort_;
    std::shared_ptr<EventDispatcher> stage_;
    std::string location_;
    std::vector<std::string> loaded_;
    bool disposed_ = false;
    std::uint64_t loadSerial_ = 0;
};

} // namespace platform
