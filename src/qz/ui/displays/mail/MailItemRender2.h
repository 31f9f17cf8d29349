#pragma once
// One row of the mail page's list: the sender's name over the mail's text, its age, and the
// buttons of its kind. The row's record is {mailItem: the stored MailItem, atlas: "ui_mail"}.
//
// What a mail shows is one table (MailItemRender2::look): by type and status, the body (fixed
// texts around `content` for the battle notices), the controls and the state label. A status not
// listed for a type is its "other" line; an unknown type shows the name and age only.
//
// The buttons act at once and change the row in place. A claim shows "已领取" and writes status 2
// before its reply (15/5); agreeing or rejecting a friend request writes status 1 or 2 (21/7, 21/8)
// and brings up the message button. Those writes are made on the stored mail itself, so a rebuilt
// row shows the answered state. The arena and counter-attack buttons only hide until the row is
// rebuilt: neither changes the mail.
//
// Every build starts from clear(), so nothing of the previous mail remains.
#include "qz/ui/components/QzListRender.h"

#include <cstdint>
#include <memory>
#include <string>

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
namespace qz::net::data::mail {
class MailItem;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::mail {

class MailItemRender2 : public components::QzListRender {
public:
    // The six buttons of a row.
    enum class Button { None, Arena, FanJi, Message, Claim, Reject, Agree };
    // What a row of a mail of this type and status shows.
    struct Look {
        std::string body;
        Button button = Button::None; // the single button (none for an open friend request)
        bool request = false;         // an open friend request: reject, agree, hidden message button
        std::string label;            // the state label, empty for none
        bool hasLabel = false;
    };
    static Look look(const net::data::mail::MailItem& mail);
    // The skins of a button, in the atlas of the row.
    using Handler = void (MailItemRender2::*)(engine::events::Event*);
    struct ButtonLook {
        const char* up;
        const char* down;
        Handler handler;
    };
    static const ButtonLook& buttonOf(Button button);

    static constexpr const char* CLAIMED = "已领取";
    static constexpr const char* AGREED = "已同意";
    static constexpr const char* REJECTED = "已拒绝";

    MailItemRender2();
    ~MailItemRender2() override;

    double height() const override;

    void createUI();
    void onShowPrizeInfoHandler();
    void clear();
    std::shared_ptr<components::QZButton> createBtn(const std::string& upSkin, const std::string& downSkin,
                                                    Handler handler);
    // createBtn with the skins and handler of the table.
    std::shared_ptr<components::QZButton> createBtn(Button button);
    void onJinJiHandler(engine::events::Event* event);
    void onFanJiHandler(engine::events::Event* event);
    void onLiuYanHandler(engine::events::Event* event);
    void onAgreeHandler(engine::events::Event* event);
    void onRejectHandler(engine::events::Event* event);
    void updateFriendStatus();

    const std::shared_ptr<net::data::mail::MailItem>& mailItem() const { return _mailItem; }
    const std::shared_ptr<engine::text::TextField>& tfText() const { return _tfText; }
    const std::shared_ptr<engine::text::TextField>& tfTime() const { return _tfTime; }
    const std::shared_ptr<engine::text::TextField>& label() const { return _label; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    const std::shared_ptr<components::QZButton>& btn2() const { return _btn2; }
    const std::shared_ptr<components::QZButton>& btn3() const { return _btn3; }
    // Which button the row holds in `_btn`.
    Button btnKind() const { return btnKind_; }

    void dispose() override;

protected:
    void applyData() override;

private:
    void onClaimTriggered(engine::events::Event* event);
    std::shared_ptr<engine::text::TextField> makeLabel();
    void hideButton(const std::shared_ptr<components::QZButton>& button);

    std::shared_ptr<net::data::mail::MailItem> _mailItem;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _tfText;
    std::shared_ptr<engine::text::TextField> _tfTime;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<components::QZButton> _btn2;
    std::shared_ptr<components::QZButton> _btn3;
    std::shared_ptr<engine::text::TextField> _label;
    Button btnKind_ = Button::None;
};

} // namespace qz::ui::displays::mail
