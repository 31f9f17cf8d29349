/*
 * Draws the pictures of the stage's children over the scene, either with the GPU or, in paint,
 * straight onto a bitmap. draw drops the layers of departed children and sets up the context at
 * the first child to show; then, for each such child, it redraws the bitmap, copies it into a
 * power-of-two texture and draws one quad. prepare has to run for the current context before
 * layerFor makes textures, because it empties the layers of the previous one. Both paths size
 * pictures with side, so a child gets the same bitmap size either way.
 */
#include "platform/stage/NativeOverlay.h"

#include "base/Matrix.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/IndexBuffer3D.h"
#include "platform/gpu/Program3D.h"
#include "platform/gpu/ShaderByteCode.h"
#include "platform/gpu/Texture3D.h"
#include "platform/gpu/VertexBuffer3D.h"
#include "platform/stage/NativeChild.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

using BC = ShaderByteCode;

// Writes the two small programs of the overlay in the shader byte code.
class Code {
public:
    // The header goes in first; mov and tex then append instructions of 24 bytes each: a 4-byte
    // opcode, a 4-byte destination and two 8-byte source fields.
    explicit Code(BC::ProgramType type) : bytes{BC::MAGIC, 1, 0, 0, 0, BC::SHADER_TYPE_ID, uint8_t(type)} {}

    // mov dst, src (all components)
    Code& mov(BC::RegisterType dst, uint16_t dstIndex, BC::RegisterType src, uint16_t srcIndex)
    {
        u32(uint32_t(BC::Opcode::MOV));
        dest(dst, dstIndex);
        source(src, srcIndex);
        u32(0);
        u32(0);
        return *this;
    }
    // tex dst, varying, sampler 0 (2D, linear, no mip maps, clamped)
    Code& tex(BC::RegisterType dst, uint16_t dstIndex, uint16_t varying)
    {
        u32(uint32_t(BC::Opcode::TEX));
        dest(dst, dstIndex);
        source(BC::RegisterType::VARYING, varying);
        u32(0); // sampler 0, no bias
        u32(uint32_t(BC::RegisterType::SAMPLER) | BC::SAMPLER_FORMAT_RGBA << BC::SAMPLER_TYPE_SHIFT |
            BC::SAMPLER_DIM_2D << BC::SAMPLER_DIM_SHIFT | BC::SAMPLER_REPEAT_CLAMP << BC::SAMPLER_REPEAT_SHIFT |
            BC::SAMPLER_MIPMAP_NONE << BC::SAMPLER_MIPMAP_SHIFT | BC::SAMPLER_FILTER_LINEAR << BC::SAMPLER_FILTER_SHIFT);
        return *this;
    }

    std::vector<uint8_t> bytes;

private:
    void u32(uint32_t v)
    {
        // Least significant byte first, whatever the host's byte order: 0x0102 becomes 02 01 00
        // 00.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(v >> (8 * i)));
    }
    void dest(BC::RegisterType type, uint16_t index)
    {
        bytes.push_back(uint8_t(index));
        bytes.push_back(uint8_t(index >> 8));
        bytes.push_back(uint8_t(BC::WRITE_MASK_ALL));
        bytes.push_back(uint8_t(type));
    }
    void source(BC::RegisterType type, uint16_t index)
    {
        bytes.push_back(uint8_t(index));
        bytes.push_back(uint8_t(index >> 8));
        bytes.push_back(0);
        bytes.push_back(uint8_t(BC::SWIZZLE_IDENTITY));
        bytes.push_back(uint8_t(type));
        bytes.push_back(0);
        bytes.push_back(0);
        bytes.push_back(0);
    }
};

constexpr int kMaxSide = 4096;

// Rounds a texture side up: 200 gives 256 and 256 stays 256. The values come from side, so v is at
// most kMaxSide, itself a power of two, and the shift can't overflow.
int powerOfTwoAtLeast(int v)
{
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

// The child's picture size: its rectangle in whole pixels, 1 to kMaxSide a side.
int side(double v)
{
    // NaN and infinity become 1, since lround has no usable result for them; 0 and -5 also give 1,
    // 12.5 gives 13 and 5000 gives 4096.
    return std::isfinite(v) ? int(std::lround(std::clamp(v, 1.0, double(kMaxSide)))) : 1;
}

} // namespace

NativeOverlay::NativeOverlay() = default;
NativeOverlay::~NativeOverlay() = default;

void NativeOverlay::prepare(Context3D& context)
{
    if (context_ == &context && program_)
        return;
    context_ = &context;
    // The cached textures belong to the previous context, so they go; layerFor makes them again on
    // demand.
    layers_.clear();
    // Positions arrive in clip space and texture coordinates pass through.
    const auto vertex = Code(BC::ProgramType::VERTEX)
                            .mov(BC::RegisterType::OUTPUT, 0, BC::RegisterType::ATTRIBUTE, 0)
                            .mov(BC::RegisterType::VARYING, 0, BC::RegisterType::ATTRIBUTE, 1)
                            .bytes;
    const auto fragment = Code(BC::ProgramType::FRAGMENT)
                              .tex(BC::RegisterType::TEMPORARY, 0, 0)
                              .mov(BC::RegisterType::OUTPUT, 0, BC::RegisterType::TEMPORARY, 0)
                              .bytes;
    program_ = context.createProgram();
    program_->upload(vertex, fragment);
    vertices_ = context.createVertexBuffer(4, 4, "dynamicDraw");
    indices_ = context.createIndexBuffer(6);
    // Two triangles sharing the edge between corners 1 and 2; draw writes the corners as top left,
    // top right, bottom left, bottom right.
    const std::array<uint32_t, 6> quad{0, 1, 2, 1, 3, 2};
    indices_->uploadFromVector(quad, 0, 6);
}

// Finds or makes the child's layer. The reference points into layers_, so it holds only until a
// layer is next added or erased.
NativeOverlay::Layer& NativeOverlay::layerFor(Context3D& context, const NativeChild* child, int width, int height)
{
    auto it = std::find_if(layers_.begin(), layers_.end(), [child](const Layer& l) { return l.child == child; });
    if (it == layers_.end()) {
        layers_.push_back(Layer{child, nullptr, nullptr, nullptr, 0, 0});
        it = layers_.end() - 1;
    }
    Layer& layer = *it;
    if (!layer.bitmap || layer.bitmap->width() != width || layer.bitmap->height() != height) {
        layer.bitmap = std::make_shared<BitmapData>(width, height, true, 0);
        const int tw = powerOfTwoAtLeast(width), th = powerOfTwoAtLeast(height);
        // A size change that stays within the same powers of two keeps the texture: going from 200
        // to 250 wide remakes the bitmap but not the 256-wide texture.
        if (!layer.texture || tw != layer.textureWidth || th != layer.textureHeight) {
            layer.texture = context.createTexture(tw, th, "bgra", false);
            layer.padded = std::make_shared<BitmapData>(tw, th, true, 0);
            layer.textureWidth = tw;
            layer.textureHeight = th;
        }
    }
    return layer;
}

void NativeOverlay::paint(BitmapData& picture, const std::vector<std::shared_ptr<NativeChild>>& children)
{
    for (const auto& child : children) {
        const std::optional<base::Rectangle> rect = child->overlayRect();
        if (!rect || !std::isfinite(rect->x) || !std::isfinite(rect->y))
            continue;
        BitmapData layer(side(rect->width), side(rect->height), true, 0);
        child->drawOverlay(layer);
        picture.draw(layer, base::Matrix(1, 0, 0, 1, rect->x, rect->y));
    }
}

void NativeOverlay::draw(Context3D& context, const std::vector<std::shared_ptr<NativeChild>>& children,
                         const base::Point& origin)
{
    // Layers of children that left go first.
    std::erase_if(layers_, [&](const Layer& l) {
        // Compares addresses only and never follows l.child, which may point to a child already
        // destroyed. A child still listed but showing nothing keeps its layer.
        return std::none_of(children.begin(), children.end(), [&](const auto& c) { return c.get() == l.child; });
    });

    bool prepared = false;
    const double bw = context.backBufferWidth(), bh = context.backBufferHeight();
    for (const auto& child : children) {
        const std::optional<base::Rectangle> rect = child->overlayRect();
        if (!rect || !std::isfinite(rect->x) || !std::isfinite(rect->y) || bw <= 0 || bh <= 0)
            continue;
        const int width = side(rect->width);
        const int height = side(rect->height);
        // State is set at the first visible child, so a present with nothing to show leaves the
        // context's drawing state alone.
        if (!prepared) {
            prepare(context);
            context.setRenderToBackBuffer();
            context.setScissorRectangle(std::nullopt);
            context.setProgram(program_);
            context.setBlendFactors("one", "oneMinusSourceAlpha");
            prepared = true;
        }
        Layer& layer = layerFor(context, child.get(), width, height);
        BitmapData& bitmap = *layer.bitmap;
        // The bitmap is reused between presents, and drawOverlay expects a transparent one.
        bitmap.fillRect(bitmap.rect(), 0);
        child->drawOverlay(bitmap);
        layer.padded->copyPixels(bitmap, bitmap.rect(), base::Point{0, 0});
        layer.texture->uploadFromBitmapData(*layer.padded);

        // Stage pixels to the back buffer's, then to clip space (y up); texture coordinates over
        // the bitmap's part.
        const double left = rect->x - origin.x, top = rect->y - origin.y;
        // With a back buffer 800 wide, left 100 and width 200, x0 is -0.75 and x1 is -0.25. The y
        // axis is turned over: top 0 gives y0 = 1.
        const double x0 = left / bw * 2 - 1, x1 = (left + width) / bw * 2 - 1;
        const double y0 = 1 - top / bh * 2, y1 = 1 - (top + height) / bh * 2;
        // A 200-wide picture in a 256-wide texture ends at u = 0.78125, which leaves the padding
        // out.
        const double u = double(width) / layer.textureWidth, v = double(height) / layer.textureHeight;
        const std::array<double, 16> quad{x0, y0, 0, 0, x1, y0, u, 0, x0, y1, 0, v, x1, y1, u, v};
        vertices_->uploadFromVector(quad, 0, 4);
        context.setVertexBufferAt(0, vertices_, 0, "float2");
        context.setVertexBufferAt(1, vertices_, 2, "float2");
        context.setTextureAt(0, layer.texture);
        context.drawTriangles(indices_, 0, 2);
    }
    if (prepared) {
        context.setVertexBufferAt(0, nullptr);
        context.setVertexBufferAt(1, nullptr);
        context.setTextureAt(0, nullptr);
    }
}

} // namespace platform
