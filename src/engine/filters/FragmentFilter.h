#pragma once
// A filter through which a display object is drawn. Display objects hold one optionally, dispose
// it with themselves and let it draw them in their parent's render pass; the subtree compiler of
// flattened sprites asks it for its output as a quad batch, placed by its mode.
//
// This holds the interface the display tree and the compiler use; the filter passes themselves
// join it with the filter work (until then `compile` gives no output). Only subclasses are made.
#include "base/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::core {
class RenderSupport;
}
namespace engine::display {
class DisplayObject;
class QuadBatch;
} // namespace engine::display

namespace engine::filters {

class FragmentFilter : public base::Object {
public:
    ~FragmentFilter() override;

    // Draws the object through the filter.
    virtual void render(display::DisplayObject& object, core::RenderSupport& support, double parentAlpha);
    // The filter's output for the object as a batch, or null when there is none.
    virtual std::shared_ptr<display::QuadBatch> compile(display::DisplayObject& object);
    // Releases what the filter holds; harmless when repeated.
    virtual void dispose();

    // "above" (the output over the object), "below" (under it) or anything else: the output alone.
    const std::string& mode() const { return mMode; }
    void setMode(std::string_view value) { mMode.assign(value); }

protected:
    FragmentFilter();

private:
    std::string mMode = "replace";
};

} // namespace engine::filters
