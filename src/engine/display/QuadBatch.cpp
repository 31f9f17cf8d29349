#include "engine/display/QuadBatch.h"

namespace engine::display {

QuadBatch::QuadBatch() = default;
QuadBatch::~QuadBatch() = default;

void QuadBatch::compile(DisplayObject&, std::vector<std::shared_ptr<QuadBatch>>&) {}

void QuadBatch::renderCustom(const base::Matrix&, double, std::string_view) {}

base::Rectangle QuadBatch::getBounds(const DisplayObject* targetSpace) const
{
    // No quads: the origin, in the target space.
    const base::Point origin = getTransformationMatrix(targetSpace).transformPoint({0, 0});
    return {origin.x, origin.y, 0, 0};
}

void QuadBatch::render(core::RenderSupport&, double) {}

} // namespace engine::display
