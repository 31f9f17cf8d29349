// The placeholder clip maker: its clip data passes the clip importer's checks with its own atlas
// image, shows each part on its frames along its line and a caption on every frame; what it
// refuses in a source, it names.
#include "ClipMaker.h"
#include "tools/common/ToolFiles.h"

#include "base/ByteArray.h"
#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "tarvix/TimelineClipImporter.h"
#include "tarvix/XmlElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using clipmaker::ClipMaker;
using tools::ToolError;

namespace {

const char* const kSource = R"({
  "frameRate": 12, "frames": 5, "label": {"at": [4, 90], "size": [80, 20]},
  "parts": [
    {"name": "rw001", "size": [40, 40], "kind": "icon", "frames": [2, 4], "from": [0, 0], "to": [30, 10]},
    {"name": "hk", "size": [20, 20], "label": "击", "scale": [15, -2.5]}
  ]
})";

TEST(ClipMaker, ItsClipDataPassesTheImportersChecks)
{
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
        for (const auto& child : frame->childrenNamed("child")) names += *child->attribute("name") + " ";
        shown.push_back(names);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"hk caption ", "rw001 hk caption ", "rw001 hk caption ",
                                               "rw001 hk caption ", "hk caption "}));
    const auto middle = frames[2]->childrenNamed("child")[0]->firstChild("transform");
    EXPECT_EQ(middle->attribute("tx"), "15");
    EXPECT_EQ(middle->attribute("ty"), "5");
    EXPECT_EQ(middle->attribute("a"), "1");
    const auto scaled = frames[2]->childrenNamed("child")[1]->firstChild("transform");
    EXPECT_EQ(scaled->attribute("a"), "15") << "a part's scale";
    EXPECT_EQ(scaled->attribute("d"), "-2.5");
    const auto labels = objects[0]->firstChild("scenes")->firstChild("scene")->childrenNamed("label");
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[4]->attribute("name"), "strike_5");
    EXPECT_EQ(labels[4]->attribute("frame"), "5");
    std::vector<std::string> regions;
    for (const auto& r : clip.spec().atlas.regions) regions.push_back(r.name);
    EXPECT_EQ(regions,
              (std::vector<std::string>{"hk", "rw001", "strike_1", "strike_2", "strike_3", "strike_4", "strike_5"}));
    EXPECT_EQ(clip.spec().atlas.regions[2].label, "strike 1");
}

TEST(ClipMaker, AnImageNameOfItsOwnIsTheOneTheClipDataNames)
{
    const ClipMaker plain(ClipMaker::read("strike.json", kSource, "strike"));
    EXPECT_EQ(plain.spec().image, "strike");
    EXPECT_EQ(tarvix::XmlElement::parse(plain.clipData())
                  ->firstChild("atlases")
                  ->firstChild("TextureAtlas")
                  ->attribute("imagePath"),
              "strike.png");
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
        {"[1]", "the source is not an object"},
        {R"({"frameRate": 12, "frames": 2, "image": "a/b"})", "\"image\" is no plain name"},
        {R"({"frameRate": 12, "frames": 2, "image": 3})", "\"image\" is not a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            (void)ClipMaker::read("k.json", c.json, "k");
            ADD_FAILURE() << "accepted";
        } catch (const ToolError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_NE(message.find("k.json"), std::string::npos) << message;
        }
    }
    EXPECT_THROW((void)ClipMaker::read("k.json", kSource, "../k"), ToolError);
}

} // namespace
