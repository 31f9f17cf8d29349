#pragma once
// The card recharge form: a full-screen modal pop-up over "ui_chongzhi_ka" for one payment method
// (PayMethods.h) and what is still to pay, made by name with [code, toPay] as the recharge centre
// opens it. The method's face values are radio buttons in two columns; the first that reaches
// what is still to pay (else the last) shows as selected 50 ms after the build. A card method
// asks for the card's serial and password and continues to the confirmation (ChongZhiSurePage);
// the web payment ("ZHIFUBAO") takes a free amount and opens the web payment view through the
// VIP data manager, the form staying under it.
//
//   Screens::popUp("ChongZhiKaPage", base::Value::array({"TELECOM", 60}));
//
// A code outside the table builds the frame only (no title, no face values) and its continue
// sends nothing. The serial and the password live only in the inputs until handed on; nothing
// here traces them.
//
// Ownership: owns what it draws; its place in the back-key queue lasts from its construction to
// its dispose.
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class Image;
}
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
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::chongzhi {

class RadioButton;
struct PayMethod;

class ChongZhiKaPage : public UIWindow, public common::IReturnable, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_chongzhi_ka";

    static constexpr const char* LIAN_TONG = "UNICOM";
    static constexpr const char* YI_DONG = "SZX";
    static constexpr const char* DIAN_XIN = "TELECOM";
    static constexpr const char* ZHI_FU_BAO = "ZHIFUBAO";
    static constexpr const char* QQ = "QQCARD";
    static constexpr const char* SNDA = "SNDACARD";
    static constexpr const char* WANG_YI = "NETEASE";
    static constexpr const char* SOHU = "SOHU";
    static constexpr const char* JU_REN = "ZHENGTU";
    static constexpr const char* WAN_MEI = "WANMEI";
    static constexpr const char* JIU_YOU = "JIUYOU";
    static constexpr const char* JUN_WANG = "JUNNET";
    static constexpr const char* TIAN_HONG = "TIANHONG";
    static constexpr const char* TIAN_XIA = "TIANXIA";
    static constexpr const char* ZONG_YOU = "ZONGYOU";

    // The notices of a refused continue.
    static constexpr const char* NO_AMOUNT = "请选择您的面额";
    static constexpr const char* BAD_AMOUNT = "请输入正确的面额";
    static constexpr const char* NO_SERIAL = "请输入您的充值卡序列号";
    static constexpr const char* NO_PASSWORD = "请输入您的密码";
    static constexpr const char* SHORT_CARD = "序列号或密码长度错误";
    static constexpr std::size_t MIN_CARD_LENGTH = 6;

    explicit ChongZhiKaPage(std::string code = {}, std::int32_t toPay = 0);
    ~ChongZhiKaPage() override;

    // Made by name: [code, toPay]; what is no text counts "", what is no number 0.
    void construct(const base::Value& args) override;

    double width() const override;
    double height() const override;

    // The amount typed into the web payment's input as it counts: its integer value, or nothing
    // for a text that is no whole number within an int.
    static std::optional<std::int32_t> amountOf(std::string_view text);

    void returnToLastPnl() override;
    void closeWindow();
    void dispose() override;

    const std::string& code() const { return _type; }
    std::int32_t toPay() const { return _count; }
    // The selected face value's button, null while none is.
    RadioButton* selectedButton() const { return _selectedBtn; }
    const std::vector<std::shared_ptr<RadioButton>>& faceButtons() const { return buttons_; }
    const std::shared_ptr<kit::controls::TextInput>& moneyInput() const { return _moneyInput; }
    const std::shared_ptr<kit::controls::TextInput>& nameInput() const { return _nameInput; }
    const std::shared_ptr<kit::controls::TextInput>& passwordInput() const { return _passwordInput; }
    const std::shared_ptr<components::QZButton>& continueButton() const { return _btn; }
    const std::shared_ptr<components::QZButton>& backButton() const { return fanHuiBtn_; }
    const std::shared_ptr<engine::text::TextField>& figure() const { return _yuanBaoField; }
    // The method's title image, null for a code outside the table.
    const std::shared_ptr<engine::display::Image>& title() const { return title_; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void textChangedHandler(engine::events::Event* event);
    void chongZhiHandler(engine::events::Event* event);
    std::shared_ptr<kit::controls::TextInput> getTextInput(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
    std::shared_ptr<engine::text::TextField> getTextField(double width, std::string_view text);
    void keyDownHandler(engine::events::Event* event);
    void selectedHandler(RadioButton& button);
    void fanHuiHandler(engine::events::Event* event);
    void continueWithAmount();
    void continueWithCard();
    void dropChild(std::shared_ptr<engine::display::DisplayObject> child);

    std::string _type;
    std::int32_t _count = 0;
    RadioButton* _selectedBtn = nullptr;
    std::shared_ptr<kit::controls::TextInput> _moneyInput;
    std::shared_ptr<kit::controls::TextInput> _nameInput;
    std::shared_ptr<kit::controls::TextInput> _passwordInput;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<engine::text::TextField> _yuanBaoField;

    const PayMethod* method_ = nullptr;
    std::shared_ptr<engine::display::Image> title_;
    std::shared_ptr<components::QZButton> fanHuiBtn_;
    std::vector<std::shared_ptr<RadioButton>> buttons_;
    bool disposed_ = false;
};

} // namespace qz::ui::displays::chongzhi
