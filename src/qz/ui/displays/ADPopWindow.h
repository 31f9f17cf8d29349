#pragma once
// The advert the server-list reply opens when it carries "adinfo" {"image", "url"}: one picture over
// the whole screen (508 x 696 at (66, 108) on the design screen, whatever its own size) with the
// frame's close button above it. A touch on the picture that ends opens the advertised address
// outside the game and closes the window; the close button and the back key close it.
//
// Both addresses get "?v=" + the time in milliseconds at construction (so no cache answers), even
// when they hold a query already. Departures, for safety: only http and https addresses are used
// (another picture address is not loaded, another click-through address is not opened; both
// traced); the download ends with the window (a late picture is never shown); a picture that fails
// hides the busy indicator at once, traced, instead of leaving it to its time-out.
#include "base/Value.h"
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace platform {
class Event;
class Loader;
} // namespace platform

namespace qz::ui::displays {

class ADPopWindow : public components::QZPopupWindow, public common::IReturnable, public data::MadeWithArguments {
public:
    // `adinfo`: the reply's record; a missing or non-text field reads as "".
    explicit ADPopWindow(const base::Value& adinfo = base::Value());
    ~ADPopWindow() override;

    // Made by name: [adinfo].
    void construct(const base::Value& args) override;

    void closeWindow() override;
    void dispose() override;
    void returnToLastPnl() override;

    // The addresses with their query.
    const std::string& image() const { return _img; }
    const std::string& url() const { return _url; }
    // The picture, once it arrived.
    const std::shared_ptr<engine::display::Image>& picture() const { return _image; }

protected:
    void configUI() override;

private:
    void setAdvert(const base::Value& adinfo);
    void faceLoadComplete();
    void loadComplete(platform::Event& event);
    void loadFailed(platform::Event& event);
    void onUrlTouch(engine::events::Event* event);

    std::shared_ptr<engine::display::Image> _image;
    bool isLoaded_ = false;
    std::string _img;
    std::string _url;
    std::int32_t _poolid = 0;
    std::shared_ptr<platform::Loader> loader_;
};

} // namespace qz::ui::displays
