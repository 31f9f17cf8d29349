#pragma once
// The modal overlay the pop-up manager puts behind a pop-up by default: a transparent rectangle
// that draws nothing and catches every touch that falls on it (the engine's hit test ignores
// opacity). It covers (0, 0, 100, 100) in its own space; the manager stretches it over the stage
// by setting its width and height, which scales it as any display object.
#include "engine/display/DisplayObject.h"

#include <cstdint>

namespace kit::core {

class PopUpOverlay : public engine::display::DisplayObject {
public:
    static constexpr double kSide = 100;

    // Black (colour 0) and fully transparent.
    PopUpOverlay();
    ~PopUpOverlay() override;

    // The colour it stands for; with alpha 0 nothing is drawn.
    std::uint32_t color() const { return mColor; }
    void setColor(std::uint32_t value) { mColor = value; }

    base::Rectangle getBounds(const engine::display::DisplayObject* targetSpace) const override;
    // Nothing shows at any opacity the manager gives it.
    void render(engine::core::RenderSupport& support, double parentAlpha) override;

private:
    std::uint32_t mColor = 0;
};

} // namespace kit::core
