#pragma once
// The filter and order pop-up of the picking lists ("筛选条件设置", as wide as the stage): it edits
// the data centre's setting of one list kind (qz/ui/data/ListRank.h) in three columns of atlas
// "ui_rank_select": the five kinds, only the one being set labelled live and ticked ("lb_disciple",
// "lb_weapon", "lb_clothes", "lb_fu", "lb_skill"; the others "_disabled", none taking touches),
// the four aptitude switches ("lb_1" ... "lb_4") and the two exclusive order options
// ("lb_rank_down", "lb_rank_up"). Confirming ("text_ok") stores the switches as "1"/"0" per
// aptitude and the order, has the kind's bag data delivered again at once (the open picking page
// rebuilds its list) and closes; the frame's close button drops the changes.
//
//   QZPopUpManager::addPopUp(base::make<RankPopWindow>(4), true);            // the skill pickers
//   Screens::popUp("RankPopWindow", base::Value::array({selectEquipPos}));   // by name
//
// A kind outside 0-4 (the equipment picker's slot before one is chosen is -1) shows every kind box
// disabled; its confirm stores and delivers nothing, traces and only closes.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace qz::ui::components {
class LeafCheckBox;
class PointRadioBox;
} // namespace qz::ui::components

namespace qz::ui::displays::pop {

class RankPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    // The kinds' names in the label images, by kind.
    static constexpr std::array<const char*, 5> KIND_NAMES = {"disciple", "weapon", "clothes", "fu", "skill"};

    explicit RankPopWindow(std::int32_t kind = -1);

    // Made by name: [kind].
    void construct(const base::Value& args) override;

    std::int32_t rankType() const { return _rankType; }
    // The stage's width.
    double width() const override;

    const std::vector<std::shared_ptr<components::LeafCheckBox>>& leftChecks() const { return _leftChecks; }
    const std::vector<std::shared_ptr<components::LeafCheckBox>>& midChecks() const { return _midChecks; }
    const std::vector<std::shared_ptr<components::PointRadioBox>>& rightRadios() const { return _rightRadios; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _okBtn; }
    const std::array<std::shared_ptr<engine::display::Image>, 3>& columns() const { return _attrBg; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void touchEventHandle(engine::events::Event* event);
    void midTouchEventHandle(engine::events::Event* event);
    void rightTouchEventHandle(engine::events::Event* event);
    void confirm();

    std::array<std::shared_ptr<engine::display::Image>, 3> _attrBg;
    std::array<std::shared_ptr<engine::display::Image>, 3> _title;
    std::shared_ptr<components::QZButton> _okBtn;
    std::int32_t _rankType = -1;
    std::vector<std::shared_ptr<components::LeafCheckBox>> _leftChecks;
    std::vector<std::shared_ptr<components::LeafCheckBox>> _midChecks;
    std::vector<std::shared_ptr<components::PointRadioBox>> _rightRadios;
};

} // namespace qz::ui::displays::pop
