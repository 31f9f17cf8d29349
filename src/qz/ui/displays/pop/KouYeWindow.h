#pragma once
// The world boss's automatic battle ("托管说明"): its rules with the day's fee (table "WorldBoss",
// record "tuoguan", row "0", `cost`) in all three places, and OK, which calls the opener back
// before closing. Type 0 also has a cancel button, which only closes; any other type centres OK
// alone. Made by name with [showCloseBtn, type, onOk], the callback a function value or null.
#include "base/Callback.h"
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

class KouYeWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    using OkFunc = base::Callback<void()>;

    static constexpr const char* SMALL_ATLAS = "ui_small_popup_window";

    explicit KouYeWindow(bool showCloseBtn = false, std::int32_t type = NORMAL, OkFunc onOk = nullptr);
    ~KouYeWindow() override;

    // Made by name: [showCloseBtn, type, onOk].
    void construct(const base::Value& args) override;

    // The fee of the automatic battle; 0 without its row.
    static std::int32_t fee();
    // The rules with `fee` filled in.
    static std::string rules(std::int32_t fee);

    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<components::QZButton>& exitButton() const { return _btnExit; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _btnOk; }

    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;
    void onTrigger(engine::events::Event* event);

private:
    void dropButton(std::shared_ptr<components::QZButton>& button);

    std::shared_ptr<engine::text::TextField> _desc;
    OkFunc _onOkFun;
    std::shared_ptr<components::QZButton> _btnExit;
    std::shared_ptr<components::QZButton> _btnOk;
    std::int32_t _type;
};

} // namespace qz::ui::displays::pop
