#pragma once
// The shared purchase pop-up ("购买道具", 470 u high): BuyItemPop({itemData}, type), itemData a shop
// entry of "CashItems" ("daoju", or "libao" with the type "libao") carrying the item's own record as
// `data` (a gem's name is `data.name`, any other's `data.info.name`). The question names the item;
// on "bg_num" of "ui_buy_pop" the quantity, from 1, with four step buttons (not for a gift pack)
// that never let quantity x origPrice pass the player's yuanbao; the total "总价：" with the gold
// mark, first at discountPrice (when set and not 0) else origPrice, after a step at origPrice.
//
// Confirm buys and closes: a gift pack that is a VIP level's pack asks 19/4 {level: data.info.reqVip};
// other goods look their entry up again in "daoju" and, when its sn is above 0 and the yuanbao pay
// for one unit at origPrice (else the data centre opens the not-enough-ingots confirmation), ask
// 17/3 {sn, count} with the quantity shown. Anything else sends nothing. Cancel and the close
// button only close. Made by name with [{itemData}, type] ("BuyItemPop.new ARGS" in the ordered log).
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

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
namespace qz::ui::components {
class QZIconLabel;
}

namespace qz::ui::displays::pop {

class BuyItemPop : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_buy_pop";
    static constexpr const char* LIBAO = "libao";

    explicit BuyItemPop(base::Value data = base::Value(), std::string type = "");
    ~BuyItemPop() override;

    // Made by name: [{itemData}, type].
    void construct(const base::Value& args) override;

    // The name of a shop entry's item: `data.name` for a gem, else `data.info.name`.
    static std::string itemName(const base::Value& itemData);

    std::int32_t count() const { return _count; }
    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<engine::text::TextField>& numTxt() const { return _numTxt; }
    const std::shared_ptr<components::QZIconLabel>& total() const { return priceTxt; }
    const std::shared_ptr<components::QZButton>& buyButton() const { return _buyBtn; }
    const std::shared_ptr<components::QZButton>& exitButton() const { return _exitBtn; }
    // +1, +10, −1, −10; null for a gift pack.
    const std::shared_ptr<components::QZButton>& addButton() const { return btn_add; }
    const std::shared_ptr<components::QZButton>& addMaxButton() const { return btn_add_max; }
    const std::shared_ptr<components::QZButton>& cutButton() const { return btn_cut; }
    const std::shared_ptr<components::QZButton>& cutMaxButton() const { return btn_cut_max; }

    void onTrigger(engine::events::Event* event);
    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    base::Value itemData() const;
    double origPrice() const;
    // Sets the quantity and the total at origPrice after a step.
    void showCount();
    void purchase();

    base::Value _data;
    std::shared_ptr<components::QZButton> _buyBtn;
    std::shared_ptr<components::QZButton> _exitBtn;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<engine::text::TextField> _numTxt;
    std::shared_ptr<engine::textures::TextureAtlas> _popAtlas;
    std::shared_ptr<engine::display::Image> bg_num;
    std::shared_ptr<components::QZButton> btn_add;
    std::shared_ptr<components::QZButton> btn_add_max;
    std::shared_ptr<components::QZButton> btn_cut;
    std::shared_ptr<components::QZButton> btn_cut_max;
    std::int32_t _count = 1;
    std::shared_ptr<engine::text::TextField> priceLabel;
    std::shared_ptr<components::QZIconLabel> priceTxt;
    std::string _itemType;
};

} // namespace qz::ui::displays::pop
