#pragma once
// The backend behind a Context3D: the recording backend for unit tests, or OpenGL ES 3 (headless
// through EGL, or in an SDL window). The context checks every argument and keeps the state; a device
// only carries out calls that are known to be valid. Resources are numbered by the device (never 0).
#include "platform/gpu/GpuEnums.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct GpuState;
struct TranslatedProgram;
class CtfImage;

class GpuDevice {
public:
    virtual ~GpuDevice() = default;

    virtual std::string driverInfo() const = 0;
    // Simulates losing the device: from now on nothing reaches the GPU.
    virtual void loseContext() = 0;
    // The call log of the recording backend; null elsewhere.
    virtual std::vector<std::string>* callLog() { return nullptr; }
    // Whether DXT textures are uploaded as such (else decoded on the CPU).
    virtual bool nativeCompressedTextures() const { return false; }
    virtual void setErrorChecking(bool on) {}
    // Where the back buffer lies on the window, in window pixels from the top-left corner.
    virtual void setSurfaceOrigin(int x, int y) {}

    virtual void configureBackBuffer(int width, int height, int antiAlias, bool depthStencil) = 0;
    virtual void clear(const GpuState& state, const float rgba[4], float depth, uint32_t stencil, uint32_t mask) = 0;
    virtual void present() = 0;
    virtual void draw(const GpuState& state, uint32_t indexBuffer, int firstIndex, int indexCount) = 0;
    // The back buffer as straight RGBA rows, top row first; false when the backend has no pixels.
    virtual bool readBackBuffer(std::vector<uint8_t>& rgba) = 0;

    virtual uint32_t createVertexBuffer(int numVertices, int data32PerVertex) = 0;
    virtual void uploadVertexBuffer(uint32_t id, size_t byteOffset, std::span<const uint8_t> bytes) = 0;
    virtual uint32_t createIndexBuffer(int numIndices) = 0;
    virtual void uploadIndexBuffer(uint32_t id, int firstIndex, std::span<const uint16_t> indices) = 0;
    virtual uint32_t createProgram(const TranslatedProgram& program) = 0;
    virtual uint32_t createTexture(int width, int height, TextureFormat format, bool renderTarget) = 0;
    // One level of RGBA bytes (premultiplied or not as the caller decided), rows top first.
    virtual void uploadTexture(uint32_t id, int level, int width, int height, std::span<const uint8_t> rgba) = 0;
    // Premultiplied RGBA bytes of an area of level 0, inside the texture.
    virtual void uploadTextureRegion(uint32_t id, int x, int y, int width, int height,
                                     std::span<const uint8_t> rgba) = 0;
    // All levels of a parsed CTF body whose format matches the texture's.
    virtual void uploadCompressed(uint32_t id, const CtfImage& image, std::span<const uint8_t> bytes) = 0;
    virtual void destroy(uint32_t id) = 0;
};

} // namespace platform
