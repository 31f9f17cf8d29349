#pragma once
// One row of the store's item lists, a layered element: the item's frame, backing and icon, its
// name and description, the price and the buy button. Element data {poolid, itemData}, itemData a
// "CashItems" entry carrying `data`, the item's own record (a gem's name and description are
// `data.name`/`data.desc`, any other's `data.info`).
//
// Price: without a discount (discountPrice absent, 0 or "") "价格：" at design y 185 and one gold
// label of origPrice; with one, "原价：\n特价：" at 175, the labels origPrice and discountPrice 40 s
// apart. Design y inside the row is scaled by s, as the row's own height is, so that the parts stay
// inside the row on a screen taller than the design's.
//
// Buy: a gift pack at or below the player's VIP level opens BuyItemPop [element data, "libao"],
// above it the notice "购买失败"; anything else BuyItemPop [element data, ""]. A tap on the icon:
// a gem nothing, a gift pack its contents (LiBaoInfoWindow "libao": spec.params.items, then the
// silver of money.point above 0), anything else ItemInfoWindow "物品信息". The list stops
// scrolling after each.
//
// Ownership: the parts belong to the container's layers once the row is added.
#include "base/Value.h"
#include "qz/ui/components/QzLayerElementRender.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::events {
class Event;
class TouchEvent;
} // namespace engine::events
namespace engine::text {
class TextField;
}
namespace qz::net::data::player {
class ItemData;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::store {

class StoreItemElement : public components::QzLayerElementRender {
public:
    static constexpr const char* PRICE = "价格：";
    static constexpr const char* DISCOUNT = "原价：\n特价：";
    static constexpr const char* DETAILS_TITLE = "物品信息";
    static constexpr const char* BUY_FAILED = "购买失败";

    StoreItemElement(std::shared_ptr<engine::textures::TextureAtlas> atlas, base::Value data);
    ~StoreItemElement() override;

    // The notice text of a gift pack of a VIP level above the player's.
    static std::string vipText(std::int32_t level);
    // Whether the entry is discounted (discountPrice present, not 0, not "").
    static bool discounted(const base::Value& entry);
    // What a gift pack's contents window lists: spec.params.items {id, count}, then silver of
    // money.point above 0 (money.cash is not listed); empty without params.
    static std::vector<std::shared_ptr<net::data::player::ItemData>> packContents(const base::Value& entry);

    void setCount(std::int32_t count);
    std::int32_t count() const { return _count; }

    // What a tap on the icon shows (see above).
    void showDetails();
    // "triggered" of the buy button.
    void onTrigger(engine::events::Event* event);

    const base::Value& entry() const { return entry_; }
    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::display::DisplayObject>& itemIcon() const { return _itemIcon; }
    const std::shared_ptr<engine::text::TextField>& tfName() const { return _tfName; }
    const std::shared_ptr<engine::text::TextField>& tfDesc() const { return _tfDesc; }
    const std::shared_ptr<engine::text::TextField>& tfNum() const { return _tfNum; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& priceLabels() const { return prices_; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }

    void dispose() override;

protected:
    std::vector<std::string> makeLayerNames() const override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    void build();
    void addPrices();

    std::int32_t _count = 0;
    std::shared_ptr<engine::textures::TextureAtlas> _atlasUiBag;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::Image> _itemBgRed;
    std::shared_ptr<engine::display::Image> _itemBgLong;
    std::shared_ptr<engine::display::DisplayObject> _itemIcon;
    std::shared_ptr<engine::text::TextField> _tfName;
    std::shared_ptr<engine::text::TextField> _tfDesc;
    std::shared_ptr<engine::text::TextField> _tfNum;
    std::shared_ptr<components::QZButton> _btn;
    base::Value entry_;
    std::vector<std::shared_ptr<engine::text::TextField>> prices_;
};

} // namespace qz::ui::displays::store
