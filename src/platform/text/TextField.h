#pragma once
// The runtime's classic text field: text in device fonts, laid out in a box and drawn into bitmaps
// (BitmapData::draw). Measuring and drawing go through the text engine over the client's own
// fonts (FontCatalog), so the same text has the same size on every machine.
//
// The box is `width` x `height` pixels (100 x 100 when new). Text is laid out inside a gutter of
// 2 pixels on each side, after the format's margins: the first line's top-left corner is (2, 2)
// for left-aligned text. `textWidth` and `textHeight` are the size of the laid-out text after
// wrapping, without the gutter. Drawing clips to the box.
//
// Formats: each character has its own format (setTextFormat); assigning `text` gives the whole
// new text the default format. Alignment, margins, indent and leading are laid out per field, from
// the format of the first character. Indexes and lengths count UTF-16 code units.
//
// Input settings (type, password display, character limit, allowed characters, selection) apply
// to the player's typing: a field of type "input" on a native stage takes the focus when pressed
// and then receives the typing (NativeChild); it sends "keyDown" and "keyUp" (cancelable keyDown:
// a prevented key does not edit), "change" after typing changed the text, and "focusIn" and
// "focusOut" from the stage. Code that sets `text` is never limited by them. Typed text takes the
// default format. The input method's text in progress is not shown; its committed text is typed.
// Password display draws and measures one "*" per code unit.
//
// Layout happens on demand: reading a measure (or the size of an auto-sized field) or drawing lays
// the text out again when something changed since.
#include "base/Matrix.h"
#include "base/Rectangle.h"
#include "platform/EventDispatcher.h"
#include "platform/stage/NativeChild.h"
#include "platform/text/TextFormat.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class BitmapData;

class TextEditing;

class TextField : public EventDispatcher, public NativeChild {
public:
    TextField();
    ~TextField() override;
    TextField(const TextField&) = delete;
    TextField& operator=(const TextField&) = delete;

    // Text. Invalid UTF-8 reads back with U+FFFD in place of the bad bytes.
    std::string text() const;
    void setText(const std::string& text);
    int32_t length() const;

    // The format new text takes; its unset properties take the field's defaults (font
    // "Times New Roman", size 12, colour 0, left alignment, no margins, indent, leading or letter
    // spacing, not bold, italic or underlined, no kerning). Reads back fully set.
    const TextFormat& defaultTextFormat() const;
    void setDefaultTextFormat(const TextFormat& format);
    // Writes the format's set properties over the characters from beginIndex to endIndex
    // (exclusive): the whole text for -1, -1; the one character at beginIndex when endIndex is -1.
    // RangeError #2006 for indexes outside the text.
    void setTextFormat(const TextFormat& format, int32_t beginIndex = -1, int32_t endIndex = -1);
    // The properties that the characters of the range share; the others are unset. Same ranges
    // as setTextFormat; the default format for an empty text.
    TextFormat getTextFormat(int32_t beginIndex = -1, int32_t endIndex = -1) const;

    // The box. Negative and NaN sizes are 0.
    double x() const;
    void setX(double v);
    double y() const { return y_; }
    void setY(double v) { y_ = v; }
    double width() const;
    void setWidth(double v);
    double height() const;
    void setHeight(double v);

    // "none", "left", "center" or "right" (ArgumentError #2008 otherwise). Without word wrap the
    // box takes the text's width plus margins and gutter, kept at its left edge, centre or right
    // edge; with word wrap only the height follows the text (text height plus gutter).
    const std::string& autoSize() const { return autoSize_; }
    void setAutoSize(const std::string& v);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    // Whether the player may type line breaks; text set in code breaks lines either way.
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }

    bool background() const { return background_; }
    void setBackground(bool v) { background_ = v; }
    uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(uint32_t v) { backgroundColor_ = v & 0xFFFFFF; }

    // Accepted and kept. Text is always smoothed; device fonts are always used.
    const std::string& antiAliasType() const { return antiAliasType_; }
    void setAntiAliasType(const std::string& v); // "normal" or "advanced", else ArgumentError #2008
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool v) { embedFonts_ = v; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool mouseWheelEnabled() const { return mouseWheelEnabled_; }
    void setMouseWheelEnabled(bool v) { mouseWheelEnabled_ = v; }
    // Whether the field shows on a stage; drawing into a bitmap draws it either way.
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // Input settings.
    static constexpr const char* DYNAMIC = "dynamic";
    static constexpr const char* INPUT = "input";
    const std::string& type() const { return type_; }
    void setType(const std::string& v); // "dynamic" or "input", else ArgumentError #2008
    bool displayAsPassword() const { return displayAsPassword_; }
    void setDisplayAsPassword(bool v);
    // 0 is no limit.
    int32_t maxChars() const { return maxChars_; }
    void setMaxChars(int32_t v) { maxChars_ = v < 0 ? 0 : v; }
    // nullopt: any character.
    const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> v) { restrict_ = std::move(v); }
    int32_t selectionBeginIndex() const { return selectionBegin_; }
    int32_t selectionEndIndex() const { return selectionEnd_; }
    // Both ends are kept within the text, the lower first.
    void setSelection(int32_t beginIndex, int32_t endIndex);

    // How many times any field has laid its text out, and the code units of those texts together:
    // what a drawing costs, for tests and benchmarks to count.
    static std::uint64_t layoutsMade();
    static std::uint64_t unitsLaidOut();

    // Measures, in pixels.
    double textWidth() const;
    double textHeight() const;
    int32_t numLines() const;
    // The index of the character whose box holds (x, y) in the field's pixels, or -1.
    int32_t getCharIndexAtPoint(double x, double y) const;
    // The character's box in the field's pixels; nullopt for an index outside the text.
    std::optional<base::Rectangle> getCharBoundaries(int32_t index) const;

    // Draws the field's background and text over `target` through `matrix` (the field's pixels to
    // the target's), clipped to the box. BitmapData::draw(field, matrix) calls this.
    void drawInto(BitmapData& target, const base::Matrix& matrix) const;

    // NativeChild: typing while the field has the native stage's focus.
    bool takesFocusAt(double x, double y) const override;
    void pressedAt(double x, double y) override;
    void inputText(std::string_view utf8) override;
    void inputComposition(std::string_view) override {}
    bool inputKey(KeyboardEvent& event) override;
    base::Rectangle inputRect() const override;
    // A visible field on a native stage shows its box there.
    std::optional<base::Rectangle> overlayRect() const override;
    void drawOverlay(BitmapData& target) const override;

private:
    struct Layout;

    TextEditing editingState() const;
    // Takes the typed result in, keeping the formats of the characters it left alone.
    void applyTyping(const TextEditing& editing);

    void changed();
    const Layout& layout() const;
    // Lays out now when an auto-sized field has changed, so that a new position or size is set
    // on top of the size that the change gave it.
    void settle() const;
    uint16_t intern(const TextFormat& format);

    std::u16string units_;
    // Per code unit, an index into formats_ (fully set formats, no two equal).
    std::vector<uint16_t> formatOf_;
    std::vector<TextFormat> formats_;
    TextFormat defaultFormat_;

    // x, width and height follow the text in an auto-sized field, when it is next laid out.
    mutable double x_ = 0, width_ = 100, height_ = 100;
    double y_ = 0;
    std::string autoSize_ = "none";
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool background_ = false;
    uint32_t backgroundColor_ = 0xFFFFFF;
    std::string antiAliasType_ = "normal";
    bool embedFonts_ = false;
    bool selectable_ = true;
    bool mouseEnabled_ = true;
    bool mouseWheelEnabled_ = true;
    bool visible_ = true;
    std::string type_ = DYNAMIC;
    bool displayAsPassword_ = false;
    int32_t maxChars_ = 0;
    std::optional<std::string> restrict_;
    int32_t selectionBegin_ = 0, selectionEnd_ = 0;

    mutable std::unique_ptr<Layout> layout_;
    mutable bool stale_ = true;
};

} // namespace platform
