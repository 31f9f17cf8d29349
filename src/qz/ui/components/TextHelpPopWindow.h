#pragma once
// A help pop-up of one fixed text: the standard frame with its close button, the stage height less
// 100 s high on every screen (the standard pop-up's 800 s cap does not apply), titled as made, the
// text left-aligned in "Verdana" at LITTLE_SMALL, brown, 40 s in from the frame's left and 50 s
// below the title strip, as wide as the frame less 80 s. Made by name with [title] (a title that is
// no text keeps the one given). returnToLastPnl (the back key) closes it as its close button does.
//
//   class RulesHelp : public TextHelpPopWindow {
//   public:
//       explicit RulesHelp(std::string title = "") : TextHelpPopWindow(std::move(title), rulesText(), false) {}
//   };
//
// With `queued` the window joins the back-key queue when it is made; every window leaves it when
// disposed.
//
// Ownership: holds its text and a texture pool of its own, released when it is disposed.
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine::text {
class TextField;
}

namespace qz::ui::components {

class TextHelpPopWindow : public QZPopupWindow, public common::IReturnable, public data::MadeWithArguments {
public:
    ~TextHelpPopWindow() override;

    // The lines joined, each followed by a line break (the last one too).
    static std::string linesText(std::span<const std::string_view> lines);

    // Made by name: [title].
    void construct(const base::Value& args) override;

    void closeWindow() override;
    void dispose() override;
    void returnToLastPnl() override;

    const std::string& title() const { return _title; }
    const std::shared_ptr<engine::text::TextField>& contentText() const { return _contentText; }

protected:
    TextHelpPopWindow(std::string title, std::string text, bool queued);

    void configUI() override;

private:
    // The texture pool's completion; nothing to do.
    void faceLoadComplete();

    std::int32_t _poolid = 0;
    std::string _title;
    std::string text_;
    std::shared_ptr<engine::text::TextField> _contentText;
};

} // namespace qz::ui::components
