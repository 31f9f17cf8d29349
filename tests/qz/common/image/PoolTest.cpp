// Per-id pictures and their texture pools: one load per picture file and pool, one file at a
// time, completion when a pool runs out of work, release and failure.
#include "PictureFixture.h"

#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "platform/gpu/Texture3D.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/common/image/ResTexturePoolItem.h"
#include "qz/common/image/ResTexturePoolNeed.h"

#include <filesystem>

using namespace qz::common::image;

namespace {

// Stores the pictures and tables that the pool tests load. Skills 21010001 to 21010005 have
// complete files, while of the two FuZhu records only 24000001 has any, which leaves 24000002 as
// the case of a known item with missing files.
class Pools : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        // Five skills, each with its picture and name picture in one file.
        std::string entries;
        // The two regions of each file differ in size, 40 x 36 against 60 x 16, so a test can tell
        // from a loaded picture's size which region it shows. The name region starts at y 40,
        // below the icon, so the two do not overlap.
        for (int i = 1; i <= 5; ++i) {
            const std::string id = std::to_string(21010000 + i);
            if (!entries.empty()) entries += ",";
            entries += "\"" + id + "\": {\"icon\": {\"texture\": \"icon_" + id +
                       "\"}, \"iconName\": {\"texture\": \"name_" + id + "\"}}";
            putPicture("Skill/Skill_" + id,
                       {{"icon_" + id, 0, 0, 40, 36, 0xFFC04040}, {"name_" + id, 0, 40, 60, 16, 0xFF4040C0}});
        }
        // Record 21010002 is compressed and the other four are plain, so the pictures depend on
        // both forms being read.
        putTable("Skill", "{\"compress\": [\"21010002\"], \"entries\": {" + entries + "}}");
        putTable("FuZhu", R"({"entries": {"24000001": {"icon": {"texture": "fz"}, "iconName": {"texture": "fz_name"}},
                                           "24000002": {"icon": {"texture": "fz"}}}})");
        putPicture("FuZhu/FuZhu_24000001", {{"fz", 0, 0, 50, 50, 0xFF40C040}, {"fz_name", 0, 50, 64, 12, 0xFFC0C040}});
    }

    std::int32_t openPool()
    {
        return ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc([this] { ++completions; }));
    }

    // One counter serves every pool a test opens through openPool, so the expected values add up
    // over the pools of that test.
    int completions = 0;
};

TEST_F(Pools, TwentyPicturesOfFiveFilesLoadFiveTimesAndCompleteOnce)
{
    const std::int32_t pool = openPool();
    std::vector<std::shared_ptr<ResTextureImageBase>> pictures;
    // Even rounds make icons and odd rounds make name pictures of the same five skills, so each
    // file is asked for four times. All twenty requests are made before the loop runs.
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i <= 5; ++i) {
            if (round % 2)
                pictures.push_back(RISkillName::create(21010000 + i, pool));
            else
                pictures.push_back(RISkillIcon::create(21010000 + i, pool));
        }
    }
    EXPECT_EQ(loadsStarted(), 1) << "one file at a time";
    EXPECT_EQ(pictures[0]->width(), 100) << "predicted until shown";
    settle();
    EXPECT_EQ(loadsStarted(), 5);
    EXPECT_EQ(completions, 1);
    // In the order first asked for.
    std::vector<std::string> order;
    for (const auto& t : traces) {
        const auto at = t.find("LoadComplete png/ctf:");
        // The prefix "LoadComplete png/ctf:" is 21 characters long, so what remains of the trace
        // line is the file path.
        if (at != std::string::npos) order.push_back(t.substr(at + 21));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Skill/Skill_21010001", "Skill/Skill_21010002", "Skill/Skill_21010003",
                                               "Skill/Skill_21010004", "Skill/Skill_21010005"}));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(pictures[i]->atlasExist());
        // Recovers the round from the index: picture 7 gives 7 / 5 = 1, an odd round, so it is a
        // name picture and must measure 60 x 16.
        const bool name = (i / 5) % 2;
        EXPECT_EQ(pictures[i]->width(), name ? 60 : 40);
        EXPECT_EQ(pictures[i]->height(), name ? 16 : 36);
        EXPECT_TRUE(pictures[i]->isFlattened());
    }
    // Pictures of the same file share one atlas.
    EXPECT_EQ(pictures[0]->atlas(), pictures[5]->atlas());
    EXPECT_NE(pictures[0]->atlas(), pictures[1]->atlas());

    // A picture made later in the same pool is shown at once, without a load; the pool that ran
    // out of work again calls its completion again.
    auto late = RISkillIcon::create(21010003, pool);
    EXPECT_TRUE(late->atlasExist());
    EXPECT_EQ(loadsStarted(), 5);
    // The loop has not run again since the late picture was made, so the count still stands at 1.
    EXPECT_EQ(completions, 1);
}

TEST_F(Pools, PictureAndNamePictureShareOneLoad)
{
    const std::int32_t pool = openPool();
    auto icon = RIItemIcon::create(24000001, pool);
    auto name = RIItemName::create(24000001, pool);
    auto again = RIItemIcon::create(24000001, pool);
    settle();
    EXPECT_EQ(loadsStarted(), 1);
    // The description is read once too, not only the load started once, although three pictures
    // want the file.
    EXPECT_EQ(countTraces("xml load complete: FuZhu/FuZhu_24000001"), 1);
    ASSERT_TRUE(icon->atlasExist() && name->atlasExist() && again->atlasExist());
    EXPECT_EQ(icon->width(), 50);
    EXPECT_EQ(name->width(), 64);
    EXPECT_EQ(icon->image()->texture()->root(), name->image()->texture()->root());
}

TEST_F(Pools, StackIndexes)
{
    auto& pools = ResTexturePool::getInstance();
    // Pool 0 is there without anyone adding it, so the first added pool gets index 1.
    EXPECT_EQ(pools.currentPool()->index(), 0);
    EXPECT_EQ(pools.addOnePool(), 1);
    EXPECT_EQ(pools.addOnePool(), 2);
    EXPECT_EQ(pools.addOnePool(), 3);
    pools.releaseOnePool(2);
    EXPECT_EQ(pools.addOnePool(), 4) << "indexes are never given twice";
    // A copy of the list, taken while pools 0, 1, 3 and 4 are open, to show that the two calls
    // below change nothing.
    const auto before = pools.pools();
    pools.releaseOnePool(0);
    pools.releaseOnePool(99);
    EXPECT_EQ(pools.pools(), before) << "pool 0 and unknown indexes are left alone";

    pools.releaseOnePool(4);
    // Pool 2 went earlier and pool 4 just now, so the current pool falls back to 3, the last one
    // still open.
    EXPECT_EQ(pools.currentPool()->index(), 3);
    // A picture made with a released index joins the current pool; one with -1 too.
    auto a = RIItemIcon::create(24000001, 4);
    auto b = RIItemIcon::create(24000001, -1);
    EXPECT_NE(pools.currentPool()->getNeed("FuZhu/FuZhu_24000001"), nullptr);
    // Needs are kept by file path. Both pictures landed on the same need, and both still wait
    // because the loop has not run.
    EXPECT_EQ(pools.currentPool()->getNeed("FuZhu/FuZhu_24000001")->waitingCount(), 2u);

    try {
        ResTexturePool outside;
        ADD_FAILURE() << "made outside getInstance";
    } catch (const base::Error& e) {
        EXPECT_STREQ(e.what(), "please use ResTexturePool.getInstance() instead!");
    }
}

TEST_F(Pools, ReleaseDisposesAtlasesAndDropsLoadsStillRunning)
{
    // Loaded, then released: the atlas's GPU texture is freed.
    const std::int32_t first = openPool();
    auto shown = RIItemIcon::create(24000001, first);
    settle();
    ASSERT_TRUE(shown->atlasExist());
    // The GPU texture is fetched before the release, so that its state can still be checked after
    // the pool has let go of the atlas.
    const auto gpuTexture = shown->image()->texture()->base();
    ASSERT_TRUE(gpuTexture && !gpuTexture->disposed());
    ResTexturePool::getInstance().releaseOnePool(first);
    EXPECT_TRUE(gpuTexture->disposed());

    // Released while its load runs: nothing is made, nothing is kept, nobody is called.
    const std::size_t resources = gpu->device()->liveResources();
    // The resource count above was taken after the first pool's release, so anything the second
    // pool left behind would show as a difference.
    const std::int32_t second = openPool();
    auto pending = RISkillIcon::create(21010001, second);
    auto queued = RISkillIcon::create(21010002, second);
    // At this point the first skill's file is loading and the second is queued behind it. The
    // release has to cover both, and the file reads that report during settle must find nobody to
    // serve.
    ResTexturePool::getInstance().releaseOnePool(second);
    settle();
    EXPECT_FALSE(pending->atlasExist());
    EXPECT_FALSE(queued->atlasExist());
    EXPECT_EQ(completions, 1) << "only the first pool's completion";
    EXPECT_EQ(gpu->device()->liveResources(), resources);
    // The first pool's own load was a FuZhu file, so it does not match this text.
    EXPECT_EQ(countTraces("LoadComplete png/ctf:Skill"), 0);
}

TEST_F(Pools, FailedFilesAreTriedThriceThenTheirPicturesStayEmpty)
{
    // A folder where the description should be: unreadable, three tries.
    std::filesystem::remove(tmp / "storage/quillframe/texture/Skill/Skill_21010001.xml");
    // The set-up wrote a regular file at this path, which had to be removed before a folder could
    // take its place.
    std::filesystem::create_directories(tmp / "storage/quillframe/texture/Skill/Skill_21010001.xml");
    const std::int32_t pool = openPool();
    auto broken = RISkillIcon::create(21010001, pool);
    auto brokenName = RISkillName::create(21010001, pool);
    auto missing = RIItemIcon::create(24000002, pool); // no files at all
    auto fine = RISkillIcon::create(21010002, pool);
    settle();
    // The tries are counted per file: two pictures wait for this one, yet there are three failures
    // and not six.
    EXPECT_EQ(countTraces("load failed: texture/Skill/Skill_21010001.xml"), 3);
    EXPECT_FALSE(broken->atlasExist());
    EXPECT_FALSE(brokenName->atlasExist());
    EXPECT_FALSE(missing->atlasExist());
    EXPECT_TRUE(fine->atlasExist()) << "the pool moved on after each failure";
    // A failed file counts as finished work, so the pool completes once although two of its three
    // files never loaded.
    EXPECT_EQ(completions, 1);

    // Later pictures of a failed file stay empty in that pool without a new load...
    const long loads = loadsStarted();
    // The pool remembers the failure, so this picture is neither filled nor queued.
    auto later = RISkillIcon::create(21010001, pool);
    EXPECT_FALSE(later->atlasExist());
    EXPECT_EQ(loadsStarted(), loads);
    // ...and another pool loads the file again.
    std::filesystem::remove(tmp / "storage/quillframe/texture/Skill/Skill_21010001.xml");
    // Only the description has to be restored, since the texture file from the set-up is still in
    // place. The region's colour plays no part in the description.
    putStorage("quillframe/texture/Skill/Skill_21010001.xml", atlasXml({{"icon_21010001", 0, 0, 40, 36, 0}}));
    auto other = RISkillIcon::create(21010001, openPool());
    settle();
    EXPECT_TRUE(other->atlasExist());
}

TEST_F(Pools, UnusablePictureFilesFailWithoutStallingThePool)
{
    // Each of the two skills gets one bad half: the first a description cut off in the middle, the
    // second a texture file that is plain text. The other half stays as the set-up wrote it, so
    // each failure has a single cause.
    putStorage("quillframe/texture/Skill/Skill_21010001.xml", "<TextureAtlas><SubTexture name=");
    putStorage("quillframe/texture/Skill/Skill_21010002.ctf", "not a texture");
    const std::int32_t pool = openPool();
    auto badXml = RISkillIcon::create(21010001, pool);
    auto badCtf = RISkillIcon::create(21010002, pool);
    auto fine = RISkillIcon::create(21010003, pool);
    settle();
    EXPECT_FALSE(badXml->atlasExist());
    EXPECT_FALSE(badCtf->atlasExist());
    EXPECT_TRUE(fine->atlasExist());
    EXPECT_EQ(completions, 1);
}

TEST_F(Pools, DisposingTheLoadingPictureHandsItsLoadOn)
{
    const std::int32_t pool = openPool();
    auto loader = RISkillIcon::create(21010001, pool);
    auto waiting = RISkillName::create(21010001, pool);
    auto alone = RISkillIcon::create(21010002, pool);
    auto next = RISkillIcon::create(21010003, pool);
    // The loader asked first, so its file is the one being loaded. The name picture waits for the
    // same file and must still get it, and the pictures queued behind must not be held up.
    loader->dispose();
    settle();
    EXPECT_FALSE(loader->atlasExist());
    EXPECT_TRUE(waiting->atlasExist());
    EXPECT_TRUE(next->atlasExist());
    EXPECT_EQ(completions, 1);

    // A need whose every picture went before its turn is skipped.
    const std::int32_t second = openPool();
    auto first = RISkillIcon::create(21010004, second);
    auto gone = RISkillIcon::create(21010005, second);
    // The first skill's file is still loading here, so the need of the disposed picture has not
    // had its turn. It is dropped and the pool completes without it.
    gone->dispose();
    settle();
    EXPECT_TRUE(first->atlasExist());
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(ResTexturePool::getInstance().currentPool()->getNeed("Skill/Skill_21010005"), nullptr);

    // The loading picture disposed with nobody else waiting: the pool moves on.
    const std::int32_t third = openPool();
    auto only = RISkillIcon::create(21010001, third);
    auto after = RISkillIcon::create(21010002, third);
    // Unlike the first case, no other picture wants this file, so there is nobody to hand the load
    // to and the next file has to start instead.
    only->dispose();
    settle();
    EXPECT_TRUE(after->atlasExist());
    EXPECT_EQ(completions, 3);
}

TEST_F(Pools, FilePathsAndReportedSizes)
{
    putTable("Face",
             R"({"entries": {"17": {"body": {"texture": "body_17_a"}}, "18": {"body": {"texture": "plain"}}}})");
    // A path without a value means that the picture names no file. One size is enough because
    // width and height are expected to be equal.
    struct Case {
        std::shared_ptr<ResTextureImageBase> picture;
        std::optional<std::string> path;
        double size;
    };
    // Several ids can share one sheet: faces 23 and 3 both name icon_3. Item 24000002 still gets a
    // path although no such file exists, because the path is worked out without looking at the
    // disk.
    const Case cases[] = {
        {RIFaceIcon::create(23, -1), "Face/icon/icon_3", 100},
        {RIFaceIcon::create(3, -1), "Face/icon/icon_3", 100},
        {RIItemSmallIcon::create(22010005, -1), "ZhuangBei/smallIcon_1", 100},
        {RIItemIcon::create(24000002, -1), "FuZhu/FuZhu_24000002", 100},
        {RIItemIcon::create(1, -1), std::nullopt, 100}, // an id of no kind names no file
        {RISkillSmallIcon::create(21010007, -1), "Skill/smallIcon_2", 100},
        {RIFaceBody::create(17, -1), "Face/body/Face_17", 100},
        {RIFaceBody::create(18, -1), std::nullopt, 100}, // a body name without "_"
        {RIStoneIcon::create(27000001, -1), "Stone/Stone_27000001", 100},
        {RISpiritIcon::create(26000001, -1), "Spirit/Spirit_26000001", 183},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.value_or("none"));
        EXPECT_EQ(c.picture->filePath(), c.path);
        // The loop never runs in this test, so these are the sizes predicted before loading: 183
        // for the spirit picture and 100 for the others, even those without a file.
        EXPECT_EQ(c.picture->width(), c.size);
        EXPECT_EQ(c.picture->height(), c.size);
        EXPECT_FALSE(c.picture->atlasExist());
    }
}

TEST_F(Pools, GlobalPointIsKeptFromTheFirstRead)
{
    auto parent = base::make<engine::display::Sprite>();
    auto picture = RIItemIcon::create(24000001, -1);
    parent->addChild(picture);
    picture->setX(10);
    EXPECT_EQ(picture->globelPoint(), (base::Point{10, 0}));
    // The first read fixed the point at x 10. Moving the picture afterwards must not change it, so
    // callers cannot use it to follow a picture that moves.
    picture->setX(50);
    EXPECT_EQ(picture->globelPoint(), (base::Point{10, 0}));
}

} // namespace
