#pragma once
// The recharge offers: the whole stage wide by 800 units, titled "充值", with the VIP line
// ("充值额度越高，越实惠！\n您是VIP" + level, then "再充" + need + "元宝可享受VIP" + (level + 1) +
// "特权" below level 13 while the need is not 0), the button of the VIP privileges pop-up, and the
// list of VipDataManager::getChonZhiList as ChongZhiPopElementRender rows, 5 units apart.
//
// It is the VIP data manager's open recharge pop-up (VipDataManager::chongzhiPop) from when it
// reaches the stage: the newest one shown wins, and dispose clears the field only while it still
// names this window (an older window closing after a newer one opened leaves the newer one known).
// refreshData rewrites the VIP line (the player-state update, through the interface link);
// resetChongzhi rebuilds the list in place (each new first-recharge state). The rows' icons take
// the window's texture pool, released on dispose.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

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
namespace qz::ui::common::layerScrollController {
class LayerScrollContainer;
}

namespace qz::ui::displays::pop {

class ChongZhiPopWindow : public components::QZPopupWindow, public data::ChongZhiPopWindowCalls {
public:
    ChongZhiPopWindow();
    ~ChongZhiPopWindow() override;

    // The VIP line for the player record's `vip` and `vip_levelup_need`.
    static std::string vipLine();

    // Rewrites the VIP line, once the window is built.
    void refreshData();
    // Rebuilds the offer list from the VIP data manager's list, once the window is built.
    void resetChongzhi() override;

    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<components::QZButton>& vipButton() const { return btn_vip; }
    const std::shared_ptr<engine::text::TextField>& descText() const { return _descTxt; }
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
    std::shared_ptr<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    std::shared_ptr<components::QZButton> btn_vip;
    std::shared_ptr<engine::text::TextField> _descTxt;
    std::shared_ptr<engine::textures::TextureAtlas> atlas_;
    std::int32_t _poolid = 0;
};

} // namespace qz::ui::displays::pop
