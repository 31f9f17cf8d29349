#pragma once
// The lucky cat's answer to an offering: "招财猫感受到了你的虔诚，将你献上的" + cost + "元宝变成了" +
// ybCount + "元宝！", with the cat and its flower, the caption, the gold mark and the received
// amount in red digits. OK closes. Made by name with [result], a ZhaoCaiResult (or an object with
// its `cost` and `ybCount`).
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::pop {

class ZhaoCaiResultWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_zhaocai_result";
    static constexpr const char* NUMBER_ATLAS = "ui_number";

    explicit ZhaoCaiResultWindow(base::Value result = base::Value());
    ~ZhaoCaiResultWindow() override;

    // Made by name: [result].
    void construct(const base::Value& args) override;

    // The text for a result.
    static std::string message(const base::Value& result);

    const std::shared_ptr<engine::text::TextField>& text() const { return _text; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _okBtn; }
    // The received amount's digits.
    const std::shared_ptr<engine::display::DisplayObject>& digits() const { return _digits; }

    void okHandler(engine::events::Event* event);
    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    base::Value _data;
    std::shared_ptr<engine::text::TextField> _text;
    std::shared_ptr<components::QZButton> _okBtn;
    std::shared_ptr<engine::display::DisplayObject> _digits;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _parts;
};

} // namespace qz::ui::displays::pop
