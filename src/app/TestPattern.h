#pragma once
// A picture drawn straight through the GPU context, to show that the window or the headless
// surface works while the display engine is not there to draw. All places are fractions of the
// stage, on a dark background (0x202830):
//
//   red    0.05-0.45 x 0.04-0.20      green  0.55-0.95 x 0.04-0.20
//   blue   0.05-0.45 x 0.24-0.40      a 2 x 2 texture 0.55-0.95 x 0.24-0.40, drawn without
//                                     smoothing: red top left, green top right, blue bottom left,
//                                     white bottom right
//   a yellow "F": stem 0.10-0.20 x 0.46-0.80, top bar 0.20-0.60 x 0.46-0.54, middle bar
//   0.20-0.45 x 0.60-0.67 (it reads wrongly when the picture is flipped either way)
//   red 0.65-0.90 x 0.46-0.60 under half-transparent white 0.75-0.95 x 0.52-0.80
//   a cyan square (0.05 of the width a side) at 0.88 of the height, moving 4 pixels a frame
//
// Holds its buffers, programs and texture on the context it was made with.
#include <memory>
#include <vector>

namespace platform {
class Context3D;
class IndexBuffer3D;
class Program3D;
class Texture3D;
class VertexBuffer3D;
} // namespace platform

class TestPattern {
public:
    // base::Error when the context refuses what the pattern needs.
    explicit TestPattern(std::shared_ptr<platform::Context3D> context);
    ~TestPattern();

    // Draws frame `frame` into the back buffer, sized width x height (configured when it changes);
    // the caller presents.
    void draw(int width, int height, long frame);

private:
    void quad(double x0, double y0, double x1, double y1, unsigned rgb, double alpha);

    std::shared_ptr<platform::Context3D> context_;
    std::shared_ptr<platform::Program3D> colored_;
    std::shared_ptr<platform::Program3D> textured_;
    std::shared_ptr<platform::VertexBuffer3D> vertices_;
    std::shared_ptr<platform::IndexBuffer3D> indices_;
    std::shared_ptr<platform::Texture3D> texture_;
    std::vector<double> data_; // the frame's vertices, reused
    int width_ = 0;
    int height_ = 0;
};
