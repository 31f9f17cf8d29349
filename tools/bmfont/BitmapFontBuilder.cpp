/*
 * Turns an outline font into glyph pictures, one packed sheet and the texts that describe it. The
 * constructor does the work in a fixed order: it checks the codes, opens the font, settles the
 * baseline, renders each code, packs the pictures that have ink and draws them on the sheet. The
 * baseline must be known before rendering, since the vertical offsets are measured from it.
 * Afterwards xml() and compressedSheet() just read the stored results. Failures surface as
 * ToolError.
 */
#include "BitmapFontBuilder.h"

#include "ShelfPacker.h"

#include "tools/common/ToolFiles.h"
#include "tools/common/ToolText.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <sstream>

namespace bmfont {
namespace {

using tools::ToolError;

constexpr std::uint32_t kClear = 0x00FFFFFFu; // white at no opacity: no dark fringe when smoothed

std::string hex(int code)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", unsigned(code));
    return buf;
}

// A glyph's metrics with its coverage, row by row without padding. The coverage stays empty for a
// glyph without ink.
struct Picture {
    BitmapFontBuilder::Glyph glyph;
    std::vector<std::uint8_t> alpha; // width x height coverage
};

// Owns the FreeType handles for the length of one build. A constructor that throws gets no
// destructor call, so the failing paths call release() themselves. Copying is deleted because two
// owners would free the same handles.
struct FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FreeType(const FontOptions& o)
    {
        if (FT_Init_FreeType(&library)) throw ToolError("cannot start the font rasteriser");
        if (FT_New_Face(library, o.fontPath.c_str(), o.faceIndex, &face)) {
            release();
            throw ToolError(o.fontPath + ": cannot read the font (face " + std::to_string(o.faceIndex) + ")");
        }
        // The range is tested first, so a negative size never reaches the unsigned cast. A width
        // of 0 tells FreeType to use the height for both.
        if (o.pixelSize <= 0 || o.pixelSize > 256 || FT_Set_Pixel_Sizes(face, 0, FT_UInt(o.pixelSize))) {
            release();
            throw ToolError(o.fontPath + ": cannot size the font to " + std::to_string(o.pixelSize) + " pixels");
        }
    }
    ~FreeType() { release(); }
    void release()
    {
        // The face goes first, because closing the library also destroys the faces opened from it.
        // Clearing both pointers makes a second call harmless.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
        face = nullptr;
        library = nullptr;
    }
    FreeType(const FreeType&) = delete;
    FreeType& operator=(const FreeType&) = delete;
};

// Renders one character and trims it. The offsets place the trimmed picture relative to the pen
// position and the top of the line, with `baseline` as the distance from that top to the baseline.
Picture render(FT_Face face, const FontOptions& o, int code, int baseline)
{
    Picture p;
    p.glyph.id = code;
    // A fixed space advance skips the font altogether, so the font needs no glyph for the space in
    // that case.
    if (code == 32 && o.spaceAdvance) {
        p.glyph.xAdvance = *o.spaceAdvance;
        return p;
    }
    const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(code));
    // FreeType answers index 0 for a character that the font does not map.
    if (index == 0) throw ToolError(o.fontPath + " has no glyph for " + hex(code));
    // Smooth rendering ignores bitmaps embedded in the font. One-bit rendering allows them and
    // asks for hinting suited to monochrome output.
    const FT_Int32 flags =
        o.smooth ? FT_LOAD_RENDER | FT_LOAD_NO_BITMAP : FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;
    if (FT_Load_Glyph(face, index, flags)) throw ToolError(o.fontPath + ": cannot render " + hex(code));
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    // Advances are in 1/64 pixel, so adding 32 rounds to the nearest: 352 (5.5 pixels) becomes 384
    // >> 6 = 6.
    p.glyph.xAdvance = int((slot->advance.x + 32) >> 6);
    // Reads one pixel as coverage from 0 to 255. Rows are `pitch` bytes apart, which may be more
    // than the width needs. One-bit rows keep the leftmost pixel in the highest bit: x = 10 is
    // byte 1, shifted right by 5. Without smoothing, a grey bitmap is cut at 128.
    const auto cover = [&](int x, int y) -> std::uint8_t {
        const unsigned char* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO) return ((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0;
        if (o.smooth) return row[x];
        return row[x] >= 128 ? 255 : 0;
    };
    // Cut to the ink's bounding box.
    int left = int(bm.width), right = 0, top = int(bm.rows), bottom = 0;
    // The box starts inside out, left at the full width and right at 0, so a bitmap without ink
    // leaves left >= right. Right and bottom are exclusive.
    for (int y = 0; y < int(bm.rows); ++y) {
        for (int x = 0; x < int(bm.width); ++x) {
            if (cover(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    if (left >= right) return p; // no ink: an empty picture
    p.glyph.width = right - left;
    p.glyph.height = bottom - top;
    p.glyph.xOffset = slot->bitmap_left + left;
    // bitmap_top counts upwards from the baseline, while yOffset counts downwards from the top of
    // the line. With baseline 7, bitmap_top 6 and no empty rows cut, the glyph starts 1 pixel
    // down.
    p.glyph.yOffset = baseline - slot->bitmap_top + top;
    p.alpha.resize(std::size_t(p.glyph.width) * std::size_t(p.glyph.height));
    for (int y = 0; y < p.glyph.height; ++y) {
        for (int x = 0; x < p.glyph.width; ++x) p.alpha[std::size_t(y * p.glyph.width + x)] = cover(left + x, top + y);
    }
    return p;
}

} // namespace

FontOptions BitmapFontBuilder::mini(const std::string& fontPath)
{
    FontOptions o;
    o.fontPath = fontPath;
    o.pixelSize = 8;
    o.smooth = false;
    o.face = "mini";
    // The two ranges give 95 codes each and the euro sign makes 191, appended in the ascending
    // order that the constructor demands.
    for (int i = 32; i <= 126; ++i) o.codes.push_back(i);
    for (int i = 161; i <= 255; ++i) o.codes.push_back(i);
    o.codes.push_back(8364);
    o.gap = 1;
    o.codeOrder = true;
    o.sheetWidth = 128;
    o.sheetHeight = 64;
    o.lineHeight = 8;
    o.baseline = 7;
    o.spaceAdvance = 3;
    return o;
}

// The sheet starts as a 1 x 1 placeholder, since its real size is known only after packing.
BitmapFontBuilder::BitmapFontBuilder(const FontOptions& options) : options_(options), sheet_(1, 1, true, kClear)
{
    const FontOptions& o = options_;
    if (o.face.empty()) throw ToolError(o.fontPath + ": the bitmap font has no face name");
    for (std::size_t i = 0; i < o.codes.size(); ++i) {
        const int c = o.codes[i];
        if (c < 32 || c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF))
            throw ToolError("font " + o.face + ": " + hex(c) + " is outside U+0020 to U+FFFF (or a surrogate)");
        // Requiring strictly rising codes refuses repeats as well, and it is what puts glyphs() in
        // code order.
        if (i > 0 && c <= o.codes[i - 1]) throw ToolError("font " + o.face + ": the characters are not sorted");
    }

    FreeType ft(o);
    const FT_Size_Metrics& m = ft.face->size->metrics;
    // Font metrics are in 1/64 pixel and are rounded up: 896 gives 14, but 897 gives 15.
    baseline_ = o.baseline ? *o.baseline : int((m.ascender + 63) >> 6);
    lineHeight_ = o.lineHeight ? *o.lineHeight : int((m.height + 63) >> 6);

    std::vector<Picture> pictures;
    pictures.reserve(o.codes.size());
    // Each picture copies its pixels, because the face has a single glyph slot that the next load
    // overwrites.
    for (int code : o.codes) pictures.push_back(render(ft.face, o, code, baseline_));

    // Indices into `pictures`, which itself stays in code order however the packing is sorted.
    std::vector<std::size_t> inked;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].glyph.width > 0 && pictures[i].glyph.height > 0) inked.push_back(i);
    }
    if (!o.codeOrder) {
        // The stable sort keeps glyphs of equal height in code order, so the layout is repeatable.
        std::stable_sort(inked.begin(), inked.end(), [&](std::size_t a, std::size_t b) {
            return pictures[a].glyph.height > pictures[b].glyph.height;
        });
    }
    std::vector<uiatlas::ShelfPacker::Item> items;
    // Items follow the order of `inked`: placement k belongs to pictures[inked[k]], which the
    // drawing loop relies on.
    for (std::size_t i : inked) items.push_back({pictures[i].glyph.width, pictures[i].glyph.height});

    int sheetW = o.sheetWidth, sheetH = o.sheetHeight;
    std::vector<uiatlas::ShelfPacker::Placement> placements;
    // A fixed sheet needs both sides set; if either is 0, the size is searched for.
    if (sheetW > 0 && sheetH > 0) {
        auto packed = uiatlas::ShelfPacker::pack(items, sheetW, sheetH, o.gap);
        if (!packed.fits)
            throw ToolError("font " + o.face + ": the glyphs do not fit a " + std::to_string(sheetW) + " x " +
                            std::to_string(sheetH) + " sheet");
        placements = std::move(packed.placements);
    } else {
        auto sheet = uiatlas::ShelfPacker::fit(items, o.gap, 4, kMaxSheetSide);
        if (!sheet)
            throw ToolError("font " + o.face + ": the glyphs overflow a " + std::to_string(kMaxSheetSide) + " x " +
                            std::to_string(kMaxSheetSide) + " sheet");
        sheetW = sheet->width;
        sheetH = sheet->height;
        placements = std::move(sheet->placements);
    }

    sheet_ = platform::BitmapData(sheetW, sheetH, true, kClear);
    for (std::size_t k = 0; k < inked.size(); ++k) {
        Picture& p = pictures[inked[k]];
        p.glyph.x = placements[k].x;
        p.glyph.y = placements[k].y;
        for (int gy = 0; gy < p.glyph.height; ++gy) {
            for (int gx = 0; gx < p.glyph.width; ++gx) {
                const std::uint8_t a = p.alpha[std::size_t(gy * p.glyph.width + gx)];
                // White with the coverage as alpha: 128 gives 0x80FFFFFF. Pixels without coverage
                // keep the clear colour.
                if (a) sheet_.pixels()[std::size_t(p.glyph.y + gy) * std::size_t(sheetW) + std::size_t(p.glyph.x + gx)] = (std::uint32_t(a) << 24) | 0xFFFFFFu;
            }
        }
    }
    // Runs after the placements are filled in, because glyphs_ receives copies. Glyphs without ink
    // are listed too, for their advance.
    for (Picture& p : pictures) {
        if (p.glyph.width == 0 || p.glyph.height == 0) p.glyph.width = p.glyph.height = 0;
        glyphs_.push_back(p.glyph);
    }
}

// Each glyph becomes a char element on the single page 0; chnl 15 is the mask for all four colour
// channels.
std::string BitmapFontBuilder::xml(const std::string& pageFile) const
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
    out << "  <info face=\"" << tools::ToolText::xmlEscaped(options_.face) << "\" size=\"" << options_.pixelSize
        << "\" bold=\"0\" italic=\"0\" smooth=\"" << (options_.smooth ? 1 : 0) << "\"/>\n";
    out << "  <common lineHeight=\"" << lineHeight_ << "\" base=\"" << baseline_ << "\" scaleW=\"" << sheet_.width()
        << "\" scaleH=\"" << sheet_.height() << "\" pages=\"1\"/>\n";
    out << "  <pages>\n    <page id=\"0\" file=\"" << tools::ToolText::xmlEscaped(pageFile) << "\"/>\n  </pages>\n";
    out << "  <chars count=\"" << glyphs_.size() << "\">\n";
    for (const Glyph& g : glyphs_) {
        out << "    <char id=\"" << g.id << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\"" << g.width
            << "\" height=\"" << g.height << "\" xoffset=\"" << g.xOffset << "\" yoffset=\"" << g.yOffset
            << "\" xadvance=\"" << g.xAdvance << "\" page=\"0\" chnl=\"15\"/>\n";
    }
    out << "  </chars>\n  <kernings count=\"0\"/>\n</font>\n";
    return out.str();
}

std::vector<std::uint8_t> BitmapFontBuilder::compressedSheet() const
{
    const int w = sheet_.width(), h = sheet_.height();
    std::vector<std::uint8_t> raw;
    raw.reserve(std::size_t(w) * std::size_t(h) * 4);
    for (int i = 0; i < w * h; ++i) {
        const std::uint32_t v = sheet_.pixels()[i];
        // Shifting fixes the byte order whatever the machine: 0x80FFFFFF is written as 80 FF FF
        // FF.
        for (int s : {24, 16, 8, 0}) raw.push_back(std::uint8_t(v >> s));
    }
    // compressBound gives the worst case for the buffer. compress2 takes `size` as the capacity
    // and sets it to the length used, hence the resize below.
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> packed(size);
    if (compress2(packed.data(), &size, raw.data(), uLong(raw.size()), 9) != Z_OK)
        throw ToolError("font " + options_.face + ": cannot compress the sheet");
    packed.resize(size);
    return packed;
}

} // namespace bmfont
