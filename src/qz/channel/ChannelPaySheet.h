#pragma once
// The channel's payment sheet, as the channel's stand-in shows it over the game: the channel has no
// service on this machine, so its payment view is drawn here, in the channel's own plain look
// rather than the game's art, as a modal pop-up in the middle of the stage:
//
//   渠道支付                      (the title bar)
//   商品：购买元宝                 (the payment's subject)
//   金额：6元                      (the whole price asked)
//   订单号：standin-order-1        (the order; "无" without one)
//   [确认支付]      [取消]
//
// A tap on 确认支付 closes the sheet and tells the channel's stand-in the player paid; 取消 closes it
// cancelled (platform::KY_ChannelSDK::payViewClosed, which reports to the adapter as the channel
// does). One sheet at a time: a new payment replaces the one shown, cancelled.
//
// install() makes it the stand-in's payment view (KY_ChannelSDK::setPayView); the KY adapter does
// at its start.
#include "engine/display/Sprite.h"
#include "platform/native/KY_ChannelSDK.h"

#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace qz {

class ChannelPaySheet : public engine::display::Sprite {
public:
    static constexpr const char* kTitle = "渠道支付";
    static constexpr const char* kPay = "确认支付";
    static constexpr const char* kCancel = "取消";

    explicit ChannelPaySheet(const platform::KY_ChannelSDK::Payment& payment);
    ~ChannelPaySheet() override;

    // Makes the sheet the channel stand-in's payment view.
    static void install();
    // Shows the sheet of `payment` (the one shown before goes, cancelled).
    static void show(const platform::KY_ChannelSDK::Payment& payment);
    // The sheet shown, or null.
    static std::shared_ptr<ChannelPaySheet> shown();

    // Its lines: the subject, the amount and the order, as shown.
    const std::shared_ptr<engine::text::TextField>& subjectText() const { return subject_; }
    const std::shared_ptr<engine::text::TextField>& amountText() const { return amount_; }
    const std::shared_ptr<engine::text::TextField>& orderText() const { return order_; }
    const std::shared_ptr<engine::display::Sprite>& payButton() const { return pay_; }
    const std::shared_ptr<engine::display::Sprite>& cancelButton() const { return cancel_; }

    // The sheet closes, paid or cancelled, and the channel's stand-in is told.
    void close(bool paid);

    void dispose() override;

private:
    void onTouch(engine::events::Event* event);

    std::shared_ptr<engine::text::TextField> subject_, amount_, order_;
    std::shared_ptr<engine::display::Sprite> pay_, cancel_;
    bool closed_ = false;
};

} // namespace qz
