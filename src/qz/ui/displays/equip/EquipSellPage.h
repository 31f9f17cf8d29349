#pragma once
// The equipment selling page "02010203" (not cached; the top bar TitleInfoUI2 above it): the title
// "text_equipsell", an OK button 30 pixels (unscaled) from the right edge, and one
// EquipSellElementRender per piece of the equipment bag of the kind EquipDataManager::selectType
// holds (-1 all), worn pieces too, in a layered scroll container. The player ticks rows; OK sells
// the ticked ones in one request (5/4 {equips: [uid, ...]}) and returns to the bag page "0102".
//
//   ScreenHandOvers::apply("selectType", -1);   // as the bag page's sell button opens it
//   root.swapPage("02010203");
//
// OK walks the rows in list order: the first ticked row of grade 1 or 2 (apt taken as a number)
// asks first ("出售装备" / "队长，是否出售高级装备！", a type-0 notice) and nothing is sent; its
// confirm reads the ticks again, sells every ticked row and returns, its cancel leaves the page as
// it was. OK with nothing ticked, or before any bag was listed, sends nothing and returns. A
// confirm once the page is gone does nothing.
//
// Data: the stored "EquipBagData" at the build, else the bag is asked for (5/1); every delivery of
// a bag with pieces rebuilds the rows unticked; one without pieces keeps the rows shown. The sale's
// answer (its notice and the bag asked again) is the equipment manager's.
//
// Ownership: owns its title, button and list (the list owns the rows); its pictures load in a
// texture pool of its own, released by dispose.
#include "base/Value.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::events {
class Event;
}
namespace qz::ui::common::layerScrollController {
class LayerScrollContainer;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::equip {

class EquipSellElementRender;

class EquipSellPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_selectlist";
    static constexpr const char* CONFIRM_TITLE = "出售装备";
    static constexpr const char* CONFIRM_TEXT = "队长，是否出售高级装备！";
    // The OK button's gap to the stage's right edge, in pixels at every scale.
    static constexpr double OK_RIGHT_MARGIN = 30;

    explicit EquipSellPage(std::int32_t type = NORMAL);
    ~EquipSellPage() override;

    // The rows made again from the last bag given.
    void createBagList();
    // "triggered" of the OK button.
    void onTrigger(engine::events::Event* event);
    // The confirm of the high-grade notice: every ticked row sold, then "0102".
    void sureToSell();
    // The texture pool's completion: nothing.
    void faceLoadComplete() {}

    const std::shared_ptr<components::QZButton>& okBtn() const { return _okBtn; }
    const std::shared_ptr<common::layerScrollController::LayerScrollContainer>& list() const
    {
        return _layerScrollContainer;
    }
    const std::vector<std::shared_ptr<EquipSellElementRender>>& cells() const { return _cells; }
    const base::Value& bagData() const { return _data; }
    std::int32_t poolid() const { return _poolid; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onBag(const base::Value& data);
    // The ticked rows sold and the page left; with `ask`, a ticked high-grade row asks first.
    void sell(bool ask);

    std::shared_ptr<components::QZButton> _okBtn;
    base::Value _data = nullptr;
    std::int32_t _poolid = 0;
    std::shared_ptr<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    std::vector<std::shared_ptr<EquipSellElementRender>> _cells;
};

} // namespace qz::ui::displays::equip
