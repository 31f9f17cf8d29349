#include "support/FontFixtures.h"

#include "base/Object.h"
#include "engine/text/BitmapFont.h"
#include "engine/textures/ConcreteTexture.h"

#include <sstream>

namespace testing_text {

namespace {

struct Glyph {
    int id, x, y, width, height, xoffset, yoffset, xadvance;
};

constexpr Glyph kGlyphs[] = {
    {'a', 0, 0, 4, 8, 0, 1, 5},  {'b', 5, 0, 4, 8, 0, 1, 5},  {'c', 10, 0, 4, 8, 0, 1, 5},
    {'d', 15, 0, 4, 8, 0, 1, 5}, {'o', 20, 0, 4, 8, 2, 1, 6}, {'W', 25, 0, 8, 8, 0, 1, 9},
    {'.', 34, 0, 1, 8, 0, 1, 2},  {' ', 0, 0, 0, 0, 0, 0, 3},  {'\t', 0, 0, 0, 0, 0, 0, 6},
};

} // namespace

std::string fixtureFontXml(double scale)
{
    std::ostringstream out;
    auto n = [&](double v) { return v * scale; };
    out << "<font>\n  <info face=\"fixture\" size=\"" << n(10) << "\" smooth=\"1\"/>\n"
        << "  <common lineHeight=\"" << n(10) << "\" base=\"" << n(8) << "\"/>\n  <chars>\n";
    for (const Glyph& g : kGlyphs) {
        out << "    <char id=\"" << g.id << "\" x=\"" << n(g.x) << "\" y=\"" << n(g.y) << "\" width=\""
            << n(g.width) << "\" height=\"" << n(g.height) << "\" xoffset=\"" << n(g.xoffset) << "\" yoffset=\""
            << n(g.yoffset) << "\" xadvance=\"" << n(g.xadvance) << "\"/>\n";
    }
    out << "  </chars>\n  <kernings>\n    <kerning first=\"97\" second=\"98\" amount=\"" << n(-1)
        << "\"/>\n  </kernings>\n</font>\n";
    return out.str();
}

std::shared_ptr<engine::textures::Texture> bareTexture(double scale)
{
    return base::make<engine::textures::ConcreteTexture>(nullptr, "bgra", int(128 * scale), int(64 * scale), false,
                                                          true, false, scale);
}

std::shared_ptr<engine::text::BitmapFont> fixtureFont(double scale)
{
    return base::make<engine::text::BitmapFont>(bareTexture(scale), fixtureFontXml(scale));
}

} // namespace testing_text
