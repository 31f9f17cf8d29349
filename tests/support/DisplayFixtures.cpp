#include "support/DisplayFixtures.h"

#include <algorithm>

namespace testing_display {

base::Rectangle Box::getBounds(const engine::display::DisplayObject* targetSpace) const
{
    const base::Matrix m = getTransformationMatrix(targetSpace);
    const base::Point corners[] = {m.transformPoint({0, 0}), m.transformPoint({localWidth, 0}),
                                   m.transformPoint({0, localHeight}), m.transformPoint({localWidth, localHeight})};
    double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const auto& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void Box::render(engine::core::RenderSupport& support, double parentAlpha)
{
    if (onRender) onRender(*this, support, parentAlpha);
}

std::shared_ptr<engine::display::Sprite> namedSprite(const std::string& name)
{
    auto s = base::make<engine::display::Sprite>();
    s->setName(name);
    return s;
}

std::shared_ptr<Box> namedBox(const std::string& name, double w, double h)
{
    auto b = base::make<Box>(w, h);
    b->setName(name);
    return b;
}

} // namespace testing_display
