#pragma once
// Small concrete display objects for tests of the display tree.
#include "engine/display/DisplayObject.h"
#include "engine/display/Sprite.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_display {

// A leaf that covers the local rectangle (0, 0, width, height). Its render calls `onRender`.
class Box : public engine::display::DisplayObject {
public:
    explicit Box(double w = 10, double h = 10) : localWidth(w), localHeight(h) {}

    base::Rectangle getBounds(const engine::display::DisplayObject* targetSpace) const override;
    void render(engine::core::RenderSupport& support, double parentAlpha) override;

    double localWidth;
    double localHeight;
    std::function<void(Box&, engine::core::RenderSupport&, double)> onRender;
};

// A leaf that leaves render and getBounds to its base, to reach the base's refusal.
class Bare : public engine::display::DisplayObject {};

// A sprite whose name is set at construction, for readable trees.
std::shared_ptr<engine::display::Sprite> namedSprite(const std::string& name);
std::shared_ptr<Box> namedBox(const std::string& name, double w = 10, double h = 10);

} // namespace testing_display
