// Every clip the content build makes imports with its own image as the battle loads it (a clip of
// every full-screen single-target key, three of every group key, the introduction with its
// "-atlas0" image), and the battle's caption atlases hold the pictures the skills ask for (the name
// of every wrapped skill).
#include "base/ByteArray.h"
#include "base/Value.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "qz/skills/buffSkills/BuffSkillTable.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/fullScreenSkills/dan/DanSkills.h"
#include "qz/skills/fullScreenSkills/qun/QunSkills.h"
#include "qz/skills/smartSkills/SmartSkillTable.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/TimelineClipImporter.h"
#include "tarvix/XmlElement.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::skills::battle::BattleRes;
using qz::skills::battle::BattleResNeed;

// Gathers every clip pair that the battle content puts on disk, checks that set of keys against
// the one worked out from the skill tables, and then loads and imports each clip. One BattleRes
// serves the whole run: files are requested with addRes, startLoad sets them going, turns lets the
// loads advance, and only then are the results read. The clips and the skill captions come in the
// first load, the showdown's bar atlas in a second and the interface effects' replacement atlases
// in a third. The keys found on disk drive both the requests and the later checks, so a clip that
// no table names is still imported.
class ContentClipsTest : public SkillFixture {};

// The image of a clip: KEY.ctf, or the introduction's of its own name.
std::string imageOf(const std::string& key)
{
    // "resources/skills/fullscreen_common/Skill_fullscreen_common" becomes that key plus
    // "-atlas0.ctf", while "resources/effects/uieffects/baoji" just gains ".ctf". The request and
    // the later lookup both go through here, so the two paths agree.
    return key.find("/fullscreen_common/") != std::string::npos ? key + "-atlas0.ctf" : key + ".ctf";
}

TEST_F(ContentClipsTest, EveryClipBuiltImports)
{
    namespace fs = std::filesystem;
    putBattleContent();
    // The folder above "resources", so that paths taken relative to it start with "resources/"
    // just like the expected keys.
    const fs::path root = tmp / "storage" / "quillframe";
    const auto res = base::make<BattleRes>();
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(root / "resources")) {
        const std::string name = entry.path().filename().string();
        const std::string ending = "-clipData.xml";
        // The size test comes first because the subtraction after it would wrap round for a name
        // shorter than the ending. It also drops a file whose whole name is the ending, which
        // would leave an empty key. "baoji-clipData.xml" has 18 characters and the ending 13, so
        // the comparison starts at 5.
        if (name.size() <= ending.size() || name.compare(name.size() - ending.size(), ending.size(), ending) != 0)
            continue;
        // Its pair is requested near the end of the test and read there as an atlas.
        if (name == "biping-clipData.xml") continue; // the showdown's bar atlas, read as a clip's pair
        // generic_string gives forward slashes on every platform, which the expected keys use too.
        const std::string xml = fs::relative(entry.path(), root).generic_string();
        const std::string key = xml.substr(0, xml.size() - ending.size());
        res->addRes(BattleResNeed::TYPE_XML, xml);
        res->addRes(BattleResNeed::TYPE_BITMAP, imageOf(key));
        keys.insert(key);
    }
    // The clips listed by hand; the loops below add those that the tables name. Being a set, it
    // takes a key shared by several rows, or listed here as well, only once.
    std::set<std::string> expected{"resources/effects/uieffects/baoji",
                                   "resources/effects/uieffects/gedang",
                                   "resources/effects/uieffects/shanbi",
                                   "resources/skills/buffskills/placeholder",
                                   "resources/skills/buffskills/xuanyun",
                                   "resources/skills/smartskills/placeholder",
                                   "resources/skills/danskills/placeholder",
                                   "resources/skills/qunskills/placeholder_effect",
                                   "resources/skills/qunskills/placeholder_cycle",
                                   "resources/skills/qunskills/placeholder_hit",
                                   "resources/skills/biping/bipingqian",
                                   "resources/skills/biping/luobai",
                                   "resources/skills/biping/pingmo",
                                   "resources/skills/biping/pingxue",
                                   "resources/skills/biping/roleenemy",
                                   "resources/skills/biping/bg",
                                   "resources/skills/smartskills/pugong",
                                   "resources/effects/uieffects/fanji",
                                   "resources/effects/uieffects/juesha",
                                   "resources/effects/uieffects/lianji",
                                   "resources/effects/uieffects/fanzheng",
                                   "resources/skills/buffskills/guwu",
                                   "resources/skills/buffskills/niepan",
                                   "resources/skills/fullscreen_common/Skill_fullscreen_common"};
    for (const auto& row : qz::skills::fullScreenSkills::dan::fullScreenDanRows()) {
        expected.insert("resources/skills/danskills/" + row.resKey);
    }
    // A group key stands for three clips, so a resKey of "x" adds "x_effect", "x_cycle" and
    // "x_hit".
    for (const auto& row : qz::skills::fullScreenSkills::qun::fullScreenQunRows()) {
        for (const char* clip : {"_effect", "_cycle", "_hit"})
            expected.insert("resources/skills/qunskills/" + row.resKey + clip);
    }
    expected.insert("resources/skills/smartskills/smartcommon");
    for (const auto& row : qz::skills::buffSkills::buffSkillRows()) {
        expected.insert("resources/skills/buffskills/" + std::string(row.buffResKey));
    }
    for (const auto& row : qz::skills::smartSkills::smartSkillRows()) {
        expected.insert("resources/skills/smartskills/" + std::string(row.reskey));
    }
    // Effect keys run from 1 up to and including KEY_COUNT.
    for (int key = 1; key <= qz::skills::effects::EffectFactory::KEY_COUNT; ++key) {
        expected.insert("resources/effects/uieffects/" + qz::skills::effects::EffectFactory::getEffectName(key));
    }
    // Equality works both ways: a table row without a clip on disk fails, and so does a clip that
    // no row or listed name accounts for. The test goes on after a mismatch and still imports what
    // it found.
    EXPECT_EQ(keys, expected) << "the battle's clips and one for each keyed interface effect";
    res->addRes(BattleResNeed::TYPE_XML, "resources/skills/smartskillnames/smartskillnames.xml");
    res->addRes(BattleResNeed::TYPE_BITMAP, "resources/skills/smartskillnames/smartskillnames.ctf");
    res->addTotalDamageTextResNeed();
    int done = 0;
    // The callback only counts, so the check below shows both that the load finished and that it
    // reported this once.
    res->setOkFunc(BattleRes::OkFunction(res, [&] { ++done; }));
    res->startLoad();
    // Two files for each key, with 20 turns over for the captions and the total damage text: 50
    // keys would give 120 turns.
    turns(2 * int(keys.size()) + 20); // a file a turn
    // Stops the test here if the load is not done, since everything below reads its results.
    ASSERT_EQ(done, 1);

    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const auto xml = res->getXML(key + "-clipData.xml");
        const auto image = res->getBitmapOrCtfdata(imageOf(key));
        ASSERT_TRUE(xml);
        ASSERT_TRUE(image);
        std::shared_ptr<tarvix::ConvertedMovieClip> clip;
        // Has to stop the test on a throw, because clip would still be null in the lines that
        // follow.
        ASSERT_NO_THROW(clip =
                            tarvix::TimelineClipImporter::importFromXMLReplace(*xml, {image}, true, nullptr, nullptr));
        EXPECT_GE(clip->totalFrames(), 4u) << "phase clips loop, so each has two frames or more";
        EXPECT_DOUBLE_EQ(clip->frameRate, key == "resources/skills/danskills/jorveth" ? 15 : 12);
        // Several rows may share a reskey, so the loop checks each match instead of ending at the
        // first. A row with a tfStartFrame of 12 needs a clip of at least 22 frames.
        for (const auto& row : qz::skills::smartSkills::smartSkillRows()) {
            if (key == "resources/skills/smartskills/" + std::string(row.reskey)) {
                EXPECT_GE(clip->totalFrames(), std::uint32_t(row.tfStartFrame + 10)) << "the number shows to its end";
            }
        }
        // The label is the last part of the key plus the frame count:
        // "resources/effects/uieffects/baoji" with 20 frames gives "baoji_20". Going to it by name
        // throws if the clip has no such label.
        const std::string last = key.substr(key.rfind('/') + 1) + "_" + std::to_string(clip->totalFrames());
        EXPECT_NO_THROW(clip->gotoAndStop(base::Value(last))) << "each frame labelled with its key and number";
        clip->dispose();
    }
    // The image path goes first and the XML second, the reverse of the order in which they were
    // requested.
    const auto captions = res->getAtlasByPNGXML("resources/skills/smartskillnames/smartskillnames.ctf",
                                                "resources/skills/smartskillnames/smartskillnames.xml");
    ASSERT_TRUE(captions);
    for (const char* name : {"baoji", "gedang", "shanbi"}) EXPECT_TRUE(captions->hasTexture(name)) << name;
    for (const auto& row : qz::skills::smartSkills::smartSkillRows()) {
        // The row with id 0 is exempt from having a caption.
        if (row.id != 0) {
            EXPECT_TRUE(captions->hasTexture(std::string(row.reskey))) << "the name of " << row.reskey;
        }
    }
    // Adds to the same BattleRes after its first load; a new startLoad is needed to fetch these
    // two files.
    res->addRes(BattleResNeed::TYPE_XML, "resources/skills/biping/biping-clipData.xml");
    res->addRes(BattleResNeed::TYPE_BITMAP, "resources/skills/biping/biping.ctf");
    res->startLoad();
    turns(4);
    const auto bars =
        res->getAtlasByPNGXML("resources/skills/biping/biping.ctf", "resources/skills/biping/biping-clipData.xml");
    ASSERT_TRUE(bars);
    for (const char* name : {"red", "blue", "grey"}) EXPECT_TRUE(bars->hasTexture(name)) << name;
    // Comes from the total damage request made before the first load.
    EXPECT_TRUE(res->getOneTextureTotalDamage());

    // The interface effects' replacement atlases beside their clips.
    const std::map<std::string, std::vector<std::string>> replacements{
        {"roundnum", {"yi", "er", "san"}},
        {"qianghua_params", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "chenggong", "baoji"}},
        {"caiquan_replace", {"jian", "quan", "zhang", "shu", "ping", "ying"}}};
    const std::string ui = "resources/effects/uieffects/";
    // All six files are requested before the single startLoad; the lookups need a loop of their
    // own after the turns. Eight turns leave two to spare at a file a turn.
    for (const auto& [atlas, names] : replacements) {
        res->addRes(BattleResNeed::TYPE_BITMAP, ui + atlas + ".ctf");
        res->addRes(BattleResNeed::TYPE_XML, ui + atlas + ".xml");
    }
    res->startLoad();
    turns(8);
    for (const auto& [atlas, names] : replacements) {
        const auto pictures = res->getAtlasByPNGXML(ui + atlas + ".ctf", ui + atlas + ".xml");
        ASSERT_TRUE(pictures) << atlas;
        for (const std::string& name : names) EXPECT_TRUE(pictures->hasTexture(name)) << atlas << " " << name;
    }
    // Kept for last, as each lookup above reads from res.
    res->clear();
}

} // namespace
} // namespace ui_test
