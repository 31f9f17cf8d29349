#pragma once
// A campaign stage's daily attempts used up ("达到今日挑战次数上限"): how often it was fought today
// and the price of setting the count back to zero, (refreshCount + 1) x 10 yuanbao. From VIP 3 the
// second button resets (when the yuanbao suffice: 4/7 with the stage's chapter and id; otherwise the
// data centre offers the recharge); below, it opens the recharge offers. Either button closes.
// Made by name with [quest], the stage's entry (`challengeTimes`, `refreshCount`, `chapter`, `id`).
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

class QuestTimePopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    // The VIP level from which the count can be reset.
    static constexpr std::int32_t RESET_VIP = 3;

    explicit QuestTimePopWindow(base::Value quest = base::Value());
    ~QuestTimePopWindow() override;

    // Made by name: [quest].
    void construct(const base::Value& args) override;

    // The reset's price in yuanbao: (refreshCount + 1) × 10, held to 0..2147483647.
    std::int32_t cost() const;
    // The text for a player of `vip`.
    std::string message(std::int32_t vip) const;

    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _okBtn; }
    const std::shared_ptr<components::QZButton>& exitButton() const { return _exitBtn; }

    void onTrigger(engine::events::Event* event);
    void dispose() override;

protected:
    void configUI() override;

private:
    std::int32_t field(const char* name) const;

    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<components::QZButton> _okBtn;
    std::shared_ptr<components::QZButton> _exitBtn;
    base::Value _data;
};

} // namespace qz::ui::displays::pop
