#pragma once
// A filter through which a display object is drawn. Display objects hold one optionally, dispose
// it with themselves and let it draw them in their parent's render pass.
//
// This holds the interface the display tree uses; the filter passes themselves join it with the
// filter work. Only subclasses are made.
#include "base/Object.h"

namespace engine::core {
class RenderSupport;
}
namespace engine::display {
class DisplayObject;
}

namespace engine::filters {

class FragmentFilter : public base::Object {
public:
    ~FragmentFilter() override;

    // Draws the object through the filter.
    virtual void render(display::DisplayObject& object, core::RenderSupport& support, double parentAlpha);
    // Releases what the filter holds; harmless when repeated.
    virtual void dispose();

protected:
    FragmentFilter();
};

} // namespace engine::filters
