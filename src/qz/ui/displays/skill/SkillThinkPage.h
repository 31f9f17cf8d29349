#pragma once
// The skill comprehension page "02010301" (not cached; the top bar TitleInfoUI2 above it): raises
// the target, the skill row left in SkillDataManager::selectThinkSkill, by consuming other skills
// of the bag. It shows the target (icon, name, aptitude and level, one or two effect lines), an
// experience bar that previews what the chosen materials would bring, the material row (a QzList
// of SkillThinkHeadListRender slots: the add marker first, a native QZButton value, then the chosen
// rows; a tap on any slot opens the picker "02010302") and three buttons: close (back to
// thinkFromPage), automatic selection and comprehend.
//
//   ScreenHandOvers::apply("selectThinkSkill", row);   // as the detail panel's comprehend opens it
//   root.swapPage("02010301");
//   // the picker, on confirm: swaps back, then hands the marked rows over
//   page->setSelectSkills(picked);
//
// The limit of the target is think::limit(level, apt), each material adds think::materialValue
// (its level, its apt, its own exp); the preview starts at the target's exp. A hand-over counts
// every row; the automatic selection (the stored bag's rows that are no "ADD_ATTR" skill, of
// aptitude 2 or worse and worn by nobody, lowest level first, then the larger apt) stops at the row
// that reaches the limit. Without a stored bag it only asks for one (6/1); without a row left it
// tells "您已没有A、B和C级忍术，请手动选择！". Comprehend sends 6/22 {teamMember, memberPos, uid,
// consumes: the rows' uids in order} under the busy indicator (also with no material picked).
//
// A page built without a selection shows the ornaments and the description and a disabled
// comprehend; one built with a selection (a hand-over before the atlas was in) shows the cost row
// ("0": no cost request is sent; a "Skill_ProbData" delivery sets it and hides the automatic
// button). "SkillData" (the comprehended skill) updates the target (level, exp, attr and dualAttr
// from table "Skill"), drops the selection and builds the layout again, the old one disposed,
// the material row kept. A target level outside 1-15 gives limit 0 and an empty bar; a material
// level outside 1-16 adds nothing (traced).
//
// The page sets ScreenAtlases' "SkillThinkPage" to its "ui_skill_canwu" (the slots draw from it)
// and forgets it on dispose while it is still its own.
//
// Ownership: owns its controls, the material row and the selection's marker; releases its texture
// pool on dispose.
#include "base/Value.h"
#include "qz/ui/displays/UIWindow.h"
#include "qz/ui/displays/skill/ThinkParts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::player {
class ProbData;
class SkillData;
} // namespace qz::net::data::player
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class QZProgressBar;
class QzList;
class SkillIcon;
} // namespace qz::ui::components
namespace qz::ui::data {
class SkillDataManager;
}

namespace qz::ui::displays::skill {

// The comprehension's counts, as the page and its tests use them.
namespace think {
// The experience a target needs at levels 1 to 15 (before its aptitude factor).
inline constexpr std::array<std::uint32_t, 15> kExpArr{1,    2,    4,    8,    16,    64,    128,  512,
                                                       1024, 2048, 4096, 8192, 16384, 32768, 65536};
// What a material of levels 1 to 16 is worth (before its aptitude factor).
inline constexpr std::array<std::uint32_t, 16> kLvExpArr{1,   2,    4,    8,    16,    32,    96,    224,
                                                         736, 1760, 3808, 7904, 16096, 32480, 65248, 130784};
// The factor of a target's limit: 10 for aptitude 1, 2 for 2, else 1.
std::uint32_t limitFactor(std::int64_t apt);
// The factor of a material's worth: 10, 2, 1, 1 for aptitudes 1 to 4; 0 (worth nothing) for any other.
std::uint32_t materialFactor(std::int64_t apt);
// The limit of a target; 0 for a level outside 1-15.
std::uint32_t limit(std::int64_t level, std::int64_t apt);
// What one material adds: its level's worth times its factor, plus its own exp (32-bit unsigned
// arithmetic); 0 for an aptitude outside 1-4 or a level outside 1-16.
std::uint32_t materialValue(std::int64_t level, std::int64_t apt, std::int64_t exp);
} // namespace think

class SkillThinkPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_skill_canwu";
    static constexpr const char* NO_MATERIAL = "您已没有A、B和C级忍术，请手动选择！";

    SkillThinkPage();
    ~SkillThinkPage() override;

    // A new selection: the rows counted (all, or up to the one reaching the limit), the marker
    // put first, the material row refilled, comprehend enabled.
    void setSelectSkills(const base::Value& skills, bool stopAtLimit = false);
    // The target's limit at that level and aptitude, and the bar drawn.
    void setExp(std::uint32_t level, std::uint32_t apt);
    void touchEventHandle(engine::events::Event* event);
    void imgFlatten();
    void dispose() override;

    const std::shared_ptr<components::QZButton>& thinkBtn() const { return _thinkBtn; }
    const std::shared_ptr<components::QZButton>& closeBtn() const { return _closeBtn; }
    const std::shared_ptr<components::QZButton>& btnAuto() const { return _btnAuto; }
    const std::shared_ptr<components::SkillIcon>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<components::QZIconLabel>& levelLabel() const { return _levelLabel; }
    const std::shared_ptr<components::QZIconLabel>& attrLabel() const { return _attrLabel; }
    const std::shared_ptr<components::QZIconLabel>& attrLabel2() const { return _attrLabel2; }
    const std::shared_ptr<components::QZIconLabel>& txtNeed() const { return txt_need; }
    const std::shared_ptr<components::QZProgressBar>& expBar() const { return _expBar; }
    const std::shared_ptr<components::QzList>& listSkill() const { return _listSkill; }
    const base::Value& skills() const { return _skills; }
    const base::Value& target() const { return _data; }
    std::uint32_t limitValue() const { return _limitValue; }
    std::uint32_t previewValue() const { return _previewValue; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onSkillData(const std::shared_ptr<net::data::player::SkillData>& data);
    void onProbData(const std::shared_ptr<net::data::player::ProbData>& data);
    // The material row made when missing and refilled from the selection.
    void refreshList();
    base::Value countExp(const base::Value& skills, bool stopAtLimit);
    void drawBar();
    void onAutonHand();
    void setThinkEnabled(bool enabled);
    // The selection emptied, its marker disposed.
    void dropSelection();
    // The layout of the last build removed and disposed (the material row stays).
    void removeLayout();
    template <class T>
    std::shared_ptr<T> keep(std::shared_ptr<T> part);

    std::int32_t _poolid = -1;
    std::shared_ptr<components::QZButton> _thinkBtn, _closeBtn, _btnAuto;
    std::shared_ptr<components::SkillIcon> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<components::QZIconLabel> _levelLabel, _attrLabel, _attrLabel2;
    base::Value _data = nullptr;
    // The selection: the add marker (a QZButton) first, then the counted rows; null before any.
    base::Value _skills = nullptr;
    data::SkillDataManager* _handler = nullptr;
    std::shared_ptr<components::QZIconLabel> txt_need;
    std::shared_ptr<components::QZProgressBar> _expBar;
    std::shared_ptr<components::QzList> _listSkill;
    std::uint32_t _limitValue = 0;
    std::uint32_t _previewValue = 0;
    // Everything the build added but the material row, disposed by the next build and by dispose.
    thinkParts::Parts _layout;
};

} // namespace qz::ui::displays::skill
