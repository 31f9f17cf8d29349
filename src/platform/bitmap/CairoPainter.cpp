/*
 * Paints a bitmap or a recorded list of graphics commands through cairo into the caller's
 * premultiplied pixels. Both entry points build a Canvas that wraps the buffer without copying it,
 * applies the matrix and releases the cairo objects when it goes out of scope; a singular matrix
 * makes them return with nothing drawn. The command list is replayed in order, gathering shapes
 * into one fill and a list of strokes that are drawn when the fill begins anew, ends or the list
 * runs out.
 */
#include "platform/bitmap/CairoPainter.h"

#include "base/Error.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {
namespace {

// Owns a cairo context over the caller's buffer.
class Canvas {
public:
    // The buffer stays the caller's: it must outlive the canvas and hold height rows of stride
    // bytes.
    Canvas(uint32_t* target, int width, int height, int stride, const base::Matrix& m)
    {
        surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target), CAIRO_FORMAT_ARGB32,
                                                       width, height, stride);
        cr_ = cairo_create(surface_);
        if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
            throw base::Error("Cannot draw into the bitmap");
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
        // A singular matrix draws nothing (cairo refuses it).
        if (cairo_matrix_invert(&cm) != CAIRO_STATUS_SUCCESS) {
            singular_ = true;
            return;
        }
        // The test above replaced the matrix with its inverse, so it is built again before use.
        cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
        cairo_set_matrix(cr_, &cm);
    }
    ~Canvas()
    {
        // Finishes pending drawing, so the caller can read the buffer once the canvas is gone.
        cairo_surface_flush(surface_);
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    bool singular() const { return singular_; }

private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    bool singular_ = false;
};

void setColour(cairo_t* cr, uint32_t rgb, double alpha)
{
    // NaN needs its own test because clamp would hand it through unchanged.
    double a = std::isnan(alpha) ? 0.0 : std::clamp(alpha, 0.0, 1.0);
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a);
}

void addShape(cairo_t* cr, const Graphics::Command& c)
{
    if (c.kind == Graphics::Command::Kind::Rect) {
        cairo_rectangle(cr, c.a, c.b, c.c, c.d);
    } else {
        // Without a new sub-path, cairo would join the previous shape's current point to the start
        // of the arc with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.a, c.b, std::abs(c.c), 0, 2 * M_PI);
        cairo_close_path(cr);
    }
}

bool finite(const Graphics::Command& c)
{
    return std::isfinite(c.a) && std::isfinite(c.b) && std::isfinite(c.c) && std::isfinite(c.d);
}

} // namespace

void CairoPainter::paintBitmap(uint32_t* target, int width, int height, int stride, const BitmapData& source,
                               const base::Matrix& matrix, bool smoothing)
{
    // A premultiplied copy of the source that cairo can read.
    std::vector<uint32_t> src(size_t(source.width()) * size_t(source.height()));
    const uint32_t* sp = source.pixels();
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = BitmapData::premultiply(sp[i]);

    Canvas canvas(target, width, height, stride, matrix);
    if (canvas.singular())
        return;
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(src.data()), CAIRO_FORMAT_ARGB32, source.width(), source.height(),
        source.width() * 4);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
    cairo_pattern_set_filter(pattern, smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
    cairo_set_source(canvas.cr(), pattern);
    cairo_rectangle(canvas.cr(), 0, 0, source.width(), source.height());
    cairo_fill(canvas.cr());
    // The context still refers to this pattern as its source. The pixel copy is declared before
    // the canvas, so it is destroyed after it.
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(image);
}

void CairoPainter::paintGraphics(uint32_t* target, int width, int height, int stride, const Graphics& source,
                                 const base::Matrix& matrix, bool smoothing)
{
    using Kind = Graphics::Command::Kind;
    Canvas canvas(target, width, height, stride, matrix);
    if (canvas.singular())
        return;
    cairo_t* cr = canvas.cr();
    // Shapes gathered in one fill cut holes where they overlap: a circle inside a rectangle leaves
    // a round gap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);

    struct Line {
        // NaN stands for no line, and shapes added in that state get no stroke.
        double thickness = std::numeric_limits<double>::quiet_NaN();
        uint32_t color = 0;
        double alpha = 1;
    };
    // Keeps the line as it was when the shape was added, so a later LineStyle does not change
    // strokes still waiting.
    struct Stroke {
        Graphics::Command shape;
        Line line;
    };
    bool filling = false;
    uint32_t fillColor = 0;
    double fillAlpha = 1;
    std::vector<Graphics::Command> fillShapes;
    std::vector<Stroke> strokes;
    Line line;

    auto strokeAll = [&]() {
        for (const Stroke& s : strokes) {
            cairo_new_path(cr);
            addShape(cr, s.shape);
            // A hairline stays one pixel wide whatever the matrix.
            double w = s.line.thickness;
            if (w <= 0) {
                double ux = 1, uy = 0;
                // Turns one device pixel into user units: at a scale of 4 the vector (1, 0)
                // becomes (0.25, 0), and a width of 0.25 is drawn one pixel wide.
                cairo_device_to_user_distance(cr, &ux, &uy);
                w = std::hypot(ux, uy);
            }
            cairo_set_line_width(cr, w);
            setColour(cr, s.line.color, s.line.alpha);
            cairo_stroke(cr);
        }
        strokes.clear();
    };
    // Draws the gathered shapes as a single path, then the strokes, so that the fill does not
    // cover its own outlines.
    auto flush = [&]() {
        if (filling && !fillShapes.empty()) {
            cairo_new_path(cr);
            for (const auto& s : fillShapes)
                addShape(cr, s);
            setColour(cr, fillColor, fillAlpha);
            cairo_fill(cr);
        }
        fillShapes.clear();
        strokeAll();
    };

    for (const Graphics::Command& c : source.commands()) {
        switch (c.kind) {
        case Kind::BeginFill:
            // The waiting shapes belong to the previous fill and must be drawn before its colour
            // and alpha are replaced.
            flush();
            filling = true;
            fillColor = c.color;
            fillAlpha = c.alpha;
            break;
        case Kind::EndFill:
            flush();
            filling = false;
            break;
        case Kind::LineStyle:
            line = Line{c.a, c.color, c.alpha};
            break;
        case Kind::Rect:
        case Kind::Circle:
            if (!finite(c))
                break;
            if (filling)
                fillShapes.push_back(c);
            if (!std::isnan(line.thickness))
                strokes.push_back(Stroke{c, line});
            // Outside a fill the stroke has nothing to wait for and is drawn at once; inside one
            // it stays queued until the flush.
            if (!filling)
                strokeAll();
            break;
        }
    }
    // Draws what a fill without a closing EndFill has gathered.
    flush();
}

} // namespace platform
