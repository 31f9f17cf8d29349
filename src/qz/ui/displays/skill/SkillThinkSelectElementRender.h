#pragma once
// One row of the comprehension material picker (SkillThinkSelectPage), a layered row 150 s high of
// its layered scroll container: the plain or the marked background ("list_bg", "list_select"), the
// skill's icon, its name, "已装备于" + the wearer's name when it is worn, the grade
// ("label_quality" and "icon_apt_" + apt), the level, the effect (the mark "icon_" + skillType and
// attr; a second one 100 s to the right, at scale 1, for a row with skillDualType), the price and a
// check box.
//
//   auto row = SkillThinkSelectElementRender::create(record);   // after SkillThinkSelectPage::atlas is set
//   row->setY(i * (row->renderHeight() + QZUtil::numberDPITransPC(5)));
//
// The record is a row of SkillDataManager::getSkillLevelUpListData. A tap on a background or the
// box marks the row while fewer than SkillThinkSelectPage::skillLength rows are marked, or unmarks
// it, keeps SkillThinkSelectPage::selectCount and has the picker on stage show it; a tap on the
// icon opens the skill's detail panel (SkillInfoPanel, by name) and stops the scrolling, marking
// nothing.
#include "base/Value.h"
#include "qz/ui/components/SelectRow.h"

#include <memory>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace qz::ui::components {
class LeafCheckBox;
}

namespace qz::ui::displays::skill {

class SkillThinkSelectElementRender : public components::SelectRow {
public:
    // The row draws from SkillThinkSelectPage::atlas.
    explicit SkillThinkSelectElementRender(base::Value data);

    static std::shared_ptr<SkillThinkSelectElementRender> create(base::Value data);

    // What a tap on the row does: marks it while rows are left, or unmarks it; false when nothing
    // changed.
    bool toggle();

    const std::shared_ptr<engine::text::TextField>& wornText() const { return wornText_; }
    const std::shared_ptr<engine::text::TextField>& attrText() const { return attrText_; }
    const std::shared_ptr<engine::text::TextField>& dualText() const { return dualText_; }

    void initUI() override;

protected:
    void onRowTap() override { toggle(); }
    void onIconTap() override;

private:
    std::shared_ptr<engine::text::TextField> wornText_, attrText_, dualText_;
};

} // namespace qz::ui::displays::skill
