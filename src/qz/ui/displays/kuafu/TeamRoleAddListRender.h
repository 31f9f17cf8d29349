#pragma once
// One hero of the member picker (TeamRoleAddExpPopWindow), on the hero pickers' row
// (SelectRoleListRender, without a guide step): head, name, grade, level, worth, "已出战" for a
// hero of the line-up, and the radio point of the selection. A feast row shows the potential the
// tea gave in place of the worth ("已加潜力：N/M"); a training row shows what the next training
// level needs ("需N个真实之水", "已达上限" past level 9). A tap on the head opens the hero's details;
// a tap elsewhere selects the row, or clears the selection when it is the one selected.
//
// The pictures come from the record's `atlas` (the picker's "ui_selectlist"); the background is
// as wide as the stage less 60 units.
#include "qz/ui/components/listRender/SelectRoleListRender.h"

#include <memory>

namespace engine::text {
class TextField;
}

namespace qz::ui::displays::kuafu {

class TeamRoleAddListRender : public components::listRender::SelectRoleListRender {
public:
    TeamRoleAddListRender();

    double width() const override;
    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& qianliTxt() const { return _qianliTxt; }
    const std::shared_ptr<engine::text::TextField>& hamayouTf() const { return _hamayouTf; }

protected:
    void applyData() override;
    void makeBackground() override;

private:
    // The feast and training lines, once.
    void createOwnUI();

    std::shared_ptr<engine::text::TextField> _qianliTxt;
    std::shared_ptr<engine::text::TextField> _hamayouTf;
};

} // namespace qz::ui::displays::kuafu
