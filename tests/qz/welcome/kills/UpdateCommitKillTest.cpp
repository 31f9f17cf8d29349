// A real commit of a staged update killed before each of its file-system calls in turn (a child
// process, killed right there), and then a start: storage is the old version or the new one, file
// for file and folder for folder, with nothing else in it. The same with the roll-back of the start
// killed in its turn, with calls that fail instead (one, or every one from there on: storage gone
// read-only), and with writes, copies and moves killed half way.
#include "FileSystemCalls.h"

#include "platform/files/File.h"
#include "qz/common/FileText.h"
#include "qz/welcome/ShellFixture.h"
#include "qz/welcome/UpdateCommit.h"
#include "qz/welcome/Version.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using qz::welcome::UpdateCommit;
using qz::welcome::Version;

// Every entry below a folder: a file's bytes, "<dir>" for a folder, "<link>" for a link.
using Tree = std::map<std::string, std::string>;

constexpr const char* kOldVersion = R"({"newVer": "1.0", "version": []})";
constexpr const char* kNewVersion = R"({"newVer": "2.0", "version": []})";

class CommitKillTest : public ShellTest {
protected:
    Tree tree(const fs::path& folder) const
    {
        Tree out;
        for (const auto& e : fs::recursive_directory_iterator(folder)) {
            const std::string name = fs::relative(e.path(), folder).generic_string();
            if (name == "localParams.json") continue; // a start writes the current version there
            out[name] = e.is_symlink() ? "<link>" : e.is_directory() ? "<dir>" : slurp(e.path());
        }
        return out;
    }
    Tree storageNow() const { return tree(storagePath()); }
    // The content and the version file alone.
    static Tree visible(Tree all)
    {
        std::erase_if(all,
                      [](const auto& e) { return e.first != "version.json" && e.first.rfind("quillframe", 0) != 0; });
        std::erase_if(all, [](const auto& e) { return e.first.rfind("quillframe.", 0) == 0; });
        return all;
    }

    // The content and version file an update replaces, with the update waiting in the staging
    // folder: two files replaced (one in a folder), one kept, two new (one in new folders).
    void stage() const
    {
        fs::remove_all(storagePath());
        fs::create_directories(storagePath());
        putStorage("version.json", kOldVersion);
        putStorage("quillframe/a.txt", "A");
        putStorage("quillframe/keep.txt", "K");
        putStorage("quillframe/sub/b.txt", "B");
        putStorage("quillframe.update/a.txt", "new A");
        putStorage("quillframe.update/n.txt", "new N");
        putStorage("quillframe.update/sub/b.txt", "new B");
        putStorage("quillframe.update/fresh/deep/c.txt", "new C");
    }
    static Tree oldVersion()
    {
        return {{"version.json", kOldVersion}, {"quillframe", "<dir>"},     {"quillframe/a.txt", "A"},
                {"quillframe/keep.txt", "K"},  {"quillframe/sub", "<dir>"}, {"quillframe/sub/b.txt", "B"}};
    }
    static Tree newVersion()
    {
        return {{"version.json", kNewVersion},      {"quillframe", "<dir>"},
                {"quillframe/a.txt", "new A"},      {"quillframe/keep.txt", "K"},
                {"quillframe/n.txt", "new N"},      {"quillframe/sub", "<dir>"},
                {"quillframe/sub/b.txt", "new B"},  {"quillframe/fresh", "<dir>"},
                {"quillframe/fresh/deep", "<dir>"}, {"quillframe/fresh/deep/c.txt", "new C"}};
    }

    static platform::File staging() { return stored(Version::STAGING_FOLDER); }
    static void commitWhole() { UpdateCommit::commit(staging(), kNewVersion)->finish(); }
    static void recoverWhole()
    {
        if (auto undo = UpdateCommit::recovery(staging())) undo->finish();
    }

    // Runs `work` in a child process that is killed before its `k`th file-system call under
    // storage; false when the work ended before that call.
    bool killedAt(std::size_t k, const std::function<void()>& work) const
    {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            fscalls::arm({.under = storagePath(), .act = fscalls::Act::Kill, .at = k});
            try {
                work();
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), SIGKILL);
            return true;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the work failed in the child";
        return false;
    }

    // A start of the client: the update's first object, as the page makes it, turned to rest.
    void start()
    {
        auto version = base::make<Version>();
        for (int i = 0; i < 100; ++i) loop->runOnce(0);
        version->dispose();
    }

    // The calls of a whole commit, counted in this process on a fresh stage; and the index (from 1)
    // of the one that deletes the journal: the commit.
    std::pair<std::size_t, std::size_t> countCommit()
    {
        stage();
        fscalls::arm({.under = storagePath()});
        commitWhole();
        fscalls::disarm();
        const auto calls = fscalls::calls();
        std::size_t commitAt = 0;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].name != "rename" && calls[i].path == (storagePath() / UpdateCommit::JOURNAL).string())
                commitAt = i + 1;
        }
        return {calls.size(), commitAt};
    }

    void copyTree(const fs::path& from, const fs::path& to) const
    {
        fs::remove_all(to);
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
};

TEST_F(CommitKillTest, AKillAtAnyStepOfTheCommitOrOfItsRollBackLeavesTheOldOrTheNewVersion)
{
    const auto [total, commitAt] = countCommit();
    ASSERT_EQ(storageNow(), newVersion()) << "the commit uncut";
    ASSERT_GT(commitAt, 0u);
    const fs::path saved = tmp / "cut";
    std::size_t oldSeen = 0, newSeen = 0, secondKills = 0;
    for (std::size_t k = 1;; ++k) {
        SCOPED_TRACE("the commit killed before its call " + std::to_string(k));
        stage();
        if (!killedAt(k, commitWhole)) {
            EXPECT_EQ(k, total + 1) << "the commit makes as many calls as counted";
            break;
        }
        const Tree expected = k <= commitAt ? oldVersion() : newVersion();
        (k <= commitAt ? oldSeen : newSeen) += 1;
        copyTree(storagePath(), saved);

        // The start's own roll-back killed before each of its calls, and another start after it.
        for (std::size_t j = 1;; ++j) {
            SCOPED_TRACE("the start after it killed before its call " + std::to_string(j));
            copyTree(saved, storagePath());
            if (!killedAt(j, recoverWhole)) break;
            ++secondKills;
            start();
            ASSERT_EQ(storageNow(), expected);
        }
        copyTree(saved, storagePath());
        start();
        ASSERT_EQ(storageNow(), expected);
    }
    std::cout << "a commit of " << total << " calls killed at each: " << oldSeen << " rolled back to the old version, "
              << newSeen << " kept the new one; " << secondKills << " of their starts killed again, each followed by "
              << "a start that finished the roll-back or the clearing\n";
    EXPECT_GT(oldSeen, 10u);
    EXPECT_GT(newSeen, 3u);
}

TEST_F(CommitKillTest, ACallThatFailsRollsTheCommitBackAndStorageGoneReadOnlyIsRolledBackByTheNextStart)
{
    const std::size_t total = countCommit().first;
    std::size_t refused = 0;
    for (const bool onward : {false, true}) {
        for (std::size_t k = 1; k <= total; ++k) {
            SCOPED_TRACE(std::string(onward ? "every call from " : "the call ") + std::to_string(k) + " failing");
            stage();
            fscalls::arm({.under = storagePath(), .act = fscalls::Act::Fail, .at = k, .onward = onward});
            auto commit = UpdateCommit::commit(staging(), kNewVersion);
            commit->finish();
            fscalls::disarm();
            const Tree expected = commit->refusal() ? oldVersion() : newVersion();
            refused += commit->refusal() ? 1 : 0;
            // What the game reads is right at once; what a failed removal left beside it goes at
            // the next start.
            if (!onward)
                EXPECT_EQ(visible(storageNow()), expected) << "at once: " << commit->refusal().value_or("in place");
            start();
            EXPECT_EQ(storageNow(), expected) << commit->refusal().value_or("in place");
        }
    }
    EXPECT_GT(refused, 10u);
}

TEST_F(CommitKillTest, EveryPlaceIsCheckedBeforeAnythingMovesSoARefusedUpdateNeedsNoRollBack)
{
    // A place of the update is a folder: the update is refused. Putting the files before it in
    // place first would leave them there, since restoring what was set aside fails here. The
    // version file is the last place of all, after every file that replaces one: whatever order
    // the staging folder lists its files in, a check made as each file moves would set them aside.
    struct Case {
        const char* what;
        std::function<void()> block;
        const char* refusal;
    };
    const Case cases[] = {
        {"a staged file's place",
         [this] {
             putStorage("quillframe/z.txt/inside.txt", "Z");
             putStorage("quillframe.update/z.txt", "new Z");
         },
         "quillframe/z.txt is a folder, where the update writes a file"},
        {"the version file's place",
         [this] {
             fs::remove(storagePath() / "version.json");
             putStorage("version.json/inside.txt", "V");
         },
         "version.json is a folder, where the update writes a file"},
    };
    const std::string backup = (storagePath() / UpdateCommit::BACKUP_FOLDER).string() + "/";
    const std::string stagingPath = (storagePath() / Version::STAGING_FOLDER).string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage();
        c.block();
        const Tree before = storageNow();
        fscalls::arm({.under = storagePath()});
        auto commit = UpdateCommit::commit(staging(), kNewVersion);
        commit->finish();
        fscalls::disarm();
        ASSERT_TRUE(commit->refusal());
        EXPECT_EQ(*commit->refusal(), c.refusal);
        ASSERT_FALSE(fscalls::calls().empty());
        for (const fscalls::Call& call : fscalls::calls()) {
            EXPECT_TRUE(call.path == stagingPath || call.path.rfind(stagingPath + "/", 0) == 0)
                << "only the staging folder goes: " << call.name << " " << call.path;
        }

        // Every restore from the files set aside fails: a roll-back would leave the update half in place.
        stage();
        c.block();
        fscalls::arm({.under = storagePath(),
                      .act = fscalls::Act::Fail,
                      .at = 1,
                      .onward = true,
                      .only = [&](const fscalls::Call& call) {
                          return call.name == "rename" && call.path.rfind(backup, 0) == 0;
                      }});
        commit = UpdateCommit::commit(staging(), kNewVersion);
        commit->finish();
        fscalls::disarm();
        ASSERT_TRUE(commit->refusal());
        EXPECT_EQ(*commit->refusal(), c.refusal);
        EXPECT_TRUE(fscalls::calls().empty()) << "nothing was set aside to restore";
        Tree expected = before;
        std::erase_if(expected, [](const auto& e) { return e.first.rfind(Version::STAGING_FOLDER, 0) == 0; });
        EXPECT_EQ(storageNow(), expected);
    }
}

TEST_F(CommitKillTest, AWriteCopyOrMoveKilledHalfWayLeavesTheOldOrTheNewAndScratchTheStartClears)
{
    using qz::common::FileText;
    const platform::File root = platform::File::applicationStorageDirectory();
    struct Case {
        const char* what;
        std::function<void()> work;
    };
    const Case cases[] = {
        {"an atomic write", [&] { FileText::writeAtomically(root.resolvePath("d/t.txt"), "new"); }},
        {"a file moved over the old",
         [&] { root.resolvePath("src/new.txt").moveTo(root.resolvePath("d/t.txt"), true); }},
        {"a file copied over the old",
         [&] { root.resolvePath("src/new.txt").copyTo(root.resolvePath("d/t.txt"), true); }},
        {"a folder moved over the old file",
         [&] { root.resolvePath("src/t").moveTo(root.resolvePath("d/t.txt"), true); }},
    };
    for (const Case& c : cases) {
        for (std::size_t k = 1;; ++k) {
            SCOPED_TRACE(std::string(c.what) + " killed before its call " + std::to_string(k));
            fs::remove_all(storagePath());
            putStorage("d/t.txt", "old");
            putStorage("src/new.txt", "new");
            putStorage("src/t/inner.txt", "new");
            if (!killedAt(k, c.work)) break;
            root.resolvePath("d").removeUnfinished(true);
            const Tree left = tree(storagePath() / "d");
            const Tree old = {{"t.txt", "old"}};
            const Tree file = {{"t.txt", "new"}};
            const Tree folder = {{"t.txt", "<dir>"}, {"t.txt/inner.txt", "new"}};
            EXPECT_TRUE(left == old || left == file || left == folder) << ::testing::PrintToString(left);
        }
    }
}

} // namespace
