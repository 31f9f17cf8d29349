/*
 * Draws a small atlas picture, encodes it as CTF and reads the fixture text from the source tree.
 * The picture goes to the encoder, whose bytes are kept for later calls, and the text goes to the
 * XML parser.
 */
#include "ClipFixture.h"

#include "CtfWriter.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_clips {

platform::BitmapData atlasPicture()
{
    platform::BitmapData picture(64, 64, true, 0);
    struct Region {
        double x, y, w, h;
        std::uint32_t colour;
    };
    const Region regions[] = {{0, 0, 34, 18, 0xFFE02020},   // glow: red
                              {34, 0, 12, 12, 0xFFF0E020},  // spark: yellow
                              {0, 18, 50, 30, 0xFF20C040},  // ring: green
                              {50, 18, 10, 10, 0xFF2040E0}}; // blade: blue
    for (const auto& r : regions) {
        // Magenta fills the whole region first, then the colour covers all but a 1-pixel edge: the
        // 34 x 18 region keeps 32 x 16 of red.
        picture.fillRect({r.x, r.y, r.w, r.h}, 0xFFFF00FF);
        picture.fillRect({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, r.colour);
    }
    return picture;
}

std::shared_ptr<base::ByteArray> atlasCtf()
{
    // Encoded on the first call only; later calls wrap the same bytes in a new ByteArray.
    static const std::vector<std::uint8_t> bytes =
        png2ctf::CtfWriter::write(atlasPicture(), png2ctf::CtfWriter::Encoding::Dxt5, true);
    return std::make_shared<base::ByteArray>(bytes.data(), bytes.size());
}

std::string fixtureText(const std::string& name)
{
    std::ifstream in(std::string(QZ_SOURCE_DIR) + "/tests/tarvix/fixtures/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<tarvix::XmlElement> effectXml()
{
    return tarvix::XmlElement::parse(fixtureText("effect-clipData.xml"));
}

} // namespace testing_clips
