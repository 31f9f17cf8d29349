#pragma once
// A display object holding any number of quads that share one texture base, repeat setting,
// smoothing, tint state and blend mode (taken from the first quad after a reset), kept in one vertex
// and one index buffer on the GPU and drawn with one draw call. Vertices are stored already
// transformed into the batch's space, with the alpha multiplied in.
//
// The render support collects every quad of a frame into pooled batches; flattened sprites compile
// their subtrees into lists of batches (compile); text and slice images fill their own batches.
//
// The standard shader programs live here too: "QB_q" for untextured quads and 72 image programs
// named by their state (getImageProgramName), assembled from text and kept in the current render
// context's program registry. Each is made when a batch first draws with it on the current context
// (a new context empties the registry, so they are made again as they are used there).
//
// Limits: a batch filled through the state test holds at most 8192 quads; no batch ever holds more
// than MAX_CAPACITY quads (the 16-bit indexes of one index buffer reach 65536 vertices): adding
// past it raises RangeError and changes nothing.
//
// GPU buffers are made when the capacity grows (MissingContextError without a GPU context) and
// again after a new context, announced by the render context's "context3DCreate" or noticed when
// the buffers belong to a context that is gone.
//
// Ownership: owns its vertex data, index data and GPU buffers; holds its texture.
#include "engine/display/DisplayObject.h"
#include "engine/utils/VertexData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Context3D;
class IndexBuffer3D;
class VertexBuffer3D;
} // namespace platform
namespace engine::textures {
class Texture;
}

namespace engine::display {

class Image;
class Quad;

class QuadBatch : public DisplayObject {
public:
    static constexpr std::string_view QUAD_PROGRAM_NAME = "QB_q";
    // The most quads the state test lets into one batch.
    static constexpr std::int32_t MAX_NUM_QUADS = 8192;
    // The most quads a batch can hold at all: 4 vertices each, 65536 vertices in all.
    static constexpr std::int32_t MAX_CAPACITY = 16384;

    QuadBatch();
    ~QuadBatch() override;

    // Stops listening for new contexts and releases the GPU buffers. Repeatable.
    void dispose() override;
    base::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    // Finishes the support's batch, counts one draw call and draws this batch with the support's
    // matrix and blend mode.
    void render(core::RenderSupport& support, double parentAlpha) override;

    // A new batch with the same quads, tint, texture, smoothing, blend mode and alpha, at the origin
    // and with buffers of its own.
    std::shared_ptr<QuadBatch> clone() const;

    // Grows the capacity to newCapacity quads (negative: double it, at least 16) and remakes the
    // buffers; never shrinks.
    void expand(std::int32_t newCapacity = -1);
    void createBuffers();
    void syncBuffers();
    // Draws the quads with the model-view-projection matrix; an empty blend mode means the batch's
    // own. A batch whose texture has no live GPU texture draws nothing.
    void renderCustom(const base::Matrix& mvpMatrix, double parentAlpha = 1.0, std::string_view blendMode = {});
    // Empties the batch; capacity and buffers stay.
    void reset();

    // A null matrix means the added object's own transformation; an empty blend mode its own.
    void addImage(const Image& image, double parentAlpha = 1.0, const base::Matrix* modelViewMatrix = nullptr,
                  std::string_view blendMode = {});
    void addQuad(const Quad& quad, double parentAlpha = 1.0,
                 const std::shared_ptr<textures::Texture>& texture = nullptr, std::string_view smoothing = {},
                 const base::Matrix* modelViewMatrix = nullptr, std::string_view blendMode = {});
    void addQuadBatch(const QuadBatch& quadBatch, double parentAlpha = 1.0,
                      const base::Matrix* modelViewMatrix = nullptr, std::string_view blendMode = {});
    // True when the given state cannot join this batch.
    bool isStateChange(bool tinted, double parentAlpha, const textures::Texture* texture, std::string_view smoothing,
                       std::string_view blendMode, std::int32_t numQuads = 1) const;

    std::int32_t numQuads() const { return mNumQuads; }
    bool tinted() const { return mTinted; }
    const std::shared_ptr<textures::Texture>& texture() const { return mTexture; }
    const std::string& smoothing() const { return mSmoothing; }
    std::int32_t capacity() const { return mVertexData.numVertices() / 4; }
    // The vertices as stored (transformed, alpha multiplied in).
    const utils::VertexData& vertexData() const { return mVertexData; }

    // Compiles the object's subtree into the list, in the object's own space, reusing the batches
    // already there and disposing those left over.
    static void compile(DisplayObject& object, std::vector<std::shared_ptr<QuadBatch>>& quadBatches);
    // One step of compile; returns the index of the last batch used. Objects that are neither a
    // container, a quad nor a batch raise Error "Unsupported display object: " + their class.
    static std::int32_t compileObject(DisplayObject& object, std::vector<std::shared_ptr<QuadBatch>>& quadBatches,
                                      std::int32_t quadBatchID, const base::Matrix& transformationMatrix,
                                      double alpha = 1.0, std::string_view blendMode = {},
                                      bool ignoreCurrentFilter = false);

    // Assembles and registers those of the 73 standard programs that the current render context
    // lacks. Drawing makes each program when first needed; this makes them all ahead.
    static void registerPrograms();
    // The registry name of the image program for that state: "QB_i." and the state's bit set in hex.
    static const std::string& getImageProgramName(bool tinted, bool mipMap = true, bool repeat = false,
                                                  std::string_view format = "bgra",
                                                  std::string_view smoothing = "bilinear");

    // The program texts; "???" in an image fragment program stands for the sampler options.
    static constexpr std::string_view QUAD_VERTEX_PROGRAM = "m44 op, va0, vc1 \nmul v0, va1, vc0 \n";
    static constexpr std::string_view QUAD_FRAGMENT_PROGRAM = "mov oc, v0       \n";
    static constexpr std::string_view TINTED_IMAGE_VERTEX_PROGRAM =
        "m44 op, va0, vc1 \nmul v0, va1, vc0 \nmov v1, va2      \n";
    static constexpr std::string_view TINTED_IMAGE_FRAGMENT_PROGRAM =
        "tex ft1,  v1, fs0 <\?\?\?> \nmul  oc, ft1,  v0       \n";
    static constexpr std::string_view IMAGE_VERTEX_PROGRAM = "m44 op, va0, vc1 \nmov v1, va2      \n";
    static constexpr std::string_view IMAGE_FRAGMENT_PROGRAM = "tex  oc,  v1, fs0 <\?\?\?> \n";

private:
    void onContextCreated();
    // True when the buffers were made on a context that is gone (or none were made).
    bool buffersLost() const;
    // Adds the quad count, growing as the state says, or refuses past MAX_CAPACITY.
    void makeRoom(std::int32_t extra, bool doubling);

    std::int32_t mNumQuads = 0;
    bool mSyncRequired = false;
    bool mTinted = false;
    std::shared_ptr<textures::Texture> mTexture;
    std::string mSmoothing;
    utils::VertexData mVertexData;
    std::shared_ptr<platform::VertexBuffer3D> mVertexBuffer;
    std::vector<std::uint32_t> mIndexData;
    std::shared_ptr<platform::IndexBuffer3D> mIndexBuffer;
    std::weak_ptr<platform::Context3D> mBufferContext; // the context the buffers were made on
};

} // namespace engine::display
