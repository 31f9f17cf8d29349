#pragma once
// The recording backend: draws nothing and keeps, for unit tests, the log of the context's calls
// (one line per call, such as "setBlendFactors one oneMinusSourceAlpha" or "drawTriangles #2 0 2"),
// each draw with the state it was made with, and what was uploaded to each resource.
//
// Log lines: the call's name and its arguments as the context took them (names, numbers in their
// shortest form, resources as "#id" or "null").
#include "platform/gpu/GpuDevice.h"
#include "platform/gpu/GpuState.h"
#include "platform/gpu/ShaderTranslator.h"

#include <map>

namespace platform {

class RecordingDevice : public GpuDevice {
public:
    struct Draw {
        GpuState state;
        uint32_t indexBuffer;
        int firstIndex;
        int indexCount;
    };
    struct Resource {
        enum class Kind { VertexBuffer, IndexBuffer, Program, Texture } kind = Kind::VertexBuffer;
        int width = 0, height = 0; // vertices and values per vertex; indexes; texture size
        TextureFormat format = TextureFormat::Bgra;
        std::vector<float> vertices;
        std::vector<uint16_t> indices;
        TranslatedProgram program;
        uint32_t levelsUploaded = 0; // bit n: mip level n
        int compressedUploads = 0;
        int regionUploads = 0;
    };

    std::string driverInfo() const override { return "Recording"; }
    void loseContext() override { lost_ = true; }
    std::vector<std::string>* callLog() override { return logging_ ? &log_ : nullptr; }

    void configureBackBuffer(int width, int height, int antiAlias, bool depthStencil) override;
    void clear(const GpuState& state, const float rgba[4], float depth, uint32_t stencil, uint32_t mask) override;
    void present() override { ++presents_; }
    void draw(const GpuState& state, uint32_t indexBuffer, int firstIndex, int indexCount) override;
    bool readBackBuffer(std::vector<uint8_t>&) override { return false; }

    uint32_t createVertexBuffer(int numVertices, int data32PerVertex) override;
    void uploadVertexBuffer(uint32_t id, size_t byteOffset, std::span<const uint8_t> bytes) override;
    uint32_t createIndexBuffer(int numIndices) override;
    void uploadIndexBuffer(uint32_t id, int firstIndex, std::span<const uint16_t> indices) override;
    uint32_t createProgram(const TranslatedProgram& program) override;
    uint32_t createTexture(int width, int height, TextureFormat format, bool renderTarget) override;
    void uploadTexture(uint32_t id, int level, int width, int height, std::span<const uint8_t> rgba) override;
    void uploadTextureRegion(uint32_t id, int x, int y, int width, int height, std::span<const uint8_t> rgba) override;
    void uploadCompressed(uint32_t id, const CtfImage& image, std::span<const uint8_t> bytes) override;
    void destroy(uint32_t id) override { resources_.erase(id); }

    // Off: neither the log of calls nor the list of draws grows (the context builds no log lines),
    // for a long run that only times or counts, as the benchmarks do. On unless set.
    void setLogging(bool on) { logging_ = on; }
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    const std::vector<Draw>& draws() const { return draws_; }
    // The live resource of that id, or null when it was never made or is released.
    const Resource* resource(uint32_t id) const;
    size_t liveResources() const { return resources_.size(); }
    int presents() const { return presents_; }
    bool lost() const { return lost_; }

private:
    std::vector<std::string> log_;
    std::vector<Draw> draws_;
    std::map<uint32_t, Resource> resources_;
    uint32_t nextId_ = 1;
    int presents_ = 0;
    bool lost_ = false;
    bool logging_ = true;
};

} // namespace platform
