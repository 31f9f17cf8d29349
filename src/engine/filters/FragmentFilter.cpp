#include "engine/filters/FragmentFilter.h"

#include "engine/display/QuadBatch.h"

namespace engine::filters {

FragmentFilter::FragmentFilter() = default;
FragmentFilter::~FragmentFilter() = default;

void FragmentFilter::render(display::DisplayObject&, core::RenderSupport&, double) {}

std::shared_ptr<display::QuadBatch> FragmentFilter::compile(display::DisplayObject&)
{
    return nullptr;
}

void FragmentFilter::dispose() {}

} // namespace engine::filters
