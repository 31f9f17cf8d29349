/*
 * Draws paths with cairo onto an in-memory ARGB surface and hands the result out as a
 * straight-alpha bitmap. Path calls gather an outline in the cairo context, a paint call chooses
 * the source, and fill, stroke or clip uses the outline. Transform, clip, paint and erase mode
 * live in that same context, so the order of calls decides the result. picture converts the
 * surface at the end or at any point in between.
 */
#include "platform/bitmap/VectorCanvas.h"

#include "base/Error.h"
#include "platform/bitmap/BitmapData.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

struct VectorCanvas::Impl {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
};

namespace {

double channel(uint32_t argb, int shift)
{
    // Cairo wants components from 0 to 1: for 0x80FF0000, shift 24 gives 128 / 255, about 0.502,
    // and shift 16 gives 1.0.
    return double((argb >> shift) & 0xFF) / 255.0;
}

void addStops(cairo_pattern_t* pattern, const std::vector<VectorCanvas::Stop>& stops)
{
    for (const auto& s : stops)
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(s.at, 0.0, 1.0), channel(s.argb, 16), channel(s.argb, 8),
                                          channel(s.argb, 0), channel(s.argb, 24));
}

} // namespace

VectorCanvas::VectorCanvas(int width, int height) : impl_(std::make_unique<Impl>()), width_(width), height_(height)
{
    if (width < 1 || height < 1 || width > 4096 || height > 4096)
        throw base::Error("A vector canvas of " + std::to_string(width) + " x " + std::to_string(height) +
                          " is outside 1..4096 a side");
    impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    impl_->cr = cairo_create(impl_->surface);
    // cairo_create on a failed surface returns a context that carries the error, so this one test
    // covers both calls. Both are released by hand because the destructor does not run when the
    // constructor throws.
    if (cairo_status(impl_->cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(impl_->cr);
        cairo_surface_destroy(impl_->surface);
        throw base::Error("Cannot make a vector canvas");
    }
    cairo_set_line_join(impl_->cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(impl_->cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_antialias(impl_->cr, CAIRO_ANTIALIAS_GOOD);
}

VectorCanvas::~VectorCanvas()
{
    // Null is accepted by both calls, and the context is dropped before the surface it draws on.
    cairo_destroy(impl_->cr);
    cairo_surface_destroy(impl_->surface);
}

void VectorCanvas::newPath()
{
    cairo_new_path(impl_->cr);
}
void VectorCanvas::moveTo(double x, double y)
{
    cairo_move_to(impl_->cr, x, y);
}
void VectorCanvas::lineTo(double x, double y)
{
    cairo_line_to(impl_->cr, x, y);
}
void VectorCanvas::curveTo(double x1, double y1, double x2, double y2, double x, double y)
{
    cairo_curve_to(impl_->cr, x1, y1, x2, y2, x, y);
}
void VectorCanvas::arc(double cx, double cy, double r, double a0, double a1)
{
    // If the path has a current point, cairo joins it to the start of the arc with a line. An end
    // angle below the start is raised by full turns: from 0 to -pi/2 this runs three quarters of a
    // circle, arcNegative one quarter.
    cairo_arc(impl_->cr, cx, cy, std::max(0.0, r), a0, a1);
}
void VectorCanvas::arcNegative(double cx, double cy, double r, double a0, double a1)
{
    cairo_arc_negative(impl_->cr, cx, cy, std::max(0.0, r), a0, a1);
}
void VectorCanvas::closePath()
{
    cairo_close_path(impl_->cr);
}
void VectorCanvas::rect(double x, double y, double w, double h)
{
    cairo_rectangle(impl_->cr, x, y, w, h);
}

void VectorCanvas::roundRect(double x, double y, double w, double h, double r)
{
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    if (w <= 0 || h <= 0) return;
    // With no radius the corners are square, so the plain rectangle does.
    if (r == 0) {
        rect(x, y, w, h);
        return;
    }
    cairo_t* cr = impl_->cr;
    // Starts a part with no current point; otherwise a line would lead from the previous point to
    // the first arc.
    cairo_new_sub_path(cr);
    // The four arcs run clockwise from the top right corner, and cairo adds the straight sides
    // between them.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void VectorCanvas::ellipse(double cx, double cy, double rx, double ry)
{
    // Scaling by zero would put the context into an error state, after which it ignores all
    // drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path outlives the restore, since it is not part of the saved state. Undoing the scale
    // before any stroke keeps the pen round instead of stretched like the ellipse.
    cairo_restore(cr);
}

void VectorCanvas::setColour(uint32_t argb)
{
    cairo_set_source_rgba(impl_->cr, channel(argb, 16), channel(argb, 8), channel(argb, 0), channel(argb, 24));
}

void VectorCanvas::setLinear(double x0, double y0, double x1, double y1, const std::vector<Stop>& stops)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(p, stops);
    // The context takes its own reference, so ours is dropped at once. The gradient is fixed to
    // the transform in force now; a later translate or scale does not move it.
    cairo_set_source(impl_->cr, p);
    cairo_pattern_destroy(p);
}

void VectorCanvas::setRadial(double cx, double cy, double r0, double r1, const std::vector<Stop>& stops)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, std::max(0.0, r0), cx, cy, std::max(0.0, r1));
    addStops(p, stops);
    cairo_set_source(impl_->cr, p);
    cairo_pattern_destroy(p);
}

void VectorCanvas::fill(bool keep)
{
    keep ? cairo_fill_preserve(impl_->cr) : cairo_fill(impl_->cr);
}

void VectorCanvas::stroke(double lineWidth, bool keep)
{
    // The width is measured under the transform in force at this call, not the one used while the
    // path was built.
    cairo_set_line_width(impl_->cr, std::max(0.0, lineWidth));
    keep ? cairo_stroke_preserve(impl_->cr) : cairo_stroke(impl_->cr);
}

void VectorCanvas::clip()
{
    // The new clip is intersected with the present one, so it can only shrink; a save made
    // beforehand is needed to widen it again.
    cairo_clip(impl_->cr);
}
void VectorCanvas::save()
{
    cairo_save(impl_->cr);
}
void VectorCanvas::restore()
{
    // Needs a matching save: an unbalanced restore puts the cairo context into an error state.
    cairo_restore(impl_->cr);
}
void VectorCanvas::translate(double x, double y)
{
    cairo_translate(impl_->cr, x, y);
}
void VectorCanvas::rotate(double radians)
{
    cairo_rotate(impl_->cr, radians);
}
void VectorCanvas::scale(double sx, double sy)
{
    // A zero factor would make the transform impossible to invert and break the context, so the
    // call is ignored and the old scale stays.
    if (sx != 0 && sy != 0) cairo_scale(impl_->cr, sx, sy);
}

void VectorCanvas::setErase(bool erase)
{
    // DEST_OUT multiplies what is there by one minus the paint's alpha: opaque paint of any colour
    // erases fully, alpha 0x80 leaves about half. The mode belongs to the state that save and
    // restore handle.
    cairo_set_operator(impl_->cr, erase ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
}

BitmapData VectorCanvas::picture() const
{
    // Cairo may hold back drawing, so it is flushed before the memory is read directly.
    cairo_surface_flush(impl_->surface);
    BitmapData out(width_, height_, true, 0);
    const unsigned char* data = cairo_image_surface_get_data(impl_->surface);
    const int stride = cairo_image_surface_get_stride(impl_->surface);
    uint32_t* pixels = out.pixels();
    for (int y = 0; y < height_; ++y) {
        // The stride is in bytes and chosen by cairo, so each row is located by it and not by
        // width * 4.
        const auto* row = reinterpret_cast<const uint32_t*>(data + std::size_t(y) * std::size_t(stride));
        for (int x = 0; x < width_; ++x)
            pixels[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = BitmapData::unpremultiply(row[x]);
    }
    return out;
}

} // namespace platform
