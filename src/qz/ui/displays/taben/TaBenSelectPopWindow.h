#pragma once
// The seal picker "选择封印" of an open seal slot of a skill: the player's seals of that skill that
// sit on no skill, from the stored skill bag ("SkillBagData", as last stored; not asked for again),
// as TaBenSelectListRender rows, grade A first, then by name, then by slot. One row at most is
// selected; a tap on the selected row clears the choice. Confirm with a choice asks the server to
// put that seal into the slot (6/15 {teamMember, memberPos, suid, tuid, pos}) and closes at once,
// waiting for no reply; confirm without a choice and the close button only close.
//
// The skill detail panel opens it by name with [teamMember, memberPos, suid, pos, skillId]:
//
//   Screens::popUp("TaBenSelectPopWindow", base::Value::array({1, 2, "s1", 1, 21030001}));
//
// Ownership: holds its list and buttons and a texture pool of its own for the seal icons (its
// rows are flattened again once they have loaded), released when it closes.
#include "qz/ui/components/PickerPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine::events {
class Event;
}

namespace qz::ui::displays::taben {

class TaBenSelectPopWindow : public components::PickerPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui3_taben_select_popup";

    TaBenSelectPopWindow(std::int32_t teamMember = 0, std::int32_t memberPos = 0,
                         std::optional<std::string> suid = std::nullopt, std::int32_t pos = 0,
                         std::int32_t skillId = 0);
    ~TaBenSelectPopWindow() override;

    // Made by name: [teamMember, memberPos, suid, pos, skillId].
    void construct(const base::Value& args) override;
    // The handler of both bottom buttons.
    void onTrigger(engine::events::Event* event) override;

    std::int32_t teamMember() const { return _teamMember; }
    std::int32_t memberPos() const { return _memberPos; }
    const std::optional<std::string>& suid() const { return _suid; }
    std::int32_t pos() const { return _pos; }
    std::int32_t skillId() const { return _skillId; }

protected:
    void initialize() override;
    void configUI() override;

private:
    std::int32_t _teamMember = 0;
    std::int32_t _memberPos = 0;
    std::int32_t _pos = 0;
    std::int32_t _skillId = 0;
    std::optional<std::string> _suid;
};

} // namespace qz::ui::displays::taben
