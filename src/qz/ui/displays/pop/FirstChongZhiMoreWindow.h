#pragma once
// The first-recharge upsell: shown when a player who never recharged taps a tier of the recharge
// offers other than the largest. The first recharge doubles the ingots: "充" + the largest tier's
// price + "，您将获得" + (2 x its ingots + its bonus) + "元宝". The left button pays the tapped tier,
// the right one the largest (element 0 of VipDataManager::chongzhiObjectArr, read when needed; the
// tapped tier itself when the list is empty), each on the payment road of RechargePayment.h. On the
// balance road the window closes once the recharge page opens; an order for the channel leaves it
// open. Made typed with the tier object, or by name with [tier].
//
// The smaller type of the two lower texts on the flags 1002 and 1003.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZKitControl;
}

namespace qz::ui::displays::pop {

class FirstChongZhiMoreWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    explicit FirstChongZhiMoreWindow(base::Value tier = base::Value());
    ~FirstChongZhiMoreWindow() override;

    // Made by name: [tier].
    void construct(const base::Value& args) override;

    // The offer line for the largest tier.
    static std::string offerText(const base::Value& largest);

    const std::shared_ptr<engine::text::TextField>& upText() const { return _upTxt; }
    const std::shared_ptr<engine::text::TextField>& iconLabel() const { return _iconLabel; }
    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<components::QZButton>& leftButton() const { return _btnLeft; }
    const std::shared_ptr<components::QZButton>& rightButton() const { return _btnRight; }
    const std::shared_ptr<engine::text::TextField>& leftLabel() const { return _leftLabel; }
    const std::shared_ptr<engine::text::TextField>& rightLabel() const { return _rightLabel; }
    // The price and bonus of the tier the last button chose.
    std::int32_t value() const { return _value; }
    std::int32_t zengsong() const { return _zengsong; }

    void onTrigger(engine::events::Event* event);
    // The balance is in: the recharge centre or confirmation of the chosen tier, then the close.
    void onUpdateSorvelbi();

    void dispose() override;

protected:
    void configUI() override;

private:
    base::Value largest() const;
    std::shared_ptr<engine::text::TextField> buttonLabel(const components::QZButton& button, const std::string& text);

    std::shared_ptr<engine::text::TextField> _upTxt;
    std::shared_ptr<components::QZKitControl> _icon;
    std::shared_ptr<engine::text::TextField> _iconLabel;
    std::shared_ptr<components::QZButton> _btnLeft;
    std::shared_ptr<components::QZButton> _btnRight;
    std::shared_ptr<engine::text::TextField> _leftLabel;
    std::shared_ptr<engine::text::TextField> _rightLabel;
    std::shared_ptr<engine::text::TextField> _desc;
    std::int32_t _value = 0;
    std::int32_t _zengsong = 0;
    base::Value _data;
    bool disposed_ = false;
};

} // namespace qz::ui::displays::pop
