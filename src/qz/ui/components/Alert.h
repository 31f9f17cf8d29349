#pragma once
// The one-message box: a dark panel of the atlas "ui_alert" with the message in white and an OK
// button. At most one is shown at a time; showing another closes the one shown first.
//
//   Alert::show("背包已满");
//   Alert::show("领取成功", [] { refreshBag(); });   // called when the alert closes
//
// Closing (OK, or the next show) calls the callback without arguments, takes the alert off the
// pop-up layer disposing it, shows the next queued pop-up and forgets the alert. A second show
// therefore runs, in order: the first alert's callback, its removal, the next queued pop-up, the
// new alert's addition.
//
// Size: 656s x 220s (s the screen scale), whatever the pictures, so that the pop-up layer centres
// it before it is built.
//
// The alert shown is a service (qz/common/Services.h).
#include "qz/ui/components/ClosableWindow.h"
#include "qz/ui/displays/UIWindow.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::events {
class Event;
}

namespace qz::ui::components {

class QZButton;

class Alert : public displays::UIWindow, public ClosableWindow {
public:
    static constexpr const char* ATLAS = "ui_alert";
    using OkFun = std::function<void()>;

    // Closes the alert shown (its callback runs), then shows a new one, modal.
    static void show(const std::string& text, OkFun okFun = nullptr);
    // The alert shown, or null.
    static std::shared_ptr<Alert> shown();

    Alert(std::string text, OkFun okFun);

    double width() const override;
    double height() const override;

    const std::string& text() const { return _text; }
    const std::shared_ptr<QZButton>& okButton() const { return _okBtn; }

    // Calls the callback, takes the alert off the pop-up layer disposing it and shows the next
    // queued pop-up.
    void closeWindow() override;

protected:
    void initialize() override;
    void initUI() override;
    virtual void okHandler(engine::events::Event* event);

    std::string _text;
    OkFun _okFun;
    std::shared_ptr<QZButton> _okBtn;
};

} // namespace qz::ui::components
