#pragma once
// A vector drawing surface for the content tools: paths (lines, curves, arcs, rounded boxes,
// ellipses) filled or stroked with a colour or a gradient, antialiased, in whole-picture pixels.
// What it draws comes out as a BitmapData of straight ARGB. The same calls give the same pixels on
// every run.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class BitmapData;

class VectorCanvas {
public:
    // One colour stop of a gradient: where (0..1) and the straight ARGB colour there.
    struct Stop {
        double at;
        uint32_t argb;
    };

    // A transparent width x height surface (sides from 1 to 4096).
    VectorCanvas(int width, int height);
    ~VectorCanvas();
    VectorCanvas(const VectorCanvas&) = delete;
    VectorCanvas& operator=(const VectorCanvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // The path: moveTo starts a new part, closePath closes the current one; rect, roundRect and
    // ellipse each add a closed part. newPath forgets the path.
    void newPath();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double x1, double y1, double x2, double y2, double x, double y);
    // An arc around (cx, cy) from angle a0 to a1 (radians, clockwise on the picture from +x);
    // arcNegative runs the other way.
    void arc(double cx, double cy, double r, double a0, double a1);
    void arcNegative(double cx, double cy, double r, double a0, double a1);
    void closePath();
    void rect(double x, double y, double w, double h);
    void roundRect(double x, double y, double w, double h, double r);
    void ellipse(double cx, double cy, double rx, double ry);

    // The paint the next fill or stroke uses.
    void setColour(uint32_t argb);
    void setLinear(double x0, double y0, double x1, double y1, const std::vector<Stop>& stops);
    void setRadial(double cx, double cy, double r0, double r1, const std::vector<Stop>& stops);

    // Fill or stroke the path (then forget it unless `keep`). Strokes have round joins and caps.
    void fill(bool keep = false);
    void stroke(double lineWidth, bool keep = false);
    // Limit later drawing to the path (until restore); the path is forgotten.
    void clip();

    // The drawing state (paint, transform, clip) saved and restored as a stack.
    void save();
    void restore();
    void translate(double x, double y);
    void rotate(double radians);
    void scale(double sx, double sy);

    // Later fills and strokes lie over (the default) or cut out of what is drawn.
    void setErase(bool erase);

    // The picture drawn so far.
    BitmapData picture() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_ = 0, height_ = 0;
};

} // namespace platform
