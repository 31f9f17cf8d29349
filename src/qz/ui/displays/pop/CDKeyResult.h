#pragma once
// A redeemed gift code ("兑换成功"): the gift pack is in the bag. View switches to the bag page
// "0105" and asks for the bag (5/1); either way the window closes. Opened by the VIP data manager
// once every other pop-up is closed.
#include "qz/ui/components/QZPopupWindow.h"

#include <memory>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::pop {

class CDKeyResult : public components::QZPopupWindow {
public:
    CDKeyResult();
    ~CDKeyResult() override;

    const std::shared_ptr<engine::text::TextField>& text() const { return _text; }
    const std::shared_ptr<components::QZButton>& viewButton() const { return _viewBtn; }

    void onTrigger(engine::events::Event* event);

    void dispose() override;

protected:
    void configUI() override;

private:
    std::shared_ptr<engine::text::TextField> _text;
    std::shared_ptr<components::QZButton> _viewBtn;
};

} // namespace qz::ui::displays::pop
