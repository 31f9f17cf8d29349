#pragma once
// The interface root: the one control under the game root that holds every screen. Made once by
// the game handle (through the interface shell's UiLink) and kept for the run.
//
// Layers, bottom to top: the page board (`stageView`, the pages of the current code), the frame
// board (main background, the title background of the home page, the public notice bar), the
// bottom-menu holder (BottomPage), then the floating shortcut buttons. A full-screen page puts the
// page board on top of them all, and hides the frame and the bottom menu.
//
// Start-up: the game handle adds the root and fills the page registry (initRegisterUiTypes). On
// its first addition to the stage the root makes the data centre ready, loads the six shared
// atlases, then publishes them (GameUIAtlases and the fields here), starts the music "bg", builds
// its layers and switches to the login page "00".
//
// A page switch has two halves. swapPage(code) checks the code (current, "0506" behind the guild
// switch, unknown, locked by the player's level), then puts each page registered under the code on
// the page board, hidden: from the page cache, from the game handle's instance cache (`isCache`
// registrations, such as the top bars) or new; and shows the loading indicator. swapComplete,
// which a page of the current code calls once it is ready, takes the other pages off the board
// (into the page cache when their code is cached when left; off only, when they are instance-cache
// pages or the page cache holds them; disposed otherwise), shows the new ones and the bars unless
// the last page is full-screen, and hides the indicator.
//
// The page board takes screen controls only (PageBoard::addPage). Should anything else be put on
// it, the removal pass takes it off and disposes it, and the show pass passes over it.
//
// Two floating buttons go on top of the root: the recharge-rebate button (pages "01" and "06",
// level 2 or more, rebate open) and the user-centre button. Dragged more than 145 design units
// they follow the finger; let go, they glide to the nearer side edge in 0.5 s. A tap asks the
// rebate manager to open its window.
//
// Ownership: owns its boards, the bottom-menu holder and the floating buttons. The notice bar and
// the bottom menu bar are the game handle's single instances.
#include "engine/display/Sprite.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/UiTypeRegistry.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
}
namespace qz::ui::displays::bottom {
class BottomPage;
}

namespace qz::ui {

// The page board: a sprite whose children are the pages shown.
class PageBoard : public engine::display::Sprite {
public:
    // Adds the page on top when `index` is -1, else at that child index.
    void addPage(const std::shared_ptr<components::QZKitControl>& page, std::int32_t index = -1);
    // The child at `index` as a screen control, or null when it is not one.
    std::shared_ptr<components::QZKitControl> pageAt(std::int32_t index) const;
};

class GameUI : public components::QZKitControl, public game::handlers::UiRoot {
public:
    using TextureAtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;
    using ScreenClass = data::UiTypeRegistry::ScreenClass;

    // The shared atlases, loaded before the first page; null until then. The first four are
    // GameUIAtlases' (one place for the interface and the code below it).
    static TextureAtlasPtr& atlas_head();
    static TextureAtlasPtr& atlas_icon();
    static TextureAtlasPtr& atlas_equip();
    static TextureAtlasPtr& atlas_equip_jinglian();
    // The floating buttons' pictures ("ui_czyl_icon").
    static TextureAtlasPtr& atlas_czyl_icon();
    // Never loaded here; stays null.
    static TextureAtlasPtr& atlas_popupwindow2();

    // The six atlases, in the order they are declared.
    static constexpr std::string_view SHARED_ATLASES[] = {"ui_role_head",     "ui_icon",      "ui_equip_icon",
                                                          "ui_icon_jinglian", "ui_czyl_icon", "ui_title"};
    // A floating button follows the finger once it is this far (design units) from it.
    static constexpr double DRAG_DISTANCE = 145;
    // The glide to a side edge, in seconds.
    static constexpr double SNAP_TIME = 0.5;

    explicit GameUI(std::int32_t mode = 0);
    ~GameUI() override;

    // UiRoot.
    engine::display::DisplayObject& displayObject() override { return *this; }
    std::shared_ptr<engine::display::Sprite> stageView() override;
    void initRegisterUiTypes() override;
    std::string nowPageIndex() const override { return _viewIndex; }
    void swapPage(const std::string& code) override;
    void swapComplete(bool cached) override;
    void createFightView(const base::Value& data) override;
    void createFightResultView(const base::Value& data) override;
    void showLeaveMSGWindow(std::int32_t serverId, std::int32_t playerId, const std::string& playerName) override;
    void setCZYLBtnVisble(bool visible) override;
    void showXsdjBtn(bool show) override;
    void showEnterBtn() override;
    bool barsShown() const override;

    // Adds one registration to the page registry (see UiTypeRegistry).
    void registerUiType(std::string_view code, ScreenClass cla, const data::UiTypeOptions& options = {});
    const data::UiTypeRegistry& registry() const { return _uiRegisterDict; }
    // Does nothing.
    void switchMainView(std::int32_t index);

    std::int32_t gameMode() const { return _gameMode; }
    const std::shared_ptr<PageBoard>& pageBoard() const { return _mainBoard; }
    const std::shared_ptr<engine::display::Sprite>& frameBoard() const { return _cashBoard; }
    const std::shared_ptr<displays::bottom::BottomPage>& bottomBoard() const { return bottomBoard_; }
    const std::shared_ptr<engine::display::Image>& titleBackground() const { return _bgImg; }
    const std::shared_ptr<components::QZButton>& xsdjBtn() const { return _xsdjBtn; }
    const std::shared_ptr<components::QZButton>& enterBtn() const { return _enterBtn; }
    // The code whose pages the switch under way puts into the page cache, or "".
    const std::string& cachePage() const { return _cachePage; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;
    // Makes the data centre ready and loads the shared atlases.
    virtual void loadUIAssets();
    // Builds the layers.
    virtual void initView();

    // The floating buttons' touches, and their glide to a side edge.
    void touchHandler(engine::events::Event* event);
    void touchHandler1(engine::events::Event* event);
    void moveBtn(const std::shared_ptr<components::QZButton>& target, double x, double y);
    void moveEnterBtn(const std::shared_ptr<components::QZButton>& target, double x, double y);

private:
    // Drag and tap of one floating button; `onTap` runs for a tap.
    void dragOrTap(engine::events::Event* event, const std::shared_ptr<components::QZButton>& button, bool& moving,
                   std::string_view downSkin, void (GameUI::*onTap)());
    void tapRebate();
    void tapUserCentre();
    std::shared_ptr<components::QZButton> makeFloatingButton(std::string_view upSkin, std::string_view downSkin,
                                                             void (GameUI::*handler)(engine::events::Event*));
    // The page `className` of the directory on the board after a switch to `code`, told `data`.
    void showOnPage(const std::string& code, std::string_view className, const base::Value& data);

    std::shared_ptr<PageBoard> _mainBoard;
    std::shared_ptr<engine::display::Sprite> _cashBoard;
    std::shared_ptr<displays::bottom::BottomPage> bottomBoard_;
    std::string _viewIndex;
    data::UiTypeRegistry _uiRegisterDict;
    std::int32_t _gameMode;
    std::string _cachePage;
    double _swapPageTime = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<components::QZButton> _xsdjBtn;
    std::shared_ptr<components::QZButton> _enterBtn;
    bool _moving = false;
    bool _enterMoving = false;
    std::shared_ptr<engine::display::Image> _bgImg;
};

} // namespace qz::ui
