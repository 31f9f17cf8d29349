#pragma once
// The advert pop-up that the server-list reply opens when it carries "adinfo": until it is built,
// the standard pop-up frame naming the picture's address ("image") and the click-through address
// ("url") of the record, with one OK button that closes it. Made by name: [adinfo].
#include "base/Value.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/pop/LeastPopWindow.h"

namespace qz::ui::displays::title {

class ADPopWindow : public pop::LeastPopWindow, public data::MadeWithArguments {
public:
    // `adinfo`: the reply's record; a missing or non-text field reads as "".
    explicit ADPopWindow(const base::Value& adinfo = base::Value());

    void construct(const base::Value& args) override;

    const std::string& image() const { return image_; }
    const std::string& url() const { return url_; }

private:
    ADPopWindow(std::string image, std::string url);

    std::string image_;
    std::string url_;
};

} // namespace qz::ui::displays::title
