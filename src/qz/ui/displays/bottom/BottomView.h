#pragma once
// The bottom menu bar. One instance for the run, from the game handle's instance cache
// (GameHandle::getUiFromCache); the interface root gives it the stage's width and BottomPage holds
// it at the foot of the stage. Its height is 100 design units whatever is shown, before and after
// it is built.
//
// Built from the atlas "ui_bottom": the background across the stage, the fixed home button at the
// left, and a horizontally scrolling list of the feature buttons (ButtomListRender rows holding the
// BtnBottomMenuItem buttons themselves), with an arrow at either end hinting at the scroll. The
// contest button ("jizhan", fourth) is listed once the player is above level 1 or holds fragment
// scrolls; a "CanjuanNum" delivery that changes that rule while the bar is built and shown rebuilds
// the list. A touch that ends on a button without having gone more than 10 stage pixels sideways
// plays "bg", selects the fragments' tab 6 and switches to the button's page.
//
// The bar hosts the new-player guide's steps 0, 3, 9, 13 and 22 (18 of a twenty-flag record) on its
// war, store and team buttons; showGuideView shows the first one due (GuideManager::showStep), and
// finishing it opens the button's page.
//
// Ownership: owns its buttons, arrows and list; the list's rows only show the buttons.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include "base/Point.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine::events {
class Event;
}
namespace kit::data {
class ListCollection;
}
namespace qz::ui::components {
class QzList;
}
namespace qz::ui::components::bottomMenu {
class BtnBottomMenuItem;
}

namespace qz::ui::displays::bottom {

class BottomView : public UIWindow, public data::GuideViewCalls {
public:
    using Button = components::bottomMenu::BtnBottomMenuItem;

    static constexpr const char* ATLAS = "ui_bottom";
    static constexpr double BAR_HEIGHT = 100; // design units
    // A touch that goes further sideways than this (stage pixels, not scaled) scrolls.
    static constexpr double TAP_DISTANCE = 10;
    // Scrolled further than this (stage pixels), the left arrow shows.
    static constexpr double SCROLL_HINT = 100;

    BottomView();

    // 100 x uiScale.
    double height() const override;

    // The list's buttons as its data: decides the contest button first.
    std::shared_ptr<kit::data::ListCollection> getDataProvider(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
    // No player: false; above level 1: true; else whether the player holds fragment scrolls.
    static bool checkHaveFireBtn();
    void createList();
    void delList();
    // The list's "scroll": the arrows and the list's place.
    void scrollHandler(engine::events::Event* event);
    // Every button's "touch": tap or scroll.
    void touchEventHandle(engine::events::Event* event);

    // The first guide step due of the bar's, on its button.
    void showGuideView() override;
    void onFinishTeamGuide();
    void onFinishStoreGuide();
    void onFinishLiLianGuide();

    const std::shared_ptr<Button>& indexButton() const { return _indexBtn; }
    const std::shared_ptr<Button>& teamButton() const { return _teamBtn; }
    const std::shared_ptr<Button>& warButton() const { return _warBtn; }
    const std::shared_ptr<Button>& storeButton() const { return _storeBtn; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::display::Image>& leftArrow() const { return _left_arrow; }
    const std::shared_ptr<engine::display::Image>& rightArrow() const { return _right_arrow; }
    bool haveFire() const { return _bHaveFire; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    // "CanjuanNum": the contest-button rule again.
    void onCanjuanNum(const base::Value& count);

    std::shared_ptr<Button> _indexBtn;
    std::shared_ptr<Button> _teamBtn;
    std::shared_ptr<Button> _warBtn;
    std::shared_ptr<Button> _storeBtn;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<engine::display::Image> _left_arrow;
    std::shared_ptr<engine::display::Image> _right_arrow;
    bool _bHaveFire = false;
    std::optional<base::Point> _beginPoint;
    std::int32_t _touchPosId = -1;
};

} // namespace qz::ui::displays::bottom
