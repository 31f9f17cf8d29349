// A commit of many files goes a slice a turn: every step keeps to its budget, however many files.
#include "ShellFixture.h"

#include "qz/welcome/UpdateCommit.h"
#include "qz/welcome/Version.h"
#include "support/HostilePeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using qz::welcome::UpdateCommit;
using qz::welcome::Version;

class UpdateCommitTest : public ShellTest {
protected:
    // `count` staged files in folders of 500, half of them replacing files of the content.
    void stage(int count) const
    {
        for (int i = 0; i < count; ++i) {
            const std::string path = "f" + std::to_string(i / 500) + "/" + std::to_string(i) + ".txt";
            putStorage(std::string(Version::STAGING_FOLDER) + "/" + path, "new");
            if (i % 2 == 0) putStorage("quillframe/" + path, "old");
        }
    }
    std::size_t countFiles(const fs::path& folder, const std::string& bytes) const
    {
        std::size_t n = 0;
        for (const auto& e : fs::recursive_directory_iterator(folder))
            n += e.is_regular_file() && slurp(e.path()) == bytes;
        return n;
    }
};

TEST_F(UpdateCommitTest, ACommitOfTenThousandFilesIsSpreadOverTurns)
{
    constexpr int kFiles = 10000;
    stage(kFiles);
    auto commit = UpdateCommit::commit(stored(Version::STAGING_FOLDER), "{}");
    std::size_t turns = 0;
    double longestMs = 0;
    for (bool over = false; !over; ++turns) {
        const auto start = std::chrono::steady_clock::now();
        over = commit->step(UpdateCommit::TURN_MS);
        longestMs = std::max(
            longestMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    EXPECT_FALSE(commit->refusal()) << *commit->refusal();
    EXPECT_GT(turns, 3u);
    EXPECT_EQ(countFiles(storagePath() / "quillframe", "new"), std::size_t(kFiles));
    EXPECT_EQ(countFiles(storagePath(), "old"), 0u) << "nothing set aside is left";
    EXPECT_FALSE(fs::exists(storagePath() / Version::STAGING_FOLDER));
    EXPECT_EQ(slurp(storagePath() / "version.json"), "{}");
    if (hostile::TurnWatch::kMeaningful) EXPECT_LT(longestMs, 100.0);
    std::cout << kFiles << " files committed in " << turns << " turns, the longest " << longestMs << " ms\n";
}

TEST_F(UpdateCommitTest, AFewFilesArePutInPlaceAndRolledBackInOneTurnHoweverBusyTheMachine)
{
    // A turn whose time is gone at once, as on a machine busy with other work, still takes its
    // steps: a small update (and the roll-back of one cut off) ends in the turn it starts.
    stage(20);
    putStorage("version.json", "the old version file");
    auto commit = UpdateCommit::commit(stored(Version::STAGING_FOLDER), "the new version file");
    EXPECT_TRUE(commit->step(0, UpdateCommit::TURN_STEPS));
    EXPECT_EQ(slurp(storagePath() / "version.json"), "the new version file");
    EXPECT_EQ(countFiles(storagePath() / "quillframe", "new"), 20u);

    stage(20);
    commit = UpdateCommit::commit(stored(Version::STAGING_FOLDER), "a newer version file");
    while (!fs::exists(storagePath() / UpdateCommit::JOURNAL)) ASSERT_FALSE(commit->step(0));
    commit.reset(); // killed with its journal written
    auto recovery = UpdateCommit::recovery(stored(Version::STAGING_FOLDER));
    ASSERT_NE(recovery, nullptr);
    EXPECT_TRUE(recovery->step(0, UpdateCommit::TURN_STEPS));
    EXPECT_EQ(slurp(storagePath() / "version.json"), "the new version file");
    EXPECT_FALSE(fs::exists(storagePath() / UpdateCommit::JOURNAL));
}

TEST_F(UpdateCommitTest, ACommitGivenUpHalfWayIsRolledBackAtOnce)
{
    // As the update's dispose gives it up: half its files are in place when it stops.
    stage(1000);
    putStorage("version.json", "the old version file");
    auto commit = UpdateCommit::commit(stored(Version::STAGING_FOLDER), "the new version file");
    while (!fs::exists(storagePath() / UpdateCommit::JOURNAL)) ASSERT_FALSE(commit->step(0));
    for (int i = 0; i < 500; ++i) ASSERT_FALSE(commit->step(0)); // a file a step
    const std::size_t moved = countFiles(storagePath() / "quillframe", "new");
    ASSERT_GT(moved, 400u);
    ASSERT_LT(moved, 1000u);
    commit->abandon();
    EXPECT_TRUE(commit->over());
    ASSERT_TRUE(commit->refusal());
    EXPECT_EQ(countFiles(storagePath() / "quillframe", "new"), 0u);
    EXPECT_EQ(countFiles(storagePath() / "quillframe", "old"), 500u);
    EXPECT_EQ(slurp(storagePath() / "version.json"), "the old version file");
    for (const char* gone :
         {UpdateCommit::JOURNAL, UpdateCommit::BACKUP_FOLDER, UpdateCommit::NEW_VERSION_FILE, Version::STAGING_FOLDER})
        EXPECT_FALSE(fs::exists(storagePath() / gone)) << gone;
    EXPECT_EQ(UpdateCommit::recovery(stored(Version::STAGING_FOLDER)), nullptr) << "nothing is left to a start";
}

} // namespace
