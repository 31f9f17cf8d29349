#pragma once
// The VIP privileges pop-up, opened by the recharge offers' VIP button: titled "VIP特权", the line
// "您是VIP" + level + " " followed by "再充值" + need + "元宝享受VIP" + (level + 1) + "特权" (level 11
// or less with a record of the next level in the table "Vip") or "享受VIP" + level + "特权", over a
// scrolling list of one VipContentElementRender card per level record of
// VipDataManager::getVipContent. The cards take no touches; a rebuild of the list keeps its scroll.
#include "qz/ui/components/QZPopupWindow.h"

#include <memory>
#include <string>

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

class VipContentPop : public components::QZPopupWindow {
public:
    VipContentPop();
    ~VipContentPop() override;

    // The level line for the player record and the table.
    static std::string levelLine();

    // The card list made anew from the data manager's records, at the scroll it had.
    void rebuildList();

    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<common::layerScrollController::LayerScrollContainer>& list() const
    {
        return _layerScrollContainer;
    }

    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    std::shared_ptr<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<engine::textures::TextureAtlas> atlas_;
};

} // namespace qz::ui::displays::pop
