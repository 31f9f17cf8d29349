#include "RegionPainter.h"

#include "AtlasManifest.h"
#include "Shapes.h"

#include "base/Object.h"
#include "platform/bitmap/VectorCanvas.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace uiatlas {
namespace {

using platform::VectorCanvas;

// Each channel (alpha too) of a, moved towards b by t.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t)
{
    std::uint32_t out = 0;
    for (int s : {24, 16, 8, 0}) {
        const double ca = (a >> s) & 0xFF, cb = (b >> s) & 0xFF;
        out |= std::uint32_t(std::lround(ca + (cb - ca) * t)) << s;
    }
    return out;
}

// The colour of a moved towards b by t, a's alpha kept: shading that leaves a translucent fill as
// translucent as it is.
std::uint32_t tint(std::uint32_t a, std::uint32_t b, double t)
{
    return (mix(a, b, t) & 0xFFFFFFu) | (a & 0xFF000000u);
}

std::uint32_t rgbWithAlpha(std::uint32_t rgb, std::uint32_t alpha)
{
    return (rgb & 0xFFFFFFu) | (alpha << 24);
}

void vertical(VectorCanvas& canvas, double top, double bottom, const std::vector<VectorCanvas::Stop>& stops)
{
    canvas.setLinear(0, top, 0, bottom, stops);
}

// Clears what lies under the path (kept for the fill that follows) when one of the paints of that
// fill is translucent, so that it replaces the border drawn beneath it rather than lying over it.
// Opaque fills simply lie over it (clearing there would leave the antialiased edge see-through).
void clearPath(VectorCanvas& canvas, std::initializer_list<std::uint32_t> paints)
{
    if (std::all_of(paints.begin(), paints.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; })) return;
    canvas.setErase(true);
    canvas.setColour(0xFF000000u);
    canvas.fill(true);
    canvas.setErase(false);
}

struct Colours {
    std::uint32_t fill, accent, edge;
};

// A rounded box of the edge colour over the whole w x h picture, and the path of its inside, `b`
// pixels in, cleared for the fill that follows when its `paint` is translucent.
void rimmed(VectorCanvas& canvas, std::uint32_t edge, int w, int h, double r, double b, std::uint32_t paint)
{
    canvas.roundRect(0, 0, w, h, r);
    canvas.setColour(edge);
    canvas.fill();
    canvas.roundRect(b, b, w - 2 * b, h - 2 * b, std::max(0.0, r - b));
    clearPath(canvas, {paint});
}

// A rounded box: a border of `border` pixels in the edge colour around a fill that shades gently
// from the accent at the top to the edge at the bottom, with a faint accent line just inside the
// border. Flat areas and smooth gradients only, so the pictures stay small as PNG.
void drawPanel(VectorCanvas& canvas, const Colours& c, int w, int h)
{
    const int side = std::min(w, h);
    const double r = std::min(8, side / 4), b = std::clamp(side / 24, 1, 3);
    rimmed(canvas, c.edge, w, h, r, b, c.fill);
    vertical(canvas, b, h - b, {{0, tint(c.fill, c.accent, 0.18)}, {1, tint(c.fill, c.edge, 0.14)}});
    canvas.fill();
    if (side >= 16) {
        canvas.roundRect(b + 1.5, b + 1.5, w - 2 * b - 3, h - 2 * b - 3, std::max(0.0, r - b - 1.5));
        canvas.setColour(rgbWithAlpha(c.accent, ((c.accent >> 24) * (c.fill >> 24) / 255) * 3 / 8));
        canvas.stroke(1);
    }
}

// A ground for a screen part: the fill darkening towards the edge colour, a top line of accent.
void drawBackground(VectorCanvas& canvas, const Colours& c, int w, int h)
{
    canvas.rect(0, 0, w, h);
    vertical(canvas, 0, h, {{0, c.fill}, {1, h > 2 ? c.edge : c.fill}});
    canvas.fill();
    if (h > 2) {
        canvas.rect(0, 0, w, 1);
        canvas.setColour(c.accent);
        canvas.fill();
    }
}

// A bevelled button inside its clear margin: an edge rim, a face shading from the accent at the
// top to a darker fill at the bottom, a light top edge and a dark bottom one. Pressed, the face
// is darker at the top and the bevel turns round, so it reads as pushed in.
void drawButton(VectorCanvas& canvas, const Colours& c, int w, int h, bool pressed)
{
    const int m = RegionPainter::buttonMargin(w, h);
    const double bw = w - 2 * m, bh = h - 2 * m;
    const double r = std::min(10.0, std::floor(bh / 3)), b = std::min(bw, bh) >= 16 ? 2 : 1;
    canvas.roundRect(m, m, bw, bh, r);
    canvas.setColour(c.edge);
    canvas.fill();
    const double x = m + b, y = m + b, iw = bw - 2 * b, ih = bh - 2 * b;
    if (iw <= 0 || ih <= 0) return;
    canvas.roundRect(x, y, iw, ih, std::max(0.0, r - b));
    clearPath(canvas, {c.fill, c.accent});
    if (pressed)
        vertical(canvas, y, y + ih,
                 {{0, tint(c.fill, c.edge, 0.45)}, {0.35, c.fill}, {1, tint(c.fill, c.accent, 0.25)}});
    else
        vertical(canvas, y, y + ih, {{0, c.accent}, {0.5, c.fill}, {1, tint(c.fill, c.edge, 0.3)}});
    canvas.fill(true);
    canvas.save();
    canvas.clip();
    const double bevel = std::max(1.0, std::round(ih / 10));
    canvas.rect(x, y, iw, pressed ? bevel + 1 : bevel);
    canvas.setColour(pressed ? 0x60000000u : 0x80FFFFFFu);
    canvas.fill();
    canvas.rect(x, y + ih - bevel, iw, bevel);
    canvas.setColour(pressed ? 0x30FFFFFFu : 0x50000000u);
    canvas.fill();
    canvas.restore();
}

// The nine-slice cells around a frame's centre: left, top, right and bottom widths.
struct Cells {
    int l, t, r, b;
};

Cells frameCells(const RegionSpec& region, int w, int h)
{
    if (!region.grid) {
        const int d = std::clamp(std::min(w, h) / 8, 2, 8);
        return {d, d, d, d};
    }
    const Box& g = *region.grid;
    return {g.x, g.y, w - g.x - g.width, h - g.y - g.height};
}

// A nine-slice frame: the edge-coloured border, a one-pixel accent line and corner ornaments all
// outside the grid's centre (the ornaments wholly inside the corner cells, which are never
// stretched), and a centre of the fill shading gently downwards.
void drawFrame(VectorCanvas& canvas, const Colours& c, const RegionSpec& region, int w, int h)
{
    const Cells k = frameCells(region, w, h);
    const int m = std::min({k.l, k.t, k.r, k.b});
    const int gw = w - k.l - k.r, gh = h - k.t - k.b;
    canvas.roundRect(0, 0, w, h, m >= 2 ? std::min(m, 8) : 0);
    canvas.setColour(c.edge);
    canvas.fill();
    if (m >= 2) {
        canvas.rect(k.l - 1, k.t - 1, gw + 2, gh + 2);
        canvas.setColour(c.accent);
        canvas.fill();
    }
    canvas.rect(k.l, k.t, gw, gh);
    clearPath(canvas, {c.fill});
    vertical(canvas, k.t, k.t + gh, {{0, tint(c.fill, c.accent, 0.10)}, {1, tint(c.fill, c.edge, 0.10)}});
    canvas.fill();
    if (m < 6) return;
    // A diamond with a dot in the middle of each corner cell.
    const std::pair<double, double> centres[] = {
        {k.l / 2.0, k.t / 2.0}, {w - k.r / 2.0, k.t / 2.0}, {k.l / 2.0, h - k.b / 2.0}, {w - k.r / 2.0, h - k.b / 2.0}};
    const double size[] = {std::min(k.l, k.t) * 0.34, std::min(k.r, k.t) * 0.34, std::min(k.l, k.b) * 0.34,
                           std::min(k.r, k.b) * 0.34};
    for (int i = 0; i < 4; ++i) {
        const auto [cx, cy] = centres[i];
        const double s = size[i];
        canvas.moveTo(cx, cy - s);
        canvas.lineTo(cx + s, cy);
        canvas.lineTo(cx, cy + s);
        canvas.lineTo(cx - s, cy);
        canvas.closePath();
        canvas.setColour(c.accent);
        canvas.fill(true);
        canvas.setColour(tint(c.edge, 0xFF000000u, 0.4));
        canvas.stroke(1);
        canvas.ellipse(cx, cy, s / 3, s / 3);
        canvas.setColour(tint(c.edge, 0xFF000000u, 0.4));
        canvas.fill();
    }
}

// A rounded tile: an edge border around the fill, shading from the accent at the top.
void drawIcon(VectorCanvas& canvas, const Colours& c, int w, int h)
{
    const int side = std::min(w, h);
    const double r = side / 5, b = std::clamp(side / 32, 1, 2);
    rimmed(canvas, c.edge, w, h, r, b, c.fill);
    vertical(canvas, b, h - b, {{0, tint(c.fill, c.accent, 0.7)}, {1, c.fill}});
    canvas.fill();
}

// A bar: an edge rim around a dark inset groove, and in it the fill: a bright band of the accent
// over a darker body of the fill.
void drawBar(VectorCanvas& canvas, const Colours& c, int w, int h)
{
    const double r = h / 2.0, b = std::clamp(h / 10, 1, 2);
    rimmed(canvas, c.edge, w, h, r, b, c.edge);
    canvas.setColour(tint(c.edge, 0xFF000000u, 0.5));
    canvas.fill();
    const double g = h >= 8 ? b + 1 : b;
    if (w - 2 * g <= 0 || h - 2 * g <= 0) return;
    canvas.roundRect(g, g, w - 2 * g, h - 2 * g, std::max(0.0, r - g));
    clearPath(canvas, {c.fill, c.accent});
    vertical(canvas, g, h - g,
             {{0, tint(c.accent, 0xFFFFFFFFu, 0.25)}, {0.4, c.accent}, {0.5, c.fill}, {1, tint(c.fill, c.edge, 0.35)}});
    canvas.fill();
}

void drawGround(VectorCanvas& canvas, const RegionSpec& region)
{
    const Colours c{region.colours[0], region.colours[1], region.colours[2]};
    const int w = region.width, h = region.height;
    switch (region.kind) {
    case RegionKind::Panel: drawPanel(canvas, c, w, h); return;
    case RegionKind::Background: drawBackground(canvas, c, w, h); return;
    case RegionKind::Button: drawButton(canvas, c, w, h, false); return;
    case RegionKind::ButtonPressed: drawButton(canvas, c, w, h, true); return;
    case RegionKind::Frame: drawFrame(canvas, c, region, w, h); return;
    case RegionKind::Icon: drawIcon(canvas, c, w, h); return;
    case RegionKind::Caption: return;
    case RegionKind::Bar: drawBar(canvas, c, w, h); return;
    }
}

bool isButton(const RegionSpec& region)
{
    return region.kind == RegionKind::Button || region.kind == RegionKind::ButtonPressed;
}

std::uint32_t textColourOn(std::uint32_t fill)
{
    if ((fill >> 24) < 128) return 0xFFFFFF;
    const double luminance = 0.299 * ((fill >> 16) & 0xFF) + 0.587 * ((fill >> 8) & 0xFF) + 0.114 * (fill & 0xFF);
    return luminance < 140 ? 0xFFFFFF : 0x202020;
}

std::shared_ptr<platform::TextField> labelField(const std::string& text, const Box& box, double size, std::uint32_t rgb,
                                                bool bold, bool wrap, const char* align = platform::TextFormat::CENTER)
{
    auto field = base::make<platform::TextField>();
    field->setWidth(box.width);
    field->setHeight(box.height);
    field->setMultiline(wrap);
    field->setWordWrap(wrap);
    platform::TextFormat format("Verdana", size, rgb, bold);
    format.setAlign(align);
    field->setDefaultTextFormat(format);
    field->setText(text);
    return field;
}

// How a text is written: its colour, bold or not, and the colour of a one-pixel outline around
// it (none when unset).
struct Ink {
    std::uint32_t rgb = 0;
    bool bold = false;
    std::optional<std::uint32_t> outline;
};

void drawText(platform::BitmapData& picture, const std::string& text, const Box& box, int size, const Ink& ink,
              bool wrap, double dx, double dy, const char* align = platform::TextFormat::CENTER)
{
    if (ink.outline) {
        const auto outline = labelField(text, box, size, *ink.outline, ink.bold, wrap, align);
        for (int oy = -1; oy <= 1; ++oy) {
            for (int ox = -1; ox <= 1; ++ox) {
                if (ox || oy) picture.draw(*outline, base::Matrix(1, 0, 0, 1, dx + ox, dy + oy));
            }
        }
    }
    picture.draw(*labelField(text, box, size, ink.rgb, ink.bold, wrap, align), base::Matrix(1, 0, 0, 1, dx, dy));
}

// The text centred in its box, on one line at the largest whole size from 6 to 40 pixels that
// fits, or wrapped over several lines when that allows a size of 10 or more where one line would
// not.
void writeCentred(platform::BitmapData& picture, const std::string& text, const Box& box, const Ink& ink, int down = 0)
{
    const auto largest = [&](bool wrap) {
        int lo = 5, hi = std::clamp(box.height / 2, 6, 40);
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            const auto f = labelField(text, box, mid, ink.rgb, ink.bold, wrap);
            if (f->textWidth() <= box.width - 4 && f->textHeight() <= box.height - 4)
                lo = mid;
            else
                hi = mid - 1;
        }
        return lo;
    };
    int size = largest(false);
    bool wrap = false;
    if (size < 10) {
        const int wrapped = largest(true);
        if (wrapped >= 10) {
            size = wrapped;
            wrap = true;
        }
    }
    size = std::max(size, 6);
    const auto field = labelField(text, box, size, ink.rgb, ink.bold, wrap);
    const double dy = box.y + down + std::floor((box.height - (field->textHeight() + 4)) / 2);
    drawText(picture, text, box, size, ink, wrap, box.x, dy);
}

// A small label along the bottom edge of a picture that shows a shape, light and outlined so it
// reads over whatever the shape leaves there.
void writeAlongBottom(platform::BitmapData& picture, const std::string& text, int w, int h)
{
    const int band = std::clamp(h / 4, 8, 18);
    const Box box{1, std::max(0, h - band - 1), std::max(1, w - 2), band};
    const Ink ink{0xFFFFFF, false, 0x202020};
    int size = std::clamp(h / 6, 6, 14);
    for (; size > 6; --size) {
        const auto f = labelField(text, box, size, ink.rgb, false, false);
        if (f->textWidth() <= box.width - 4 && f->textHeight() <= box.height) break;
    }
    const auto field = labelField(text, box, size, ink.rgb, false, false);
    const double dy = box.y + box.height - field->textHeight() - 2;
    drawText(picture, text, box, size, ink, false, box.x, dy);
}

// Where centred text goes: a frame's grid centre (its border stays clear), a button's face inside
// its margin, else the whole picture.
Box textBox(const RegionSpec& region, int w, int h)
{
    if (region.kind == RegionKind::Frame) {
        const Cells k = frameCells(region, w, h);
        return {k.l, k.t, std::max(1, w - k.l - k.r), std::max(1, h - k.t - k.b)};
    }
    if (isButton(region)) {
        const int m = RegionPainter::buttonMargin(w, h);
        return {m, m, w - 2 * m, h - 2 * m};
    }
    return {0, 0, w, h};
}

// The words the art carries: large, bold, light with a dark outline (a caption region's own
// colours: its fill outlined in its edge).
Ink artInk(const RegionSpec& region)
{
    if (region.kind == RegionKind::Caption) return {region.colours[0] & 0xFFFFFF, true, region.colours[2] & 0xFFFFFF};
    return {0xFFF8E8, true, tint(region.colours[2], 0xFF000000u, 0.55) & 0xFFFFFF};
}

void writeOnPicture(platform::BitmapData& picture, const RegionSpec& region)
{
    const int w = region.width, h = region.height;
    const int down = region.kind == RegionKind::ButtonPressed ? 1 : 0;
    if (!region.caption.empty()) {
        writeCentred(picture, region.caption, textBox(region, w, h), artInk(region), down);
        return;
    }
    if (region.labelAt != LabelPlace::Centre || region.label.empty()) return;
    if (region.kind == RegionKind::Caption || isButton(region))
        writeCentred(picture, region.label, textBox(region, w, h), artInk(region), down);
    else if (region.shape != Shape::None && !isEffectShape(region.shape))
        writeAlongBottom(picture, region.label, w, h);
    else
        writeCentred(picture, region.label, textBox(region, w, h), {textColourOn(region.colours[0]), false, {}});
}

// A look-sheet label: one line at the top left, inside the border, at the largest size from 6 to
// 12 pixels that fits.
void writeCornerLabel(platform::BitmapData& picture, const RegionSpec& region)
{
    const int inset = std::clamp(std::min(region.width, region.height) / 12, 1, 4);
    // A bar's ends are round: its label starts where its top runs straight.
    const int x = region.kind == RegionKind::Bar ? std::max(inset, region.height / 2) : inset;
    const Box box{x, inset, std::max(1, region.width - x - inset), std::max(1, region.height - 2 * inset)};
    const Ink ink{textColourOn(region.colours[0]), false, {}};
    const char* left = platform::TextFormat::LEFT;
    int size = 12;
    for (; size > 6; --size) {
        const auto f = labelField(region.label, box, size, ink.rgb, false, false, left);
        if (f->textWidth() <= box.width - 4 && f->textHeight() <= box.height - 4) break;
    }
    drawText(picture, region.label, box, size, ink, false, box.x, box.y, left);
}

} // namespace

int RegionPainter::buttonMargin(int width, int height)
{
    const int side = std::min(width, height);
    if (side < 6) return 0;
    return std::max(1, int(std::lround(side * 0.06)));
}

bool RegionPainter::labelsOnLookOnly(const RegionSpec& region)
{
    return !region.label.empty() && (region.labelAt != LabelPlace::Centre || !region.caption.empty());
}

platform::BitmapData RegionPainter::paint(const RegionSpec& region)
{
    VectorCanvas canvas(region.width, region.height);
    drawGround(canvas, region);
    if (isEffectShape(region.shape))
        drawEffectShape(canvas, region.shape, region.colours);
    else if (region.shape != Shape::None)
        drawItemShape(canvas, region.shape, region.colours, region.name);
    platform::BitmapData picture = canvas.picture();
    writeOnPicture(picture, region);
    return picture;
}

platform::BitmapData RegionPainter::paintForLook(const RegionSpec& region)
{
    platform::BitmapData picture = paint(region);
    if (labelsOnLookOnly(region)) writeCornerLabel(picture, region);
    return picture;
}

} // namespace uiatlas
