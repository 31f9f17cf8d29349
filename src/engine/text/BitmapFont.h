#pragma once
// A font drawn from pictures of its glyphs that lie together in one texture. Reads the font XML
// (info, common, chars/char, kernings/kerning), keeps one BitmapChar per character code, lays a
// string out in a box (line breaks at white space, shrinking the size until the text fits,
// horizontal and vertical alignment) and turns the layout into quads of one quad batch or into
// images of a sprite. Made without texture and XML, it is the built-in mini font.
//
// Layout units: the box and the result are in points; the font's own metrics (size, line height,
// offsets, advances) are in points at the font's own size. A negative font size means that
// multiple of the font's own size (NATIVE_SIZE, -1, is the font's own size).
//
// Shrinking (autoScale) lowers the size by 1 per pass until the text fits; it stops before the
// size would reach 0 or below, and after MAX_SHRINK_STEPS passes, keeping the lines of the last
// pass, so a box that nothing fits into (height 0, not a number) still ends the layout.
//
// Ownership: holds the font texture, the glyphs and the helper image through which glyphs are
// copied into batches (it stays listed as a user of the font texture, so glyph images coming and
// going never free it); dispose frees the texture. The locations that arrangeChars returns stay
// in the font's pool and are valid only until the next layout on the same font.
#include "base/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::display {
class Image;
class QuadBatch;
class Sprite;
} // namespace engine::display
namespace engine::textures {
class Texture;
}

namespace engine::text {

class BitmapChar;
struct CharLocation;

class BitmapFont : public base::Object {
public:
    static constexpr double NATIVE_SIZE = -1;
    static constexpr std::string_view MINI = "mini";
    // The most glyphs fillQuadBatch takes from one layout.
    static constexpr std::size_t MAX_GLYPHS = 8192;
    // The most passes of one shrinking layout.
    static constexpr std::int32_t MAX_SHRINK_STEPS = 1024;

    using Locations = std::vector<std::shared_ptr<CharLocation>>;

    // Without texture and XML: the built-in mini font (needs a current GPU context). With XML but
    // no texture: ArgumentError "Texture cannot be null". XML that is not well-formed is refused
    // whole with ArgumentError.
    explicit BitmapFont(std::shared_ptr<textures::Texture> texture = nullptr,
                        std::optional<std::string_view> fontXml = std::nullopt);
    ~BitmapFont() override;

    // Disposes the font texture when there is one. Glyphs and the helper image stay.
    void dispose();

    // The glyph of that code, or null.
    std::shared_ptr<BitmapChar> getChar(std::int32_t charID) const;
    // Stores the glyph under the code, replacing an earlier one.
    void addChar(std::int32_t charID, std::shared_ptr<BitmapChar> bitmapChar);

    // The layout as a new sprite with one image per visible glyph (images keep the default
    // smoothing of images, not the font's).
    std::shared_ptr<display::Sprite> createSprite(double width, double height, std::string_view text,
                                                  double fontSize = NATIVE_SIZE, std::uint32_t color = 0xFFFFFF,
                                                  std::string_view hAlign = "center",
                                                  std::string_view vAlign = "center", bool autoScale = true,
                                                  bool kerning = true);
    // Appends one quad per visible glyph to the batch. More than MAX_GLYPHS glyphs: ArgumentError
    // "Bitmap Font text is limited to 8192 characters." and the batch is left as it was.
    void fillQuadBatch(display::QuadBatch& quadBatch, double width, double height, std::string_view text,
                       double fontSize = NATIVE_SIZE, std::uint32_t color = 0xFFFFFF,
                       std::string_view hAlign = "center", std::string_view vAlign = "center",
                       bool autoScale = true, bool kerning = true);
    // The layout itself: the visible glyphs with their positions in the box and their scale. The
    // records stay the font's (see the class comment). A missing character is traced
    // ("[Engine] Missing character: " and its code) and takes no room.
    const Locations& arrangeChars(double width, double height, std::string_view text,
                                  double fontSize = NATIVE_SIZE, std::string_view hAlign = "center",
                                  std::string_view vAlign = "center", bool autoScale = true,
                                  bool kerning = true);

    const std::string& name() const { return mName; }
    double size() const { return mSize; }
    double lineHeight() const { return mLineHeight; }
    void setLineHeight(double value) { mLineHeight = value; }
    double baseline() const { return mBaseline; }
    // The helper image's smoothing, applied to every glyph copied into a batch.
    const std::string& smoothing() const;
    void setSmoothing(std::string_view value);
    const std::shared_ptr<textures::Texture>& texture() const { return mTexture; }

private:
    void parseFontXml(std::string_view fontXml);
    std::shared_ptr<CharLocation> takeLocation(const std::shared_ptr<BitmapChar>& bitmapChar);

    std::shared_ptr<textures::Texture> mTexture;
    std::unordered_map<std::int32_t, std::shared_ptr<BitmapChar>> mChars;
    std::string mName = "unknown";
    double mSize = 14;
    double mLineHeight = 14;
    double mBaseline = 14;
    std::shared_ptr<display::Image> mHelperImage;
    Locations mCharLocationPool;
    // Scratch of arrangeChars, kept so that a warm layout allocates nothing.
    std::vector<Locations> mLines;
    std::size_t mNumLines = 0;
    Locations mResult;
    std::u16string mUnits;
};

} // namespace engine::text
