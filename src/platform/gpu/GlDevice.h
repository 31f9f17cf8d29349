#pragma once
// The OpenGL ES 3 backend, one code path for the headless and the window surface.
//
// The back buffer is a framebuffer object of the device; texture targets get framebuffer objects
// of their own. Every target keeps GL's bottom-left storage, and the top-left origin of the context
// is applied per target, never in a program: the back buffer is drawn upright and read back with
// its rows reversed; a texture is drawn with clip-space y negated (so that its first row holds the
// top of the picture, the row texture coordinate 0 samples), and scissor rectangles and the winding
// of front faces are converted to match.
#include "platform/gpu/GpuDevice.h"
#include "platform/gpu/GpuOptions.h"
#include "platform/gpu/SamplerState.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace platform {

class GlSurface;

class GlDevice : public GpuDevice {
public:
    // Takes the surface's context (current on return). Throws base::Error when the context lacks
    // what the device needs.
    GlDevice(std::unique_ptr<GlSurface> surface, const GpuOptions& options);
    ~GlDevice() override;

    std::string driverInfo() const override { return driverInfo_; }
    void loseContext() override;
    bool nativeCompressedTextures() const override { return nativeS3tc_; }
    void setErrorChecking(bool on) override { errorChecking_ = on; }
    void setSurfaceOrigin(int x, int y) override;

    void configureBackBuffer(int width, int height, int antiAlias, bool depthStencil) override;
    void clear(const GpuState& state, const float rgba[4], float depth, uint32_t stencil, uint32_t mask) override;
    void present() override;
    void draw(const GpuState& state, uint32_t indexBuffer, int firstIndex, int indexCount) override;
    bool readBackBuffer(std::vector<uint8_t>& rgba) override;

    uint32_t createVertexBuffer(int numVertices, int data32PerVertex) override;
    void uploadVertexBuffer(uint32_t id, size_t byteOffset, std::span<const uint8_t> bytes) override;
    uint32_t createIndexBuffer(int numIndices) override;
    void uploadIndexBuffer(uint32_t id, int firstIndex, std::span<const uint16_t> indices) override;
    uint32_t createProgram(const TranslatedProgram& program) override;
    uint32_t createTexture(int width, int height, TextureFormat format, bool renderTarget) override;
    void uploadTexture(uint32_t id, int level, int width, int height, std::span<const uint8_t> rgba) override;
    void uploadTextureRegion(uint32_t id, int x, int y, int width, int height, std::span<const uint8_t> rgba) override;
    void uploadCompressed(uint32_t id, const CtfImage& image, std::span<const uint8_t> bytes) override;
    void destroy(uint32_t id) override;

private:
    struct Buffer {
        unsigned name;
    };
    struct Program {
        unsigned name;
        int flipY, vc, fc;
        int vcCount, fcCount;
        uint8_t attributes, samplers;
        std::array<SamplerState, 8> states;
    };
    struct Texture {
        unsigned name;
        int width, height;
        TextureFormat format;
        bool native;         // holds DXT data as such
        uint32_t levels = 0; // bit n: level n uploaded
        unsigned framebuffer = 0;
        unsigned depthStencil = 0;
    };
    struct Target {
        int width, height;
        float flipY;
        bool depth;
    };

    void use();
    Target bindTarget(const GpuState& state);
    void applyRaster(const GpuState& state, const Target& target);
    unsigned sampler(const SamplerState& s);
    void setLevels(Texture& t, uint32_t levels);
    void releaseAll();
    void checkErrors(const char* what);

    std::unique_ptr<GlSurface> surface_;
    std::string driverInfo_;
    bool lost_ = false;
    bool nativeS3tc_ = false;
    bool errorChecking_ = false;

    unsigned vertexArray_ = 0;
    unsigned backBuffer_ = 0;
    unsigned backColor_ = 0;
    unsigned backDepth_ = 0;
    int backWidth_ = 0;
    int backHeight_ = 0;

    uint32_t nextId_ = 1;
    std::unordered_map<uint32_t, Buffer> buffers_;
    std::unordered_map<uint32_t, Program> programs_;
    std::unordered_map<uint32_t, Texture> textures_;
    std::unordered_map<uint32_t, unsigned> samplers_;
    unsigned currentProgram_ = 0;

    static GlDevice* current_;
};

} // namespace platform
