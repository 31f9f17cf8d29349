// The interface atlas loader over atlases packed into a temporary storage root: where it looks, one
// read per shared atlas in order of first declaration, freeing with the last control, failures that
// do not stall the queue, releases while an image is being read, and controls held only weakly.
#include "qz/ui/UiFixture.h"

#include "base/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace ui_test;
using testing::ElementsAre;

namespace {

class AtlasLoaderTest : public UiTest {};

TEST_F(AtlasLoaderTest, FilesLieInTheFolderOfTheNamesPrefix)
{
    // The folder is the part of the name before its first underscore: ui3_recruit_extra_window
    // goes to ui3, not to ui3_recruit_extra. A name without an underscore, such as abc, gives an
    // empty folder and so the double slash.
    EXPECT_EQ(QZUIAtlasManager::basePath("ui_team"), "resources/ui/ui_team");
    EXPECT_EQ(QZUIAtlasManager::basePath("ui3_recruit_extra_window"), "resources/ui3/ui3_recruit_extra_window");
    EXPECT_EQ(QZUIAtlasManager::basePath("abc"), "resources//abc");

    putAtlas("ui_team", {{"team_bg", 16}});
    putAtlas("ui3_recruit_extra_window", {{"recruit_bg", 16}});
    auto probe = onStage("p", {"ui_team", "ui3_recruit_extra_window"});
    settle();
    EXPECT_THAT(reads(), ElementsAre("resources/ui/ui_team.ctf", "resources/ui3/ui3_recruit_extra_window.ctf"));
    EXPECT_EQ(probe->timesBuilt(), 1);
    EXPECT_TRUE(probe->getAtlas("ui3_recruit_extra_window")->getTexture("recruit_bg"));
}

TEST_F(AtlasLoaderTest, GetAtlasNeedsSomeDeclarationButNotThisOne)
{
    putAtlas("ui_team", {{"team_bg", 16}});
    auto owner = onStage("owner", {"ui_team"});
    // With false the names are declared but loading is not started, so ui_icon stays an entry
    // without an atlas and needs no files.
    auto other = onStage("other", {"ui_icon"}, false);
    auto none = onStage("none", {}, false);
    settle();

    EXPECT_TRUE(other->getAtlas("ui_team")) << "declared by another control";
    EXPECT_FALSE(other->getAtlas("ui_icon")) << "declared, never loaded";
    EXPECT_FALSE(owner->getAtlas("ui_nothing"));
    try {
        none->getAtlas("ui_team");
        FAIL() << "a control that declared nothing";
    } catch (const base::Error& e) {
        EXPECT_EQ(e.message(), "还没有add，不能够得到atlas的引用,atlasName=ui_team");
    }
}

TEST_F(AtlasLoaderTest, SharedAtlasIsReadOnceAndFreedWithItsLastControl)
{
    putAtlas("ui_team", {{"team_bg", 16}});
    // The repeated name must not add a second listing: with two controls the list below has to
    // hold 2, not 3.
    auto first = onStage("first", {"ui_team", "ui_team"});
    auto second = onStage("second", {"ui_team"});
    settle();
    EXPECT_THAT(reads(), ElementsAre("resources/ui/ui_team.ctf"));
    EXPECT_EQ(first->timesBuilt(), 1);
    EXPECT_EQ(second->timesBuilt(), 1);
    ASSERT_EQ(atlases().atlasItems().size(), 1u);
    EXPECT_EQ(atlases().atlasItems()[0]->controls.size(), 2u) << "a name declared twice is listed once";

    // Holding a region lets the test ask after each dispose whether the atlas has been freed; it
    // is still alive after the first, since second is listed for it.
    const auto region = first->getAtlas("ui_team")->getTexture("team_bg");
    first->dispose();
    EXPECT_FALSE(freed(region));
    EXPECT_TRUE(second->getAtlas("ui_team"));
    second->dispose();
    EXPECT_TRUE(freed(region));
    EXPECT_TRUE(atlases().atlasItems().empty());
    EXPECT_EQ(atlases().indexLoaded(), 0);

    // Declared again, it is a new entry, read again.
    auto third = onStage("third", {"ui_team"});
    settle();
    EXPECT_EQ(reads().size(), 2u);
    EXPECT_EQ(third->timesBuilt(), 1);
}

TEST_F(AtlasLoaderTest, LoadingFollowsFirstDeclarationWhoeverAsks)
{
    putAtlas("ui_a", {{"a_bg", 16}});
    putAtlas("ui_b", {{"b_bg", 16}});
    auto early = onStage("early", {"ui_a"}, false);
    // The queue is ui_a, ui_b, because early declared ui_a before late declared anything; the
    // order inside late's own list matters only for names that are still new.
    auto late = onStage("late", {"ui_b", "ui_a"}, false);
    // late asks first, yet the read that starts is ui_a, the head of the queue. early is built
    // when it arrives, and late only after ui_b as well.
    late->loadAtlas();
    early->loadAtlas(); // while the first read runs: only queued
    settle();
    EXPECT_THAT(reads(), ElementsAre("resources/ui/ui_a.ctf", "resources/ui/ui_b.ctf"));
    EXPECT_THAT(builds, ElementsAre("early", "late")) << "each is told when its last atlas arrives";

    // Everything loaded: built inside the call, nothing read.
    EXPECT_TRUE(atlases().load(*late));
    EXPECT_THAT(builds, ElementsAre("early", "late", "late"));
    EXPECT_EQ(reads().size(), 2u);
    EXPECT_FALSE(atlases().nowloading());
}

// Each way an atlas can fail, ahead of a good one: the exact message is traced, the failed entry is
// dropped and its control stays unbuilt, the atlas behind it still loads, and a later declaration
// retries once the files are right.
TEST_F(AtlasLoaderTest, FailedAtlasIsTracedDroppedAndDoesNotStallTheQueue)
{
    struct Case {
        const char* what;
        const char* name;
        // Runs after the storage has been wiped, so it has to write every ui_bad file its case
        // needs.
        std::function<void()> breakFiles;
        std::string message; // the trace line
        bool whole = true;   // false: the line starts with the message
    };
    const std::filesystem::path image = tmp / "storage/quillframe/resources/ui/ui_bad.ctf";
    // Writes a good pair of files and then overwrites one of them, so that just this one is at
    // fault. The inner lambda copies ext and content, as the references would be gone by the time
    // it is called.
    const auto replace = [this](const std::string& ext, const std::string& content) {
        return [=, this] {
            putAtlas("ui_bad", {{"bad_bg", 16}});
            putStorage("quillframe/resources/ui/ui_bad." + ext, content);
        };
    };
    const std::vector<Case> cases = {
        {"no files, no folder", "abc", [] {}, "resources//abc.xml 不存在，请核实！"},
        {"image missing", "ui_bad",
         [&, this] {
             putAtlas("ui_bad", {{"bad_bg", 16}});
             std::filesystem::remove(image);
         },
         "resources/ui/ui_bad.ctf 不存在，请核实！"},
        {"image unreadable", "ui_bad",
         [&, this] {
             putAtlas("ui_bad", {{"bad_bg", 16}});
             std::filesystem::remove(image);
             // A folder in the image's place passes the check for existence and fails only when
             // read, hence a message different from that of the missing image.
             std::filesystem::create_directories(image);
         },
         "加载ui资源时候出错，请check该资源是否存在!  ui_bad"},
        {"CTF refused", "ui_bad", replace("ctf", "not a ctf image at all"), "Invalid CTF data"},
        {"XML refused", "ui_bad", replace("xml", "<TextureAtlas><SubTexture"), "Invalid atlas XML: ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetServices();
        traces.clear();
        builds.clear();
        std::filesystem::remove_all(tmp / "storage/quillframe");
        putAtlas("ui_good", {{"good_bg", 16}});
        c.breakFiles();

        // The failing control comes first, so its atlas stands ahead of ui_good in the queue.
        auto failed = onStage("failed", {c.name});
        auto behind = onStage("behind", {"ui_good"});
        settle();
        EXPECT_EQ(failed->timesBuilt(), 0);
        EXPECT_EQ(behind->timesBuilt(), 1);
        EXPECT_FALSE(atlases().nowloading());
        ASSERT_EQ(atlases().atlasItems().size(), 1u);
        EXPECT_EQ(atlases().atlasItems()[0]->name, "ui_good");
        // One matching line is enough, as other traces may stand beside it. For refused XML only
        // the start is compared, because further text follows the message.
        EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [&](const std::string& t) {
            return c.whole ? t == c.message : t.rfind(c.message, 0) == 0;
        })) << c.message;

        // Mended files: declaring the name again reads it.
        std::filesystem::remove_all(image);
        putAtlas(c.name, {{"fixed_bg", 16}});
        failed->addAtlas(c.name);
        failed->loadAtlas();
        settle();
        EXPECT_EQ(failed->timesBuilt(), 1);
        EXPECT_TRUE(failed->getAtlas(c.name)->getTexture("fixed_bg"));
        stage->removeAllChildren(true);
    }
}

TEST_F(AtlasLoaderTest, ReleasingTheAtlasBeingReadLeavesTheNextControlItsOwnRegions)
{
    putAtlas("ui_first", {{"first_bg", 32}});
    putAtlas("ui_next", {{"next_bg", 16}});
    auto first = onStage("first", {"ui_first"});
    auto next = onStage("next", {"ui_next"});
    // Makes sure that ui_first is really being read, as the dispose below is meant to hit a
    // running read and not a waiting entry.
    ASSERT_TRUE(atlases().nowloading());
    first->dispose(); // its image is being read
    settle();

    // The read already begun runs to its end and stays in the list, but its result goes to no
    // control.
    EXPECT_THAT(reads(), ElementsAre("resources/ui/ui_first.ctf", "resources/ui/ui_next.ctf"));
    EXPECT_EQ(first->timesBuilt(), 0);
    EXPECT_EQ(next->timesBuilt(), 1);
    const auto atlas = next->getAtlas("ui_next");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->getTexture("next_bg"));
    EXPECT_FALSE(atlas->hasTexture("first_bg"));
    // The two atlases use regions of 32 and 16 pixels so that the wrong sheet would show by its
    // width.
    EXPECT_EQ(atlas->getTexture("next_bg")->base()->width(), 16) << "the sheet of the 16-pixel region";
    EXPECT_FALSE(atlases().nowloading());
}

TEST_F(AtlasLoaderTest, WaitingAtlasOfADisposedControlIsNeverRead)
{
    putAtlas("ui_a", {{"a_bg", 16}});
    putAtlas("ui_b", {{"b_bg", 16}});
    putAtlas("ui_c", {{"c_bg", 16}});
    auto a = onStage("a", {"ui_a"});
    auto b = onStage("b", {"ui_b"});
    auto c = onStage("c", {"ui_c"});
    // ui_a is being read at this point and ui_b waits between it and ui_c; taking out the middle
    // entry must not make the queue skip ui_c.
    b->dispose();
    settle();
    EXPECT_THAT(reads(), ElementsAre("resources/ui/ui_a.ctf", "resources/ui/ui_c.ctf"));
    EXPECT_THAT(builds, ElementsAre("a", "c"));
}

TEST_F(AtlasLoaderTest, ControlsAreHeldWeaklyAndTheGoneOnesLetTheirAtlasesGo)
{
    putAtlas("ui_a", {{"a_bg", 16}});
    putAtlas("ui_b", {{"b_bg", 16}});
    auto keeper = onStage("keeper", {"ui_b"});
    std::weak_ptr<Probe> gone;
    std::shared_ptr<engine::textures::Texture> region;
    {
        auto probe = onStage("gone", {"ui_a"});
        gone = probe;
        settle();
        frame();
        region = probe->getAtlas("ui_a")->getTexture("a_bg");
        // The stage's reference goes here and the local one at the end of the block, which leaves
        // no strong reference unless the loader holds one.
        probe->removeFromParent(); // dropped without dispose
    }
    EXPECT_TRUE(gone.expired()) << "the loader keeps no control alive";
    // The control's end alone frees nothing: its entry stays until the loader next goes through
    // its list.
    EXPECT_FALSE(freed(region));

    // The next declaration or release sweeps it: its atlas is freed, the other stays.
    auto later = onStage("later", {"ui_b"});
    later->dispose();
    EXPECT_TRUE(freed(region));
    ASSERT_EQ(atlases().atlasItems().size(), 1u);
    EXPECT_EQ(atlases().atlasItems()[0]->name, "ui_b");
    EXPECT_TRUE(keeper->getAtlas("ui_b"));
}

} // namespace
