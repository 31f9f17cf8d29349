// The battle resource set: one item per path, items strictly one after another, three attempts
// per file, an atlas reported once whichever half ends first, atlases of two files shared, and a
// set cleared mid-load silent.
#include "qz/skills/battle/BattleRes.h"
#include "base/ByteArray.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/battle/BattleResItem.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "tarvix/XmlElement.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::skills::battle::BattleRes;
using qz::skills::battle::BattleResItem;
using qz::skills::battle::BattleResNeed;

// Each test starts with an empty set whose completion handler adds one to done, so done shows both
// that the set completed and that it did so no more than once. The tests that load again after
// clear() set a handler again first.
class BattleResTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        res = base::make<BattleRes>();
        res->setOkFunc(BattleRes::OkFunction(res, [this] { ++done; }));
    }

    std::shared_ptr<BattleRes> res;
    int done = 0;
};

// The path alone is the key. Of the four requests, the second and third name a.xml again and
// neither adds an item nor changes its kind, which leaves a.xml as XML and a.ctf as a bitmap: two
// items.
TEST_F(BattleResTest, APathIsOneItemOfTheFirstKindGiven)
{
    res->addRes(BattleResNeed::TYPE_XML, "a.xml");
    res->addRes(BattleResNeed::TYPE_BITMAP, "a.xml");
    res->addRes(BattleResNeed::TYPE_XML, "a.xml");
    res->addRes(BattleResNeed::TYPE_BITMAP, "a.ctf");
    ASSERT_EQ(res->items().size(), 2u);
    EXPECT_EQ(res->getResItem("a.xml")->type, BattleResNeed::TYPE_XML);
    EXPECT_TRUE(res->resurlExist("a.ctf"));
    EXPECT_FALSE(res->resurlExist("b"));
    // The getters answer null for a path that was never added, so a caller has to check the result
    // before using it.
    EXPECT_EQ(res->getAtlas("b"), nullptr);
    EXPECT_EQ(res->getXML("b"), nullptr);
    EXPECT_EQ(res->getBitmapOrCtfdata("b"), nullptr);
}

// With nothing to wait for, the handler runs inside startLoad() itself, before any turn of the
// loop. A caller therefore has to have its handler and its own state ready before it starts the
// load.
TEST_F(BattleResTest, AnEmptySetCompletesAtOnce)
{
    res->startLoad();
    EXPECT_EQ(done, 1);
}

TEST_F(BattleResTest, ItemsLoadOneAfterAnotherInTheOrderAdded)
{
    const auto [xml, ctf] = atlasFiles("icon_7", {{"Face_7_icon"}});
    putContent("clips/a-clipData.xml", "<clipData frameRate=\"12\"/>");
    putContent("clips/a.ctf", ctf);
    putContent("texture/Face/icon/icon_7.xml", xml);
    putContent("texture/Face/icon/icon_7.ctf", ctf);
    res->addRes(BattleResNeed::TYPE_XML, "clips/a-clipData.xml");
    res->addRes(BattleResNeed::TYPE_BITMAP, "clips/a.ctf");
    res->addRes(BattleResNeed::TYPE_ATLAS, "Face/icon/icon_7");

    res->startLoad();
    // The index is noted once straight after startLoad() and then after each turn: 0 at the start,
    // 1 when the XML is in, 2 when the bitmap is in, and still 2 when the atlas completes the set.
    // It stays on the last item and does not run past it.
    std::vector<std::int32_t> indices{res->nowloadingIndex};
    // The limit of six turns makes a stalled load fail the checks below and not hang the test.
    for (int i = 0; i < 6 && !done; ++i) {
        loop->runOnce(0);
        indices.push_back(res->nowloadingIndex);
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(indices, (std::vector<std::int32_t>{0, 1, 2, 2})) << "one item a turn; the atlas's halves together";
    const std::vector<std::string> order{
        "///////战斗资源加载xml/////// load ok clips/a-clipData.xml",
        "///////战斗资源加载bmp/////// load ok clips/a.ctf",
        "///////战斗资源加载atlas xml/////// load ok texture/Face/icon/icon_7.xml",
        "///////战斗资源加载atlas image/////// load ok texture/Face/icon/icon_7.ctf",
    };
    std::vector<std::string> loads;
    // Only the successful loads are kept, and each trace is cut from its first run of slashes, so
    // text in front of that does not affect the comparison.
    for (const auto& t : traces)
        if (t.find("load ok") != std::string::npos) loads.push_back(t.substr(t.find("///////")));
    EXPECT_EQ(loads, order);

    ASSERT_TRUE(res->getXML("clips/a-clipData.xml"));
    EXPECT_EQ(res->getXML("clips/a-clipData.xml")->name(), "clipData");
    ASSERT_TRUE(res->getBitmapOrCtfdata("clips/a.ctf"));
    EXPECT_EQ(res->getBitmapOrCtfdata("clips/a.ctf")->length(), ctf.size());
    // An atlas is added and looked up by its path without folder or extension; the files behind it
    // are texture/Face/icon/icon_7.xml and .ctf.
    ASSERT_TRUE(res->getAtlas("Face/icon/icon_7"));
    EXPECT_TRUE(res->getAtlas("Face/icon/icon_7")->hasTexture("Face_7_icon"));
    EXPECT_EQ(res->getResItem("clips/a.ctf")->state, BattleResItem::STATE_ZERO);
    // Further turns after completion must not call the handler a second time.
    turns();
    EXPECT_EQ(done, 1);
}

TEST_F(BattleResTest, AFileFailingEveryTimeIsReadThreeTimesThenTheSetMovesOn)
{
    putUnreadable("clips/bad.ctf");
    putContent("clips/good.xml", "<a/>");
    res->addRes(BattleResNeed::TYPE_BITMAP, "clips/bad.ctf");
    res->addRes(BattleResNeed::TYPE_XML, "clips/good.xml");
    res->startLoad();
    turns();
    EXPECT_EQ(done, 1);
    // Every attempt leaves its own trace, and the giving up is traced once after the third. The
    // set still completes, so completion does not mean that each item has content: the bad bitmap
    // answers null while the XML after it is there.
    EXPECT_EQ(tracesWith("load failed clips/bad.ctf"), 3);
    EXPECT_EQ(tracesWith("given up clips/bad.ctf"), 1);
    EXPECT_EQ(res->getBitmapOrCtfdata("clips/bad.ctf"), nullptr);
    EXPECT_TRUE(res->getXML("clips/good.xml"));
}

TEST_F(BattleResTest, AMissingOrUnusableFileIsGivenUpAtOnce)
{
    // The element b is never closed, so the file can be read but not parsed.
    putContent("clips/broken.xml", "<a><b></a>");
    res->addRes(BattleResNeed::TYPE_XML, "clips/none.xml");
    res->addRes(BattleResNeed::TYPE_ATLAS, "Face/icon/icon_3");
    res->addRes(BattleResNeed::TYPE_XML, "clips/broken.xml");
    res->addRes(BattleResNeed::TYPE_BITMAP, "../../outside.ctf");
    res->startLoad();
    // The two missing entries are given up within startLoad(), without a turn. Only broken.xml
    // needs one, and the path leading out of the folder is then given up in that same turn, which
    // takes done from 0 to 1.
    EXPECT_EQ(done, 0) << "the broken file is read first";
    loop->runOnce(0);
    EXPECT_EQ(done, 1) << "read once: malformed text is not read again";
    EXPECT_EQ(tracesWith("load failed"), 0);
    // One for each item: the atlas counts once although neither of its halves exists.
    EXPECT_EQ(tracesWith("given up"), 4);
    EXPECT_EQ(res->getXML("clips/broken.xml"), nullptr);
    EXPECT_EQ(res->getAtlas("Face/icon/icon_3"), nullptr);
}

TEST_F(BattleResTest, AnAtlasReportsOnceWhicheverHalfEndsFirst)
{
    const auto [xml, ctf] = atlasFiles("icon_1", {{"Face_1_icon"}});
    struct Case {
        const char* name;
        bool xmlFails, ctfFails;
    };
    for (const Case c :
         {Case{"description fails", true, false}, Case{"image fails", false, true}, Case{"both fail", true, true}}) {
        SCOPED_TRACE(c.name);
        // The folder name differs in each case (Face/x, Face/c, Face/xc), so the files put for one
        // case cannot serve another.
        const std::string base = std::string("Face/") + (c.xmlFails ? "x" : "") + (c.ctfFails ? "c" : "") + "/icon_1";
        c.xmlFails ? putUnreadable("texture/" + base + ".xml") : putContent("texture/" + base + ".xml", xml);
        c.ctfFails ? putUnreadable("texture/" + base + ".ctf") : putContent("texture/" + base + ".ctf", ctf);
        int reports = 0;
        // The set is emptied and given a new handler for each case, because the handler refers to
        // the reports counter of that pass alone.
        res->clear();
        res->setOkFunc(BattleRes::OkFunction(res, [&] { ++reports; }));
        res->addRes(BattleResNeed::TYPE_ATLAS, base);
        res->startLoad();
        turns();
        EXPECT_EQ(reports, 1);
        // One good half is not enough to give an atlas.
        EXPECT_EQ(res->getAtlas(base), nullptr);
    }
}

TEST_F(BattleResTest, AnAtlasOfTwoFilesIsMadeOnceAndAPairNotLoadedGivesNone)
{
    const auto [xml, ctf] = atlasFiles("textTotalDamage", {{"totaldamage"}});
    putContent(BattleRes::resUrlTotalDamageXml(), xml);
    putContent(BattleRes::resUrlTotalDamagePng(), ctf);
    res->addTotalDamageTextResNeed();
    res->addXuanyunResNeed(); // not there
    // Each of the two calls adds a pair, description first and image second, as two separate items
    // and not as one atlas item.
    ASSERT_EQ(res->items().size(), 4u);
    EXPECT_EQ(res->items()[0]->type, BattleResNeed::TYPE_XML);
    EXPECT_EQ(res->items()[1]->type, BattleResNeed::TYPE_BITMAP);
    res->startLoad();
    turns();
    ASSERT_EQ(done, 1);

    const auto atlas = res->getAtlasByPNGXML(BattleRes::resUrlTotalDamagePng(), BattleRes::resUrlTotalDamageXml());
    ASSERT_TRUE(atlas);
    // The second request returns the very same atlas object, so its users share it.
    EXPECT_EQ(res->getAtlasByPNGXML(BattleRes::resUrlTotalDamagePng(), BattleRes::resUrlTotalDamageXml()), atlas);
    EXPECT_TRUE(res->getOneTextureTotalDamage());
    EXPECT_EQ(res->getAtlasByPNGXML(BattleRes::resUrlXuanyunPng(), BattleRes::resUrlXuanyunXml()), nullptr);
    // A mixed pair gives nothing either: here the description is loaded but the image is not.
    EXPECT_EQ(res->getAtlasByPNGXML(BattleRes::resUrlXuanyunPng(), BattleRes::resUrlTotalDamageXml()), nullptr);

    res->clear();
    EXPECT_TRUE(res->items().empty());
    // Clearing drops the atlases already made as well as the items, so the texture is no longer
    // found.
    EXPECT_EQ(res->getOneTextureTotalDamage(), nullptr);
}

TEST_F(BattleResTest, ASetClearedWhileLoadingNeverReports)
{
    const auto [xml, ctf] = atlasFiles("icon_2", {{"Face_2_icon"}});
    putContent("texture/Face/icon/icon_2.xml", xml);
    putContent("texture/Face/icon/icon_2.ctf", ctf);
    putContent("clips/b.xml", "<b/>");
    res->addRes(BattleResNeed::TYPE_ATLAS, "Face/icon/icon_2");
    res->addRes(BattleResNeed::TYPE_XML, "clips/b.xml");
    res->startLoad();
    // The first read has been started but no turn has run yet. What arrives during the turns below
    // belongs to a cleared set and must neither be traced as loaded nor move the set on.
    res->clear();
    turns();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tracesWith("load ok"), 0);
    // An index of -1 means that no item is being loaded.
    EXPECT_EQ(res->nowloadingIndex, -1);

    // Filled and loaded again, it works as new.
    res->setOkFunc(BattleRes::OkFunction(res, [this] { ++done; }));
    res->addRes(BattleResNeed::TYPE_XML, "clips/b.xml");
    res->startLoad();
    turns();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(res->getXML("clips/b.xml"));
}

// Each missing file ends at once, so moving on by a nested call would go 3000 calls deep. The set
// has to step through them in a loop, and it completes within startLoad() with the index on the
// last item, 2999.
TEST_F(BattleResTest, ALongRunOfMissingFilesCompletesWithoutNesting)
{
    for (int i = 0; i < 3000; ++i) res->addRes(BattleResNeed::TYPE_BITMAP, "none/" + std::to_string(i) + ".ctf");
    res->startLoad();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(res->nowloadingIndex, 2999);
}

} // namespace
} // namespace ui_test
