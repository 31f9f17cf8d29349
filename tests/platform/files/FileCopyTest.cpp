/*
 * Runs asynchronous file copies end to end: a copy is started, the platform loop is turned until
 * an event reaches a log, and then the log and the files on disk are compared with what was
 * expected. The fixture adds a fresh loop on a manual clock to the temporary folders of its base,
 * and its log is the state shared by listeners and test bodies. Failures met while copying arrive
 * as ioError events, whereas a forbidden destination throws from the call itself. The log has to
 * be empty before pumping, since a leftover entry ends the wait at once.
 */
#include "platform/files/FileCopy.h"

#include "FilesFixture.h"
#include "base/Error.h"
#include "platform/ErrorEvent.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/files/StorageFault.h"
#include "support/StorageFaults.h"

#include <chrono>
#include <filesystem>
#include <optional>

using platform::File;
using platform::FileCopy;

namespace {

struct FileCopyTest : FilesTest {
    platform::Loop* loop = nullptr;
    std::vector<std::string> log;

    void SetUp() override
    {
        FilesTest::SetUp();
        loop = &platform::Loop::reset(std::make_shared<platform::ManualClock>());
    }
    void TearDown() override
    {
        platform::Loop::reset();
        FilesTest::TearDown();
    }
    // Returns a copy whose two outcomes both land in the log. An error event adds its number, so a
    // missing source reads "ioError 3003", while success is the bare "complete". The listeners
    // capture the fixture and not the copy, so they do not keep it alive and its lifetime can be
    // tested with a weak pointer.
    std::shared_ptr<FileCopy> watched()
    {
        auto c = base::make<FileCopy>();
        for (const char* type : {"complete", "ioError"}) {
            c->addEventListener(type, platform::EventDispatcher::Listener([this](platform::Event& e) {
                                    auto* err = dynamic_cast<platform::ErrorEvent*>(&e);
                                    log.push_back(err ? e.type() + " " + std::to_string(err->errorID()) : e.type());
                                }));
        }
        return c;
    }
    // The deadline uses the real steady clock, because the loop's own clock is manual. A copy that
    // never reports makes this return false after about ten seconds instead of hanging the test.
    bool pumpUntilLogged()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (log.empty() && std::chrono::steady_clock::now() < until) loop->runOnce(10);
        return !log.empty();
    }
};

} // namespace

TEST_F(FileCopyTest, CopiesIntoStorageAndReportsFromTheLoop)
{
    // 3 << 20 is 3,145,728 bytes, against the 11 bytes of the config file copied first.
    const std::string big(3 << 20, 'z');
    put(storagePath() / "src.bin", big);
    // The weak pointer observes the copy after the inner block has dropped the test's only strong
    // reference.
    std::weak_ptr<FileCopy> weak;
    {
        auto copy = watched();
        weak = copy;
        copy->copyToAsync(File::applicationDirectory().resolvePath("QZCONFIG.json"),
                          File::applicationStorageDirectory().resolvePath("quillframe/QZCONFIG.json"));
        EXPECT_TRUE(copy->running());
    }
    EXPECT_TRUE(log.empty()) << "nothing is reported inside the call";
    EXPECT_FALSE(weak.expired()) << "the loop holds a running copy";
    ASSERT_TRUE(pumpUntilLogged());
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(slurp(storagePath() / "quillframe" / "QZCONFIG.json"), "{\"cid\":\"7\"}");

    log.clear();
    auto copy = watched();
    copy->copyToAsync(File::applicationStorageDirectory().resolvePath("src.bin"),
                      File::applicationStorageDirectory().resolvePath("dst.bin"));
    ASSERT_TRUE(pumpUntilLogged());
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both three-megabyte strings.
    EXPECT_TRUE(slurp(storagePath() / "dst.bin") == big);
    EXPECT_FALSE(copy->running());
}

TEST_F(FileCopyTest, FailuresArriveAsIoErrorWithTheRuntimeId)
{
    put(storagePath() / "there.txt", "old");
    struct Case {
        std::string from, to;
        bool overwrite;
        std::string expected;
        std::string destAfter;
    };
    // The order matters: the refused second case must leave "old" in there.txt, and the third then
    // replaces that same file.
    const Case cases[] = {
        {"missing.zip", "copy.zip", false, "ioError 3003", ""},
        {"QZCONFIG.json", "there.txt", false, "ioError 3002", "old"},
        {"QZCONFIG.json", "there.txt", true, "complete", "{\"cid\":\"7\"}"},
    };
    for (const Case& c : cases) {
        log.clear();
        auto copy = watched();
        copy->copyToAsync(File::applicationDirectory().resolvePath(c.from),
                          File::applicationStorageDirectory().resolvePath(c.to), c.overwrite);
        ASSERT_TRUE(pumpUntilLogged()) << c.from;
        EXPECT_EQ(log, (std::vector<std::string>{c.expected})) << c.from << " -> " << c.to;
        // An empty destAfter means that the destination must not exist, not that it is an empty
        // file.
        if (!c.destAfter.empty())
            EXPECT_EQ(slurp(storagePath() / c.to), c.destAfter);
        else
            EXPECT_FALSE(std::filesystem::exists(storagePath() / c.to));
    }
}

TEST_F(FileCopyTest, ADestinationOutsideStorageIsRefusedAtOnce)
{
    auto copy = watched();
    EXPECT_THROW(copy->copyToAsync(File::applicationDirectory().resolvePath("QZCONFIG.json"),
                                   File::applicationDirectory().resolvePath("copy.json")),
                 base::IllegalOperationError);
    // This path is lexically inside storage, but its folder is a link leading out, so it is
    // refused with a different error than the application directory above.
    std::filesystem::create_symlink(tmp_ / "outside", storagePath() / "escape");
    EXPECT_THROW(copy->copyToAsync(File::applicationDirectory().resolvePath("QZCONFIG.json"),
                                   File::applicationStorageDirectory().resolvePath("escape/stolen.json")),
                 base::SecurityError);
    EXPECT_FALSE(copy->running());
    // Turning the loop once shows that a refused call has queued no late event either.
    loop->runOnce(20);
    EXPECT_TRUE(log.empty());
    std::filesystem::remove(storagePath() / "escape");
}

TEST_F(FileCopyTest, AStorageThatRefusesTheCopyIsToldWithTheSystemsReason)
{
    put(tmp_ / "app" / "big.bin", std::string(64 << 10, 'b'));
    // big.bin was added after SetUp took its snapshot, so the snapshot is taken again; otherwise
    // TearDown would report a changed application directory.
    appBefore_ = snapshot(tmp_ / "app");
    struct Case {
        const char* what;
        bool full; // else read-only
        platform::StorageFault fault;
        const char* text;
    };
    const Case cases[] = {
        {"no room", true, platform::StorageFault::Full, "Error #2038: File I/O Error: File too large."},
        {"read-only", false, platform::StorageFault::ReadOnly,
         "Error #3001: File or directory access denied: Permission denied."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        int systemError = 0;
        auto copy = base::make<FileCopy>();
        copy->addEventListener("ioError", platform::EventDispatcher::Listener([&](platform::Event& e) {
                                   const auto& error = dynamic_cast<platform::ErrorEvent&>(e);
                                   text = error.text();
                                   systemError = error.systemError();
                                   log.push_back(e.type());
                               }));
        copy->addEventListener("complete", platform::EventDispatcher::Listener([&] { log.push_back("complete"); }));
        log.clear();
        {
            // Just one of the two is filled per case. Both are destroyed at the end of this block,
            // also when the assertion inside returns early, so the checks below and the next case
            // run without them.
            std::optional<FileSizeLimit> full;
            std::optional<ReadOnlyFolder> locked;
            if (c.full)
                full.emplace(16 << 10);
            else
                locked.emplace(storagePath(), tmp_);
            copy->copyToAsync(File::applicationDirectory().resolvePath("big.bin"),
                              File::applicationStorageDirectory().resolvePath("big.bin"));
            ASSERT_TRUE(pumpUntilLogged());
        }
        EXPECT_EQ(log, std::vector<std::string>{"ioError"});
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(platform::storageFaultOf(systemError), c.fault);
        // Storage starts empty and the copy failed, so even a partial or temporary file would show
        // up here.
        EXPECT_EQ(snapshot(storagePath()), Tree{}) << "nothing is left of the copy";
    }
}
