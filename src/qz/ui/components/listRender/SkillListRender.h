#pragma once
// The rows of the player's skills:
//
// - SkillListRender, one skill of the skill page's list ("0103"): the skill icon, name, grade mark,
//   level, worth, its wearer ("已装备于…"), the main and second attribute, the seal mark and the
//   think button (usable below level 10), which hands the record (its `atlas` cleared) to the skill
//   data manager as selectThinkSkill and opens the comprehension page "02010301". The same record
//   again changes nothing. Pictures from "SkillPage"'s atlas.
// - SkillSelectListRender, one skill of the skill selection page ("0205"), a picker row
//   (PickerRow): the same parts and a radio point, the wearer in red. Every record refills the
//   row. Pictures from "SkillSelectPage"'s atlas.
//
// In both, a tap on the icon opens the skill's details ("忍术信息") and stops the list. The icon,
// grade mark, second attribute and seal mark are made anew for each record, the old ones disposed.
#include "qz/ui/components/listRender/PickerRow.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class SkillIcon;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class SkillListRender : public RecordRow {
public:
    SkillListRender();

    double height() const override;
    // The think button's "triggered".
    void onTrigger(engine::events::Event* event);
    void dispose() override;

    const std::shared_ptr<SkillIcon>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const std::shared_ptr<QZIconLabel>& levelLabel() const { return _levelLabel; }
    const std::shared_ptr<QZIconLabel>& priceTxt() const { return _priceTxt; }
    const std::shared_ptr<QZButton>& strengthBtn() const { return _strengthBtn; }
    const std::shared_ptr<engine::display::Image>& qualityIcon() const { return _qualityIcon; }
    const std::shared_ptr<QZIconLabel>& attLabel() const { return _attLabel; }
    const std::shared_ptr<QZIconLabel>& dualAttLabel() const { return _dualAttLabel; }
    const std::shared_ptr<engine::display::Image>& keyingIcon() const { return _keyingIcon; }

protected:
    void initialize() override;
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    std::shared_ptr<engine::display::DisplayObject> _bg;
    std::shared_ptr<SkillIcon> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _stateTxt;
    std::shared_ptr<engine::display::Image> _qualityLabel;
    std::shared_ptr<QZIconLabel> _levelLabel;
    std::shared_ptr<engine::display::Image> _priceLabel;
    std::shared_ptr<QZIconLabel> _priceTxt;
    std::shared_ptr<QZButton> _strengthBtn;
    std::shared_ptr<engine::display::Image> _qualityIcon;
    std::shared_ptr<QZIconLabel> _attLabel;
    std::shared_ptr<QZIconLabel> _dualAttLabel;
    std::shared_ptr<engine::display::Image> _keyingIcon;
};

class SkillSelectListRender : public PickerRow {
public:
    SkillSelectListRender();

    double width() const override;
    double height() const override;
    void dispose() override;

    const std::shared_ptr<SkillIcon>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const std::shared_ptr<QZIconLabel>& levelLabel() const { return _levelLabel; }
    const std::shared_ptr<QZIconLabel>& priceLabel() const { return _priceLabel; }
    const std::shared_ptr<engine::display::Image>& qualityIcon() const { return _qualityIcon; }
    const std::shared_ptr<QZIconLabel>& attLabel() const { return _attLabel; }
    const std::shared_ptr<QZIconLabel>& attLabel2() const { return _attLabel2; }
    const std::shared_ptr<engine::display::Image>& keyingIcon() const { return _keyingIcon; }

protected:
    void initialize() override;
    void applyData() override;
    QZCell* icon() const override;
    void openDetails() override;
    void makeBackground() override;

private:
    std::shared_ptr<SkillIcon> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _stateTxt;
    std::shared_ptr<engine::display::Image> _qualityTxt;
    std::shared_ptr<QZIconLabel> _levelLabel;
    std::shared_ptr<engine::display::Image> _priceIcon;
    std::shared_ptr<QZIconLabel> _priceLabel;
    std::shared_ptr<engine::display::Image> _qualityIcon;
    std::shared_ptr<QZIconLabel> _attLabel;
    std::shared_ptr<QZIconLabel> _attLabel2;
    std::shared_ptr<engine::display::Image> _keyingIcon;
};

} // namespace qz::ui::components::listRender
