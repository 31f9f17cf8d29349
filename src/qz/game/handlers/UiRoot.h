#pragma once
// The interface root as the game layer calls it. The interface shell's root (`GameUI`) implements
// it; until the shell installs its UiLink, a stand-in does (RecordedUiRoot).
//
// The game handle makes the root through UiLink::makeUiRoot, adds its display object to the game's
// root sprite and asks it to register the page types. Data deliveries look for shown screens on its
// page board.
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
};

} // namespace qz::game::handlers
