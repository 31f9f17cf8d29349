#pragma once
// The will recovery window ("意志不足"), opened by the arena data manager with the answer to the
// will query (13/8, a BuyYiZhiRes: the cups allowed today and taken): a character (hero 10020046)
// says the will is short over the speech bubble "qipao", then the recovery drink (25010002) with
// "补意志", the cups taken ("已喝USED杯（最多TOTAL杯）" followed, below VIP 9, by the hint of the VIP
// level that allows more) and the next cup's price ("价格：" + entry USED + 1 of "Vip"/"tili" + "元宝"), between
// two dividers "huawen"; below them the training button (the campaign "03", closing any open
// robbery failure pop-up) and the buy button: with 20 gold or more it sends the purchase (13/7)
// while cups are left, else tells "本日补充意志次数已用完~"; under 20 gold the recharge prompt opens
// (DataCenter::checkYuanBaoEnough) and nothing is sent. Every button closes the window.
//
// Made by name with [res] (the record or its plain object). Its texture pool, opened at the build
// for the head and the drink, is released on close, as the purchase window's is.
//
// Ownership: owns its head, texts, drink cell and buttons.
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
namespace qz::net::data::arena {
class BuyYiZhiRes;
}
namespace qz::ui::components {
class ItemCell;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::displays::pk {

class HuiFuYiZhiWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_pk_huifu_yizhi";
    static constexpr std::int32_t HERO_ID = 10020046;
    static constexpr std::int32_t DRINK_ID = 25010002;
    // The gold checked before a purchase, whatever the price shown.
    static constexpr std::int32_t GOLD_NEEDED = 20;

    HuiFuYiZhiWindow();
    explicit HuiFuYiZhiWindow(std::shared_ptr<net::data::arena::BuyYiZhiRes> data);
    ~HuiFuYiZhiWindow() override;

    // Made by name: [res]; written in the ordered log as "HuiFuYiZhiWindow.new ARGS".
    void construct(const base::Value& args) override;

    // The hint after the count line for a VIP level; "" from VIP 9.
    static std::string vipHint(std::int32_t vip);
    // The price of cup `index` (entry `index` of "Vip"/"tili"), as its text; "" without it.
    static std::string price(std::int32_t index);

    void onTrigger(engine::events::Event* event);
    // The pool's pictures have loaded: the head and the drink are flattened.
    void imageComplete();

    const std::shared_ptr<net::data::arena::BuyYiZhiRes>& data() const { return _data; }
    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<engine::text::TextField>& labelTxt() const { return _labelTxt; }
    const std::shared_ptr<engine::text::TextField>& countTxt() const { return _countTxt; }
    const std::shared_ptr<engine::text::TextField>& priceTxt() const { return _priceTxt; }
    const std::shared_ptr<components::QZButton>& lilianBtn() const { return _lilianBtn; }
    const std::shared_ptr<components::QZButton>& huifuBtn() const { return _huifuBtn; }
    const std::shared_ptr<components::RoleHeadCell>& headCell() const { return _headCell; }
    const std::shared_ptr<components::ItemCell>& itemCell() const { return _itemCell; }
    std::int32_t poolid() const { return _poolid; }

    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    void buy();

    std::shared_ptr<net::data::arena::BuyYiZhiRes> _data;
    std::int32_t _poolid = 0;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<components::QZButton> _lilianBtn;
    std::shared_ptr<components::QZButton> _huifuBtn;
    std::shared_ptr<components::RoleHeadCell> _headCell;
    std::shared_ptr<components::ItemCell> _itemCell;
    std::shared_ptr<engine::text::TextField> _labelTxt;
    std::shared_ptr<engine::text::TextField> _countTxt;
    std::shared_ptr<engine::text::TextField> _priceTxt;
};

} // namespace qz::ui::displays::pk
