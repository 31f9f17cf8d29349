// The atlas packer over a fixture manifest of two fragments that holds every kind of picture, a
// nine-slice frame, a trimmed picture, Chinese labels and one region declared in both fragments:
// the engine reads its XML back to the packed rectangles and frames and takes its CTF image; its
// sheet is a golden picture. Then the packing order, what the merge refuses, where the build puts
// an atlas and a newer version's update fragments.
#include "AtlasBuilder.h"
#include "AtlasManifest.h"
#include "RegionPainter.h"
#include "ShelfPacker.h"
#include "tools/common/ToolFiles.h"

#include "base/ByteArray.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/gpu/CtfImage.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using tools::ToolError;
using uiatlas::AtlasBuilder;
using uiatlas::AtlasManifest;
using uiatlas::ManifestFragment;

namespace {

// Starting from the source directory set at build time keeps the fixture reachable from any
// working directory.
std::string fixtureFolder()
{
    return std::string(QZ_SOURCE_DIR) + "/tests/tools/uiatlas/fixture";
}

AtlasBuilder fixtureAtlas()
{
    return AtlasBuilder(AtlasManifest::load(tools::ToolFiles::expand({fixtureFolder()}, ".json")));
}

// The sheet over an opaque grey ground, so that its alpha shows in a picture compared by colour.
platform::BitmapData overGrey(const platform::BitmapData& sheet)
{
    platform::BitmapData shot(sheet.width(), sheet.height(), false, 0xFF808080);
    shot.draw(sheet);
    return shot;
}

TEST(AtlasPacker, FixtureReadsBackThroughTheEngineWithNothingBetweenTheBoxes)
{
    const AtlasBuilder atlas = fixtureAtlas();
    EXPECT_EQ(atlas.spec().name, "fixture");
    EXPECT_EQ(atlas.spec().path, "resources/ui/fixture");
    EXPECT_EQ(atlas.spec().encoding, uiatlas::AtlasEncoding::Dxt5);
    const auto& regions = atlas.regions();
    // This is fatal because the comparisons below mean little with the wrong set of regions.
    ASSERT_EQ(regions.size(), 12u) << "fx_icon, declared in both fragments alike, is one region";

    // The CTF image is what the engine's reader takes: DXT5, one level, the sheet's size.
    const std::vector<uint8_t> ctf = atlas.ctf();
    const auto image = platform::CtfImage::parse(ctf);
    EXPECT_EQ(image.encoding(), platform::CtfImage::Encoding::Dxt5);
    EXPECT_EQ(image.width(), atlas.sheet().width());
    EXPECT_EQ(image.height(), atlas.sheet().height());
    EXPECT_EQ(image.levels().size(), 1u);

    // The XML reads back to the same rectangles; only the trimmed picture has a frame.
    const auto gpu = testing_render::GpuSession::recording();
    // The bytes go through a string built with an explicit length, so zero bytes inside the image
    // do not cut it short.
    const auto texture = engine::textures::Texture::fromCtfData(
        std::make_shared<base::ByteArray>(std::string(reinterpret_cast<const char*>(ctf.data()), ctf.size())));
    // The atlas gets the texture made from the builder's own CTF bytes, so image and XML are
    // tested together as the engine would load them.
    const auto read = base::make<engine::textures::TextureAtlas>(texture, atlas.xml());
    std::vector<std::string> names;
    for (const auto& r : regions) {
        SCOPED_TRACE(r.name);
        names.push_back(r.name);
        const auto region = read->getRegion(r.name);
        ASSERT_TRUE(region);
        EXPECT_EQ(*region, base::Rectangle(r.x, r.y, r.width, r.height));
        const auto frame = read->getFrame(r.name);
        // The negative offsets say where the kept part sits in the untrimmed picture: 6 pixels
        // from the left and 4 from the top of a 52 x 40 whole. A region without trimming must
        // yield no frame at all, not one equal to its size.
        if (r.name == "fx_trim") {
            ASSERT_TRUE(frame);
            EXPECT_EQ(*frame, base::Rectangle(-6, -4, 52, 40));
        } else {
            EXPECT_FALSE(frame);
        }
    }
    // This compares order as well as content: the engine must list the names in the order in which
    // the builder gives its regions.
    EXPECT_EQ(read->getNames(), names);

    // Boxes lie apart inside the sheet; each has a picture; nothing is drawn between them.
    const platform::BitmapData& sheet = atlas.sheet();
    // One entry for each sheet pixel, row by row: -1 while unclaimed, then the index of the region
    // whose box covers it. The overlap check and the stray pixel count both read this map, so the
    // loop that fills it must come first.
    std::vector<int> owner(std::size_t(sheet.width()) * sheet.height(), -1);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const auto& r = regions[i];
        SCOPED_TRACE(r.name);
        // These two are fatal because a box reaching past the sheet would make the drawn count
        // below cover only part of it.
        ASSERT_LE(r.x + r.width, sheet.width());
        ASSERT_LE(r.y + r.height, sheet.height());
        long drawn = 0;
        for (int y = r.y - AtlasBuilder::kGap; y < r.y + r.height + AtlasBuilder::kGap; ++y) {
            for (int x = r.x - AtlasBuilder::kGap; x < r.x + r.width + AtlasBuilder::kGap; ++x) {
                if (x < 0 || y < 0 || x >= sheet.width() || y >= sheet.height()) continue;
                int& o = owner[std::size_t(y) * sheet.width() + x];
                const bool inside = x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
                if (inside) {
                    // A pixel already claimed belongs to an earlier region, and its index gives
                    // the name for the message.
                    EXPECT_EQ(o, -1) << "overlaps " << (o >= 0 ? regions[std::size_t(o)].name : "");
                    o = int(i);
                    // A pixel counts as drawn when its alpha is not zero, whatever its colour.
                    drawn += (sheet.getPixel32(x, y) >> 24) != 0;
                }
            }
        }
        // More than a twentieth of the box must be drawn, which catches a region that was placed
        // but never painted and still lets thin shapes pass. A 40 x 20 box, for example, needs
        // more than 40 drawn pixels.
        EXPECT_GT(drawn, r.width * r.height / 20);
    }
    for (std::size_t i = 0; i < regions.size(); ++i) {
        for (std::size_t j = i + 1; j < regions.size(); ++j) {
            const auto &a = regions[i], &b = regions[j];
            const int gap = AtlasBuilder::kGap;
            // Two boxes are far enough apart if the gap separates them along one axis; they may
            // overlap along the other, as neighbours on a shelf do. Each pair is visited once, so
            // both directions of both axes are tried.
            EXPECT_TRUE(a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x || a.y + a.height + gap <= b.y ||
                        b.y + b.height + gap <= a.y)
                << a.name << " and " << b.name << " lie closer than the gap";
        }
    }
    long stray = 0;
    // The whole 32-bit value must be zero, so colour left under a zero alpha counts as stray too.
    // Counting first gives one failure for the sheet instead of one for each pixel.
    for (std::size_t p = 0; p < owner.size(); ++p) stray += owner[p] < 0 && sheet.pixels()[p] != 0;
    EXPECT_EQ(stray, 0);

    // The look: every kind in its colours, each box named, Chinese labels in the Chinese font,
    // the frame's border outside its grid, the trimmed icon cut at its left and top edges, a
    // button's caption, a coin on its tile.
    testing_render::expectMatchesGolden(overGrey(sheet), "tests/tools/golden/atlas_fixture.png", 4, 20);
}

TEST(AtlasPacker, PacksTallestFirstThenByNameOntoTheSmallestSquarestSheet)
{
    // The manifest lists the regions as a, c, d, b, which is neither the packing order nor the
    // name order, so the result cannot come right by keeping the input order.
    const auto spec = AtlasManifest::merge({{"a.json", R"({"atlas": "t", "regions": [
        {"name": "a", "size": [10, 20]}, {"name": "c", "size": [10, 20]},
        {"name": "d", "size": [30, 30]}, {"name": "b", "size": [10, 30]}]})"}});
    const AtlasBuilder atlas(spec);
    EXPECT_EQ(atlas.sheet().width(), 64);
    EXPECT_EQ(atlas.sheet().height(), 64);
    std::vector<std::string> placed;
    for (const auto& r : atlas.regions())
        placed.push_back(r.name + "@" + std::to_string(r.x) + "," + std::to_string(r.y));
    // The heights give the order b, d, a, c, with equal heights settled by name. With 2 pixels
    // between boxes, b takes x 0, d starts at 10 + 2 = 12 and a at 12 + 30 + 2 = 44. Then c would
    // need 56 + 10 = 66 of 64 columns, so it opens a shelf at y 30 + 2 = 32. That shelf ends at
    // 52, so a height of 32 would not do. The list itself runs by name, not by packing order.
    EXPECT_EQ(placed, (std::vector<std::string>{"a@44,0", "b@0,0", "c@0,32", "d@12,0"}));

    // The shelf packer alone: a shelf is as high as its tallest item; an item too wide for any sheet
    // is named.
    const auto packed = uiatlas::ShelfPacker::pack({{60, 10}, {60, 30}, {60, 5}}, 128, 64, 2);
    // Two items take 60 + 2 + 60 = 122 of the 128 columns, so the third starts a new shelf. Its y
    // is 30 + 2 = 32, from the taller of the two above it. The check is fatal because the
    // placements are indexed next.
    ASSERT_TRUE(packed.fits);
    EXPECT_EQ(packed.placements[2].y, 32);
    const auto tooWide = uiatlas::ShelfPacker::pack({{10, 10}, {200, 10}}, 128, 128, 2);
    EXPECT_FALSE(tooWide.fits);
    // The misfit is the item's index in the input: 200 is wider than 128, and that item is the
    // second.
    EXPECT_EQ(tooWide.misfit, 1u);
}

TEST(AtlasPacker, RefusesWhatCannotBeBuiltNamingAtlasRegionAndFragments)
{
    // Wraps the given fields in a region x of atlas t, so a case shows only what it is about. The
    // fields must not be empty, since a comma already stands before them.
    const auto region = [](const std::string& fields) {
        return R"({"atlas": "t", "regions": [{"name": "x", )" + fields + "}]}";
    };
    struct Case {
        const char* what;
        std::vector<ManifestFragment> fragments;
        // Every one of these pieces must occur somewhere in the error text; their order and the
        // words around them are free.
        std::vector<std::string> said;
    };
    // Most cases break a single rule. The grid starts at 4 and is 30 wide, so it ends at 34 in a
    // region of 32. The frame is larger than its region but starts at x 2, to the right of the
    // region's left edge, so it does not enclose it. The control character is written as a JSON
    // escape and becomes a tab only once parsed. Cases with two fragments expect both file names,
    // so that whoever reads the error knows where to look.
    const std::vector<Case> cases = {
        {"a region declared differently",
         {{"a.json", region(R"("size": [10, 10])")}, {"b.json", region(R"("size": [10, 12])")}},
         {"atlas t", "region x", "declared differently", "a.json", "b.json"}},
        {"the same region, another label",
         {{"a.json", region(R"("size": [10, 10])")}, {"b.json", region(R"("size": [10, 10], "label": "y")")}},
         {"region x", "a.json", "b.json"}},
        {"a zero size", {{"a.json", region(R"("size": [0, 10])")}}, {"atlas t", "region x has a zero size", "a.json"}},
        {"a side over 2048", {{"a.json", region(R"("size": [4096, 10])")}}, {"region x", "2048"}},
        {"a grid outside its region",
         {{"a.json", region(R"("size": [32, 32], "kind": "frame", "grid": [4, 4, 30, 24])")}},
         {"region x", "grid [4, 4, 30, 24] lies outside its 32 x 32 region"}},
        {"a frame that does not hold its region",
         {{"a.json", region(R"("size": [32, 32], "frame": [2, 0, 40, 40])")}},
         {"region x", "frame [2, 0, 40, 40] does not hold"}},
        {"an unknown field",
         {{"a.json", region(R"("size": [8, 8], "color": "#FFFFFF")")}},
         {"unknown field \"color\""}},
        {"a colour that is no colour", {{"a.json", region(R"("size": [8, 8], "colour": "#12345")")}}, {"#RRGGBB"}},
        {"an unknown kind", {{"a.json", region(R"("size": [8, 8], "kind": "knob")")}}, {"\"kind\""}},
        {"a label placed nowhere known",
         {{"a.json", region(R"("size": [8, 8], "labelAt": "top")")}},
         {"region x", "\"labelAt\" is not \"centre\", \"corner\" or \"sheet\""}},
        {"an unknown shape", {{"a.json", region(R"("size": [8, 8], "shape": "sword")")}}, {"region x", "\"shape\""}},
        {"a caption that is no text", {{"a.json", region(R"("size": [8, 8], "caption": 3)")}}, {"\"caption\""}},
        {"the same region, another shape",
         {{"a.json", region(R"("size": [10, 10], "shape": "coin")")},
          {"b.json", region(R"("size": [10, 10], "shape": "gem")")}},
         {"region x", "a.json", "b.json"}},
        {"a control character in a name",
         {{"a.json", R"({"atlas": "t", "regions": [{"name": "x\ty", "size": [8, 8]}]})"}},
         {"control character"}},
        {"fragments disagreeing on the encoding",
         {{"a.json", R"({"atlas": "t", "encoding": "bgra"})"}, {"b.json", R"({"atlas": "t", "encoding": "dxt5"})"}},
         {"\"encoding\"", "a.json", "b.json"}},
        {"a path leaving its root",
         {{"a.json", R"({"atlas": "t", "path": "../ui/t"})"}},
         {"\"path\"", "no relative path"}},
        {"fragments of two atlases",
         {{"a.json", R"({"atlas": "t", "regions": []})"}, {"b.json", R"({"atlas": "u", "regions": []})"}},
         {"atlas t (a.json)", "atlas u (b.json)"}},
        {"an atlas name that is no file name", {{"a.json", R"({"atlas": "ui/t"})"}}, {"no plain file name"}},
        {"no regions", {{"a.json", R"({"atlas": "t"})"}}, {"atlas t has no regions"}},
        {"no JSON", {{"a.json", "{\"atlas\": "}}, {"a.json", "not JSON"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            AtlasManifest::merge(c.fragments);
            // Reached only when the merge did not throw. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "merged";
        } catch (const ToolError& e) {
            for (const std::string& s : c.said) EXPECT_NE(std::string(e.what()).find(s), std::string::npos) << e.what();
        }
    }
}

TEST(AtlasPacker, RefusesSheetsThatOverflowOrDoNotFitACtfBody)
{
    // Each side of 1500 is within the limit of 2048 for a single region, so the merge passes and
    // the error has to come from packing. Two such squares need more than 3000 pixels in either
    // direction, so r1 fits and r2 is the first that does not.
    std::string three = R"({"atlas": "big", "regions": [)";
    for (const char* name : {"r1", "r2", "r3"})
        three +=
            std::string(name == std::string("r1") ? "" : ",") + R"({"name": ")" + name + R"(", "size": [1500, 1500]})";
    three += "]}";
    try {
        (void)AtlasBuilder(AtlasManifest::merge({{"big.json", three}}));
        ADD_FAILURE() << "packed";
    } catch (const ToolError& e) {
        EXPECT_NE(std::string(e.what()).find("overflow a 2048 x 2048 sheet; region r2"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("big.json"), std::string::npos) << e.what();
    }

    // A full 2048 x 2048 sheet of raw BGRA is more than a CTF body's 24-bit length holds.
    const AtlasBuilder full(AtlasManifest::merge({{"full.json", R"({"atlas": "full", "encoding": "bgra", "regions": [
        {"name": "all", "size": [2048, 2048], "kind": "background", "label": ""}]})"}}));
    EXPECT_THROW(full.ctf(), ToolError);
}

TEST(AtlasPacker, TheBuildChecksWhereItPutsAnAtlas)
{
    // The fields are put in front of the regions, so a text that is not empty must end with its
    // own comma.
    const auto spec = [](const std::string& fields) {
        return AtlasManifest::merge(
            {{"a.json", R"({"atlas": "ui_t", )" + fields + R"("regions": [{"name": "x", "size": [8, 8]}]})"}});
    };
    // A manifest without a path accepts the place the build gives it; one with a path must name
    // the same place. A compiled atlas is the opposite case and is accepted with no place at all.
    EXPECT_NO_THROW(AtlasManifest::checkPlacement(spec(""), std::string("resources/ui/ui_t")));
    EXPECT_NO_THROW(
        AtlasManifest::checkPlacement(spec(R"("path": "resources/ui/ui_t", )"), std::string("resources/ui/ui_t")));
    EXPECT_NO_THROW(AtlasManifest::checkPlacement(spec(R"("compiled": true, )"), std::nullopt));
    // In turn: a path that differs from the build's, a compiled atlas that is given a place, and
    // an atlas that is not compiled and has none.
    const std::vector<std::pair<std::string, std::optional<std::string>>> refused = {
        {R"("path": "resources/ui3/ui_t", )", std::string("resources/ui/ui_t")},
        {R"("compiled": true, )", std::string("resources/ui/ui_t")},
        {"", std::nullopt},
    };
    for (const auto& [fields, path] : refused) {
        SCOPED_TRACE(fields);
        try {
            AtlasManifest::checkPlacement(spec(fields), path);
            ADD_FAILURE() << "accepted";
        } catch (const ToolError& e) {
            EXPECT_NE(std::string(e.what()).find("atlas ui_t"), std::string::npos) << e.what();
        }
    }
}

TEST(AtlasPacker, UpdatesReplaceAndAddRegionsAndKeepTheAtlasProperties)
{
    const auto base = AtlasManifest::merge({
        {"a.json", R"({"atlas": "t", "path": "resources/t/t", "encoding": "bgra",
                      "regions": [{"name": "x", "size": [10, 10]}, {"name": "y", "size": [20, 20], "label": "旧"}]})"},
    });
    // Both update fragments declare y, and alike, so it counts once, as in a merge. It replaces
    // the y of the base as a whole, width and label together, while z is new.
    const auto newer = AtlasManifest::update(
        base,
        std::vector<ManifestFragment>{
            {"u1.json", R"({"atlas": "t", "regions": [{"name": "y", "size": [24, 20], "label": "新"}]})"},
            {"u2.json",
             R"({"atlas": "t", "regions": [{"name": "z", "size": [4, 4]}, {"name": "y", "size": [24, 20], "label": "新"}]})"},
        });
    // Neither update gives a path or an encoding, so both must come from the base.
    EXPECT_EQ(newer.path, "resources/t/t");
    EXPECT_EQ(newer.encoding, uiatlas::AtlasEncoding::Bgra);
    ASSERT_EQ(newer.regions.size(), 3u);
    // The region x, which no update mentions, stays as it was; y keeps its position and z follows
    // it.
    EXPECT_EQ(newer.regions[0].name, "x");
    EXPECT_EQ(newer.regions[1].name, "y");
    EXPECT_EQ(newer.regions[1].width, 24);
    EXPECT_EQ(newer.regions[1].label, "新");
    EXPECT_EQ(newer.regions[2].name, "z");

    // An update may not state the path or the encoding at all: the third entry repeats the base's
    // own path and is still refused. The last entry shows that update regions go through the same
    // size check as those of a merge.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {R"({"atlas": "u", "regions": [{"name": "y", "size": [1, 1]}]})", "not t"},
        {R"({"atlas": "t", "encoding": "dxt5", "regions": [{"name": "y", "size": [1, 1]}]})", "gives \"encoding\""},
        {R"({"atlas": "t", "path": "resources/t/t", "regions": [{"name": "y", "size": [1, 1]}]})", "gives \"path\""},
        {R"({"atlas": "t", "regions": [{"name": "y", "size": [0, 1]}]})", "zero size"},
    };
    for (const auto& [json, said] : refused) {
        SCOPED_TRACE(json);
        try {
            // The base is const, so a refused update cannot change what the next entry starts
            // from.
            AtlasManifest::update(base, std::vector<ManifestFragment>{{"u.json", json}});
            ADD_FAILURE() << "updated";
        } catch (const ToolError& e) {
            EXPECT_NE(std::string(e.what()).find(said), std::string::npos) << e.what();
        }
    }
}

} // namespace
