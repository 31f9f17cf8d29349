// The placeholder clip maker: its clip data passes the clip importer's checks with its own atlas
// image, shows each part on its frames along its line, growing and fading as asked, and a caption
// on every frame whose text only the look sheet shows; what it refuses in a source, it names.
#include "ClipMaker.h"
#include "tools/common/ToolFiles.h"

#include "base/ByteArray.h"
#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "tarvix/TimelineClipImporter.h"
#include "tarvix/XmlElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using clipmaker::ClipMaker;
using tools::ToolError;

namespace {

// rw001 is shown on frames 2 to 4 and moves by (30, 10) meanwhile; hk names no frames and so is on
// all five. Several tests below take their expected numbers from this source, so a change here
// changes them too.
const char* const kSource = R"({
  "frameRate": 12, "frames": 5, "label": {"at": [4, 90], "size": [80, 20]},
  "parts": [
    {"name": "rw001", "size": [40, 40], "kind": "icon", "frames": [2, 4], "from": [0, 0], "to": [30, 10]},
    {"name": "hk", "size": [20, 20], "label": "击", "scale": [15, -2.5]}
  ]
})";

TEST(ClipMaker, ItsClipDataPassesTheImportersChecks)
{
    // The third argument is the clip's name: it prefixes the frame captions (strike_1 to strike_5)
    // and, with no "image" field, names the image.
    const ClipMaker clip(ClipMaker::read("strike.json", kSource, "strike"));
    const auto xml = tarvix::XmlElement::parse(clip.clipData());
    const std::vector<std::uint8_t> ctf = clip.ctf();
    const auto image = std::make_shared<base::ByteArray>(ctf.data(), ctf.size());
    const auto replace = base::Value::object({{"hk", base::make<engine::display::Sprite>()}});
    EXPECT_NO_THROW(tarvix::TimelineClipImporter::checkClipData(*xml, {image}, replace));

    EXPECT_EQ(xml->attribute("frameRate"), "12");
    const auto objects = xml->firstChild("objects")->childrenNamed("object");
    ASSERT_FALSE(objects.empty());
    EXPECT_EQ(objects[0]->attribute("type"), "movie clip");
    EXPECT_EQ(objects[1]->attribute("type"), "sprite") << "a part is a sprite the players may replace";
    EXPECT_EQ(objects[1]->attribute("name"), "rw001");
    const auto frames = objects[0]->firstChild("frames")->childrenNamed("frame");
    ASSERT_EQ(frames.size(), 5u);
    std::vector<std::string> shown;
    for (const auto& frame : frames) {
        std::string names;
        // Names are joined in child order, each followed by a space, so the comparison below also
        // fixes that order: rw001 before hk as in the source, the caption last.
        for (const auto& child : frame->childrenNamed("child")) names += *child->attribute("name") + " ";
        shown.push_back(names);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"hk caption ", "rw001 hk caption ", "rw001 hk caption ",
                                               "rw001 hk caption ", "hk caption "}));
    // Index 2 is frame 3, half way from frame 2 to 4: (3 - 2) / (4 - 2) = 0.5, which gives 0.5 *
    // 30 = 15 and 0.5 * 10 = 5. Without a "scale" the part keeps 1.
    const auto middle = frames[2]->childrenNamed("child")[0]->firstChild("transform");
    EXPECT_EQ(middle->attribute("tx"), "15");
    EXPECT_EQ(middle->attribute("ty"), "5");
    EXPECT_EQ(middle->attribute("a"), "1");
    // Child 1 is hk, which follows rw001 on this frame. The minus sign of its vertical scale must
    // survive into the transform.
    const auto scaled = frames[2]->childrenNamed("child")[1]->firstChild("transform");
    EXPECT_EQ(scaled->attribute("a"), "15") << "a part's scale";
    EXPECT_EQ(scaled->attribute("d"), "-2.5");
    // There is one scene label per frame, numbered from 1, while the vector counts from 0:
    // labels[4] is strike_5 on frame 5.
    const auto labels = objects[0]->firstChild("scenes")->firstChild("scene")->childrenNamed("label");
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[4]->attribute("name"), "strike_5");
    EXPECT_EQ(labels[4]->attribute("frame"), "5");
    std::vector<std::string> regions;
    for (const auto& r : clip.spec().atlas.regions) regions.push_back(r.name);
    // The regions come sorted by name, not in source order: hk stands before rw001, though the
    // source lists it second. The first caption is therefore region 2, which the next test relies
    // on too.
    EXPECT_EQ(regions,
              (std::vector<std::string>{"hk", "rw001", "strike_1", "strike_2", "strike_3", "strike_4", "strike_5"}));
    EXPECT_EQ(clip.spec().atlas.regions[2].label, "strike 1");
}

// The caption "KEY N" of a frame is on the look sheet and nowhere in the image the game loads: the
// frame's caption picture is clear.
TEST(ClipMaker, TheFramesCaptionsAreOnTheLookSheetOnly)
{
    const ClipMaker clip(ClipMaker::read("strike.json", kSource, "strike"));
    const auto xml = tarvix::XmlElement::parse(clip.clipData());
    const auto caption = clip.spec().atlas.regions[2];
    ASSERT_EQ(caption.name, "strike_1");
    const auto subTextures = xml->firstChild("atlases")->firstChild("TextureAtlas")->childrenNamed("SubTexture");
    // The region list and the XML must agree on index 2, or the rectangle measured below would
    // join the size of one picture to the place of another.
    ASSERT_EQ(subTextures.at(2)->attribute("name"), "strike_1");
    const int x = std::stoi(*subTextures[2]->attribute("x")), y = std::stoi(*subTextures[2]->attribute("y"));
    // Counts the pixels of the caption's rectangle whose alpha, the top byte, is not 0. The same
    // rectangle serves for both sheets, which takes for granted that they share one layout.
    const auto inked = [&](const platform::BitmapData& sheet) {
        int n = 0;
        for (int j = y; j < y + caption.height; ++j) {
            for (int i = x; i < x + caption.width; ++i) n += (sheet.getPixel32(i, j) >> 24) != 0;
        }
        return n;
    };
    const uiatlas::AtlasBuilder atlas(clip.spec().atlas);
    EXPECT_EQ(inked(atlas.sheet()), 0) << "the image the game loads";
    EXPECT_GT(inked(clip.lookSheet()), 0) << "the look sheet";
}

// "scaleTo" grows a part about its centre over its frames; "alpha" fades it.
TEST(ClipMaker, APartGrowsAboutItsCentreAndFadesOverItsFrames)
{
    // burst starts at frame 2 and has no "to", so its position changes only because of the growth;
    // still names no frames, scale or fade.
    const ClipMaker clip(ClipMaker::read("hit.json", R"({"frameRate": 12, "frames": 4, "parts": [
        {"name": "burst", "size": [40, 20], "kind": "caption", "shape": "burst", "labelAt": "sheet",
         "frames": [2, 4], "from": [10, 10], "scale": [1, 2], "scaleTo": [3, 4], "alpha": [1, 0]},
        {"name": "still", "size": [8, 8]}]})",
                                         "hit"));
    const auto xml = tarvix::XmlElement::parse(clip.clipData());
    const auto frames =
        xml->firstChild("objects")->childrenNamed("object")[0]->firstChild("frames")->childrenNamed("frame");
    ASSERT_EQ(frames.size(), 4u);
    // frame is an index from 0, one below the clip's own frame number. An alpha of nullopt means
    // that the child must have no alpha element at all.
    struct Expected {
        std::size_t frame;
        const char *a, *d, *tx, *ty;
        std::optional<std::string> alpha;
    };
    // At half way the scale is 1 + 0.5 * (3 - 1) = 2 across and 2 + 0.5 * (4 - 2) = 3 down. The 40
    // by 20 picture has then grown by 40 and 20 pixels since its first frame, so its position goes
    // back by half of each: 10 - 20 = -10 and 10 - 10 = 0. At the end it has grown by 80 and 40,
    // hence -30 and -10.
    const Expected expected[] = {
        {1, "1", "2", "10", "10", std::nullopt}, // the first of its frames: as given, opaque
        {2, "2", "3", "-10", "0", "0.5"},        // half way: 40 and 20 px more, its centre kept
        {3, "3", "4", "-30", "-10", "0"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.frame);
        const auto child = frames[e.frame]->childrenNamed("child")[0];
        ASSERT_EQ(child->attribute("name"), "burst");
        const auto t = child->firstChild("transform");
        EXPECT_EQ(t->attribute("a"), e.a);
        EXPECT_EQ(t->attribute("d"), e.d);
        EXPECT_EQ(t->attribute("tx"), e.tx);
        EXPECT_EQ(t->attribute("ty"), e.ty);
        const auto alpha = child->firstChild("alpha");
        EXPECT_EQ(alpha ? std::optional<std::string>(alpha->text()) : std::nullopt, e.alpha);
    }
    // burst is not on the first frame, so still is the first child there.
    EXPECT_EQ(frames[0]->childrenNamed("child")[0]->attribute("name"), "still");
    EXPECT_FALSE(frames[0]->childrenNamed("child")[0]->firstChild("alpha")) << "an opaque part writes no alpha";
    const std::vector<std::uint8_t> ctf = clip.ctf();
    EXPECT_NO_THROW(tarvix::TimelineClipImporter::checkClipData(
        *xml, {std::make_shared<base::ByteArray>(ctf.data(), ctf.size())}, base::Value::object()));
}

TEST(ClipMaker, AnImageNameOfItsOwnIsTheOneTheClipDataNames)
{
    // Without an "image" field the clip's name is taken. The spec holds the name alone; the clip
    // data adds ".png".
    const ClipMaker plain(ClipMaker::read("strike.json", kSource, "strike"));
    EXPECT_EQ(plain.spec().image, "strike");
    EXPECT_EQ(tarvix::XmlElement::parse(plain.clipData())
                  ->firstChild("atlases")
                  ->firstChild("TextureAtlas")
                  ->attribute("imagePath"),
              "strike.png");
    // The "image" field wins over the clip's name, intro. The source has no "parts", which is
    // accepted as well.
    const ClipMaker named(
        ClipMaker::read("intro.json", R"({"frameRate": 12, "frames": 2, "image": "intro-atlas0"})", "intro"));
    EXPECT_EQ(named.spec().image, "intro-atlas0");
    EXPECT_EQ(tarvix::XmlElement::parse(named.clipData())
                  ->firstChild("atlases")
                  ->firstChild("TextureAtlas")
                  ->attribute("imagePath"),
              "intro-atlas0.png");
}

TEST(ClipMaker, RefusesWhatItCannotMakeAndNamesIt)
{
    struct Case {
        const char* json;
        const char* message;
    };
    // Some refusals depend on the clip around the part: frames [2, 3] runs past a clip of 2
    // frames, and k_2 is refused because the clip is called k, whose second frame has a caption of
    // that name.
    const Case cases[] = {
        {R"({"frameRate": 12})", "\"frames\" is not a number"},
        {R"({"frameRate": 0, "frames": 2})", "\"frameRate\" is not above 0"},
        {R"({"frameRate": 12, "frames": 0})", "\"frames\" is not from 1 to 1000"},
        {R"({"frameRate": 12, "frames": 2, "speed": 1})", "unknown field \"speed\""},
        {R"({"frameRate": 12, "frames": 2, "parts": [{"name": "a", "size": [8, 8], "frames": [2, 3]}]})",
         "part a: \"frames\" is not a range of frames of the clip"},
        {R"({"frameRate": 12, "frames": 2, "parts": [{"name": "a", "size": [8, 8]}, {"name": "a", "size": [8, 8]}]})",
         "part a: named twice"},
        {R"({"frameRate": 12, "frames": 2, "parts": [{"name": "k_2", "size": [8, 8]}]})",
         "part k_2: named like a frame's caption"},
        {R"({"frameRate": 12, "frames": 2, "parts": [{"name": "a", "size": [0, 8]}]})", "region a has a zero size"},
        {R"({"frameRate": 12, "frames": 2, "parts": [{"name": "a", "size": [8, 8], "spin": 1}]})",
         "part a: unknown field \"spin\""},
        {R"({"frameRate": 12, "frames": 2, "parts": [{"name": "a", "size": [8, 8], "scale": [0, 1]}]})",
         "part a: \"scale\" has a zero"},
        {R"({"frameRate": 12, "frames": 2, "parts": [{"name": "a", "size": [8, 8], "scaleTo": [2, 0]}]})",
         "part a: \"scaleTo\" has a zero"},
        {R"({"frameRate": 12, "frames": 2, "parts": [{"name": "a", "size": [8, 8], "scaleTo": 2}]})",
         "part a: \"scaleTo\" is not a list of 2 numbers"},
        {R"({"frameRate": 12, "frames": 2, "parts": [{"name": "a", "size": [8, 8], "alpha": [1, 1.5]}]})",
         "part a: \"alpha\" is not from 0 to 1"},
        {R"({"frameRate": 12, "frames": 2, "parts": [{"name": "a", "size": [8, 8], "alpha": [-0.1, 1]}]})",
         "part a: \"alpha\" is not from 0 to 1"},
        {R"({"frameRate": 12, "frames": 2, "parts": [{"name": "a", "size": [8, 8], "alpha": ["x", 1]}]})",
         "part a: \"alpha\" is not a number"},
        {R"({"frameRate": 12, "frames": 2, "parts": [{"name": "a", "size": [8, 8], "shape": "cloud"}]})",
         "region a: \"shape\" is not one of the shapes"},
        {"[1]", "the source is not an object"},
        {R"({"frameRate": 12, "frames": 2, "image": "a/b"})", "\"image\" is no plain name"},
        {R"({"frameRate": 12, "frames": 2, "image": 3})", "\"image\" is not a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // EXPECT_THROW alone would not look at the text. ADD_FAILURE lets the loop go on to the
        // next source, while an exception of another type leaves the loop and fails the test.
        try {
            (void)ClipMaker::read("k.json", c.json, "k");
            ADD_FAILURE() << "accepted";
        } catch (const ToolError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_NE(message.find("k.json"), std::string::npos) << message;
        }
    }
    // The source is the good one from above, so the refusal can only be due to the clip name,
    // which holds a path.
    EXPECT_THROW((void)ClipMaker::read("k.json", kSource, "../k"), ToolError);
}

} // namespace
