/*
 * Draws a fixed set of coloured quads, one of them textured, with two small shader programs on one
 * GPU context. The constructor uploads what stays the same: programs, indices and a 2 x 2 texture.
 * Each draw rebuilds the vertices on the CPU, uploads them, and issues one call for the textured
 * quad and one for the rest. The textured quad must therefore be the first one appended.
 */
#include "app/TestPattern.h"

#include "base/Error.h"
#include "engine/shader/ShaderAssembler.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/IndexBuffer3D.h"
#include "platform/gpu/Program3D.h"
#include "platform/gpu/Texture3D.h"
#include "platform/gpu/VertexBuffer3D.h"

#include <array>
#include <string_view>

namespace {

// Sizes the vertex and index buffers; a frame may not append more quads than this. The pattern
// uses 10.
constexpr int kMaxQuads = 16;
constexpr int kValuesPerVertex = 8; // x, y, r, g, b, a (premultiplied), u, v

// An empty result counts as failure and is thrown with the assembler's own message, so no empty
// program reaches the upload.
std::vector<uint8_t> assemble(std::string_view mode, std::string_view text)
{
    engine::shader::ShaderAssembler assembler;
    std::vector<uint8_t> code = assembler.assemble(mode, text);
    if (code.empty()) throw base::Error("The test pattern's " + std::string(mode) + " program: " + assembler.error());
    return code;
}

// Both programs share this vertex text: the position goes through the matrix at vc0, the colour to
// v0 and the texture coordinates to v1. Only the fragment text differs.
std::shared_ptr<platform::Program3D> program(platform::Context3D& context, std::string_view fragment)
{
    auto p = context.createProgram();
    p->upload(assemble(engine::shader::ShaderAssembler::VERTEX, "m44 op, va0, vc0\nmov v0, va1\nmov v1, va2"),
              assemble(engine::shader::ShaderAssembler::FRAGMENT, fragment));
    return p;
}

} // namespace

TestPattern::TestPattern(std::shared_ptr<platform::Context3D> context) : context_(std::move(context))
{
    platform::Context3D& c = *context_;
    colored_ = program(c, "mov oc, v0");
    textured_ = program(c, "tex ft0, v1, fs0 <2d, clamp, nearest, mipnone>\nmul oc, ft0, v0");
    vertices_ = c.createVertexBuffer(kMaxQuads * 4, kValuesPerVertex, "dynamicDraw");
    indices_ = c.createIndexBuffer(kMaxQuads * 6);
    std::vector<uint32_t> idx;
    // The indices never change, so they are filled once for every possible quad. Quad 1, for
    // example, gets 4, 5, 6, 5, 7, 6: two triangles sharing the edge between its top right and
    // bottom left corners.
    for (uint32_t q = 0; q < kMaxQuads; ++q) {
        for (uint32_t i : {0u, 1u, 2u, 1u, 3u, 2u}) idx.push_back(q * 4 + i);
    }
    indices_->uploadFromVector(idx, 0, int(idx.size()));

    platform::BitmapData corners(2, 2, true, 0);
    corners.pixels()[0] = 0xFFFF0000;
    corners.pixels()[1] = 0xFF00FF00;
    corners.pixels()[2] = 0xFF0000FF;
    corners.pixels()[3] = 0xFFFFFFFF;
    texture_ = c.createTexture(2, 2, "bgra", false);
    texture_->uploadFromBitmapData(corners);
    data_.reserve(kMaxQuads * 4 * kValuesPerVertex);
}

TestPattern::~TestPattern() = default;

// Appends four vertices, turning stage fractions into pixels with width_ and height_, which draw
// must have set first. Colours are multiplied by alpha here to suit the blend factors: white at
// 0.5 is stored as 0.5 in all four channels.
void TestPattern::quad(double x0, double y0, double x1, double y1, unsigned rgb, double alpha)
{
    const double r = ((rgb >> 16) & 0xFF) / 255.0 * alpha, g = ((rgb >> 8) & 0xFF) / 255.0 * alpha,
                 b = (rgb & 0xFF) / 255.0 * alpha;
    const double x[2] = {x0 * width_, x1 * width_}, y[2] = {y0 * height_, y1 * height_};
    for (int corner = 0; corner < 4; ++corner) {
        const int cx = corner & 1, cy = corner >> 1; // top left, top right, bottom left, bottom right
        for (double v : {x[cx], y[cy], r, g, b, alpha, double(cx), double(cy)}) data_.push_back(v);
    }
}

void TestPattern::draw(int width, int height, long frame)
{
    platform::Context3D& c = *context_;
    // The stored size starts at 0 x 0, so the first draw with a real size configures the back
    // buffer.
    if (width != width_ || height != height_) {
        c.configureBackBuffer(width, height, 0, false);
        width_ = width;
        height_ = height;
    }
    c.setRenderToBackBuffer();
    c.clear(0x20 / 255.0, 0x28 / 255.0, 0x30 / 255.0, 1);
    c.setBlendFactors("one", "oneMinusSourceAlpha");
    // With no depth test, later quads cover earlier ones, so the order of the calls below matters:
    // the half-transparent white has to follow the red it overlaps.
    c.setDepthTest(false, "always");
    c.setCulling("none");
    // Stage pixels, y down, to clip space.
    const std::array<double, 16> projection = {2.0 / width, 0, 0, -1, 0, -2.0 / height, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1};
    // Each row fills one constant register. At a width of 800, x = 400 gives 2 * 400 / 800 - 1 =
    // 0, the middle; y = 0 gives 1, the top edge.
    c.setProgramConstantsFromMatrix("vertex", 0, projection, false);

    data_.clear();
    quad(0.55, 0.24, 0.95, 0.40, 0xFFFFFF, 1); // the textured one, drawn on its own
    quad(0.05, 0.04, 0.45, 0.20, 0xFF0000, 1);
    quad(0.55, 0.04, 0.95, 0.20, 0x00FF00, 1);
    quad(0.05, 0.24, 0.45, 0.40, 0x0000FF, 1);
    quad(0.10, 0.46, 0.20, 0.80, 0xFFFF00, 1);
    quad(0.20, 0.46, 0.60, 0.54, 0xFFFF00, 1);
    quad(0.20, 0.60, 0.45, 0.67, 0xFFFF00, 1);
    quad(0.65, 0.46, 0.90, 0.60, 0xFF0000, 1);
    quad(0.75, 0.52, 0.95, 0.80, 0xFFFFFF, 0.5);
    const double side = 0.05 * width;
    // Kept at 1 or more so that the remainder below never divides by zero on a tiny stage. At a
    // width of 800 the side is 40 and the travel 760, so frame 190 is back at 0.
    const double travel = width - side > 1 ? width - side : 1;
    const double at = double((frame * 4) % long(travel));
    quad(at / width, 0.88, (at + side) / width, 0.88 + side / height, 0x00FFFF, 1);
    const int quads = int(data_.size()) / (4 * kValuesPerVertex);
    vertices_->uploadFromVector(data_, 0, quads * 4);

    c.setVertexBufferAt(0, vertices_, 0, "float2");
    // The offsets count values within a vertex: position at 0, colour at 2, texture coordinates at
    // 6. All three streams serve both draws.
    c.setVertexBufferAt(1, vertices_, 2, "float4");
    c.setVertexBufferAt(2, vertices_, 6, "float2");
    c.setProgram(textured_);
    c.setTextureAt(0, texture_);
    c.drawTriangles(indices_, 0, 2);
    // The second program samples no texture, so the slot is emptied before its draw.
    c.setTextureAt(0, nullptr);
    c.setProgram(colored_);
    // Starts at index 6, past the textured quad's two triangles; with 10 quads this draws the
    // other 18.
    c.drawTriangles(indices_, 6, (quads - 1) * 2);
}
