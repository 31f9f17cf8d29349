#pragma once
// A web page inside the game: a nearly full-screen frame with the title, over which the native web
// view is laid once its page has loaded; the busy indicator shows meanwhile. The feedback page
// ("意见反馈") and the mailbox binding ("绑定邮箱") load their address as given; any other title
// (the announcement, "公 告" by default) appends "?v=" and the game clock's epoch milliseconds
// ("&v=" when the address holds a query already), so that the page never comes from a cache.
// While open, the back key closes it.
//
//   QZPopUpManager::addPopUp(Screens::make("URLPopWindow", [address, "意见反馈"]), true);
//
// Closed before its page completed, it hides the busy indicator it showed. Made by name, it writes
// "URLPopWindow.new [address, title]" in the ordered log, the account session of an address hidden.
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <memory>
#include <string>

namespace platform {
class Event;
class StageWebView;
} // namespace platform
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::pop {

class URLPopWindow : public components::QZPopupWindow, public common::IReturnable, public data::MadeWithArguments {
public:
    static constexpr const char* DEFAULT_TITLE = "公 告";

    explicit URLPopWindow(std::string url = "", std::string title = DEFAULT_TITLE);
    ~URLPopWindow() override;

    // Made by name: [url, title]; the title may be left out.
    void construct(const base::Value& args) override;

    // The address loaded for `url` under `title`, stamped with `nowMs` where the title asks.
    static std::string addressFor(const std::string& url, const std::string& title, double nowMs);
    // `url` as the record of a made window shows it: the value of every "_session" parameter (the
    // account session, which the feedback page takes) replaced by HIDDEN.
    static std::string recordedAddress(const std::string& url);
    static constexpr const char* SESSION_PARAM = "_session=";
    static constexpr const char* HIDDEN = "(hidden)";

    bool isLoaded() const { return isLoaded_; }
    const std::string& url() const { return url_; }
    const std::string& title() const { return title_; }
    const std::shared_ptr<platform::StageWebView>& view() const { return view_; }

    void returnToLastPnl() override;
    void dispose() override;

protected:
    void configUI() override;

private:
    void setAddress(const std::string& url, const std::string& title);
    void onComplete(platform::Event& event);
    void dropView();

    bool isLoaded_ = false;
    std::string url_;
    std::string title_;
    std::shared_ptr<platform::StageWebView> view_;
    std::shared_ptr<engine::text::TextField> titleLbl_;
    bool showsLoading_ = false;
};

} // namespace qz::ui::displays::pop
