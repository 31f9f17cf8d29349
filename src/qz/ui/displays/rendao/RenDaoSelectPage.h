#pragma once
// The equip selection page "0505": every ninja-way item the player owns (worn or not, the stored
// "openRenDaoPage"; asked for with 32/1 when none is stored) in a column of RenDaoSelectListRender
// rows under the title bar "txt_huanrendao", one row picked with its radio point. Confirm puts the
// picked item into item slot RenDaoManager::pos of member RoleDataManger::selectRolePos (9/8
// {teamMember, spiritPos, uid}; no reply is awaited) and, picked or not, leaves for the team page's
// ninja-way view ("02", TeamDataManager::curTeamView 1). Every delivery of "openRenDaoPage"
// rebuilds the column, dropping the pick.
//
// Ownership: owns the title bar, the column and the confirm button.
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>

namespace engine::events {
class Event;
}
namespace qz::ui::components {
class QZButton;
class QZTitlePanel;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::rendao {

class RenDaoSelectPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui2_rendao_select_page";

    RenDaoSelectPage();
    ~RenDaoSelectPage() override;

    void setData(std::string_view key, const base::Value& data) override;
    void okFun() {}
    void showList();
    void sureHanlder(engine::events::Event* event);
    void dispose() override;

    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<components::QZButton>& sureBtn() const { return _sureBtn; }

protected:
    void initialize() override;
    void initUI() override;

private:
    std::int32_t _poolid = -1;
    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<components::QZButton> _sureBtn;
};

} // namespace qz::ui::displays::rendao
