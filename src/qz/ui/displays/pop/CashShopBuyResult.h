#pragma once
// A store purchase's result ("购买成功", 330 u high): "队长，您购买的" + the item's name + where it
// went: "已经放入包裹，可在【装备-镶嵌-宝石升级】中查看" for a gem, else "已经放入包裹，可在【首页-背包】中查看".
// The name is "物品" when the item has no record (or a gift pack's record no `info`). "text_view"
// switches to the page of the item ("0102" for a gem, else the bag "0105"), "text_gobuy" goes on
// shopping; either closes.
//
// Made by name with [reply, type] by the store's manager: a BuyItemRes {sn, count, itemid} with ""
// or a LevelPrizeGainRes {level, suc} with "libao", whose item is the last on-sale pack of
// "CashItems"/"libao" whose record's `info.reqVip` is the level ("CashShopBuyResult.new ARGS" in the
// ordered log).
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::pop {

class CashShopBuyResult : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* LIBAO = "libao";

    explicit CashShopBuyResult(base::Value reply = base::Value(), std::string type = "");
    ~CashShopBuyResult() override;

    // Made by name: [reply, type].
    void construct(const base::Value& args) override;

    // The message for the reply and type; whether the item is a gem.
    static std::string message(const base::Value& reply, const std::string& type, bool* gem = nullptr);

    const std::shared_ptr<engine::text::TextField>& text() const { return _text; }
    const std::shared_ptr<components::QZButton>& viewButton() const { return _viewBtn; }
    const std::shared_ptr<components::QZButton>& goonButton() const { return _goonBtn; }

    void onTrigger(engine::events::Event* event);
    void dispose() override;

protected:
    void configUI() override;

private:
    base::Value _data;
    std::shared_ptr<engine::text::TextField> _text;
    std::shared_ptr<components::QZButton> _goonBtn;
    std::shared_ptr<components::QZButton> _viewBtn;
    std::string _itemType;
    bool gem_ = false;
};

} // namespace qz::ui::displays::pop
