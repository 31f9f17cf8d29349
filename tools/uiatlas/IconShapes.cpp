// The items' and portraits' likenesses: simple vector pictures drawn in a square of 100 x 100
// units centred on the picture, 76% of its shorter side across, so that they lie inside an icon's
// rounded tile and read at 40 to 100 pixels. Each has a dark outline; metals and paper have
// colours of their own, the grade's colour stays the tile's.
#include "Shapes.h"

#include "platform/bitmap/VectorCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace uiatlas {
namespace {

using platform::VectorCanvas;

// Pixels per unit are the shorter side * kShare / kUnits. A 64 x 40 picture gives 40 * 0.76 / 100
// = 0.304, so the 88 unit wide coin is about 27 pixels across. The shapes below use coordinates
// from the centre, about -50 to 50 with y downwards.
constexpr double kUnits = 100;
constexpr double kShare = 0.76;
constexpr double kPi = 3.14159265358979323846;
constexpr std::uint32_t kOutline = 0xFF2A1A0E;
constexpr std::uint32_t kGoldLight = 0xFFFFEC9A, kGold = 0xFFF0B42C, kGoldDark = 0xFFA86E0E;
constexpr std::uint32_t kPaper = 0xFFF2E4C0, kWood = 0xFF8A5228, kWoodLight = 0xFFB4743A;
constexpr std::uint32_t kSkin = 0xFFF4D2AC;

// Moves each channel of `a` towards `b` by `t`: 0 gives `a`, 1 gives `b`. Both alphas are ignored
// and the result is opaque. `t` must stay within 0..1, or a channel could leave its byte and spill
// into its neighbours. From 0xF2 to 0x8A at 0.25, 242 - 26 = 216.
std::uint32_t mixRgb(std::uint32_t a, std::uint32_t b, double t)
{
    std::uint32_t out = 0xFF000000u;
    for (int s : {16, 8, 0}) {
        const double ca = (a >> s) & 0xFF, cb = (b >> s) & 0xFF;
        out |= std::uint32_t(std::lround(ca + (cb - ca) * t)) << s;
    }
    return out;
}

std::uint32_t opaque(std::uint32_t argb)
{
    return argb | 0xFF000000u;
}

// A hue of the colour wheel (0..360) at the given saturation and value, opaque.
std::uint32_t fromHsv(double hue, double sat, double val)
{
    // c is the spread between the strongest and weakest channel, x the channel in between, and m
    // the grey added to all three. Hue 120, saturation 0.5 and value 0.8 give c = 0.4, x = 0 and m
    // = 0.4, so the bytes are 102, 204, 102.
    const double c = val * sat, x = c * (1 - std::abs(std::fmod(hue / 60, 2) - 1)), m = val - c;
    double r = 0, g = 0, b = 0;
    if (hue < 60)
        r = c, g = x;
    else if (hue < 120)
        r = x, g = c;
    else if (hue < 180)
        g = c, b = x;
    else if (hue < 240)
        g = x, b = c;
    else if (hue < 300)
        r = x, b = c;
    else
        r = c, b = x;
    const auto byte = [](double v) { return std::uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return 0xFF000000u | byte(r + m) << 16 | byte(g + m) << 8 | byte(b + m);
}

// FNV-1a: a fixed hash of the seed, the same on every machine.
std::uint32_t hashOf(std::string_view seed)
{
    std::uint32_t h = 2166136261u;
    // Reading the bytes as unsigned keeps those above 0x7F from being sign-extended where char is
    // signed, which would change the hash between platforms. The multiplication wraps modulo 2^32,
    // as the hash needs.
    for (unsigned char ch : seed) h = (h ^ ch) * 16777619u;
    return h;
}

// Outline width in units: about a pixel at 40 pixels, more on larger pictures.
constexpr double kLine = 3.5;

// Fills the current path with the paint the caller has set, then strokes the same path. The `true`
// keeps the path alive for the stroke. The outline colour is the current paint afterwards, so the
// next part must set its own before it fills.
void fillAndOutline(VectorCanvas& c, std::uint32_t outline = kOutline, double width = kLine)
{
    c.fill(true);
    c.setColour(outline);
    c.stroke(width);
}

// The gradient is laid out in the current coordinates, not fitted to the path, so callers pass the
// vertical extent they want shaded.
void goldPaint(VectorCanvas& c, double top, double bottom)
{
    c.setLinear(0, top, 0, bottom, {{0, kGoldLight}, {0.45, kGold}, {1, kGoldDark}});
}

void coin(VectorCanvas& c)
{
    c.ellipse(0, 0, 44, 44);
    // The light's centre sits up and to the left. The far rim is about 17 + 44 = 61 units from it,
    // so a radius of 60 brings the darkest gold just to the lower right edge.
    c.setRadial(-12, -12, 4, 60, {{0, kGoldLight}, {0.55, kGold}, {1, kGoldDark}});
    fillAndOutline(c);
    c.ellipse(0, 0, 34, 34);
    c.setColour(kGoldDark);
    c.stroke(3);
    // The square hole is painted dark, not cut out, so the tile does not show through it.
    c.rect(-11, -11, 22, 22);
    c.setColour(0xFF5A3A10);
    fillAndOutline(c);
}

void ingot(VectorCanvas& c)
{
    // The boat's rim dips to about y = -5 in the middle and is painted later, so it hides the
    // lower part of this ellipse. Drawn in the other order, the dome would lie in front.
    c.ellipse(0, -10, 22, 20); // the dome, behind the boat
    goldPaint(c, -30, 4);
    fillAndOutline(c);
    c.moveTo(-47, -14);
    c.curveTo(-30, -2, 30, -2, 47, -14);
    c.curveTo(42, 18, 26, 32, 0, 32);
    c.curveTo(-26, 32, -42, 18, -47, -14);
    c.closePath();
    goldPaint(c, -14, 32);
    fillAndOutline(c);
    c.moveTo(-30, 6);
    c.curveTo(-14, 14, 14, 14, 30, 6);
    c.setColour(0x80FFFFFFu);
    c.stroke(3);
}

void pill(VectorCanvas& c, const std::array<std::uint32_t, 3>& colours)
{
    c.save();
    // A negative angle turns anticlockwise here, so the pill's left end, the coloured one, points
    // to the lower left.
    c.rotate(-kPi / 4);
    c.roundRect(-44, -18, 88, 36, 18);
    c.setColour(0xFFF6F0E2);
    c.fill(true);
    // The capsule path kept by fill(true) becomes the clip, so the plain rectangles below take its
    // round ends. The inner save and restore confine the clip to them; left in force, it would cut
    // into the outline.
    c.save();
    c.clip();
    c.rect(-44, -18, 44, 36);
    const std::uint32_t half = mixRgb(opaque(colours[1]), 0xFFD03A2A, 0.6);
    c.setColour(half);
    c.fill();
    c.rect(-44, -18, 88, 10);
    c.setColour(0x60FFFFFFu);
    c.fill();
    c.restore();
    // The path is built again because the clip used up the first one.
    c.roundRect(-44, -18, 88, 36, 18);
    c.setColour(kOutline);
    c.stroke(kLine);
    c.moveTo(0, -18);
    c.lineTo(0, 18);
    c.stroke(2.5);
    c.restore();
}

void scroll(VectorCanvas& c)
{
    c.rect(-30, -36, 60, 72);
    c.setLinear(-30, 0, 30, 0, {{0, kPaper}, {0.8, kPaper}, {1, mixRgb(kPaper, kWood, 0.25)}});
    fillAndOutline(c);
    for (double x : {-14.0, 0.0, 14.0}) {
        c.moveTo(x, -26);
        // The middle column of writing stops 10 units short of the other two.
        c.lineTo(x, x == 0 ? 14 : 24);
    }
    c.setColour(0xFF6A4A2A);
    c.stroke(3.5);
    for (double y : {-42.0, 36.0}) {
        c.roundRect(-40, y, 80, 8, 4);
        c.setLinear(0, y, 0, y + 8, {{0, kWoodLight}, {1, kWood}});
        fillAndOutline(c);
        for (double x : {-46.0, 46.0}) {
            c.ellipse(x, y + 4, 5, 5);
            c.setColour(kGold);
            fillAndOutline(c, kOutline, 2.5);
        }
    }
}

void blade(VectorCanvas& c, const std::array<std::uint32_t, 3>& colours)
{
    c.save();
    // The sword is 117 units long, from -60 to 57, and fits only because it is turned: its tip
    // lands near (42, -42).
    c.rotate(kPi / 4); // the point towards the top right
    c.moveTo(0, -60);
    c.lineTo(8, -46);
    c.lineTo(8, 16);
    c.lineTo(-8, 16);
    c.lineTo(-8, -46);
    c.closePath();
    // The stops at 0.5 and 0.51 are almost together, which makes a hard ridge down the middle of
    // the blade instead of a smooth blend.
    c.setLinear(-8, 0, 8, 0, {{0, 0xFFF4F8FC}, {0.5, 0xFFC8D2DC}, {0.51, 0xFF98A4B2}, {1, 0xFF7A8696}});
    fillAndOutline(c);
    c.roundRect(-20, 16, 40, 8, 3);
    goldPaint(c, 16, 24);
    fillAndOutline(c);
    c.rect(-5, 24, 10, 22);
    c.setColour(mixRgb(opaque(colours[2]), 0xFF3A2010, 0.5));
    fillAndOutline(c);
    for (double y : {30.0, 37.0}) {
        c.moveTo(-5, y);
        c.lineTo(5, y + 4);
    }
    c.setColour(0xFFD8B060);
    c.stroke(2);
    c.ellipse(0, 51, 6, 6);
    goldPaint(c, 45, 57);
    fillAndOutline(c);
    c.restore();
}

void armour(VectorCanvas& c)
{
    c.moveTo(-14, -40);
    c.curveTo(-8, -32, 8, -32, 14, -40);
    c.lineTo(42, -30);
    c.lineTo(38, -6);
    c.lineTo(28, -2);
    c.lineTo(28, 34);
    c.curveTo(10, 44, -10, 44, -28, 34);
    c.lineTo(-28, -2);
    c.lineTo(-38, -6);
    c.lineTo(-42, -30);
    c.closePath();
    c.setLinear(-40, 0, 40, 0, {{0, 0xFFD6DEE6}, {0.5, 0xFFA8B4C2}, {1, 0xFF6E7A8A}});
    fillAndOutline(c);
    // The centre line and both belly lines gather in one path and are drawn by the single stroke
    // below.
    c.moveTo(0, -32);
    c.lineTo(0, 40);
    for (double y : {8.0, 22.0}) {
        c.moveTo(-28, y);
        c.curveTo(-10, y + 6, 10, y + 6, 28, y);
    }
    c.setColour(0xFF4A5666);
    c.stroke(2.5);
    c.roundRect(-10, -20, 20, 16, 4);
    goldPaint(c, -20, -4);
    fillAndOutline(c, kOutline, 2.5);
}

// `s` is half the diagonal: the ring's stone, at y = -36 with s = 13, spans -49 to -23.
void diamond(VectorCanvas& c, double cx, double cy, double s, std::uint32_t colour)
{
    c.moveTo(cx, cy - s);
    c.lineTo(cx + s, cy);
    c.lineTo(cx, cy + s);
    c.lineTo(cx - s, cy);
    c.closePath();
    c.setColour(colour);
    fillAndOutline(c, kOutline, 2.5);
}

void ring(VectorCanvas& c, const std::array<std::uint32_t, 3>& colours)
{
    // The band is two strokes of one circle, 15 wide in the outline colour and then 9 wide in
    // gold, leaving (15 - 9) / 2 = 3 units of outline on either side. Nothing is filled, so the
    // tile shows through the middle.
    c.ellipse(0, 8, 32, 32);
    c.setColour(kOutline);
    c.stroke(15);
    c.ellipse(0, 8, 32, 32);
    c.setLinear(0, -24, 0, 40, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}});
    c.stroke(9);
    c.roundRect(-14, -36, 28, 16, 4);
    goldPaint(c, -36, -20);
    fillAndOutline(c, kOutline, 2.5);
    diamond(c, 0, -36, 13, mixRgb(opaque(colours[1]), 0xFFFFFFFF, 0.2));
}

void gem(VectorCanvas& c, const std::array<std::uint32_t, 3>& colours)
{
    // The body comes from the accent and the shadows from the fill, so a gem takes its colours
    // from the region, unlike the coin or the chest.
    const std::uint32_t body = mixRgb(opaque(colours[1]), 0xFFFFFFFF, 0.15);
    const std::uint32_t dark = mixRgb(opaque(colours[0]), 0xFF000000, 0.35);
    const auto outline = [&c] {
        c.moveTo(-44, -14);
        c.lineTo(-24, -36);
        c.lineTo(24, -36);
        c.lineTo(44, -14);
        c.lineTo(0, 44);
        c.closePath();
    };
    // The silhouette is traced twice because fill() uses up the path. The second time comes after
    // the facets, so that their edges cannot cover the outline.
    outline();
    c.setColour(body);
    c.fill();
    // Facets: the table lighter, the left side lighter, the right darker.
    c.moveTo(-24, -36);
    c.lineTo(24, -36);
    c.lineTo(14, -14);
    c.lineTo(-14, -14);
    c.closePath();
    c.setColour(mixRgb(body, 0xFFFFFFFF, 0.5));
    c.fill();
    c.moveTo(-44, -14);
    c.lineTo(-14, -14);
    c.lineTo(0, 44);
    c.closePath();
    c.setColour(mixRgb(body, 0xFFFFFFFF, 0.25));
    c.fill();
    c.moveTo(44, -14);
    c.lineTo(14, -14);
    c.lineTo(0, 44);
    c.closePath();
    c.setColour(mixRgb(body, dark, 0.5));
    c.fill();
    c.moveTo(-44, -14);
    c.lineTo(44, -14);
    c.moveTo(-14, -14);
    c.lineTo(0, 44);
    c.lineTo(14, -14);
    c.setColour(mixRgb(dark, kOutline, 0.5));
    c.stroke(2);
    outline();
    c.setColour(kOutline);
    c.stroke(kLine);
    c.moveTo(-18, -28);
    c.lineTo(-8, -28);
    c.setColour(0xFFFFFFFF);
    c.stroke(3);
}

void chest(VectorCanvas& c)
{
    c.rect(-42, -8, 84, 44);
    c.setLinear(0, -8, 0, 36, {{0, kWoodLight}, {1, kWood}});
    fillAndOutline(c);
    // The lid's curve peaks at about y = -37, which the gradient's start at -38 follows. The
    // straps, band and lock come later because they lie across both lid and body.
    c.moveTo(-42, -8);
    c.lineTo(-42, -22);
    c.curveTo(-42, -42, 42, -42, 42, -22);
    c.lineTo(42, -8);
    c.closePath();
    c.setLinear(0, -38, 0, -8, {{0, 0xFFC88A4A}, {1, kWoodLight}});
    fillAndOutline(c);
    for (double x : {-30.0, 22.0}) {
        c.rect(x, -34, 8, 70);
        goldPaint(c, -34, 36);
        fillAndOutline(c, kOutline, 2.5);
    }
    c.rect(-42, -10, 84, 5);
    goldPaint(c, -10, -5);
    fillAndOutline(c, kOutline, 2.5);
    c.roundRect(-9, -16, 18, 20, 3);
    goldPaint(c, -16, 4);
    fillAndOutline(c, kOutline, 3);
    c.ellipse(0, -9, 3, 3);
    c.moveTo(0, -8);
    c.lineTo(0, -1);
    c.setColour(kOutline);
    c.stroke(2.5);
}

void star(VectorCanvas& c)
{
    for (int i = 0; i < 10; ++i) {
        // Even steps are the points (radius 47), odd ones the notches (19), starting at the top.
        // The centre is 4 units down because a five-pointed star reaches higher than it reaches
        // low: here it spans about -43 to 42.
        const double a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 19 : 47;
        const double x = r * std::cos(a), y = 4 + r * std::sin(a);
        i ? c.lineTo(x, y) : c.moveTo(x, y);
    }
    c.closePath();
    c.setRadial(-6, -6, 2, 52, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}});
    fillAndOutline(c);
}

// A head and shoulders: a robe in a colour of the seed's own, a headband in a second, hair in one
// of a few hair colours.
// The part of a region's name that names the hero: its longest run of digits (a face's pictures
// are named "face_52010002", "Face_52010002_icon", "body_52010002"), else the whole name.
std::string_view heroOf(std::string_view seed)
{
    std::string_view best;
    for (std::size_t i = 0; i < seed.size();) {
        std::size_t j = i;
        while (j < seed.size() && seed[j] >= '0' && seed[j] <= '9') ++j;
        // The strict comparison lets the first of two equally long runs win. The result is a view
        // into `seed`, not a copy.
        if (j - i > best.size()) best = seed.substr(i, j - i);
        // After a run, the search goes on behind it; on a non-digit it moves one character,
        // without which the loop would not end.
        i = j == i ? i + 1 : j;
    }
    // Runs under four digits do not count: "icon_12" is hashed whole, while "face_52010002" and
    // "body_52010002" both give "52010002" and so the same figure.
    return best.size() >= 4 ? best : seed;
}

void figure(VectorCanvas& c, std::string_view seed)
{
    // Different bits of one hash choose each colour, so a seed gives the same figure on each run.
    // Seed "a" hashes to 0xE40C292C: robe hue 340 at saturation 0.55, band hue (340 + 150 + 1) %
    // 360 = 131, and the first hair colour.
    const std::uint32_t h = hashOf(heroOf(seed));
    const std::uint32_t robe = fromHsv(double(h % 360), 0.55 + double((h >> 9) % 4) * 0.1, 0.78);
    // The band's hue lies 150 to 209 degrees on from the robe's, so the two stay clearly apart on
    // the wheel.
    const std::uint32_t band = fromHsv(double((h % 360 + 150 + (h >> 13) % 60) % 360), 0.6, 0.55);
    static constexpr std::uint32_t kHair[] = {0xFF1E1A18, 0xFF5A3A22, 0xFFE0C868, 0xFFB8C0CC, 0xFF9A3024, 0xFF2A3A6A};
    const std::uint32_t hair = kHair[(h >> 16) % 6];

    c.moveTo(-46, 48);
    c.curveTo(-46, 16, -28, 8, 0, 8);
    c.curveTo(28, 8, 46, 16, 46, 48);
    c.closePath();
    c.setLinear(0, 8, 0, 48, {{0, mixRgb(robe, 0xFFFFFFFF, 0.2)}, {1, mixRgb(robe, 0xFF000000, 0.25)}});
    fillAndOutline(c);
    c.moveTo(-12, 9);
    c.lineTo(0, 28);
    c.lineTo(12, 9);
    c.setColour(mixRgb(robe, 0xFF000000, 0.45));
    c.stroke(3);
    // Painted from back to front: the neck overlaps the robe, the head hides the top of the neck,
    // and the hair, headband and eyes follow.
    c.rect(-7, -4, 14, 14);
    c.setColour(kSkin);
    fillAndOutline(c, kOutline, 2.5);
    c.ellipse(0, -18, 19, 22);
    c.setColour(kSkin);
    fillAndOutline(c);
    // Hair over the top of the head, bangs falling to the brow.
    c.moveTo(-21, -14);
    c.curveTo(-26, -50, 26, -50, 21, -14);
    c.curveTo(16, -24, 6, -28, 2, -26);
    c.curveTo(-4, -22, -12, -24, -21, -14);
    c.closePath();
    c.setColour(hair);
    fillAndOutline(c);
    c.roundRect(-20, -34, 40, 7, 2);
    c.setColour(band);
    fillAndOutline(c, kOutline, 2);
    c.roundRect(-7, -35, 14, 9, 2);
    c.setColour(0xFFC8D0DA);
    fillAndOutline(c, kOutline, 2);
    c.ellipse(-7, -15, 2.5, 3);
    c.ellipse(7, -15, 2.5, 3);
    c.setColour(kOutline);
    c.fill();
}

void book(VectorCanvas& c)
{
    // The pages go first and the cover hides most of them, leaving a strip from x = 28 to 34 on
    // the right.
    c.rect(24, -38, 10, 78);
    c.setColour(kPaper);
    fillAndOutline(c, kOutline, 2.5);
    c.roundRect(-34, -42, 62, 84, 4);
    c.setLinear(-34, 0, 28, 0, {{0, 0xFF24406E}, {1, 0xFF3A5A94}});
    fillAndOutline(c);
    c.moveTo(-24, -42);
    c.lineTo(-24, 42);
    for (double y : {-30.0, -10.0, 10.0, 30.0}) {
        c.moveTo(-34, y);
        c.lineTo(-24, y);
    }
    c.setColour(0xFFE8DCC0);
    c.stroke(2);
    c.rect(-4, -32, 20, 50);
    c.setColour(kPaper);
    fillAndOutline(c, kOutline, 2.5);
    for (double y : {-24.0, -10.0, 4.0}) {
        c.moveTo(6, y);
        c.lineTo(6, y + 8);
    }
    c.setColour(0xFF2A1A0E);
    c.stroke(3);
}

void seal(VectorCanvas& c)
{
    c.roundRect(-38, -38, 76, 76, 5);
    c.setColour(0xFFC0302A);
    fillAndOutline(c);
    c.rect(-29, -29, 58, 58);
    const std::uint32_t ink = 0xFFF6E6D8;
    // This ink also serves the characters' stroke at the end of the function; no colour is set in
    // between.
    c.setColour(ink);
    c.stroke(3.5);
    // Four characters in a square, as a carved stamp shows them.
    for (double x : {-15.0, 13.0}) {
        // The strokes of all four characters collect in one path, drawn once after the loops.
        for (double y : {-15.0, 13.0}) {
            c.moveTo(x - 8, y - 6);
            c.lineTo(x + 8, y - 6);
            c.moveTo(x, y - 10);
            c.lineTo(x, y + 10);
            c.moveTo(x - 8, y + 2);
            c.lineTo(x + 8, y + 2);
            c.moveTo(x - 6, y + 9);
            c.lineTo(x + 6, y + 9);
        }
    }
    c.stroke(3);
}

} // namespace

// Draws nothing for None and the effect shapes, just as drawEffectShape ignores the shapes drawn
// here. `colours` are fill, accent and edge, used by the pill, blade, ring and gem; `seed` matters
// to the figure alone.
void drawItemShape(platform::VectorCanvas& canvas, Shape shape, const std::array<std::uint32_t, 3>& colours,
                   std::string_view seed)
{
    if (shape == Shape::None || isEffectShape(shape)) return;
    const double w = canvas.width(), h = canvas.height(), scale = std::min(w, h) * kShare / kUnits;
    canvas.save();
    canvas.translate(w / 2, h / 2);
    // One scale for both axes keeps circles round on an oblong picture, where the effects stretch
    // to fill it. The translation comes first so that the origin is the picture's centre in
    // pixels.
    canvas.scale(scale, scale);
    // The shape functions add to the current path without clearing it, so anything the caller left
    // there would be filled along with the first part.
    canvas.newPath();
    switch (shape) {
    case Shape::Coin: coin(canvas); break;
    case Shape::Ingot: ingot(canvas); break;
    case Shape::Pill: pill(canvas, colours); break;
    case Shape::Scroll: scroll(canvas); break;
    case Shape::Blade: blade(canvas, colours); break;
    case Shape::Armour: armour(canvas); break;
    case Shape::Ring: ring(canvas, colours); break;
    case Shape::Gem: gem(canvas, colours); break;
    case Shape::Chest: chest(canvas); break;
    case Shape::Star: star(canvas); break;
    case Shape::Figure: figure(canvas, seed); break;
    case Shape::Book: book(canvas); break;
    case Shape::Seal: seal(canvas); break;
    default: break;
    }
    // Undoes the translation and scale, so the caller gets its own coordinates back.
    canvas.restore();
}

} // namespace uiatlas
