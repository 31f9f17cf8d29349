// The content bundle: plain records and data packages, the order the packages unpack in, what a
// bundle may name, and damaged bundles, alone and under the update page's bundle mode.
#include "PageFixture.h"

#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/Value.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/welcome/InitVersion.h"
#include "qz/welcome/LocalParams_Welcome.h"
#include "qz/welcome/VersionEvent.h"
#include "tools/pakwriter/PackageWriter.h"

#include <gmock/gmock.h>

namespace {

using qz::welcome::InitVersion;
using qz::welcome::LocalParams_Welcome;
using qz::welcome::VersionEvent;
using qz::welcome::VersionPage;
using ::testing::ElementsAre;
using tools::pakwriter::PackageWriter;

// An entry pairs `fileName` as text with `data` as a ByteArray, not as a string. The damaged cases
// below build the object by hand where one of the two is absent or has another type.
base::Value record(const std::string& name, const std::string& bytes)
{
    return base::Value::object({{"fileName", name}, {"data", std::make_shared<base::ByteArray>(bytes)}});
}

// writeObject serializes the value the way the unpacker reads it back. The result is copied into a
// string because `out` ends with this function.
std::string bundle(const base::Value& value)
{
    base::ByteArray out;
    out.writeObject(value);
    return std::string(out.view());
}

// What the bundle reported: the event types, the packages left at each progress event, and which
// package files still existed then.
struct Recorder : base::Object {
    std::vector<std::string> types;
    std::vector<int> left;
    std::vector<std::string> packagesThere;
    std::string error;
    // Not owned. onEvent asks it for the packages left at each progress event, so the InitVersion
    // has to be alive while those events arrive.
    InitVersion* init = nullptr;
    // Optional: a test that leaves it empty gets an empty `packagesThere`. It runs inside the
    // event, so it sees the storage as it is at that moment and not as it is after the turn.
    std::function<std::string()> probe;

    void watch(InitVersion& i)
    {
        init = &i;
        // One handler takes all three types, so `types` keeps the order across them and a second
        // ending would show as an extra element.
        for (const char* type :
             {VersionEvent::EVENT_UNZIP_PROGRESS, VersionEvent::EVENT_UNZIP_COMPLETE, VersionEvent::EVENT_UNZIP_ERROR})
            i.addEventListener(type, platform::EventDispatcher::Listener(this, &Recorder::onEvent));
    }
    void onEvent(platform::Event& e)
    {
        types.push_back(e.type());
        if (e.type() == std::string(VersionEvent::EVENT_UNZIP_PROGRESS)) {
            left.push_back(init->numLeftUnzip());
            if (probe) packagesThere.push_back(probe());
        }
        // The text is taken only from a VersionEvent of the error type. An error reported with any
        // other event class leaves `error` empty, which the damaged cases check for.
        if (const auto* v = dynamic_cast<const VersionEvent*>(&e);
            v && e.type() == std::string(VersionEvent::EVENT_UNZIP_ERROR))
            error = v->data().toString();
    }
};

class InitVersionTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        recorder = base::make<Recorder>();
    }
    void TearDown() override
    {
        // The limit is static, so it outlasts the test that lowers it. Restoring it here also
        // covers a test that an ASSERT ended early.
        base::Amf3::setDecodeLimit(base::Amf3::kDefaultDecodeLimit);
        PageTest::TearDown();
    }

    // The recorder listens before uncompress is called, because a bundle without packages and a
    // damaged one both report during that call. A listener added afterwards would miss their only
    // event.
    std::shared_ptr<InitVersion> unpack(const std::string& bytes)
    {
        putApp("quillframe.zip", bytes);
        auto init = base::make<InitVersion>();
        recorder->watch(*init);
        init->uncompress(packaged("quillframe.zip"), platform::File::applicationStorageDirectory());
        return init;
    }
    // Turns the loop until the newest event is something other than progress, which means complete
    // or error. An ending already recorded costs no turn. Either bound, 200 turns or 100 events,
    // stops a run that never ends, so the condition is tested again for the result.
    bool finish()
    {
        for (int i = 0; i < 200 && recorder->types.size() < 100; ++i) {
            if (!recorder->types.empty() && recorder->types.back() != VersionEvent::EVENT_UNZIP_PROGRESS) break;
            loop->step(1);
        }
        return !recorder->types.empty() && recorder->types.back() != VersionEvent::EVENT_UNZIP_PROGRESS;
    }

    std::shared_ptr<Recorder> recorder;
};

TEST_F(InitVersionTest, PackagesUnpackLastFirstAndAreDeleted)
{
    // Gives one character per package file in the fixed order a, b, c, old: its mark while the
    // file is in storage, a dash once it is gone. "ab--" therefore means that a.zip and b.zip are
    // left.
    recorder->probe = [this] {
        std::string s;
        // Only the first element spells out std::pair: the list's element type is deduced from it,
        // and the plain braces after it convert to that type.
        for (const auto& [file, mark] :
             {std::pair{"a.zip", 'a'}, {"b.zip", 'b'}, {"quillframe/c.zip", 'c'}, {"a.zip.old", 'o'}})
            s += storageHas(file) ? mark : '-';
        return s;
    };
    // Six records, two of them plain files. "a.zip.old" counts among the four packages although
    // its name does not end in ".zip".
    auto init = unpack(bundle(base::Value::array({
        record("version.json", "{\"version\": []}"),
        record("a.zip", PackageWriter::build({{"a.txt", "from a"}, {"same.txt", "a"}})),
        record("quillframe/plain.txt", "plain"),
        record("b.zip", PackageWriter::build({{"dat/b.dat", "from b"}, {"same.txt", "b"}})),
        record("quillframe/c.zip", PackageWriter::build({{"c.txt", "from c"}})),
        record("a.zip.old", PackageWriter::build({{"old.txt", "from the old one"}})),
    })));
    // The total is known as soon as uncompress returns, before the loop has turned once.
    EXPECT_EQ(init->totalNumUnzip(), 4);
    ASSERT_TRUE(finish());

    EXPECT_THAT(recorder->types, ElementsAre(VersionEvent::EVENT_UNZIP_PROGRESS, VersionEvent::EVENT_UNZIP_PROGRESS,
                                             VersionEvent::EVENT_UNZIP_PROGRESS, VersionEvent::EVENT_UNZIP_PROGRESS,
                                             VersionEvent::EVENT_UNZIP_COMPLETE));
    // The count has already dropped when the event is sent: with four packages the first event
    // reads 3 and the last reads 0.
    EXPECT_THAT(recorder->left, ElementsAre(3, 2, 1, 0));
    // "a.zip.old" first (the last record), then c, b, a: each package is gone once it is unpacked.
    EXPECT_THAT(recorder->packagesThere, ElementsAre("abc-", "ab--", "a---", "----"));
    // A package's entries land under quillframe/ wherever its own record was placed: a.zip lies at
    // the top of storage and c.zip inside quillframe/, yet both give quillframe/<entry>.
    EXPECT_EQ(storageText("quillframe/a.txt"), "from a");
    EXPECT_EQ(storageText("quillframe/dat/b.dat"), "from b");
    EXPECT_EQ(storageText("quillframe/c.txt"), "from c");
    EXPECT_EQ(storageText("quillframe/old.txt"), "from the old one");
    // Both a.zip and b.zip carry this file. b.zip writes it first and a.zip then overwrites it, so
    // the opposite order would leave "b".
    EXPECT_EQ(storageText("quillframe/same.txt"), "a") << "the package nearer the start unpacks last";
    EXPECT_EQ(storageText("quillframe/plain.txt"), "plain");
    // A plain record keeps its own path, so this one stays at the top of storage, without the
    // quillframe/ prefix.
    EXPECT_EQ(storageText("version.json"), "{\"version\": []}");
}

TEST_F(InitVersionTest, ABundleWithoutPackagesCompletesAtOnce)
{
    // No loop turn follows: the complete event has to come from within uncompress itself.
    auto init = unpack(bundle(base::Value::array({record("quillframe/x.txt", "x")})));
    EXPECT_THAT(recorder->types, ElementsAre(VersionEvent::EVENT_UNZIP_COMPLETE));
    EXPECT_EQ(init->totalNumUnzip(), 0);
    EXPECT_EQ(storageText("quillframe/x.txt"), "x");
}

TEST_F(InitVersionTest, ADamagedBundleIsOneErrorAndWritesNothing)
{
    // The good record stands before the bad one. An unpacker that wrote while it was still
    // checking would leave quillframe/ok.txt behind.
    const auto withoutBytes = base::Value::array(
        {record("quillframe/ok.txt", "ok"), base::Value::object({{"fileName", "quillframe/none.txt"}})});
    const std::pair<const char*, std::string> cases[] = {
        {"not AMF3", "\x0A\x0B\x01garbage"},
        {"not a list", bundle(base::Value::object({{"fileName", "quillframe/x"}}))},
        {"a record without bytes", bundle(withoutBytes)},
        {"the parameter file",
         bundle(base::Value::array({record("quillframe/ok.txt", "ok"), record("localParams.json", "{}")}))},
        {"a path leaving storage", bundle(base::Value::array({record("quillframe/../../outside/x", "x")}))},
        {"a package leaving storage", bundle(base::Value::array({record("../x.zip", PackageWriter::build({}))}))},
        {"a name that is no text", bundle(base::Value::array({base::Value::object(
                                       {{"fileName", 7}, {"data", std::make_shared<base::ByteArray>("x")}})}))},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // A new recorder for each case, so that the single expected error is counted from zero.
        recorder = base::make<Recorder>();
        unpack(bytes);
        EXPECT_THAT(recorder->types, ElementsAre(VersionEvent::EVENT_UNZIP_ERROR));
        EXPECT_FALSE(recorder->error.empty());
        // The cases share one storage directory, so this also relies on the earlier cases having
        // left nothing.
        EXPECT_FALSE(storageHas("quillframe")) << "nothing is written";
        EXPECT_FALSE(storageHas("localParams.json"));
    }

    // Too large to read whole.
    recorder = base::make<Recorder>();
    // The limit acts on decoding, so the bundle can still be built. Its 100 bytes of data alone
    // exceed the 64 allowed.
    base::Amf3::setDecodeLimit(64);
    unpack(bundle(base::Value::array({record("quillframe/big.txt", std::string(100, 'x'))})));
    EXPECT_THAT(recorder->types, ElementsAre(VersionEvent::EVENT_UNZIP_ERROR));
    EXPECT_FALSE(storageHas("quillframe/big.txt"));
}

// b.zip is the last record and so comes first. Its failure ends the run before a.zip has its turn,
// and the file of a.zip is removed all the same.
TEST_F(InitVersionTest, APackageThatCannotBeReadStopsAndLeavesNoPackageFile)
{
    unpack(bundle(base::Value::array({
        record("a.zip", PackageWriter::build({{"a.txt", "a"}})),
        record("b.zip", "no zlib stream"),
    })));
    ASSERT_TRUE(finish());
    EXPECT_THAT(recorder->types, ElementsAre(VersionEvent::EVENT_UNZIP_ERROR));
    EXPECT_NE(recorder->error.find("b.zip"), std::string::npos) << recorder->error;
    EXPECT_FALSE(storageHas("a.zip"));
    EXPECT_FALSE(storageHas("b.zip"));
    for (int i = 0; i < 10; ++i) loop->step(10);
    EXPECT_EQ(recorder->types.size(), 1u) << "nothing follows the error";
}

TEST_F(InitVersionTest, ThePageUnpacksTheBundleInBundleMode)
{
    // Has to be set before the page starts, since it selects the bundle mode for the run.
    qz::PlatformConfig::values()._jiami = true;
    server->setResponse("/static/version.json", "{\"version\": []}");
    putApp("quillframe.zip", bundle(base::Value::array({
                                 record("version.json", "{\"version\": []}"),
                                 record("a.zip", PackageWriter::build({{"a.txt", "a"}})),
                                 record("b.zip", PackageWriter::build({{"b.txt", "b"}})),
                             })));
    startPage();
    ASSERT_TRUE(runToEnd()) << page->stateText() << "\n" << reasons();
    EXPECT_EQ(overs, 1);
    // Two packages give two percentage lines: 87% with one of them unpacked, 100% with both.
    EXPECT_THAT(states(), ElementsAre("初始化游戏中...", "正在复制文件，无需流量...", "初始化游戏中，无需流量...87%",
                                      "初始化游戏中，无需流量...100%", "载入中..."));
    EXPECT_EQ(storageText("quillframe/a.txt"), "a");
    EXPECT_FALSE(storageHas("a.zip"));
    EXPECT_FALSE(storageHas("quillframe.zip")) << "no copy in bundle mode";
    auto& params = LocalParams_Welcome::getInstance();
    EXPECT_EQ(params.readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP), 1);
    EXPECT_EQ(params.readInt(LocalParams_Welcome::PARAM_APP_VERSION), -1) << "the bundle mode records no version";

    // A damaged bundle ends on the message; the parameters stay.
    endSession();
    // The first run left this at 1. Set back to 0, it shows whether the bundle's localParams.json,
    // which says 1, got through.
    params.writeInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP, 0, true);
    putApp("quillframe.zip", bundle(base::Value::array({record("localParams.json", "{\"finishMoveQZZip\": 1}")})));
    startPage();
    ASSERT_TRUE(runToEnd(VersionPage::TEXT_INIT_FAILED)) << page->stateText();
    EXPECT_EQ(params.readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP), 0);
    // startPage sets the counter to zero, so this speaks of the second page alone.
    EXPECT_EQ(overs, 0);

    // Disposed before its 10 ms start, the page unpacks nothing.
    endSession();
    putApp("quillframe.zip", bundle(base::Value::array({record("quillframe/late.txt", "late")})));
    startPage();
    // Steps of 1 ms let the copying text be seen before the start at 10 ms. The default step of 10
    // ms could pass both in one go.
    ASSERT_TRUE(runUntil([&] { return page->stateText() == VersionPage::TEXT_COPYING; }, 1)) << page->stateText();
    page->dispose();
    for (int i = 0; i < 10; ++i) loop->step(10);
    EXPECT_FALSE(storageHas("quillframe/late.txt"));
}

} // namespace
