#pragma once
// The interface root as the game layer calls it. The interface shell's root (`GameUI`) implements
// it; until the shell installs its UiLink, a stand-in does (RecordedUiRoot).
//
// The game handle makes the root through UiLink::makeUiRoot, adds its display object to the game's
// root sprite and asks it to register the page types. Data deliveries look for shown screens on its
// page board. Everything else the game layer asks of the root is here too: page switches, the fight
// pages, the floating shortcut buttons and whether the frame bars show.
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class DisplayObject;
class Sprite;
} // namespace engine::display

namespace qz::game::handlers {

class UiRoot {
public:
    virtual ~UiRoot() = default;

    // The root as a display object (the object itself).
    virtual engine::display::DisplayObject& displayObject() = 0;
    // The page board: the sprite whose children are the pages being shown.
    virtual std::shared_ptr<engine::display::Sprite> stageView() = 0;
    // Fills the page registry.
    virtual void initRegisterUiTypes() = 0;
    // The code of the current page: the page being switched to from the moment the switch begins.
    virtual std::string nowPageIndex() const = 0;
    // Finishes a page switch: called by a page of the current code once it is ready, `cached`
    // true when it came back from the page cache.
    virtual void swapComplete(bool cached) = 0;
    // Switches to the pages registered under `code`. Nothing happens for the current code, a code
    // with no pages, or a page the player may not open yet (that one shows a notice).
    virtual void swapPage(const std::string& code) = 0;
    // Switches to the fight page ("07") and hands it `data` under the key "".
    virtual void createFightView(const base::Value& data) = 0;
    // Switches to the fight result page ("0701") and hands it `data` under the key "".
    virtual void createFightResultView(const base::Value& data) = 0;
    // Opens the leave-a-message pop-up addressed to a player, modal.
    virtual void showLeaveMSGWindow(std::int32_t serverId, std::int32_t playerId, const std::string& playerName) = 0;
    // The floating recharge-rebate button: shown or hidden as the page asks, made when the rebate is
    // open to the player.
    virtual void setCZYLBtnVisble(bool visible) = 0;
    // Makes (true) or removes (false) the floating recharge-rebate button; only on pages "01" and
    // "06".
    virtual void showXsdjBtn(bool show) = 0;
    // Makes the floating user-centre button, once.
    virtual void showEnterBtn() = 0;
    // Whether the frame bars (frame, bottom menu) show: they hide under a full-screen page.
    virtual bool barsShown() const = 0;
};

} // namespace qz::game::handlers
