#pragma once
// The two code pop-ups of the settings page, one design with their own texts and requests: a
// prompt, a one-line input of letters and digits ("[A-Za-z0-9]", type H2, on "bg_num" of
// "ui_buy_pop"), confirm and close. Confirm checks the typed code: empty, the empty message; more
// than 64 characters, the too-long message (both as system notices, the window staying); else the
// request.
//
// |                  | CDKeyWindow                      | InvitationCodeWindow               |
// |------------------|----------------------------------|------------------------------------|
// | title            | "兑换礼包"                        | "邀请码"                            |
// | prompt, width    | "请输入要兑换的兑换码：", 400 units | "请输入邀请码：", 300 units          |
// | empty            | "输入兑换码不能为空!"              | "输入邀请码不能为空!"                |
// | too long         | "兑换码长度过长!"                  | "邀请码长度过长!"                    |
// | request          | VipDataManager::requestCDKey     | 28/33 {"invid": code}              |
// | after it         | stays (the manager closes it)    | closes                             |
//
// On iOS builds other than the flags 4 and 504, at a scale within 0.2 of 2, the input is 80 pixels
// taller than its background.
#include "qz/ui/components/QZPopupWindow.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::controls {
class TextInput;
}

namespace qz::ui::displays::pop {

class CodeWindow : public components::QZPopupWindow {
public:
    // The longest code sent.
    static constexpr std::int32_t MAX_CODE_LENGTH = 64;
    // The characters the input takes.
    static constexpr const char* CODE_CHARACTERS = "[A-Za-z0-9]";

    struct Texts {
        const char* title;
        const char* prompt;
        double promptWidth; // design units
        const char* empty;
        const char* tooLong;
    };

    ~CodeWindow() override;

    const Texts& texts() const { return texts_; }
    const std::shared_ptr<engine::text::TextField>& label() const { return _label; }
    const std::shared_ptr<kit::controls::TextInput>& input() const { return _inputTxt; }
    const std::shared_ptr<components::QZButton>& buyButton() const { return _buyBtn; }
    const std::shared_ptr<components::QZButton>& exitButton() const { return _exitBtn; }

    void onTrigger(engine::events::Event* event);

    void dispose() override;

protected:
    explicit CodeWindow(const Texts& texts);

    void initialize() override;
    void configUI() override;
    // The input on its background of `atlas`.
    std::shared_ptr<kit::controls::TextInput> getTextInput(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
    // Sends a code that passed the checks.
    virtual void send(const std::string& code) = 0;

private:
    Texts texts_;
    std::shared_ptr<engine::text::TextField> _label;
    std::shared_ptr<kit::controls::TextInput> _inputTxt;
    std::shared_ptr<components::QZButton> _buyBtn;
    std::shared_ptr<components::QZButton> _exitBtn;
};

class CDKeyWindow : public CodeWindow {
public:
    CDKeyWindow();

protected:
    void send(const std::string& code) override;
};

class InvitationCodeWindow : public CodeWindow {
public:
    InvitationCodeWindow();

protected:
    void send(const std::string& code) override;
};

} // namespace qz::ui::displays::pop
