#pragma once
// The GPU context: back buffer, render state, buffers, programs, textures and draw calls, with the
// runtime's names for every argument ("oneMinusSourceAlpha", "float2", "bgra", ...).
//
// The context checks each call and throws the runtime's error kinds with a message when it is
// refused (an unknown name is an ArgumentError, a value outside its range a RangeError, a call in
// the wrong state an IllegalOperationError); a refused call changes nothing. Draw calls are checked
// against the bound program: every attribute it reads needs a buffer, every sampler a texture, and
// the indexes must lie inside the index buffer and the vertex buffers.
//
// Pixel coordinates (scissor rectangle, read-back) have the top-left origin on every render target.
// After the device is lost (or dispose()), driverInfo reads "Disposed", disposing resources does
// nothing and every other call throws base::Error.
//
// Held by shared_ptr (so that a Value can carry it, as the engine's "context3DCreate" does); its
// buffers, programs and textures refer back to it weakly.
#include "base/Object.h"
#include "base/Rectangle.h"
#include "platform/gpu/GpuState.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class BitmapData;
class GpuDevice;
class IndexBuffer3D;
class Program3D;
class RecordingDevice;
class Texture3D;
class VertexBuffer3D;

class Context3D : public base::Object {
public:
    explicit Context3D(std::unique_ptr<GpuDevice> device);
    ~Context3D() override;
    Context3D(const Context3D&) = delete;
    Context3D& operator=(const Context3D&) = delete;

    std::string driverInfo() const;
    bool enableErrorChecking() const { return errorChecking_; }
    void setEnableErrorChecking(bool on);
    int backBufferWidth() const { return backBufferWidth_; }
    int backBufferHeight() const { return backBufferHeight_; }

    void configureBackBuffer(int width, int height, int antiAlias, bool enableDepthAndStencil = true,
                             bool wantsBestResolution = false, bool wantsBestResolutionOnBrowserZoom = false);
    // Clears the whole render target (the scissor rectangle does not apply).
    void clear(double red = 0, double green = 0, double blue = 0, double alpha = 1, double depth = 1,
               uint32_t stencil = 0, uint32_t mask = kClearAll);
    void present();

    void setDepthTest(bool depthMask, std::string_view passCompareMode);
    void setCulling(std::string_view triangleFaceToCull);
    void setBlendFactors(std::string_view sourceFactor, std::string_view destinationFactor);
    // Pixels of the current render target from its top-left corner; nullopt switches clipping off.
    void setScissorRectangle(const std::optional<base::Rectangle>& rectangle);
    void setRenderToTexture(const std::shared_ptr<Texture3D>& texture, bool enableDepthAndStencil = false,
                            int antiAlias = 0, int surfaceSelector = 0, int colorOutputIndex = 0);
    void setRenderToBackBuffer();

    std::shared_ptr<VertexBuffer3D> createVertexBuffer(int numVertices, int data32PerVertex,
                                                       std::string_view bufferUsage = "staticDraw");
    std::shared_ptr<IndexBuffer3D> createIndexBuffer(int numIndices, std::string_view bufferUsage = "staticDraw");
    std::shared_ptr<Program3D> createProgram();
    // Sides are powers of two from 1 to 4096.
    std::shared_ptr<Texture3D> createTexture(int width, int height, std::string_view format,
                                             bool optimizeForRenderToTexture, int streamingLevels = 0);
    // The textures made by this context that are neither disposed nor destroyed: what a screen that
    // was closed must have given back.
    int liveTextures();

    void setProgram(const std::shared_ptr<Program3D>& program);
    // numRegisters -1 takes all of `data` (a multiple of 4 values).
    void setProgramConstantsFromVector(std::string_view programType, int firstRegister, std::span<const double> data,
                                       int numRegisters = -1);
    // rawData column by column, as a 4 x 4 matrix stores it; transposed puts its rows in the registers.
    void setProgramConstantsFromMatrix(std::string_view programType, int firstRegister,
                                       std::span<const double, 16> rawData, bool transposedMatrix = false);
    // A null buffer unbinds the attribute.
    void setVertexBufferAt(int index, const std::shared_ptr<VertexBuffer3D>& buffer, int bufferOffset = 0,
                           std::string_view format = "float4");
    void setTextureAt(int sampler, const std::shared_ptr<Texture3D>& texture);
    // numTriangles -1 draws to the end of the index buffer.
    void drawTriangles(const std::shared_ptr<IndexBuffer3D>& indexBuffer, int firstIndex = 0, int numTriangles = -1);

    // Copies the back buffer into the bitmap (its top-left part when sizes differ).
    void drawToBitmapData(BitmapData& destination);
    void dispose(bool recreate = true);

    // Not in the runtime's interface.
    bool disposed() const { return disposed_; }
    void loseDevice(); // the device is gone, as when the system takes it away
    RecordingDevice* recordingDevice() const;
    bool nativeCompressedTextures() const;
    void setSurfaceOrigin(int x, int y);
    const GpuState& state() const { return state_; }
    // Runs at each present before the frame is shown, drawing into the back buffer (the native
    // stage puts its text inputs over the scene there). Not run from inside itself.
    void setBeforePresent(std::function<void(Context3D&)> hook) { beforePresent_ = std::move(hook); }

private:
    friend class GpuResource;
    friend class VertexBuffer3D;
    friend class IndexBuffer3D;
    friend class Program3D;
    friend class Texture3D;

    GpuDevice& device() const; // throws when disposed
    void log(const std::string& line) const;
    bool logging() const;
    int targetWidth() const;
    int targetHeight() const;
    void checkDrawable(const char* what) const;
    std::vector<float>& scratch() { return scratch_; }

    std::unique_ptr<GpuDevice> device_;
    bool disposed_ = false;
    bool errorChecking_ = false;
    int backBufferWidth_ = 0;
    int backBufferHeight_ = 0;
    bool backBufferDepthStencil_ = false;
    GpuState state_;
    // What the state's ids stand for, kept alive while bound.
    std::shared_ptr<Program3D> program_;
    std::shared_ptr<Texture3D> renderTarget_;
    std::array<std::shared_ptr<VertexBuffer3D>, kVertexAttributes> vertexBuffers_{};
    std::array<std::shared_ptr<Texture3D>, kTextureSamplers> textures_{};
    std::vector<float> scratch_;
    // Every texture made, dropped from the list once gone (when counted, or as the list grows).
    std::vector<std::weak_ptr<Texture3D>> made_;
    std::size_t countMadeAt_ = 64;
    std::function<void(Context3D&)> beforePresent_;
    bool presenting_ = false;
};

} // namespace platform
