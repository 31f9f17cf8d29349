#pragma once
// The comprehension material picker "02010302" (not cached; the top bar TitleInfoUI2 above it): the
// skills of the stored bag that may be consumed for the target (SkillDataManager::selectThinkSkill)
// as SkillThinkSelectElementRender rows in a layered scroll container: not the target, no skill
// wearing a seal, no aptitude switched off in the skills' list setting (entry 4), in the order of
// getSkillLevelUpListData with the order flag (at first the highest apt number first; the order
// button flips it). The player marks rows; the count shows beside the second description. Confirm
// switches to the comprehension page "02010301" and hands the marked rows over in list order
// (SkillThinkPage::setSelectSkills on the page found on stage; nothing when none is).
//
//   root.swapPage("02010302");   // from a slot of the comprehension page's material row
//
// The bag is asked for when the picker is made (6/1) and again at the build when none is stored;
// every delivery of a bag with skills rebuilds the rows unmarked (the filter pop-up, RankPopWindow
// of kind 4, delivers the stored bag again on its confirmation).
//
// Ownership: owns its buttons, count, container and rows; releases its texture pool on dispose.
// The class-wide atlas, count and row number are shared with the rows; only one picker exists at
// a time.
#include "base/Value.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::common::layerScrollController {
class LayerScrollContainer;
}
namespace qz::ui::components {
class QZButton;
}
namespace qz::ui::data {
class SkillDataManager;
}

namespace qz::ui::displays::skill {

class SkillThinkSelectElementRender;

class SkillThinkSelectPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_selectlist";

    // The page's atlas while it is built; the rows draw from it.
    static std::shared_ptr<engine::textures::TextureAtlas> atlas;
    // The rows marked now.
    static std::uint32_t selectCount;
    // The rows of the last build.
    static std::uint32_t skillLength;

    explicit SkillThinkSelectPage(std::int32_t type = NORMAL);
    ~SkillThinkSelectPage() override;

    void createBagList();
    void refreshCountTxt();
    void faceLoadComplete() {}
    void touchEventHandle(engine::events::Event* event);
    void dispose() override;

    const std::shared_ptr<components::QZButton>& okBtn() const { return _okBtn; }
    const std::shared_ptr<components::QZButton>& rankBtn() const { return _rankBtn; }
    const std::shared_ptr<components::QZButton>& selectBtn() const { return _selectBtn; }
    const std::shared_ptr<engine::text::TextField>& countTxt() const { return _countTxt; }
    const std::shared_ptr<common::layerScrollController::LayerScrollContainer>& list() const
    {
        return _layerScrollContainer;
    }
    const std::vector<std::shared_ptr<SkillThinkSelectElementRender>>& cells() const { return _cells; }
    bool isOrder() const { return _isOrder; }
    std::int32_t poolid() const { return _poolid; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onBag(const base::Value& data);
    void confirm();
    void disposeRows();

    std::int32_t _poolid = -1;
    bool _isOrder = true;
    std::shared_ptr<components::QZButton> _okBtn, _rankBtn, _selectBtn;
    std::shared_ptr<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    std::vector<std::shared_ptr<SkillThinkSelectElementRender>> _cells;
    std::shared_ptr<engine::text::TextField> _countTxt;
    data::SkillDataManager* _handle = nullptr;
    base::Value _data = nullptr;
};

} // namespace qz::ui::displays::skill
