/*
 * Checks each rendering call, notes it in the device's call log if there is one, and either passes
 * it to the GpuDevice or stores it in state_. Setters touch only state_; the device receives the
 * whole of it with each clear and draw. Beside the ids in state_ stand shared pointers to the same
 * resources, so both must change together. A back buffer or a texture target must be set up before
 * clearing or drawing, and a program uploaded before a draw. Bound resources can be disposed at
 * any time, so draws check them again. Losing the device is final for the context.
 */
#include "platform/gpu/Context3D.h"

#include "base/Error.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/GpuDevice.h"
#include "platform/gpu/IndexBuffer3D.h"
#include "platform/gpu/Program3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "platform/gpu/Texture3D.h"
#include "platform/gpu/VertexBuffer3D.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

constexpr int kMaxBackBufferSide = 4096;
constexpr int kMaxTextureSide = 4096;
constexpr int kMaxVerticesPerBuffer = 65536;
constexpr int kMaxData32PerVertex = 64;
constexpr int kMaxIndicesPerBuffer = 524287;

// Writes the shortest text that reads back as the same double, whatever the locale, so log lines
// compare exactly: 0.5 gives "0.5" and 1.0 gives "1". The longest such text of a double fits well
// within the 32 characters, so the result's error code is not looked at.
std::string num(double v)
{
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Resource ids are logged as "#12"; id 0 stands for no resource and is logged as "null".
std::string ref(uint32_t id)
{
    return id ? "#" + std::to_string(id) : "null";
}

// Colours and depth are brought into 0 to 1 before the device sees them: 1.5 becomes 1 and -2
// becomes 0. NaN is tested first, because std::clamp compares with it in vain and would hand it
// through.
float unit(double v)
{
    return std::isnan(v) ? 0.0f : float(std::clamp(v, 0.0, 1.0));
}

// Unlike unit, this keeps the size of a finite value and replaces only NaN and the infinities; an
// infinite width therefore becomes 0, not a very large one.
double finiteOr0(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

bool powerOfTwo(int v)
{
    // A power of two has a single bit set, and subtracting 1 flips that bit and those below it: 8
    // & 7 is 0, while 6 & 5 is 4. The first test refuses 0, which would pass the second, and
    // negative values.
    return v > 0 && (v & (v - 1)) == 0;
}

} // namespace

Context3D::Context3D(std::unique_ptr<GpuDevice> device) : device_(std::move(device)) {}

// Lets the bound resources go in the body, while device_ and the other members still exist; member
// destructors run only after it.
Context3D::~Context3D()
{
    program_.reset();
    renderTarget_.reset();
    for (auto& b : vertexBuffers_) b.reset();
    for (auto& t : textures_) t.reset();
}

// The gate for calls that need a live device. Many setters call it for its exception alone and
// drop the result, so that a disposed context refuses them before their arguments are looked at.
GpuDevice& Context3D::device() const
{
    if (disposed_) throw base::Error("Context3D is disposed");
    return *device_;
}

// Callers ask this before they build a line, which spares the string work when nobody records. It
// turns false on disposal, whether or not the device still has a log.
bool Context3D::logging() const
{
    return !disposed_ && device_->callLog() != nullptr;
}

// Goes to device_ directly and not through device(), so it does not throw on a disposed context;
// without a call log the line is dropped.
void Context3D::log(const std::string& line) const
{
    if (auto* l = device_->callLog()) l->push_back(line);
}

std::string Context3D::driverInfo() const
{
    return disposed_ ? "Disposed" : device_->driverInfo();
}

void Context3D::setEnableErrorChecking(bool on)
{
    // The flag is remembered even after disposal, so the getter returns what was last set; only a
    // live device is told.
    errorChecking_ = on;
    if (!disposed_) device_->setErrorChecking(on);
}

RecordingDevice* Context3D::recordingDevice() const
{
    // Null when the device is of another kind. The device object outlives disposal, so a recording
    // can still be reached afterwards.
    return dynamic_cast<RecordingDevice*>(device_.get());
}

bool Context3D::nativeCompressedTextures() const
{
    return device_->nativeCompressedTextures();
}

void Context3D::setSurfaceOrigin(int x, int y)
{
    if (!disposed_) device_->setSurfaceOrigin(x, y);
}

// Size of whatever is drawn into now: the bound texture, or else the back buffer, whose width and
// height are 0 until it is configured.
int Context3D::targetWidth() const
{
    return renderTarget_ ? renderTarget_->width() : backBufferWidth_;
}

int Context3D::targetHeight() const
{
    return renderTarget_ ? renderTarget_->height() : backBufferHeight_;
}

void Context3D::checkDrawable(const char* what) const
{
    // Width 0 can only mean that configureBackBuffer has not succeeded yet, since it refuses sizes
    // below 1. With a texture as target no back buffer is needed.
    if (!renderTarget_ && backBufferWidth_ == 0)
        throw base::IllegalOperationError(std::string(what) + ": configureBackBuffer must be called first");
    // renderTarget_ keeps the texture object alive but does not stop others from disposing it
    // while it is bound, so this is tested at each use and not only when the target is set.
    if (renderTarget_ && renderTarget_->disposed())
        throw base::IllegalOperationError(std::string(what) + ": the render target texture is disposed");
}

void Context3D::configureBackBuffer(int width, int height, int antiAlias, bool enableDepthAndStencil,
                                    bool wantsBestResolution, bool wantsBestResolutionOnBrowserZoom)
{
    GpuDevice& dev = device();
    if (width < 1 || height < 1 || width > kMaxBackBufferSide || height > kMaxBackBufferSide)
        throw base::RangeError("Back buffer size " + std::to_string(width) + " x " + std::to_string(height) +
                               " is outside 1 to " + std::to_string(kMaxBackBufferSide));
    if (antiAlias < 0) throw base::RangeError("Anti-aliasing level must not be negative");
    if (logging())
        log("configureBackBuffer " + std::to_string(width) + " " + std::to_string(height) + " " +
            std::to_string(antiAlias) + " " + (enableDepthAndStencil ? "true" : "false"));
    // The device goes first: if it throws, the stored size and depth setting still describe the
    // previous back buffer.
    dev.configureBackBuffer(width, height, antiAlias, enableDepthAndStencil);
    backBufferWidth_ = width;
    backBufferHeight_ = height;
    // While a texture is the target, targetDepthStencil belongs to that texture and must stay. The
    // back buffer's own setting is kept apart in the next line, and setRenderToBackBuffer brings
    // it back.
    if (!renderTarget_) state_.targetDepthStencil = enableDepthAndStencil;
    backBufferDepthStencil_ = enableDepthAndStencil;
}

void Context3D::clear(double red, double green, double blue, double alpha, double depth, uint32_t stencil,
                      uint32_t mask)
{
    GpuDevice& dev = device();
    checkDrawable("clear");
    if (logging())
        log("clear " + num(red) + " " + num(green) + " " + num(blue) + " " + num(alpha) + " " + num(depth) + " " +
            std::to_string(stencil) + " " + std::to_string(mask));
    const float rgba[4] = {unit(red), unit(green), unit(blue), unit(alpha)};
    dev.clear(state_, rgba, unit(depth), stencil, mask);
}

void Context3D::present()
{
    GpuDevice& dev = device();
    if (renderTarget_)
        throw base::IllegalOperationError("present: the render target is a texture, not the back buffer");
    checkDrawable("present");
    // The flag keeps the hook from being run by itself: if it calls present, that inner call skips
    // this block and goes straight to the device.
    if (beforePresent_ && !presenting_) {
        presenting_ = true;
        // Clears the flag when the block is left, also when the hook throws; otherwise the hook
        // would be skipped at every later present.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{presenting_};
        // Works on a copy, because setBeforePresent called from within the hook would destroy the
        // function object that is running.
        auto hook = beforePresent_; // the hook may replace itself
        hook(*this);
    }
    // Logged after the hook, so whatever the hook draws appears in the log before the "present" it
    // belongs to.
    if (logging()) log("present");
    dev.present();
}

void Context3D::setDepthTest(bool depthMask, std::string_view passCompareMode)
{
    device();
    // The name is parsed before anything is logged or stored, so an unknown one throws and leaves
    // both depth settings as they were.
    CompareMode mode = parseCompareMode(passCompareMode);
    if (logging()) log(std::string("setDepthTest ") + (depthMask ? "true " : "false ") + std::string(nameOf(mode)));
    state_.depthMask = depthMask;
    state_.depthCompare = mode;
}

void Context3D::setCulling(std::string_view triangleFaceToCull)
{
    device();
    TriangleFace face = parseTriangleFace(triangleFaceToCull);
    if (logging()) log("setCulling " + std::string(nameOf(face)));
    state_.culling = face;
}

void Context3D::setBlendFactors(std::string_view sourceFactor, std::string_view destinationFactor)
{
    device();
    // Both names are parsed before either factor is stored; a bad destination name cannot leave a
    // new source factor paired with the old destination.
    BlendFactor s = parseBlendFactor(sourceFactor);
    BlendFactor d = parseBlendFactor(destinationFactor);
    if (logging()) log("setBlendFactors " + std::string(nameOf(s)) + " " + std::string(nameOf(d)));
    state_.sourceFactor = s;
    state_.destinationFactor = d;
}

void Context3D::setScissorRectangle(const std::optional<base::Rectangle>& rectangle)
{
    device();
    if (!rectangle) {
        if (logging()) log("setScissorRectangle null");
        // Only the switch is turned off; the old rectangle stays in state_ and has no meaning
        // while scissorOn is false.
        state_.scissorOn = false;
        return;
    }
    // The rectangle is stored as given apart from values that are not finite; it is not cut to the
    // target here, whose size may change before the next draw.
    base::Rectangle r{finiteOr0(rectangle->x), finiteOr0(rectangle->y), finiteOr0(rectangle->width),
                      finiteOr0(rectangle->height)};
    if (logging()) log("setScissorRectangle " + num(r.x) + " " + num(r.y) + " " + num(r.width) + " " + num(r.height));
    state_.scissorOn = true;
    state_.scissor = r;
}

void Context3D::setRenderToTexture(const std::shared_ptr<Texture3D>& texture, bool enableDepthAndStencil, int antiAlias,
                                   int surfaceSelector, int colorOutputIndex)
{
    device();
    // Null must be ruled out first, as the checks that follow read through the pointer.
    if (!texture) throw base::ArgumentError("setRenderToTexture: the texture is null");
    if (texture->owner() != this || texture->disposed())
        throw base::ArgumentError("setRenderToTexture: the texture is disposed or belongs to another context");
    if (texture->format() != TextureFormat::Bgra)
        throw base::ArgumentError("setRenderToTexture: a compressed texture cannot be a render target");
    if (antiAlias < 0 || surfaceSelector != 0 || colorOutputIndex != 0)
        throw base::RangeError("setRenderToTexture: anti-aliasing, surface and colour output must be 0");
    if (logging()) log("setRenderToTexture " + ref(texture->id()) + " " + (enableDepthAndStencil ? "true" : "false"));
    renderTarget_ = texture;
    // The id tells the device where to draw, while renderTarget_ keeps the texture alive and
    // answers the size and disposal questions. Changing one without the other would make the
    // checks speak of a different target than the draws use.
    state_.renderTarget = texture->id();
    state_.targetDepthStencil = enableDepthAndStencil;
}

void Context3D::setRenderToBackBuffer()
{
    device();
    if (logging()) log("setRenderToBackBuffer");
    renderTarget_.reset();
    // Target id 0 means the back buffer, matching the null renderTarget_.
    state_.renderTarget = 0;
    state_.targetDepthStencil = backBufferDepthStencil_;
}

std::shared_ptr<VertexBuffer3D> Context3D::createVertexBuffer(int numVertices, int data32PerVertex,
                                                              std::string_view bufferUsage)
{
    GpuDevice& dev = device();
    checkBufferUsage(bufferUsage);
    if (numVertices < 1 || numVertices > kMaxVerticesPerBuffer)
        throw base::RangeError("createVertexBuffer: " + std::to_string(numVertices) + " vertices (1 to " +
                               std::to_string(kMaxVerticesPerBuffer) + ")");
    if (data32PerVertex < 1 || data32PerVertex > kMaxData32PerVertex)
        throw base::RangeError("createVertexBuffer: " + std::to_string(data32PerVertex) + " values per vertex (1 to " +
                               std::to_string(kMaxData32PerVertex) + ")");
    // Everything is checked before the device is asked, so a refused call leaves no device buffer
    // behind without an owner.
    uint32_t id = dev.createVertexBuffer(numVertices, data32PerVertex);
    if (logging())
        log("createVertexBuffer " + ref(id) + " " + std::to_string(numVertices) + " " +
            std::to_string(data32PerVertex));
    // The buffer is given a shared pointer to this context, which works only if the context is
    // itself owned by a shared_ptr; one on the stack could not create resources.
    return std::make_shared<VertexBuffer3D>(std::static_pointer_cast<Context3D>(shared_from_this()), id, numVertices,
                                            data32PerVertex);
}

std::shared_ptr<IndexBuffer3D> Context3D::createIndexBuffer(int numIndices, std::string_view bufferUsage)
{
    GpuDevice& dev = device();
    checkBufferUsage(bufferUsage);
    if (numIndices < 1 || numIndices > kMaxIndicesPerBuffer)
        throw base::RangeError("createIndexBuffer: " + std::to_string(numIndices) + " indexes (1 to " +
                               std::to_string(kMaxIndicesPerBuffer) + ")");
    uint32_t id = dev.createIndexBuffer(numIndices);
    if (logging()) log("createIndexBuffer " + ref(id) + " " + std::to_string(numIndices));
    return std::make_shared<IndexBuffer3D>(std::static_pointer_cast<Context3D>(shared_from_this()), id, numIndices);
}

// Asks the device for nothing yet. A program can be bound before it is uploaded; drawTriangles is
// where the upload is demanded.
std::shared_ptr<Program3D> Context3D::createProgram()
{
    device();
    if (logging()) log("createProgram");
    return std::make_shared<Program3D>(std::static_pointer_cast<Context3D>(shared_from_this()));
}

std::shared_ptr<Texture3D> Context3D::createTexture(int width, int height, std::string_view format,
                                                    bool optimizeForRenderToTexture, int streamingLevels)
{
    GpuDevice& dev = device();
    TextureFormat f = parseTextureFormat(format);
    // powerOfTwo already refuses 0 and negative sides, so only the upper limit is tested beside
    // it. The sides need not be equal: 256 x 64 passes, 300 x 256 does not.
    if (!powerOfTwo(width) || !powerOfTwo(height) || width > kMaxTextureSide || height > kMaxTextureSide)
        throw base::ArgumentError("createTexture: " + std::to_string(width) + " x " + std::to_string(height) +
                                  " is not a power-of-two size up to " + std::to_string(kMaxTextureSide));
    if (streamingLevels != 0) throw base::ArgumentError("createTexture: streaming levels are not supported");
    uint32_t id = dev.createTexture(width, height, f, optimizeForRenderToTexture);
    if (logging())
        log("createTexture " + ref(id) + " " + std::to_string(width) + " " + std::to_string(height) + " " +
            std::string(nameOf(f)) + " " + (optimizeForRenderToTexture ? "true" : "false"));
    auto texture = std::make_shared<Texture3D>(std::static_pointer_cast<Context3D>(shared_from_this()), id, width,
                                               height, f, optimizeForRenderToTexture);
    // Sweeps the list only when it reaches the threshold, then sets the next one to twice the
    // survivors but at least 64. With 64 entries of which 50 live, the next sweep comes at 100;
    // with 20 live, at 64 again. The list thus stays in proportion to the live textures without a
    // sweep at each creation.
    if (made_.size() >= countMadeAt_) countMadeAt_ = std::max<std::size_t>(64, 2 * std::size_t(liveTextures()));
    made_.push_back(texture);
    return texture;
}

int Context3D::liveTextures()
{
    // Counting also prunes: entries whose texture is destroyed or disposed leave the list, and
    // what remains is the count. The weak pointers keep no texture alive.
    std::erase_if(made_, [](const std::weak_ptr<Texture3D>& made) {
        const auto texture = made.lock();
        return !texture || texture->disposed();
    });
    return int(made_.size());
}

void Context3D::setProgram(const std::shared_ptr<Program3D>& program)
{
    device();
    // Null is allowed and unbinds the program; a draw is then refused until another one is set.
    if (program && (program->owner() != this || program->disposed()))
        throw base::ArgumentError("setProgram: the program is disposed or belongs to another context");
    if (logging()) log("setProgram " + (program ? ref(program->id()) : std::string("null")));
    program_ = program;
    state_.program = program ? program->id() : 0;
}

void Context3D::setProgramConstantsFromVector(std::string_view programType, int firstRegister,
                                              std::span<const double> data, int numRegisters)
{
    device();
    ProgramType type = parseProgramType(programType);
    int limit = type == ProgramType::Vertex ? kVertexConstantRegisters : kFragmentConstantRegisters;
    // With -1 the count comes from the data: 8 values make 2 registers, 10 values are refused. The
    // count is capped at one above the limit, which keeps the conversion to int in range and still
    // fails the register check below.
    if (numRegisters == -1) {
        if (data.size() % 4 != 0)
            throw base::RangeError("setProgramConstantsFromVector: the data is not a whole number of registers");
        numRegisters = int(std::min<size_t>(data.size() / 4, size_t(limit) + 1));
    }
    if (numRegisters < 0 || data.size() < size_t(numRegisters) * 4)
        throw base::RangeError("setProgramConstantsFromVector: fewer values than registers to set");
    if (firstRegister < 0 || firstRegister + numRegisters > limit)
        throw base::RangeError("setProgramConstantsFromVector: registers " + std::to_string(firstRegister) + " to " +
                               std::to_string(firstRegister + numRegisters - 1) + " are outside 0 to " +
                               std::to_string(limit - 1));
    if (logging())
        log("setProgramConstantsFromVector " + std::string(nameOf(type)) + " " + std::to_string(firstRegister) + " " +
            std::to_string(numRegisters));
    float* dst = (type == ProgramType::Vertex ? state_.vertexConstants.data() : state_.fragmentConstants.data()) +
                 firstRegister * 4;
    // A register is four floats, so 8 values with firstRegister 3 fill floats 12 to 19 of the
    // chosen constants. The other registers keep their values.
    for (int i = 0; i < numRegisters * 4; ++i) dst[i] = float(data[size_t(i)]);
}

void Context3D::setProgramConstantsFromMatrix(std::string_view programType, int firstRegister,
                                              std::span<const double, 16> rawData, bool transposedMatrix)
{
    device();
    ProgramType type = parseProgramType(programType);
    int limit = type == ProgramType::Vertex ? kVertexConstantRegisters : kFragmentConstantRegisters;
    if (firstRegister < 0 || firstRegister + 4 > limit)
        throw base::RangeError("setProgramConstantsFromMatrix: registers " + std::to_string(firstRegister) + " to " +
                               std::to_string(firstRegister + 3) + " are outside 0 to " + std::to_string(limit - 1));
    if (logging())
        log("setProgramConstantsFromMatrix " + std::string(nameOf(type)) + " " + std::to_string(firstRegister) + " " +
            (transposedMatrix ? "true" : "false"));
    float* dst = (type == ProgramType::Vertex ? state_.vertexConstants.data() : state_.fragmentConstants.data()) +
                 firstRegister * 4;
    // rawData holds the columns one after another; register k gets column k, or row k when transposed.
    for (int k = 0; k < 4; ++k) {
        // For register 1, component 2, the plain case reads rawData[6] (column 1, row 2) and the
        // transposed case rawData[9] (column 2, row 1); both write dst[6].
        for (int i = 0; i < 4; ++i)
            dst[k * 4 + i] = float(transposedMatrix ? rawData[size_t(i * 4 + k)] : rawData[size_t(k * 4 + i)]);
    }
}

void Context3D::setVertexBufferAt(int index, const std::shared_ptr<VertexBuffer3D>& buffer, int bufferOffset,
                                  std::string_view format)
{
    device();
    if (index < 0 || index >= kVertexAttributes)
        throw base::RangeError("setVertexBufferAt: attribute " + std::to_string(index) + " is outside 0 to 7");
    // Unbinding comes before the format name is parsed, so format and offset are ignored for a
    // null buffer.
    if (!buffer) {
        if (logging()) log("setVertexBufferAt " + std::to_string(index) + " null");
        vertexBuffers_[size_t(index)].reset();
        state_.vertexBuffers[size_t(index)] = VertexBinding{};
        return;
    }
    VertexFormat f = parseVertexFormat(format);
    if (buffer->owner() != this || buffer->disposed())
        throw base::ArgumentError("setVertexBufferAt: the buffer is disposed or belongs to another context");
    // Offset and format size are counted in the buffer's 32-bit values, not in bytes. In a vertex
    // of 5 values, a format that takes 2 fits at offset 3 (3 + 2 = 5) and is refused at offset 4.
    if (bufferOffset < 0 || bufferOffset + vertexFormatSize(f) > buffer->data32PerVertex())
        throw base::RangeError("setVertexBufferAt: offset " + std::to_string(bufferOffset) + " with " +
                               std::string(nameOf(f)) + " reads past a vertex of " +
                               std::to_string(buffer->data32PerVertex()) + " values");
    if (logging())
        log("setVertexBufferAt " + std::to_string(index) + " " + ref(buffer->id()) + " " +
            std::to_string(bufferOffset) + " " + std::string(nameOf(f)));
    vertexBuffers_[size_t(index)] = buffer;
    state_.vertexBuffers[size_t(index)] = VertexBinding{buffer->id(), bufferOffset, buffer->data32PerVertex(), f};
}

void Context3D::setTextureAt(int sampler, const std::shared_ptr<Texture3D>& texture)
{
    device();
    if (sampler < 0 || sampler >= kTextureSamplers)
        throw base::RangeError("setTextureAt: sampler " + std::to_string(sampler) + " is outside 0 to 7");
    // A texture that is also the render target is accepted here; the clash is looked for at the
    // draw, since either binding may change before then.
    if (texture && (texture->owner() != this || texture->disposed()))
        throw base::ArgumentError("setTextureAt: the texture is disposed or belongs to another context");
    if (logging())
        log("setTextureAt " + std::to_string(sampler) + " " + (texture ? ref(texture->id()) : std::string("null")));
    textures_[size_t(sampler)] = texture;
    state_.textures[size_t(sampler)] = texture ? texture->id() : 0;
}

void Context3D::drawTriangles(const std::shared_ptr<IndexBuffer3D>& indexBuffer, int firstIndex, int numTriangles)
{
    GpuDevice& dev = device();
    checkDrawable("drawTriangles");
    if (!indexBuffer || indexBuffer->owner() != this || indexBuffer->disposed())
        throw base::ArgumentError("drawTriangles: the index buffer is null, disposed or of another context");
    if (!program_ || !program_->uploaded() || program_->disposed())
        throw base::IllegalOperationError("drawTriangles: no uploaded program is set");
    int total = indexBuffer->numIndices();
    // A first index equal to the total is allowed and leaves room for no triangles, so the call
    // ends as an empty draw and not as an error.
    if (firstIndex < 0 || firstIndex > total)
        throw base::RangeError("drawTriangles: first index " + std::to_string(firstIndex) + " is outside the buffer");
    // Leftover indexes that make no whole triangle are ignored: from index 2 of 10 there are 8
    // left, which gives 2 triangles.
    if (numTriangles == -1) numTriangles = (total - firstIndex) / 3;
    // The product is taken in 64 bits, as a huge triangle count times 3 would overflow int and
    // could slip past the comparison. Once this passes, numTriangles * 3 is at most the buffer's
    // size, so the int product below is in range.
    if (numTriangles < 0 || int64_t(firstIndex) + int64_t(numTriangles) * 3 > total)
        throw base::RangeError("drawTriangles: " + std::to_string(numTriangles) + " triangles from index " +
                               std::to_string(firstIndex) + " read past the " + std::to_string(total) + " indexes");

    // The dereference relies on the check above that the program is uploaded and not disposed.
    const TranslatedProgram& prog = *program_->translated();
    int indexCount = numTriangles * 3;
    int maxIndex = -1;
    for (int i = 0; i < kVertexAttributes; ++i) {
        // The program's bit mask says which attributes it reads; for mask 5 only attributes 0 and
        // 2 need a buffer, and other bindings are not looked at.
        if (!(prog.attributes & (1 << i))) continue;
        const auto& vb = vertexBuffers_[size_t(i)];
        if (!vb || vb->disposed())
            throw base::IllegalOperationError("drawTriangles: the program reads vertex attribute " + std::to_string(i) +
                                              ", which has no buffer");
        // Asks about the whole index buffer first: if its largest index is 99 and the vertex
        // buffer has 100 vertices, any part of it fits. With 80 vertices the indexes really drawn
        // decide, and a range that goes no higher than 70 still passes. That second answer is the
        // same for each attribute, so maxIndex holds it, with -1 for not asked yet.
        if (indexCount > 0 && indexBuffer->maxIndex(0, total) >= vb->numVertices()) {
            if (maxIndex < 0) maxIndex = indexBuffer->maxIndex(firstIndex, indexCount);
            if (maxIndex >= vb->numVertices())
                throw base::RangeError("drawTriangles: index " + std::to_string(maxIndex) + " is past the " +
                                       std::to_string(vb->numVertices()) + " vertices of attribute " +
                                       std::to_string(i) + "'s buffer");
        }
    }
    for (int i = 0; i < kTextureSamplers; ++i) {
        if (!(prog.samplers & (1 << i))) continue;
        const auto& t = textures_[size_t(i)];
        if (!t || t->disposed())
            throw base::IllegalOperationError("drawTriangles: the program samples texture " + std::to_string(i) +
                                              ", which has no texture");
        // Drawing would read and write the same texture at once. t is not null here, so it cannot
        // match the null renderTarget_ of the back buffer.
        if (t == renderTarget_)
            throw base::IllegalOperationError("drawTriangles: texture " + std::to_string(i) +
                                              " is also the render target");
    }
    if (logging())
        log("drawTriangles " + ref(indexBuffer->id()) + " " + std::to_string(firstIndex) + " " +
            std::to_string(numTriangles));
    // An empty draw passes through the same state checks and is logged, but does not reach the
    // device.
    if (indexCount == 0) return;
    state_.program = program_->id(); // the program may have been uploaded again since it was set
    dev.draw(state_, indexBuffer->id(), firstIndex, indexCount);
}

void Context3D::drawToBitmapData(BitmapData& destination)
{
    GpuDevice& dev = device();
    // Tests the back buffer directly instead of calling checkDrawable, because the copy is taken
    // from it even while a texture is the render target.
    if (backBufferWidth_ == 0)
        throw base::IllegalOperationError("drawToBitmapData: configureBackBuffer must be called first");
    if (logging()) log("drawToBitmapData");
    std::vector<uint8_t> rgba;
    // If the device cannot deliver the pixels, the bitmap stays as it was and no error is raised.
    if (!dev.readBackBuffer(rgba)) return;
    // Only the overlap is copied; where the bitmap is larger, its remaining pixels are not
    // touched.
    int w = std::min(destination.width(), backBufferWidth_);
    int h = std::min(destination.height(), backBufferHeight_);
    uint32_t* out = destination.pixels();
    bool transparent = destination.transparent();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The two images have rows of different length, so each is indexed by its own width.
            // With an 800 wide back buffer and a 400 wide bitmap, pixel (10, 2) is read at byte (2
            // * 800 + 10) * 4 = 6440 and written to out[810].
            const uint8_t* p = rgba.data() + (size_t(y) * size_t(backBufferWidth_) + size_t(x)) * 4;
            // Packs the bytes R, G, B, A into one ARGB value: 1, 2, 3, 255 becomes 0xFF010203. The
            // colours are still multiplied by alpha at this point.
            uint32_t pm = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[2]);
            // A transparent bitmap gets its colours divided by alpha again; an opaque one keeps
            // them and has its alpha forced to 255.
            out[size_t(y) * size_t(destination.width()) + size_t(x)] =
                transparent ? BitmapData::unpremultiply(pm) : (pm | 0xFF000000u);
        }
    }
}

void Context3D::dispose(bool recreate)
{
    if (disposed_) return;
    // Must come before loseDevice. A second dispose returns above, so the line is logged once.
    log("dispose");
    loseDevice();
}

void Context3D::loseDevice()
{
    if (disposed_) return;
    // Set before anything is torn down, so that whatever calls back into the context from here on
    // finds it disposed. For the same reason loseContext is reached through device_, as device()
    // would now throw.
    disposed_ = true;
    device_->loseContext();
    // Drops the context's hold on the bound resources; those that others still hold live on as
    // objects. device_ itself is kept until the destructor, so the calls that use it directly
    // still have an object to ask.
    program_.reset();
    renderTarget_.reset();
    for (auto& b : vertexBuffers_) b.reset();
    for (auto& t : textures_) t.reset();
}

} // namespace platform
