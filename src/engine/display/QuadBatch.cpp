/*
 * Gathers quads that share texture, smoothing, tinting and blend mode into one vertex buffer and
 * draws them with a single call. Adding a quad copies its vertices in, already transformed and
 * with its alpha applied, and marks the buffers as out of date; renderCustom uploads them when
 * needed, picks the program from the state and draws. The first quad added after a reset decides
 * the state of the whole batch, and the add methods do not check later ones, so a caller has to
 * ask isStateChange first. Compiling walks a display tree in drawing order and spreads it over a
 * list of such batches, starting a new one at each state change.
 */
#include "engine/display/QuadBatch.h"

#include "base/Error.h"
#include "engine/core/RenderContext.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/errors/MissingContextError.h"
#include "engine/events/Event.h"
#include "engine/filters/FragmentFilter.h"
#include "engine/shader/ShaderAssembler.h"
#include "engine/textures/Texture.h"
#include "engine/utils/MatrixUtil.h"
#include "engine/utils/ScopeExit.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/IndexBuffer3D.h"
#include "platform/gpu/Program3D.h"
#include "platform/gpu/Texture3D.h"
#include "platform/gpu/VertexBuffer3D.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <typeinfo>

namespace engine::display {
namespace {

// The alpha constant (vc0) and the model-view-projection (vc1 to vc4) of the next draw: shared by
// all batches, as drawing happens on one thread, one batch at a time.
std::array<double, 4> sRenderAlpha = {1.0, 1.0, 1.0, 1.0};
base::Matrix3D sRenderMatrix;

// Built image-program names by their state's bit set (at most 127).
std::array<std::string, 128>& programNameCache()
{
    // Lives until the program ends, so references and string views to the names stay valid;
    // renderCustom keeps such a view while it draws.
    static std::array<std::string, 128> cache;
    return cache;
}

// Gives a readable type name for error messages. The demangler allocates its result with malloc,
// hence the free, which also accepts the null left by a failure; in that case the mangled name is
// returned.
std::string className(const DisplayObject& object)
{
    const char* mangled = typeid(object).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

// Turns an error reported by the assembler into an exception, so that a program that failed to
// assemble is not registered.
std::vector<std::uint8_t> assembled(shader::ShaderAssembler& assembler, std::string_view mode, std::string_view text)
{
    std::vector<std::uint8_t> code = assembler.assemble(mode, text);
    if (!assembler.error().empty()) throw base::Error("Standard program does not assemble: " + assembler.error());
    return code;
}

// The untextured program's place among the standard programs; image programs are their state's
// bit set (0 to 127).
constexpr int kQuadProgram = -1;
constexpr unsigned kTinted = 1, kMipMap = 2, kRepeat = 4, kNearest = 8, kTrilinear = 16, kDxt1 = 32, kDxt5 = 64;

// Packs the state that selects an image program into one number. Tinted, with mipmaps, clamped,
// "bilinear" and "compressedAlpha" gives 1 + 2 + 64 = 67. Bilinear smoothing and other formats
// have no bit of their own: they are what remains when the related bits are clear.
unsigned imageProgramBits(bool tinted, bool mipMap, bool repeat, std::string_view format, std::string_view smoothing)
{
    unsigned bits = 0;
    if (tinted) bits |= kTinted;
    if (mipMap) bits |= kMipMap;
    if (repeat) bits |= kRepeat;
    if (smoothing == "none") {
        bits |= kNearest;
    } else if (smoothing == "trilinear") {
        bits |= kTrilinear;
    }
    if (format == "compressed") {
        bits |= kDxt1;
    } else if (format == "compressedAlpha") {
        bits |= kDxt5;
    }
    return bits;
}

// Builds the name on first use and returns the cached one afterwards. The digits come out lowest
// first and are put in front: 67 gives "3", then "43", so the name is "QB_i.43". The loop writes a
// digit before it tests for the end, so 0 still yields "0".
const std::string& imageProgramName(unsigned bits)
{
    std::string& name = programNameCache()[bits];
    if (name.empty()) {
        static const char digits[] = "0123456789abcdef";
        std::string hex;
        for (unsigned v = bits;; v >>= 4) {
            hex.insert(hex.begin(), digits[v & 0xF]);
            if (v < 16) break;
        }
        name = "QB_i." + hex;
    }
    return name;
}

// Assembles one standard program and registers it on the render context.
void registerStandardProgram(core::RenderContext& rc, int program)
{
    shader::ShaderAssembler vertexAssembler(false);
    shader::ShaderAssembler fragmentAssembler(false);
    if (program == kQuadProgram) {
        rc.registerProgram(QuadBatch::QUAD_PROGRAM_NAME,
                           assembled(vertexAssembler, "vertex", QuadBatch::QUAD_VERTEX_PROGRAM),
                           assembled(fragmentAssembler, "fragment", QuadBatch::QUAD_FRAGMENT_PROGRAM));
        return;
    }
    const auto bits = unsigned(program);
    const bool tinted = bits & kTinted, mipmap = bits & kMipMap;
    // The sampler options follow the same bits as the name: 67 gives
    // "2d,clamp,dxt5,linear,mipnearest". Without mipmaps, bilinear and trilinear end in the same
    // options but keep separate names.
    std::string options = bits & kRepeat ? "2d,repeat" : "2d,clamp";
    if (bits & kDxt1) options += ",dxt1";
    if (bits & kDxt5) options += ",dxt5";
    if (bits & kNearest) {
        options += mipmap ? ",nearest,mipnearest" : ",nearest,mipnone";
    } else if (bits & kTrilinear) {
        options += mipmap ? ",linear,miplinear" : ",linear,mipnone";
    } else {
        options += mipmap ? ",linear,mipnearest" : ",linear,mipnone";
    }
    std::string fragment(tinted ? QuadBatch::TINTED_IMAGE_FRAGMENT_PROGRAM : QuadBatch::IMAGE_FRAGMENT_PROGRAM);
    // Both image fragment texts must contain the placeholder: if find returned npos, replace would
    // throw std::out_of_range.
    fragment.replace(fragment.find("\?\?\?"), 3, options);
    rc.registerProgram(imageProgramName(bits),
                       assembled(vertexAssembler, "vertex",
                                 tinted ? QuadBatch::TINTED_IMAGE_VERTEX_PROGRAM : QuadBatch::IMAGE_VERTEX_PROGRAM),
                       assembled(fragmentAssembler, "fragment", fragment));
}

} // namespace

// Starts with no capacity and no buffers. A batch made while no render context is current gets no
// listener; for it, the buffersLost test at each draw is what notices a new context.
QuadBatch::QuadBatch() : mVertexData(0, true)
{
    if (const auto rc = core::RenderContext::current())
        rc->addEventListener(events::Event::CONTEXT3D_CREATE, Listener(this, &QuadBatch::onContextCreated));
}

QuadBatch::~QuadBatch() = default;

void QuadBatch::dispose()
{
    if (const auto rc = core::RenderContext::current())
        rc->removeEventListener(events::Event::CONTEXT3D_CREATE, Listener(this, &QuadBatch::onContextCreated));
    // The pointers stay set after this. buffersLost tests for a disposed vertex buffer, so a later
    // draw would make new buffers.
    if (mVertexBuffer) mVertexBuffer->dispose();
    if (mIndexBuffer) mIndexBuffer->dispose();
    DisplayObject::dispose();
}

void QuadBatch::onContextCreated()
{
    // The programs are made again as each is first drawn with on the new context.
    createBuffers();
}

// --- Bounds, drawing in the tree, copies -------------------------------------------------------------

base::Rectangle QuadBatch::getBounds(const DisplayObject* targetSpace) const
{
    // Only the quads in use count; the vertices of the spare capacity may hold leftovers from
    // before a reset.
    if (targetSpace == this) return mVertexData.getBounds(nullptr, 0, mNumQuads * 4);
    const base::Matrix matrix = getTransformationMatrix(targetSpace);
    return mVertexData.getBounds(&matrix, 0, mNumQuads * 4);
}

void QuadBatch::render(core::RenderSupport& support, double parentAlpha)
{
    // An empty batch leaves before finishQuadBatch, so it does not split the quads being batched
    // around it.
    if (mNumQuads == 0) return;
    // In a group the batch joins the others (its own alpha is taken by the support then); one of
    // several alphas, or that no shared_ptr holds, draws apart after what the group kept.
    if (support.batchGroupOpen() && alpha() == 1.0) {
        if (const auto self = sharedAs<QuadBatch>()) {
            support.groupQuadBatch(self, parentAlpha, support.blendMode());
            return;
        }
    }
    support.finishQuadBatch();
    support.raiseDrawCount(1);
    renderCustom(support.mvpMatrix(), alpha() * parentAlpha, support.blendMode());
}

// Copies the quads in use without the spare capacity, and the state, blend mode and alpha, but not
// the position or other display properties. The first six indices per quad can be taken as they
// are, since they depend only on a quad's place. The copy has no buffers yet; its first draw makes
// them.
std::shared_ptr<QuadBatch> QuadBatch::clone() const
{
    auto copy = base::make<QuadBatch>();
    copy->mVertexData = mVertexData.clone(0, mNumQuads * 4);
    copy->mIndexData.assign(mIndexData.begin(), mIndexData.begin() + std::ptrdiff_t(mNumQuads) * 6);
    copy->mNumQuads = mNumQuads;
    copy->mTinted = mTinted;
    copy->mTexture = mTexture;
    copy->mSmoothing = mSmoothing;
    copy->mSyncRequired = true;
    copy->setBlendMode(blendMode());
    copy->setAlpha(alpha());
    return copy;
}

// --- Capacity and buffers ----------------------------------------------------------------------------

void QuadBatch::makeRoom(std::int32_t extra, bool doubling)
{
    // Counted in 64 bits so that the sum cannot overflow before it is compared with the limit.
    // Single quads grow the capacity by doubling, which keeps repeated adding cheap: a full batch
    // of 16 goes to 32. Whole batches grow it to the exact need: 10 quads in use plus 20 gives 30.
    const std::int64_t needed = std::int64_t(mNumQuads) + extra;
    if (needed <= capacity()) return;
    if (needed > MAX_CAPACITY)
        throw base::RangeError("A quad batch holds at most " + std::to_string(MAX_CAPACITY) + " quads");
    if (doubling) {
        std::int32_t next = capacity() * 2;
        if (next == 0) next = 16;
        expand(std::min(std::max(next, std::int32_t(needed)), MAX_CAPACITY));
    } else {
        expand(std::int32_t(needed));
    }
}

void QuadBatch::expand(std::int32_t newCapacity)
{
    const std::int32_t oldCapacity = capacity();
    // A negative value asks for double the present capacity, or 16 for an empty batch.
    if (newCapacity < 0) {
        newCapacity = oldCapacity * 2;
        if (newCapacity == 0) newCapacity = 16;
    }
    if (newCapacity <= oldCapacity) return;
    // Tested before anything is resized, so a refused growth leaves the batch as it was.
    if (newCapacity > MAX_CAPACITY)
        throw base::RangeError("A quad batch holds at most " + std::to_string(MAX_CAPACITY) + " quads");

    mVertexData.setNumVertices(newCapacity * 4);
    mIndexData.resize(std::size_t(newCapacity) * 6);
    // Two triangles per quad, sharing the edge between its top right and bottom left vertices:
    // quad 1 starts at vertex 4 and gets 4, 5, 6 and 5, 7, 6. Indices depend only on the quad's
    // place, so the older ones stay valid and adding quads never has to write any.
    for (std::int32_t i = oldCapacity; i < newCapacity; ++i) {
        const auto v = std::uint32_t(i) * 4;
        std::uint32_t* idx = mIndexData.data() + std::size_t(i) * 6;
        idx[0] = v;
        idx[1] = v + 1;
        idx[2] = v + 2;
        idx[3] = v + 1;
        idx[4] = v + 3;
        idx[5] = v + 2;
    }
    createBuffers();
}

// Replaces both buffers with new ones sized to the full capacity. Without capacity it ends with no
// buffers and needs no context; otherwise a missing context throws, and this reaches callers that
// add quads, since growing ends here.
void QuadBatch::createBuffers()
{
    const std::int32_t numVertices = mVertexData.numVertices();
    const auto numIndices = std::int32_t(mIndexData.size());
    if (mVertexBuffer) mVertexBuffer->dispose();
    if (mIndexBuffer) mIndexBuffer->dispose();
    mVertexBuffer.reset();
    mIndexBuffer.reset();
    if (numVertices == 0) return;
    const auto context = core::RenderContext::currentContext();
    if (!context) throw errors::MissingContextError();
    mVertexBuffer = context->createVertexBuffer(numVertices, utils::VertexData::ELEMENTS_PER_VERTEX, "staticDraw");
    // Spare vertices are uploaded too, so the whole buffer is filled and syncBuffers can later
    // overwrite just its front part. The index buffer is not touched again until the capacity or
    // the context changes.
    mVertexBuffer->uploadFromVector(mVertexData.rawData(), 0, numVertices);
    mIndexBuffer = context->createIndexBuffer(numIndices, "staticDraw");
    mIndexBuffer->uploadFromVector(mIndexData, 0, numIndices);
    mBufferContext = context;
    mSyncRequired = false;
}

// Buffers belong to the context they were made on. They count as lost when they were never made or
// are disposed, or when that context is gone, disposed or no longer the current one.
bool QuadBatch::buffersLost() const
{
    if (!mVertexBuffer || mVertexBuffer->disposed()) return true;
    const auto madeOn = mBufferContext.lock();
    return !madeOn || madeOn->disposed() || madeOn != core::RenderContext::currentContext();
}

void QuadBatch::syncBuffers()
{
    if (buffersLost()) {
        createBuffers();
        return;
    }
    // Only the vertices in use: those beyond are never drawn.
    mVertexBuffer->uploadFromVector(mVertexData.rawData(), 0, mNumQuads * 4);
    mSyncRequired = false;
}

// Empties the batch but keeps its capacity and buffers, so refilling it to the same size allocates
// no buffers. Letting go of the texture keeps an idle batch from holding it alive. Tinting and
// blend mode stay as they were until the first quad added next sets them.
void QuadBatch::reset()
{
    mNumQuads = 0;
    mTexture.reset();
    mSmoothing.clear();
    mSyncRequired = true;
}

// --- Drawing -----------------------------------------------------------------------------------------

void QuadBatch::renderCustom(const base::Matrix& mvpMatrix, double parentAlpha, std::string_view blendMode)
{
    if (mNumQuads == 0) return;
    const auto rc = core::RenderContext::current();
    if (!rc || !rc->context()) throw errors::MissingContextError();
    platform::Context3D& context = *rc->context();
    const std::shared_ptr<platform::Texture3D>* base = nullptr;
    if (mTexture) {
        base = &mTexture->base();
        // A texture released, or lost with an earlier context: nothing to show.
        if (!*base || !(*base)->belongsTo(context)) return;
    }
    // Comes after the early returns, so a batch that shows nothing uploads nothing.
    if (mSyncRequired || buffersLost()) syncBuffers();

    const bool pma = mVertexData.premultipliedAlpha();
    // An alpha given for this draw needs the tinted program even when no vertex is tinted, because
    // the untinted image draw does not bind the vertex colours.
    const bool tinted = mTinted || parentAlpha != 1.0;
    // The number and the name must describe the same program: the name is looked up first, and the
    // number tells what to assemble when the lookup finds nothing.
    int standardProgram = kQuadProgram;
    std::string_view name = QUAD_PROGRAM_NAME;
    if (mTexture) {
        const unsigned bits =
            imageProgramBits(tinted, mTexture->mipMapping(), mTexture->repeat(), mTexture->format(), mSmoothing);
        standardProgram = int(bits);
        name = imageProgramName(bits);
    }

    // Premultiplied colours already contain their alpha, so fading has to scale them as well:
    // parentAlpha 0.5 gives 0.5 in all four places. Otherwise only the alpha is scaled: 1, 1, 1,
    // 0.5.
    const double a = pma ? parentAlpha : 1.0;
    sRenderAlpha[2] = a;
    sRenderAlpha[1] = a;
    sRenderAlpha[0] = a;
    sRenderAlpha[3] = parentAlpha;
    utils::MatrixUtil::convertTo3D(mvpMatrix, sRenderMatrix);
    core::RenderSupport::setBlendFactors(pma, blendMode.empty() ? std::string_view(this->blendMode()) : blendMode);

    const std::shared_ptr<platform::Program3D>* program = &rc->getProgram(name);
    if (!*program) { // first drawn with on this context
        registerStandardProgram(*rc, standardProgram);
        program = &rc->getProgram(name);
    }
    context.setProgram(*program);
    context.setProgramConstantsFromVector("vertex", 0, sRenderAlpha, 1);
    context.setProgramConstantsFromMatrix("vertex", 1, sRenderMatrix.rawData(), true);

    // Whatever happens to the draw, nothing of this batch stays bound.
    const utils::ScopeExit unbind([&] {
        // The guard is set up before the first binding, so it also runs when a binding or the draw
        // throws. Errors are caught here because one that escaped while another exception is
        // unwinding would end the program.
        try {
            if (mTexture) {
                context.setTextureAt(0, nullptr);
                context.setVertexBufferAt(2, nullptr, 0, "float4");
            }
            context.setVertexBufferAt(1, nullptr, 0, "float4");
            context.setVertexBufferAt(0, nullptr, 0, "float4");
        } catch (const base::Error&) {
            // The context went away meanwhile; nothing is bound to it any more.
        }
    });
    context.setVertexBufferAt(0, mVertexBuffer, utils::VertexData::POSITION_OFFSET, "float2");
    // The untextured program takes its colour from the vertices, so it needs them even when
    // nothing is tinted.
    if (!mTexture || tinted) context.setVertexBufferAt(1, mVertexBuffer, utils::VertexData::COLOR_OFFSET, "float4");
    if (mTexture) {
        context.setTextureAt(0, *base);
        context.setVertexBufferAt(2, mVertexBuffer, utils::VertexData::TEXCOORD_OFFSET, "float2");
    }
    // Two triangles per quad in use: 5 quads draw 10 triangles, and the spare capacity is left
    // out.
    context.drawTriangles(mIndexBuffer, 0, mNumQuads * 2);
}

// --- Adding content ----------------------------------------------------------------------------------

void QuadBatch::addImage(const Image& image, double parentAlpha, const base::Matrix* modelViewMatrix,
                         std::string_view blendMode)
{
    addQuad(image, parentAlpha, image.texture(), image.smoothing(), modelViewMatrix, blendMode);
}

void QuadBatch::addQuad(const Quad& quad, double parentAlpha, const std::shared_ptr<textures::Texture>& texture,
                        std::string_view smoothing, const base::Matrix* modelViewMatrix, std::string_view blendMode)
{
    const base::Matrix& matrix = modelViewMatrix ? *modelViewMatrix : quad.transformationMatrix();
    // The quad's own alpha needs no test here, since Quad::setAlpha already marks values below 1
    // as tinted. For untextured quads the flag plays no part in choosing a program, so it is
    // simply false.
    const bool tinted = texture ? (quad.tinted() || parentAlpha != 1.0) : false;
    const double alpha = parentAlpha * quad.alpha();
    const std::int32_t vertexID = mNumQuads * 4;

    // Has to come before the copy, which writes at vertexID and needs those vertices to exist.
    makeRoom(1, true);
    if (mNumQuads == 0) {
        setBlendMode(blendMode.empty() ? std::string_view(quad.blendMode()) : blendMode);
        mTexture = texture;
        mTinted = tinted;
        mSmoothing.assign(smoothing);
        mVertexData.setPremultipliedAlpha(texture ? texture->premultipliedAlpha() : true, false);
    }
    quad.copyVertexDataTo(mVertexData, vertexID);
    mVertexData.transformVertex(vertexID, matrix, 4);
    // The alpha goes into the vertices, so quads of different alpha can share a batch: a parent's
    // 0.5 and the quad's 0.5 scale these four by 0.25.
    if (alpha != 1.0) mVertexData.scaleAlpha(vertexID, alpha, 4);
    // Must be set after makeRoom: growing uploads the buffers and clears the flag before the new
    // vertices are written.
    mSyncRequired = true;
    ++mNumQuads;
}

void QuadBatch::addQuadBatch(const QuadBatch& quadBatch, double parentAlpha, const base::Matrix* modelViewMatrix,
                             std::string_view blendMode)
{
    const std::int32_t numQuads = quadBatch.mNumQuads;
    // Leaving early also keeps an empty batch from deciding the state of this one.
    if (numQuads == 0) return;
    const base::Matrix matrix = modelViewMatrix ? *modelViewMatrix : quadBatch.transformationMatrix();
    const bool tinted = quadBatch.mTinted || parentAlpha != 1.0;
    const double alpha = parentAlpha * quadBatch.alpha();
    const std::int32_t vertexID = mNumQuads * 4;

    makeRoom(numQuads, false);
    if (mNumQuads == 0) {
        setBlendMode(blendMode.empty() ? std::string_view(quadBatch.blendMode()) : blendMode);
        mTexture = quadBatch.mTexture;
        mTinted = tinted;
        mSmoothing = quadBatch.mSmoothing;
        mVertexData.setPremultipliedAlpha(quadBatch.mVertexData.premultipliedAlpha(), false);
    }
    // All vertices are copied as one block: adding 2 quads to a batch of 3 fills vertices 12 to
    // 19. No indices are copied, as expand has already written those for every place.
    quadBatch.mVertexData.copyTo(mVertexData, vertexID, 0, numQuads * 4);
    mVertexData.transformVertex(vertexID, matrix, numQuads * 4);
    if (alpha != 1.0) mVertexData.scaleAlpha(vertexID, alpha, numQuads * 4);
    mSyncRequired = true;
    mNumQuads += numQuads;
}

// Tells whether the given quads need a batch of their own. An empty batch accepts anything,
// because the first addition sets its state.
bool QuadBatch::isStateChange(bool tinted, double parentAlpha, const textures::Texture* texture,
                              std::string_view smoothing, std::string_view blendMode, std::int32_t numQuads) const
{
    if (mNumQuads == 0) return false;
    if (std::int64_t(mNumQuads) + numQuads > MAX_NUM_QUADS) return true;
    // Untextured quads share the one colour program; only the blend mode can part them.
    if (!mTexture && !texture) return blendMode != this->blendMode();
    if (!mTexture || !texture) return true;
    // Compares the base textures, which are what gets bound, so different textures on one base can
    // share a batch. Tinting has to match in both directions: an untinted image does not join a
    // tinted batch either.
    return mTexture->base() != texture->base() || mTexture->repeat() != texture->repeat() || mSmoothing != smoothing ||
           mTinted != (tinted || parentAlpha != 1.0) || blendMode != this->blendMode();
}

// --- Compiling subtrees ------------------------------------------------------------------------------

void QuadBatch::compile(DisplayObject& object, std::vector<std::shared_ptr<QuadBatch>>& quadBatches)
{
    // The -1 marks the root call. The identity matrix leaves out the object's own position, so the
    // batches come out in its local coordinates.
    compileObject(object, quadBatches, -1, base::Matrix(), 1.0, {}, false);
}

// Adds an object and what is below it to the list and returns the index of the last batch in use.
// Each call passes that index on to the next, and only that batch is tried for new content;
// joining an earlier one would break the drawing order. Batches further back in the list may be
// left from a previous compile and are reset when they are reached.
std::int32_t QuadBatch::compileObject(DisplayObject& object, std::vector<std::shared_ptr<QuadBatch>>& quadBatches,
                                      std::int32_t quadBatchID, const base::Matrix& transformationMatrix, double alpha,
                                      std::string_view blendMode, bool ignoreCurrentFilter)
{
    double objectAlpha = object.alpha();
    const std::shared_ptr<filters::FragmentFilter> filter = object.filter();
    const bool isRoot = quadBatchID == -1;
    if (isRoot) {
        quadBatchID = 0;
        objectAlpha = 1.0;
        blendMode = object.blendMode();
        if (quadBatches.empty()) {
            quadBatches.push_back(base::make<QuadBatch>());
        } else {
            quadBatches[0]->reset();
        }
    }

    // The filter's output may stand alone, or the object is compiled before it ("above") or after
    // it ("below"), as later content covers earlier content. Those calls for the object itself
    // pass true so that its filter is skipped the second time; without that the recursion would
    // not end.
    if (filter && !ignoreCurrentFilter) {
        const std::string mode = filter->mode();
        if (mode == "above")
            quadBatchID = compileObject(object, quadBatches, quadBatchID, transformationMatrix, alpha, blendMode, true);
        if (const std::shared_ptr<QuadBatch> output = filter->compile(object))
            quadBatchID =
                compileObject(*output, quadBatches, quadBatchID, transformationMatrix, alpha, blendMode, false);
        if (mode == "below")
            quadBatchID = compileObject(object, quadBatches, quadBatchID, transformationMatrix, alpha, blendMode, true);
    } else if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        base::Matrix childMatrix;
        for (std::int32_t i = 0; i < container->numChildren(); ++i) {
            const std::shared_ptr<DisplayObject> child = container->getChildAt(i);
            // Only children are tested, so an object handed to compile is compiled even when it is
            // invisible itself.
            if (child->alpha() == 0.0 || !child->visible() || child->scaleX() == 0.0 || child->scaleY() == 0.0)
                continue;
            const std::string_view childBlendMode = child->blendMode() == "auto" ? blendMode : child->blendMode();
            // Starts again from the parent's matrix for each child; otherwise the transformations
            // of siblings would add up.
            childMatrix = transformationMatrix;
            core::RenderSupport::transformMatrixForObject(childMatrix, *child);
            quadBatchID = compileObject(*child, quadBatches, quadBatchID, childMatrix, alpha * objectAlpha,
                                        childBlendMode, false);
        }
    } else if (const auto* quad = dynamic_cast<const Quad*>(&object)) {
        const auto* image = dynamic_cast<const Image*>(quad);
        static const std::shared_ptr<textures::Texture> noTexture;
        const std::shared_ptr<textures::Texture>& texture = image ? image->texture() : noTexture;
        const std::string_view smoothing = image ? std::string_view(image->smoothing()) : std::string_view();
        // The test takes the quad's own alpha along, but addQuad below gets only the inherited
        // one, because it multiplies by quad.alpha() itself. Passing the product there would apply
        // 0.5 as 0.25.
        if (quadBatches[std::size_t(quadBatchID)]->isStateChange(quad->tinted(), alpha * objectAlpha, texture.get(),
                                                                 smoothing, blendMode, 1)) {
            ++quadBatchID;
            if (quadBatches.size() <= std::size_t(quadBatchID)) quadBatches.push_back(base::make<QuadBatch>());
            // A reused batch still holds the quads and state of an earlier compile, which would
            // otherwise be drawn again and compared against.
            quadBatches[std::size_t(quadBatchID)]->reset();
        }
        quadBatches[std::size_t(quadBatchID)]->addQuad(*quad, alpha, texture, smoothing, &transformationMatrix,
                                                       blendMode);
    } else if (const auto* batch = dynamic_cast<const QuadBatch*>(&object)) {
        if (quadBatches[std::size_t(quadBatchID)]->isStateChange(batch->mTinted, alpha * objectAlpha,
                                                                 batch->mTexture.get(), batch->mSmoothing, blendMode,
                                                                 batch->mNumQuads)) {
            ++quadBatchID;
            if (quadBatches.size() <= std::size_t(quadBatchID)) quadBatches.push_back(base::make<QuadBatch>());
            quadBatches[std::size_t(quadBatchID)]->reset();
        }
        // A batch in the tree is merged whole, and its own alpha is again left for addQuadBatch to
        // apply.
        quadBatches[std::size_t(quadBatchID)]->addQuadBatch(*batch, alpha, &transformationMatrix, blendMode);
    } else {
        throw base::Error("Unsupported display object: " + className(object));
    }

    if (isRoot) {
        // Only the root call knows that no more batches will be needed. With 5 batches from an
        // earlier compile and a last index of 2, the final two are removed and disposed, which
        // frees their buffers.
        while (quadBatches.size() > std::size_t(quadBatchID) + 1) {
            const std::shared_ptr<QuadBatch> surplus = quadBatches.back();
            quadBatches.pop_back();
            surplus->dispose();
        }
    }
    return quadBatchID;
}

// --- The standard programs ---------------------------------------------------------------------------

const std::string& QuadBatch::getImageProgramName(bool tinted, bool mipMap, bool repeat, std::string_view format,
                                                  std::string_view smoothing)
{
    return imageProgramName(imageProgramBits(tinted, mipMap, repeat, format, smoothing));
}

// Registers the standard programs ahead of time, skipping those already there, so that no draw has
// to stop to assemble one. renderCustom does not depend on this having run, as it registers a
// missing program itself.
void QuadBatch::registerPrograms()
{
    const auto rc = core::RenderContext::current();
    if (!rc) throw errors::MissingContextError();
    if (!rc->hasProgram(QUAD_PROGRAM_NAME)) registerStandardProgram(*rc, kQuadProgram);
    // Of the 128 bit sets 72 remain: 8 combinations of tinting, mipmaps and repeat, times 3
    // smoothings, times 3 kinds of format.
    for (unsigned bits = 0; bits < 128; ++bits) {
        // "none" and "trilinear", "compressed" and "compressedAlpha" never go together.
        if ((bits & kNearest && bits & kTrilinear) || (bits & kDxt1 && bits & kDxt5)) continue;
        if (!rc->hasProgram(imageProgramName(bits))) registerStandardProgram(*rc, int(bits));
    }
}

} // namespace engine::display
