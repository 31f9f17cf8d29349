// The update page against the stand-in: the whole first start over the packaged placeholder
// content, the start decisions, the download retries, and every failure that stops the page.
#include "PageFixture.h"

#include "base/ByteArray.h"
#include "crypto/MD5.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/events/TouchPhase.h"
#include "platform/net/NavigateToURL.h"
#include "qz/AppConfig.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/common/ClientSettings.h"
#include "qz/welcome/LocalParams_Welcome.h"
#include "qz/welcome/Version.h"
#include "qz/welcome/WelcomeProgressBar.h"
#include "support/HostilePeer.h"
#include "support/StorageFaults.h"
#include "tools/zipwriter/ArchiveBuilder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <functional>
#include <iostream>
#include <optional>
#include <regex>

namespace {

using qz::AppConfig;
using qz::PlatformConfig;
using qz::welcome::LocalParams_Welcome;
using qz::welcome::VersionPage;
using ::testing::ElementsAre;
using tools::standin::Fault;

// Gives the digest in the form the version files carry. The span looks at the caller's bytes
// without copying them, which is enough for the length of the call.
std::string md5(std::string_view bytes)
{
    return crypto::MD5::hashBinary(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Builds the archive in memory with its entries in the order given. A test that damages the first
// entry by its offset relies on that order.
std::string zip(const std::vector<std::pair<std::string, std::string>>& files)
{
    std::vector<zipwriter::Entry> entries;
    for (const auto& [name, data] : files) {
        zipwriter::Entry e;
        e.name = name;
        e.data = data;
        entries.push_back(std::move(e));
    }
    return zipwriter::build(entries).bytes;
}

// The kinds of state line in order, each run of one kind once: percentages become "N%".
std::vector<std::string> kinds(const std::vector<std::string>& states)
{
    std::vector<std::string> out;
    for (const auto& s : states) {
        // The pattern is anchored at the end, so a number elsewhere in a line stays. 10% followed
        // by 55% folds into one "N%", while a kind that comes back after another one is listed
        // again.
        const std::string kind = std::regex_replace(s, std::regex("[0-9]+%$"), "N%");
        if (out.empty() || out.back() != kind) out.push_back(kind);
    }
    return out;
}

// Arrangements for the page's starts. A test chooses the packaged archive and the server's
// answers, may mark the content as already unpacked, then starts the page and turns the loop until
// it ends or shows the expected text. The archive, the responses and the parameters have to be in
// place before startPage().
class VersionPageTest : public PageTest {
protected:
    // A case of a table begins as a new run on a new device: no page, the services and the
    // storage empty, the stand-in without faults or recorded requests.
    void startOver()
    {
        endSession();
        resetServices();
        pointSettingsAtServer();
        measure();
        server->clearFaults();
        server->clearRequests();
        std::filesystem::remove_all(storagePath());
        // remove_all() takes the root folder itself as well, so it is made again.
        std::filesystem::create_directories(storagePath());
    }
    LocalParams_Welcome& params() const { return LocalParams_Welcome::getInstance(); }
    // The version as one number, with three digits each for the second and third part: "1.3.0" is
    // 1003000 and "1.0.10" is 1000010. It follows setAppVersion(), so a test sets the version
    // before asking for it.
    std::int32_t appNumber() const { return AppConfig::getVersion(2).toInt(); }

    // A small packaged archive, and a server with nothing to download: the page runs from the
    // start decision straight to its end.
    void quietServer(const std::string& archiveVersion = "{\"version\": []}") const
    {
        // The version file lies beside the quillframe folder in the archive and lands in the root
        // of storage. By default it lists nothing, as the server does, so the comparison finds no
        // path to fetch.
        putApp("quillframe.zip", zip({{"version.json", archiveVersion}, {"quillframe/a.txt", "a"}}));
        server->setResponse("/static/version.json", "{\"version\": []}");
    }

    // A server listing one file, "dat/x.dat".
    void oneDownload() const
    {
        // Digest and size are computed from the bytes served, so an undisturbed download passes
        // the check. No archive is packaged here: tests pair this with startedContent(), which
        // makes the start skip the unpacking.
        const std::string bytes = "the new table";
        server->setResponse("/static/version.json", "{\"version\": [{\"path\": \"dat/x.dat\", \"md5\": \"" +
                                                        md5(bytes) + "\", \"size\": " + std::to_string(bytes.size()) +
                                                        "}]}");
        server->setResponse("/static/dat/x.dat", bytes);
    }
    void startedContent()
    {
        // Both values are needed to skip the unpacking. With the flag at 1 but no stored version
        // the start still unpacks, as the "no appVersion" case below shows.
        params().writeInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP, 1, true);
        params().writeInt(LocalParams_Welcome::PARAM_APP_VERSION, appNumber(), true);
    }
};

TEST_F(VersionPageTest, AFreshStartCopiesUnpacksUpdatesAndEndsOnce)
{
    packageContent();
    startPage();
    EXPECT_EQ(page->stateText(), VersionPage::TEXT_START);
    ASSERT_TRUE(runToEnd()) << page->stateText() << "\n" << reasons();
    for (int i = 0; i < 20; ++i) loop->runOnce(0); // nothing follows the end

    EXPECT_EQ(overs, 1);
    // The lines are spelled out here instead of taken from VersionPage's constants, so a changed
    // constant is noticed. The order is the road of a first start: entrance, copy, unpacking,
    // check, download, unpacking of the update.
    EXPECT_THAT(kinds(states()),
                ElementsAre("初始化游戏中...", "正在复制文件，无需流量...", "初始化游戏中，无需流量...N%", "载入中...",
                            "正在下载更新包...", "正在下载更新包...N%", "正在解压文件，无需流量...",
                            "正在解压文件，无需流量...N%"));
    EXPECT_EQ(states().back(), "正在解压文件，无需流量...100%");
    EXPECT_TRUE(showed("初始化游戏中，无需流量...100%"));
    EXPECT_EQ(page->progressBar()->value(), 100);
    EXPECT_EQ(params().readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP), 1);
    EXPECT_EQ(params().readInt(LocalParams_Welcome::PARAM_APP_VERSION), 1003000);
    EXPECT_EQ(AppConfig::values().ApiURL, server->baseUrl() + "account/") << "the entrance's channel address";
    EXPECT_FALSE(storageHas("quillframe.zip")) << "the copy is deleted";
    EXPECT_TRUE(storageHas("quillframe/QZMainContent.pak"));
    // The published file names its server as ${BASE}. The same replacement is made here, because
    // storage is expected to hold the text as it was served, byte for byte.
    const std::string published =
        std::regex_replace(slurp(std::filesystem::path(QZ_CONTENT_DIR) / "standin/static/version.json"),
                           std::regex("\\$\\{BASE\\}"), server->baseUrl());
    EXPECT_EQ(storageText("version.json"), published) << "the update finished";

    // The next start of the same application skips the copy and the unpacking, and finds nothing new.
    startPage();
    ASSERT_TRUE(runToEnd()) << page->stateText() << "\n" << reasons();
    // Still 1 after a second end: the count, like states(), covers the latest start and not the
    // whole test.
    EXPECT_EQ(overs, 1);
    EXPECT_THAT(kinds(states()), ElementsAre("初始化游戏中...", "载入中..."));
}

TEST_F(VersionPageTest, TheStartDecisionUnpacksOnlyForANewApplication)
{
    struct Case {
        const char* name;
        std::string appVersion;
        // An empty optional means that the test does not write the key. The flag then has its
        // first-run default of 0, while a missing stored version or appstoreZip reads as -1.
        std::optional<int> finish;
        std::optional<int> storedVersion;
        bool unZipMode;
        std::optional<int> appstoreZip;
        bool unpacks;
    };
    // Versions are compared as numbers. 1.0.10 is 1000010 and so newer than 1.0.9 at 1000009,
    // although as text "1.0.10" would sort first. In unzip mode the flag of 0 does not ask for the
    // unpacking; appstoreZip has to be 1.
    const Case cases[] = {
        {"fresh storage", "1.3.0", std::nullopt, std::nullopt, false, std::nullopt, true},
        {"same application", "1.3.0", 1, 1003000, false, std::nullopt, false},
        {"1.0.10 over 1.0.9", "1.0.10", 1, 1000009, false, std::nullopt, true},
        {"1.0.9 over 1.0.10", "1.0.9", 1, 1000010, false, std::nullopt, false},
        {"no appVersion", "1.3.0", 1, std::nullopt, false, std::nullopt, true},
        {"unzip mode, appstoreZip absent", "1.3.0", 0, std::nullopt, true, std::nullopt, false},
        {"unzip mode, appstoreZip 0", "1.3.0", 0, std::nullopt, true, 0, false},
        {"unzip mode, appstoreZip 1", "1.3.0", 0, std::nullopt, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // The version comes after startOver() and before the start, which weighs it against the
        // stored number.
        setAppVersion(c.appVersion);
        quietServer();
        AppConfig::values().unZipMode = c.unZipMode;
        if (c.finish) params().writeInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP, *c.finish, true);
        if (c.storedVersion) params().writeInt(LocalParams_Welcome::PARAM_APP_VERSION, *c.storedVersion, true);
        if (c.appstoreZip) params().writeInt(LocalParams_Welcome::PARAM_APPSTORE_ZIP, *c.appstoreZip, true);

        startPage();
        ASSERT_TRUE(runToEnd()) << page->stateText() << "\n" << reasons();
        EXPECT_EQ(showed(VersionPage::TEXT_COPYING), c.unpacks);
        EXPECT_EQ(storageHas("quillframe/a.txt"), c.unpacks);
        // An unpacking stores the number of the running application. A skipped one leaves the
        // stored number alone: after 1.0.9 has run over 1.0.10 it is still 1000010, and a fresh
        // storage in unzip mode still reads -1.
        if (c.unpacks)
            EXPECT_EQ(params().readInt(LocalParams_Welcome::PARAM_APP_VERSION), appNumber());
        else
            EXPECT_EQ(params().readInt(LocalParams_Welcome::PARAM_APP_VERSION), c.storedVersion.value_or(-1));
        // In unzip mode without the copy, the account address stays the built-in one.
        const bool skipsStep4 = c.unZipMode && c.appstoreZip.value_or(-1) != 1;
        EXPECT_EQ(AppConfig::values().ApiURL, skipsStep4 ? AppConfig::builtInApiURL() : server->baseUrl() + "account/");
    }
}

TEST_F(VersionPageTest, AFailedEntranceStopsEveryPlatformButTheSocketOne)
{
    auto& settings = qz::common::ClientSettings::values();
    for (std::string* mirror : {&settings.entranceUrl1, &settings.entranceUrl2, &settings.entranceUrl3,
                                &settings.entranceUrl4, &settings.entranceUrl5})
        *mirror = server->baseUrl() + "missing/";
    quietServer();
    AppConfig::values().ApiURL = "http://before.example/";

    startPage();
    ASSERT_TRUE(runToEnd(VersionPage::TEXT_ENTRANCE_FAILED)) << page->stateText() << "\n" << reasons();
    EXPECT_THAT(kinds(states()), ElementsAre("初始化游戏中...", "网络超时，请稍后再试!"));
    EXPECT_EQ(AppConfig::values().ApiURL, "http://before.example/");

    // The socket platform goes on without the entrance (and so without a version address, whose
    // check then fails), leaving the account address as it was.
    endSession();
    // The flag is changed between two pages, so the next start runs as the other platform from its
    // first step. The services are not reset, which keeps the failing entrance addresses.
    PlatformConfig::values().platformFlag = PlatformConfig::PLATFORM_SV;
    startPage();
    ASSERT_TRUE(runToEnd(VersionPage::TEXT_CHECK_FAILED)) << page->stateText() << "\n" << reasons();
    EXPECT_TRUE(showed(VersionPage::TEXT_COPYING));
    EXPECT_EQ(params().readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP), 1);
    EXPECT_EQ(AppConfig::values().ApiURL, "http://before.example/");
    EXPECT_EQ(overs, 0);
}

TEST_F(VersionPageTest, TheIosTestPlatformTakesTheTestServersAddress)
{
    // The entrance succeeds here and carries an account address of its own, as in the fresh start
    // above. On this platform the address from the client settings has to win over it.
    qz::common::ClientSettings::values().iosTestApiUrl = "http://ios-test.example/";
    PlatformConfig::values().platformFlag = PlatformConfig::PLATFORM_IOS_TEST;
    std::string entrance = slurp(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/entrance/1005.html");
    entrance = std::regex_replace(entrance, std::regex("\\$\\{BASE\\}"), server->baseUrl());
    // This platform asks for its own entrance document, which is answered with the text of another
    // channel, its ${BASE} filled in above.
    server->setResponse("/entrance/9002.html", entrance);
    quietServer();
    startedContent();
    startPage();
    ASSERT_TRUE(runToEnd()) << page->stateText() << "\n" << reasons();
    EXPECT_EQ(AppConfig::values().ApiURL, "http://ios-test.example/");
}

TEST_F(VersionPageTest, WhatAKilledFirstRunLeftHalfWrittenGoesWhenTheNextOneBegins)
{
    // A process killed while the first run unpacks (or copies) leaves each file it was writing
    // under the name it writes it by, beside its target; the unpacking is done again at the next
    // start, and those files go first. Other names stay, hidden ones too.
    quietServer();
    // The names share one shape: a dot, the target's name, one of the words writing, part or move,
    // then two numbers. They lie in the root and in nested folders, so the clearing has to go down
    // into the content.
    const std::vector<std::string> unfinished = {
        "quillframe/.a.txt.writing-4242-7", "quillframe/res/.b.png.writing-4242-8",
        ".version.json.writing-4242-6",     ".quillframe.zip.part-4242-1",
        ".localParams.json.writing-4242-2", "quillframe/res/.c.png.move-4242-3"};
    for (const std::string& path : unfinished) putStorage(path, "half");
    putStorage("quillframe/res/keep.png", "kept");
    putStorage("quillframe/.hidden", "hidden");
    // A near miss: the shape is right but for a letter where the first number belongs, so the file
    // is not taken for a leftover.
    putStorage("quillframe/res/.b.png.writing-x-1", "not a scratch name");

    startPage();
    ASSERT_TRUE(runToEnd()) << page->stateText() << "\n" << reasons();
    EXPECT_TRUE(showed(VersionPage::TEXT_COPYING));
    auto tree = storageTree();
    // The parameter file changes during the run and is left out. Comparing all the rest at once
    // catches a leftover that stayed as well as a file that should not have gone.
    tree.erase("localParams.json");
    EXPECT_EQ(tree, (std::map<std::string, std::string>{{"version.json", "{\"version\": []}"},
                                                        {"quillframe/a.txt", "a"},
                                                        {"quillframe/res/keep.png", "kept"},
                                                        {"quillframe/.hidden", "hidden"},
                                                        {"quillframe/res/.b.png.writing-x-1", "not a scratch name"}}));
}

TEST_F(VersionPageTest, DownloadRetriesAreCountedForTheRun)
{
    struct Case {
        const char* name;
        Fault fault;
        int counter;
        bool over;
    };
    // A fault with a number of times gives way to the real answer afterwards; one without goes on.
    // A wrong digest uses up retries just as a failed request does.
    const Case cases[] = {
        {"five failures, then the file", Fault{.status = 404, .times = 5}, 5, true},
        {"digest mismatches count", Fault{.corruptBytes = true, .times = 2}, 2, true},
        {"always failing", Fault{.status = 500}, 51, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // Written for each case, as startOver() has emptied the storage and with it the two
        // parameters.
        startedContent();
        oneDownload();
        server->setFault("/static/dat/x.dat", c.fault);

        startPage();
        ASSERT_TRUE(runToEnd(c.over ? "" : VersionPage::TEXT_DOWNLOAD_FAILED, 100)) << page->stateText() << "\n"
                                                                                    << reasons();
        EXPECT_EQ(page->downLoadedErrorTimes(), c.counter);
        EXPECT_EQ(overs, c.over ? 1 : 0);
        EXPECT_TRUE(showed(VersionPage::TEXT_RETRYING));
        // One request more than the retries counted: five failures and the success make 6, and a
        // download given up at 51 retries was asked for 52 times.
        EXPECT_EQ(server->requestsTo("/static/dat/x.dat").size(), std::size_t(c.counter + 1));
        if (c.over) {
            EXPECT_EQ(storageText("quillframe/dat/x.dat"), "the new table");
        } else {
            EXPECT_EQ(states().back(), VersionPage::TEXT_DOWNLOAD_FAILED);
            EXPECT_FALSE(storageHas("version.json")) << "an update given up leaves the old version file";
        }
    }
}

TEST_F(VersionPageTest, AFailedDownloadIsTriedAgainAfterOneSecond)
{
    startedContent();
    oneDownload();
    server->setFault("/static/dat/x.dat", Fault{.status = 404, .times = 1});
    startPage();
    ASSERT_TRUE(runToEnd(VersionPage::TEXT_RETRYING)) << page->stateText() << "\n" << reasons();
    auto asked = [&] { return server->requestsTo("/static/dat/x.dat").size(); };
    ASSERT_EQ(asked(), 1u);
    // The manual clock stops one millisecond short of the delay. turnUntil() does not move it, so
    // the 300 ms of real time just give a request sent too early the chance to reach the server.
    loop->step(VersionPage::RETRY_DELAY_MS - 1);
    EXPECT_FALSE(turnUntil([&] { return asked() > 1; }, std::chrono::milliseconds(300)));
    // The counter moves when the retry is sent and not when the failure is seen, so it is still 0
    // while the page waits.
    EXPECT_EQ(page->downLoadedErrorTimes(), 0);
    loop->step(1);
    ASSERT_TRUE(turnUntil([&] { return asked() == 2; }));
    EXPECT_EQ(page->downLoadedErrorTimes(), 1);
    ASSERT_TRUE(runToEnd()) << page->stateText() << "\n" << reasons();
    EXPECT_EQ(storageText("quillframe/dat/x.dat"), "the new table");
}

TEST_F(VersionPageTest, AServerThatStallsEveryDownloadIsGivenUpAfterTheRetries)
{
    startedContent();
    oneDownload();
    // Four of the 13 bytes arrive, which is enough for the page to show a percentage, and then
    // nothing more for 20 s of real time.
    server->setFault("/static/dat/x.dat", Fault{.stallAfter = 4, .stallFor = std::chrono::seconds(20)});
    startPage();
    auto asked = [&] { return server->requestsTo("/static/dat/x.dat").size(); };
    // A percentage at the end tells that bytes have come in, as the plain downloading line ends in
    // dots. The first comparison also guards back(), which must not be called on an empty text.
    auto receiving = [&] {
        return page->stateText().rfind(VersionPage::TEXT_DOWNLOADING, 0) == 0 && page->stateText().back() == '%';
    };
    // The first attempt is not a retry, so there is one attempt more than the retries allowed.
    const std::size_t attempts = VersionPage::MAX_DOWNLOAD_RETRIES + 1;
    for (std::size_t attempt = 1; attempt <= attempts; ++attempt) {
        SCOPED_TRACE(attempt);
        // The clock is moved only after the attempt has begun to receive. Moved earlier, the step
        // would pass before the download it is meant to end had got that far.
        ASSERT_TRUE(runUntil([&] { return asked() == attempt && receiving(); }, 0)) << page->stateText() << "\n"
                                                                                    << reasons();
        // The stalled body ends its attempt by its deadline, which comes before its 30 s of silence.
        loop->step(qz::welcome::Version::downloadDeadlineMs(std::string("the new table").size()));
        const char* next = attempt < attempts ? VersionPage::TEXT_RETRYING : VersionPage::TEXT_DOWNLOAD_FAILED;
        ASSERT_TRUE(turnUntil([&] { return page->stateText() == next; })) << page->stateText() << "\n" << reasons();
        // After the last attempt this step matters too: it passes the delay a further retry would
        // wait, so the check for no more requests below means something.
        loop->step(VersionPage::RETRY_DELAY_MS);
    }
    EXPECT_FALSE(turnUntil([&] { return asked() > attempts; }, std::chrono::milliseconds(300)));
    EXPECT_EQ(page->downLoadedErrorTimes(), VersionPage::MAX_DOWNLOAD_RETRIES);
    EXPECT_EQ(page->stateText(), VersionPage::TEXT_DOWNLOAD_FAILED);
    EXPECT_EQ(overs, 0);
    EXPECT_FALSE(storageHas("version.json"));
    EXPECT_FALSE(storageHas("quillframe/dat/x.dat"));
    // The folder where an update gathers its files goes as well, so a given-up update leaves
    // neither finished nor half-collected files.
    EXPECT_FALSE(storageHas(qz::welcome::Version::STAGING_FOLDER));
}

TEST_F(VersionPageTest, AServerThatTricklesEveryDownloadIsGivenUpWithinItsDeadlines)
{
    using qz::welcome::Version;
    startedContent();
    // 2000 bytes sent a byte every 5 ms of real time: the transfer never goes quiet and never ends.
    const std::string bytes(2000, 't');
    server->setResponse("/static/version.json", "{\"version\": [{\"path\": \"dat/x.dat\", \"md5\": \"" + md5(bytes) +
                                                    "\", \"size\": " + std::to_string(bytes.size()) + "}]}");
    server->setResponse("/static/dat/x.dat", bytes);
    server->setFault("/static/dat/x.dat", Fault{.trickleEvery = std::chrono::milliseconds(5)});
    startPage();
    auto asked = [&] { return server->requestsTo("/static/dat/x.dat").size(); };
    auto receiving = [&] {
        return page->stateText().rfind(VersionPage::TEXT_DOWNLOADING, 0) == 0 && page->stateText().back() == '%';
    };
    const double deadline = Version::downloadDeadlineMs(bytes.size());
    // The silence limit has to be the longer of the two. Otherwise an attempt could end by it, and
    // the test would say nothing about the deadline.
    ASSERT_LT(deadline, Version::DOWNLOAD_IDLE_TIMEOUT_MS) << "the deadline ends it, not a silence";
    const std::size_t attempts = VersionPage::MAX_DOWNLOAD_RETRIES + 1;
    // Adds up the waits and the pauses between attempts, for the limit on the whole run below.
    double clock = 0; // of the loop, moved while the downloads run
    for (std::size_t attempt = 1; attempt <= attempts; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(runUntil([&] { return asked() == attempt && receiving(); }, 0)) << page->stateText() << "\n"
                                                                                    << reasons();
        const char* next = attempt < attempts ? VersionPage::TEXT_RETRYING : VersionPage::TEXT_DOWNLOAD_FAILED;
        // Steps of 2 s, the bytes given real time to arrive before each.
        double waited = 0;
        while (page->stateText() != next && waited <= deadline) {
            // The condition is never true, so the loop turns for the full 15 ms. At a byte every 5
            // ms some bytes arrive before each step of 2 s, and the transfer does not look silent
            // to the client.
            turnUntil([] { return false; }, std::chrono::milliseconds(15));
            loop->step(2000);
            waited += 2000;
            turnUntil([&] { return page->stateText() == next; }, std::chrono::milliseconds(5));
        }
        ASSERT_EQ(page->stateText(), next) << reasons();
        // An attempt that ended early for another reason would fail here. One step of slack is
        // left, because the clock moves 2 s at a time.
        EXPECT_GE(waited, deadline - 2000);
        clock += waited;
        loop->step(VersionPage::RETRY_DELAY_MS);
        clock += VersionPage::RETRY_DELAY_MS;
    }
    // With 52 attempts, 15 minutes leave about 17 s for each, its pause of one second included.
    EXPECT_LT(clock, 15 * 60 * 1000.0) << "the whole road, retries and all, on the loop's clock";
    EXPECT_FALSE(turnUntil([&] { return asked() > attempts; }, std::chrono::milliseconds(300)));
    // Counts the deadline's own message, which must appear once for each attempt: the page's text
    // alone would not tell why a download ended.
    std::size_t deadlines = 0;
    for (const auto& t : traces)
        deadlines += t == "Version: the download of dat/x.dat was not finished by its deadline";
    EXPECT_EQ(deadlines, attempts);
    EXPECT_EQ(overs, 0);
    EXPECT_FALSE(storageHas("version.json"));
    EXPECT_FALSE(storageHas("quillframe/dat/x.dat"));
}

TEST_F(VersionPageTest, AVersionFileTrickledForEverEndsTheCheckAtItsDeadline)
{
    using qz::welcome::Version;
    startedContent();
    // A byte every 5 ms of real time for ten seconds: the transfer never goes quiet.
    server->setResponse("/static/version.json", "{\"version\": []}" + std::string(2000, ' '));
    // The answer is valid JSON followed by blanks, which a parser accepts. Only the time it takes
    // to arrive can therefore fail the check.
    server->setFault("/static/version.json", Fault{.trickleEvery = std::chrono::milliseconds(5)});
    startPage();
    auto asked = [&] { return server->requestsTo("/static/version.json").size(); };
    ASSERT_TRUE(runUntil([&] { return page->stateText() == VersionPage::TEXT_CHECKING && asked() == 1; }, 0))
        << page->stateText() << "\n"
        << reasons();
    // Steps of 2 s of the loop's clock, the bytes given real time to arrive before each.
    double waited = 0;
    // Stops short of the deadline, so the page must still be checking after every one of these
    // steps. What remains is more than 0 and at most 2000 ms.
    while (waited + 2000 < Version::CHECK_DEADLINE_MS) {
        turnUntil([] { return false; }, std::chrono::milliseconds(15));
        loop->step(2000);
        waited += 2000;
        ASSERT_EQ(page->stateText(), VersionPage::TEXT_CHECKING) << "at " << waited << " ms\n" << reasons();
    }
    turnUntil([] { return false; }, std::chrono::milliseconds(15));
    // This step lands exactly on the deadline, so the failure has to come neither before it nor a
    // step later.
    loop->step(Version::CHECK_DEADLINE_MS - waited);
    ASSERT_TRUE(
        turnUntil([&] { return page->stateText() == VersionPage::TEXT_CHECK_FAILED; }, std::chrono::milliseconds(500)))
        << page->stateText() << "\n"
        << reasons();
    // A check whose answer is refused is asked for again, ten times in all in the forty-megabyte
    // test below. Here the deadline covers the whole check, so no time is left for a second
    // attempt.
    EXPECT_EQ(asked(), 1u) << "the one attempt was held to the end";
    EXPECT_NE(reasons().find("not read within the check's deadline"), std::string::npos) << reasons();
    EXPECT_EQ(overs, 0);
    EXPECT_FALSE(turnUntil([&] { return asked() > 1; }, std::chrono::milliseconds(200))) << "nothing follows";
}

TEST_F(VersionPageTest, StorageInTheWayOfTheUpdateIsNamedAndNotBlamedOnTheNetwork)
{
    startedContent();
    oneDownload();
    // The file inside makes x.dat a folder that is not empty, where the update has to put a file.
    // Another download could not cure that, so no retry is counted and the text does not speak of
    // the network.
    putStorage("quillframe/dat/x.dat/held.txt", "a folder where the table goes");
    startPage();
    ASSERT_TRUE(runToEnd(VersionPage::TEXT_INIT_FAILED)) << page->stateText() << "\n" << reasons();
    EXPECT_FALSE(
        turnUntil([&] { return server->requestsTo("/static/dat/x.dat").size() > 1; }, std::chrono::milliseconds(300)))
        << "not downloaded again";
    EXPECT_EQ(page->downLoadedErrorTimes(), 0);
    EXPECT_FALSE(showed(VersionPage::TEXT_RETRYING));
    EXPECT_NE(reasons().find("quillframe/dat/x.dat is a folder, where the update writes a file"), std::string::npos)
        << reasons();
    // An update leaves the folder and its content as they are; the unpacking of the packaged
    // content, tested next, removes what is in its way.
    EXPECT_EQ(storageText("quillframe/dat/x.dat/held.txt"), "a folder where the table goes");
    EXPECT_FALSE(storageHas("version.json"));
    EXPECT_EQ(overs, 0);
}

TEST_F(VersionPageTest, TheFirstRunUnpackingClearsWhatStandsInTheWayOfTheContent)
{
    namespace fs = std::filesystem;
    // Content updated once (version.json lists the newer table), then damaged: the next start
    // unpacks the packaged content again over it.
    const std::string packagedVersion = R"({"newVer": "1.0.0", "version": []})";
    putApp("quillframe.zip", zip({{"version.json", packagedVersion},
                                  {"quillframe/dat/Exp.dat", "packaged exp"},
                                  {"quillframe/dat/Role.dat", "packaged role"},
                                  {"quillframe/resources/ui/a.png", "packaged picture"}}));
    server->setResponse("/static/version.json", "{\"version\": []}");
    // The damage is a function because it has to be done later: startOver() empties the storage at
    // the beginning of each case, after this table is built.
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* traced;
    };
    const Case cases[] = {
        {"a folder where a table goes", [&] { putStorage("quillframe/dat/Role.dat/held.txt", "x"); },
         "quillframe/dat/Role.dat is a folder where the content has a file"},
        {"a file where a folder goes", [&] { putStorage("quillframe/resources", "x"); },
         "quillframe/resources is a file where the content has a folder"},
        {"a link out of storage where a folder goes",
         [&] {
             fs::create_directories(storagePath() / "quillframe");
             // The link leads to the folder that the fixture's TearDown() looks through. An
             // unpacking that followed it would leave the picture there and fail the test.
             fs::create_symlink(tmp / "outside", storagePath() / "quillframe" / "resources");
         },
         "quillframe/resources is a link where the content has a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOver();
        // Storage claims a newer Exp.dat than the package holds, so the checks below can tell the
        // two states apart by the table's text and by the version file.
        putStorage("version.json", R"({"newVer": "1.0.1", "version": [{"path": "dat/Exp.dat", "md5": "1"}]})");
        putStorage("quillframe/dat/Exp.dat", "updated exp");
        c.damage();
        params().writeInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP, 0, true); // as a content failure leaves it

        startPage();
        ASSERT_TRUE(runToEnd()) << page->stateText() << "\n" << reasons();
        EXPECT_TRUE(traced("VersionPage: " + std::string(c.traced) + "; it is removed")) << reasons();
        // Storage holds the packaged content whole, its version file with it: no mix of the two.
        EXPECT_EQ(storageText("quillframe/dat/Role.dat"), "packaged role");
        EXPECT_EQ(storageText("quillframe/dat/Exp.dat"), "packaged exp");
        EXPECT_EQ(storageText("quillframe/resources/ui/a.png"), "packaged picture");
        // The version file has to go back together with the tables. If the old list stayed, it
        // would give the updated digest for a table that is the packaged one again, and a server
        // listing that digest would not have it replaced.
        EXPECT_EQ(storageText("version.json"), packagedVersion);
        EXPECT_EQ(params().readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP), 1);
    }
}

TEST_F(VersionPageTest, AFolderInThePlaceOfTheParameterFileIsClearedOnceAndForAll)
{
    quietServer();
    // Writing a file below that name makes localParams.json a folder, which can be neither read
    // nor replaced as a file until it is cleared.
    putStorage("localParams.json/held.txt", "x");
    startPage();
    ASSERT_TRUE(runToEnd()) << page->stateText() << "\n" << reasons();
    EXPECT_TRUE(showed(VersionPage::TEXT_COPYING));
    EXPECT_TRUE(std::filesystem::is_regular_file(storagePath() / "localParams.json"));

    // The next start finds the content unpacked.
    endSession();
    // Storage is kept here, unlike in startOver(), while the services forget what they hold. The
    // parameters come from the disk again, so skipping the unpacking proves that the file was
    // really written.
    resetServices();
    pointSettingsAtServer();
    measure();
    startPage();
    ASSERT_TRUE(runToEnd()) << page->stateText() << "\n" << reasons();
    EXPECT_THAT(kinds(states()), ElementsAre("初始化游戏中...", "载入中..."));
}

TEST_F(VersionPageTest, FailuresShowTheirTextAndStop)
{
    // The extra key sets this text apart from the first-run defaults, so even a rewrite with the
    // defaults would be noticed. The flag of 0 makes the start unpack.
    const std::string localParamsBefore = "{\"finishMoveQZZip\":0,\"mark\":1}";
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* text;
    };
    const std::string goodZip = zip({{"version.json", "{\"version\": []}"}, {"quillframe/a.txt", "aaaaaaaaaaaa"}});
    std::string damaged = goodZip;
    // A zip entry begins with 30 fixed header bytes and its name, here 12 characters. Offset 44 is
    // thus the third byte of the data, and the exclusive or with a value other than 0 is sure to
    // change it.
    damaged[30 + std::string("version.json").size() + 2] ^= 0x55; // the first entry's deflated bytes
    const Case cases[] = {
        {"not an archive", [&] { putApp("quillframe.zip", "this is no zip archive"); }, VersionPage::TEXT_INIT_FAILED},
        {"a damaged entry", [&] { putApp("quillframe.zip", damaged); }, VersionPage::TEXT_INIT_FAILED},
        {"an entry for the parameter file",
         [&] {
             // The entry would set the flag to 1 from inside the archive. The archive is refused,
             // and the parameter file must keep its text.
             putApp("quillframe.zip",
                    zip({{"quillframe/a.txt", "a"}, {"localParams.json", "{\"finishMoveQZZip\":1}"}}));
         },
         VersionPage::TEXT_INIT_FAILED},
        {"a copy that cannot replace what lies in storage",
         [&] {
             putApp("quillframe.zip", goodZip);
             putStorage("quillframe.zip/in-the-way.txt", "a folder where the copy goes");
         },
         VersionPage::TEXT_INIT_FAILED},
        {"an update archive that is not one",
         [&] {
             putApp("quillframe.zip", goodZip);
             // The digest is that of these very bytes and no size is given, so the download passes
             // its check and the failure comes from opening the archive.
             const std::string bytes = "no archive";
             server->setResponse("/static/version.json",
                                 "{\"version\": [{\"path\": \"b.zip\", \"md5\": \"" + md5(bytes) + "\"}]}");
             server->setResponse("/static/b.zip", bytes);
         },
         VersionPage::TEXT_DOWNLOAD_FAILED},
        {"a check that always fails",
         [&] {
             putApp("quillframe.zip", goodZip);
             server->setFault("/static/version.json", Fault{.status = 404});
         },
         VersionPage::TEXT_CHECK_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        server->clearResponses();
        server->setResponse("/static/version.json", "{\"version\": []}");
        // startOver() empties the storage but not the application directory, so the archive of the
        // case before is removed here.
        std::filesystem::remove_all(appPath() / "quillframe.zip");
        putStorage("localParams.json", localParamsBefore);
        // Runs after the common answers and parameters are set, so a case can replace them.
        c.arrange();

        startPage();
        ASSERT_TRUE(runToEnd(c.text)) << page->stateText() << "\n" << reasons();
        // The 50 steps make 5 s on the loop's clock, well past the one-second pause of a download
        // retry, with a turn of the loop before each.
        for (int i = 0; i < 50; ++i) {
            loop->runOnce(0);
            loop->step(100);
        }
        EXPECT_EQ(page->stateText(), c.text) << "nothing follows a failure";
        EXPECT_EQ(overs, 0);
        // Asks for a regular file and not just the name, because one case puts a folder there that
        // is meant to stay.
        EXPECT_FALSE(std::filesystem::is_regular_file(storagePath() / "quillframe.zip")) << "no copy is left";
        // One side is made a string so that the texts are compared and not two pointers. The two
        // checks hold for failures of the first phase; the later ones come after the unpacking has
        // rightly changed both files.
        if (c.text == std::string(VersionPage::TEXT_INIT_FAILED)) {
            EXPECT_EQ(storageText("localParams.json"), localParamsBefore) << "the parameters stay as they were";
            EXPECT_FALSE(storageHas("version.json"));
        }
    }
}

TEST_F(VersionPageTest, StorageThatIsFullOrReadOnlyIsToldAsSuchWithTheSystemsReason)
{
    // Bytes that do not compress, and bytes that compress to nearly nothing.
    std::string noise(64 << 10, '\0');
    std::uint32_t seed = 7;
    // The same seed gives the same bytes in every run. Unsigned arithmetic wraps by definition,
    // and the shift takes the top 8 of the 32 bits.
    for (char& c : noise) c = char((seed = seed * 1103515245 + 12345) >> 24);
    const std::string zeros(64 << 10, '\0');
    // Half the size of the contents above. An archive of the noise stays near 64 KB and already
    // fails as a copy; one of the zeros is tiny, so the copy fits and the unpacked entry is what
    // goes over the limit.
    constexpr rlim_t kRoom = 32 << 10;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool full; // else read-only
        // What the player reads is told apart from the reason below, which goes to the trace with
        // the system's own words.
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"no room for the copy",
         [&] {
             putApp("quillframe.zip", zip({{"quillframe/a.bin", noise}}));
         },
         true, VersionPage::TEXT_STORAGE_FULL, "was not copied: Error #2038: File I/O Error: File too large."},
        {"no room for an entry",
         [&] {
             putApp("quillframe.zip", zip({{"quillframe/a.bin", zeros}}));
         },
         true, VersionPage::TEXT_STORAGE_FULL, "quillframe/a.bin cannot be written: File too large."},
        {"no room for a download",
         [&] {
             startedContent();
             server->setResponse("/static/version.json", "{\"version\": [{\"path\": \"dat/x.dat\", \"md5\": \"" +
                                                             md5(noise) + "\", \"size\": 65536}]}");
             server->setResponse("/static/dat/x.dat", noise);
         },
         true, VersionPage::TEXT_STORAGE_FULL, "dat/x.dat cannot be written: File too large."},
        {"a first start on read-only storage", [&] { quietServer(); }, false, VersionPage::TEXT_STORAGE_READ_ONLY,
         "was not copied: Error #3001: File or directory access denied: Permission denied."},
        {"an update on read-only storage",
         [&] {
             startedContent();
             oneDownload();
         },
         false, VersionPage::TEXT_STORAGE_READ_ONLY, "Permission denied."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOver();
        server->clearResponses();
        std::filesystem::remove_all(appPath() / "quillframe.zip");
        c.arrange();
        // Read after arrange(), as some cases set the flag to 1, and before storage is restricted,
        // since taking the parameters for the first time writes the default file.
        const std::int32_t finishedBefore = params().readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP);
        {
            // Both live in this inner block, so the restriction ends before the checks and before
            // the next startOver(), which has to empty the storage. At most one of them is filled.
            std::optional<FileSizeLimit> full;
            std::optional<ReadOnlyFolder> locked;
            if (c.full) {
                full.emplace(kRoom);
            } else {
                // The user a root run takes for a read-only storage may not reach the build's or the
                // source tree's fixtures (a clone in a home folder only its owner opens): the
                // entrance is served from the test's own folder.
                putFixture("entrance/1005.html",
                           slurp(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/entrance/1005.html"));
                locked.emplace(storagePath(), tmp);
            }
            startPage();
            ASSERT_TRUE(runToEnd(c.text)) << page->stateText() << "\n" << reasons();
        }
        EXPECT_NE(reasons().find(c.reason), std::string::npos) << reasons();
        EXPECT_EQ(overs, 0);
        EXPECT_EQ(params().readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP), finishedBefore);
        EXPECT_FALSE(storageHas("quillframe.zip")) << "no copy is left";
        EXPECT_FALSE(storageHas("version.json")) << "nothing was put in place";
    }
}

// Another process that holds the storage folder as a running client does, until `release`.
class OtherClient {
public:
    explicit OtherClient(const std::filesystem::path& storage)
    {
        // Two one-way pipes: over the first the child reports that it has the lock, over the
        // second it learns when to quit. Each side closes the ends it does not use, or a read
        // would not notice that the other side is gone.
        int ready[2], done[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(done), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            // Only what is safe in the child of a process with threads.
            ::close(ready[0]);
            ::close(done[1]);
            const int fd = ::open(storage.c_str(), O_RDONLY | O_DIRECTORY);
            // flock() waits until the lock is free. The lock belongs to the opened folder, so it
            // lasts while this process keeps the descriptor open and needs no file inside storage.
            const char ok = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? 1 : 0;
            (void)!::write(ready[1], &ok, 1);
            // Nothing is ever written to this pipe: the read returns when the parent closes its
            // end. That happens too if the test process dies, so the child does not outlive it
            // holding the lock.
            char c;
            (void)!::read(done[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(done[0]);
        done_ = done[1];
        char ok = 0;
        // Waits for the child's report, so the folder is held by the time the constructor returns.
        // If the child ended without one, the read would give 0 and not hang, as the parent's copy
        // of the writing end is closed above.
        EXPECT_EQ(::read(ready[0], &ok, 1), 1);
        EXPECT_EQ(ok, 1) << "the other client holds the folder";
        ::close(ready[0]);
    }
    ~OtherClient() { release(); }
    void release()
    {
        // Lets release() be called by the test and again by the destructor; a failed fork, which
        // leaves -1, ends here too.
        if (pid_ <= 0) return;
        ::close(done_);
        // Waiting for the child to exit, and not just telling it to, means that the lock is free
        // when release() returns.
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int done_ = -1;
};

TEST_F(VersionPageTest, ASecondClientOnTheSameStorageWaitsForTheFirstToQuit)
{
    quietServer();
    // Made before the page starts, so the page finds the folder held from its first attempt.
    OtherClient first(storagePath());
    startPage();
    for (int i = 0; i < 30; ++i) {
        loop->runOnce(1);
        loop->step(100);
    }
    EXPECT_EQ(page->stateText(), VersionPage::TEXT_STORAGE_BUSY);
    EXPECT_TRUE(server->requestsTo("/cdn/entrance/1005.html").empty()) << "the start has not begun";
    // Not even the default parameter file is there. The test itself must not call params() before
    // this point, as that would create it.
    EXPECT_TRUE(std::filesystem::is_empty(storagePath())) << "nothing in storage is touched meanwhile";

    first.release();
    ASSERT_TRUE(runToEnd()) << page->stateText() << "\n" << reasons();
    EXPECT_TRUE(showed(VersionPage::TEXT_COPYING));
    EXPECT_EQ(params().readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP), 1);
    const std::vector<std::string> said = states();
    // The 30 steps cover 3 s of waiting on the loop's clock, yet the line stands in the list a
    // single time.
    EXPECT_EQ(std::count(said.begin(), said.end(), std::string(VersionPage::TEXT_STORAGE_BUSY)), 1) << "said once";
}

TEST_F(VersionPageTest, AVersionFileOfFortyMegabytesFailsTheCheckLikeAMalformedOne)
{
    // The document is read no further than its limit on every attempt, so the client neither
    // holds 40 MB nor stops its loop to read them.
    const struct {
        const char* name;
        bool unannounced;
        const char* trace;
    } cases[] = {
        {"its length announced", false, "announces more than 8388608 bytes"},
        {"sent in chunks without a length", true, "is larger than 8388608 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        quietServer();
        // The body is padded to 40,000,000 bytes against a limit of 8388608, which is 8 x 1024 x
        // 1024. With a length announced the answer can be refused by that number; without one the
        // bytes have to be counted as they come.
        server->setFault("/static/version.json", Fault{.padTo = 40'000'000, .unannounced = c.unannounced});
        startPage();
        hostile::TurnWatch watch;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (page->stateText() != VersionPage::TEXT_CHECK_FAILED && overs == 0 &&
               std::chrono::steady_clock::now() < until) {
            // The turn for the network and the step for the timers are both measured, so a long
            // stop in either one shows.
            watch.turn(*loop, 1);
            watch.measure([&] { loop->step(10); });
        }
        EXPECT_EQ(page->stateText(), VersionPage::TEXT_CHECK_FAILED) << reasons();
        // An answer that is too large uses up the attempts of the check like one that cannot be
        // parsed.
        EXPECT_EQ(server->requestsTo("/static/version.json").size(), 10u);
        EXPECT_TRUE(traced(c.trace));
        // The limits on time and memory are asserted only where the watch calls its figures
        // meaningful; the number of requests and the trace are checked regardless.
        if (hostile::TurnWatch::kMeaningful) {
            EXPECT_LT(watch.longestTurnMs(), 100.0);
            EXPECT_LT(watch.peakGrowthMb(), 100.0);
        }
        std::cout << c.name << ": longest turn " << watch.longestTurnMs() << " ms, peak memory +"
                  << watch.peakGrowthMb() << " MB\n";
    }
}

TEST_F(VersionPageTest, TheForcedUpdateButtonOpensTheAddressOnTouchEnd)
{
    std::vector<std::string> opened;
    // The opener only records addresses here, so the test can see when and how often the button
    // asks for one.
    const auto previous =
        platform::setUrlOpener([&](const std::string& url, const std::string&) { opened.push_back(url); });
    startedContent();
    // The number asked for lies above the 1003000 of version 1.3.0, which makes the page show the
    // dialog.
    server->setResponse("/static/version.json",
                        "{\"mustUpData\": 9999999, \"UpDataUrl\": \"https://store.example/app\", \"version\": []}");
    startPage();
    ASSERT_TRUE(runUntil([&] { return page->updateButton() != nullptr; })) << page->stateText() << "\n" << reasons();
    EXPECT_EQ(page->updataUrl(), "https://store.example/app");

    auto processor = base::make<engine::core::TouchProcessor>(stage);
    // The bounds are asked for in the stage's coordinates, the ones in which touches are given;
    // the centre is sure to lie on the button.
    const auto bounds = page->updateButton()->getBounds(stage.get());
    const double x = bounds.x + bounds.width / 2;
    const double y = bounds.y + bounds.height / 2;
    processor->enqueue(0, engine::events::TouchPhase::BEGAN, x, y);
    // enqueue() only puts the touch in line, and advanceTime() hands it out. Without this call the
    // check that nothing has opened yet would prove nothing.
    processor->advanceTime(1.0 / 60);
    EXPECT_TRUE(opened.empty()) << "nothing before the touch ends";
    processor->enqueue(0, engine::events::TouchPhase::ENDED, x, y);
    processor->advanceTime(1.0 / 60);
    EXPECT_THAT(opened, ElementsAre("https://store.example/app"));
    for (int i = 0; i < 20; ++i) loop->runOnce(0);
    EXPECT_EQ(overs, 0) << "there is no way past the dialog";
    platform::setUrlOpener(previous);
}

TEST_F(VersionPageTest, DisposeStopsTheRetryTimer)
{
    startedContent();
    oneDownload();
    server->setFault("/static/dat/x.dat", Fault{.status = 404});
    startPage();
    ASSERT_TRUE(runToEnd(VersionPage::TEXT_RETRYING)) << page->stateText() << "\n" << reasons();
    // Counted while the page waits to try again, so the timer that dispose() has to stop is really
    // running.
    const auto asked = server->requestsTo("/static/dat/x.dat").size();
    page->dispose();
    // Makes 6 s on the loop's clock, several times the delay of a retry, with a turn before each
    // step in which a request could go out.
    for (int i = 0; i < 30; ++i) {
        loop->runOnce(1);
        loop->step(200);
    }
    EXPECT_EQ(server->requestsTo("/static/dat/x.dat").size(), asked);
    EXPECT_EQ(overs, 0);
}

} // namespace
