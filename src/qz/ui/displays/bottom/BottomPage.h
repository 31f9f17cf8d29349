#pragma once
// The holder of the bottom menu: a plain sprite that the interface root makes once, adds on top of
// itself and shows while the current page is not full-screen. Made, it takes the bar
// (BottomView, from the game handle's instance cache) at the foot of the stage and sets
// Constants::MainBoardHeight, the bottom of the page area, to int(bar y + 25 x uiScale).
#include "engine/display/Sprite.h"

#include <memory>

namespace qz::ui::displays::bottom {

class BottomView;

class BottomPage : public engine::display::Sprite {
public:
    BottomPage();

    const std::shared_ptr<BottomView>& bar() const { return _bottomButons; }
    // The bar's guide step.
    void showGuideView();

    // Disposes the bar, then the sprite.
    void dispose() override;

private:
    void initUI();

    std::shared_ptr<BottomView> _bottomButons;
};

} // namespace qz::ui::displays::bottom
