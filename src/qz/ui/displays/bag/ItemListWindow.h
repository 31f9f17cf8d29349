#pragma once
// What the two list windows of the bag share (LiBaoInfoWindow, BaoXiangInfoWindow): the standard
// frame with the atlas "ui_bag" declared, a bold headline 78 units down, the OK button centred 40
// units above the bottom, a vertical layered list between them whose rows ignore taps, and the
// texture pool of the rows' icons, taken when the window is made and released once when it is
// disposed, whatever took it away (its OK, its close button, a clearing of the pop-ups).
//
// closeWindow disposes the headline, the button and the list, then closes; a list filled after
// that (a deferred drawList) finds none and adds nothing.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::common::layerScrollController {
class LayerScrollContainer;
}

namespace qz::ui::displays::bag {

class ItemListWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    ~ItemListWindow() override;

    void closeWindow() override;
    void dispose() override;

    std::int32_t poolId() const { return _poolId; }
    const std::shared_ptr<engine::text::TextField>& label() const { return _label; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _okBtn; }
    const std::shared_ptr<common::layerScrollController::LayerScrollContainer>& content() const { return _content; }

    // OK: closes (subclasses add to it).
    virtual void onTouchOkHandler(engine::events::Event* event);

protected:
    ItemListWindow();

    void initialize() override;
    // The headline, the OK button and the list at design x `listX`, `listGap` units below the
    // headline's top, as wide as the window less `listRight` units right of it (less 40 units in
    // all when `listRight` is negative).
    void buildParts(const std::string& headline, double listX, double listGap, double listRight);

    std::int32_t _poolId = 0;
    std::shared_ptr<common::layerScrollController::LayerScrollContainer> _content;
    std::shared_ptr<engine::text::TextField> _label;
    std::shared_ptr<components::QZButton> _okBtn;
    std::shared_ptr<engine::textures::TextureAtlas> _libaoAtlas;

private:
    void releasePool();

    bool poolReleased_ = false;
};

} // namespace qz::ui::displays::bag
