#pragma once
// Post-processes one display object with GPU fragment programs: the object is drawn into a
// texture, one or more passes of the filter's programs run over it, and the result is drawn where
// the object is: in its place ("replace"), over it ("above") or under it ("below"). The output can
// also be kept as a cached quad batch, so that the passes run once for a static picture.
//
// A display object holds at most one filter; its parent hands the drawing of the object to the
// filter's `render`, and the subtree compiler of flattened sprites asks for its output with
// `compile`. Only subclasses are made: they supply the effect.
//
// What a subclass supplies:
// - createPrograms(): makes its programs, usually with assembleShader. Called before the first
//   pass on each GPU context (the first drawing, and again after every new context).
// - activate(pass, context, texture): called once per pass right before the draw call, after the
//   base has bound the input texture to sampler baseTextureID, the model-view-projection matrix to
//   vertex registers from mvpConstantID (four of them), the positions to attribute vertexPosAtID
//   and the texture coordinates to attribute texCoordsAtID. It sets its program and whatever
//   constants and textures the pass needs.
// - deactivate(pass, context, texture): right after the draw call, undoes what activate set.
// It may set the number of passes, margins, offsets, mode, resolution and the four ids.
//
// Passes: pass i reads pass texture i mod 2 and, unless it is the last, writes texture (i + 1) mod
// 2; the last pass writes the screen (or the cache texture). One pass needs one pass texture, more
// need two. The area drawn is the object's bounds on the stage (cut to the stage unless caching),
// grown by the margins, and by one pixel more on each side when the resolution is not 1, then
// grown right and down to power-of-two pixel sizes. Pass textures are kept while that size stays.
//
// Filters do not nest: a filtered object inside another filtered object raises
// IllegalOperationError when drawn. Whatever a drawing throws, the render support is left drawing
// to the back buffer with its projection and matrix stack as they were.
//
// A new GPU context drops the buffers and pass textures (they went with the old one), rebuilds the
// programs and asks for a new cache where there was one.
//
// Ownership: owns its pass textures, its quad's GPU buffers and the cached batch with its texture.
// Listens to the current render context for new GPU contexts without keeping itself alive.
#include "base/Matrix.h"
#include "base/Object.h"
#include "base/Rectangle.h"
#include "engine/utils/VertexData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Context3D;
class IndexBuffer3D;
class Program3D;
class VertexBuffer3D;
} // namespace platform
namespace engine::core {
class RenderContext;
class RenderSupport;
} // namespace engine::core
namespace engine::display {
class DisplayObject;
class QuadBatch;
class Stage;
} // namespace engine::display
namespace engine::textures {
class Texture;
}

namespace engine::filters {

class FragmentFilter : public base::Object {
public:
    // Pass textures and the output use premultiplied alpha.
    static constexpr bool PMA = true;
    // Places the quad with vc0 to vc3 and hands the texture coordinates (va1) to the fragment program.
    static constexpr std::string_view STD_VERTEX_SHADER = "m44 op, va0, vc0 \nmov v0, va1      \n";
    // Copies the input texture.
    static constexpr std::string_view STD_FRAGMENT_SHADER = "tex oc, v0, fs0 <2d, clamp, linear, mipnone>";

    ~FragmentFilter() override;

    // Releases the quad's buffers, the pass textures and the cache. Repeatable; the filter may draw
    // again afterwards, and then makes its programs again (a subclass releases them here).
    virtual void dispose();

    // Draws the object through the filter, in the support's current space (the object's own).
    virtual void render(display::DisplayObject& object, core::RenderSupport& support, double parentAlpha);
    // The filter's output for the object as a batch in the object's own space: the cache when there
    // is one, else drawn now with a render support of its own (an empty batch when the bounds are
    // empty). Error "Filtered object must be on the stage." when the object has no stage.
    virtual std::shared_ptr<display::QuadBatch> compile(display::DisplayObject& object);

    // Asks for the output to be cached on the next render (dropping the cache there is).
    void cache();
    // Drops the cache and any request for one.
    void clearCache();
    // A cache exists or is requested.
    bool isCached() const { return mCache != nullptr || mCacheRequested; }

    // Texture resolution relative to the stage. A value of 0 or less (or NaN): ArgumentError
    // "Resolution must be > 0", and the resolution stays.
    double resolution() const { return mResolution; }
    void setResolution(double value);
    // "above" (the output over the object), "below" (under it) or anything else: the output alone.
    const std::string& mode() const { return mMode; }
    void setMode(std::string_view value) { mMode.assign(value); }
    // Displacement of the output on the stage.
    double offsetX() const { return mOffsetX; }
    void setOffsetX(double value) { mOffsetX = value; }
    double offsetY() const { return mOffsetY; }
    void setOffsetY(double value) { mOffsetY = value; }
    // Extra space around the object's bounds, in stage units.
    double marginX() const { return mMarginX; }
    void setMarginX(double value) { mMarginX = value; }
    double marginY() const { return mMarginY; }
    void setMarginY(double value) { mMarginY = value; }
    // A value below 1 draws as one pass.
    std::int32_t numPasses() const { return mNumPasses; }
    void setNumPasses(std::int32_t value) { mNumPasses = value; }
    std::int32_t vertexPosAtID() const { return mVertexPosAtID; }
    void setVertexPosAtID(std::int32_t value) { mVertexPosAtID = value; }
    std::int32_t texCoordsAtID() const { return mTexCoordsAtID; }
    void setTexCoordsAtID(std::int32_t value) { mTexCoordsAtID = value; }
    std::int32_t baseTextureID() const { return mBaseTextureID; }
    void setBaseTextureID(std::int32_t value) { mBaseTextureID = value; }
    std::int32_t mvpConstantID() const { return mMvpConstantID; }
    void setMvpConstantID(std::int32_t value) { mMvpConstantID = value; }

    // For tests and statistics: the pass textures held (none, one or two) and the cached batch.
    const std::vector<std::shared_ptr<textures::Texture>>& passTextures() const { return mPassTextures; }
    const std::shared_ptr<display::QuadBatch>& cachedBatch() const { return mCache; }

protected:
    // numPasses below 1: ArgumentError "At least one pass is required."; a resolution of 0 or less
    // as for setResolution.
    explicit FragmentFilter(std::int32_t numPasses = 1, double resolution = 1.0);

    // Makes the subclass's programs on the current GPU context. The base raises Error "Method has to
    // be implemented in subclass!".
    virtual void createPrograms();
    // Sets the program and constants of one pass. The base raises the same Error.
    virtual void activate(std::int32_t pass, platform::Context3D& context,
                          const std::shared_ptr<textures::Texture>& texture);
    // Undoes what activate set. The base does nothing.
    virtual void deactivate(std::int32_t pass, platform::Context3D& context,
                            const std::shared_ptr<textures::Texture>& texture);

    // A program of the two texts on the current GPU context; an empty text stands for the standard
    // one. Text that does not assemble: Error with the assembler's message. Without a context:
    // MissingContextError.
    static std::shared_ptr<platform::Program3D> assembleShader(std::string_view fragmentShader = {},
                                                               std::string_view vertexShader = {});
    // The pass texture that pass `pass` reads: entry pass mod 2.
    const std::shared_ptr<textures::Texture>& getPassTexture(std::int32_t pass) const;

private:
    // Draws the passes: to the screen (null result) or into a new cache texture, returned as a batch
    // in the object's space.
    std::shared_ptr<display::QuadBatch> renderPasses(display::DisplayObject& object, core::RenderSupport& support,
                                                     double parentAlpha, bool intoCache);
    // The area to draw, in stage coordinates (see the class comment); empty when there is none.
    base::Rectangle calculateBounds(display::DisplayObject& object, display::Stage& stage,
                                    bool intersectWithStage) const;
    void updateBuffers(platform::Context3D& context, const base::Rectangle& bounds);
    void updatePassTextures(std::int32_t width, std::int32_t height, double scale, const platform::Context3D& context);
    // Makes the programs unless they were made on this context already.
    void ensurePrograms(const std::shared_ptr<platform::Context3D>& context);
    void disposePassTextures();
    void disposeCache();
    void onContextCreated();

    std::int32_t mVertexPosAtID = 0;
    std::int32_t mTexCoordsAtID = 1;
    std::int32_t mBaseTextureID = 0;
    std::int32_t mMvpConstantID = 0;
    std::int32_t mNumPasses;
    std::vector<std::shared_ptr<textures::Texture>> mPassTextures; // empty until first needed
    std::string mMode = "replace";
    double mResolution = 1.0;
    double mMarginX = 0;
    double mMarginY = 0;
    double mOffsetX = 0;
    double mOffsetY = 0;
    utils::VertexData mVertexData;
    std::shared_ptr<platform::VertexBuffer3D> mVertexBuffer;
    std::vector<std::uint32_t> mIndexData;
    std::shared_ptr<platform::IndexBuffer3D> mIndexBuffer;
    bool mCacheRequested = false;
    std::shared_ptr<display::QuadBatch> mCache;
    base::Matrix mProjMatrix;
    std::weak_ptr<core::RenderContext> mListenedTo;   // where onContextCreated is subscribed
    std::weak_ptr<platform::Context3D> mProgramContext; // the context the programs were made on
};

} // namespace engine::filters
