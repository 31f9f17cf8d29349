/*
 * Reads a font description into glyphs cut from one texture, then lays out text with them, as a
 * sprite of images or as quads in a batch. Both outputs go through arrangeChars, which breaks text
 * into lines in font units, shrinks the size if asked, aligns the lines and scales the result. Its
 * unit buffer, line lists, result and location pool are members reused by each call, so a returned
 * layout holds only until the next one.
 */
#include "engine/text/BitmapFont.h"

#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Trace.h"
#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapChar.h"
#include "engine/text/CharLocation.h"
#include "engine/text/MiniBitmapFont.h"
#include "engine/textures/Texture.h"
#include "engine/utils/HAlign.h"
#include "engine/utils/VAlign.h"

#include <pugixml.hpp>

#include <cmath>

namespace engine::text {

namespace {

constexpr std::int32_t CHAR_SPACE = 32;
constexpr std::int32_t CHAR_TAB = 9;
constexpr std::int32_t CHAR_NEWLINE = 10;
constexpr std::int32_t CHAR_CARRIAGE_RETURN = 13;

// The runtime's parseFloat of an attribute; not-a-number when it is absent.
double number(const pugi::xml_node& node, const char* name)
{
    const pugi::xml_attribute a = node.attribute(name);
    return a ? base::parseFloat(a.value()) : base::NaN;
}

// The runtime's parseInt of an attribute as a character code; 0 when absent or not a number.
std::int32_t code(const pugi::xml_node& node, const char* name)
{
    return base::toInt32(base::parseInt(node.attribute(name).value()));
}

// Splits a code point above 0xFFFF into a surrogate pair: 0x1F600 becomes 0xD83D and 0xDE00.
// arrangeChars looks up glyphs by single unit, so such a character is searched for as two separate
// ids.
void toUnits(std::string_view text, std::u16string& units)
{
    units.clear();
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = base::utf16::decodeUtf8At(text, pos);
        if (cp >= 0x10000) {
            units.push_back(char16_t(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            units.push_back(char16_t(cp));
        }
    }
}

} // namespace

BitmapFont::BitmapFont(std::shared_ptr<textures::Texture> texture, std::optional<std::string_view> fontXml)
{
    // The built-in font steps in only when both arguments are missing. A texture without XML gives
    // a font with no glyphs until addChar supplies them.
    if (!texture && !fontXml) {
        texture = MiniBitmapFont::texture();
        fontXml = MiniBitmapFont::xml();
    }
    mTexture = std::move(texture);
    // Must exist before parseFontXml runs, because the description may call setSmoothing, which
    // writes to this image.
    mHelperImage = base::make<display::Image>(mTexture);
    if (fontXml) parseFontXml(*fontXml);
}

BitmapFont::~BitmapFont() = default;

void BitmapFont::dispose()
{
    if (mTexture) mTexture->dispose();
}

void BitmapFont::parseFontXml(std::string_view fontXml)
{
    pugi::xml_document doc;
    // Entities other than the five predefined ones are not expanded; no DOCTYPE is followed.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(fontXml.data(), fontXml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        throw base::ArgumentError(std::string("Invalid font XML: ") + parsed.description() + " at offset " +
                                  std::to_string(parsed.offset));
    const pugi::xml_node root = doc.document_element();
    if (!root) throw base::ArgumentError("Invalid font XML: no root element");

    // Dividing by the texture scale turns the file's pixels into points: a lineHeight of 40 on a
    // texture of scale 2 is stored as 20.
    const double scale = mTexture->scale();
    const base::Rectangle frame = mTexture->frame();

    const pugi::xml_node info = root.child("info");
    const pugi::xml_node common = root.child("common");
    mName = info.attribute("face").value();
    mSize = number(info, "size") / scale;
    mLineHeight = number(common, "lineHeight") / scale;
    mBaseline = number(common, "base") / scale;
    if (std::string_view(info.attribute("smooth").value()) == "0") setSmoothing("none");

    // arrangeChars divides by mSize, so 0 must not remain: it becomes 16. A negative size keeps
    // its magnitude, -32 becoming 32.
    if (mSize <= 0) {
        base::trace("[Engine] Warning: invalid font size in '" + mName + "' font.");
        mSize = mSize == 0 ? 16 : -mSize;
    }

    for (pugi::xml_node c = root.child("chars").child("char"); c; c = c.next_sibling("char")) {
        const std::int32_t id = code(c, "id");
        const base::Rectangle region(number(c, "x") / scale + frame.x, number(c, "y") / scale + frame.y,
                                     number(c, "width") / scale, number(c, "height") / scale);
        auto glyphTexture = textures::Texture::fromTexture(mTexture, region);
        addChar(id, base::make<BitmapChar>(id, std::move(glyphTexture), number(c, "xoffset") / scale,
                                           number(c, "yoffset") / scale, number(c, "xadvance") / scale));
    }

    // Runs after the glyph loop because a pair is stored in its second glyph, keyed by the first.
    // Pairs whose second glyph is not in the font are skipped.
    for (pugi::xml_node k = root.child("kernings").child("kerning"); k; k = k.next_sibling("kerning")) {
        const std::int32_t first = code(k, "first");
        const std::int32_t second = code(k, "second");
        if (const auto glyph = getChar(second)) glyph->addKerning(first, number(k, "amount") / scale);
    }
}

std::shared_ptr<BitmapChar> BitmapFont::getChar(std::int32_t charID) const
{
    const auto it = mChars.find(charID);
    return it == mChars.end() ? nullptr : it->second;
}

void BitmapFont::addChar(std::int32_t charID, std::shared_ptr<BitmapChar> bitmapChar)
{
    // Replaces an earlier glyph with the same id. A null glyph is accepted and later handled by
    // arrangeChars as a missing character.
    mChars[charID] = std::move(bitmapChar);
}

std::shared_ptr<display::Sprite> BitmapFont::createSprite(double width, double height, std::string_view text,
                                                          double fontSize, std::uint32_t color,
                                                          std::string_view hAlign, std::string_view vAlign,
                                                          bool autoScale, bool kerning)
{
    // The locations go back to the pool and are overwritten by the next layout, so their values
    // are copied into a new image per glyph here.
    const Locations& locations = arrangeChars(width, height, text, fontSize, hAlign, vAlign, autoScale, kerning);
    auto sprite = base::make<display::Sprite>();
    for (const auto& location : locations) {
        auto image = location->bitmapChar->createImage();
        image->setX(location->x);
        image->setY(location->y);
        image->setScaleY(location->scale);
        image->setScaleX(location->scale);
        image->setColor(color);
        sprite->addChild(std::move(image));
    }
    return sprite;
}

void BitmapFont::fillQuadBatch(display::QuadBatch& quadBatch, double width, double height, std::string_view text,
                               double fontSize, std::uint32_t color, std::string_view hAlign,
                               std::string_view vAlign, bool autoScale, bool kerning)
{
    const Locations& locations = arrangeChars(width, height, text, fontSize, hAlign, vAlign, autoScale, kerning);
    mHelperImage->setColor(color);
    // Tested before the first addImage, so text over the limit adds nothing to the batch. Glyphs
    // without a picture do not count, since arrangeChars leaves them out.
    if (locations.size() > MAX_GLYPHS)
        throw base::ArgumentError("Bitmap Font text is limited to 8192 characters.");
    for (const auto& location : locations) {
        mHelperImage->setTexture(location->bitmapChar->texture());
        // The one helper image serves every glyph in turn, so its size has to be brought in line
        // with the texture just set.
        mHelperImage->readjustSize();
        mHelperImage->setX(location->x);
        mHelperImage->setY(location->y);
        mHelperImage->setScaleY(location->scale);
        mHelperImage->setScaleX(location->scale);
        quadBatch.addImage(*mHelperImage, 1.0, nullptr, {});
    }
}

// A reused location still carries its old x, y and scale. arrangeChars sets x and y right after
// taking it, and scale in its final loop.
std::shared_ptr<CharLocation> BitmapFont::takeLocation(const std::shared_ptr<BitmapChar>& bitmapChar)
{
    if (mCharLocationPool.empty()) return std::make_shared<CharLocation>(bitmapChar);
    std::shared_ptr<CharLocation> location = std::move(mCharLocationPool.back());
    mCharLocationPool.pop_back();
    location->bitmapChar = bitmapChar;
    return location;
}

const BitmapFont::Locations& BitmapFont::arrangeChars(double width, double height, std::string_view text,
                                                      double fontSize, std::string_view hAlign,
                                                      std::string_view vAlign, bool autoScale, bool kerning)
{
    mResult.clear();
    if (text.empty()) return mResult;
    toUnits(text, mUnits);
    const std::int32_t numChars = std::int32_t(mUnits.size());

    // A negative size is a multiple of the font's own size: with mSize 16, -1 gives 16 and -2
    // gives 32.
    if (fontSize < 0) fontSize *= -mSize;

    double scale = 0, containerWidth = 0, containerHeight = 0, currentY = 0;
    // Each pass lays out the whole text from the start at one font size. A smaller size makes the
    // container larger in font units, so more fits; if the last pass still fails, its partial
    // layout is used and the rest of the text is cut.
    for (std::int32_t shrinkSteps = 0;; ++shrinkSteps) {
        for (auto& line : mLines) line.clear();
        std::size_t numLines = 0;
        auto startLine = [&] {
            if (numLines == mLines.size()) mLines.emplace_back();
            return &mLines[numLines++];
        };

        // Layout happens in unscaled font units: at size 32 with mSize 16 the scale is 2, so a
        // width of 200 becomes 100. The final loop multiplies positions back.
        scale = fontSize / mSize;
        containerWidth = width / scale;
        containerHeight = height / scale;

        Locations* currentLine = startLine();
        std::int32_t lastWhiteSpace = -1;
        std::int32_t lastCharID = -1;
        // Locations placed on the current line after its last white space; a break at that white
        // space drops exactly these, whatever characters without glyphs lie among them.
        std::size_t placedSinceWhiteSpace = 0;
        double currentX = 0;
        currentY = 0;
        bool finished = false;

        for (std::int32_t i = 0; i < numChars; ++i) {
            const std::int32_t charID = mUnits[std::size_t(i)];
            const auto it = mChars.find(charID);
            const BitmapChar* bitmapChar = it == mChars.end() ? nullptr : it->second.get();
            bool lineFull = false;

            // Either code ends a line by itself, so a carriage return followed by a newline ends
            // two. Neither needs a glyph.
            if (charID == CHAR_NEWLINE || charID == CHAR_CARRIAGE_RETURN) {
                lineFull = true;
            } else if (!bitmapChar) {
                base::trace("[Engine] Missing character: " + std::to_string(charID));
            } else {
                // Reached only when the font has a glyph for the white space; without one, it is
                // reported as missing and is no place to break.
                if (charID == CHAR_SPACE || charID == CHAR_TAB) {
                    lastWhiteSpace = i;
                    placedSinceWhiteSpace = 0;
                } else {
                    ++placedSinceWhiteSpace;
                }
                if (kerning && lastCharID != -1) currentX += bitmapChar->getKerning(lastCharID);

                auto location = takeLocation(it->second);
                location->x = currentX + bitmapChar->xOffset();
                location->y = currentY + bitmapChar->yOffset();
                currentLine->push_back(location);

                currentX += bitmapChar->xAdvance();

                if (currentLine->size() == 1) {
                    // The first glyph of every line starts at 0 whatever its offset.
                    location->x -= bitmapChar->xOffset();
                    currentX -= bitmapChar->xOffset();
                }

                // Breaks at the last white space, or before this glyph if the line has none. In
                // "ab cd" with d too wide, i is 4 and lastWhiteSpace 2: c and d are dropped, i
                // returns to 2, and the next line resumes at c. The test uses the picture's width,
                // not the advance.
                if (location->x + bitmapChar->width() > containerWidth) {
                    const std::int32_t numCharsToRemove = lastWhiteSpace == -1 ? 1 : i - lastWhiteSpace;
                    const std::size_t numToDrop =
                        lastWhiteSpace == -1 ? 1 : std::min(placedSinceWhiteSpace, currentLine->size());
                    currentLine->resize(currentLine->size() - numToDrop);
                    // Not even one glyph fits the width, so moving it to a new line would repeat
                    // forever. The pass ends unfinished, which lets autoScale try a smaller size.
                    if (currentLine->empty()) break;
                    i -= numCharsToRemove;
                    lineFull = true;
                }

                lastCharID = charID;
            }

            // Comes before the line change, so a newline at the very end of the text opens no
            // extra line. An overflow has already moved i back and cannot pass as finished.
            if (i == numChars - 1) {
                finished = true;
                break;
            }
            if (lineFull) {
                // The white space at the break is removed too, so it does not count in the line's
                // width when aligning.
                if (lastWhiteSpace == i) currentLine->pop_back();
                // The next line must fit completely: with a line height of 20 and a container
                // height of 50, the second line fits (40) and a third does not (60). The first
                // line is placed without a height test.
                if (currentY + 2 * mLineHeight <= containerHeight) {
                    currentLine = startLine();
                    currentX = 0;
                    currentY += mLineHeight;
                    lastWhiteSpace = -1;
                    lastCharID = -1;
                    placedSinceWhiteSpace = 0;
                } else {
                    break;
                }
            }
        }
        mNumLines = numLines;

        // Shrinks by 1 per pass, but never to 0 or below and never without end.
        const bool canShrink = autoScale && fontSize - 1 > 0 && shrinkSteps < MAX_SHRINK_STEPS;
        if (finished || !canShrink) break;
        fontSize -= 1;
    }

    const double bottom = currentY + mLineHeight;
    // Offsets are cut to whole font units before scaling, so a centring offset of 5.5 becomes 5.
    // Any other alignment value leaves the text at the top, and likewise at the left below.
    std::int32_t yOffset = 0;
    if (vAlign == utils::VAlign::BOTTOM)
        yOffset = base::toInt32(containerHeight - bottom);
    else if (vAlign == utils::VAlign::CENTER)
        yOffset = base::toInt32((containerHeight - bottom) * 0.5);

    for (std::size_t l = 0; l < mNumLines; ++l) {
        Locations& line = mLines[l];
        if (line.empty()) continue;
        const CharLocation& last = *line.back();
        // The line ends at the picture of its last glyph, not at the pen position after it.
        const double right = last.x + last.bitmapChar->width();
        std::int32_t xOffset = 0;
        if (hAlign == utils::HAlign::RIGHT)
            xOffset = base::toInt32(containerWidth - right);
        else if (hAlign == utils::HAlign::CENTER)
            xOffset = base::toInt32((containerWidth - right) * 0.5);

        for (auto& location : line) {
            location->x = scale * (location->x + xOffset);
            location->y = scale * (location->y + yOffset);
            location->scale = scale;
            // Spaces and other glyphs without a picture have done their work in the layout and are
            // not drawn. Every location still returns to the pool, so those in mResult are shared
            // with it.
            if (location->bitmapChar->width() > 0 && location->bitmapChar->height() > 0) mResult.push_back(location);
            mCharLocationPool.push_back(std::move(location));
        }
        line.clear();
    }
    return mResult;
}

const std::string& BitmapFont::smoothing() const
{
    return mHelperImage->smoothing();
}

void BitmapFont::setSmoothing(std::string_view value)
{
    // The helper image holds the setting, so it reaches the quads that fillQuadBatch adds.
    mHelperImage->setSmoothing(value);
}

} // namespace engine::text
