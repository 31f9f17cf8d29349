#pragma once
// The gem page "0517" (not cached): the inlay tab (GemstoneXiangQianPanel) and the merge tab
// (GemLevelUpPanel), each built afresh when its tab is chosen, and a back button to the page
// EquipDataManager::equipOperateFromPage holds ("0102" by default). Opening asks for the stone bag
// (5/11) before any tab exists.
//
// Replies: "baoshiOpenRes" goes to the merge panel only; an inlay or removal reply
// ("baoshiXiangQianRes", "baoshiChaiChuRes") reaches EquipDataManager::updateEquipData (and so the
// stored equipment bag and equipXiangQianData) on either tab, then the inlay panel's updateView
// while that tab is shown, then asks for the stone bag again.
//
// Ownership: owns its tab bar, back button and the shown panel.
#include "qz/game/dataCenter/managers/ManagerRecords.h"
#include "qz/ui/displays/UIWindow.h"

#include <memory>

namespace engine::display {
class Sprite;
}
namespace engine::events {
class Event;
}
namespace qz::ui::components {
class QZButton;
class QZTitlePanel;
} // namespace qz::ui::components

namespace qz::ui::displays::baoshi {

class GemstonePage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui2_baoshi_page";

    GemstonePage();
    ~GemstonePage() override;

    void tabBar_changeHandler();
    void onclick(engine::events::Event* event);

    const std::shared_ptr<components::QZTitlePanel>& titlePanel() const { return _title; }
    const std::shared_ptr<components::QZButton>& backBtn() const { return _backBtn; }
    const std::shared_ptr<engine::display::Sprite>& currentView() const { return _currentView; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onStoneBag(const base::Value& bag);
    void onEquipReply(const game::dataCenter::managers::Rec<net::data::player::EquipData>& equip);

    std::shared_ptr<components::QZTitlePanel> _title;
    std::shared_ptr<components::QZButton> _backBtn;
    std::shared_ptr<engine::display::Sprite> _currentView;
};

} // namespace qz::ui::displays::baoshi
