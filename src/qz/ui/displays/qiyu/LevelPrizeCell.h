#pragma once
// The level prizes' page of the events hub "04" (atlas "ui_level_prize"): the title panel with the
// explanation over a layered list (LayerScrollContainer) of one LevelPrizeElementRender per entry
// of "Huodong"/"levelPrize", in table order, built from the stored "LevelPrizeData" record each time
// the view is built. Five rows and six gaps fill one page: gap = (H - 5 x 116 units) / 6.
//
// A claim reply the hub hands on ("LevelPrizeGainRes") hides the button of every row of that level;
// "LevelPrizeData" is not looked at. The claim of the last level takes the page out of the hub (the
// events data manager), with no reply for the cell. The rows' pictures share the list's layers: the
// picture layer is flattened and only the button layer takes touches.
//
// Opened alone (not a page of a list), the cell builds at once in the stage width and 700 units.
//
// Ownership: owns its display and the rows of the last list built.
#include "qz/ui/displays/qiyu/HubCell.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::common::layerScrollController {
class LayerScrollContainer;
}

namespace qz::ui::displays::qiyu {

class LevelPrizeElementRender;

class LevelPrizeCell : public HubCell {
public:
    static constexpr const char* ATLAS = "ui_level_prize";

    explicit LevelPrizeCell(bool touchable = false);
    ~LevelPrizeCell() override;

    void setData(std::string_view key, const base::Value& data) override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;
    void updateView();

    // NaN until the first draw.
    double gap() const { return gap_; }
    const std::vector<std::shared_ptr<LevelPrizeElementRender>>& cells() const { return _cells; }
    const std::shared_ptr<common::layerScrollController::LayerScrollContainer>& container() const
    {
        return _layerScrollContainer;
    }
    const std::shared_ptr<engine::display::Image>& titleBg() const { return _titleBg; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void createBagList();
    void dropRows();

    std::shared_ptr<engine::display::Image> _titleBg;
    std::shared_ptr<engine::text::TextField> _titleTxt;
    std::shared_ptr<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    std::vector<std::shared_ptr<LevelPrizeElementRender>> _cells;
    bool cellsMade_ = false;
    double gap_;
};

} // namespace qz::ui::displays::qiyu
