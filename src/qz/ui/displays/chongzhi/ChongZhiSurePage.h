#pragma once
// The card recharge confirmation: a full-screen modal pop-up over "ui_chongzhi_ka" that the card
// recharge form opens once a card's serial and password pass its checks. It repeats the method's
// title, the face value, the serial as typed and the password as one "*" per character; confirm
// hands them to the VIP data manager's card request under the busy indicator, back returns to
// the form as it was. The charge result closes it (and the form, and on success the centre).
//
//   QZPopUpManager::addPopUp(base::make<ChongZhiSurePage>("SZX", 100, serial, password), true);
//
// Made by name with [code, face, serial, password] too. The serial and the password are kept
// only for the two lines and the one request; nothing here traces them.
//
// Ownership: owns what it draws; its place in the back-key queue lasts from its construction to
// its dispose.
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::chongzhi {

class ChongZhiSurePage : public UIWindow, public common::IReturnable, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_chongzhi_ka";
    static constexpr const char* SENTENCE = "您的充值面额是                   元";
    // The password line's character for each typed one.
    static constexpr char MASK = '*';
    // The busy indicator's period while the card request is under way: the usual one, so that a
    // result that never comes ends in the indicator's time-out notice.
    static constexpr std::int32_t LOADING_PERIOD = 10;

    ChongZhiSurePage(std::string code = {}, std::int32_t face = 0, std::string serial = {}, std::string password = {});
    ~ChongZhiSurePage() override;

    // Made by name: [code, face, serial, password]; what is no text counts "", what is no number 0.
    void construct(const base::Value& args) override;
    // The arguments with the serial and the password blotted.
    base::Value shownArguments(const base::Value& args) const override;

    double width() const override;
    double height() const override;

    void returnToLastPnl() override;
    void closeWindow();
    void dispose() override;

    const std::string& code() const { return _type; }
    std::int32_t face() const { return _count; }
    const std::shared_ptr<engine::text::TextField>& sentence() const { return sentence_; }
    const std::shared_ptr<engine::text::TextField>& figure() const { return _yuanBaoField; }
    const std::shared_ptr<engine::text::TextField>& serialLine() const { return _nameInput; }
    const std::shared_ptr<engine::text::TextField>& passwordLine() const { return _passwordInput; }
    const std::shared_ptr<components::QZButton>& confirmButton() const { return _btn; }
    const std::shared_ptr<components::QZButton>& backButton() const { return fanHuiBtn_; }
    // The method's title image, null for a code outside the table.
    const std::shared_ptr<engine::display::Image>& title() const { return title_; }

protected:
    void initialize() override;
    void initUI() override;

private:
    std::shared_ptr<engine::text::TextField> getTextField(double width, std::string_view text, std::uint32_t colour);
    void chongZhiHandler(engine::events::Event* event);
    void fanHuiHandler(engine::events::Event* event);

    std::string _type;
    std::int32_t _count = 0;
    std::string _zhanghao;
    std::string _password;
    std::shared_ptr<engine::text::TextField> _nameInput;
    std::shared_ptr<engine::text::TextField> _passwordInput;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<engine::text::TextField> _yuanBaoField;

    std::shared_ptr<engine::display::Image> title_;
    std::shared_ptr<engine::text::TextField> sentence_;
    std::shared_ptr<components::QZButton> fanHuiBtn_;
    bool disposed_ = false;
};

} // namespace qz::ui::displays::chongzhi
