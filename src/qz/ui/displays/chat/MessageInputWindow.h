#pragma once
// What the two message pop-ups share (the chat input SendMessageWindow and the leave-a-message
// window LeaveMessegeWindow): the standard frame with its close button, one text input over the
// frame atlas's "textArea_skin" holding a placeholder as its real text, a close button on the left
// and a send button on the right, the pair centred at the bottom.
//
// The placeholder: focusing the input empties a text equal to it, leaving it empty puts it back.
// The longest text is the native input's maxChars: typing past it is refused there; the
// placeholder, set by code, is not limited.
//
// Send acts on a touch of the send button that ends on it: an empty text or the placeholder sends
// nothing and the window stays; any other text, spaces too, goes to send() as typed. Close acts on
// any touch of the close button, at its first phase. send() gets the text read before anything
// else happens, since closing disposes the window.
//
// Sizes in pixels, s = Constants::uiScale(): the background scaled 2s, the window's width less 20s
// wide, at x 10s and design y 108; the input inset 90s from its left, 70s from its top, the
// background's width less Form::inputInset wide and its height less 150s high; the buttons 40s
// apart, 18s plus 24 pixels above the window's bottom.
//
// Ownership: owns its background, input and buttons; the input goes first on dispose.
#include "qz/ui/components/QZPopupWindow.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace kit::controls {
class TextInput;
}

namespace qz::ui::displays::chat {

class MessageInputWindow : public components::QZPopupWindow {
public:
    // What sets a window's input apart.
    struct Form {
        const char* placeholder;
        // Subtracted from the background's width for the input's width (times s).
        double inputInset;
        std::uint32_t color;
        std::int32_t maxChars;
        // A multi-line text area, else a one-line text input.
        bool multiline;
    };

    ~MessageInputWindow() override;

    const Form& form() const { return form_; }
    const std::shared_ptr<kit::controls::TextInput>& textInput() const { return _textComponent; }
    const std::shared_ptr<components::QZButton>& sendButton() const { return _sendBtn; }
    const std::shared_ptr<components::QZButton>& closeBtn() const { return _guanbiBtn; }
    const std::shared_ptr<engine::display::Image>& inputBackground() const { return _textBg; }

    void focusInHandler(engine::events::Event* event);
    void focusOutHandler(engine::events::Event* event);
    void touchSendBtnHandler(engine::events::Event* event);
    void touchCloseBtnHandler(engine::events::Event* event);
    void updateDisplayList() override;

    void dispose() override;

protected:
    explicit MessageInputWindow(const Form& form);

    // The background, the input and the two buttons.
    void configUI() override;
    // Sends a text that passed the checks (read before anything else).
    virtual void send(const std::string& text) = 0;

private:
    void onAddChatText();

    Form form_;
    std::shared_ptr<engine::display::Image> _textBg;
    std::shared_ptr<kit::controls::TextInput> _textComponent;
    std::shared_ptr<components::QZButton> _sendBtn;
    std::shared_ptr<components::QZButton> _guanbiBtn;
};

} // namespace qz::ui::displays::chat
