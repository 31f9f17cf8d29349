#pragma once
// A display object that draws many quads of one state with a single draw call. Flattened sprites
// compile their subtrees into lists of batches.
//
// This holds the interface that flattened sprites use; the quads, the buffers and the drawing
// join it with the batching work. Until then a compile yields no batches and a batch draws nothing.
#include "engine/display/DisplayObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine::display {

class QuadBatch : public DisplayObject {
public:
    QuadBatch();
    ~QuadBatch() override;

    // Compiles the object's subtree into the list, reusing the batches already in it.
    static void compile(DisplayObject& object, std::vector<std::shared_ptr<QuadBatch>>& quadBatches);

    // Draws the batch with the given model-view-projection matrix.
    void renderCustom(const base::Matrix& mvpMatrix, double parentAlpha = 1.0, std::string_view blendMode = {});

    base::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(core::RenderSupport& support, double parentAlpha) override;
};

} // namespace engine::display
