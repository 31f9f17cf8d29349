#pragma once
// The month-card recharge hint ("提示"), opened by the month-card cell for a card not yet within
// reach: "已充值 " + consume + "元宝，再充值" + need + "元宝\n可购买" + price + "元月卡.". Pay opens
// the recharge offers and closes; exit only closes. Made typed or by name with [status, price,
// need], the status a MonthCardHuodongQueryRes (or an object with its `consume`).
#include "base/Value.h"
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

namespace qz::ui::displays::pop {

class MonthCardPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    explicit MonthCardPopWindow(base::Value status = base::Value(), std::int32_t price = 0, std::int32_t need = 0);
    ~MonthCardPopWindow() override;

    // Made by name: [status, price, need].
    void construct(const base::Value& args) override;

    // The message for the status, the card's price and the ingots still needed.
    static std::string message(const base::Value& status, std::int32_t price, std::int32_t need);

    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _okBtn; }
    const std::shared_ptr<components::QZButton>& exitButton() const { return _exitBtn; }

    void onTrigger(engine::events::Event* event);

    void dispose() override;

protected:
    void configUI() override;

private:
    base::Value _data;
    std::int32_t _type;
    std::int32_t _need;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<components::QZButton> _okBtn;
    std::shared_ptr<components::QZButton> _exitBtn;
};

} // namespace qz::ui::displays::pop
