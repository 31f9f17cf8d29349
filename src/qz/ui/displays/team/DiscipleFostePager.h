#pragma once
// The training page "01010101" (with the top bar TitleInfoUI2): one member trains (修炼) with
// training scrolls (item 25070001), in two of the four modes with ingots too, and the server's
// reply opens the result view "01010102". The member is the row the member list's training button
// left in RoleDataManger::selectRole (role_id, name, level, quality, total_attr, qianli); the page
// shows it with its potential, its four attributes and the scrolls the bag holds, read when the
// page is built or shown again.
//
// Modes, their group index the mode number: 0 one training (5 scrolls), 1 ten (50), 2 one with 1
// ingot, 3 ten with 10 ingots; 1 and 3 are offered from player level 15 (two rows), below it 0 and
// 2 share one row. The training button remembers the mode for the run (selectIndex, also when it
// refuses), refuses with "亲，没有足够的修炼卷轴了" when the scrolls shown are too few, has the data
// centre check the ingots of modes 2 and 3 (its recharge prompt, nothing sent) and sends 8/2
// {role_id, type, cnt}. A remembered mode the level does not offer falls back to mode 0. Exit
// goes to "0101". "RoleData" of the member, on the stage, shows its attributes and potential.
//
// Without a member (selectRole empty) the frame and the buttons show, the page traces it, and the
// training button sends nothing.
//
// Ownership: owns its controls and the radio group; releases its texture pool on dispose.
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstdint>
#include <memory>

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
class Radio;
}
namespace kit::core {
class ToggleGroup;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class MemberBlock;

class DiscipleFostePager : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_foster";
    static constexpr std::int32_t SCROLL_ITEM = 25070001;
    static constexpr std::int32_t FOUR_MODES_LEVEL = 15;
    static constexpr const char* NO_SCROLLS = "亲，没有足够的修炼卷轴了";

    // The mode of the last training asked for, kept for the run.
    static std::int32_t selectIndex();
    static void setSelectIndex(std::int32_t value);

    // A mode's request and needs.
    struct Mode {
        std::int32_t type; // 1 from mode 2 on
        std::int32_t cnt;  // 10 for the odd modes
        std::int32_t scrolls;
        std::int32_t ingots;
    };
    static Mode mode(std::int32_t index);

    DiscipleFostePager();
    ~DiscipleFostePager() override;

    void touchEventHandle(engine::events::Event* event);
    void radioGroup_changeHandler(engine::events::Event* event);
    void imgFlatten();
    void createFromCache() override;
    void dispose() override;

    const std::shared_ptr<components::QZButton>& fosterBtn() const { return _fosterBtn; }
    const std::shared_ptr<components::QZButton>& closeBtn() const { return _closeBtn; }
    const std::shared_ptr<MemberBlock>& member() const { return _member; }
    const std::shared_ptr<components::QZIconLabel>& hpLab() const { return _hpLab; }
    const std::shared_ptr<components::QZIconLabel>& attackLab() const { return _attackLab; }
    const std::shared_ptr<components::QZIconLabel>& defineLab() const { return _defineLab; }
    const std::shared_ptr<components::QZIconLabel>& mpLab() const { return _mpLab; }
    const std::shared_ptr<engine::text::TextField>& attrTxt() const { return _attrTxt; }
    const std::shared_ptr<engine::text::TextField>& danTxt() const { return _danTxt; }
    const std::shared_ptr<kit::core::ToggleGroup>& radioGroup() const { return _radioGroup; }
    const std::array<std::shared_ptr<kit::controls::Radio>, 4>& radios() const { return _radios; }
    // The ingot labels "1" and "10".
    const std::shared_ptr<components::QZIconLabel>& ingots1() const { return _gold1; }
    const std::shared_ptr<components::QZIconLabel>& ingots10() const { return _gold10; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onRoleData(const base::Value& data);
    // The member now in selectRole, and the scroll count of the bag, into the page.
    void fill();
    void showAttributes(const base::Value& attr, const base::Value& potential);
    // The remembered mode, or mode 0 where the level does not offer it.
    std::int32_t offeredIndex() const;
    void train();

    std::int32_t _poolid = -1;
    std::shared_ptr<components::QZButton> _fosterBtn;
    std::shared_ptr<components::QZButton> _closeBtn;
    std::shared_ptr<engine::display::Image> _title;
    std::shared_ptr<MemberBlock> _member;
    std::shared_ptr<components::QZIconLabel> _hpLab, _attackLab, _defineLab, _mpLab;
    std::shared_ptr<engine::text::TextField> _attrTxt;
    std::shared_ptr<engine::text::TextField> _danTxt;
    std::shared_ptr<kit::core::ToggleGroup> _radioGroup;
    std::array<std::shared_ptr<kit::controls::Radio>, 4> _radios;
    std::shared_ptr<components::QZIconLabel> _gold1, _gold10;
};

} // namespace qz::ui::displays::team
