#pragma once
// Founding a guild, opened modal by the create-or-join view: an illustration, the explanation, the
// name field (placeholder "输入家族名(最多5个汉字)", emptied on focus while it still shows it, put back
// on leaving it empty) and the requirement line "需" VIP badge "与" price, both read from
// "Banghui"/"info" (`createReqVip`, `createCost`) when the window is built.
//
// OK checks in this order, telling the first that fails: a name ("请输入家族名称"), the VIP level
// ("VIP等级不足"), the yuanbao ("元宝不足"), the name's length, at most 10 bytes in GB2312
// ("家族名最长为五个汉字"). The placeholder is a name like any other. Then it sends 34/2 {"bangName"}
// with the name as typed and closes at once, before any reply. Without the "info" record the line
// shows neither badge nor price (traced) and both checks compare with 0.
//
// Ownership: owns its pictures, field, label and button; the frame atlas goes back to the atlas
// loader with the window.
#include "qz/ui/components/QZPopupWindow.h"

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
namespace kit::controls {
class TextInput;
}
namespace qz::ui::components {
class QZIconLabel;
}

namespace qz::ui::displays::family {

class FamilyCreatePopWindow : public components::QZPopupWindow {
public:
    static constexpr const char* ATLAS = "ui2_family_create";
    static constexpr const char* TITLE_ATLAS = "ui_title";

    FamilyCreatePopWindow();

    // The longest name, in GB2312 bytes.
    std::int32_t maxChar = 10;
    std::string defaultStr = "输入家族名(最多5个汉字)";

    void focusintEventHandle(engine::events::Event* event);
    void focusoutEventHandle(engine::events::Event* event);
    void onClick(engine::events::Event* event);
    // True for a name of at most maxChar GB2312 bytes; else tells "家族名最长为五个汉字".
    bool validateName(const std::string& name);
    void closeWindow() override;

    const std::shared_ptr<kit::controls::TextInput>& inputTf() const { return _inputTf; }
    const std::shared_ptr<components::QZButton>& btnOk() const { return _btnOk; }
    const std::shared_ptr<engine::display::Image>& vipImage() const { return _vipImage; }
    const std::shared_ptr<components::QZIconLabel>& goldLabel() const { return _goldLabel; }
    const std::string& yuanbaoNum() const { return _yuanbaoNum; }
    const std::string& vipNeed() const { return _vipNeed; }

protected:
    void initialize() override;
    void configUI() override;

private:
    std::shared_ptr<engine::text::TextField> requirementText(const char* text, double x, double y);

    std::shared_ptr<engine::display::Image> _img;
    std::shared_ptr<engine::display::Image> _descbg;
    std::shared_ptr<engine::display::Image> _desc;
    std::shared_ptr<engine::display::Image> _inputbg;
    std::shared_ptr<engine::display::Image> _vipImage;
    std::shared_ptr<components::QZIconLabel> _goldLabel;
    std::shared_ptr<components::QZButton> _btnOk;
    std::shared_ptr<kit::controls::TextInput> _inputTf;
    std::string _yuanbaoNum;
    std::string _vipNeed;
};

} // namespace qz::ui::displays::family
