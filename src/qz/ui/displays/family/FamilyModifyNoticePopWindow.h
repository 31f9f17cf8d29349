#pragma once
// The leader's notice editor, opened modal from the guild home's notice panel: one input of at most
// 50 characters that starts with its placeholder (emptied on focus while it still shows it, put
// back on leaving it empty), a close button and a send button. Sending an empty text or the
// untouched placeholder does nothing; any other text (spaces too) goes to
// FamilyDataManager::curNotice and to the server (34/11 {"notice"}), and the window closes without
// waiting: the guild page shows the text once the server accepts it. Close sends nothing.
//
// Ownership: owns its input and buttons; the frame atlas goes back to the atlas loader with the
// window.
#include "qz/ui/components/QZPopupWindow.h"

#include <memory>

namespace engine::events {
class Event;
}
namespace kit::controls {
class TextInput;
}

namespace qz::ui::displays::family {

class FamilyModifyNoticePopWindow : public components::QZPopupWindow {
public:
    static constexpr const char* defaultText = "输入聊天内容,最多50字";
    static constexpr std::int32_t MAX_CHARS = 50;

    FamilyModifyNoticePopWindow();

    void focusInHandler(engine::events::Event* event);
    void focusOutHandler(engine::events::Event* event);
    void updateDisplayList() override;
    void touchSendBtnHandler(engine::events::Event* event);
    void touchCloseBtnHandler(engine::events::Event* event);

    const std::shared_ptr<kit::controls::TextInput>& textArea() const { return _textArea; }
    const std::shared_ptr<components::QZButton>& sendBtn() const { return _sendBtn; }
    const std::shared_ptr<components::QZButton>& guanbiBtn() const { return _guanbiBtn; }

    void dispose() override;

protected:
    void configUI() override;

private:
    std::shared_ptr<kit::controls::TextInput> _textArea;
    std::shared_ptr<components::QZButton> _guanbiBtn;
    std::shared_ptr<components::QZButton> _sendBtn;
};

} // namespace qz::ui::displays::family
