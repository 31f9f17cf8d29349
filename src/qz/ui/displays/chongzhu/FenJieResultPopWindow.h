#pragma once
// The smelt result "熔炼结果" the equipment page opens on the server's reply ("equipFenJieRes"):
// how many pieces were smelted, the items received with their quantities, three to a line, and the
// silver. OK and the frame's close button close it.
//
//   QZPopUpManager::addPopUp(base::make<FenJieResultPopWindow>(reply), true);
//
// Made typed with the reply (an EquipSmeltRes, or an object with its fields), or by name with
// [reply]. An item without a record in its table is named by its id; a reply without `equips`
// counts 0 pieces, one without `items` shows no items.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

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

namespace qz::ui::displays::chongzhu {

class FenJieResultPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* CONTENT_ATLAS = "ui_popupwindow2";

    explicit FenJieResultPopWindow(base::Value res = base::Value());
    ~FenJieResultPopWindow() override;

    // Made by name: [reply].
    void construct(const base::Value& args) override;

    // The text for a reply: "熔炼装备N件\n\n获得：", each item's "name:quantity " with a line break
    // after every third, then "\n银币：" and the silver.
    static std::string text(const base::Value& res);

    const std::shared_ptr<engine::text::TextField>& textField() const { return _text; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _btnOk; }

    void onTrigger(engine::events::Event* event);
    void closeWindow() override;
    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    void dropOk();

    std::shared_ptr<components::QZButton> _btnOk;
    base::Value _res;
    std::shared_ptr<engine::display::Image> _content;
    std::shared_ptr<engine::text::TextField> _text;
};

} // namespace qz::ui::displays::chongzhu
