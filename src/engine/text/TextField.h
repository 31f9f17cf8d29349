#pragma once
// The engine's text display object: a box of fixed size that shows a string in one of two ways.
// When its font name is a registered bitmap font, the font lays the text out into a quad batch of
// glyphs; otherwise the runtime's text engine draws it with device fonts into a bitmap, which
// becomes the texture of one image (the native path). A box wider or taller than NATIVE_TILE
// pixels is drawn in tiles of at most that side, one image each (a bitmap has at most 8191 pixels
// a side: a long notice made as wide as its text was refused at every draw), and at most
// NATIVE_TILES of them, the rest of the box left blank (traced once); a box of no size draws one
// pixel. The box keeps its size whatever the text;
// only autoScale adapts the text, by shrinking the font until it fits: from its own size down in
// steps of 1 to the first that fits, or the last above 4 (a size of 5 or less is never changed).
// A text longer than the box could show at its smallest size (ten characters per em of its width
// on each of two lines per em of its height) is drawn cut to that many characters, so that a
// drawing costs what a full box does, however long the text.
//
// Drawing is lazy: setters only mark the field, and it redraws once, just before it is rendered,
// flattened, or asked for its text bounds.
//
// The class also keeps the registry of bitmap fonts by name, one per running engine, in the
// current engine's custom data under BITMAP_FONT_DATA_NAME. Where no engine runs (tests and tools
// that make a render context of their own), each render context has one, and one more serves while
// no render context is current.
//
// Children: the hit area (an invisible quad of the box's size, which defines the field's bounds
// and touch area), then the image or the quad batch, then the border sprite while the border is
// on. Ownership: owns its children and the native texture, which it disposes on every redraw and
// on dispose; does not own the fonts it draws with.
#include "base/Rectangle.h"
#include "base/Value.h"
#include "engine/display/DisplayObjectContainer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TextField;
}
namespace engine::display {
class Image;
class Quad;
class QuadBatch;
class Sprite;
} // namespace engine::display

namespace engine::text {

class BitmapFont;

class TextField : public display::DisplayObjectContainer {
public:
    // The font registry's key in the engine's custom data is the address of this constant.
    static constexpr std::string_view BITMAP_FONT_DATA_NAME = "engine.TextField.BitmapFonts";
    // The largest side of one picture of the native path, and the most pictures of one box.
    static constexpr std::int32_t NATIVE_TILE = 2048;
    static constexpr std::int32_t NATIVE_TILES = 8;

    TextField(std::int32_t width, std::int32_t height, std::string_view text, std::string_view fontName = "Verdana",
              double fontSize = 12, std::uint32_t color = 0x000000, bool bold = false);
    ~TextField() override;

    // Releases the native textures and the quad batch, then disposes as a container.
    void dispose() override;
    // The hit area's bounds: the field measures as its whole box whatever the text.
    base::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(core::RenderSupport& support, double parentAlpha) override;
    // Resize the box (the hit area) and mark the field.
    void setWidth(double value) override;
    void setHeight(double value) override;

    // Switches to the native path whatever the font name and redraws at once. The field stays
    // native until its font name is set to a different value.
    void redrawUnBitmapFontTextField();

    // The drawn text's bounds in the field's coordinates (redraws first when marked).
    base::Rectangle textBounds();

    // One drawn character: its UTF-16 unit and its box in the field's coordinates.
    struct Glyph {
        char16_t unit;
        base::Rectangle box;
    };
    // Where each character of the text is drawn, in the text's order, laid out as the field lays it
    // out: on the native path the characters' boxes (a line's height, the advance's width) cut to
    // the field's box, which clips the drawing; on the bitmap-font path the glyphs' pictures.
    // Characters that draw nothing (white space, line breaks) are left out.
    std::vector<Glyph> glyphs() const;

    const std::string& text() const { return mText; }
    void setText(std::string_view value);
    const std::string& fontName() const { return mFontName; }
    // "mini" registers the built-in font first when no font of that name is registered. The path
    // is native exactly when no bitmap font is registered under the name.
    void setFontName(std::string_view value);
    double fontSize() const { return mFontSize; }
    void setFontSize(double value);
    std::uint32_t color() const { return mColor; }
    // Also recolours the border.
    void setColor(std::uint32_t value);
    const std::string& hAlign() const { return mHAlign; }
    // Not an HAlign value: ArgumentError "Invalid horizontal align: " + value; nothing changes.
    void setHAlign(std::string_view value);
    const std::string& vAlign() const { return mVAlign; }
    // Not a VAlign value: ArgumentError "Invalid vertical align: " + value; nothing changes.
    void setVAlign(std::string_view value);
    bool border() const { return mBorder != nullptr; }
    void setBorder(bool value);
    bool bold() const { return mBold; }
    void setBold(bool value);
    bool italic() const { return mItalic; }
    void setItalic(bool value);
    bool underline() const { return mUnderline; }
    void setUnderline(bool value);
    bool kerning() const { return mKerning; }
    void setKerning(bool value);
    bool autoScale() const { return mAutoScale; }
    void setAutoScale(bool value);
    // Native bitmap filters, kept for the caller; the native drawing does not apply them.
    const std::optional<std::vector<base::Value>>& nativeFilters() const { return mNativeFilters; }
    // On the bitmap-font path: Error "The TextField.nativeFilters property cannot be used on Bitmap
    // fonts."
    void setNativeFilters(std::optional<std::vector<base::Value>> value);

    // True while the field draws natively.
    bool isRenderedText() const { return mIsRenderedText; }
    // True while a change waits for the next drawing.
    bool requiresRedraw() const { return mRequiresRedraw; }

    // Registers the font under the name (its own name when none), replacing any font of that name;
    // returns the name used.
    static std::string registerBitmapFont(std::shared_ptr<BitmapFont> font,
                                          std::optional<std::string_view> name = std::nullopt);
    // Removes the entry, disposing the font first when asked.
    static void unregisterBitmapFont(std::string_view name, bool dispose = true);
    // The registered font, or null.
    static std::shared_ptr<BitmapFont> getBitmapFont(std::string_view name);

private:
    void onFlatten();
    void redrawContents();
    void createRenderedContents();
    // Sets the one native field up for this text at the scale: format, box, the text the box can
    // show, shrinking to fit.
    void layOutNative(platform::TextField& field, double scale) const;
    // The native picture's offset: where the text's top lies in the box, in pixels.
    double nativeYOffset(double height, double textHeight) const;
    // Shrinks the native field's font until its text fits (see the class comment); `cut`: the text
    // was cut to what the box can show, so no size fits and the smallest is taken.
    static void autoScaleNativeTextField(platform::TextField& textField, bool cut);
    void createComposedContents();
    void updateBorder();

    double mFontSize;
    std::uint32_t mColor;
    std::string mText;
    std::string mFontName;
    std::string mHAlign = "center";
    std::string mVAlign = "center";
    bool mBold;
    bool mItalic = false;
    bool mUnderline = false;
    bool mAutoScale = false;
    bool mKerning = true;
    std::optional<std::vector<base::Value>> mNativeFilters;
    bool mRequiresRedraw = false;
    bool mIsRenderedText = false;
    std::optional<base::Rectangle> mTextBounds;
    std::shared_ptr<display::Quad> mHitArea;
    std::shared_ptr<display::Sprite> mBorder;
    // The native path's pictures, one per tile, row by row.
    std::vector<std::shared_ptr<display::Image>> mImages;
    std::shared_ptr<display::QuadBatch> mQuadBatch;
};

} // namespace engine::text
