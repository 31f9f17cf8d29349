#include "RegionPainter.h"

#include "AtlasManifest.h"
#include "Shapes.h"

#include "base/Object.h"
#include "platform/bitmap/VectorCanvas.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace uiatlas {
namespace {

constexpr int kSamples = 4; // per side of a pixel, for smooth rounded corners

// One filled rounded rectangle, inset from the picture's edges; later layers lie over earlier
// ones. The colour may change from row to row.
struct Layer {
    int left = 0, top = 0, right = 0, bottom = 0;
    int radius = 0;
    std::function<std::uint32_t(int row)> colour;
};

Layer inset(int by, int radius, std::function<std::uint32_t(int)> colour)
{
    return {by, by, by, by, radius, std::move(colour)};
}

std::function<std::uint32_t(int)> flat(std::uint32_t argb)
{
    return [argb](int) { return argb; };
}

bool insideRoundRect(double x, double y, double w, double h, double r, double qx, double qy)
{
    if (qx < x || qy < y || qx > x + w || qy > y + h) return false;
    const double cx = std::clamp(qx, x + r, x + w - r);
    const double cy = std::clamp(qy, y + r, y + h - r);
    return (qx - cx) * (qx - cx) + (qy - cy) * (qy - cy) <= r * r;
}

// The share of pixel (px, py) inside the layer's rectangle of a w x h picture. Pixels wholly
// inside or outside the rectangle and clear of its corners are answered without sampling.
double coverage(const Layer& layer, int w, int h, int px, int py)
{
    const double x = layer.left, y = layer.top;
    const double lw = w - double(layer.left) - layer.right, lh = h - double(layer.top) - layer.bottom;
    const double r = layer.radius;
    if (px + 1 <= x || py + 1 <= y || px >= x + lw || py >= y + lh) return 0;
    if (px >= x && py >= y && px + 1 <= x + lw && py + 1 <= y + lh &&
        ((px >= x + r && px + 1 <= x + lw - r) || (py >= y + r && py + 1 <= y + lh - r)))
        return 1;
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            const double qx = px + (sx + 0.5) / kSamples, qy = py + (sy + 0.5) / kSamples;
            if (insideRoundRect(x, y, lw, lh, r, qx, qy)) ++inside;
        }
    }
    return double(inside) / (kSamples * kSamples);
}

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

// The layers over a transparent w x h bitmap; outside the first layer's shape alpha fades to 0.
platform::BitmapData paintLayers(int w, int h, const std::vector<Layer>& layers)
{
    platform::BitmapData bitmap(w, h, true, 0);
    if (layers.empty()) return bitmap;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double outer = coverage(layers.front(), w, h, x, y);
            if (outer == 0) continue;
            std::uint32_t c = layers.front().colour(y);
            for (std::size_t i = 1; i < layers.size(); ++i) {
                const double t = coverage(layers[i], w, h, x, y);
                if (t > 0) c = mix(c, layers[i].colour(y), t);
            }
            const std::uint32_t alpha = std::uint32_t(std::lround(((c >> 24) & 0xFF) * outer));
            bitmap.pixels()[std::size_t(y) * std::size_t(w) + std::size_t(x)] = (alpha << 24) | (c & 0xFFFFFF);
        }
    }
    return bitmap;
}

std::vector<Layer> shapeOf(const RegionSpec& region, int w, int h)
{
    const std::uint32_t fill = region.colours[0], accent = region.colours[1], edge = region.colours[2];
    const int side = std::min(w, h);
    switch (region.kind) {
    case RegionKind::Panel: {
        const int r = std::min(8, side / 4), b = std::clamp(side / 24, 1, 3);
        return {inset(0, r, flat(edge)), inset(b, std::max(0, r - b), flat(fill))};
    }
    case RegionKind::Background:
        return {inset(0, 0, [=](int row) {
            if (row == 0) return accent;
            return h > 2 ? mix(fill, edge, double(row - 1) / (h - 2)) : fill;
        })};
    case RegionKind::Button:
    case RegionKind::ButtonPressed: {
        const int r = std::min(8, side / 4), b = side >= 16 ? 2 : 1;
        const bool up = region.kind == RegionKind::Button;
        return {inset(0, r, flat(edge)), inset(b, std::max(0, r - b), [=](int row) {
                    return (up ? row < h / 3 : row < b + 3) ? accent : fill;
                })};
    }
    case RegionKind::Frame: {
        const int d = std::clamp(side / 8, 2, 8);
        int l = d, t = d, r = d, b = d;
        if (region.grid) {
            l = region.grid->x;
            t = region.grid->y;
            r = w - region.grid->x - region.grid->width;
            b = h - region.grid->y - region.grid->height;
        }
        const int m = std::min({l, t, r, b});
        if (m >= 2)
            return {inset(0, std::min(m, 8), flat(edge)),
                    {l - 1, t - 1, r - 1, b - 1, 1, flat(accent)},
                    {l, t, r, b, 0, flat(fill)}};
        return {inset(0, 0, flat(edge)), {l, t, r, b, 0, flat(fill)}};
    }
    case RegionKind::Icon: {
        const int r = side / 5, b = std::clamp(side / 32, 1, 2);
        return {inset(0, r, flat(edge)), inset(b, std::max(0, r - b), [=](int row) {
                    return mix(accent, fill, h > 1 ? double(row) / (h - 1) : 0);
                })};
    }
    case RegionKind::Caption: return {};
    case RegionKind::Bar: {
        const int r = h / 2, b = std::clamp(h / 10, 1, 2);
        return {inset(0, r, flat(edge)),
                inset(b, std::max(0, r - b), [=](int row) { return row < h / 2 ? accent : fill; })};
    }
    }
    return {};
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

// Where the label goes: a frame's grid centre (its border stays clear), else the whole picture.
Box labelBox(const RegionSpec& region, int w, int h)
{
    if (region.kind != RegionKind::Frame) return {0, 0, w, h};
    if (region.grid) return *region.grid;
    const int d = std::clamp(std::min(w, h) / 8, 2, 8);
    return {d, d, std::max(1, w - 2 * d), std::max(1, h - 2 * d)};
}

// The label centred in its box, on one line at the largest whole size from 6 to 40 pixels that
// fits, or wrapped over several lines when that allows a size of 10 or more where one line would
// not.
void writeLabel(platform::BitmapData& picture, const RegionSpec& region, const Box& box)
{
    if (region.label.empty()) return;
    const bool caption = region.kind == RegionKind::Caption;
    const bool bold = caption || region.kind == RegionKind::Button || region.kind == RegionKind::ButtonPressed;
    const std::uint32_t rgb = caption ? region.colours[0] & 0xFFFFFF : textColourOn(region.colours[0]);
    const auto largest = [&](bool wrap) {
        int lo = 5, hi = std::clamp(box.height / 2, 6, 40);
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            const auto f = labelField(region.label, box, mid, rgb, bold, wrap);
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
    const auto field = labelField(region.label, box, size, rgb, bold, wrap);
    const double dx = box.x, dy = box.y + std::floor((box.height - (field->textHeight() + 4)) / 2);
    if (caption) {
        const auto outline = labelField(region.label, box, size, region.colours[2] & 0xFFFFFF, bold, wrap);
        for (int oy = -1; oy <= 1; ++oy) {
            for (int ox = -1; ox <= 1; ++ox) {
                if (ox || oy) picture.draw(*outline, base::Matrix(1, 0, 0, 1, dx + ox, dy + oy));
            }
        }
    }
    picture.draw(*field, base::Matrix(1, 0, 0, 1, dx, dy));
}

// A corner label: one line at the top left, inside the border, at the largest size from 6 to 12
// pixels that fits, so that what a screen writes or lays over the picture stays readable.
void writeCornerLabel(platform::BitmapData& picture, const RegionSpec& region)
{
    const int inset = std::clamp(std::min(region.width, region.height) / 12, 1, 4);
    // A bar's ends are round: its label starts where its top runs straight.
    const int x = region.kind == RegionKind::Bar ? std::max(inset, region.height / 2) : inset;
    const Box box{x, inset, std::max(1, region.width - x - inset), std::max(1, region.height - 2 * inset)};
    const std::uint32_t rgb = textColourOn(region.colours[0]);
    const char* left = platform::TextFormat::LEFT;
    int size = 12;
    for (; size > 6; --size) {
        const auto f = labelField(region.label, box, size, rgb, false, false, left);
        if (f->textWidth() <= box.width - 4 && f->textHeight() <= box.height - 4) break;
    }
    const auto field = labelField(region.label, box, size, rgb, false, false, left);
    picture.draw(*field, base::Matrix(1, 0, 0, 1, box.x, box.y));
}

// `top` laid over `picture` (both straight ARGB, of one size).
void layOver(platform::BitmapData& picture, const platform::BitmapData& top)
{
    std::uint32_t* dst = picture.pixels();
    const std::uint32_t* src = top.pixels();
    const std::size_t n = std::size_t(picture.width()) * std::size_t(picture.height());
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t s = src[i];
        const std::uint32_t sa = s >> 24;
        if (sa == 0) continue;
        if (sa == 0xFF) {
            dst[i] = s;
            continue;
        }
        const std::uint32_t d = dst[i];
        const double a = sa / 255.0, da = (d >> 24) / 255.0, oa = a + da * (1 - a);
        std::uint32_t out = std::uint32_t(std::lround(oa * 255)) << 24;
        for (int shift : {16, 8, 0}) {
            const double c = ((s >> shift) & 0xFF) * a + ((d >> shift) & 0xFF) * da * (1 - a);
            out |= std::uint32_t(std::lround(oa > 0 ? c / oa : 0)) << shift;
        }
        dst[i] = out;
    }
}

void drawShape(platform::BitmapData& picture, const RegionSpec& region)
{
    if (region.shape == Shape::None) return;
    platform::VectorCanvas canvas(region.width, region.height);
    if (isEffectShape(region.shape))
        drawEffectShape(canvas, region.shape, region.colours);
    else
        drawItemShape(canvas, region.shape, region.colours, region.name);
    layOver(picture, canvas.picture());
}

} // namespace

platform::BitmapData RegionPainter::paint(const RegionSpec& region)
{
    platform::BitmapData picture =
        paintLayers(region.width, region.height, shapeOf(region, region.width, region.height));
    drawShape(picture, region);
    if (region.labelAt == LabelPlace::Corner && !region.label.empty())
        writeCornerLabel(picture, region);
    else if (region.labelAt == LabelPlace::Centre)
        writeLabel(picture, region, labelBox(region, region.width, region.height));
    return picture;
}

platform::BitmapData RegionPainter::paintForLook(const RegionSpec& region)
{
    platform::BitmapData picture = paint(region);
    if (region.labelAt == LabelPlace::Sheet && !region.label.empty()) writeCornerLabel(picture, region);
    return picture;
}

} // namespace uiatlas
