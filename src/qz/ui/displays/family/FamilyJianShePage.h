#pragma once
// The guild donation page ("0511", from the guild home; built anew on every entry). Once its atlas
// is in it builds the background, the description, the ordinary and the gold-ingot donation
// buttons with their experience pictures, the price label ("Banghui"/"contrib"/"1" `yuanbao`, no
// text without the record), the rule with its clouds and the event feed, then asks for today's
// status (34/17).
//
// "familyJianShe": `contrib` is kept; from 1 on both buttons take their "_disable" skins (up and
// down) and stay enabled; the feed shows the events (light rows). "familyJianSheRes" with contrib
// 1 or more: the notice "成功建设家族，家族经验增加了", the greyed skins and the status asked for
// again; contrib 0 does nothing. A donation tap sends 34/12 {"type": kind} while the kept contrib
// is below 1, else shows "你今天已经建设过家族了". Back switches to "0506".
//
// Ownership: owns its pictures, buttons, label and feed.
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::family {

class FamilyJianShePage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui2_family_jianshe_page";
    static constexpr const char* BACK_PAGE = "0506";
    static constexpr const char* DONE_TODAY = "你今天已经建设过家族了";
    static constexpr const char* DONATED = "成功建设家族，家族经验增加了";

    FamilyJianShePage();

    void onTriggeredListener(engine::events::Event* event);

    std::int32_t contrib() const { return _contrib; }
    const std::shared_ptr<components::QZButton>& jiansheBtn() const { return _jiansheBtn; }
    const std::shared_ptr<components::QZButton>& ksjsBtn() const { return _ksjsBtn; }
    const std::shared_ptr<components::QZButton>& backBtn() const { return _backBtn; }
    const std::shared_ptr<components::QZIconLabel>& goldLabel() const { return _goldLabel; }
    const std::shared_ptr<components::QzList>& feed() const { return _jiansheDynamicInfo; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onStatus(const base::Value& value);
    void onResult(const base::Value& value);
    void greyButtons();
    void requestStatus();

    std::int32_t _contrib = 0;
    std::shared_ptr<engine::display::Image> _bgImg;
    std::shared_ptr<engine::display::Image> _descimg;
    std::shared_ptr<engine::display::Image> _exp100;
    std::shared_ptr<engine::display::Image> _exp300;
    std::shared_ptr<components::QZButton> _backBtn;
    std::shared_ptr<components::QZButton> _jiansheBtn;
    std::shared_ptr<components::QZButton> _ksjsBtn;
    std::shared_ptr<components::QZIconLabel> _goldLabel;
    std::shared_ptr<components::QzList> _jiansheDynamicInfo;
};

} // namespace qz::ui::displays::family
