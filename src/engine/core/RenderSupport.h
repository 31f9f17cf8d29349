#pragma once
// The render state handed to every render(support, parentAlpha) of the display tree: the
// model-view matrix with its stack, the projection, the blend mode, and the batching of quads.
//
// This holds the interface the display tree draws through. The quad batching and the GPU state
// (batchQuad, the batch pool, render targets, clipping, blend factors, clearing) join it with the
// batching work; until then finishQuadBatch draws nothing.
#include "base/Matrix.h"
#include "base/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class DisplayObject;
}

namespace engine::core {

class RenderSupport : public base::Object {
public:
    RenderSupport();
    ~RenderSupport() override;

    // Saves a copy of the model-view matrix; popMatrix restores the last saved one. A pop without
    // a push raises IllegalOperationError.
    void pushMatrix();
    void popMatrix();
    // Prepends the object's transformation matrix to the model-view matrix.
    void transformMatrix(const display::DisplayObject& object);

    // "auto" keeps the current mode, so a child drawn with "auto" inherits its parent's.
    const std::string& blendMode() const { return mBlendMode; }
    void setBlendMode(std::string_view value);

    // The model-view matrix followed by the projection. Shared scratch: the next call overwrites it.
    const base::Matrix& mvpMatrix();

    // Draws the pending batch, if any, and moves on to the next one.
    void finishQuadBatch();
    // Counts draw calls made outside the batching.
    void raiseDrawCount(std::uint32_t value = 1);

private:
    base::Matrix mProjectionMatrix;
    base::Matrix mModelViewMatrix;
    base::Matrix mMvpMatrix;
    std::vector<base::Matrix> mMatrixStack; // grows on demand, never shrinks
    std::int32_t mMatrixStackSize = 0;
    std::int32_t mDrawCount = 0;
    std::string mBlendMode;
};

} // namespace engine::core
