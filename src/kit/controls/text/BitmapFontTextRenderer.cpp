/*
 * Lays out text in a bitmap font and collects its glyphs as quads in one batch. Measuring and
 * drawing both go through Layout::walk(), which decides on lines, kerning and wraps and reports
 * each step to a set of hooks. Drawing adds a glyph to the batch at once when its place is final;
 * otherwise it waits in a line buffer until its line is aligned or its word has settled.
 * measureText() walks the full text, while drawing walks the text cut by getTruncatedText().
 * Buffer, spare records and helper image are shared by all renderers, so one layout has to finish
 * before another begins.
 */
#include "kit/controls/text/BitmapFontTextRenderer.h"

#include "base/Matrix.h"
#include "base/Numbers.h"
#include "base/Point.h"
#include "base/Trace.h"
#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Stage.h"
#include "engine/text/BitmapChar.h"
#include "engine/text/BitmapFont.h"
#include "kit/text/BitmapFontTextFormat.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kit::controls::text {

namespace {

using engine::text::BitmapChar;
using engine::text::BitmapFont;
using kit::text::BitmapFontTextFormat;

// One placed glyph waiting in the line buffer.
struct CharLocation {
    // Released by addBufferToBatch(), so that a record it returns to the pool keeps no glyph
    // alive.
    std::shared_ptr<BitmapChar> bitmapChar;
    double scale = 0;
    // The place of the glyph's quad, with the glyph's own scaled offsets already added.
    double x = 0;
    double y = 0;
};

// `buffer` holds the waiting glyphs in text order and `pool` holds used records for the next
// glyphs, which saves an allocation per glyph.
struct Shared {
    std::shared_ptr<engine::display::Image> helperImage;
    std::vector<std::unique_ptr<CharLocation>> buffer;
    std::vector<std::unique_ptr<CharLocation>> pool;
};

Shared& shared()
{
    static Shared s;
    return s;
}

// Also asked about -1, the mark for no previous glyph, which is not blank.
bool isBlank(std::int32_t charID)
{
    return charID == BitmapFontTextRenderer::CHARACTER_ID_SPACE || charID == BitmapFontTextRenderer::CHARACTER_ID_TAB;
}

bool isLineBreak(std::int32_t charID)
{
    return charID == BitmapFontTextRenderer::CHARACTER_ID_LINE_FEED ||
           charID == BitmapFontTextRenderer::CHARACTER_ID_CARRIAGE_RETURN;
}

// The scale of a format's size against its font's own size.
double formatScale(const BitmapFontTextFormat& format)
{
    // NaN stands for the font's own size. A format size of 24 on a font of size 12 gives a scale
    // of 2.
    return base::isNaN(format.size) ? 1.0 : format.size / format.font->size();
}

void logMissing(char16_t unit, const BitmapFont& font)
{
    base::trace("Missing character " + base::utf16::toUtf8(std::u16string_view(&unit, 1)) + " in font " + font.name() +
                ".");
}

} // namespace

// The values every layout of one format shares.
struct BitmapFontTextRenderer::Layout {
    Layout(const BitmapFontTextFormat& format, double lineWidth)
        : font(*format.font), letterSpacing(format.letterSpacing), kerning(format.isKerningEnabled),
          scale(formatScale(format)), lineHeight(font.lineHeight() * scale), maxLineWidth(lineWidth)
    {
    }

    // The kerning of the glyph after `previous` (-1: none), scaled like the rest of the glyph.
    double kerningOf(const BitmapChar& glyph, std::int32_t previous) const
    {
        return kerning && previous != -1 ? glyph.getKerning(previous) * scale : 0;
    }
    double advanceOf(const BitmapChar& glyph) const { return glyph.xAdvance() * scale; }

    // The walk that measuring and laying out share: glyph by glyph, with kerning and letter
    // spacing, a new line at each line break and, with `wordWrap`, a word that passes the line
    // width moved to the next line. `hooks` hears each line's end (`lineEnded(width)`, without its
    // trailing spacing), each word's start after a blank (`wordStarted()`), each wrap before the
    // word moves (`wrapped(wordStart, blankWidth)`) and each glyph with its place (`placed(glyph,
    // x, y)`). The answer: the widest line and the height of all lines.
    template <class Hooks>
    base::Point walk(const std::u16string& units, bool wordWrap, Hooks& hooks) const
    {
        const double s = letterSpacing;
        double x = 0, y = 0, widest = 0, whitespaceWidth = 0, wordStart = 0;
        std::int32_t previous = -1, wordsOnLine = 0;
        // Each glyph adds letter spacing after itself, so the last one's is taken off here. On an
        // empty line x is 0, and max keeps the width from going negative.
        const auto endLine = [&] {
            x = std::max(0.0, x - s);
            hooks.lineEnded(x);
            widest = std::max(widest, x);
        };
        for (char16_t unit : units) {
            const std::int32_t charID = unit;
            if (isLineBreak(charID)) {
                // The line has to be closed while x still holds its width.
                endLine();
                previous = -1;
                x = 0;
                y += lineHeight;
                wordStart = 0;
                wordsOnLine = 0;
                whitespaceWidth = 0;
                continue;
            }
            const auto glyph = font.getChar(charID);
            // A missing glyph takes no room and leaves `previous` alone, so the next glyph is
            // kerned against the last one placed.
            if (!glyph) {
                logMissing(unit, font);
                continue;
            }
            x += kerningOf(*glyph, previous);
            const double advance = advanceOf(*glyph);
            if (wordWrap) {
                if (isBlank(charID)) {
                    // A run of blanks adds up, so that the whole gap before a word can be taken
                    // off the line's width at a wrap.
                    whitespaceWidth = isBlank(previous) ? whitespaceWidth + advance : advance;
                } else if (isBlank(previous)) {
                    // Only a word after a blank counts. The first word of a line is not counted,
                    // so wordsOnLine stays 0 and that word is never broken, however long it is.
                    hooks.wordStarted();
                    wordStart = x;
                    ++wordsOnLine;
                }
                // Example: width 100, a word starting at 80 after a blank of 10, and a glyph of 10
                // at x 95. It would reach 105, so the old line counts as 70 wide and the glyph
                // goes to x 15 on the next line.
                if (wordsOnLine > 0 && x + advance > maxLineWidth) {
                    hooks.wrapped(wordStart, whitespaceWidth);
                    widest = std::max(widest, wordStart - whitespaceWidth);
                    y += lineHeight;
                    x -= wordStart;
                    // The moved word is now the first on its line, so it cannot be moved again
                    // even if it is wider than the line.
                    wordStart = 0;
                    whitespaceWidth = 0;
                    wordsOnLine = 0;
                }
            }
            // Placed only after the wrap check, so a glyph that causes a wrap already gets its
            // place on the new line.
            hooks.placed(glyph, x + glyph->xOffset() * scale, y + glyph->yOffset() * scale);
            x += advance + s;
            previous = charID;
        }
        endLine();
        // y is the top of the last line, so its height is still to be added: three lines of 20 end
        // with y at 40 and a height of 60.
        return {widest, y + lineHeight};
    }

    // A reference into the format, which has to outlive the layout.
    const BitmapFont& font;
    // Used unscaled, unlike the advances and the kerning.
    double letterSpacing;
    bool kerning;
    // Has to stay declared before lineHeight, whose initializer multiplies by it: members are
    // initialized in order of declaration.
    double scale;
    double lineHeight;
    double maxLineWidth;
};

BitmapFontTextRenderer::BitmapFontTextRenderer()
{
    setIsQuickHitAreaEnabled(true);
}

BitmapFontTextRenderer::~BitmapFontTextRenderer() = default;

// Compares pointers, not contents: setting the same object again after editing it starts no new
// layout.
void BitmapFontTextRenderer::setTextFormat(std::shared_ptr<BitmapFontTextFormat> value)
{
    if (_textFormat == value) return;
    _textFormat = std::move(value);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void BitmapFontTextRenderer::setDisabledTextFormat(std::shared_ptr<BitmapFontTextFormat> value)
{
    if (_disabledTextFormat == value) return;
    _disabledTextFormat = std::move(value);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void BitmapFontTextRenderer::setText(std::string_view value)
{
    if (_text == value) return;
    _text.assign(value);
    invalidate(INVALIDATION_FLAG_DATA);
}

void BitmapFontTextRenderer::setSmoothing(std::string_view value)
{
    if (_smoothing == value) return;
    _smoothing.assign(value);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void BitmapFontTextRenderer::setWordWrap(bool value)
{
    if (_wordWrap == value) return;
    _wordWrap = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void BitmapFontTextRenderer::setSnapToPixels(bool value)
{
    if (_snapToPixels == value) return;
    _snapToPixels = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void BitmapFontTextRenderer::setTruncationText(std::string_view value)
{
    if (_truncationText == value) return;
    _truncationText.assign(value);
    invalidate(INVALIDATION_FLAG_DATA);
}

// Taken from the normal format even while the disabled one is in use; 0 without a format.
double BitmapFontTextRenderer::baseline() const
{
    if (!_textFormat) return 0;
    return _textFormat->font->baseline() * formatScale(*_textFormat);
}

base::Point BitmapFontTextRenderer::measureText(base::Point* result)
{
    if (isInvalid(INVALIDATION_FLAG_STYLES) || isInvalid(INVALIDATION_FLAG_STATE)) refreshTextFormat();
    base::Point size;
    auto finish = [&] {
        if (result) *result = size;
        return size;
    };
    if (!_currentTextFormat || _text.empty()) return finish();

    // Without an explicit width the maximum width limits the lines; if that is infinite, nothing
    // wraps.
    const Layout layout(*_currentTextFormat, base::isNaN(explicitWidth) ? maxWidth() : explicitWidth);
    // Measuring needs only the size that the walk returns, so its hooks do nothing.
    struct Measuring {
        void lineEnded(double) {}
        void wordStarted() {}
        void wrapped(double, double) {}
        void placed(const std::shared_ptr<BitmapChar>&, double, double) {}
    } measuring;
    size = layout.walk(base::utf16::fromUtf8(_text), _wordWrap, measuring);
    return finish();
}

void BitmapFontTextRenderer::initialize()
{
    if (_characterBatch) return;
    _characterBatch = base::make<engine::display::QuadBatch>();
    _characterBatch->setTouchable(false);
    addChild(_characterBatch);
}

void BitmapFontTextRenderer::render(engine::core::RenderSupport& support, double parentAlpha)
{
    if (_characterBatch) {
        if (_snapToPixels) {
            // Moves the batch by the distance to the nearest whole pixel: at a stage x of 10.3 it
            // is shifted by -0.3. The renderer's own position is untouched.
            const base::Matrix matrix = getTransformationMatrix(stage());
            _characterBatch->setX(base::roundHalfUp(matrix.tx) - matrix.tx);
            _characterBatch->setY(base::roundHalfUp(matrix.ty) - matrix.ty);
        } else {
            // Takes back the shift left from a time when snapping was on.
            _characterBatch->setX(0);
            _characterBatch->setY(0);
        }
    }
    KitControl::render(support, parentAlpha);
}

// Without a disabled format the normal one serves the disabled state too.
void BitmapFontTextRenderer::refreshTextFormat()
{
    if (!isEnabled() && _disabledTextFormat)
        _currentTextFormat = _disabledTextFormat;
    else
        _currentTextFormat = _textFormat;
}

void BitmapFontTextRenderer::draw()
{
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool formatSelectable = stylesInvalid || isInvalid(INVALIDATION_FLAG_STATE);
    const auto previousFormat = _currentTextFormat;
    if (formatSelectable) refreshTextFormat();
    // A state change that selects the other format shows it at once.
    const bool formatSwitched = _currentTextFormat != previousFormat;
    // A size change needs a new layout because the explicit or maximum width sets where lines wrap
    // and what they are aligned to.
    if (isInvalid(INVALIDATION_FLAG_DATA) || stylesInvalid || isInvalid(INVALIDATION_FLAG_SIZE) || formatSwitched)
        layoutGlyphs();
}

void BitmapFontTextRenderer::layoutGlyphs()
{
    // Emptied before the early return, so that clearing the text also removes the old glyphs.
    if (_characterBatch) _characterBatch->reset();
    if (!_currentTextFormat || _text.empty()) {
        setSizeInternal(0, 0, false);
        return;
    }

    const Layout layout(*_currentTextFormat, base::isNaN(explicitWidth) ? maxWidth() : explicitWidth);
    const bool isAligned = _currentTextFormat->align != "left";
    // Left-aligned text without wrapping is never moved once placed, so it can skip the buffer.
    const bool buffered = _wordWrap || isAligned;
    Shared& statics = shared();
    // Records left from a layout that did not finish are reused, and their glyphs do not show up
    // in this text.
    for (auto& record : statics.buffer) statics.pool.push_back(std::move(record));
    statics.buffer.clear();

    // Glyphs wait in the line buffer while a line may still be aligned or a word moved.
    struct Placing {
        BitmapFontTextRenderer& self;
        const Layout& layout;
        Shared& statics;
        const bool isAligned;
        const bool buffered;
        std::size_t wordLength = 0;

        void lineEnded(double width)
        {
            // The full width is known only now, so the line is shifted first and then added to the
            // batch.
            if (buffered) {
                self.alignBuffer(layout.maxLineWidth, width, 0);
                self.addBufferToBatch(0);
            }
            wordLength = 0;
        }
        void wordStarted()
        {
            wordLength = 0;
            // With left alignment the words before this one are final; only the new word may still
            // move. Other alignments keep the whole line until its width is known.
            if (!isAligned) self.addBufferToBatch(0);
        }
        void wrapped(double wordStart, double whitespaceWidth)
        {
            // Finishes the old line without the word that moves: blanks before the word are
            // dropped, the rest is aligned and added, and the word's wordLength glyphs stay
            // behind.
            if (isAligned) {
                self.trimBuffer(wordLength);
                self.alignBuffer(layout.maxLineWidth, wordStart - whitespaceWidth, wordLength);
                self.addBufferToBatch(wordLength);
            }
            // Moves everything still buffered, so the old line has to be gone by now. A word that
            // began at 80 goes 80 to the left and one line down.
            self.moveBufferedCharacters(-wordStart, layout.lineHeight, 0);
            wordLength = 0;
        }
        void placed(const std::shared_ptr<BitmapChar>& glyph, double x, double y)
        {
            if (!buffered) {
                self.addCharacterToBatch(*glyph, x, y, layout.scale);
                return;
            }
            std::unique_ptr<CharLocation> record;
            if (statics.pool.empty()) {
                record = std::make_unique<CharLocation>();
            } else {
                record = std::move(statics.pool.back());
                statics.pool.pop_back();
            }
            record->bitmapChar = glyph;
            record->x = x;
            record->y = y;
            record->scale = layout.scale;
            statics.buffer.push_back(std::move(record));
            ++wordLength;
        }
    } placing{*this, layout, statics, isAligned, buffered};
    const base::Point size = layout.walk(base::utf16::fromUtf8(getTruncatedText()), _wordWrap, placing);
    setSizeInternal(size.x, size.y, false);
}

// Drops the blanks just before the last skipCount glyphs. With "ab", two spaces and "cd" buffered
// and a skipCount of 2, end is 4 and begin goes back to 2, which removes the two spaces.
void BitmapFontTextRenderer::trimBuffer(std::size_t skipCount)
{
    auto& buffer = shared().buffer;
    if (buffer.size() <= skipCount) return;
    const std::size_t end = buffer.size() - skipCount; // one past the glyph before the skipped ones
    std::size_t begin = end;
    while (begin > 0 && isBlank(buffer[begin - 1]->bitmapChar->charID())) --begin;
    buffer.erase(buffer.begin() + std::ptrdiff_t(begin), buffer.begin() + std::ptrdiff_t(end));
}

void BitmapFontTextRenderer::alignBuffer(double maxLineWidth, double currentLineWidth, std::size_t skipCount)
{
    // Without a finite line width there is nothing to align against.
    if (!std::isfinite(maxLineWidth)) return;
    const std::string& align = _currentTextFormat->align;
    // In a width of 200, a line of 150 moves by 25 when centered and by 50 when aligned right.
    // Other values leave it in place.
    double shift = 0;
    if (align == "center")
        shift = (maxLineWidth - currentLineWidth) / 2;
    else if (align == "right")
        shift = maxLineWidth - currentLineWidth;
    else
        return;
    moveBufferedCharacters(shift, 0, skipCount);
}

void BitmapFontTextRenderer::addBufferToBatch(std::size_t skipCount)
{
    Shared& statics = shared();
    // Also keeps the unsigned subtraction below from wrapping around when fewer glyphs are
    // buffered than skipped.
    if (statics.buffer.size() <= skipCount) return;
    const std::size_t count = statics.buffer.size() - skipCount;
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<CharLocation>& record = statics.buffer[i];
        addCharacterToBatch(*record->bitmapChar, record->x, record->y, record->scale);
        record->bitmapChar.reset();
        statics.pool.push_back(std::move(record));
    }
    // The moved records left null pointers at the front; they have to go before the buffer is read
    // again.
    statics.buffer.erase(statics.buffer.begin(), statics.buffer.begin() + std::ptrdiff_t(count));
}

// The last skipCount glyphs stay where they are: they belong to a word that goes to the next line.
void BitmapFontTextRenderer::moveBufferedCharacters(double xOffset, double yOffset, std::size_t skipCount)
{
    auto& buffer = shared().buffer;
    if (buffer.size() <= skipCount) return;
    const std::size_t count = buffer.size() - skipCount;
    for (std::size_t i = 0; i < count; ++i) {
        buffer[i]->x += xOffset;
        buffer[i]->y += yOffset;
    }
}

void BitmapFontTextRenderer::addCharacterToBatch(const BitmapChar& bitmapChar, double x, double y, double scale)
{
    Shared& statics = shared();
    if (!statics.helperImage) {
        statics.helperImage = base::make<engine::display::Image>(bitmapChar.texture());
    } else {
        // The one image is reused for each glyph and still has the previous glyph's size, so it is
        // fitted to the new texture before scale and place are set.
        statics.helperImage->setTexture(bitmapChar.texture());
        statics.helperImage->readjustSize();
    }
    engine::display::Image& image = *statics.helperImage;
    image.setScaleX(scale);
    image.setScaleY(scale);
    image.setX(x);
    image.setY(y);
    image.setColor(_currentTextFormat->color);
    image.setSmoothing(_smoothing);
    if (_characterBatch) _characterBatch->addImage(image, 1.0, nullptr, {});
}

// Shortens a single line that passes the maximum width and ends it with the truncation text. Needs
// a current format, which layoutGlyphs() has checked.
std::string BitmapFontTextRenderer::getTruncatedText()
{
    if (_text.empty()) return {};
    const double maxLineWidth = maxWidth();
    // Wrapped text, text with line breaks and text without a width limit are returned whole.
    if (maxLineWidth == base::Infinity || _wordWrap || _text.find_first_of("\n\r") != std::string::npos) return _text;

    const Layout layout(*_currentTextFormat, maxLineWidth);
    const double s = layout.letterSpacing;
    const std::u16string units = base::utf16::fromUtf8(_text);

    double x = 0;
    std::int32_t previous = -1;
    std::ptrdiff_t cut = -1;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::int32_t charID = units[i];
        const auto glyph = layout.font.getChar(charID);
        if (!glyph) continue;
        x += layout.kerningOf(*glyph, previous) + layout.advanceOf(*glyph);
        // Tested before the letter spacing is added, since spacing after the last glyph does not
        // count as width.
        if (x > maxLineWidth) {
            cut = std::ptrdiff_t(i);
            break;
        }
        x += s;
        previous = charID;
    }
    if (cut < 0) return _text;

    const std::u16string closing = base::utf16::fromUtf8(_truncationText);
    for (char16_t unit : closing) {
        const auto glyph = layout.font.getChar(unit);
        if (!glyph) continue;
        x += layout.kerningOf(*glyph, previous) + layout.advanceOf(*glyph) + s;
        previous = unit;
    }
    x -= s;

    // Takes glyphs off the end until the rest and the truncation text fit. With glyphs of 10, no
    // spacing or kerning, a limit of 45 and a closing text of 15, the fifth glyph is the cut and x
    // is 65; removing it gives 55, removing the fourth gives 45, so three glyphs remain.
    for (std::ptrdiff_t i = cut; i >= 0; --i) {
        const auto glyph = layout.font.getChar(units[std::size_t(i)]);
        if (!glyph) continue;
        const std::int32_t before = i > 0 ? std::int32_t(units[std::size_t(i - 1)]) : -1;
        x -= layout.kerningOf(*glyph, before) + layout.advanceOf(*glyph) + s;
        if (x <= maxLineWidth)
            return base::utf16::toUtf8(std::u16string_view(units).substr(0, std::size_t(i))) + _truncationText;
    }
    // Not even the first glyph fits beside the truncation text, which is then returned whole, even
    // if it is wider than the limit.
    return _truncationText;
}

} // namespace kit::controls::text
