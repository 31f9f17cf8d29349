#pragma once
// The not-enough-ingots confirmation ("元宝不足"), opened by DataCenter::checkYuanBaoEnough. Its
// form is chosen from the player record when it is made:
//
// | yuanbao_charge | size                         | shows                                              |
// |----------------|------------------------------|----------------------------------------------------|
// | 1 or more      | base width x 300             | "队长，您的元宝不足，通过充值可获得元宝。"             |
// | 0              | stage width x 700, a pool    | "您的元宝不足，首次充值元宝翻倍" and the first row of |
// |                |                              | the recharge list (the first-recharge gift)         |
//
// Both heights are pixels as they stand. Pay opens the recharge offers, unless the game
// configuration's `CZ` is 0 ("暂未开放，敬请期待"); pay and exit then close the window.
#include "qz/ui/components/QZPopupWindow.h"

#include <cstdint>
#include <memory>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::common::layerScrollController {
class LayerScrollContainer;
}

namespace qz::ui::displays::pop {

class ChongZhiConfirmWindow : public components::QZPopupWindow {
public:
    ChongZhiConfirmWindow();
    ~ChongZhiConfirmWindow() override;

    // The never-recharged form.
    bool firstRecharge() const { return firstRecharge_; }
    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<components::QZButton>& payButton() const { return _btnPay; }
    const std::shared_ptr<components::QZButton>& exitButton() const { return _btnExit; }
    // Null in the recharged form.
    const std::shared_ptr<common::layerScrollController::LayerScrollContainer>& list() const
    {
        return _layerScrollContainer;
    }

    void onTrigger(engine::events::Event* event);

    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    bool firstRecharge_ = false;
    std::int32_t _poolid = 0;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<components::QZButton> _btnPay;
    std::shared_ptr<components::QZButton> _btnExit;
    std::shared_ptr<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
};

} // namespace qz::ui::displays::pop
