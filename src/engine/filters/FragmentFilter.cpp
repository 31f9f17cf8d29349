/*
 * Draws a display object into a texture, runs one or more fragment programs over it as a textured
 * quad, and puts the last result on the back buffer or into a texture kept as a cache. render and
 * compile both go through renderPasses, which finds the area, makes whatever programs, buffers and
 * textures are lacking, and then draws. Subclasses supply createPrograms and activate, whose
 * versions here throw. GPU objects belong to one context, so they are checked against the current
 * one at each draw and dropped when a new context is announced.
 */
#include "engine/filters/FragmentFilter.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "engine/core/RenderContext.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/BlendMode.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Stage.h"
#include "engine/errors/MissingContextError.h"
#include "engine/events/Event.h"
#include "engine/filters/FragmentFilterMode.h"
#include "engine/shader/ShaderAssembler.h"
#include "engine/textures/Texture.h"
#include "engine/utils/MatrixUtil.h"
#include "engine/utils/NextPowerOfTwo.h"
#include "engine/utils/RectangleUtil.h"
#include "engine/utils/ScopeExit.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/IndexBuffer3D.h"
#include "platform/gpu/Program3D.h"
#include "platform/gpu/Texture3D.h"
#include "platform/gpu/VertexBuffer3D.h"

#include <algorithm>

namespace engine::filters {
namespace {

using Listener = events::EventDispatcher::Listener;

constexpr std::string_view kNotImplemented = "Method has to be implemented in subclass!";
constexpr std::string_view kNotOnStage = "Filtered object must be on the stage.";
constexpr std::string_view kNoStacking =
    "It's currently not possible to stack filters! This limitation will be removed in a future Stage3D version.";

// An assembler error becomes an exception here, so code that failed to assemble is not uploaded.
std::vector<std::uint8_t> assembleText(std::string_view mode, std::string_view text)
{
    shader::ShaderAssembler assembler;
    std::vector<std::uint8_t> code = assembler.assemble(mode, text);
    if (!assembler.error().empty()) throw base::Error("Filter program does not assemble: " + assembler.error());
    return code;
}

// True when the texture has a live GPU texture on this context.
bool usable(const std::shared_ptr<textures::Texture>& texture, const platform::Context3D& context)
{
    return texture && texture->base() && texture->base()->belongsTo(context);
}

} // namespace

FragmentFilter::FragmentFilter(std::int32_t numPasses, double resolution)
    : mNumPasses(numPasses), mVertexData(4, false), mIndexData{0, 1, 2, 1, 3, 2}
{
    if (numPasses < 1) throw base::ArgumentError("At least one pass is required.");
    setResolution(resolution);
    // Corners run top left, top right, bottom left, bottom right, the order updateBuffers uses for
    // the positions. The indices 0 1 2 and 1 3 2 split the quad along the line between corners 1
    // and 2.
    mVertexData.setTexCoords(0, 0, 0);
    mVertexData.setTexCoords(1, 1, 0);
    mVertexData.setTexCoords(2, 0, 1);
    mVertexData.setTexCoords(3, 1, 1);
    // The programs are made before the first pass (a constructor cannot reach the subclass's).
    if (const auto rc = core::RenderContext::current()) {
        // Registered after the argument checks, so a refused filter leaves no listener behind. A
        // filter made without a render context hears of no new context; ensurePrograms and
        // updateBuffers then notice the change when it is drawn.
        rc->addEventListener(events::Event::CONTEXT3D_CREATE, Listener(this, &FragmentFilter::onContextCreated));
        mListenedTo = rc;
    }
}

FragmentFilter::~FragmentFilter()
{
    // Removed from the render context it was added to, which need not be the current one by now;
    // if that one is gone there is nothing to remove.
    if (const auto rc = mListenedTo.lock())
        rc->removeEventListener(events::Event::CONTEXT3D_CREATE, Listener(this, &FragmentFilter::onContextCreated));
}

// --- What subclasses supply --------------------------------------------------------------------------

void FragmentFilter::createPrograms()
{
    throw base::Error(std::string(kNotImplemented));
}

void FragmentFilter::activate(std::int32_t, platform::Context3D&, const std::shared_ptr<textures::Texture>&)
{
    throw base::Error(std::string(kNotImplemented));
}

void FragmentFilter::deactivate(std::int32_t, platform::Context3D&, const std::shared_ptr<textures::Texture>&) {}

std::shared_ptr<platform::Program3D> FragmentFilter::assembleShader(std::string_view fragmentShader,
                                                                    std::string_view vertexShader)
{
    // An empty text selects the standard shader. Both texts are assembled before the context is
    // looked up, so an error in a text is reported even without a context.
    if (fragmentShader.empty()) fragmentShader = STD_FRAGMENT_SHADER;
    if (vertexShader.empty()) vertexShader = STD_VERTEX_SHADER;
    const std::vector<std::uint8_t> vertexCode = assembleText(shader::ShaderAssembler::VERTEX, vertexShader);
    const std::vector<std::uint8_t> fragmentCode = assembleText(shader::ShaderAssembler::FRAGMENT, fragmentShader);
    const auto context = core::RenderContext::currentContext();
    if (!context) throw errors::MissingContextError();
    auto program = context->createProgram();
    program->upload(vertexCode, fragmentCode);
    return program;
}

const std::shared_ptr<textures::Texture>& FragmentFilter::getPassTexture(std::int32_t pass) const
{
    static const std::shared_ptr<textures::Texture> none;
    if (mPassTextures.empty() || pass < 0) return none;
    // With two textures, passes 0, 1, 2 use slots 0, 1, 0, so a pass reads one slot while the next
    // slot is written. With one texture the second remainder brings each pass to slot 0.
    return mPassTextures[std::size_t(pass) % 2 % mPassTextures.size()];
}

// --- Settings ----------------------------------------------------------------------------------------

void FragmentFilter::setResolution(double value)
{
    // Written as a negation so that NaN is refused too.
    if (!(value > 0)) throw base::ArgumentError("Resolution must be > 0");
    mResolution = value;
}

// --- Life --------------------------------------------------------------------------------------------

void FragmentFilter::dispose()
{
    // The filter can be drawn again afterwards: buffers, textures and programs are made anew by
    // renderPasses. A finished cache is not, as the request for it was used up when it was drawn;
    // cache() has to be called again.
    if (mVertexBuffer) mVertexBuffer->dispose();
    if (mIndexBuffer) mIndexBuffer->dispose();
    mVertexBuffer.reset();
    mIndexBuffer.reset();
    disposePassTextures();
    disposeCache();
    // A subclass releases its programs with the filter; drawing again makes them again.
    mProgramContext.reset();
}

void FragmentFilter::onContextCreated()
{
    // What was made on the old context went with it: forgotten, not released.
    mVertexBuffer.reset();
    mIndexBuffer.reset();
    mPassTextures.clear();
    // A cache drawn on the old context shows nothing any more: it is drawn again.
    if (mCache) {
        mCache.reset();
        mCacheRequested = true;
    }
    mProgramContext.reset();
    // Without a current context this does nothing, and the programs are made at the next draw.
    ensurePrograms(core::RenderContext::currentContext());
}

void FragmentFilter::ensurePrograms(const std::shared_ptr<platform::Context3D>& context)
{
    // An expired context locks to null and so differs from a live one, which leads to new
    // programs.
    if (!context || mProgramContext.lock() == context) return;
    createPrograms();
    // Noted only after createPrograms returned; if it throws, the next draw tries again.
    mProgramContext = context;
}

// --- Cache -------------------------------------------------------------------------------------------

void FragmentFilter::cache()
{
    // Only a request: the drawing needs a render support and waits for the next render. The cache
    // is a snapshot, so later changes of the object show only after another call.
    mCacheRequested = true;
    disposeCache();
}

void FragmentFilter::clearCache()
{
    mCacheRequested = false;
    disposeCache();
}

void FragmentFilter::disposeCache()
{
    if (!mCache) return;
    // Taken out of the field first, so that code reached by the disposal finds no half-released
    // cache.
    const std::shared_ptr<display::QuadBatch> batch = std::move(mCache);
    mCache.reset();
    // The batch made for an empty area had no image added, hence the test. The texture is fetched
    // before the batch is disposed.
    if (batch->texture()) batch->texture()->dispose();
    batch->dispose();
}

void FragmentFilter::disposePassTextures()
{
    // Moved out before disposal, so getPassTexture cannot return a disposed texture meanwhile.
    const auto textures = std::move(mPassTextures);
    mPassTextures.clear();
    for (const auto& texture : textures) texture->dispose();
}

// --- Drawing -----------------------------------------------------------------------------------------

void FragmentFilter::render(display::DisplayObject& object, core::RenderSupport& support, double parentAlpha)
{
    // In ABOVE mode the object is drawn first and the filter's result covers it; in BELOW mode the
    // object comes last, on top. In other modes only the result is drawn.
    if (mMode == FragmentFilterMode::ABOVE) object.render(support, parentAlpha);

    if (mCacheRequested) {
        mCacheRequested = false;
        // Drawn at full alpha, because parentAlpha is applied each time the cache is drawn. The
        // pass textures are then released, as drawing the cache does not use them.
        mCache = renderPasses(object, support, 1.0, true);
        disposePassTextures();
    }
    if (mCache) {
        // Held: drawing may reach code that drops the cache.
        const std::shared_ptr<display::QuadBatch> cached = mCache;
        cached->render(support, parentAlpha);
    } else {
        renderPasses(object, support, parentAlpha, false);
    }

    if (mMode == FragmentFilterMode::BELOW) object.render(support, parentAlpha);
}

std::shared_ptr<display::QuadBatch> FragmentFilter::compile(display::DisplayObject& object)
{
    // An existing cache is handed out as it is. A batch made below is not stored in the filter; it
    // belongs to the caller.
    if (mCache) return mCache;
    display::Stage* stage = object.stage();
    if (!stage) throw base::Error(std::string(kNotOnStage));
    // A support of its own, released when the passes are drawn.
    const auto support = base::make<core::RenderSupport>();
    const utils::ScopeExit release([&] { support->dispose(); });
    // The area is measured in stage coordinates, so the object has to be drawn with its matrix to
    // the stage.
    support->modelViewMatrix() = object.getTransformationMatrix(stage);
    return renderPasses(object, *support, 1.0, true);
}

base::Rectangle FragmentFilter::calculateBounds(display::DisplayObject& object, display::Stage& stage,
                                                bool intersectWithStage) const
{
    const base::Rectangle stageArea(0, 0, stage.stageWidth(), stage.stageHeight());
    base::Rectangle bounds;
    const auto rc = core::RenderContext::current();
    // The stage and the root object take the stage area instead of their measured bounds.
    if (&object == &stage || (rc && rc->rootObject().get() == &object)) {
        bounds = stageArea;
    } else {
        bounds = object.getBounds(&stage);
    }
    if (intersectWithStage) bounds = utils::RectangleUtil::intersect(bounds, stageArea);
    // Bounds that are not a number count as empty.
    if (!(bounds.width > 0 && bounds.height > 0)) return base::Rectangle();
    {
        // With resolution 0.5 and margins of 4, bounds at x 10 with width 100 get d = 2: x becomes
        // 4 and the width 112, which is 56 pixels, rounded up to 64, so 128 units. The left edge
        // is not moved again, so the width gained by rounding lies on the right, and likewise at
        // the bottom.
        const double d = mResolution == 1.0 ? 0.0 : 1.0 / mResolution;
        bounds.x -= mMarginX + d;
        bounds.y -= mMarginY + d;
        bounds.width += 2 * (mMarginX + d);
        bounds.height += 2 * (mMarginY + d);
        bounds.width = utils::getNextPowerOfTwo(base::toInt32(bounds.width * mResolution)) / mResolution;
        bounds.height = utils::getNextPowerOfTwo(base::toInt32(bounds.height * mResolution)) / mResolution;
    }
    return bounds;
}

void FragmentFilter::updateBuffers(platform::Context3D& context, const base::Rectangle& bounds)
{
    mVertexData.setPosition(0, bounds.x, bounds.y);
    mVertexData.setPosition(1, bounds.right(), bounds.y);
    mVertexData.setPosition(2, bounds.x, bounds.bottom());
    mVertexData.setPosition(3, bounds.right(), bounds.bottom());

    // Buffers of a context that is gone are made again, also when the filter did not hear of the new one.
    const bool lost = !mVertexBuffer || mVertexBuffer->disposed() || mVertexBuffer->owner() != &context ||
                      !mIndexBuffer || mIndexBuffer->disposed() || mIndexBuffer->owner() != &context;
    if (lost) {
        mVertexBuffer = context.createVertexBuffer(4, utils::VertexData::ELEMENTS_PER_VERTEX, "staticDraw");
        mIndexBuffer = context.createIndexBuffer(6, "staticDraw");
        mIndexBuffer->uploadFromVector(mIndexData, 0, 6);
    }
    // Positions follow the bounds and are uploaded on each call; the indices do not change and are
    // uploaded only when their buffer is made.
    mVertexBuffer->uploadFromVector(mVertexData.rawData(), 0, 4);
}

void FragmentFilter::updatePassTextures(std::int32_t width, std::int32_t height, double scale,
                                        const platform::Context3D& context)
{
    // Two textures are enough for more passes, since each pass needs only its input and its
    // output.
    const std::size_t n = mNumPasses > 1 ? 2 : 1;
    const bool fits = mPassTextures.size() == n && mPassTextures[0]->width() == width &&
                      mPassTextures[0]->height() == height &&
                      std::all_of(mPassTextures.begin(), mPassTextures.end(),
                                  [&](const auto& texture) { return usable(texture, context); });
    // Sizes arrive rounded up, so at resolution 1 without margins an object growing from 100 to
    // 110 units stays at 128 and keeps its textures.
    if (fits) return;
    disposePassTextures();
    mPassTextures.reserve(n);
    for (std::size_t i = 0; i < n; ++i) mPassTextures.push_back(textures::Texture::empty(width, height, PMA, true, scale));
}

std::shared_ptr<display::QuadBatch> FragmentFilter::renderPasses(display::DisplayObject& object,
                                                                 core::RenderSupport& support, double parentAlpha,
                                                                 bool intoCache)
{
    display::Stage* stage = object.stage();
    if (!stage) throw base::Error(std::string(kNotOnStage));
    const std::shared_ptr<platform::Context3D> context = core::RenderContext::currentContext();
    if (!context) throw errors::MissingContextError();
    const double scale = core::RenderContext::currentContentScaleFactor();

    // A direct draw covers only the part on the stage, plus margins. A cache covers the whole
    // object, since it may be drawn later at another position.
    const base::Rectangle bounds = calculateBounds(object, *stage, !intoCache);
    if (bounds.isEmpty()) {
        disposePassTextures();
        // An empty batch instead of null makes the cache count as made, so render does not run the
        // passes again for it.
        return intoCache ? base::make<display::QuadBatch>() : nullptr;
    }
    // Refused before anything changes, so that the outer filter's drawing is left as it was.
    if (support.renderTarget()) throw base::IllegalOperationError(std::string(kNoStacking));

    ensurePrograms(context);
    updateBuffers(*context, bounds);
    const std::int32_t width = base::toInt32(bounds.width), height = base::toInt32(bounds.height);
    updatePassTextures(width, height, mResolution * scale, *context);
    const std::int32_t numPasses = std::max(mNumPasses, std::int32_t(1));

    // Quads gathered so far belong to the present target and projection, so they are finished
    // before either changes.
    support.finishQuadBatch();
    support.raiseDrawCount(std::uint32_t(numPasses));
    support.pushMatrix();
    // Used twice: by the last pass when it draws to the back buffer, and by the guard below.
    mProjMatrix = support.projectionMatrix();

    // Whatever happens from here on, the support draws to the back buffer again with its own
    // projection and matrix, and nothing of the filter stays bound.
    const utils::ScopeExit restore([&] {
        support.projectionMatrix() = mProjMatrix;
        try {
            support.popMatrix();
        } catch (const base::Error&) {
            // The object's drawing popped more than it pushed; the error that ended it is the one to see.
        }
        // A try of its own, so that a failing popMatrix does not keep the buffers and the texture
        // bound.
        try {
            context->setVertexBufferAt(mVertexPosAtID, nullptr, 0, "float4");
            context->setVertexBufferAt(mTexCoordsAtID, nullptr, 0, "float4");
            context->setTextureAt(mBaseTextureID, nullptr);
            if (support.renderTarget()) support.setRenderTarget(nullptr);
        } catch (const base::Error&) {
            // The context went away meanwhile; nothing is bound to it any more.
        }
    });

    std::shared_ptr<textures::Texture> cacheTexture;
    if (intoCache) cacheTexture = textures::Texture::empty(width, height, PMA, true, mResolution * scale);

    // The object, into the first pass texture.
    support.setRenderTarget(mPassTextures[0]);
    support.clear();
    support.setBlendMode(display::BlendMode::NORMAL);
    // Maps the bounds onto the whole texture, so that the object's stage coordinates land inside
    // it.
    support.setOrthographicProjection(bounds.x, bounds.y, bounds.width, bounds.height);
    object.render(support, parentAlpha);
    // Must come before the first pass reads the texture, or the last quads of the object would be
    // missing from its input.
    support.finishQuadBatch();

    // The passes, each one quad over the whole area.
    core::RenderSupport::setBlendFactors(PMA, display::BlendMode::NORMAL);
    // The quad's corners are already stage coordinates, so the projection alone has to place them.
    support.loadIdentity();
    context->setVertexBufferAt(mVertexPosAtID, mVertexBuffer, utils::VertexData::POSITION_OFFSET, "float2");
    context->setVertexBufferAt(mTexCoordsAtID, mVertexBuffer, utils::VertexData::TEXCOORD_OFFSET, "float2");
    for (std::int32_t i = 0; i < numPasses; ++i) {
        if (i < numPasses - 1) {
            // For three passes the object goes to slot 0, pass 0 reads 0 and writes 1, pass 1
            // reads 1 and writes 0, and pass 2 reads 0 and writes the final target.
            support.setRenderTarget(getPassTexture(i + 1));
            support.clear();
        } else if (intoCache) {
            // The result goes to a texture of its own, so it outlives the pass textures and their
            // reuse.
            support.setRenderTarget(cacheTexture);
            support.clear();
        } else {
            support.setRenderTarget(nullptr);
            // Back to the stage's projection, as the quad now has to appear at its place on the
            // stage. The offset and the object's blend mode belong to this step only; earlier
            // passes are drawn with normal blending and without offset.
            support.projectionMatrix() = mProjMatrix;
            support.translateMatrix(mOffsetX, mOffsetY);
            support.setBlendMode(object.blendMode());
            support.applyBlendMode(PMA);
        }
        const std::shared_ptr<textures::Texture> input = getPassTexture(i);
        // Sent again in each pass, because the last one may use another projection and offset.
        context->setProgramConstantsFromMatrix("vertex", mMvpConstantID, support.mvpMatrix3D().rawData(), true);
        context->setTextureAt(mBaseTextureID, input->base());
        activate(i, *context, input);
        context->drawTriangles(mIndexBuffer, 0, 2);
        deactivate(i, *context, input);
    }
    if (!intoCache) return nullptr;

    // The cache: one image of the cache texture, placed in the object's own space.
    support.setRenderTarget(nullptr);
    support.projectionMatrix() = mProjMatrix;
    auto batch = base::make<display::QuadBatch>();
    const auto image = base::make<display::Image>(cacheTexture);
    // The batch is later drawn under the object's own matrix, so the stage position has to be
    // converted back. For an unscaled object at (100, 50) with bounds starting at (96, 46) and no
    // offset, the image lands at (-4, -4) in the object's space.
    base::Matrix placement = stage->getTransformationMatrix(&object);
    utils::MatrixUtil::prependTranslation(placement, bounds.x + mOffsetX, bounds.y + mOffsetY);
    batch->addImage(*image, 1.0, &placement);
    return batch;
}

} // namespace engine::filters
