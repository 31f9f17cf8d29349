// The content update against the stand-in: the server's version file, the comparison, the
// downloads and their checks, the archives, and updates cut off half way.
#include "UpdateFixture.h"

#include "base/Json.h"
#include "crypto/MD5.h"
#include "platform/net/HttpTransfers.h"
#include "qz/welcome/LocalParams_Welcome.h"
#include "qz/welcome/RequestConfig.h"
#include "qz/welcome/UpdateCommit.h"
#include "qz/welcome/Version.h"
#include "qz/welcome/VersionEvent.h"
#include "support/HostilePeer.h"
#include "tools/zipwriter/ArchiveBuilder.h"
#include "ziparchive/ZipEntry.h"
#include "ziparchive/ZipFileReader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <set>

namespace {

using qz::welcome::LocalParams_Welcome;
using qz::welcome::RequestConfig;
using qz::welcome::Version;
using qz::welcome::VersionEvent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tools::standin::Fault;

// Page::watch registers its single handler for each type in this list, so the sequences the tests
// compare hold only event types named here. A new event type has to be added here before a test
// can see it.
constexpr const char* kEventTypes[] = {
    VersionEvent::EVENT_CHECK_VERSION_COMPLETE, VersionEvent::EVENT_CHECK_VERSION_ERROR,
    VersionEvent::EVENT_DOWNLOAD_COMPLETE,      VersionEvent::EVENT_DOWNLOAD_PROGRESS,
    VersionEvent::EVENT_DOWNLOAD_ERROR,         VersionEvent::EVENT_UNZIP_COMPLETE,
    VersionEvent::EVENT_UNZIP_PROGRESS,         VersionEvent::EVENT_UNZIP_ERROR,
    VersionEvent::EVENT_STORAGE_ERROR,          VersionEvent::EVENT_MUST_UPDATA};

// The process's peak resident memory, in MB.
double residentPeakMB()
{
    // The growth check compares two readings of this value, so both go through the same line of
    // the status file, which gives the figure in kB.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number follows the six characters of the label. std::stod skips the blanks before it
        // and stops at the unit after it, so a line with 204800 kB gives 200.
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    }
    // Without that line both readings are 0, and a test that bounds the growth passes without
    // having measured anything.
    return 0;
}

// The peak from now on: the peak is started again where the system allows it (else the peak so
// far, which a growth must pass first).
double restartResidentPeakMB()
{
    // The temporary stream is flushed and closed at the end of this statement, so the reset has
    // happened before the next line reads the peak. Where the file cannot be opened, the write
    // does nothing and raises no error.
    std::ofstream("/proc/self/clear_refs") << "5";
    return residentPeakMB();
}

// Digest of the bytes in the text form that a version file lists. versionFile calls it on the same
// bytes that publish serves, which is what makes an honest download match its entry.
std::string md5(std::string_view bytes)
{
    return crypto::MD5::hashBinary(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

zipwriter::Entry entry(std::string name, std::string data)
{
    // Just the name and the data are set and the other fields keep their defaults. A test that
    // wants an archive to lie about an entry changes a field afterwards, as with bomb.size and
    // bad.crc.
    zipwriter::Entry e;
    e.name = std::move(name);
    e.data = std::move(data);
    return e;
}

// An archive of (name, bytes) entries, in order; `extra` follow them.
std::string zip(const std::vector<std::pair<std::string, std::string>>& files,
                const std::vector<zipwriter::Entry>& extra = {})
{
    std::vector<zipwriter::Entry> entries;
    // The order is kept and equal names are not merged. The tests rely on it, because the number
    // of progress events and the entry that fails last both follow from the order of the entries.
    for (const auto& [name, data] : files) entries.push_back(entry(name, data));
    entries.insert(entries.end(), extra.begin(), extra.end());
    return zipwriter::build(entries).bytes;
}

// One file of an update: its path relative to the update folder on the server and to the content
// folder in storage, and its full bytes. In a local version file the bytes serve just to produce a
// digest, so any other text there makes the unit count as changed.
struct Unit {
    std::string path;
    std::string bytes;
};

// A version file listing `units` after the members `head`.
std::string versionFile(const std::string& head, const std::vector<Unit>& units)
{
    // `head` is pasted in as it stands, so it has to be JSON members without a trailing comma; the
    // comma before the list is added when there is a head. With no head and no units the text is
    // {"version": [ followed by a line break and ]}.
    std::string text = "{" + head + (head.empty() ? "" : ", ") + "\"version\": [";
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The digest and the size are computed from the unit's bytes, so the file is truthful
        // about them. The path is not escaped, so it must not hold quotes or backslashes; tests
        // that need such paths write their JSON by hand.
        text += (i ? ",\n  " : "\n  ") + std::string("{\"path\": \"") + units[i].path + "\", \"md5\": \"" +
                md5(units[i].bytes) + "\", \"size\": " + std::to_string(units[i].bytes.size()) + "}";
    }
    return text + "\n]}\n";
}

// Plays the update page's part: downloads when the check asks for it, retries a failed download
// up to `retries` times at once, unpacks when the downloads are done; writes down every event.
struct Page : base::Object {
    // The page shares ownership of the Version, so the Version lives at least as long as the page
    // that a test holds, and can still be asked for its counts after the run.
    std::shared_ptr<Version> version;
    // `types` and `data` grow together in onEvent: entry i of both belongs to the same event.
    std::vector<std::string> types;
    std::vector<base::Value> data;
    // Retries still allowed; each download error that is answered with a retry uses one up. At 0
    // the next download error brings the flow to rest.
    int retries = 0;
    // With `download` false the page stops after the check, which leaves the list of pending files
    // untouched for a test to read. `unpack` does the same between the last download and the
    // archives.
    bool download = true;
    bool unpack = true;
    // Set anew by each event, so it describes the latest one. A hook may set it to true as well,
    // to end a run that it has cut off itself.
    bool atRest = false;
    // Called for each event after it is written down and before the page reacts to it. A hook
    // therefore sees the Version as the event left it, for example with the refused file still
    // pending.
    std::function<void(const std::string&)> also;

    // Must be called before checkVersion, or the events of the check could be missed. The
    // constructor of Version has already run by then, so what it does is visible in storage and
    // the parameters, not in `types`.
    void watch(std::shared_ptr<Version> v)
    {
        version = std::move(v);
        for (const char* type : kEventTypes)
            version->addEventListener(type, platform::EventDispatcher::Listener(this, &Page::onEvent));
    }
    void onEvent(platform::Event& e)
    {
        types.push_back(e.type());
        // The cast holds because this handler is registered for the VersionEvent types of
        // kEventTypes and for nothing else.
        data.push_back(static_cast<VersionEvent&>(e).data());
        const std::string& type = e.type();
        // The flow rests after a final event, or where the page would wait for the player.
        atRest = type == VersionEvent::EVENT_CHECK_VERSION_ERROR || type == VersionEvent::EVENT_MUST_UPDATA ||
                 type == VersionEvent::EVENT_UNZIP_COMPLETE || type == VersionEvent::EVENT_UNZIP_ERROR ||
                 type == VersionEvent::EVENT_STORAGE_ERROR;
        // Placed after `atRest` is computed, so that a hook which sets it to true is not
        // overruled, and before the return below, so that hooks see final events too.
        if (also) also(type);
        if (atRest) return;
        if (type == VersionEvent::EVENT_CHECK_VERSION_COMPLETE) {
            // A check that finds nothing to fetch is a finished flow, so the page rests there
            // instead of starting an empty download.
            if (version->needDwonLoad() && download) {
                version->downloadUpdates();
            } else {
                atRest = true;
            }
        } else if (type == VersionEvent::EVENT_DOWNLOAD_ERROR) {
            if (retries > 0) {
                --retries;
                // Asks again for the file that failed; the files that already came are not fetched
                // a second time, which the request counts in the tests confirm.
                version->downLoadLastUpdate();
            } else {
                atRest = true;
            }
        } else if (type == VersionEvent::EVENT_DOWNLOAD_COMPLETE) {
            if (unpack) {
                version->unzipUpdates();
            } else {
                atRest = true;
            }
        }
    }
    // The flow has come to rest: finished, stopped, or waiting for what the player would do.
    bool ended() const { return atRest; }
    // The recorded types without one of them. The tests use it for download progress, whose number
    // of events depends on how the bytes happen to arrive, so that the rest can be compared as an
    // exact sequence.
    std::vector<std::string> without(const char* type) const
    {
        std::vector<std::string> out;
        for (const auto& t : types) {
            if (t != type) out.push_back(t);
        }
        return out;
    }
};

// Adds to UpdateTest what the update flow needs: publishing units on the server, starting the
// client again and running a check to its rest. Storage, the loop, the server and the trace come
// from the base fixture.
class VersionTest : public UpdateTest {
protected:
    void SetUp() override
    {
        // The base goes first because pointAtServer reads the address of the server it sets up.
        UpdateTest::SetUp();
        pointAtServer();
    }

    // A new start of the client: the services made again, and storage emptied unless `keepStorage`.
    void restart(bool keepStorage = false) const
    {
        resetServices();
        pointSettingsAtServer();
        pointAtServer();
        // Leaving here keeps the files of the last run, as a real next start would find them.
        // Otherwise the storage folder is deleted and made again empty, so the cases of a loop
        // cannot lean on each other's files.
        if (keepStorage) return;
        std::filesystem::remove_all(storagePath());
        std::filesystem::create_directories(storagePath());
    }

    void pointAtServer() const
    {
        // The version file has an address of its own, while the update files are addressed
        // relative to staticUrl. That one ends in a slash, since the flag and the path are
        // appended to it.
        RequestConfig::values().versionUrl = server->baseUrl() + "static/version.json";
        RequestConfig::values().staticUrl = server->baseUrl() + "static/";
    }

    // Publishes the units below static/FLAG/ (static/ without a flag) and the version file.
    std::string publish(const std::vector<Unit>& units, const std::string& head = R"("flag": "up", "newVer": "2.0")",
                        const std::string& flag = "up")
    {
        // `flag` decides the folder the files are put in and `head` tells the client which folder
        // to ask, so a caller that changes one has to change the other. The defaults agree on
        // "up".
        for (const Unit& u : units) putFixture("static/" + (flag.empty() ? "" : flag + "/") + u.path, u.bytes);
        // The exact text is returned because an installed update leaves the server's file in
        // storage byte for byte, and the tests compare against it.
        const std::string text = versionFile(head, units);
        putFixture("static/version.json", text);
        return text;
    }

    // Makes a Version, runs it to rest and returns the page that watched it.
    std::shared_ptr<Page> run(int retries = 0, const std::function<void(Page&, const std::string&)>& also = nullptr)
    {
        // The usual path through most tests: a fresh page and Version, the listeners, the check,
        // then turns of the loop until the page rests. Tests that have to act or measure between
        // turns build the same steps by hand.
        auto page = base::make<Page>();
        page->retries = retries;
        // The hook captures a plain pointer to the page. The page owns the hook, so a shared
        // pointer in it would form a cycle and neither would be freed.
        if (also) page->also = [p = page.get(), also](const std::string& type) { also(*p, type); };
        page->watch(base::make<Version>());
        page->version->checkVersion();
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. A
        // run that does not come to rest still returns its page, so `types` may be empty and some
        // callers assert that it is not before they use back().
        EXPECT_TRUE(stepUntil([&] { return page->ended(); })) << ::testing::PrintToString(page->types);
        return page;
    }

    // In the order of arrival and with repeats, so a test can check the sequence of downloads as
    // well as the set. Requests for the version file are left out, as their number is a matter for
    // the check and not the downloads.
    std::vector<std::string> requestedPaths() const
    {
        std::vector<std::string> out;
        for (const auto& r : server->requests()) {
            if (r.path != "/static/version.json") out.push_back(r.path);
        }
        return out;
    }

    // The files of the storage tree that differ between two snapshots, outside quillframe/.
    static std::set<std::string> changedOutsideContent(const std::map<std::string, std::string>& before,
                                                       const std::map<std::string, std::string>& after)
    {
        std::set<std::string> out;
        // Both trees are walked, so a file that was added, removed or rewritten is found whichever
        // side has it. A rewritten one is met twice, and the set keeps it once.
        for (const auto* tree : {&before, &after}) {
            for (const auto& [path, bytes] : *tree) {
                if (path.rfind("quillframe/", 0) == 0) continue;
                const auto a = before.find(path);
                const auto b = after.find(path);
                // The two lookups are tested before they are dereferenced; the order of the
                // conditions is what keeps a file missing on one side from reading past the end of
                // the map.
                if (a == before.end() || b == after.end() || a->second != b->second) out.insert(path);
            }
        }
        return out;
    }
};

// Of five published units keep.txt has the same digest locally, so four are fetched, from the end
// of the list: p3, p2, p1, x.dat. The archives are then unpacked from the last one downloaded, p1,
// p2, p3, which is the order of the list again.
TEST_F(VersionTest, ChangedFilesComeLastFirstAndArchivesUnpackLastDownloadedFirst)
{
    auto pack = [](const std::string& n) {
        // Each archive has a picture of its own, which shows when it was unpacked, and a same.txt
        // that all three carry. The last one unpacked wins, so finding "p3" in it at the end
        // confirms the order. The folder entry "img/" counts as an entry like the others.
        return zip({{"img/", ""}, {"img/" + n + ".png", "picture " + n}, {"same.txt", n}});
    };
    const std::vector<Unit> units = {{"keep.txt", "kept"},
                                     {"dat/x.dat", "table x"},
                                     {"pack/p1.zip", pack("p1")},
                                     {"pack/p2.zip", pack("p2")},
                                     {"pack/p3.zip", pack("p3")}};
    const std::string served = publish(units);
    // The local list knows p2.zip with other bytes, so it is changed; p1, p3 and x.dat are
    // missing, so they are new; gone.txt is not on the server and has to survive the update.
    const std::string local =
        versionFile(R"("newVer": "1.0")", {{"keep.txt", "kept"}, {"pack/p2.zip", "old"}, {"gone.txt", "only here"}});
    putStorage("version.json", local);
    putStorage("quillframe/keep.txt", "kept");
    putStorage("quillframe/gone.txt", "only here");
    // Made before the snapshot, so that anything it stores on being made belongs to the state
    // before the update.
    LocalParams_Welcome::getInstance();
    const auto before = storageTree();

    std::vector<std::string> unpacked; // the first picture to appear (staged) after each entry
    const auto page = run(0, [&](Page&, const std::string& type) {
        if (type != VersionEvent::EVENT_UNZIP_PROGRESS) return;
        for (const char* n : {"p1", "p2", "p3"}) {
            const std::string file = std::string(Version::STAGING_FOLDER) + "/pack/img/" + n + ".png";
            // An archive is noted the first time its picture is seen, because the picture stays
            // staged and would be found again at each later progress event.
            if (storageHas(file) && std::find(unpacked.begin(), unpacked.end(), n) == unpacked.end())
                unpacked.push_back(n);
        }
    });

    // The nine progress events are three archives with three entries each, one event for every
    // entry.
    EXPECT_THAT(page->without(VersionEvent::EVENT_DOWNLOAD_PROGRESS),
                ElementsAre(VersionEvent::EVENT_CHECK_VERSION_COMPLETE, VersionEvent::EVENT_DOWNLOAD_COMPLETE,
                            VersionEvent::EVENT_UNZIP_PROGRESS, VersionEvent::EVENT_UNZIP_PROGRESS,
                            VersionEvent::EVENT_UNZIP_PROGRESS, VersionEvent::EVENT_UNZIP_PROGRESS,
                            VersionEvent::EVENT_UNZIP_PROGRESS, VersionEvent::EVENT_UNZIP_PROGRESS,
                            VersionEvent::EVENT_UNZIP_PROGRESS, VersionEvent::EVENT_UNZIP_PROGRESS,
                            VersionEvent::EVENT_UNZIP_PROGRESS, VersionEvent::EVENT_UNZIP_COMPLETE));
    EXPECT_THAT(requestedPaths(), ElementsAre("/static/up/pack/p3.zip", "/static/up/pack/p2.zip",
                                              "/static/up/pack/p1.zip", "/static/up/dat/x.dat"));
    EXPECT_THAT(unpacked, ElementsAre("p1", "p2", "p3"));

    const Version& v = *page->version;
    std::int32_t total = 0;
    // Units that need no download are left out of the byte count, so keep.txt adds nothing. The
    // sum is kept in 32 bits, like the counters it is compared with.
    for (const Unit& u : units) total += u.path == "keep.txt" ? 0 : std::int32_t(u.bytes.size());
    EXPECT_EQ(v.totalBytesDownload(), total);
    EXPECT_EQ(v.bytesDownloaded(), total);
    EXPECT_EQ(v.totalNumUnzip(), 9);
    EXPECT_EQ(v.numLeftUnzip(), 0);

    EXPECT_EQ(storageText("quillframe/dat/x.dat"), "table x");
    EXPECT_EQ(storageText("quillframe/pack/img/p2.png"), "picture p2");
    EXPECT_EQ(storageText("quillframe/pack/same.txt"), "p3");
    // Archives are carriers: their entries land beside the place the archive would have had, and
    // the archive itself does not reach the content folder.
    EXPECT_FALSE(storageHas("quillframe/pack/p1.zip"));
    EXPECT_FALSE(storageHas("quillframe/pack/p3.zip"));
    EXPECT_EQ(storageText("quillframe/gone.txt"), "only here");
    EXPECT_EQ(storageText("version.json"), served);
    EXPECT_TRUE(traced("//////发现更新///////pack/p1.zip"));

    // The version installed is the server's from the moment its file replaced the local one: the
    // start screen that follows names it.
    LocalParams_Welcome& params = LocalParams_Welcome::getInstance();
    EXPECT_EQ(params.readString("currentversion"), "2.0");
    EXPECT_EQ(params.readString("newversion"), "2.0");
    EXPECT_EQ(params.readInt("finishMoveQZZip"), 1);
    // Apart from the content folder an update may touch the parameters and the version file. The
    // staging folder would show up here if it were left behind.
    EXPECT_EQ(changedOutsideContent(before, storageTree()),
              (std::set<std::string>{"localParams.json", "version.json"}));
}

// What the start screen names as the version in use once an update is installed: the new file's
// "newVer", or without one the application's version, as the next start reads the file; an
// update that needed no file keeps the local file and its name.
TEST_F(VersionTest, AnInstalledUpdateIsTheVersionInUseAtOnce)
{
    struct Case {
        const char* what;
        const char* head; // the server's version file
        bool changed;     // its file differs from the local one
        const char* current;
    };
    // The middle case keeps the flag, since the files are published below "up", and drops just the
    // name of the version.
    for (const Case& c : {Case{"named", R"("flag": "up", "newVer": "2.0")", true, "2.0"},
                          Case{"unnamed", R"("flag": "up")", true, "1.3.0"},
                          Case{"nothing to download", R"("flag": "up", "newVer": "2.0")", false, "1.0"}}) {
        SCOPED_TRACE(c.what);
        restart();
        const std::vector<Unit> units = {{"a.txt", "A"}};
        publish(units, c.head);
        // When the case says unchanged, the local file lists the very units that the server lists,
        // so no digest differs and the flow ends with the check.
        putStorage("version.json",
                   versionFile(R"("newVer": "1.0")", c.changed ? std::vector<Unit>{{"a.txt", "old"}} : units));
        const auto page = run();
        EXPECT_EQ(page->types.back(),
                  c.changed ? VersionEvent::EVENT_UNZIP_COMPLETE : VersionEvent::EVENT_CHECK_VERSION_COMPLETE);
        EXPECT_EQ(LocalParams_Welcome::getInstance().readString("currentversion"), c.current);
        // Stopped before the next case makes the services again and empties the storage under it.
        page->version->dispose();
    }
}

// Each local file is tried against the same two published units. A file that cannot be read as an
// object yields no version name and makes both units new; a readable object with an unusable list
// still yields its name; otherwise the digests decide unit by unit.
TEST_F(VersionTest, TheLocalFileDecidesWhatIsNew)
{
    const std::vector<Unit> units = {{"a.txt", "A"}, {"b.txt", "B"}};
    publish(units);
    struct Case {
        const char* what;
        // No value means that no local file exists at all, which is a different case from a file
        // that cannot be read.
        std::optional<std::string> local;
        std::vector<std::string> pending; // the download list, the next last
        std::optional<std::string> current;
    };
    // a.txt has the published digest and b.txt another one, so b.txt alone is pending.
    const std::string bothOld = versionFile(R"("newVer": "1.0")", {{"a.txt", "A"}, {"b.txt", "old"}});
    const Case cases[] = {
        {"none", std::nullopt, {"a.txt", "b.txt"}, std::nullopt},
        {"not JSON", "{\"version\": [", {"a.txt", "b.txt"}, std::nullopt},
        {"a list", "[]", {"a.txt", "b.txt"}, std::nullopt},
        {"no list of items", R"({"newVer": "1.0", "version": 3})", {"a.txt", "b.txt"}, "1.0"},
        {"all the same", versionFile(R"("newVer": "1.0")", units), {}, "1.0"},
        {"one changed", bothOld, {"b.txt"}, "1.0"},
        {"newVer 0", versionFile(R"("newVer": 0)", {{"a.txt", "A"}}), {"b.txt"}, "1.3.0"},
        {"newVer empty", versionFile(R"("newVer": "")", {{"a.txt", "A"}}), {"b.txt"}, "1.3.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        if (c.local) putStorage("version.json", *c.local);
        auto page = base::make<Page>();
        // Downloading would take files off the list that is compared below, so the page stops
        // after the check.
        page->download = false;
        page->watch(base::make<Version>());
        // Read before the check is started: making the Version is enough to take the name from the
        // local file, without the server's answer.
        EXPECT_EQ(LocalParams_Welcome::getInstance().readString("currentversion"), c.current);
        page->version->checkVersion();
        ASSERT_TRUE(turnUntil([&] { return !page->types.empty(); }));
        EXPECT_EQ(page->types.front(), VersionEvent::EVENT_CHECK_VERSION_COMPLETE);
        EXPECT_EQ(page->version->downLoadList(), c.pending);
        EXPECT_EQ(page->version->needDwonLoad(), !c.pending.empty());
        page->version->dispose();
        if (c.local) {
            // A check alone must leave the local file as it was, even an unreadable one. Replacing
            // it early would mark files as installed that have not been fetched.
            EXPECT_EQ(storageText("version.json"), *c.local) << "replaced without an update";
        }
    }
    EXPECT_TRUE(traced("Version: the local version file is not used"));
}

TEST_F(VersionTest, TheFlagNamesTheFolderOfTheUpdateFiles)
{
    // An absent flag adds no folder at all, while a flag that is present but empty still adds its
    // slash, which gives the double slash in the second path.
    const std::pair<std::string, std::string> cases[] = {
        {R"("flag": "up1", )", "/static/up1/a.zip"},
        {R"("flag": "", )", "/static//a.zip"},
        {"", "/static/a.zip"},
    };
    for (const auto& [flag, path] : cases) {
        SCOPED_TRACE(path);
        // The server keeps its requests from case to case, so they are cleared for the exact
        // comparison of paths below.
        server->clearRequests();
        // Just the version file is given a response here and a.zip is not published. The path
        // asked for is what counts, and the run may come to rest in whatever way the download
        // ends.
        server->setResponse("/static/version.json", versionFile(flag + "\"newVer\": 2", {{"a.zip", "zip"}}));
        const auto page = run();
        EXPECT_THAT(requestedPaths(), ElementsAre(path));
    }
}

TEST_F(VersionTest, TheServerCanDemandANewApplication)
{
    // The demanded numbers lie around this version, taken as 1 * 1000000 + 2 * 1000 + 3 = 1002003.
    // Equal already demands a new application, one more does too, and one less does not.
    setAppVersion("1.2.3");
    putFixture("static/a.txt", "A");
    const std::pair<std::string, bool> cases[] = {
        {R"("mustUpData": 1002003, )", true},
        {R"("mustUpData": "1002004", )", true},
        {R"("mustUpData": 1002002, )", false},
        {"", false},
    };
    for (const auto& [must, demanded] : cases) {
        SCOPED_TRACE(must);
        restart();
        // An empty local list makes a.txt new in every case, so the cases without a demand run
        // through to an installed update.
        putStorage("version.json", versionFile(R"("newVer": "1.0")", {}));
        server->setResponse(
            "/static/version.json",
            versionFile(must + R"("UpDataUrl": "http://store.example/qz", "newVer": "2.0")", {{"a.txt", "A"}}));
        const auto page = run();
        if (demanded) {
            // The demand is the single event of the run: the check does not also complete, and no
            // download starts.
            EXPECT_THAT(page->types, ElementsAre(VersionEvent::EVENT_MUST_UPDATA));
            // The event carries the address from the server's file, which is what the page would
            // open for the player.
            EXPECT_EQ(page->data[0].toString(), "http://store.example/qz");
            // The server's version name must not be stored when the update is not going to be
            // installed.
            EXPECT_FALSE(LocalParams_Welcome::getInstance().readString("newversion"));
            EXPECT_FALSE(storageHas("quillframe/a.txt"));
        } else {
            EXPECT_EQ(page->types.front(), VersionEvent::EVENT_CHECK_VERSION_COMPLETE);
            EXPECT_EQ(page->types.back(), VersionEvent::EVENT_UNZIP_COMPLETE);
            EXPECT_EQ(LocalParams_Welcome::getInstance().readString("newversion"), "2.0");
        }
    }
}

TEST_F(VersionTest, AFileThatIsNotThePublishedOneIsADownloadErrorUntilItIs)
{
    // Each fault applies to one answer, so the retry gets the published file. The cases reach the
    // digest comparison, the size comparison and the status in turn.
    const std::pair<const char*, Fault> faults[] = {
        {"wrong digest", Fault{.corruptBytes = true, .times = 1}},
        {"wrong size", Fault{.body = std::string("short"), .times = 1}},
        {"not found", Fault{.status = 404, .times = 1}},
    };
    const std::string served = publish({{"dat/x.dat", "the published table"}});
    for (const auto& [what, fault] : faults) {
        SCOPED_TRACE(what);
        restart();
        server->setFault("/static/up/dat/x.dat", fault);
        // Starts as true so that the check below fails if the hook was never called for a download
        // error.
        bool sawFile = true;
        std::optional<std::string> pending;
        // One retry is allowed. The hook runs before the page uses it, so curUpdatePath still
        // names the file that was refused.
        const auto page = run(1, [&](Page& p, const std::string& type) {
            if (type != VersionEvent::EVENT_DOWNLOAD_ERROR) return;
            sawFile = storageHas("quillframe/dat/x.dat");
            pending = p.version->curUpdatePath();
        });
        EXPECT_THAT(page->without(VersionEvent::EVENT_DOWNLOAD_PROGRESS),
                    ElementsAre(VersionEvent::EVENT_CHECK_VERSION_COMPLETE, VersionEvent::EVENT_DOWNLOAD_ERROR,
                                VersionEvent::EVENT_DOWNLOAD_COMPLETE, VersionEvent::EVENT_UNZIP_COMPLETE));
        EXPECT_FALSE(sawFile) << "a refused download was written";
        EXPECT_EQ(pending, "dat/x.dat");
        EXPECT_EQ(storageText("quillframe/dat/x.dat"), "the published table");
        // The version file follows as soon as the mended file is in, so one bad answer costs an
        // attempt and not the update.
        EXPECT_EQ(storageText("version.json"), served);
    }
}

// Every body here fails the whole check, even where one item of the list is at fault. The client
// asks ten times, reports a single error at the end, and leaves storage exactly as it found it.
TEST_F(VersionTest, ARefusedServerFileIsAFailedAttemptAndTenEndTheCheck)
{
    const std::pair<const char*, std::string> bodies[] = {
        {"a path leaving the folder", R"({"version": [{"path": "../x", "md5": "0", "size": 1}]})"},
        {"an absolute path", R"({"version": [{"path": "/etc/x", "md5": "0"}]})"},
        {"an empty segment", R"({"version": [{"path": "a//b", "md5": "0"}]})"},
        {"a dot segment", R"({"version": [{"path": "a/./b", "md5": "0"}]})"},
        {"a backslash", R"({"version": [{"path": "a\\b", "md5": "0"}]})"},
        {"a colon", R"({"version": [{"path": "c:x", "md5": "0"}]})"},
        {"a path that is no text", R"({"version": [{"path": 7, "md5": "0"}]})"},
        {"an item that is no object", R"({"version": ["a.txt"]})"},
        {"no list", R"({"version": {"path": "a.txt"}})"},
        {"not JSON", "<html>maintenance</html>"},
        {"not an object", "[1]"},
        {"not found", ""},
    };
    putStorage("version.json", versionFile(R"("newVer": "1.0")", {{"a.txt", "A"}}));
    // Stored before the snapshot with the name that the local file gives, so the Version made in
    // each run has nothing new to write and the comparison can include the parameters.
    LocalParams_Welcome::getInstance().writeString("currentversion", "1.0");
    const auto before = storageTree();
    for (const auto& [what, body] : bodies) {
        SCOPED_TRACE(what);
        server->clearRequests();
        // A fault or response set for one case would otherwise answer the next one. For the 404
        // case the earlier response has to go as well, so that the fault alone decides.
        server->clearFaults();
        if (body.empty()) {
            server->clearResponses();
            server->setFault("/static/version.json", Fault{.status = 404});
        } else {
            server->setResponse("/static/version.json", body);
        }
        const auto page = run();
        EXPECT_THAT(page->types, ElementsAre(VersionEvent::EVENT_CHECK_VERSION_ERROR));
        const auto asked = server->requestsTo("/static/version.json");
        // ASSERT, because the first of the ten requests is read below.
        ASSERT_EQ(asked.size(), 10u);
        std::set<std::string> queries;
        for (const auto& r : asked) queries.insert(r.query);
        // Ten requests with ten different queries: the set would hold fewer if an attempt repeated
        // the number of an earlier one.
        EXPECT_EQ(queries.size(), 10u) << "each attempt asks with a new random number";
        EXPECT_EQ(asked[0].query.rfind("r=0.", 0), 0u) << asked[0].query;
        // The whole tree is compared, parameters included, so a refused file may not even leave
        // its version name behind.
        EXPECT_EQ(storageTree(), before);
    }
    EXPECT_TRUE(traced("Version: the server's version file is refused"));
}

TEST_F(VersionTest, AnArchiveTheReaderRefusesStopsTheUpdate)
{
    // A mebibyte of zeros packs into very little, and the entry then declares 64 bytes. Its
    // declared size passes the limits, so it is the inflating itself that has to stop at what was
    // declared.
    zipwriter::Entry bomb = entry("bomb.bin", std::string(1 << 20, '\0'));
    bomb.size = 64; // says it unpacks to 64 bytes
    struct Case {
        const char* what;
        std::string archive;
        const char* reason; // a part of the event's text
    };
    // The limits met here are 8388608 bytes for an entry and 16777216 for an archive as small as
    // these. The big entry is one byte past the first; three entries of 6291456 bytes stay below
    // the first, and together, at 18874368, pass the second.
    const Case cases[] = {
        {"an inflation bomb", zip({{"fine.txt", "fine"}}, {bomb}), "\"bomb.bin\" inflates past"},
        // Honest about their sizes, refused by them before a byte inflates.
        {"an entry past its limit", zip({{"fine.txt", "fine"}, {"big.bin", std::string((8 << 20) + 1, '\0')}}),
         "an entry would unpack to 8388609 bytes, past the limit of 8388608"},
        {"entries past the archive's share",
         zip({{"a.bin", std::string(6 << 20, '\0')},
              {"b.bin", std::string(6 << 20, '\0')},
              {"c.bin", std::string(6 << 20, '\0')}}),
         "the entries would unpack to 18874368 bytes, past the limit of 16777216"},
        {"not an archive", "these bytes are no zip archive", "up/a.zip cannot be read"},
        {"a name leaving the folder", zip({{"../../escape.txt", "out"}}), "../../escape.txt"},
        {"a name with an empty segment", zip({{"img//b.png", "b"}}), "refused entry name \"img//b.png\""},
        {"a name with a colon", zip({{"img/a:b.png", "b"}}), "img/a:b.png"},
    };
    // The same path with other bytes, so the archive counts as changed and is fetched in each
    // case.
    const std::string local = versionFile(R"("newVer": "1.0")", {{"up/a.zip", "old"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        putStorage("version.json", local);
        LocalParams_Welcome::getInstance();
        const auto before = storageTree();
        // Publishing writes to the server's files and not to storage, so it does not disturb the
        // snapshot taken just before.
        publish({{"up/a.zip", c.archive}});
        const auto page = run();
        ASSERT_FALSE(page->types.empty());
        EXPECT_EQ(page->types.back(), VersionEvent::EVENT_UNZIP_ERROR);
        EXPECT_THAT(page->data.back().toString(), ::testing::HasSubstr(c.reason));
        // The archive was downloaded with a correct digest, but the local version file stays the
        // old one. The next start therefore still sees a difference and tries again.
        EXPECT_EQ(storageText("version.json"), local);
        EXPECT_EQ(changedOutsideContent(before, storageTree()), std::set<std::string>{"localParams.json"});
        EXPECT_FALSE(storageHas("quillframe/up/a.zip")) << "the archive that failed is gone";
        EXPECT_FALSE(storageHas(Version::STAGING_FOLDER));
        // The entry name climbs two folders from the archive's own, so it would come out in the
        // root of the storage or, with one step fewer, in the content folder. Both places are
        // checked.
        EXPECT_FALSE(storageHas("escape.txt"));
        EXPECT_FALSE(storageHas("quillframe/escape.txt"));
    }
}

TEST_F(VersionTest, ArchivesPastTheEntryCountAreRefusedBeforeTheirDirectoriesAreRead)
{
    // Empty entries pass every byte bound: 65,000 of them would take 650 s of the loop's clock to
    // unpack and as many files to put in place.
    auto empties = [](int count, const std::string& folder) {
        std::vector<zipwriter::Entry> entries;
        // The folder in the name keeps the entries of different archives apart, so a refusal
        // cannot come from names that clash.
        for (int i = 0; i < count; ++i) entries.push_back(entry(folder + "/" + std::to_string(i) + ".txt", ""));
        return zipwriter::build(entries).bytes;
    };
    struct Case {
        const char* what;
        std::vector<int> counts; // one archive each
        const char* reason;
    };
    // The limit is on the update and not on each archive: 2048 and 2049 are both within 4096, but
    // together they make 4097, one too many. The expected text ends in "204" so that it fits
    // whichever of the two is counted second.
    const Case cases[] = {
        {"65,000 empty entries",
         {65000},
         "up0/a.zip cannot be read: Error: the update's archives hold more than 4096 entries (this one 65000)"},
        {"two archives past it together",
         {2048, 2049},
         "the update's archives hold more than 4096 entries (this one 204"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        const std::string local = versionFile(R"("newVer": "1.0")", {});
        putStorage("version.json", local);
        std::vector<Unit> units;
        for (std::size_t i = 0; i < c.counts.size(); ++i) {
            const std::string name = "up" + std::to_string(i);
            units.push_back({name + "/a.zip", empties(c.counts[i], name)});
        }
        publish(units);
        const auto before = storageTree();

        // Built by hand and not through run(), because each turn of the loop and each step of its
        // clock is timed separately here.
        auto page = base::make<Page>();
        page->watch(base::make<Version>());
        page->version->checkVersion();
        hostile::TurnWatch watch;
        std::size_t turns = 0;
        // A limit in real time, so that a flow that hangs ends in a failed assertion and not in an
        // endless loop.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!page->ended() && std::chrono::steady_clock::now() < until) {
            watch.turn(*loop, 1);
            watch.measure([&] { loop->step(10); });
            ++turns;
        }
        ASSERT_TRUE(page->ended()) << ::testing::PrintToString(page->types);
        // No progress event for unpacking appears: the refusal comes before the first entry is
        // written.
        EXPECT_THAT(page->without(VersionEvent::EVENT_DOWNLOAD_PROGRESS),
                    ElementsAre(VersionEvent::EVENT_CHECK_VERSION_COMPLETE, VersionEvent::EVENT_DOWNLOAD_COMPLETE,
                                VersionEvent::EVENT_UNZIP_ERROR));
        EXPECT_THAT(page->data.back().toString(), ::testing::HasSubstr(c.reason));
        EXPECT_FALSE(traced("the central directory")) << "no directory was read past the count";
        auto after = storageTree();
        // The check stores its parameters even when the update fails later, so that file is taken
        // out of both trees. Everything else has to be identical, with no staging folder left.
        after.erase("localParams.json");
        auto expected = before;
        expected.erase("localParams.json");
        EXPECT_EQ(after, expected);
        // The bound on the turn is applied only where the watch reports that its timing means
        // something; the figures are printed in any case.
        if (hostile::TurnWatch::kMeaningful) EXPECT_LT(watch.longestTurnMs(), 100.0);
        std::cout << c.what << ": refused after " << turns << " turns, the longest " << watch.longestTurnMs()
                  << " ms\n";
    }
}

// Calls the static check directly with made-up sizes, so it needs no server, no storage and no
// archive of 200 MiB.
TEST(VersionArchiveBounds, AnArchiveMayUnpackToItsShareWithinTheFloorAndTheCeiling)
{
    constexpr std::uint64_t MiB = std::uint64_t(1) << 20;
    struct Case {
        const char* what;
        std::vector<std::uint64_t> entries;
        std::uint64_t archive;
        bool refused;
    } cases[] = {
        {"a small archive, up to the floor", {8 * MiB, 8 * MiB}, 4096, false},
        {"a small archive, past the floor", {8 * MiB, 8 * MiB, 1}, 4096, true},
        {"400 times a larger archive", std::vector<std::uint64_t>(5, 8 * MiB), 104858, false},
        {"past 400 times it", std::vector<std::uint64_t>(5, 8 * MiB), 104857, true},
        {"the ceiling, whatever the archive", std::vector<std::uint64_t>(33, 8 * MiB), 200 * MiB, true},
        {"one entry past its own limit", {8 * MiB + 1}, 200 * MiB, true},
        {"no entries", {}, 22, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The function returns the text of the refusal, or nothing when the sizes are allowed, so
        // having a value is the refusal.
        EXPECT_EQ(Version::archiveBoundsError(c.entries, c.archive).has_value(), c.refused);
    }
}

TEST_F(VersionTest, AFailedUpdateLeavesStorageAsItWasAndTheNextRunCompletesIt)
{
    // A table, a text and an archive whose last entry fails its check after the first is unpacked,
    // published with the archive's own digest.
    zipwriter::Entry bad = entry("img/b.png", "picture b");
    // Replaces the checksum of the second entry. The archive passes its download check, because
    // its digest is taken over the finished bytes, and fails while it is being unpacked.
    bad.crc = 0x12345678;
    const std::string corrupt = zip({{"img/a.png", "picture a"}}, {bad});
    const std::string good = zip({{"img/a.png", "picture a"}, {"img/b.png", "picture b"}});
    const std::string local = versionFile(R"("newVer": "1.0")", {{"dat/t.dat", "old table"}, {"res/p.zip", "old"}});
    putStorage("version.json", local);
    putStorage("quillframe/dat/t.dat", "old table");
    putStorage("quillframe/res/img/a.png", "old picture a");
    putStorage("quillframe/res/img/b.png", "old picture b");
    const auto before = storageTree();
    // Takes the tree by value, so erasing the parameters does not alter the snapshot that is used
    // again further down.
    auto withoutParams = [](std::map<std::string, std::string> tree) {
        tree.erase("localParams.json");
        return tree;
    };

    publish({{"dat/t.dat", "new table"}, {"notes.txt", "new notes"}, {"res/p.zip", corrupt}});
    bool unpackedOne = false;
    const auto failed = run(0, [&](Page& p, const std::string& type) {
        // One entry left of two means that a.png is unpacked and b.png has yet to fail. At that
        // moment the new picture may exist in staging, but the content folder has to show the old
        // one.
        if (type == VersionEvent::EVENT_UNZIP_PROGRESS && p.version->numLeftUnzip() == 1) {
            unpackedOne = true;
            EXPECT_EQ(storageText("quillframe/res/img/a.png"), "old picture a") << "nothing shows before the end";
        }
    });
    // Without this the expectation in the hook could be skipped unnoticed, should the archive be
    // refused before its first entry.
    EXPECT_TRUE(unpackedOne);
    EXPECT_EQ(failed->types.back(), VersionEvent::EVENT_UNZIP_ERROR);
    // The table and the text had arrived intact, and they are not installed either: an update goes
    // in as a whole or not at all.
    EXPECT_EQ(withoutParams(storageTree()), withoutParams(before));

    // The server mends the archive; the next start downloads every change again and finishes.
    restart(true);
    const std::string served = publish({{"dat/t.dat", "new table"}, {"notes.txt", "new notes"}, {"res/p.zip", good}});
    const auto page = run();
    EXPECT_EQ(page->types.back(), VersionEvent::EVENT_UNZIP_COMPLETE);
    // Built from the state before the failure, so anything that the failed run left behind would
    // show as a surplus file. The archive is not in the list, since its two pictures take its
    // place.
    auto expected = withoutParams(before);
    expected["version.json"] = served;
    expected["quillframe/dat/t.dat"] = "new table";
    expected["quillframe/notes.txt"] = "new notes";
    expected["quillframe/res/img/a.png"] = "picture a";
    expected["quillframe/res/img/b.png"] = "picture b";
    EXPECT_EQ(withoutParams(storageTree()), expected);
}

// Obstacles at the version file and the scratch folder, which the client owns, are cleared away.
// Obstacles inside the content are reported as a storage error, with the path, and nothing is
// changed.
TEST_F(VersionTest, StorageInTheWayIsRepairedWhereTheClientOwnsItAndNamedWhereItDoesNot)
{
    namespace fs = std::filesystem;
    const std::vector<Unit> units = {
        {"a.txt", "new A"}, {"dat/t.dat", "new table"}, {"res/p.zip", zip({{"p.xml", "<p/>"}})}};
    const std::string local = versionFile(R"("newVer": "1.0")", {{"a.txt", "A"}, {"dat/t.dat", "T"}});
    const fs::path outside = tmp / "outside"; // the fixture checks that it stays as it is
    struct Case {
        const char* what;
        // Runs on a storage that has just been laid out in good order, so each case differs from
        // it in one place.
        std::function<void()> damage;
        const char* refusal; // none: repaired, and the update finishes
    };
    const Case cases[] = {
        {"the version file as a folder",
         [&] {
             // Storing a file below the name turns the name into a folder, and one that is not
             // empty, so a plain remove would not clear it.
             fs::remove(storagePath() / "version.json");
             putStorage("version.json/held.txt", "x");
         },
         nullptr},
        {"the version file as a link out of storage",
         [&] {
             fs::remove(storagePath() / "version.json");
             // Writing through this link would change a file outside the storage. The link itself
             // has to be replaced and its target left alone.
             fs::create_symlink(outside / "keep.txt", storagePath() / "version.json");
         },
         nullptr},
        {"the scratch folder as a file", [&] { putStorage(Version::STAGING_FOLDER, "in the way"); }, nullptr},
        {"the scratch folder as a link out of storage",
         [&] { fs::create_directory_symlink(outside, storagePath() / Version::STAGING_FOLDER); }, nullptr},
        {"a folder where a file of the update goes",
         [&] {
             // The reverse of the repaired cases: the folder holds a file that the client knows
             // nothing of, so it is reported and not deleted.
             fs::remove(storagePath() / "quillframe" / "a.txt");
             putStorage("quillframe/a.txt/held.txt", "x");
         },
         "quillframe/a.txt is a folder, where the update writes a file"},
        {"a file where a folder of the update goes",
         [&] {
             fs::remove_all(storagePath() / "quillframe" / "dat");
             putStorage("quillframe/dat", "a file");
         },
         "quillframe/dat is a file, where the update needs a folder"},
        {"the content folder as a link out of storage",
         [&] {
             fs::remove_all(storagePath() / "quillframe");
             fs::create_directory_symlink(outside, storagePath() / "quillframe");
         },
         "quillframe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        putStorage("version.json", local);
        putStorage("quillframe/a.txt", "A");
        putStorage("quillframe/dat/t.dat", "T");
        c.damage();
        // Taken after the damage, so for a refused update "as before" means with the obstacle
        // still in its place.
        const auto before = storageTree();
        const std::string served = publish(units);
        const auto page = run();
        ASSERT_FALSE(page->types.empty());
        // Holds for repaired and refused cases alike: a commit that finished or was turned down
        // leaves no journal and no files set aside.
        EXPECT_FALSE(storageHas(qz::welcome::UpdateCommit::JOURNAL));
        EXPECT_FALSE(storageHas(qz::welcome::UpdateCommit::BACKUP_FOLDER));
        if (!c.refusal) {
            EXPECT_EQ(page->types.back(), VersionEvent::EVENT_UNZIP_COMPLETE);
            EXPECT_EQ(storageText("version.json"), served);
            EXPECT_EQ(storageText("quillframe/a.txt"), "new A");
            EXPECT_EQ(storageText("quillframe/res/p.xml"), "<p/>");
            // symlink_status looks at the name itself. Plain exists follows a link and would
            // report a dangling one as absent, although it still lies in the way.
            EXPECT_FALSE(fs::exists(fs::symlink_status(storagePath() / Version::STAGING_FOLDER)));
            continue;
        }
        // Named as storage's, the path in the text; nothing of the update shows, and nothing moved.
        EXPECT_EQ(page->types.back(), VersionEvent::EVENT_STORAGE_ERROR);
        EXPECT_THAT(page->data.back().toString(), ::testing::HasSubstr(c.refusal));
        // A fault of the storage must not be counted as a failed download, since the page would
        // answer that with a retry that cannot help.
        EXPECT_EQ(std::count(page->types.begin(), page->types.end(), VersionEvent::EVENT_DOWNLOAD_ERROR), 0);
        auto after = storageTree();
        after.erase("localParams.json");
        auto expected = before;
        expected.erase("localParams.json");
        EXPECT_EQ(after, expected);
        EXPECT_FALSE(fs::exists(fs::symlink_status(storagePath() / Version::STAGING_FOLDER)));
    }
}

TEST_F(VersionTest, APutInPlaceCutOffIsRolledBackByTheNextStart)
{
    using qz::welcome::UpdateCommit;
    // Where a crash left the commit: a.txt replaced (the old one set aside), n.txt new, b.txt not
    // reached yet, and the version file not written.
    const std::string local = versionFile(R"("newVer": "1.0")", {{"a.txt", "A"}, {"b.txt", "B"}});
    putStorage("version.json", local);
    putStorage("quillframe/b.txt", "B");
    putStorage("quillframe/a.txt", "new A");
    // The old a.txt lies here, so the journal's entry with "replaces" true can be undone by moving
    // it back. b.txt has the same mark but nothing set aside, which shows that its turn had not
    // come and the file in place is still the old one.
    putStorage(std::string(UpdateCommit::BACKUP_FOLDER) + "/quillframe/a.txt", "A");
    putStorage("quillframe/n.txt", "new N");
    // For "replaces" false there is no old file, so undoing it means removing n.txt.
    putStorage(UpdateCommit::JOURNAL, R"({"changes": [{"path": "quillframe/a.txt", "replaces": true},
        {"path": "quillframe/n.txt", "replaces": false}, {"path": "quillframe/b.txt", "replaces": true},
        {"path": "version.json", "replaces": true}]})");
    auto tree = [&] {
        auto t = storageTree();
        t.erase("localParams.json");
        return t;
    };
    // Making the Version is all that happens; no turn of the loop and no check is needed to roll
    // back a commit as small as this.
    const auto version = base::make<Version>();
    // The complete tree is compared, so the journal, the files set aside and n.txt all have to be
    // gone.
    EXPECT_EQ(tree(), (std::map<std::string, std::string>{
                          {"version.json", local}, {"quillframe/a.txt", "A"}, {"quillframe/b.txt", "B"}}));
    EXPECT_FALSE(storageHas(UpdateCommit::BACKUP_FOLDER));
    EXPECT_TRUE(traced("UpdateCommit: an update cut off while it was put in place is rolled back"));

    // One cut off later, after the old version file was set aside and the new one written.
    restart();
    putStorage("quillframe/a.txt", "new A");
    putStorage("version.json", "the new version file");
    putStorage(std::string(UpdateCommit::BACKUP_FOLDER) + "/version.json", local);
    // Here a.txt is marked as new, so it is removed, and the version file comes back from the
    // files set aside. The old version file is then all that remains.
    putStorage(UpdateCommit::JOURNAL, R"({"changes": [{"path": "quillframe/a.txt", "replaces": false},
        {"path": "version.json", "replaces": true}]})");
    (void)base::make<Version>();
    EXPECT_EQ(tree(), (std::map<std::string, std::string>{{"version.json", local}}));
}

TEST_F(VersionTest, ALargeCommitCutOffIsRolledBackOverTurnsAndTheCheckWaitsForIt)
{
    using qz::welcome::UpdateCommit;
    // A real commit of 4,000 files, each replacing one, given up half way through its moves as a
    // killed process gives it up: the journal and the files set aside stay.
    const std::string local = versionFile(R"("newVer": "1.0")", {});
    putStorage("version.json", local);
    // Eight folders of 500 files, each file once as the old content and once staged as the new.
    for (int i = 0; i < 4000; ++i) {
        const std::string path = "f" + std::to_string(i / 500) + "/" + std::to_string(i) + ".txt";
        putStorage("quillframe/" + path, "old");
        putStorage(std::string(Version::STAGING_FOLDER) + "/" + path, "new");
    }
    const auto before = [&] {
        // The staging folder is left out, since the start that rolls the commit back also removes
        // it.
        auto t = storageTree();
        std::erase_if(t, [](const auto& e) { return e.first.rfind(Version::STAGING_FOLDER, 0) == 0; });
        return t;
    }();
    {
        // The commit lives in this block and is destroyed at its end without having finished. Its
        // first steps lead up to the journal; the 2000 after that each move a file, so half of the
        // 4000 are replaced.
        auto commit = UpdateCommit::commit(stored(Version::STAGING_FOLDER), "the new version file");
        while (!storageHas(UpdateCommit::JOURNAL)) ASSERT_FALSE(commit->step(0));
        for (int i = 0; i < 2000; ++i) ASSERT_FALSE(commit->step(0)); // a file a step
    }
    // Confirms that destroying the commit did not undo it, without which there would be nothing to
    // roll back below.
    ASSERT_TRUE(storageHas(UpdateCommit::JOURNAL));

    // The next start rolls it back a slice a turn; the check waits for it, and then finds the
    // old version file.
    publish({});
    auto page = base::make<Page>();
    page->watch(base::make<Version>());
    page->version->checkVersion();
    // Such a rollback is too long for one turn, so the constructor returns with the journal still
    // there, and checkVersion has to hold its request until it is gone.
    EXPECT_TRUE(storageHas(UpdateCommit::JOURNAL)) << "not in the turn that made the Version";
    EXPECT_TRUE(server->requestsTo("/static/version.json").empty()) << "the check waits";
    hostile::TurnWatch watch;
    std::size_t turns = 0;
    // The loop's clock stays still here, so the rollback may not depend on time passing. The count
    // of turns keeps a rollback without progress from running forever.
    while (storageHas(UpdateCommit::JOURNAL) && turns < 100000) {
        watch.turn(*loop, 0);
        ++turns;
    }
    EXPECT_GT(turns, 1u);
    ASSERT_TRUE(stepUntil([&] { return page->ended(); })) << ::testing::PrintToString(page->types);
    // The waiting check is sent once, not lost and not doubled.
    EXPECT_EQ(server->requestsTo("/static/version.json").size(), 1u);
    auto after = storageTree();
    after.erase("localParams.json");
    auto expected = before;
    expected.erase("localParams.json");
    EXPECT_EQ(after, expected);
    EXPECT_FALSE(storageHas(UpdateCommit::BACKUP_FOLDER));
    EXPECT_FALSE(storageHas(Version::STAGING_FOLDER));
    if (hostile::TurnWatch::kMeaningful) EXPECT_LT(watch.longestTurnMs(), 100.0);
    std::cout << "2,000 of 4,000 files rolled back in " << turns << " turns, the longest " << watch.longestTurnMs()
              << " ms\n";
}

TEST_F(VersionTest, ABodyPastItsSizeOrOneThatStopsArrivingFailsItsAttempt)
{
    // A table of 300 KB, whose deadline (33 s) leaves the stall to the idle time-out; the server
    // answers with 300 MB, or stops after the first kilobyte.
    const std::string table(300'000, 't');
    // The stall case needs the idle time-out to strike first. With a deadline that came earlier,
    // the attempt would fail for the other reason and the exact moment tested below would mean
    // nothing.
    ASSERT_GT(Version::downloadDeadlineMs(table.size()), Version::DOWNLOAD_IDLE_TIMEOUT_MS);
    constexpr std::size_t kOversized = std::size_t(300) << 20;
    struct Case {
        const char* what;
        Fault fault;
    };
    // An announced length can be refused before the body arrives. In the second case nothing is
    // announced, so the size has to be noticed while the bytes come in. The third sends 1024 bytes
    // and then falls silent.
    const Case cases[] = {
        {"300 MB announced", Fault{.padTo = kOversized, .times = 1}},
        {"300 MB in chunks", Fault{.padTo = kOversized, .unannounced = true, .times = 1}},
        {"a stall mid-body", Fault{.stallAfter = 1024, .stallFor = std::chrono::seconds(20), .times = 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        server->clearRequests();
        const std::string served = publish({{"dat/x.dat", table}});
        server->setFault("/static/up/dat/x.dat", c.fault);
        // Measured again for each case, after its files are published, so the growth covers the
        // download and not what came before.
        const double peakBefore = restartResidentPeakMB();

        auto page = base::make<Page>();
        page->retries = 1;
        std::int32_t mostShown = 0;
        // The hook refers to the local `page` without sharing ownership, so no cycle arises; the
        // page must not outlive this round of the loop.
        page->also = [&](const std::string& type) {
            if (type == VersionEvent::EVENT_DOWNLOAD_PROGRESS)
                mostShown = std::max(mostShown, page->version->bytesDownloaded());
        };
        page->watch(base::make<Version>());
        page->version->checkVersion();
        ASSERT_TRUE(turnUntil([&] { return !page->types.empty(); })); // the check writes its parameters
        // Every turn of the loop, and the clock moved between them, is short while it happens (until
        // the attempt fails; what follows writes files).
        double longestMs = 0;
        auto timed = [&](const std::function<void()>& turn) {
            const auto start = std::chrono::steady_clock::now();
            turn();
            const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
            longestMs = std::max(longestMs, took.count());
        };
        if (c.fault.stallAfter) {
            // The stall is given the whole 30 s of the download's own clock, and no more.
            ASSERT_TRUE(turnUntil([&] { return mostShown >= 1024; })) << ::testing::PrintToString(page->types);
            // One millisecond short of the idle time-out, so the attempt must still be alive after
            // it.
            timed([&] { loop->step(Version::DOWNLOAD_IDLE_TIMEOUT_MS - 1); });
            // A condition that is never true: it just turns the loop for 100 ms of real time, so
            // that a failure already on its way would be delivered before the next check.
            turnUntil([] { return false; }, std::chrono::milliseconds(100));
            EXPECT_THAT(page->without(VersionEvent::EVENT_DOWNLOAD_PROGRESS),
                        ElementsAre(VersionEvent::EVENT_CHECK_VERSION_COMPLETE));
            // The last millisecond completes the time-out, and the failure is expected from here
            // on.
            timed([&] { loop->step(1); });
        }
        auto failedYet = [&] {
            return std::find(page->types.begin(), page->types.end(), VersionEvent::EVENT_DOWNLOAD_ERROR) !=
                   page->types.end();
        };
        // Each turn waits up to a millisecond for the socket before the clock moves 10 ms: the
        // retry's own 30 s without data then take at least 3 s of real time, which a loaded
        // machine's loopback answer does not miss.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!page->ended() && std::chrono::steady_clock::now() < until) {
            // From the failure on the turns are not timed, because the retry, the staging and the
            // commit write files, whose time is not what this test bounds.
            if (failedYet()) {
                loop->runOnce(1);
                loop->step(10);
            } else {
                timed([&] {
                    loop->runOnce(1);
                    loop->step(10);
                });
            }
        }
        ASSERT_TRUE(page->ended()) << ::testing::PrintToString(page->types);
        EXPECT_THAT(page->without(VersionEvent::EVENT_DOWNLOAD_PROGRESS),
                    ElementsAre(VersionEvent::EVENT_CHECK_VERSION_COMPLETE, VersionEvent::EVENT_DOWNLOAD_ERROR,
                                VersionEvent::EVENT_DOWNLOAD_COMPLETE, VersionEvent::EVENT_UNZIP_COMPLETE));
        // Once for the attempt that failed and once for the retry.
        EXPECT_EQ(server->requestsTo("/static/up/dat/x.dat").size(), 2u);
        EXPECT_LE(mostShown, std::int32_t(table.size())) << "the bar never counts past the published size";
        EXPECT_LT(longestMs, 100.0);
        // The answers are 300 MB, so growth below 100 MB shows that the surplus is not gathered in
        // memory before it is refused.
        EXPECT_LT(residentPeakMB() - peakBefore, 100.0);
        EXPECT_EQ(storageText("quillframe/dat/x.dat"), table);
        EXPECT_EQ(storageText("version.json"), served);
    }
}

TEST_F(VersionTest, ALargeDownloadHasItsOwnDeadlineBeyondTheTransfersOne)
{
    // A table of a megabyte, trickled a byte every 5 ms: its deadline (15 s plus 64 s at the floor
    // rate) lies past the transfers' own, which must not cut it short.
    const std::string table(1'000'000, 't');
    const double deadline = Version::downloadDeadlineMs(table.size());
    // Ten seconds of distance between the two deadlines, so it is clear which of them ends the
    // download.
    ASSERT_GT(deadline, platform::HttpTransfers::deadline() + 10000);
    publish({{"dat/x.dat", table}});
    // At this rate a million bytes would take 5000 s of real time, so the body cannot be complete
    // before the test is over.
    server->setFault("/static/up/dat/x.dat", Fault{.trickleEvery = std::chrono::milliseconds(5)});
    auto page = base::make<Page>();
    page->watch(base::make<Version>());
    page->version->checkVersion();
    auto failed = [&] {
        return std::find(page->types.begin(), page->types.end(), VersionEvent::EVENT_DOWNLOAD_ERROR) !=
               page->types.end();
    };
    ASSERT_TRUE(turnUntil([&] { return page->version->bytesDownloaded() > 0; }))
        << ::testing::PrintToString(page->types);
    // Steps of 2 s, the bytes given real time to arrive before each (the stall time-out never passes).
    double clock = 0;
    // Stops while at most 2 s remain, so that each step in the loop ends before the deadline and a
    // failure there is an early one.
    while (clock + 2000 < deadline) {
        // A few bytes arrive in 10 ms of real time. They count as data for the idle time-out,
        // which would otherwise strike after 30 s of the loop's clock.
        turnUntil([] { return false; }, std::chrono::milliseconds(10));
        loop->step(2000);
        clock += 2000;
        ASSERT_FALSE(failed()) << "at " << clock << " ms";
    }
    turnUntil([] { return false; }, std::chrono::milliseconds(10));
    // Brings the clock to the deadline itself, with the remainder left over from the steps of 2 s.
    loop->step(deadline - clock);
    ASSERT_TRUE(turnUntil(failed, std::chrono::milliseconds(500)));
    EXPECT_TRUE(traced("Version: the download of dat/x.dat was not finished by its deadline"));
    // Both limits end a download with the same event, so the trace is what tells them apart.
    EXPECT_FALSE(traced("not finished within the deadline")) << "its own deadline ended it, not the transfer's";
}

TEST_F(VersionTest, AnUpdateCutOffAfterOneOfThreeDownloadsFinishesNextTime)
{
    const std::vector<Unit> units = {{"a.txt", "new A"}, {"b/b.txt", "new B"}, {"c.txt", "new C"}};
    const std::string served = publish(units);
    const std::string local = versionFile(R"("newVer": "1.0")", {{"a.txt", "A"}, {"b/b.txt", "B"}, {"c.txt", "C"}});
    // Both runs begin from this same state, so the tree of the uninterrupted one can serve as the
    // expected result of the other.
    auto start = [&] {
        restart();
        putStorage("version.json", local);
        putStorage("quillframe/a.txt", "A");
        putStorage("quillframe/b/b.txt", "B");
        putStorage("quillframe/c.txt", "C");
    };
    start();
    run();
    const auto expected = storageTree();
    EXPECT_EQ(expected.at("version.json"), served);

    // Cut off while the second file is on its way: c.txt has come, but nothing of the update shows.
    start();
    server->clearRequests();
    // The downloads go from the end of the list, so c.txt comes first and b.txt second. The delay
    // holds b.txt back while the test looks at the storage.
    server->setFault("/static/up/b/b.txt", Fault{.delay = std::chrono::seconds(20)});
    auto first = base::make<Page>();
    first->watch(base::make<Version>());
    first->version->checkVersion();
    // The second file is asked for once the first has been dealt with, so the request tells that
    // c.txt is in staging.
    ASSERT_TRUE(turnUntil([&] { return server->requestsTo("/static/up/b/b.txt").size() == 1; }));
    EXPECT_TRUE(storageHas(std::string(Version::STAGING_FOLDER) + "/c.txt")) << "staged, not shown";
    EXPECT_EQ(storageText("quillframe/c.txt"), "C");
    // Giving up in the middle has to remove the staged file and leave the three old files and the
    // old version file in place.
    first->version->dispose();
    // Remembered so that the end of the test can show that the abandoned download sent no event
    // during the second run.
    const auto seen = first->types.size();
    EXPECT_EQ(storageText("quillframe/c.txt"), "C");
    EXPECT_EQ(storageText("quillframe/b/b.txt"), "B");
    EXPECT_EQ(storageText("version.json"), local);
    EXPECT_FALSE(storageHas(Version::STAGING_FOLDER));

    server->clearFaults();
    // Storage and services are used as the abandoned update left them, with no restart in between.
    const auto page = run();
    EXPECT_EQ(first->types.size(), seen) << "a disposed update reported more";
    EXPECT_EQ(page->types.back(), VersionEvent::EVENT_UNZIP_COMPLETE);
    EXPECT_EQ(storageTree(), expected);
}

TEST_F(VersionTest, AnUpdateCutOffAfterOneOfTwoUnpackingsFinishesNextTime)
{
    const std::vector<Unit> units = {{"res/one.zip", zip({{"one.xml", "<one/>"}, {"one.ctf", "ONE"}})},
                                     {"res/two.zip", zip({{"two.xml", "<two/>"}, {"two.ctf", "TWO"}})}};
    const std::string served = publish(units);
    const std::string local = versionFile(R"("newVer": "1.0")", {{"res/one.zip", "1"}, {"res/two.zip", "2"}});
    auto start = [&] {
        restart();
        putStorage("version.json", local);
        putStorage("quillframe/res/one.xml", "<old/>");
        putStorage("quillframe/res/two.xml", "<old/>");
    };
    start();
    run();
    const auto expected = storageTree();
    EXPECT_EQ(expected.at("quillframe/res/one.xml"), "<one/>");
    // The archive is gone from the installed tree, which holds its two entries instead.
    EXPECT_EQ(expected.count("quillframe/res/one.zip"), 0u);

    // Cut off once the first archive (one.zip, downloaded last) is unpacked and deleted and the
    // second has written its first entry: none of it shows, and nothing of it is left.
    start();
    const auto before = storageTree();
    const auto first = run(0, [](Page& p, const std::string& type) {
        // There are four entries in all, so one left means that one.xml, one.ctf and two.xml are
        // done and two.ctf is not.
        if (type != VersionEvent::EVENT_UNZIP_PROGRESS || p.version->numLeftUnzip() != 1) return;
        // Disposes of the Version from within its own event, which it has to bear. Setting
        // `atRest` then keeps the page from reacting further and ends the wait in run().
        p.version->dispose();
        p.atRest = true;
    });
    // Nothing follows the event in which the Version was disposed of, neither more progress nor an
    // error.
    EXPECT_EQ(first->types.back(), VersionEvent::EVENT_UNZIP_PROGRESS);
    auto after = storageTree();
    after.erase("localParams.json");
    auto expectedBefore = before;
    expectedBefore.erase("localParams.json");
    EXPECT_EQ(after, expectedBefore);

    const auto page = run();
    EXPECT_EQ(page->types.back(), VersionEvent::EVENT_UNZIP_COMPLETE);
    EXPECT_EQ(storageTree(), expected);
    EXPECT_EQ(storageText("version.json"), served);
}

TEST_F(VersionTest, ThePackagedContentBecomesTheServersThroughTheEntrance)
{
    // The first run's unpacking of the packaged archive, as the update page does it.
    putApp("quillframe.zip", slurp(std::filesystem::path(QZ_CONTENT_DIR) / "app" / "quillframe.zip"));
    auto reader = base::make<ziparchive::ZipFileReader>();
    reader->open(packaged("quillframe.zip"));
    // The names in the archive are relative to the root of the storage, so the version file lands
    // beside the content folder, where the client looks for it.
    for (const auto& entry : reader->getEntries())
        put(storagePath() / entry->getFilename(), std::string(reader->unzip(*entry)->view()));
    reader->close();
    const std::string packagedVersion = storageText("version.json");

    // Keeps the files just unpacked, so that the Version made below starts from the packaged
    // content.
    restart(true);
    // The callback is bound to an object and a method, so the receiver is a base::Object held by
    // the test until the answer is in. A list and not a flag, so that a second answer would be
    // noticed.
    struct Answer : base::Object {
        std::vector<bool> got;
        void on(bool ok) { got.push_back(ok); }
    };
    auto answer = base::make<Answer>();
    RequestConfig::instance().getRequestConfig("1005", base::Callback<void(bool)>(answer.get(), &Answer::on));
    ASSERT_TRUE(turnUntil([&] { return !answer->got.empty(); }));
    ASSERT_THAT(answer->got, ElementsAre(true));

    const auto page = run();
    EXPECT_EQ(page->types.back(), VersionEvent::EVENT_UNZIP_COMPLETE);

    // What changed between the packaged and the served version file was fetched from the flag's
    // folder, and nothing else.
    const base::Value before = base::Json::parse(packagedVersion).get("version");
    const base::Value after = base::Json::parse(page->version->serverVersionString()).get("version");
    std::map<std::string, std::string> digests;
    // Digests of the packaged file by path, against which each item of the served file is looked
    // up.
    for (const auto& item : before.elements()) digests[item.get("path").asString()] = item.get("md5").asString();
    std::set<std::string> changed;
    for (const auto& item : after.elements()) {
        // A path that the packaged file does not list has no digest to match and so counts as
        // changed, like a file with new bytes.
        if (digests[item.get("path").asString()] != item.get("md5").asString())
            changed.insert("/static/up1/" + item.get("path").asString());
    }
    // Makes sure that the comparison below is not between two empty sets, and that the archive
    // examined at the end is among the files fetched.
    EXPECT_THAT(changed, ::testing::Contains("/static/up1/resources/ui/ui_title.zip"));
    std::set<std::string> asked;
    for (const auto& path : requestedPaths()) {
        // The request for the configuration goes to the same server and would show up here, so the
        // paths are narrowed to the static folder.
        if (path.rfind("/static/", 0) == 0) asked.insert(path);
    }
    EXPECT_EQ(asked, changed);

    // The atlas unit landed beside its archive, which is gone; the version file is the server's.
    auto unit = base::make<ziparchive::ZipFileReader>();
    // The archive is read straight from the served files and put among the application's, where
    // packaged() finds it. Its entries are thus compared with the storage independently of the
    // update's own unpacking.
    putApp("unit.zip", slurp(std::filesystem::path(QZ_CONTENT_DIR) / "standin" / "static" / "up1" / "resources" / "ui" /
                             "ui_title.zip"));
    unit->open(packaged("unit.zip"));
    for (const auto& entry : unit->getEntries())
        EXPECT_EQ(storageText("quillframe/resources/ui/" + entry->getFilename()),
                  std::string(unit->unzip(*entry)->view()));
    unit->close();
    EXPECT_FALSE(storageHas("quillframe/resources/ui/ui_title.zip"));
    EXPECT_EQ(storageText("version.json"), page->version->serverVersionString());
    // The installed text contains the address of the running server, so it is the file as served
    // in this run.
    EXPECT_NE(storageText("version.json").find(server->baseUrl() + "store/"), std::string::npos);
}

} // namespace
