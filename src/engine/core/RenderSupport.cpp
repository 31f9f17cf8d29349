/*
 * Gathers quads into batches so that a walk over display objects needs few draw calls. Outside a
 * group a quad goes straight into the batch at mCurrentQuadBatchID, and that batch is drawn when a
 * quad of another state arrives. Inside a group quads are first stored as parts with a copy of the
 * matrix; drawGroup then sorts them into buckets and feeds them to the same batch. A frame starts
 * with nextFrame, which rewinds the pool, and needs finishQuadBatch after its last quad, because
 * adding to a batch does not by itself draw it.
 */
#include "engine/core/RenderSupport.h"

#include "base/Error.h"
#include "engine/core/RenderContext.h"
#include "engine/display/BlendMode.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/utils/Color.h"
#include "engine/utils/MatrixUtil.h"
#include "engine/utils/ScopeExit.h"
#include "platform/gpu/Context3D.h"

namespace engine::core {
namespace {

platform::Context3D& context()
{
    const auto rc = RenderContext::current();
    if (!rc || !rc->context()) throw base::IllegalOperationError("There is no GPU context to draw with");
    return *rc->context();
}

// A clip-space share of the target, kept within it (NaN counts as 0).
double clampUnit(double v)
{
    // The test is negated because comparisons with NaN are false: `v <= 0` would let NaN through
    // to the scissor edges.
    if (!(v > 0)) return 0;
    return v > 1 ? 1 : v;
}

// The axis-aligned area of a rectangle under a matrix.
base::Rectangle transformedBounds(const base::Rectangle& r, const base::Matrix& m)
{
    const double xs[4] = {r.x, r.x + r.width, r.x, r.x + r.width};
    const double ys[4] = {r.y, r.y, r.y + r.height, r.y + r.height};
    double left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < 4; ++i) {
        const double x = m.a * xs[i] + m.c * ys[i] + m.tx;
        const double y = m.b * xs[i] + m.d * ys[i] + m.ty;
        // The first corner seeds all four limits, so an area that does not contain the origin is
        // not stretched to it. A 10 x 20 rectangle at the origin turned by a = 0, b = 1, c = -1, d
        // = 0 gives x = -20, y = 0, width 20, height 10.
        if (i == 0 || x < left) left = x;
        if (i == 0 || x > right) right = x;
        if (i == 0 || y < top) top = y;
        if (i == 0 || y > bottom) bottom = y;
    }
    return {left, top, right - left, bottom - top};
}

// Whether two areas come within a pixel of each other (bilinear sampling reaches that far), or
// either is not a number.
bool nearOrOverlapping(const base::Rectangle& a, const base::Rectangle& b)
{
    // Asks whether some axis separates the two and negates the answer, so a NaN edge counts as
    // overlapping. With a ending at x = 10, a b starting at 11 is apart and one starting at 10.5
    // is near. A needless "near" can cost a draw call but keeps the drawing order.
    return !(a.x + a.width + 1 <= b.x || b.x + b.width + 1 <= a.x || a.y + a.height + 1 <= b.y ||
             b.y + b.height + 1 <= a.y);
}

} // namespace

RenderSupport::RenderSupport() : mBlendMode("normal")
{
    // The pool holds at least one batch from here on; the batching methods index it with
    // mCurrentQuadBatchID without checking.
    mQuadBatches.push_back(base::make<display::QuadBatch>());
    loadIdentity();
    setOrthographicProjection(0, 0, 400, 300);
}

RenderSupport::~RenderSupport() = default;

void RenderSupport::dispose()
{
    for (const auto& batch : mQuadBatches) batch->dispose();
}

// --- Matrices ----------------------------------------------------------------------------------------

void RenderSupport::setOrthographicProjection(double x, double y, double width, double height)
{
    // For (0, 0, 400, 300) the scales are 0.005 and -1/150 and the offsets -1 and 1, so x = 400
    // becomes 2 - 1 = 1 and y = 300 becomes -2 + 1 = -1. Width and height are divisors and must
    // not be zero.
    mProjectionMatrix.setTo(2.0 / width, 0, 0, -2.0 / height, -(2 * x + width) / width, (2 * y + height) / height);
}

void RenderSupport::loadIdentity()
{
    mModelViewMatrix.identity();
}

void RenderSupport::translateMatrix(double dx, double dy)
{
    // Because of prepending, the last call acts on a point first: translateMatrix(10, 0) followed
    // by scaleMatrix(2, 2) takes x = 1 to 2 and then to 12.
    utils::MatrixUtil::prependTranslation(mModelViewMatrix, dx, dy);
}

void RenderSupport::rotateMatrix(double angle)
{
    utils::MatrixUtil::prependRotation(mModelViewMatrix, angle);
}

void RenderSupport::scaleMatrix(double sx, double sy)
{
    utils::MatrixUtil::prependScale(mModelViewMatrix, sx, sy);
}

void RenderSupport::prependMatrix(const base::Matrix& matrix)
{
    utils::MatrixUtil::prependMatrix(mModelViewMatrix, matrix);
}

void RenderSupport::transformMatrix(const display::DisplayObject& object)
{
    utils::MatrixUtil::prependMatrix(mModelViewMatrix, object.transformationMatrix());
}

void RenderSupport::pushMatrix()
{
    // Entries at or above mMatrixStackSize are leftovers of earlier pushes and are overwritten;
    // the vector grows only when the depth exceeds its previous maximum.
    if (mMatrixStack.size() < std::size_t(mMatrixStackSize) + 1) mMatrixStack.emplace_back();
    mMatrixStack[std::size_t(mMatrixStackSize)] = mModelViewMatrix;
    ++mMatrixStackSize;
}

void RenderSupport::popMatrix()
{
    if (mMatrixStackSize == 0) throw base::IllegalOperationError("The matrix stack is empty");
    --mMatrixStackSize;
    mModelViewMatrix = mMatrixStack[std::size_t(mMatrixStackSize)];
}

void RenderSupport::resetMatrix()
{
    mMatrixStackSize = 0;
    loadIdentity();
}

void RenderSupport::transformMatrixForObject(base::Matrix& matrix, const display::DisplayObject& object)
{
    utils::MatrixUtil::prependMatrix(matrix, object.transformationMatrix());
}

const base::Matrix& RenderSupport::mvpMatrix()
{
    // concat changes the matrix it is called on, so it works on a copy and the model-view matrix
    // stays as it was.
    mMvpMatrix = mModelViewMatrix;
    mMvpMatrix.concat(mProjectionMatrix);
    return mMvpMatrix;
}

const base::Matrix3D& RenderSupport::mvpMatrix3D()
{
    utils::MatrixUtil::convertTo3D(mvpMatrix(), mMvpMatrix3D);
    return mMvpMatrix3D;
}

// --- Blending, targets, clipping ---------------------------------------------------------------------

void RenderSupport::applyBlendMode(bool premultipliedAlpha)
{
    setBlendFactors(premultipliedAlpha, mBlendMode);
}

void RenderSupport::setBlendMode(std::string_view value)
{
    if (value != display::BlendMode::AUTO) mBlendMode.assign(value);
}

void RenderSupport::setRenderTarget(std::shared_ptr<textures::Texture> target)
{
    // Quads still waiting in the current batch would be drawn into the new target, so a caller
    // finishes the batch before switching.
    mRenderTarget = std::move(target);
    if (mRenderTarget) {
        context().setRenderToTexture(mRenderTarget->base(), false, 0, 0, 0);
    } else {
        context().setRenderToBackBuffer();
    }
}

void RenderSupport::configureBackBuffer(std::int32_t width, std::int32_t height, std::int32_t antiAlias,
                                        bool enableDepthAndStencil)
{
    // Remembered for setScissorRectangle, which needs the size in pixels while no target texture
    // is set.
    mRenderTargetWidth = width;
    mRenderTargetHeight = height;
    context().configureBackBuffer(width, height, antiAlias, enableDepthAndStencil, false, false);
}

std::optional<base::Rectangle> RenderSupport::scissorRectangle() const
{
    if (mScissorRectangle.isEmpty()) return std::nullopt;
    return mScissorRectangle;
}

void RenderSupport::setScissorRectangle(const std::optional<base::Rectangle>& rect)
{
    if (!rect) {
        mScissorRectangle.setEmpty();
        context().setScissorRectangle(std::nullopt);
        return;
    }
    mScissorRectangle.setTo(rect->x, rect->y, rect->width, rect->height);
    double width = mRenderTargetWidth, height = mRenderTargetHeight;
    if (mRenderTarget) {
        const textures::ConcreteTexture* root = mRenderTarget->root();
        width = root ? double(std::int32_t(root->nativeWidth())) : 0;
        height = root ? double(std::int32_t(root->nativeHeight())) : 0;
    }
    // Each edge is kept inside the target, so a rectangle reaching out of it is cut at its edge and
    // one lying wholly outside becomes an empty clip (nothing drawn), never a negative size.
    sPoint = utils::MatrixUtil::transformCoords(mProjectionMatrix, rect->x, rect->y);
    // Clip space runs from -1 to 1 with y upwards, while the scissor runs from 0 to the target's
    // size with y downwards, hence the reversed sign for y. With a 400 x 300 projection on an 800
    // x 600 target, the rectangle (100, 50, 200, 100) gives left 200, top 100, right 600 and
    // bottom 300.
    const double left = clampUnit((sPoint.x + 1) * 0.5) * width;
    const double top = clampUnit((1 - sPoint.y) * 0.5) * height;
    sPoint = utils::MatrixUtil::transformCoords(mProjectionMatrix, rect->right(), rect->bottom());
    const double right = clampUnit((sPoint.x + 1) * 0.5) * width;
    const double bottom = clampUnit((1 - sPoint.y) * 0.5) * height;
    sRectangle.setTo(left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0);
    context().setScissorRectangle(base::Rectangle{sRectangle.x, sRectangle.y, sRectangle.width, sRectangle.height});
}

// --- Batching ----------------------------------------------------------------------------------------

void RenderSupport::beginBatchGroup()
{
    ++mGroupDepth;
}

void RenderSupport::endBatchGroup()
{
    if (mGroupDepth == 0) return;
    if (mGroupDepth > 1) {
        --mGroupDepth;
        return;
    }
    // Drawn while the group still counts as open. The last batch filled stays undrawn in the pool,
    // so quads that follow the group can still join it.
    drawGroup();
    mGroupDepth = 0;
}

RenderSupport::GroupPart& RenderSupport::keepPart()
{
    // Slots are reused and still carry the values of an earlier part, so the caller must fill in
    // every field but modelView and bucket. The returned reference is valid only until the next
    // call, which may grow the vector.
    if (mGroupParts.size() <= mNumGroupParts) mGroupParts.emplace_back();
    GroupPart& part = mGroupParts[mNumGroupParts++];
    part.modelView = mModelViewMatrix;
    return part;
}

void RenderSupport::groupQuadBatch(const std::shared_ptr<display::QuadBatch>& batch, double parentAlpha,
                                   std::string_view blendMode)
{
    if (batch->numQuads() == 0) return;
    GroupPart& part = keepPart();
    part.holder = batch;
    part.quad = nullptr;
    part.batch = batch.get();
    part.texture = batch->texture();
    part.smoothing = batch->smoothing();
    part.blendMode.assign(blendMode);
    part.alpha = parentAlpha;
    part.bounds = transformedBounds(batch->getBounds(batch.get()), part.modelView);
    // Parts are compared by base texture, so different textures that share one base can go into
    // the same batch.
    part.base = part.texture ? part.texture->base().get() : nullptr;
    part.repeat = part.texture && part.texture->repeat();
    // Without a texture this stays false, so tint does not split untextured parts. With one, a
    // parentAlpha of 0.5 counts as tinted even if the batch itself is not.
    part.tinted = part.texture && (batch->tinted() || parentAlpha != 1.0);
}

void RenderSupport::drawGroup()
{
    // Alpha is left out because it is passed along with each part when that part is added.
    const auto sameState = [](const GroupPart& a, const GroupPart& b) {
        return a.base == b.base && a.repeat == b.repeat && a.tinted == b.tinted && a.smoothing == b.smoothing &&
               a.blendMode == b.blendMode;
    };
    mGroupBuckets.clear();
    for (std::size_t i = 0; i < mNumGroupParts; ++i) {
        GroupPart& part = mGroupParts[i];
        // After every batch holding a part it overlaps, in the first batch of its state.
        std::int32_t after = 0;
        // Finds the highest bucket among earlier parts that this one touches. Comparing buckets
        // first skips area tests that could not raise the result. Example: A has state X, B has
        // state Y and covers A, C has state X. If C touches neither, it joins A in bucket 0; if it
        // touches B, the search starts at 1 and C opens bucket 2.
        for (std::size_t k = 0; k < i; ++k) {
            if (mGroupParts[k].bucket > after && nearOrOverlapping(mGroupParts[k].bounds, part.bounds))
                after = mGroupParts[k].bucket;
        }
        part.bucket = -1;
        // The search includes `after` itself: parts within one bucket are added in their original
        // order, so an overlapping part of equal state can share it.
        for (auto b = std::size_t(after); b < mGroupBuckets.size(); ++b) {
            if (sameState(mGroupParts[mGroupBuckets[b]], part)) {
                part.bucket = std::int32_t(b);
                break;
            }
        }
        if (part.bucket < 0) {
            part.bucket = std::int32_t(mGroupBuckets.size());
            mGroupBuckets.push_back(i);
        }
    }
    for (std::size_t b = 0; b < mGroupBuckets.size(); ++b) {
        // A bucket's entry is the index of the part that opened it, so no earlier part can belong
        // to it.
        for (std::size_t i = mGroupBuckets[b]; i < mNumGroupParts; ++i) {
            if (mGroupParts[i].bucket == std::int32_t(b)) addToBatch(mGroupParts[i]);
        }
    }
    // Let go of what the parts held; their storage stays for the next group.
    for (std::size_t i = 0; i < mNumGroupParts; ++i) {
        mGroupParts[i].holder.reset();
        mGroupParts[i].texture.reset();
    }
    mNumGroupParts = 0;
}

void RenderSupport::addToBatch(const GroupPart& part)
{
    display::QuadBatch& current = *mQuadBatches[std::size_t(mCurrentQuadBatchID)];
    if (part.quad) {
        // Calls drawCurrentBatch rather than finishQuadBatch, which would enter drawGroup again
        // while the group is open.
        if (current.isStateChange(part.quad->tinted(), part.alpha, part.texture.get(), part.smoothing, part.blendMode,
                                  1))
            drawCurrentBatch();
        // The batch is looked up again because drawing moves the index on; `current` would then be
        // the batch just drawn and reset.
        mQuadBatches[std::size_t(mCurrentQuadBatchID)]->addQuad(*part.quad, part.alpha, part.texture, part.smoothing,
                                                                &part.modelView, part.blendMode);
        return;
    }
    if (current.isStateChange(part.batch->tinted(), part.alpha, part.texture.get(), part.smoothing, part.blendMode,
                              part.batch->numQuads()))
        drawCurrentBatch();
    mQuadBatches[std::size_t(mCurrentQuadBatchID)]->addQuadBatch(*part.batch, part.alpha, &part.modelView,
                                                                 part.blendMode);
}

void RenderSupport::batchQuad(const display::Quad& quad, double parentAlpha,
                              const std::shared_ptr<textures::Texture>& texture, std::string_view smoothing)
{
    if (mGroupDepth > 0) {
        // A part outlives this call, so the quad must be kept alive by shared ownership until
        // drawGroup has read it.
        if (auto holder = quad.weak_from_this().lock()) {
            GroupPart& part = keepPart();
            part.holder = std::move(holder);
            part.quad = &quad;
            part.batch = nullptr;
            part.texture = texture;
            // Only the view is stored, so its characters must last until the group is drawn. The
            // blend mode is copied, since mBlendMode may change before then.
            part.smoothing = smoothing;
            part.blendMode = mBlendMode;
            part.alpha = parentAlpha;
            part.bounds = transformedBounds(quad.getBounds(&quad), part.modelView);
            part.base = texture ? texture->base().get() : nullptr;
            part.repeat = texture && texture->repeat();
            part.tinted = texture && (quad.tinted() || parentAlpha != 1.0);
            return;
        }
        drawGroup(); // a quad no shared_ptr holds is drawn now, after what was kept
    }
    // If a group is open here, its parts were drawn just above, so the drawGroup inside
    // finishQuadBatch finds none left.
    if (mQuadBatches[std::size_t(mCurrentQuadBatchID)]->isStateChange(quad.tinted(), parentAlpha, texture.get(),
                                                                      smoothing, mBlendMode, 1))
        finishQuadBatch();
    mQuadBatches[std::size_t(mCurrentQuadBatchID)]->addQuad(quad, parentAlpha, texture, smoothing, &mModelViewMatrix,
                                                            mBlendMode);
}

void RenderSupport::finishQuadBatch()
{
    // The kept parts were submitted before whatever prompted the finish, so they go first. The
    // depth is unchanged and the group goes on collecting.
    if (mGroupDepth > 0) drawGroup();
    drawCurrentBatch();
}

void RenderSupport::drawCurrentBatch()
{
    // Held by its own pointer, since the exit step changes the index and may reallocate the
    // vector.
    const std::shared_ptr<display::QuadBatch> batch = mQuadBatches[std::size_t(mCurrentQuadBatchID)];
    // An empty batch neither counts as a draw call nor uses up a place in the pool.
    if (batch->numQuads() == 0) return;
    {
        // Moved on also when drawing throws, so that no quad is drawn twice.
        const utils::ScopeExit next([&] {
            batch->reset();
            ++mCurrentQuadBatchID;
            ++mDrawCount;
            if (mQuadBatches.size() <= std::size_t(mCurrentQuadBatchID))
                mQuadBatches.push_back(base::make<display::QuadBatch>());
        });
        // Each quad received its model-view matrix and alpha when it was added, so only the
        // projection is passed here, with alpha 1.
        batch->renderCustom(mProjectionMatrix, 1.0, {});
    }
}

void RenderSupport::nextFrame()
{
    // Only the batch being filled can hold quads (a frame that ended by an error).
    mQuadBatches[std::size_t(mCurrentQuadBatchID)]->reset();
    resetMatrix();
    mBlendMode = display::BlendMode::NORMAL;
    // Rewinding the index reuses the batches of the last frame from the first one on.
    mCurrentQuadBatchID = 0;
    mDrawCount = 0;
    // A group left open by a frame that ended by an error is dropped.
    for (std::size_t i = 0; i < mNumGroupParts; ++i) {
        mGroupParts[i].holder.reset();
        mGroupParts[i].texture.reset();
    }
    mNumGroupParts = 0;
    mGroupDepth = 0;
}

void RenderSupport::clear(std::uint32_t rgb, double alpha)
{
    // Quads still waiting in a batch or group are not drawn first; they land on top of the cleared
    // target unless the caller finishes them beforehand.
    clearTarget(rgb, alpha);
}

void RenderSupport::raiseDrawCount(std::uint32_t value)
{
    // Added as unsigned numbers because signed overflow is undefined in C++; 2147483647 plus 1
    // wraps to -2147483648.
    mDrawCount = std::int32_t(std::uint32_t(mDrawCount) + value);
}

void RenderSupport::setDefaultBlendFactors(bool premultipliedAlpha)
{
    setBlendFactors(premultipliedAlpha, display::BlendMode::NORMAL);
}

void RenderSupport::setBlendFactors(bool premultipliedAlpha, std::string_view blendMode)
{
    const display::BlendMode::Factors& factors = display::BlendMode::getBlendFactors(blendMode, premultipliedAlpha);
    context().setBlendFactors(factors.source, factors.destination);
}

void RenderSupport::clearTarget(std::uint32_t rgb, double alpha)
{
    // Colour bytes are scaled to 0..1, so 0xFF8000 becomes 1, about 0.502 and 0. They are not
    // multiplied by the alpha.
    context().clear(utils::Color::getRed(rgb) / 255.0, utils::Color::getGreen(rgb) / 255.0,
                    utils::Color::getBlue(rgb) / 255.0, alpha, 1.0, 0, 0xFFFFFFFF);
}

} // namespace engine::core
