#pragma once
// The substitutes' bonus pop-up "属性加成": one row per occupied substitute position of the stored
// line-up ("teamRes"), in position order, each the member's name, "为所有参战队员增加" and the share
// of its attribute that every fighting member receives (TeamDataManager::getSubTeamAddValue), and
// an OK button that closes it. The list scrolls only vertically. It sends nothing.
//
//   QZPopUpManager::addPopUp(base::make<SubTeamPopWindow>(), true);
//
// A row (MemberAttrListRender) reads its member's total attributes from the member bag
// ("RoleBagData"): "攻击：", "血量：", "查克拉：" or "防御：" followed by floor(attribute × share). A
// member the bag does not hold, or an attribute type of none of the four, shows no bonus text. A
// row makes its fields with its first record and keeps their sizes for later ones.
//
// Ownership: owns its button, list and rows; the atlases are the atlas manager's.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/components/QzListRender.h"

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
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::subTeam {

class MemberAttrListRender : public components::QzListRender {
public:
    MemberAttrListRender();

    double width() const override;
    double height() const override;
    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& nameField() const { return _nameTf; }
    const std::shared_ptr<engine::text::TextField>& descField() const { return _descTf; }
    const std::shared_ptr<engine::text::TextField>& bonusField() const { return _atkTf; }
    // The bonus text of a row record (see above).
    static std::string bonusText(const base::Value& record);

protected:
    void applyData() override;

private:
    std::shared_ptr<engine::display::Image> _bgImg;
    std::shared_ptr<engine::text::TextField> _nameTf;
    std::shared_ptr<engine::text::TextField> _descTf;
    std::shared_ptr<engine::text::TextField> _atkTf;
};

class SubTeamPopWindow : public components::QZPopupWindow {
public:
    static constexpr const char* ATLAS = "ui2_tibuduiyuan_pop";

    SubTeamPopWindow();
    ~SubTeamPopWindow() override;

    void closeWindow() override;

    const std::shared_ptr<components::QZButton>& okButton() const { return _btnOk; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }

protected:
    void initialize() override;
    void configUI() override;

private:
    void onClick(engine::events::Event* event);

    std::shared_ptr<components::QZButton> _btnOk;
    std::shared_ptr<components::QzList> _list;
};

} // namespace qz::ui::displays::subTeam
