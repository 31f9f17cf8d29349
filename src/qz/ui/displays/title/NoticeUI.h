#pragma once
// The public notice bar along the top edge of the main screen. One instance for the run, from the
// game handle's instance cache; the interface root puts it on its frame board and gives it the
// stage's width. `addNotice` shows the notice's text on one line across the bar (the newest
// notice replaces the one shown); until the first notice the bar shows nothing.
//
// Ownership: owns its text field.
#include "qz/ui/components/QZKitControl.h"

#include <memory>
#include <string>

namespace engine::text {
class TextField;
}
namespace qz::net::data::message {
class MessageChat;
}

namespace qz::ui::displays::title {

class NoticeUI : public components::QZKitControl {
public:
    static constexpr double LINE_HEIGHT = 30; // design units

    NoticeUI();

    // Shows the notice's text; a null notice, or one without text, changes nothing.
    void addNotice(const std::shared_ptr<net::data::message::MessageChat>& msg);

    // The text shown, "" before the first notice.
    const std::string& shownText() const { return shown_; }

    void setWidth(double value) override;
    void dispose() override;

private:
    std::string shown_;
    std::shared_ptr<engine::text::TextField> line_;
};

} // namespace qz::ui::displays::title
