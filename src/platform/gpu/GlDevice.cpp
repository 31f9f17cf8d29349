/*
 * Carries out GPU commands on OpenGL ES 3: it keeps buffers, programs and textures under numeric
 * ids and turns a GpuState into GL calls for each draw or clear. Several devices can coexist; the
 * static current_ records whose context is current, and methods that work on GL objects call use()
 * first to switch. A draw binds its target, applies raster state, then binds program, vertices,
 * textures and indices. Texture targets are drawn upside down compared with the back buffer, and
 * the sign of flipY carries this through shader, winding and scissor. loseContext() drops the
 * objects together with their context.
 */
#include "platform/gpu/GlDevice.h"

#include "base/Error.h"
#include "platform/gpu/CtfImage.h"
#include "platform/gpu/GlSurface.h"
#include "platform/gpu/GpuState.h"
#include "platform/gpu/ShaderTranslator.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#ifndef GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
// The core ES 3 header has no S3TC constants, so they are defined here unless a header already
// did.
#define GL_COMPRESSED_RGBA_S3TC_DXT1_EXT 0x83F1
#endif
#ifndef GL_COMPRESSED_RGBA_S3TC_DXT5_EXT
#define GL_COMPRESSED_RGBA_S3TC_DXT5_EXT 0x83F3
#endif

namespace platform {

GlDevice* GlDevice::current_ = nullptr;

namespace {

bool hasExtension(const char* list, const char* name)
{
    if (!list) return false;
    size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n) {
        // The name must be a whole word: GL_EXT_texture_compression_s3tc also occurs inside
        // GL_EXT_texture_compression_s3tc_srgb, where the following underscore rejects it.
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == 0)) return true;
    }
    return false;
}

GLenum glBlend(BlendFactor f)
{
    switch (f) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
    case BlendFactor::SourceColor: return GL_SRC_COLOR;
    case BlendFactor::DestinationAlpha: return GL_DST_ALPHA;
    case BlendFactor::DestinationColor: return GL_DST_COLOR;
    case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::OneMinusSourceColor: return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::OneMinusDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::OneMinusDestinationColor: return GL_ONE_MINUS_DST_COLOR;
    }
    return GL_ONE;
}

GLenum glCompare(CompareMode m)
{
    switch (m) {
    case CompareMode::Always: return GL_ALWAYS;
    case CompareMode::Equal: return GL_EQUAL;
    case CompareMode::Greater: return GL_GREATER;
    case CompareMode::GreaterEqual: return GL_GEQUAL;
    case CompareMode::Less: return GL_LESS;
    case CompareMode::LessEqual: return GL_LEQUAL;
    case CompareMode::Never: return GL_NEVER;
    case CompareMode::NotEqual: return GL_NOTEQUAL;
    }
    return GL_ALWAYS;
}

// Returns a shader the caller must delete. On failure the log is read before the shader is
// deleted, since it goes away with it, and the log text becomes part of the exception.
unsigned compileShader(GLenum type, const std::string& source)
{
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetShaderInfoLog(s, sizeof info - 1, nullptr, info);
        glDeleteShader(s);
        throw base::Error(std::string("The GPU cannot compile the ") +
                          (type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " program: " + info);
    }
    return s;
}

// Rounds a scissor edge to a pixel boundary inside 0..limit.
int edge(double v, int limit)
{
    // Halves round up: 10.5 becomes 11, while -3 is clamped to 0. Clamping before the conversion
    // keeps large values within the range of int.
    double r = std::floor(v + 0.5);
    return int(std::clamp(r, 0.0, double(limit)));
}

} // namespace

GlDevice::GlDevice(std::unique_ptr<GlSurface> surface, const GpuOptions& options) : surface_(std::move(surface))
{
    // Makes use() take its full path, so that the context is made current before the first GL
    // query below.
    current_ = nullptr;
    use();
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Compares 11 characters, up to and including the major version, so "OpenGL ES 3.2" passes.
    // The string is null when no context is current.
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0)
        throw base::Error(std::string("The GPU context is not OpenGL ES 3 (") + (version ? version : "none") + ")");
    driverInfo_ = std::string(version) + " (" + surface_->name() + ", " + (renderer ? renderer : "unknown") + ")";
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // DXT1 and DXT5 must both be available, from one extension or from two, because a single flag
    // decides for both formats.
    bool s3tc = hasExtension(ext, "GL_EXT_texture_compression_s3tc") ||
                (hasExtension(ext, "GL_EXT_texture_compression_dxt1") &&
                 hasExtension(ext, "GL_ANGLE_texture_compression_dxt5"));
    nativeS3tc_ = s3tc && !options.decodeCompressedOnCpu;

    // One vertex array stays bound for the life of the device; draw() rewrites its attributes and
    // index buffer as needed.
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    // Rows of pixel data are packed without padding in both directions.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Blending stays enabled; an opaque draw is expressed by the factors One and Zero in
    // applyRaster().
    glEnable(GL_BLEND);
}

GlDevice::~GlDevice()
{
    if (!lost_) {
        // Deleting names acts on the current context, so this device's context must be current or
        // another device's objects would be hit. After a loss there is nothing left to delete.
        use();
        releaseAll();
        surface_->destroyContext();
    }
    // A later device could be allocated at the same address and would then be taken for current.
    if (current_ == this) current_ = nullptr;
}

void GlDevice::use()
{
    if (current_ != this) {
        surface_->makeCurrent();
        current_ = this;
        // The cached program belongs to the context that was current before. Resetting the cache
        // and GL together keeps them in agreement, so the next draw binds its program again.
        currentProgram_ = 0;
        glUseProgram(0);
    }
}

// Requires the context to be current. Names that were not generated are 0, which the GL delete
// calls ignore, so a texture that was not drawn into needs no special case.
void GlDevice::releaseAll()
{
    for (auto& [id, b] : buffers_) glDeleteBuffers(1, &b.name);
    for (auto& [id, p] : programs_) glDeleteProgram(p.name);
    for (auto& [id, t] : textures_) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteRenderbuffers(1, &t.depthStencil);
        glDeleteTextures(1, &t.name);
    }
    for (auto& [key, s] : samplers_) glDeleteSamplers(1, &s);
    glDeleteFramebuffers(1, &backBuffer_);
    glDeleteRenderbuffers(1, &backColor_);
    glDeleteRenderbuffers(1, &backDepth_);
    glDeleteVertexArrays(1, &vertexArray_);
    buffers_.clear();
    programs_.clear();
    textures_.clear();
    samplers_.clear();
}

void GlDevice::loseContext()
{
    if (lost_) return;
    // From here on destroy() returns early and the destructor makes no GL calls; the maps are
    // emptied because their names mean nothing without the context.
    lost_ = true;
    // Objects die with the context; nothing is released one by one.
    surface_->destroyContext();
    buffers_.clear();
    programs_.clear();
    textures_.clear();
    samplers_.clear();
    if (current_ == this) current_ = nullptr;
}

void GlDevice::setSurfaceOrigin(int x, int y)
{
    surface_->setOrigin(x, y);
}

void GlDevice::checkErrors(const char* what)
{
    GLenum e = glGetError();
    if (e != GL_NO_ERROR) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s: GL error 0x%04X", what, unsigned(e));
        // GL can hold more than one error flag. Draining them keeps an old error from being blamed
        // on the next command that is checked.
        while (glGetError() != GL_NO_ERROR) {
        }
        throw base::Error(buf);
    }
}

void GlDevice::configureBackBuffer(int width, int height, int antiAlias, bool depthStencil)
{
    use();
    if (!backBuffer_) glGenFramebuffers(1, &backBuffer_);
    glDeleteRenderbuffers(1, &backColor_);
    glDeleteRenderbuffers(1, &backDepth_);
    // A zero depth name is also how bindTarget() learns that the back buffer has no depth and
    // stencil.
    backColor_ = backDepth_ = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, backBuffer_);
    glGenRenderbuffers(1, &backColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, backColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, backColor_);
    if (depthStencil) {
        glGenRenderbuffers(1, &backDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, backDepth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, backDepth_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw base::Error("The GPU cannot make a back buffer of " + std::to_string(width) + " x " +
                          std::to_string(height));
    // The size is stored only once the framebuffer is complete; bindTarget(), present() and
    // readBackBuffer() rely on it.
    backWidth_ = width;
    backHeight_ = height;
}

// Binds the framebuffer to draw into and sets the viewport to its full size. The result tells the
// callers its size, whether depth and stencil may be used, and the sign of flipY: 1 for the back
// buffer, -1 for a texture. Target 0 means the back buffer; an unknown texture id throws
// std::out_of_range.
GlDevice::Target GlDevice::bindTarget(const GpuState& state)
{
    if (state.renderTarget == 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, backBuffer_);
        glViewport(0, 0, backWidth_, backHeight_);
        return Target{backWidth_, backHeight_, 1.0f, backDepth_ != 0};
    }
    Texture& t = textures_.at(state.renderTarget);
    // The framebuffer is made the first time the texture is drawn into and then kept with it,
    // attached to level 0.
    if (!t.framebuffer) {
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.name, 0);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    }
    // Added on the first request and kept. Later passes that do not ask for depth still have it
    // attached, so the returned flag follows the state and not just the attachment.
    if (state.targetDepthStencil && !t.depthStencil) {
        glGenRenderbuffers(1, &t.depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.width, t.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depthStencil);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw base::Error("The GPU cannot render into texture #" + std::to_string(state.renderTarget));
    glViewport(0, 0, t.width, t.height);
    return Target{t.width, t.height, -1.0f, state.targetDepthStencil && t.depthStencil != 0};
}

void GlDevice::applyRaster(const GpuState& state, const Target& target)
{
    glBlendFunc(glBlend(state.sourceFactor), glBlend(state.destinationFactor));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // With Always and no depth writes the test would have no effect. With Always and writes it
    // must stay enabled, because GL does not write depth while the test is off.
    if (target.depth && !(state.depthCompare == CompareMode::Always && !state.depthMask)) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(glCompare(state.depthCompare));
        glDepthMask(state.depthMask ? GL_TRUE : GL_FALSE);
    } else {
        glDisable(GL_DEPTH_TEST);
    }

    if (state.culling == TriangleFace::None) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(state.culling == TriangleFace::Back    ? GL_BACK
                   : state.culling == TriangleFace::Front ? GL_FRONT
                                                          : GL_FRONT_AND_BACK);
        // Front faces wind clockwise as the picture is seen; a flipped target mirrors the winding.
        glFrontFace(target.flipY < 0 ? GL_CCW : GL_CW);
    }

    if (state.scissorOn) {
        // Both edges are rounded, not the width, so rectangles that share an edge leave no gap: x
        // 0.4 with width 10.2 gives edges 0 and 11.
        int x0 = edge(state.scissor.x, target.width), x1 = edge(state.scissor.x + state.scissor.width, target.width);
        int y0 = edge(state.scissor.y, target.height), y1 = edge(state.scissor.y + state.scissor.height, target.height);
        // A rectangle wholly outside the target collapses to size 0, which draws nothing; a
        // negative size would be a GL error.
        int w = std::max(0, x1 - x0), h = std::max(0, y1 - y0);
        glEnable(GL_SCISSOR_TEST);
        // The back buffer's rows run bottom-up; a texture target's top-down.
        glScissor(x0, target.flipY > 0 ? target.height - y0 - h : y0, w, h);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void GlDevice::clear(const GpuState& state, const float rgba[4], float depth, uint32_t stencil, uint32_t mask)
{
    use();
    Target target = bindTarget(state);
    // glClear obeys the scissor and the write masks. Those left by an earlier draw are reset here
    // so that the whole target is cleared; the next draw sets its own in applyRaster().
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(rgba[0], rgba[1], rgba[2], rgba[3]);
    glClearDepthf(depth);
    glClearStencil(GLint(stencil));
    GLbitfield bits = 0;
    if (mask & kClearColor) bits |= GL_COLOR_BUFFER_BIT;
    // Depth and stencil share one buffer, so the same flag guards both bits.
    if ((mask & kClearDepth) && target.depth) bits |= GL_DEPTH_BUFFER_BIT;
    if ((mask & kClearStencil) && target.depth) bits |= GL_STENCIL_BUFFER_BIT;
    if (bits) glClear(bits);
    if (errorChecking_) checkErrors("clear");
}

void GlDevice::present()
{
    use();
    surface_->present(backBuffer_, backWidth_, backHeight_);
    // Leaves the back buffer bound, whichever framebuffer the surface bound while presenting.
    glBindFramebuffer(GL_FRAMEBUFFER, backBuffer_);
}

// Returns the sampler object for a state, made on first use and shared by all draws with the same
// key. A bound sampler overrides the texture's own filter and wrap settings; the highest mip level
// is not part of it and stays with the texture, see setLevels().
unsigned GlDevice::sampler(const SamplerState& s)
{
    auto it = samplers_.find(s.key());
    if (it != samplers_.end()) return it->second;
    GLuint name = 0;
    glGenSamplers(1, &name);
    bool linear = s.filter == SamplerState::Filter::Linear;
    GLenum minFilter = linear ? GL_LINEAR : GL_NEAREST;
    if (s.mip == SamplerState::MipFilter::Nearest)
        minFilter = linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    else if (s.mip == SamplerState::MipFilter::Linear)
        minFilter = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    GLenum wrap = s.wrap == SamplerState::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, GLint(minFilter));
    // Magnification does not use mip levels, so only the plain filters are valid here.
    glSamplerParameteri(name, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glSamplerParameteri(name, GL_TEXTURE_WRAP_S, GLint(wrap));
    glSamplerParameteri(name, GL_TEXTURE_WRAP_T, GLint(wrap));
    samplers_[s.key()] = name;
    return name;
}

// Draws indexCount 16-bit indices as triangles, starting at firstIndex. Program, buffers and
// textures are looked up with at(), so an id that is not stored throws std::out_of_range before
// the draw is issued.
void GlDevice::draw(const GpuState& state, uint32_t indexBuffer, int firstIndex, int indexCount)
{
    use();
    Target target = bindTarget(state);
    applyRaster(state, target);

    const Program& p = programs_.at(state.program);
    // Skips the bind when the program is already in use; this relies on currentProgram_ being
    // updated wherever glUseProgram is called.
    if (currentProgram_ != p.name) {
        glUseProgram(p.name);
        currentProgram_ = p.name;
    }
    // Uniforms go to the program in use, so these lines must follow the bind. A location of -1 for
    // vc or fc means that the program has none of those constants.
    glUniform1f(p.flipY, target.flipY);
    if (p.vc >= 0) glUniform4fv(p.vc, p.vcCount, state.vertexConstants.data());
    if (p.fc >= 0) glUniform4fv(p.fc, p.fcCount, state.fragmentConstants.data());

    for (int i = 0; i < kVertexAttributes; ++i) {
        if (!(p.attributes & (1 << i))) {
            // The vertex array remembers enabled attributes from earlier draws; one left enabled
            // could still refer to a buffer this program does not use.
            glDisableVertexAttribArray(GLuint(i));
            continue;
        }
        const VertexBinding& b = state.vertexBuffers[size_t(i)];
        // glVertexAttribPointer captures the buffer bound at that moment, so each attribute binds
        // its own buffer first.
        glBindBuffer(GL_ARRAY_BUFFER, buffers_.at(b.buffer).name);
        // Offset and stride count 32-bit words: offset 3 with stride 5 means byte 12 and steps of
        // 20 bytes.
        const void* offset = reinterpret_cast<const void*>(uintptr_t(b.offset) * 4);
        if (b.format == VertexFormat::Bytes4)
            glVertexAttribPointer(GLuint(i), 4, GL_UNSIGNED_BYTE, GL_TRUE, b.stride * 4, offset);
        else
            glVertexAttribPointer(GLuint(i), vertexFormatSize(b.format), GL_FLOAT, GL_FALSE, b.stride * 4, offset);
        glEnableVertexAttribArray(GLuint(i));
    }
    for (int i = 0; i < kTextureSamplers; ++i) {
        if (!(p.samplers & (1 << i))) continue;
        const Texture& t = textures_.at(state.textures[size_t(i)]);
        // Texture and sampler share unit i, the number createProgram() stored in the matching
        // sampler uniform.
        glActiveTexture(GLenum(GL_TEXTURE0 + i));
        glBindTexture(GL_TEXTURE_2D, t.name);
        glBindSampler(GLuint(i), sampler(p.states[size_t(i)]));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_.at(indexBuffer).name);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(uintptr_t(firstIndex) * sizeof(uint16_t)));
    if (errorChecking_) checkErrors("drawTriangles");
}

bool GlDevice::readBackBuffer(std::vector<uint8_t>& rgba)
{
    use();
    size_t row = size_t(backWidth_) * 4;
    std::vector<uint8_t> raw(row * size_t(backHeight_));
    glBindFramebuffer(GL_FRAMEBUFFER, backBuffer_);
    glReadPixels(0, 0, backWidth_, backHeight_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    rgba.resize(raw.size());
    // glReadPixels returns the bottom row first, so the rows are copied in reverse: with 3 rows,
    // output row 0 comes from raw row 2.
    for (int y = 0; y < backHeight_; ++y)
        std::memcpy(rgba.data() + size_t(y) * row, raw.data() + size_t(backHeight_ - 1 - y) * row, row);
    return true;
}

uint32_t GlDevice::createVertexBuffer(int numVertices, int data32PerVertex)
{
    use();
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(GL_ARRAY_BUFFER, name);
    // The count is widened before multiplying, so a large buffer does not overflow int. 100
    // vertices of 5 words take 2000 bytes; their contents are undefined until an upload.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(numVertices) * data32PerVertex * 4, nullptr, GL_STATIC_DRAW);
    // Buffers, programs and textures draw their ids from one counter, which lets destroy() find an
    // object by id alone.
    buffers_[nextId_] = Buffer{name};
    return nextId_++;
}

void GlDevice::uploadVertexBuffer(uint32_t id, size_t byteOffset, std::span<const uint8_t> bytes)
{
    use();
    glBindBuffer(GL_ARRAY_BUFFER, buffers_.at(id).name);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(byteOffset), GLsizeiptr(bytes.size()), bytes.data());
}

uint32_t GlDevice::createIndexBuffer(int numIndices)
{
    use();
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
    // Starts with zeros: triangles whose indices were not uploaded use vertex 0 for all corners
    // and cover no pixels.
    std::vector<uint16_t> zeros(size_t(numIndices), 0);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(numIndices) * 2, zeros.data(), GL_STATIC_DRAW);
    buffers_[nextId_] = Buffer{name};
    return nextId_++;
}

void GlDevice::uploadIndexBuffer(uint32_t id, int firstIndex, std::span<const uint16_t> indices)
{
    use();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_.at(id).name);
    // Position and length are doubled because an index is 2 bytes: first index 3 writes from byte
    // 6.
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, GLintptr(firstIndex) * 2, GLsizeiptr(indices.size() * 2), indices.data());
}

// Compiles and links a translated program, then stores the locations and masks that draw() needs,
// so that no lookup by name happens while drawing. Each failure path deletes what was created
// before it throws.
uint32_t GlDevice::createProgram(const TranslatedProgram& tp)
{
    use();
    GLuint vs = compileShader(GL_VERTEX_SHADER, tp.vertexSource);
    GLuint fs = 0;
    try {
        fs = compileShader(GL_FRAGMENT_SHADER, tp.fragmentSource);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    glLinkProgram(prog);
    // Deleting an attached shader only marks it; it disappears together with the program, so no
    // separate tracking is needed.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetProgramInfoLog(prog, sizeof info - 1, nullptr, info);
        glDeleteProgram(prog);
        throw base::Error(std::string("The GPU cannot link the program: ") + info);
    }
    Program p{};
    p.name = prog;
    p.flipY = glGetUniformLocation(prog, "qz_flipY");
    // The location is looked up only when constants exist; -1 makes draw() skip the upload.
    p.vc = tp.vertexConstants > 0 ? glGetUniformLocation(prog, "vc") : -1;
    p.fc = tp.fragmentConstants > 0 ? glGetUniformLocation(prog, "fc") : -1;
    p.vcCount = tp.vertexConstants;
    p.fcCount = tp.fragmentConstants;
    p.attributes = tp.attributes;
    p.samplers = tp.samplers;
    p.states = tp.samplerStates;
    // Sampler uniforms can only be set on the program in use. Their values stay with the program,
    // so fs0 reads unit 0, fs1 unit 1 and so on without being set again for each draw.
    glUseProgram(prog);
    currentProgram_ = prog;
    for (int i = 0; i < kTextureSamplers; ++i) {
        if (tp.samplers & (1 << i)) glUniform1i(glGetUniformLocation(prog, ("fs" + std::to_string(i)).c_str()), i);
    }
    programs_[nextId_] = p;
    return nextId_++;
}

uint32_t GlDevice::createTexture(int width, int height, TextureFormat format, bool)
{
    use();
    Texture t{};
    t.width = width;
    t.height = height;
    t.format = format;
    // True only for compressed formats that the GPU can sample directly. Such a texture gets no
    // storage here; uploadCompressed() defines its levels.
    t.native = format != TextureFormat::Bgra && nativeS3tc_;
    glGenTextures(1, &t.name);
    glBindTexture(GL_TEXTURE_2D, t.name);
    // The GL default expects a full mip chain when a mipmap filter is used, and the texture would
    // count as incomplete with level 0 alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (!t.native) {
        // Pixels are stored as RGBA from the start, so that a texture can be drawn into before any upload.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    textures_[nextId_] = t;
    return nextId_++;
}

// Stores the mask of uploaded levels and limits sampling to those usable. The texture must be
// bound, since the parameter goes to the current binding.
void GlDevice::setLevels(Texture& t, uint32_t levels)
{
    t.levels = levels;
    // Sampling uses the levels uploaded without a gap from level 0.
    int max = -1;
    while (max < 31 && (levels & (1u << (max + 1)))) ++max;
    // A mask with bits 0, 1 and 3 gives 1, because level 2 is missing. Without level 0 the limit
    // is 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, std::max(max, 0));
}

void GlDevice::uploadTexture(uint32_t id, int level, int width, int height, std::span<const uint8_t> rgba)
{
    use();
    Texture& t = textures_.at(id);
    glBindTexture(GL_TEXTURE_2D, t.name);
    // GL reads width * height * 4 bytes and does not know the length of the span, so the caller
    // must supply that many.
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Adds to the levels already present, so a chain may arrive in any order and becomes usable as
    // the gaps close.
    setLevels(t, t.levels | (1u << level));
}

void GlDevice::uploadTextureRegion(uint32_t id, int x, int y, int width, int height, std::span<const uint8_t> rgba)
{
    use();
    Texture& t = textures_.at(id);
    glBindTexture(GL_TEXTURE_2D, t.name);
    // Replaces part of level 0 in storage that already exists; the mask of uploaded levels does
    // not change.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

// Uploads the levels of a parsed container, either as they are or decoded to RGBA when the texture
// is not native. The bytes must be those the image was parsed from, as its levels hold only
// offsets into them.
void GlDevice::uploadCompressed(uint32_t id, const CtfImage& image, std::span<const uint8_t> bytes)
{
    use();
    Texture& t = textures_.at(id);
    glBindTexture(GL_TEXTURE_2D, t.name);
    const auto& levels = image.levels();
    uint32_t mask = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const CtfImage::Level& lv = levels[i];
        if (t.native) {
            GLenum internal = image.encoding() == CtfImage::Encoding::Dxt1 ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
                                                                           : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
            glCompressedTexImage2D(GL_TEXTURE_2D, GLint(i), internal, lv.width, lv.height, 0, GLsizei(lv.size),
                                   bytes.data() + lv.offset);
        } else {
            std::vector<uint8_t> rgba = image.decodeLevel(bytes, i);
            glTexImage2D(GL_TEXTURE_2D, GLint(i), GL_RGBA8, lv.width, lv.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         rgba.data());
        }
        // parse() allows at most 13 levels, so the shift stays well inside 32 bits.
        mask |= 1u << i;
    }
    // Replaces the old mask instead of adding to it: levels from earlier uploads that this image
    // does not contain no longer count.
    setLevels(t, mask);
    if (errorChecking_) checkErrors("uploadCompressedTextureFromByteArray");
}

// Deletes the object with this id, whichever kind it is; an unknown id does nothing, and neither
// does a call after the context was lost.
void GlDevice::destroy(uint32_t id)
{
    if (lost_) return;
    use();
    if (auto it = buffers_.find(id); it != buffers_.end()) {
        glDeleteBuffers(1, &it->second.name);
        buffers_.erase(it);
    } else if (auto pt = programs_.find(id); pt != programs_.end()) {
        // GL keeps a program alive while it is in use and may reuse its name later. Clearing the
        // cache prevents draw() from mistaking a new program with that name for the one already
        // bound.
        if (currentProgram_ == pt->second.name) {
            glUseProgram(0);
            currentProgram_ = 0;
        }
        glDeleteProgram(pt->second.name);
        programs_.erase(pt);
    } else if (auto tt = textures_.find(id); tt != textures_.end()) {
        // The framebuffer and depth buffer made by bindTarget() belong to the texture and go with
        // it; both are 0 if it was not drawn into.
        glDeleteFramebuffers(1, &tt->second.framebuffer);
        glDeleteRenderbuffers(1, &tt->second.depthStencil);
        glDeleteTextures(1, &tt->second.name);
        textures_.erase(tt);
    }
}

} // namespace platform
