#pragma once
// The guild member list ("0510", from the guild home; built anew on every entry). Once its atlas is
// in it builds the title "txt_familymember", the column headers "成员", "职务", "级别", "竞技排名",
// "贡献", the clouds and separator, the row list and back, then asks for the members (34/4).
//
// - "familyMember": every row replaced, one FamilyMemberCell per member, the viewer's own entry
//   (DataCenter's server and player id) first and the others in the server's order; a list
//   without `members` (or no list at all) removes every row;
// - "familyMemberRes": the first row of that member takes the new post (FamilyMemberCell::
//   updateRank); no such row, nothing.
//
// A tap on a row (FamilyRowTap's rule) closes every strip, opens the row's and lays the list out
// again; the closed strips' parts are disposed on the next frame. Back switches to "0506".
//
// Ownership: owns its title, list, button and rows.
#include "qz/ui/displays/UIWindow.h"
#include "qz/ui/displays/family/FamilyRowTap.h"

#include <memory>
#include <vector>

namespace engine::events {
class Event;
}
namespace kit::controls {
class ScrollContainer;
}
namespace qz::net::data::banghui {
class BanghuiMember;
class ChangeRankRes;
} // namespace qz::net::data::banghui
namespace qz::ui::components {
class QZButton;
class QZTitlePanel;
} // namespace qz::ui::components

namespace qz::ui::displays::family {

class FamilyMemberCell;

class FamilyMemberPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui2_family_member";
    static constexpr const char* BACK_PAGE = "0506";

    FamilyMemberPage();

    void onListHandler(engine::events::Event* event);
    // Takes every row out of the list and adds it again, in order.
    void updateMemberList();
    // Replaces the rows by one per member, in order.
    void addMemberCell(const std::vector<std::shared_ptr<net::data::banghui::BanghuiMember>>& members);
    void onTriggeredListener(engine::events::Event* event);
    void updateMemberRank(const net::data::banghui::ChangeRankRes& res);

    const std::vector<std::shared_ptr<FamilyMemberCell>>& cells() const { return _cells; }
    const std::shared_ptr<kit::controls::ScrollContainer>& memberList() const { return _memberList; }
    const std::shared_ptr<components::QZButton>& backBtn() const { return _backBtn; }
    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    const FamilyRowTap& tap() const { return _tap; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onMembers(const base::Value& value);
    void onRankChanged(const base::Value& value);
    // Disposes the parts of the strips closed before this frame.
    void disposeClosedStrips();

    FamilyRowTap _tap;
    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::shared_ptr<kit::controls::ScrollContainer> _memberList;
    std::shared_ptr<components::QZButton> _backBtn;
    std::vector<std::shared_ptr<FamilyMemberCell>> _cells;
};

} // namespace qz::ui::displays::family
