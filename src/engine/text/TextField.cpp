#include "engine/text/TextField.h"

#include "base/Error.h"
#include "base/Matrix.h"
#include "base/Numbers.h"
#include "base/Trace.h"
#include "base/Utf16.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderContext.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapChar.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/CharLocation.h"
#include "engine/text/TextPages.h"
#include "engine/textures/Texture.h"
#include "engine/utils/HAlign.h"
#include "engine/utils/VAlign.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string_view>

namespace engine::text {

namespace {

using FontMap = std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>>;

// The fonts of one running engine, kept in its custom data under BITMAP_FONT_DATA_NAME.
class FontRegistry : public base::Object {
public:
    FontMap fonts;
};

// Without a running engine (tests and tools that make a render context themselves): one registry
// per render context, and one for when none is current.
struct LooseRegistry {
    std::weak_ptr<core::RenderContext> owner;
    bool ownerless = false;
    FontMap fonts;
};

FontMap& looseBitmapFonts()
{
    static std::vector<LooseRegistry> registries;
    const std::shared_ptr<core::RenderContext> current = core::RenderContext::current();
    std::erase_if(registries, [](const LooseRegistry& r) { return !r.ownerless && r.owner.expired(); });
    for (LooseRegistry& r : registries) {
        if (current ? (!r.ownerless && r.owner.lock() == current) : r.ownerless) return r.fonts;
    }
    LooseRegistry& added = registries.emplace_back();
    added.owner = current;
    added.ownerless = current == nullptr;
    return added.fonts;
}

// The registry of the current engine, made on first use.
FontMap& bitmapFonts()
{
    const std::shared_ptr<core::Engine> engine = core::Engine::current();
    if (!engine) return looseBitmapFonts();
    base::Value& slot = engine->customData()[&TextField::BITMAP_FONT_DATA_NAME];
    std::shared_ptr<FontRegistry> registry = slot.asObject<FontRegistry>();
    if (!registry) {
        registry = base::make<FontRegistry>();
        slot = base::Value(registry);
    }
    return registry->fonts;
}

// The one native text field through which every native drawing goes.
platform::TextField& nativeTextField()
{
    static platform::TextField field;
    return field;
}

// How many sizes below a native size auto scale may try, each 1 below the one before and all
// above 4: none for a size of 5 or less, which is never changed.
std::int64_t autoScaleSteps(double size)
{
    if (!(size > 5)) return 0;
    return std::int64_t(std::min(std::ceil(size - 4) - 1, 1e15));
}

// The most characters a box of `width` x `height` pixels can ever show in a font of `size` pixels
// or more: a line holds no more than ten per em of its width (no glyph that takes room is narrower
// than a tenth of an em) and the box no more lines than two per em of its height. A text longer
// than that overflows the box whatever its font, and what lies past it is never shown.
std::size_t mostShownCharacters(double width, double height, double size)
{
    const double em = size > 1 ? size : 1; // the text engine's smallest size
    const double perLine = std::floor((width > 0 ? width : 0) * 10 / em) + 1;
    const double lines = std::floor((height > 0 ? height : 0) * 2 / em) + 1;
    const double most = perLine * lines;
    return most < 1e15 ? std::size_t(most) : std::numeric_limits<std::size_t>::max();
}

// The first `count` characters of a UTF-8 text, or the whole text when it has no more.
std::string_view leadingCharacters(std::string_view text, std::size_t count)
{
    if (text.size() <= count) return text;
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && seen++ == count) return text.substr(0, i);
    }
    return text;
}

} // namespace

TextField::TextField(std::int32_t width, std::int32_t height, std::string_view text, std::string_view fontName,
                     double fontSize, std::uint32_t color, bool bold)
    : mFontSize(fontSize), mColor(color), mText(text), mBold(bold)
{
    setFontName(fontName);
    mRequiresRedraw = true;
    mIsRenderedText = getBitmapFont(mFontName) == nullptr;

    mHitArea = base::make<display::Quad>(width, height, 0xffffff, true);
    mHitArea->setAlpha(0);
    addChild(mHitArea);

    addEventListener(events::Event::FLATTEN, Listener(this, &TextField::onFlatten));
}

TextField::~TextField() = default;

void TextField::dispose()
{
    removeEventListener(events::Event::FLATTEN, Listener(this, &TextField::onFlatten));
    for (const auto& image : mImages) image->texture()->dispose();
    if (mQuadBatch) mQuadBatch->dispose();
    DisplayObjectContainer::dispose();
}

base::Rectangle TextField::getBounds(const DisplayObject* targetSpace) const
{
    return mHitArea->getBounds(targetSpace);
}

void TextField::render(core::RenderSupport& support, double parentAlpha)
{
    if (mRequiresRedraw) redrawContents();
    DisplayObjectContainer::render(support, parentAlpha);
}

void TextField::setWidth(double value)
{
    mHitArea->setWidth(value);
    mRequiresRedraw = true;
    updateBorder();
}

void TextField::setHeight(double value)
{
    mHitArea->setHeight(value);
    mRequiresRedraw = true;
    updateBorder();
}

void TextField::onFlatten()
{
    if (mRequiresRedraw) redrawContents();
}

void TextField::redrawContents()
{
    if (mIsRenderedText)
        createRenderedContents();
    else
        createComposedContents();
    mRequiresRedraw = false;
}

void TextField::redrawUnBitmapFontTextField()
{
    mIsRenderedText = true;
    redrawContents();
}

void TextField::layOutNative(platform::TextField& field, double scale) const
{
    const double nativeSize = mFontSize * scale;
    platform::TextFormat format(mFontName, nativeSize, mColor, mBold, mItalic, mUnderline, std::nullopt, std::nullopt,
                                mHAlign);
    format.setKerning(mKerning);
    // What the box cannot show at the smallest size it may draw is never laid out, so that a
    // drawing costs no more than a full box, however long the text.
    const double smallest = mAutoScale ? nativeSize - double(autoScaleSteps(nativeSize)) : nativeSize;
    const std::string_view shown =
        leadingCharacters(mText, mostShownCharacters(mHitArea->width() * scale, mHitArea->height() * scale, smallest));

    field.setDefaultTextFormat(format);
    field.setWidth(mHitArea->width() * scale);
    field.setHeight(mHitArea->height() * scale);
    field.setAntiAliasType("advanced");
    field.setSelectable(false);
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setEmbedFonts(false);
    field.setText(std::string(shown));

    if (mAutoScale) autoScaleNativeTextField(field, shown.size() < mText.size());
}

double TextField::nativeYOffset(double height, double textHeight) const
{
    if (mVAlign == utils::VAlign::TOP) return 2;
    if (mVAlign == utils::VAlign::CENTER) return (height - textHeight) / 2;
    if (mVAlign == utils::VAlign::BOTTOM) return height - textHeight - 2;
    return 0;
}

void TextField::createRenderedContents()
{
    if (mQuadBatch) {
        removeChild(mQuadBatch);
        mQuadBatch->dispose();
        mQuadBatch.reset();
    }

    const double scale = core::RenderContext::currentContentScaleFactor();
    const double width = mHitArea->width() * scale;
    const double height = mHitArea->height() * scale;

    platform::TextField& field = nativeTextField();
    layOutNative(field, scale);

    const double textWidth = field.textWidth();
    const double textHeight = field.textHeight();

    double xOffset = 0;
    if (mHAlign == utils::HAlign::LEFT)
        xOffset = 2;
    else if (mHAlign == utils::HAlign::CENTER)
        xOffset = (width - textWidth) / 2;
    else if (mHAlign == utils::HAlign::RIGHT)
        xOffset = width - textWidth - 2;

    const double yOffset = nativeYOffset(height, textHeight);

    // Row by row, tiles of at most NATIVE_TILE pixels a side (at least one pixel), each drawn with
    // the field moved by the tile's place.
    struct Tile {
        std::shared_ptr<textures::Texture> texture;
        double x, y;
    };
    std::vector<Tile> tiles;
    const std::int32_t fullWidth = std::max(1, std::int32_t(width));
    const std::int32_t fullHeight = std::max(1, std::int32_t(height));
    bool cut = false;
    for (std::int32_t top = 0; top < fullHeight && !cut; top += NATIVE_TILE) {
        for (std::int32_t left = 0; left < fullWidth; left += NATIVE_TILE) {
            if (std::int32_t(tiles.size()) == NATIVE_TILES) {
                cut = true;
                break;
            }
            auto bitmap = std::make_shared<platform::BitmapData>(
                std::min(NATIVE_TILE, fullWidth - left), std::min(NATIVE_TILE, fullHeight - top), true, 0x00000000);
            // The native field aligns across by itself; only the vertical offset is applied.
            bitmap->draw(field, base::Matrix(1, 0, 0, 1, -left, std::trunc(yOffset) - 2 - top));
            // In a shared page, so that the texts of many fields draw in one batch.
            tiles.push_back({TextPages::place(bitmap, scale), left / scale, top / scale});
        }
    }
    field.setText("");
    if (cut) {
        static bool told = false;
        if (!told) {
            told = true;
            base::trace("[engine] TextField: a text box of " + std::to_string(fullWidth) + " x " +
                        std::to_string(fullHeight) + " pixels is drawn in its first " + std::to_string(NATIVE_TILES) +
                        " tiles of " + std::to_string(NATIVE_TILE) + " pixels; the rest stays blank");
        }
    }

    mTextBounds = base::Rectangle(xOffset / scale, yOffset / scale, textWidth / scale, textHeight / scale);

    while (mImages.size() > tiles.size()) {
        const auto image = mImages.back();
        mImages.pop_back();
        removeChild(image);
        image->texture()->dispose();
        image->dispose();
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (i < mImages.size()) {
            mImages[i]->texture()->dispose();
            mImages[i]->setTexture(std::move(tiles[i].texture));
            mImages[i]->readjustSize();
        } else {
            auto image = base::make<display::Image>(std::move(tiles[i].texture));
            image->setTouchable(false);
            addChild(image);
            mImages.push_back(std::move(image));
        }
        mImages[i]->setX(tiles[i].x);
        mImages[i]->setY(tiles[i].y);
    }
}

void TextField::autoScaleNativeTextField(platform::TextField& textField, bool cut)
{
    const double size = textField.defaultTextFormat().size().value_or(12);
    const std::int64_t steps = autoScaleSteps(size);
    if (steps == 0) return;
    const std::int32_t maxTextWidth = base::toInt32(textField.width() - 4);
    const std::int32_t maxTextHeight = base::toInt32(textField.height() - 4);
    const auto fits = [&] { return !(textField.textWidth() > maxTextWidth || textField.textHeight() > maxTextHeight); };
    std::int64_t applied = 0;
    const auto apply = [&](std::int64_t step) {
        platform::TextFormat format = textField.defaultTextFormat();
        format.setSize(size - double(step));
        textField.setDefaultTextFormat(format);
        textField.setTextFormat(format);
        applied = step;
    };
    // The size goes down by 1 from the format's own until the text fits, and no lower than the
    // last size above 4. A smaller font never needs more room, so the first size that fits is found
    // by halving, each try one layout; a text cut to what the box can show fits at none.
    std::int64_t chosen = steps;
    if (!cut) {
        if (fits()) return;
        std::int64_t low = 1; // steps below `low` do not fit; `chosen` does, or is the last step
        while (low < chosen) {
            const std::int64_t middle = low + (chosen - low) / 2;
            apply(middle);
            if (fits()) {
                chosen = middle;
            } else {
                low = middle + 1;
            }
        }
    }
    if (applied != chosen) apply(chosen);
}

void TextField::createComposedContents()
{
    for (const auto& image : mImages) {
        removeChild(image);
        image->texture()->dispose();
        image->dispose();
    }
    mImages.clear();

    if (mQuadBatch) {
        mQuadBatch->reset();
    } else {
        mQuadBatch = base::make<display::QuadBatch>();
        mQuadBatch->setTouchable(false);
        addChild(mQuadBatch);
    }

    const std::shared_ptr<BitmapFont> font = getBitmapFont(mFontName);
    if (!font) throw base::Error("Bitmap font not registered: " + mFontName);

    font->fillQuadBatch(*mQuadBatch, mHitArea->width(), mHitArea->height(), mText, mFontSize, mColor, mHAlign, mVAlign,
                        mAutoScale, mKerning);
    mTextBounds.reset();
}

void TextField::updateBorder()
{
    if (!mBorder) return;
    const double width = mHitArea->width();
    const double height = mHitArea->height();
    auto line = [&](std::int32_t index) { return std::static_pointer_cast<display::Quad>(mBorder->getChildAt(index)); };
    auto topLine = line(0), rightLine = line(1), bottomLine = line(2), leftLine = line(3);
    topLine->setWidth(width);
    topLine->setHeight(1);
    bottomLine->setWidth(width);
    bottomLine->setHeight(1);
    leftLine->setWidth(1);
    leftLine->setHeight(height);
    rightLine->setWidth(1);
    rightLine->setHeight(height);
    rightLine->setX(width - 1);
    bottomLine->setY(height - 1);
    for (const auto& l : {topLine, rightLine, bottomLine, leftLine}) l->setColor(mColor);
}

base::Rectangle TextField::textBounds()
{
    if (mRequiresRedraw) redrawContents();
    if (!mTextBounds) mTextBounds = mQuadBatch->getBounds(mQuadBatch.get());
    return *mTextBounds;
}

std::vector<TextField::Glyph> TextField::glyphs() const
{
    std::vector<Glyph> out;
    const auto drawsNothing = [](char16_t unit) {
        return unit <= 0x20 || unit == 0xA0 || unit == 0x3000 || (unit >= 0xDC00 && unit <= 0xDFFF);
    };
    if (!mIsRenderedText) {
        const std::shared_ptr<BitmapFont> font = getBitmapFont(mFontName);
        if (!font) return out;
        for (const auto& location : font->arrangeChars(mHitArea->width(), mHitArea->height(), mText, mFontSize, mHAlign,
                                                       mVAlign, mAutoScale, mKerning)) {
            const auto unit = char16_t(location->bitmapChar->charID());
            const auto& texture = location->bitmapChar->texture();
            if (drawsNothing(unit) || !texture) continue;
            out.push_back({unit, base::Rectangle(location->x, location->y, texture->width() * location->scale,
                                                 texture->height() * location->scale)});
        }
        return out;
    }
    const double scale = core::RenderContext::currentContentScaleFactor();
    platform::TextField& field = nativeTextField();
    layOutNative(field, scale);
    // The picture is drawn with the field moved up by its gutter and down by the offset.
    const double shift = std::trunc(nativeYOffset(field.height(), field.textHeight())) - 2;
    const base::Rectangle box(0, 0, mHitArea->width(), mHitArea->height());
    const std::u16string units = base::utf16::fromUtf8(field.text());
    for (std::size_t index = 0; index < units.size(); ++index) {
        if (drawsNothing(units[index])) continue;
        const auto b = field.getCharBoundaries(std::int32_t(index));
        if (!b) continue;
        const base::Rectangle drawn =
            base::Rectangle(b->x / scale, (b->y + shift) / scale, b->width / scale, b->height / scale)
                .intersection(box);
        if (drawn.width > 0 && drawn.height > 0) out.push_back({units[index], drawn});
    }
    field.setText("");
    return out;
}

void TextField::setText(std::string_view value)
{
    if (mText == value) return;
    mText.assign(value);
    mRequiresRedraw = true;
}

void TextField::setFontName(std::string_view value)
{
    if (mFontName == value) return;
    if (value == BitmapFont::MINI && !getBitmapFont(BitmapFont::MINI)) registerBitmapFont(base::make<BitmapFont>());
    mFontName.assign(value);
    mRequiresRedraw = true;
    mIsRenderedText = getBitmapFont(value) == nullptr;
}

void TextField::setFontSize(double value)
{
    if (mFontSize == value) return;
    mFontSize = value;
    mRequiresRedraw = true;
}

void TextField::setColor(std::uint32_t value)
{
    if (mColor == value) return;
    mColor = value;
    updateBorder();
    mRequiresRedraw = true;
}

void TextField::setHAlign(std::string_view value)
{
    if (!utils::HAlign::isValid(value)) throw base::ArgumentError("Invalid horizontal align: " + std::string(value));
    if (mHAlign == value) return;
    mHAlign.assign(value);
    mRequiresRedraw = true;
}

void TextField::setVAlign(std::string_view value)
{
    if (!utils::VAlign::isValid(value)) throw base::ArgumentError("Invalid vertical align: " + std::string(value));
    if (mVAlign == value) return;
    mVAlign.assign(value);
    mRequiresRedraw = true;
}

void TextField::setBorder(bool value)
{
    if (value && !mBorder) {
        mBorder = base::make<display::Sprite>();
        addChild(mBorder);
        for (int i = 0; i < 4; ++i) mBorder->addChild(base::make<display::Quad>(1.0, 1.0));
        updateBorder();
    } else if (!value && mBorder) {
        removeChild(mBorder, true);
        mBorder.reset();
    }
}

void TextField::setBold(bool value)
{
    if (mBold == value) return;
    mBold = value;
    mRequiresRedraw = true;
}

void TextField::setItalic(bool value)
{
    if (mItalic == value) return;
    mItalic = value;
    mRequiresRedraw = true;
}

void TextField::setUnderline(bool value)
{
    if (mUnderline == value) return;
    mUnderline = value;
    mRequiresRedraw = true;
}

void TextField::setKerning(bool value)
{
    if (mKerning == value) return;
    mKerning = value;
    mRequiresRedraw = true;
}

void TextField::setAutoScale(bool value)
{
    if (mAutoScale == value) return;
    mAutoScale = value;
    mRequiresRedraw = true;
}

void TextField::setNativeFilters(std::optional<std::vector<base::Value>> value)
{
    if (!mIsRenderedText) throw base::Error("The TextField.nativeFilters property cannot be used on Bitmap fonts.");
    mNativeFilters = std::move(value);
    mRequiresRedraw = true;
}

std::string TextField::registerBitmapFont(std::shared_ptr<BitmapFont> font, std::optional<std::string_view> name)
{
    std::string used(name ? *name : std::string_view(font->name()));
    bitmapFonts()[used] = std::move(font);
    return used;
}

void TextField::unregisterBitmapFont(std::string_view name, bool dispose)
{
    FontMap& fonts = bitmapFonts();
    const auto it = fonts.find(name);
    if (it == fonts.end()) return;
    if (dispose) it->second->dispose();
    fonts.erase(it);
}

std::shared_ptr<BitmapFont> TextField::getBitmapFont(std::string_view name)
{
    FontMap& fonts = bitmapFonts();
    const auto it = fonts.find(name);
    return it == fonts.end() ? nullptr : it->second;
}

} // namespace engine::text
