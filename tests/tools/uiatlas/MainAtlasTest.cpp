// The main interface atlas as content/atlases/MAIN/ describes it: the pictures lie apart inside
// the sheet, nothing is drawn outside them, the parts have their colours and the buttons their clear
// margins, and the data
// compiled into the client is exactly what the packer makes now (stale compiled-in data would fail
// here).
#include "AtlasBuilder.h"
#include "AtlasManifest.h"
#include "tools/common/ToolFiles.h"
#include "uiatlas/MainAtlasData.h"

#include "platform/gpu/CtfImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using uiatlas::AtlasBuilder;
using uiatlas::AtlasManifest;

namespace {

AtlasBuilder mainAtlas()
{
    return AtlasBuilder(
        AtlasManifest::load(tools::ToolFiles::expand({std::string(QZ_SOURCE_DIR) + "/content/atlases/MAIN"}, ".json")));
}

TEST(MainAtlas, PicturesLieApartInsideTheSheetWithNothingDrawnBetween)
{
    const AtlasBuilder atlas = mainAtlas();
    const auto& regions = atlas.regions();
    ASSERT_EQ(regions.size(), 4u);
    EXPECT_EQ(atlas.spec().encoding, uiatlas::AtlasEncoding::Bgra);
    EXPECT_TRUE(atlas.spec().compiled);
    ASSERT_EQ(atlas.sheet().width(), 128);
    ASSERT_EQ(atlas.sheet().height(), 128);
    for (size_t i = 0; i < regions.size(); ++i) {
        const auto& a = regions[i];
        SCOPED_TRACE(a.name);
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.width, 128);
        EXPECT_LE(a.y + a.height, 128);
        for (size_t j = i + 1; j < regions.size(); ++j) {
            const auto& b = regions[j];
            const int gap = AtlasBuilder::kGap;
            const bool apart = a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x ||
                               a.y + a.height + gap <= b.y || b.y + b.height + gap <= a.y;
            EXPECT_TRUE(apart) << "too close to " << b.name;
        }
    }

    long drawnOutside = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            bool inside = false;
            for (const auto& r : regions)
                inside = inside || (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height);
            if (!inside && atlas.sheet().getPixel32(x, y) != 0) ++drawnOutside;
        }
    }
    EXPECT_EQ(drawnOutside, 0);
}

// Each channel within `by` of the other's.
bool near(std::uint32_t a, std::uint32_t b, int by)
{
    for (int s : {24, 16, 8, 0}) {
        if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > by) return false;
    }
    return true;
}

int luminance(std::uint32_t argb)
{
    return int((argb >> 16) & 0xFF) * 3 + int((argb >> 8) & 0xFF) * 6 + int(argb & 0xFF);
}

TEST(MainAtlas, PartsHaveTheirColoursAndMarginsAreClear)
{
    const AtlasBuilder atlas = mainAtlas();
    const auto at = [&](const std::string& name, int dx, int dy) {
        for (const auto& r : atlas.regions()) {
            if (r.name == name) return atlas.sheet().getPixel32(r.x + dx, r.y + dy);
        }
        ADD_FAILURE() << "no region " << name;
        return 0u;
    };
    // The 80 x 32 buttons: a clear margin of 2 pixels, the edge rim, a face lighter at the top when
    // up and darker at the top when pressed.
    for (const char* button : {"qz_ui_btn_common", "qz_ui_btn_common1"}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(at(button, 0, 16) >> 24, 0u);
        EXPECT_EQ(at(button, 40, 1) >> 24, 0u);
        EXPECT_EQ(at(button, 79, 16) >> 24, 0u);
        EXPECT_EQ(at(button, 40, 2), 0xFF6B3A10u) << "the rim";
    }
    EXPECT_TRUE(near(at("qz_ui_btn_common", 40, 16), 0xFFE8922Eu, 24));
    EXPECT_GT(luminance(at("qz_ui_btn_common", 40, 6)), luminance(at("qz_ui_btn_common", 40, 26)));
    EXPECT_LT(luminance(at("qz_ui_btn_common1", 40, 6)), luminance(at("qz_ui_btn_common1", 40, 26)));
    EXPECT_TRUE(near(at("qz_ui_frame", 16, 16), 0x80000000u, 20))
        << "the translucent centre stays translucent: " << std::hex << at("qz_ui_frame", 16, 16);
    EXPECT_EQ(at("qz_ui_frame", 16, 1), 0xFFD8B04Au);
    EXPECT_EQ(at("qz_ui_frame", 16, 3), 0xFF5A4418u) << "the line just outside the grid's centre";
    EXPECT_EQ(at("qz_ui_main_bg", 16, 0), 0xFF4A5C7Cu);
    EXPECT_TRUE(near(at("qz_ui_main_bg", 16, 1), 0xFF2C3A52u, 4));
    EXPECT_TRUE(near(at("qz_ui_main_bg", 16, 63), 0xFF111722u, 4));
}

TEST(MainAtlas, CompiledInDataIsThePackersOutput)
{
    const AtlasBuilder atlas = mainAtlas();
    const std::vector<uint8_t> ctf = atlas.ctf();
    ASSERT_EQ(ctf.size(), uiatlas::MainAtlasData::kCtfSize);
    EXPECT_TRUE(std::equal(ctf.begin(), ctf.end(), uiatlas::MainAtlasData::kCtf));
    EXPECT_EQ(std::string(uiatlas::MainAtlasData::kXml), atlas.xml());
    EXPECT_EQ(uiatlas::MainAtlasData::kXmlSize, atlas.xml().size());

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
        const uint32_t back = uint32_t(rgba[4 * i + 3]) << 24 | uint32_t(rgba[4 * i]) << 16 |
                              uint32_t(rgba[4 * i + 1]) << 8 | rgba[4 * i + 2];
        differ += back != px;
    }
    EXPECT_EQ(differ, 0);
}

} // namespace
