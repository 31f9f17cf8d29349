#pragma once
// The overlay of one guide step, on top of the stage (GuideManager puts it there): from the atlas
// "ui_guide", once loaded, a black mask over the stage at alpha 0.3, the ring "circle" (blend
// "add", scale circleScale x u) centred on the control's stage point, the figure "char" (scale u;
// at the left, centred vertically, or at (npcX, npcY) in stage pixels), the speech box
// "textAreaSkin" beside it with the step's text and a GuideArrow pointing at the ring: direction 1
// above it pointing down, 2 below it pointing up, 3 below it turned three quarters; any other
// direction unturned at (0, 0). Order from the bottom: mask, ring, figure, box, text, arrow.
//
// The mask swallows every touch outside the ring; a touch on the ring that ends completes the step
// (GuideManager::finishOneGuide) and plays "btnclick". The closing speech (step 19 of a 20-flag
// sequence, step 23 of any other) has no mask, ring or arrow: touches reach the screen under it
// (figure, box and text take none), whose host finishes it.
//
// Ownership: holds its parts as children; dispose disposes them (the arrow stops its tween).
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::guide {

class GuideArrow;

class GameGuide : public components::QZKitControl {
public:
    static constexpr const char* ATLAS = "ui_guide";

    GameGuide(std::string said, std::int32_t index, double circleX, double circleY, double circleScale,
              std::int32_t arrowDirection, double npcX, double npcY);

    std::int32_t index() const { return _index; }
    const std::string& said() const { return _said; }
    bool isClosingSpeech() const;

    // The parts, once built (null before, and those a closing speech lacks).
    const std::shared_ptr<engine::display::Image>& mask() const { return _mask; }
    const std::shared_ptr<engine::display::Image>& circle() const { return _circle; }
    const std::shared_ptr<engine::display::Image>& figure() const { return _npc; }
    const std::shared_ptr<engine::display::Image>& box() const { return _box; }
    const std::shared_ptr<engine::text::TextField>& text() const { return _text; }
    const std::shared_ptr<GuideArrow>& arrow() const { return _arrow; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onTouchHandler(engine::events::Event* event);

    std::int32_t _index;
    std::string _said;
    double _circleX, _circleY, _circleScale;
    std::int32_t _arrowDirection;
    double _npcX, _npcY;

    std::shared_ptr<engine::display::Image> _mask;
    std::shared_ptr<engine::display::Image> _circle;
    std::shared_ptr<engine::display::Image> _npc;
    std::shared_ptr<engine::display::Image> _box;
    std::shared_ptr<engine::text::TextField> _text;
    std::shared_ptr<GuideArrow> _arrow;
};

} // namespace qz::ui::displays::guide
