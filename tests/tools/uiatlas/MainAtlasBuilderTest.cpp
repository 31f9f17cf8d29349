// The placeholder main interface atlas as the build draws it: the pictures lie apart inside the
// sheet, nothing is drawn outside them, and the data compiled into the client is exactly what the
// builder makes now (a stale generated header would fail here).
#include "MainAtlasBuilder.h"
#include "uiatlas/MainAtlasData.h"

#include "platform/gpu/CtfImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <string>
#include <vector>

using uiatlas::MainAtlasBuilder;

namespace {

// Bounds and spacing are checked region by region under its name; the scan of the whole sheet
// afterwards yields only a count, so a misplaced region is easier to find from the first part.
TEST(MainAtlasBuilder, PicturesLieApartInsideTheSheetWithNothingDrawnBetween)
{
    const MainAtlasBuilder atlas;
    const auto& regions = atlas.regions();
    ASSERT_EQ(regions.size(), 4u);
    for (size_t i = 0; i < regions.size(); ++i) {
        const auto& a = regions[i];
        SCOPED_TRACE(a.name);
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.width, MainAtlasBuilder::kSheetSide);
        EXPECT_LE(a.y + a.height, MainAtlasBuilder::kSheetSide);
        // Starting at i + 1 takes each pair once and keeps a region from being compared with
        // itself, which could not lie apart.
        for (size_t j = i + 1; j < regions.size(); ++j) {
            const auto& b = regions[j];
            // A gap on one axis is enough. A region at x 0 and 40 wide needs its neighbour at x 40
            // + kGap or further right, unless the two are kGap apart vertically.
            const bool apart = a.x + a.width + MainAtlasBuilder::kGap <= b.x || b.x + b.width + MainAtlasBuilder::kGap <= a.x ||
                               a.y + a.height + MainAtlasBuilder::kGap <= b.y || b.y + b.height + MainAtlasBuilder::kGap <= a.y;
            EXPECT_TRUE(apart) << "too close to " << b.name;
        }
    }

    long drawnOutside = 0;
    for (int y = 0; y < MainAtlasBuilder::kSheetSide; ++y) {
        for (int x = 0; x < MainAtlasBuilder::kSheetSide; ++x) {
            bool inside = false;
            for (const auto& r : regions) inside = inside || (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height);
            // The whole value is compared, not just the alpha, so a fully transparent pixel that
            // still carries a colour counts as drawn.
            if (!inside && atlas.sheet().getPixel32(x, y) != 0) ++drawnOutside;
        }
    }
    EXPECT_EQ(drawnOutside, 0);
}

TEST(MainAtlasBuilder, FlatPartsHaveTheirColoursAndCornersAreClear)
{
    const MainAtlasBuilder atlas;
    // Offsets count from the region's own corner, so the checks hold wherever the region is
    // placed. An unknown name fails the test and reads as 0.
    const auto at = [&](const std::string& name, int dx, int dy) {
        for (const auto& r : atlas.regions()) {
            if (r.name == name) return atlas.sheet().getPixel32(r.x + dx, r.y + dy);
        }
        ADD_FAILURE() << "no region " << name;
        return 0u;
    };
    EXPECT_EQ(at("qz_ui_btn_common", 40, 20), MainAtlasBuilder::kButtonUpFill);
    EXPECT_EQ(at("qz_ui_btn_common", 40, 5), MainAtlasBuilder::kButtonUpHighlight);
    EXPECT_EQ(at("qz_ui_btn_common", 40, 0), MainAtlasBuilder::kButtonBorder);
    EXPECT_EQ(at("qz_ui_btn_common", 0, 0) >> 24, 0u);
    EXPECT_EQ(at("qz_ui_btn_common1", 40, 20), MainAtlasBuilder::kButtonDownFill);
    EXPECT_EQ(at("qz_ui_frame", 16, 16), MainAtlasBuilder::kFrameInside);
    EXPECT_EQ(at("qz_ui_frame", 16, 1), MainAtlasBuilder::kFrameBorder);
    EXPECT_EQ(at("qz_ui_main_bg", 16, 32) >> 24, 0xFFu) << "the background is opaque";
}

TEST(MainAtlasBuilder, CompiledInDataIsTheBuildersOutput)
{
    const MainAtlasBuilder atlas;
    const std::vector<uint8_t> ctf = atlas.ctf();
    // This has to stop the test: std::equal below reads as many bytes of kCtf as ctf holds, and
    // would run past the end of a shorter array.
    ASSERT_EQ(ctf.size(), uiatlas::MainAtlasData::kCtfSize);
    EXPECT_TRUE(std::equal(ctf.begin(), ctf.end(), uiatlas::MainAtlasData::kCtf));
    EXPECT_EQ(std::string(uiatlas::MainAtlasData::kXml), atlas.xml("main.png"));

    // The engine's reader takes it back to the sheet: raw BGRA, one 128 x 128 level.
    const auto image = platform::CtfImage::parse(ctf);
    EXPECT_EQ(image.encoding(), platform::CtfImage::Encoding::Bgra);
    EXPECT_EQ(image.width(), 128);
    EXPECT_EQ(image.height(), 128);
    ASSERT_EQ(image.levels().size(), 1u);
    const std::vector<uint8_t> rgba = image.decodeLevel(ctf, 0);
    long differ = 0;
    for (int i = 0; i < 128 * 128; ++i) {
        const uint32_t px = atlas.sheet().pixels()[i];
        // The decoded bytes run R, G, B, A while the sheet holds ARGB words, so 11 22 33 FF
        // becomes 0xFF112233 before the two are compared.
        const uint32_t back = uint32_t(rgba[4 * i + 3]) << 24 | uint32_t(rgba[4 * i]) << 16 |
                              uint32_t(rgba[4 * i + 1]) << 8 | rgba[4 * i + 2];
        differ += back != px;
    }
    EXPECT_EQ(differ, 0);
}

} // namespace
