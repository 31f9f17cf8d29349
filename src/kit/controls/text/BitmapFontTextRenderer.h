#pragma once
// The control kit's text display: lays a string out in a bitmap font and draws all glyphs into one
// quad batch, with optional word wrapping, alignment inside the line width, truncation with a
// closing text, letter spacing, kerning, a separate format for the disabled state, and snapping
// of the glyphs to whole stage pixels. The base control's default text renderer.
//
// Metrics: with the format's size k times the font's own size, advances, offsets, line heights and
// kerning amounts all scale by k. The line width is the explicit width when set, otherwise the
// maximum width; centre and right alignment shift lines only within a finite line width (without
// one, every line starts at 0).
//
// Formats: the current format is the disabled one while the control is disabled and one is set,
// otherwise the normal one; the glyphs are rebuilt whenever the text, a style, the size or the
// current format changes.
//
// Ownership: owns its character batch (a child). Glyph records, the line buffer and the image
// through which glyphs are stamped into batches are shared by all renderers.
#include "kit/core/ITextRenderer.h"
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class QuadBatch;
}
namespace engine::text {
class BitmapChar;
}
namespace kit::text {
class BitmapFontTextFormat;
}

namespace kit::controls::text {

class BitmapFontTextRenderer : public core::KitControl, public virtual core::ITextRenderer {
public:
    static constexpr std::int32_t CHARACTER_ID_SPACE = 32;
    static constexpr std::int32_t CHARACTER_ID_TAB = 9;
    static constexpr std::int32_t CHARACTER_ID_LINE_FEED = 10;
    static constexpr std::int32_t CHARACTER_ID_CARRIAGE_RETURN = 13;

    BitmapFontTextRenderer();
    ~BitmapFontTextRenderer() override;

    const std::shared_ptr<kit::text::BitmapFontTextFormat>& textFormat() const { return _textFormat; }
    void setTextFormat(std::shared_ptr<kit::text::BitmapFontTextFormat> value);
    const std::shared_ptr<kit::text::BitmapFontTextFormat>& disabledTextFormat() const { return _disabledTextFormat; }
    void setDisabledTextFormat(std::shared_ptr<kit::text::BitmapFontTextFormat> value);
    // ITextRenderer.
    const std::string& text() const override { return _text; }
    void setText(std::string_view value) override;
    const std::string& smoothing() const { return _smoothing; }
    void setSmoothing(std::string_view value);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool value);
    bool snapToPixels() const { return _snapToPixels; }
    void setSnapToPixels(bool value);
    const std::string& truncationText() const { return _truncationText; }
    void setTruncationText(std::string_view value);

    // The normal format's font baseline at the format's size; 0 without a normal format.
    double baseline() const override;
    // The size of the laid-out text; does not change the renderer's size.
    base::Point measureText(base::Point* result = nullptr) override;

    // The format in use now.
    const std::shared_ptr<kit::text::BitmapFontTextFormat>& currentTextFormat() const { return _currentTextFormat; }
    // The glyph batch; null before initialisation.
    const std::shared_ptr<engine::display::QuadBatch>& characterBatch() const { return _characterBatch; }

    void render(engine::core::RenderSupport& support, double parentAlpha) override;

protected:
    void initialize() override;
    void draw() override;

private:
    struct Layout;

    void trimBuffer(std::size_t skipCount);
    void alignBuffer(double maxLineWidth, double currentLineWidth, std::size_t skipCount);
    void addBufferToBatch(std::size_t skipCount);
    void moveBufferedCharacters(double xOffset, double yOffset, std::size_t skipCount);
    void addCharacterToBatch(const engine::text::BitmapChar& bitmapChar, double x, double y, double scale);
    void refreshTextFormat();
    std::string getTruncatedText();
    void layoutGlyphs();

    std::shared_ptr<engine::display::QuadBatch> _characterBatch;
    std::shared_ptr<kit::text::BitmapFontTextFormat> _currentTextFormat;
    std::shared_ptr<kit::text::BitmapFontTextFormat> _textFormat;
    std::shared_ptr<kit::text::BitmapFontTextFormat> _disabledTextFormat;
    std::string _text;
    std::string _smoothing = "bilinear";
    bool _wordWrap = false;
    bool _snapToPixels = true;
    std::string _truncationText = "...";
};

} // namespace kit::controls::text
