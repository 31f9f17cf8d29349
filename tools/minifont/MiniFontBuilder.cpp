#include "MiniFontBuilder.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace minifont {
namespace {

constexpr uint32_t kInk = 0xFFFFFFFFu;
constexpr uint32_t kClear = 0x00FFFFFFu; // white at no opacity: no dark fringe if ever smoothed
constexpr int kPadding = 1;              // empty pixels between glyphs

struct Picture {
    MiniFontBuilder::Glyph glyph;
    std::vector<uint8_t> bits; // width x height, 1 = ink
};

struct FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    explicit FreeType(const std::string& path)
    {
        if (FT_Init_FreeType(&library))
            throw std::runtime_error("cannot start the font rasteriser");
        if (FT_New_Face(library, path.c_str(), 0, &face))
            throw std::runtime_error("cannot read the font " + path);
        if (FT_Set_Pixel_Sizes(face, 0, MiniFontBuilder::kSize))
            throw std::runtime_error("cannot size the font " + path);
    }
    ~FreeType()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
    FreeType(const FreeType&) = delete;
    FreeType& operator=(const FreeType&) = delete;
};

Picture render(FT_Face face, int code)
{
    Picture p;
    p.glyph.id = code;
    if (code == 32) {
        p.glyph.xAdvance = MiniFontBuilder::kSpaceAdvance;
        return p;
    }
    FT_UInt index = FT_Get_Char_Index(face, FT_ULong(code));
    if (index == 0)
        throw std::runtime_error("the font has no glyph for U+" + std::to_string(code));
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
        throw std::runtime_error("cannot render U+" + std::to_string(code));
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    p.glyph.xAdvance = int((slot->advance.x + 32) >> 6);
    // Trim empty rows and columns so that each picture is its ink's bounding box.
    int left = int(bm.width), right = 0, top = int(bm.rows), bottom = 0;
    auto inked = [&](int x, int y) {
        const unsigned char* row = bm.buffer + ptrdiff_t(y) * bm.pitch;
        return bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0 : row[x] >= 128;
    };
    for (int y = 0; y < int(bm.rows); ++y) {
        for (int x = 0; x < int(bm.width); ++x) {
            if (inked(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    if (left >= right)
        return p; // no ink (a non-breaking space): an empty picture
    p.glyph.width = right - left;
    p.glyph.height = bottom - top;
    p.glyph.xOffset = slot->bitmap_left + left;
    p.glyph.yOffset = MiniFontBuilder::kBaseline - slot->bitmap_top + top;
    p.bits.resize(size_t(p.glyph.width * p.glyph.height));
    for (int y = 0; y < p.glyph.height; ++y) {
        for (int x = 0; x < p.glyph.width; ++x)
            p.bits[size_t(y * p.glyph.width + x)] = inked(left + x, top + y) ? 1 : 0;
    }
    return p;
}

} // namespace

std::vector<int> MiniFontBuilder::codes()
{
    std::vector<int> c;
    for (int i = 32; i <= 126; ++i)
        c.push_back(i);
    for (int i = 161; i <= 255; ++i)
        c.push_back(i);
    c.push_back(8364);
    return c;
}

MiniFontBuilder::MiniFontBuilder(const std::string& fontPath) : sheet_(kSheetWidth, kSheetHeight, true, kClear)
{
    FreeType ft(fontPath);
    std::vector<Picture> pictures;
    for (int code : codes())
        pictures.push_back(render(ft.face, code));

    // Shelf packing in code order: a row is as high as its tallest picture.
    int x = 0, y = 0, rowHeight = 0;
    for (Picture& p : pictures) {
        Glyph& g = p.glyph;
        if (g.width == 0 || g.height == 0) {
            g.width = g.height = 0;
            glyphs_.push_back(g);
            continue;
        }
        if (x + g.width > kSheetWidth) {
            x = 0;
            y += rowHeight + kPadding;
            rowHeight = 0;
        }
        if (y + g.height > kSheetHeight)
            throw std::runtime_error("the glyphs do not fit a 128 x 64 sheet");
        g.x = x;
        g.y = y;
        for (int gy = 0; gy < g.height; ++gy) {
            for (int gx = 0; gx < g.width; ++gx) {
                if (p.bits[size_t(gy * g.width + gx)])
                    sheet_.pixels()[(y + gy) * kSheetWidth + x + gx] = kInk;
            }
        }
        x += g.width + kPadding;
        rowHeight = std::max(rowHeight, g.height);
        glyphs_.push_back(g);
    }
}

std::string MiniFontBuilder::xml(const std::string& pageFile) const
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
    out << "  <info face=\"mini\" size=\"" << kSize << "\" bold=\"0\" italic=\"0\" smooth=\"0\"/>\n";
    out << "  <common lineHeight=\"" << kLineHeight << "\" base=\"" << kBaseline << "\" scaleW=\"" << kSheetWidth
        << "\" scaleH=\"" << kSheetHeight << "\" pages=\"1\"/>\n";
    out << "  <pages>\n    <page id=\"0\" file=\"" << pageFile << "\"/>\n  </pages>\n";
    out << "  <chars count=\"" << glyphs_.size() << "\">\n";
    for (const Glyph& g : glyphs_) {
        out << "    <char id=\"" << g.id << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\"" << g.width
            << "\" height=\"" << g.height << "\" xoffset=\"" << g.xOffset << "\" yoffset=\"" << g.yOffset
            << "\" xadvance=\"" << g.xAdvance << "\" page=\"0\" chnl=\"15\"/>\n";
    }
    out << "  </chars>\n  <kernings count=\"0\"/>\n</font>\n";
    return out.str();
}

std::vector<uint8_t> MiniFontBuilder::compressedSheet() const
{
    std::vector<uint8_t> raw;
    raw.reserve(size_t(kSheetWidth * kSheetHeight * 4));
    for (int i = 0; i < kSheetWidth * kSheetHeight; ++i) {
        uint32_t v = sheet_.pixels()[i];
        for (int s : {24, 16, 8, 0})
            raw.push_back(uint8_t(v >> s));
    }
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(size);
    if (compress2(packed.data(), &size, raw.data(), uLong(raw.size()), 9) != Z_OK)
        throw std::runtime_error("cannot compress the sheet");
    packed.resize(size);
    return packed;
}

std::string MiniFontBuilder::header() const
{
    std::ostringstream out;
    out << "#pragma once\n"
           "// Generated at build time by tools/minifont; do not edit.\n"
           "// The built-in mini font: its 128 x 64 glyph sheet as big-endian ARGB pixels, row by row,\n"
           "// compressed with zlib, and its font XML.\n"
           "#include <cstddef>\n\n"
           "namespace minifont {\n\n"
           "struct MiniFontData {\n"
           "    static constexpr int kSheetWidth = "
        << kSheetWidth << ";\n    static constexpr int kSheetHeight = " << kSheetHeight
        << ";\n    static constexpr unsigned char kSheetZlib[] = {";
    std::vector<uint8_t> packed = compressedSheet();
    for (size_t i = 0; i < packed.size(); ++i) {
        out << (i % 16 == 0 ? "\n        " : " ") << int(packed[i]) << ",";
    }
    out << "\n    };\n    static constexpr std::size_t kSheetZlibSize = sizeof(kSheetZlib);\n";
    out << "    static constexpr char kXml[] = R\"minifontxml(" << xml("mini.png") << ")minifontxml\";\n";
    out << "};\n\n} // namespace minifont\n";
    return out.str();
}

} // namespace minifont
