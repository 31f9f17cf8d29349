#include "MainAtlasBuilder.h"

#include "CtfWriter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace uiatlas {
namespace {

constexpr int kSamples = 4; // per side of a pixel, for smooth rounded corners

// One filled rounded rectangle of a picture, `inset` pixels in from its edges. Later layers lie
// over earlier ones; the colour may change from row to row.
struct Layer {
    int inset = 0;
    int radius = 0;
    std::function<uint32_t(int row)> colour;
};

struct Picture {
    std::string name;
    platform::BitmapData bitmap;
};

bool insideRoundRect(double x, double y, double w, double h, double r, double qx, double qy)
{
    if (qx < x || qy < y || qx > x + w || qy > y + h)
        return false;
    const double cx = std::clamp(qx, x + r, x + w - r);
    const double cy = std::clamp(qy, y + r, y + h - r);
    return (qx - cx) * (qx - cx) + (qy - cy) * (qy - cy) <= r * r;
}

// The share of pixel (px, py) inside the layer's rectangle of a w x h picture.
double coverage(const Layer& layer, int w, int h, int px, int py)
{
    const double x = layer.inset, y = layer.inset;
    const double lw = w - 2.0 * layer.inset, lh = h - 2.0 * layer.inset;
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            const double qx = px + (sx + 0.5) / kSamples, qy = py + (sy + 0.5) / kSamples;
            if (insideRoundRect(x, y, lw, lh, layer.radius, qx, qy))
                ++inside;
        }
    }
    return double(inside) / (kSamples * kSamples);
}

// Each channel (alpha too) of a, moved towards b by t.
uint32_t mix(uint32_t a, uint32_t b, double t)
{
    uint32_t out = 0;
    for (int s : {24, 16, 8, 0}) {
        const double ca = (a >> s) & 0xFF, cb = (b >> s) & 0xFF;
        out |= uint32_t(std::lround(ca + (cb - ca) * t)) << s;
    }
    return out;
}

// The layers over a transparent w x h bitmap; outside the first layer's shape alpha fades to 0.
platform::BitmapData paint(int w, int h, const std::vector<Layer>& layers)
{
    platform::BitmapData bitmap(w, h, true, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double outer = coverage(layers.front(), w, h, x, y);
            if (outer == 0)
                continue;
            uint32_t c = layers.front().colour(y);
            for (size_t i = 1; i < layers.size(); ++i) {
                const double t = coverage(layers[i], w, h, x, y);
                if (t > 0)
                    c = mix(c, layers[i].colour(y), t);
            }
            const uint32_t alpha = uint32_t(std::lround(((c >> 24) & 0xFF) * outer));
            bitmap.pixels()[size_t(y) * size_t(w) + size_t(x)] = (alpha << 24) | (c & 0xFFFFFF);
        }
    }
    return bitmap;
}

std::function<uint32_t(int)> flat(uint32_t argb)
{
    return [argb](int) { return argb; };
}

std::vector<Picture> drawPictures()
{
    using B = MainAtlasBuilder;
    std::vector<Picture> out;

    // Stretched over the whole screen, so no border: a top line, then dark slate getting darker.
    constexpr int bgW = 32, bgH = 64;
    out.push_back({"qz_ui_main_bg", paint(bgW, bgH, {{0, 0, [](int row) {
                                                         if (row == 0)
                                                             return 0xFF4A5C7Cu;
                                                         return mix(0xFF2C3A52, 0xFF111722, double(row - 1) / (bgH - 2));
                                                     }}})});

    constexpr int btnW = 80, btnH = 32, btnRadius = 8, btnBorder = 2;
    out.push_back({"qz_ui_btn_common",
                   paint(btnW, btnH,
                         {{0, btnRadius, flat(B::kButtonBorder)},
                          {btnBorder, btnRadius - btnBorder,
                           [](int row) { return row < btnH / 3 ? B::kButtonUpHighlight : B::kButtonUpFill; }}})});
    out.push_back({"qz_ui_btn_common1",
                   paint(btnW, btnH,
                         {{0, btnRadius, flat(B::kButtonBorder)},
                          {btnBorder, btnRadius - btnBorder,
                           [](int row) { return row < btnBorder + 3 ? 0xFF8A4E12u : B::kButtonDownFill; }}})});

    constexpr int frameSide = 32;
    out.push_back({"qz_ui_frame", paint(frameSide, frameSide,
                                        {{0, 4, flat(B::kFrameBorder)}, {3, 1, flat(0xFF5A4418)}, {4, 0, flat(B::kFrameInside)}})});
    return out;
}

} // namespace

MainAtlasBuilder::MainAtlasBuilder() : sheet_(kSheetSide, kSheetSide, true, 0)
{
    std::vector<Picture> pictures = drawPictures();
    // Shelves, tallest pictures first.
    std::vector<size_t> order(pictures.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return pictures[a].bitmap.height() > pictures[b].bitmap.height();
    });
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const Picture& p = pictures[i];
        const int w = p.bitmap.width(), h = p.bitmap.height();
        if (x + w > kSheetSide) {
            x = 0;
            y += shelf + kGap;
            shelf = 0;
        }
        if (x + w > kSheetSide || y + h > kSheetSide)
            throw std::runtime_error("the picture " + p.name + " does not fit the atlas sheet");
        sheet_.copyPixels(p.bitmap, p.bitmap.rect(), base::Point{double(x), double(y)});
        regions_.push_back({p.name, x, y, w, h});
        x += w + kGap;
        shelf = std::max(shelf, h);
    }
    std::sort(regions_.begin(), regions_.end(), [](const Region& a, const Region& b) { return a.name < b.name; });
}

std::string MainAtlasBuilder::xml(const std::string& imagePath) const
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" << imagePath << "\">\n";
    for (const Region& r : regions_) {
        out << "  <SubTexture name=\"" << r.name << "\" x=\"" << r.x << "\" y=\"" << r.y << "\" width=\"" << r.width
            << "\" height=\"" << r.height << "\"/>\n";
    }
    out << "</TextureAtlas>\n";
    return out.str();
}

std::vector<uint8_t> MainAtlasBuilder::ctf() const
{
    return png2ctf::CtfWriter::write(sheet_, png2ctf::CtfWriter::Encoding::Bgra, false);
}

std::string MainAtlasBuilder::header() const
{
    std::ostringstream out;
    out << "#pragma once\n"
           "// Generated at build time by tools/uiatlas; do not edit.\n"
           "// The placeholder main interface atlas: its sheet as a CTF image (raw BGRA, one level) and its\n"
           "// atlas XML.\n"
           "#include <cstddef>\n\n"
           "namespace uiatlas {\n\n"
           "struct MainAtlasData {\n"
           "    static constexpr unsigned char kCtf[] = {";
    const std::vector<uint8_t> bytes = ctf();
    for (size_t i = 0; i < bytes.size(); ++i)
        out << (i % 24 == 0 ? "\n        " : "") << int(bytes[i]) << ",";
    out << "\n    };\n    static constexpr std::size_t kCtfSize = sizeof(kCtf);\n";
    out << "    static constexpr char kXml[] = R\"uiatlasxml(" << xml("main.png") << ")uiatlasxml\";\n";
    out << "};\n\n} // namespace uiatlas\n";
    return out.str();
}

} // namespace uiatlas
