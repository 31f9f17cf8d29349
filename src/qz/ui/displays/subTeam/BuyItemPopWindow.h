#pragma once
// The quick-buy pop-up "快速购买" of the substitute line-up's activation scroll, at most 350 u high:
// the scroll's picture (its frame "head_5", "icon_item" and its small picture), name and
// description, "拥有数量：N个" (the bag's count), "开启位置需：N个" (the count the position needs) and
// the shop price: "价格：" and the list price, or "原价：\n特价：" with the list and the special price.
// Buying checks the player's ingots against the list price (also under a special price): too few
// gives "元宝不足！" and the pop-up stays; else it closes and opens the shop's BuyItemPop with the
// same data and an empty title. Touching the picture opens ItemInfoWindow ({"itemData"},
// "物品信息", false) behind the busy indicator. It sends nothing itself.
//
//   Screens::popUp("BuyItemPopWindow", base::Value::array({{poolid, itemData}, needed}));
//
// Without a shop item (the shop lists no offer of the scroll) it shows the scroll of
// TeamDataManager::scrollId() by its item record, both counts, no price and no buy button, traced.
//
// Ownership: owns its parts and its texture-pool entry (released on closing or disposal).
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Sprite;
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
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::subTeam {

class BuyItemPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* BAG_ATLAS = "ui_bag";

    explicit BuyItemPopWindow(base::Value data = nullptr, std::int32_t needed = 0);
    ~BuyItemPopWindow() override;

    // Made by name: [{poolid, itemData}, needed].
    void construct(const base::Value& args) override;
    void closeWindow() override;
    void dispose() override;

    // For inspection.
    const std::shared_ptr<components::QZButton>& buyButton() const { return _buyBtn; }
    const std::shared_ptr<engine::display::Sprite>& itemIcon() const { return _itemIcon; }
    const std::shared_ptr<engine::text::TextField>& nameField() const { return _tfName; }
    const std::shared_ptr<engine::text::TextField>& descField() const { return _tfDesc; }
    const std::shared_ptr<engine::text::TextField>& ownedField() const { return _tfNum; }
    const std::shared_ptr<engine::text::TextField>& neededField() const { return _tfxuYao; }
    const std::shared_ptr<engine::text::TextField>& priceField() const { return _tfPrice; }
    const std::shared_ptr<components::QZIconLabel>& listPrice() const { return _yuanJia; }
    const std::shared_ptr<components::QZIconLabel>& specialPrice() const { return _teJia; }

protected:
    void initialize() override;
    void configUI() override;

private:
    base::Value itemData() const;
    std::shared_ptr<components::QZIconLabel> getQzIconLabel(const std::string& icon, const std::string& text) const;
    void qzTouchEventHandle(engine::events::Event* event);
    void onTrigger(engine::events::Event* event);
    void completeFun();
    void release();

    std::int32_t _xuyaoItemCnt = 0;
    std::int32_t _poolid = -1;
    base::Value _data;
    std::shared_ptr<components::QZButton> _buyBtn;
    std::shared_ptr<engine::textures::TextureAtlas> _bagAtlas;
    std::shared_ptr<engine::display::Sprite> _itemIcon;
    std::shared_ptr<engine::text::TextField> _tfName;
    std::shared_ptr<engine::text::TextField> _tfDesc;
    std::shared_ptr<engine::text::TextField> _tfNum;
    std::shared_ptr<engine::text::TextField> _tfxuYao;
    std::shared_ptr<engine::text::TextField> _tfPrice;
    std::shared_ptr<components::QZIconLabel> _yuanJia;
    std::shared_ptr<components::QZIconLabel> _teJia;
};

} // namespace qz::ui::displays::subTeam
