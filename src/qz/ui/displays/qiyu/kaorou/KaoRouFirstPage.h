#pragma once
// The feast's entrance page, shown while no member is chosen: the background, the invitation and
// the select-member button, which opens the member picker in its feast mode.
#include "qz/ui/components/QZKitControl.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu::kaorou {

class KaoRouFirstPage : public components::QZKitControl {
public:
    KaoRouFirstPage();
    ~KaoRouFirstPage() override;

    void setData(std::string_view, const base::Value&) override {}
    void btnclickHandler(engine::events::Event* event);

    const std::shared_ptr<components::QZButton>& button() const { return _button; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::shared_ptr<engine::display::Image> _bgImg;
    std::shared_ptr<engine::display::Image> _text;
    std::shared_ptr<components::QZButton> _button;
};

} // namespace qz::ui::displays::qiyu::kaorou
