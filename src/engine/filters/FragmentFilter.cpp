#include "engine/filters/FragmentFilter.h"

namespace engine::filters {

FragmentFilter::FragmentFilter() = default;
FragmentFilter::~FragmentFilter() = default;

void FragmentFilter::render(display::DisplayObject&, core::RenderSupport&, double) {}

void FragmentFilter::dispose() {}

} // namespace engine::filters
