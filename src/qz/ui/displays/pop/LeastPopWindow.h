#pragma once
// What the pop-ups of the catalogue show until each is built: the standard pop-up frame with its
// class name as the title (or the title it was given), its class and arguments in the body and one
// OK button, "确定". OK calls the pop-up's OK action, when it has one, and then closes the window
// when the pop-up says so (closeWindow, which shows the next queued pop-up).
//
// A pop-up of the catalogue is a short declaration over it; one that the game layer opens by name
// (UiLink::openPopUp) takes the same arguments through MadeWithArguments:
//
//   class LevelUpWindow : public LeastPopWindow, public data::MadeWithArguments {
//   public:
//       explicit LevelUpWindow(std::int32_t level = 0)
//           : LeastPopWindow("LevelUpWindow", "", {"level " + std::to_string(level)}) {}
//       void construct(const base::Value& args) override
//       {
//           setArguments({"level " + std::to_string(args.at(0).toInt())});
//       }
//   };
#include "base/Callback.h"
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::text {
class TextField;
}

namespace qz::ui::displays::pop {

class LeastPopWindow : public components::QZPopupWindow {
public:
    using OkAction = base::Callback<void()>;

    // The body's lines: the class name, then each argument line.
    const std::vector<std::string>& lines() const { return lines_; }
    const std::shared_ptr<components::QZButton>& okButton() const { return okButton_; }
    const std::shared_ptr<engine::text::TextField>& body() const { return body_; }

    // What OK does: the OK action, then the closing when asked.
    virtual void onOk();

protected:
    // `title` empty: the class name. `closeOnOk`: OK closes the window.
    LeastPopWindow(std::string className, std::string title, std::vector<std::string> arguments, OkAction onOk = {},
                   bool closeOnOk = true);

    void configUI() override;
    // Replaces the argument lines, redrawing the body when it exists.
    void setArguments(std::vector<std::string> arguments);
    // Everything the constructor was given, again (a pop-up made by name, before it is built):
    // the title (empty: the class name), the argument lines, the OK action and the closing on OK.
    void reset(std::string title, std::vector<std::string> arguments, OkAction onOk, bool closeOnOk);

    // A constructor's argument as a pop-up made by name is given it: a text ("" for null or
    // undefined), the OK action (a function value; none for anything else).
    static std::string textIn(const base::Value& arg);
    static OkAction okActionIn(const base::Value& arg);

private:
    std::string title_;
    std::vector<std::string> lines_;
    OkAction onOk_;
    bool closeOnOk_;
    std::shared_ptr<components::QZButton> okButton_;
    std::shared_ptr<engine::text::TextField> body_;
};

} // namespace qz::ui::displays::pop
