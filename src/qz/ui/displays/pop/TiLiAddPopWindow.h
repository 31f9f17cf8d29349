#pragma once
// The stamina top-up pop-up ("体力不足", 900 u high) of a fight asked for without stamina: on the
// pictures of "ui_tili", the bowls of noodles eaten today against the day's most ("已吃U碗（最多T碗）"
// from DataCenter::tili) followed by the VIP hint, and the price of the next bowl (row "tili" of the
// table "Vip", keyed by the bowl's number, else "20"). Its build asks for today's counts (4/9);
// refreshTili shows the counts the answer stored. "text_pk" switches to the arena page "05",
// "text_huifu" buys a bowl (4/8, the server checks the day's most and the money); either closes.
// Made by name with no arguments ("TiLiAddPopWindow.new []" in the ordered log) by the campaign's
// and the dungeon's managers, which hold it while it is open.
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

namespace qz::ui::displays::pop {

class TiLiAddPopWindow : public components::QZPopupWindow,
                         public data::MadeWithArguments,
                         public data::TiLiAddPopWindowCalls {
public:
    static constexpr const char* ATLAS = "ui_tili";
    // The price of a bowl whose number the row does not have.
    static constexpr const char* DEFAULT_PRICE = "20";

    TiLiAddPopWindow();
    ~TiLiAddPopWindow() override;

    // Made by name: [].
    void construct(const base::Value& args) override;

    // The count text: the bowls of DataCenter::tili (0 and 0 without it) and the hint for `vip`.
    static std::string countText(std::int32_t vip);
    // The price of the next bowl by DataCenter::tili.
    static std::string priceText();

    // Rewrites the count and the price from DataCenter::tili; nothing before the build.
    void refreshTili() override;

    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<engine::text::TextField>& priceTxt() const { return _priceTxt; }
    const std::shared_ptr<components::QZButton>& pkButton() const { return _pkBtn; }
    const std::shared_ptr<components::QZButton>& eatButton() const { return _eatBtn; }
    const std::shared_ptr<engine::display::Image>& img() const { return _img; }

    void onTrigger(engine::events::Event* event);
    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    std::shared_ptr<engine::display::Image> _img;
    std::shared_ptr<components::QZButton> _pkBtn;
    std::shared_ptr<components::QZButton> _eatBtn;
    std::shared_ptr<engine::display::Image> _descImg;
    std::shared_ptr<engine::display::Image> _priceImg;
    std::shared_ptr<engine::display::Image> _lamianImg;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<engine::text::TextField> _priceTxt;
};

} // namespace qz::ui::displays::pop
