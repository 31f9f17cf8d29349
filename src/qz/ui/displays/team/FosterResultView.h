#pragma once
// The training result view "01010102" (with the top bar TitleInfoUI2): the role data manager
// switches here on the training reply and delivers it under "RoleTrainRes" {potential, item_count,
// train_delta}. The member is the row in RoleDataManger::selectRole, as on the training page: its
// four attributes before (left panel) and after the change (right panel, each change beside its
// figure, green from 1 up, red below), its potential and the scrolls left ("53" until a reply is
// shown). A reply is kept whenever it comes and shown once the view is built and on the stage; at
// its build the view also shows the data store's last "RoleTrainRes".
//
// Accept writes the reply into selectRole at once (qianli = potential, each attribute + its
// change), confirms it (8/3 {role_id}; the confirmation's reply is not read) and goes back to the
// training page "01010101"; cancel goes back and changes nothing. With no reply kept accept only
// goes back; with no member (selectRole empty) the view shows its frame and buttons, traces it and
// sends nothing.
//
// Ownership: owns its controls; releases its texture pool on dispose.
#include "qz/game/dataCenter/managers/ManagerRecords.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::player {
class RoleTrainRes;
}
namespace qz::ui::components {
class AttrIconLabelList;
class QZButton;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class MemberBlock;

class FosterResultView : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_foster";

    explicit FosterResultView(std::int32_t type = NORMAL);
    ~FosterResultView() override;

    void touchEventHandle(engine::events::Event* event);
    void imgFlatten();
    void createFromCache() override;
    void dispose() override;

    const std::shared_ptr<components::QZButton>& acceptBtn() const { return _acceptBtn; }
    const std::shared_ptr<components::QZButton>& closeBtn() const { return _closeBtn; }
    const std::shared_ptr<MemberBlock>& member() const { return _member; }
    const std::shared_ptr<engine::text::TextField>& qianliTxt() const { return _qianliTxt; }
    const std::shared_ptr<engine::text::TextField>& danCountTxt() const { return _danCountTxt; }
    const std::shared_ptr<components::AttrIconLabelList>& attrLeft() const { return _attrLeft; }
    const std::shared_ptr<components::AttrIconLabelList>& attrRight() const { return _attrRight; }
    // The last reply delivered, or null.
    const game::dataCenter::managers::Rec<net::data::player::RoleTrainRes>& reply() const { return _data; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onReply(const base::Value& data);
    // The kept reply into the view, when it is built and on the stage.
    void showReply();
    void accept();

    std::int32_t _poolid = -1;
    std::shared_ptr<components::QZButton> _acceptBtn;
    std::shared_ptr<components::QZButton> _closeBtn;
    std::shared_ptr<MemberBlock> _member;
    std::shared_ptr<engine::text::TextField> _qianliTxt;
    std::shared_ptr<engine::text::TextField> _danCountTxt;
    std::shared_ptr<components::AttrIconLabelList> _attrLeft;
    std::shared_ptr<components::AttrIconLabelList> _attrRight;
    game::dataCenter::managers::Rec<net::data::player::RoleTrainRes> _data;
};

} // namespace qz::ui::displays::team
