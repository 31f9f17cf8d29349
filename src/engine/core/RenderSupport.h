#pragma once
// The render state handed to every render(support, parentAlpha) of the display tree: the
// model-view matrix with its stack, the projection, the blend mode, the render target, the
// clipping (scissor) rectangle, and a pool of quad batches into which single quads and images are
// collected. A batch is drawn with one draw call when the next quad cannot join it or when a
// caller finishes it; the pool and the matrix stack keep their size from frame to frame, so a
// steady frame allocates nothing.
//
// The GPU calls go to the current render context's GPU context (RenderContext::currentContext):
// the driver renders only while it is valid.
//
// Ownership: holds its batches (and through them their GPU buffers) and the render target texture.
#include "base/Matrix.h"
#include "base/Matrix3D.h"
#include "base/Object.h"
#include "base/Point.h"
#include "base/Rectangle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class DisplayObject;
class Quad;
class QuadBatch;
} // namespace engine::display
namespace engine::textures {
class Texture;
}

namespace engine::core {

class RenderSupport : public base::Object {
public:
    RenderSupport();
    ~RenderSupport() override;

    // Releases the GPU buffers of every pooled batch. The support is not used afterwards.
    void dispose();

    // Stage (x, y) maps to clip (-1, 1) and (x + width, y + height) to (1, -1).
    void setOrthographicProjection(double x, double y, double width, double height);

    // Each of these prepends to the model-view matrix: the new transformation applies in the current
    // object's local space, before what the matrix holds.
    void loadIdentity();
    void translateMatrix(double dx, double dy);
    void rotateMatrix(double angle);
    void scaleMatrix(double sx, double sy);
    void prependMatrix(const base::Matrix& matrix);
    void transformMatrix(const display::DisplayObject& object);
    // Saves a copy of the model-view matrix; popMatrix restores the last saved one. A pop without a
    // push raises IllegalOperationError and changes nothing.
    void pushMatrix();
    void popMatrix();
    // Empties the stack and loads the identity.
    void resetMatrix();
    // Prepends the object's transformation to the given matrix.
    static void transformMatrixForObject(base::Matrix& matrix, const display::DisplayObject& object);

    // The model-view followed by the projection, and its 4 x 4 form. Shared scratch: the next call
    // overwrites them.
    const base::Matrix& mvpMatrix();
    const base::Matrix3D& mvpMatrix3D();
    base::Matrix& modelViewMatrix() { return mModelViewMatrix; }
    base::Matrix& projectionMatrix() { return mProjectionMatrix; }

    // Sets the blend factors of the current mode for the alpha mode.
    void applyBlendMode(bool premultipliedAlpha);
    // "auto" keeps the current mode, so a child drawn with "auto" inherits its parent's.
    const std::string& blendMode() const { return mBlendMode; }
    void setBlendMode(std::string_view value);

    // Null draws into the back buffer. Does not finish the current batch.
    const std::shared_ptr<textures::Texture>& renderTarget() const { return mRenderTarget; }
    void setRenderTarget(std::shared_ptr<textures::Texture> target);
    void configureBackBuffer(std::int32_t width, std::int32_t height, std::int32_t antiAlias,
                             bool enableDepthAndStencil);

    // The clipping rectangle in stage coordinates of the current projection; none when there is no
    // clipping (also after an empty rectangle was set). The part of a rectangle that lies outside
    // the target is cut off; one wholly outside clips everything. Does not finish the batch.
    std::optional<base::Rectangle> scissorRectangle() const;
    void setScissorRectangle(const std::optional<base::Rectangle>& rect);

    // Batching across a subtree whose parts lie side by side, such as the rows of a list. Between
    // beginBatchGroup and endBatchGroup (a pair inside an open group counts for nothing), quads and
    // quad batches are kept, each with its area on the target, instead of joining the current batch
    // in drawing order. At the end each part joins the first batch of its state that comes after
    // every batch holding a part it overlaps (areas within a pixel of each other count as
    // overlapping), and the batches are drawn: parts of one texture in many rows draw together, and
    // parts that overlap keep their order, so the picture is the same. A finish inside the group
    // (clipping, filters, render targets) draws what was kept first. No allocation once the kept
    // parts' storage has grown to the group's size.
    void beginBatchGroup();
    void endBatchGroup();
    bool batchGroupOpen() const { return mGroupDepth > 0; }
    // Keeps a quad batch (a flattened sprite's, a text's) in the open group with the current
    // model-view matrix; outside a group the caller draws it itself.
    void groupQuadBatch(const std::shared_ptr<display::QuadBatch>& batch, double parentAlpha,
                        std::string_view blendMode);

    // Adds the quad to the current batch, drawing that batch first when the quad cannot join it.
    void batchQuad(const display::Quad& quad, double parentAlpha,
                   const std::shared_ptr<textures::Texture>& texture = nullptr, std::string_view smoothing = {});
    // Draws the current batch if it holds quads and moves on to the next one.
    void finishQuadBatch();
    // At the start of a frame: matrix reset, blend mode "normal", first batch, draw count 0. The
    // render target and the clipping stay.
    void nextFrame();
    void clear(std::uint32_t rgb = 0, double alpha = 0.0);
    void raiseDrawCount(std::uint32_t value = 1);
    std::int32_t drawCount() const { return mDrawCount; }

    static void setDefaultBlendFactors(bool premultipliedAlpha);
    static void setBlendFactors(bool premultipliedAlpha, std::string_view blendMode = "normal");
    // Clears the whole target: colour 0xRRGGBB with the alpha, depth 1, stencil 0.
    static void clearTarget(std::uint32_t rgb = 0, double alpha = 0.0);

    // For tests and statistics: the pool's size and the index of the batch being filled.
    std::size_t numQuadBatches() const { return mQuadBatches.size(); }
    std::int32_t currentQuadBatchID() const { return mCurrentQuadBatchID; }

private:
    // A part kept by an open group: a quad (with its texture and smoothing) or a quad batch.
    struct GroupPart {
        std::shared_ptr<const base::Object> holder; // keeps the quad or batch until the group draws
        const display::Quad* quad = nullptr;
        const display::QuadBatch* batch = nullptr;
        std::shared_ptr<textures::Texture> texture;
        std::string_view smoothing;
        std::string blendMode;
        double alpha = 1.0;
        base::Matrix modelView;
        base::Rectangle bounds;
        // The state that decides which parts may share a batch.
        const void* base = nullptr;
        bool repeat = false;
        bool tinted = false;
        std::int32_t bucket = 0;
    };
    GroupPart& keepPart();
    // Places the kept parts into batches and draws them; the group stays open.
    void drawGroup();
    // Adds to the current batch, drawing it first on a change of state.
    void addToBatch(const GroupPart& part);
    void drawCurrentBatch();

    base::Matrix mProjectionMatrix;
    base::Matrix mModelViewMatrix;
    base::Matrix mMvpMatrix;
    base::Matrix3D mMvpMatrix3D;
    std::vector<base::Matrix> mMatrixStack; // grows on demand, never shrinks
    std::int32_t mMatrixStackSize = 0;
    std::int32_t mDrawCount = 0;
    std::string mBlendMode;
    std::shared_ptr<textures::Texture> mRenderTarget;
    std::int32_t mRenderTargetWidth = 0;
    std::int32_t mRenderTargetHeight = 0;
    base::Rectangle mScissorRectangle;
    std::vector<std::shared_ptr<display::QuadBatch>> mQuadBatches;
    std::int32_t mCurrentQuadBatchID = 0;
    base::Point sPoint;
    base::Rectangle sRectangle;
    std::int32_t mGroupDepth = 0;
    std::vector<GroupPart> mGroupParts; // grows on demand, never shrinks
    std::size_t mNumGroupParts = 0;
    std::vector<std::size_t> mGroupBuckets; // the first part of each batch of the group
};

} // namespace engine::core
