#pragma once
// The comprehension result page "02010303" (not cached; the top bar TitleInfoUI2 above it): the
// target of SkillDataManager::selectThinkSkill at the top (icon, name, aptitude and level, one or
// two effect lines), below it the level and effects before (left, from the target) and after
// (right, from the delivery "SkillLevelUpData"), and a stamp "result_success" or, for a delivery
// without a record, "result_fail" (the right column then shows the target's values). Before any
// delivery the right column shows only "级". Continue opens the comprehension page "02010301"
// again, close returns to thinkFromPage.
//
//   root.swapPage("02010303");                         // no flow switches here: opened by its code
//   ManagerSupport::deliver("SkillLevelUpData", skill); // a SkillData, or null for a failure
//
// With a second effect the right column's main effect stands 50 s left of the level, the second
// 100 s right of it. A delivery replaces the stamp. Leaving puts SkillDataManager::thinkResultSkill
// back into the stored bag (updateLevelUpSkill) and clears it.
//
// Ownership: owns its controls (each disposed once); releases its texture pool on dispose.
#include "base/Value.h"
#include "qz/ui/displays/UIWindow.h"
#include "qz/ui/displays/skill/ThinkParts.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class SkillIcon;
} // namespace qz::ui::components
namespace qz::ui::data {
class SkillDataManager;
}

namespace qz::ui::displays::skill {

class SkillThinkResultPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_skill_canwu";

    SkillThinkResultPage();
    ~SkillThinkResultPage() override;

    // {skillType, skillTypeName} of an effect type of table "Skill".
    static base::Value getSkillProperty(const std::string& key);
    void touchEventHandle(engine::events::Event* event);
    void imgFlatten();
    void dispose() override;

    const std::shared_ptr<components::QZButton>& thinkBtn() const { return _thinkBtn; }
    const std::shared_ptr<components::QZButton>& closeBtn() const { return _closeBtn; }
    const std::shared_ptr<components::QZIconLabel>& levelLabel() const { return _levelLabel; }
    const std::shared_ptr<components::QZIconLabel>& attrLabel() const { return _attrLabel; }
    const std::shared_ptr<components::QZIconLabel>& attrLabel2() const { return _attrLabel2; }
    const std::shared_ptr<engine::text::TextField>& levelRight() const { return txt_level_right; }
    const std::shared_ptr<components::QZIconLabel>& attrRight() const { return attr_right; }
    const std::shared_ptr<components::QZIconLabel>& attrRight2() const { return attr_right2; }
    const std::shared_ptr<engine::display::Image>& imgResult() const { return img_result; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onLevelUp(const base::Value& data);
    base::Value target() const;
    template <class T>
    std::shared_ptr<T> keep(std::shared_ptr<T> part);

    std::shared_ptr<components::QZButton> _thinkBtn, _closeBtn;
    std::shared_ptr<components::SkillIcon> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<components::QZIconLabel> _levelLabel, _attrLabel, _attrLabel2;
    base::Value _data = nullptr;
    std::int32_t _poolid = -1;
    data::SkillDataManager* _handler = nullptr;
    std::shared_ptr<engine::text::TextField> txt_level_right;
    std::shared_ptr<components::QZIconLabel> attr_right, attr_right2;
    std::shared_ptr<engine::display::Image> img_result;
    // Every part the build added, each disposed once by dispose.
    thinkParts::Parts _parts;
};

} // namespace qz::ui::displays::skill
