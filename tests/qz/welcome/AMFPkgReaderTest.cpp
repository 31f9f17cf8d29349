/*
 * Checks the package unpacker from outside, through the events it sends and the files it leaves
 * under storage. unpack writes the package, attaches the recorder, then calls open and deCompress
 * in that order. deCompress handles the first record itself, so its event is there on return;
 * later records and their COMPLETE need the event loop, which the tests step by hand. The recorder
 * keeps type, progress and text of each event as they were at that moment, and its hooks look at
 * the disk or interfere from inside a listener.
 */
#include "ShellFixture.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Value.h"
#include "platform/ErrorEvent.h"
#include "platform/Event.h"
#include "qz/welcome/AMFPkgReader.h"
#include "tools/pakwriter/PackageWriter.h"

#include <algorithm>
#include <functional>

namespace {

using qz::welcome::AMFPkgReader;
using tools::pakwriter::PackageRecord;
using tools::pakwriter::PackageWriter;

// Writes down every event of a reader: its type, the reader's progress at that moment, the error
// text, and what the caller's probe saw (which files existed).
struct Recorder : base::Object {
    struct Seen {
        std::string type;
        std::int32_t progress;
        std::string text;
        std::string probe;
    };
    std::vector<Seen> seen;
    // A plain pointer, so the recorder does not keep the reader alive; the test that lets go of
    // its reader depends on that.
    AMFPkgReader* reader = nullptr;
    std::function<std::string()> probe;
    std::function<void(const std::string&)> also;

    void watch(AMFPkgReader& r)
    {
        reader = &r;
        for (const char* type : {AMFPkgReader::PROGRESS_EVENT, AMFPkgReader::COMPLETE, AMFPkgReader::READER_ERROR})
            r.addEventListener(type, platform::EventDispatcher::Listener(this, &Recorder::onEvent));
    }
    void onEvent(platform::Event& e)
    {
        const auto* err = dynamic_cast<const platform::ErrorEvent*>(&e);
        seen.push_back({e.type(), reader ? reader->currDeCompressProgress() : -1, err ? err->text() : "",
                        probe ? probe() : ""});
        // Runs after the event is noted, so an event whose hook throws is still in the list.
        if (also) also(e.type());
    }
    std::vector<std::string> types() const
    {
        std::vector<std::string> t;
        for (const auto& s : seen) t.push_back(s.type);
        return t;
    }
};

// A package holding any value, for what the writer refuses to build.
std::string rawPackage(const base::Value& value)
{
    // A package is one serialized value, normally a list of fileName and data objects, with the
    // whole buffer compressed by zlib afterwards.
    base::ByteArray out;
    out.writeObject(value);
    out.compress("zlib");
    return std::string(out.view());
}

base::Value record(base::Value name, const std::string& bytes)
{
    return base::Value::object({{"fileName", std::move(name)}, {"data", std::make_shared<base::ByteArray>(bytes)}});
}

class AMFPkgReaderTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        recorder = base::make<Recorder>();
    }

    // Writes `bytes` as storage/p.pak and starts unpacking it into storage/out.
    std::shared_ptr<AMFPkgReader> unpack(const std::string& bytes, const std::string& dest = "out")
    {
        put(storagePath() / "p.pak", bytes);
        auto reader = base::make<AMFPkgReader>();
        // The listeners must be in place before deCompress, since the first progress, an error or
        // the COMPLETE of an empty package is sent inside that call.
        recorder->watch(*reader);
        reader->open(stored("p.pak"));
        reader->deCompress(stored(dest));
        return reader;
    }

    std::string out(const std::string& name) const { return slurp(storagePath() / "out" / name); }
    bool outHas(const std::string& name) const { return std::filesystem::exists(storagePath() / "out" / name); }

    std::shared_ptr<Recorder> recorder;
};

const std::vector<std::string> kProgressThenComplete3 = {AMFPkgReader::PROGRESS_EVENT, AMFPkgReader::PROGRESS_EVENT,
                                                         AMFPkgReader::PROGRESS_EVENT, AMFPkgReader::COMPLETE};

TEST_F(AMFPkgReaderTest, ThreeRecordsAreWrittenLastFirstOnePerTurnWithTheirProgress)
{
    recorder->probe = [this] {
        return std::string(outHas("a.txt") ? "a" : "") + (outHas("b.txt") ? "b" : "") + (outHas("c.txt") ? "c" : "");
    };
    auto reader = unpack(PackageWriter::build({{"a.txt", "one"}, {"b.txt", "two"}, {"c.txt", "three"}}));

    // The first record is written within deCompress; each further one waits 1 ms.
    ASSERT_EQ(recorder->seen.size(), 1u);
    EXPECT_EQ(reader->totalCount(), 3);
    // deCompress has written c.txt; this step writes b.txt, the next a.txt, and the third sends
    // COMPLETE.
    loop->step(1);
    ASSERT_EQ(recorder->seen.size(), 2u);
    loop->step(1);
    loop->step(1);

    ASSERT_EQ(recorder->types(), kProgressThenComplete3);
    // Progress is the share of records done, cut to a whole number: 1 of 3 gives 33 and 2 of 3
    // gives 66, not 67.
    EXPECT_EQ(recorder->seen[0].progress, 33);
    EXPECT_EQ(recorder->seen[1].progress, 66);
    EXPECT_EQ(recorder->seen[2].progress, 100);
    // The probe runs inside the listener, so the file of a record is already on disk when its
    // progress is reported.
    EXPECT_EQ(recorder->seen[0].probe, "c");
    EXPECT_EQ(recorder->seen[1].probe, "bc");
    EXPECT_EQ(recorder->seen[2].probe, "abc");
    EXPECT_EQ(out("a.txt"), "one");
    EXPECT_EQ(out("b.txt"), "two");
    EXPECT_EQ(out("c.txt"), "three");
    loop->step(100);
    EXPECT_EQ(recorder->seen.size(), 4u) << "nothing follows COMPLETE";
}

TEST_F(AMFPkgReaderTest, OneRecordGivesOneProgressAndCompleteOnTheNextTurn)
{
    // The length is given because the bytes begin with a zero, at which a string made from the
    // bare literal would end.
    unpack(PackageWriter::build({{"dat/item.dat", std::string("\0\1\2\xff", 4)}}));
    ASSERT_EQ(recorder->types(), std::vector<std::string>{AMFPkgReader::PROGRESS_EVENT});
    EXPECT_EQ(recorder->seen[0].progress, 100);
    loop->step(1);
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{AMFPkgReader::PROGRESS_EVENT, AMFPkgReader::COMPLETE}));
    // The record's folder is made below the target.
    EXPECT_EQ(out("dat/item.dat"), std::string("\0\1\2\xff", 4));
}

TEST_F(AMFPkgReaderTest, AnEmptyPackageCompletesBeforeDeCompressReturns)
{
    unpack(PackageWriter::build({}));
    EXPECT_EQ(recorder->types(), std::vector<std::string>{AMFPkgReader::COMPLETE});
    EXPECT_TRUE(std::filesystem::is_directory(storagePath() / "out")) << "the target folder is made";
}

TEST_F(AMFPkgReaderTest, OfTwoRecordsWithOneNameTheEarlierWins)
{
    // Records are written from the end of the list: "second" goes to same.txt first and is
    // overwritten by "first" two turns later. Both still count towards the progress.
    unpack(PackageWriter::build({{"same.txt", "first"}, {"other.txt", "x"}, {"same.txt", "second"}}));
    loop->step(10);
    EXPECT_EQ(recorder->types(), kProgressThenComplete3);
    EXPECT_EQ(out("same.txt"), "first");
}

TEST_F(AMFPkgReaderTest, ARecordWithoutBytesStopsTheUnpackingWithAnErrorEvent)
{
    // The record without data heads the list and so comes up last; three.txt and two.txt are
    // written before it, and stay after the error.
    const base::Value list = base::Value::array({base::Value::object({{"fileName", "one.txt"}}),
                                                 record("two.txt", "2"), record("three.txt", "3")});
    unpack(rawPackage(list));
    loop->step(50);
    ASSERT_EQ(recorder->types(), (std::vector<std::string>{AMFPkgReader::PROGRESS_EVENT, AMFPkgReader::PROGRESS_EVENT,
                                                           AMFPkgReader::READER_ERROR}));
    EXPECT_NE(recorder->seen[2].text.find("one.txt"), std::string::npos) << recorder->seen[2].text;
    EXPECT_TRUE(outHas("three.txt"));
    EXPECT_TRUE(outHas("two.txt"));
    EXPECT_FALSE(outHas("one.txt"));
}

// Names a package may not use. Each is the first record written (the last in the list), after
// which nothing else is written.
TEST_F(AMFPkgReaderTest, NamesThatCouldLeaveTheTargetFolderAreRefusedWithAnErrorEvent)
{
    // Paths that climb with .., absolute and drive paths, backslashes, an embedded zero, names
    // that give no file, and values that are not text. The length 3 keeps the part after the zero
    // in the name.
    const std::vector<base::Value> names = {
        "../x",         "../outside/keep.txt", "a/../../x", "/etc/passwd", "..\\x", "a\\b",
        "C:x",          std::string("a\0b", 3), "",          ".",           "./",   base::Value(7),
        base::Value(), base::Value(nullptr),
    };
    for (const base::Value& name : names) {
        SCOPED_TRACE("name " + name.toString());
        std::filesystem::remove_all(storagePath() / "out");
        recorder->seen.clear();
        unpack(rawPackage(base::Value::array({record("later.txt", "later"), record(name, "evil")})));
        loop->step(50);
        ASSERT_EQ(recorder->types(), std::vector<std::string>{AMFPkgReader::READER_ERROR});
        EXPECT_FALSE(recorder->seen[0].text.empty());
        EXPECT_FALSE(outHas("later.txt")) << "nothing is written after the refused record";
        // Nothing appeared in storage beside the package and the target folder.
        std::vector<std::string> top;
        // From storage/out the name ../x would land as storage/x and show up in this list. It is
        // sorted because directory_iterator gives no fixed order.
        for (const auto& e : std::filesystem::directory_iterator(storagePath())) top.push_back(e.path().filename().string());
        std::sort(top.begin(), top.end());
        EXPECT_EQ(top, (std::vector<std::string>{"out", "p.pak"}));
        EXPECT_TRUE(std::filesystem::is_empty(storagePath() / "out"));
    }
}

TEST_F(AMFPkgReaderTest, AnInflationBombIsRefusedWithAnErrorEvent)
{
    // The limit is 1 MiB and the record inflates to 8 MiB, while the package itself stays under 64
    // KiB, so the refusal must come from the inflated size.
    base::ByteArray::setUncompressLimit(std::size_t(1) << 20);
    const std::string bomb = PackageWriter::build({{"zeros.bin", std::string(std::size_t(8) << 20, '\0')}});
    ASSERT_LT(bomb.size(), std::size_t(64) << 10);
    unpack(bomb);
    loop->step(50);
    ASSERT_EQ(recorder->types(), std::vector<std::string>{AMFPkgReader::READER_ERROR});
    EXPECT_NE(recorder->seen[0].text.find("2058"), std::string::npos) << recorder->seen[0].text;
    EXPECT_FALSE(outHas("zeros.bin"));
}

TEST_F(AMFPkgReaderTest, APackageThatDoesNotDecodeGivesAnErrorEventNotAnException)
{
    const std::string good = PackageWriter::build({{"a.txt", "a"}});
    // The cases fail at different stages: inflating, decoding the value, and, for the object and
    // the text, the check that the decoded value is a list.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"not zlib", "this is not a package"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"an object, not a list", rawPackage(base::Value::object({{"fileName", "a"}}))},
        {"a text", rawPackage("just text")},
        {"not AMF3 inside", [] {
             // Compressed properly, so that inflating succeeds and the decoding is what fails.
             base::ByteArray b(std::string("\x7f\x7f\x7f"));
             b.compress("zlib");
             return std::string(b.view());
         }()},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        recorder->seen.clear();
        std::shared_ptr<AMFPkgReader> reader;
        // Unlike a missing file in open, bad contents are reported by event and within deCompress;
        // the loop is stepped afterwards just to show that nothing more comes.
        EXPECT_NO_THROW(reader = unpack(bytes));
        ASSERT_EQ(recorder->types(), std::vector<std::string>{AMFPkgReader::READER_ERROR});
        EXPECT_NE(recorder->seen[0].text.find("cannot be read"), std::string::npos) << recorder->seen[0].text;
        loop->step(50);
        EXPECT_EQ(recorder->seen.size(), 1u);
    }
}

TEST_F(AMFPkgReaderTest, AFileThatCannotBeWrittenGivesAnErrorEvent)
{
    // A folder already bearing the record's name makes it impossible to open the file for writing.
    std::filesystem::create_directories(storagePath() / "out" / "taken.txt");
    unpack(PackageWriter::build({{"taken.txt", "x"}}));
    ASSERT_EQ(recorder->types(), std::vector<std::string>{AMFPkgReader::READER_ERROR});
    EXPECT_NE(recorder->seen[0].text.find("taken.txt"), std::string::npos);
}

TEST_F(AMFPkgReaderTest, UnpackingIntoTheApplicationDirectoryGivesAnErrorEvent)
{
    // unpack resolves its target under storage, so this test makes the calls itself to hand over a
    // folder of the application.
    put(storagePath() / "p.pak", PackageWriter::build({{"a.txt", "a"}}));
    auto reader = base::make<AMFPkgReader>();
    recorder->watch(*reader);
    reader->open(stored("p.pak"));
    reader->deCompress(packaged("content"));
    EXPECT_EQ(recorder->types(), std::vector<std::string>{AMFPkgReader::READER_ERROR});
    EXPECT_FALSE(std::filesystem::exists(appPath() / "content"));
}

TEST_F(AMFPkgReaderTest, OpenRefusesAMissingFileAndTheCallsMustComeInOrder)
{
    auto reader = base::make<AMFPkgReader>();
    try {
        reader->open(stored("missing.pak"));
        FAIL() << "no error";
    } catch (const base::Error& e) {
        EXPECT_EQ(e.message(), "需解压的文件不存在！");
    }
    std::filesystem::create_directories(storagePath() / "folder.pak");
    // A folder exists under this name, so existence alone does not satisfy open. As both opens
    // failed, the deCompress after them comes out of order.
    EXPECT_THROW(reader->open(stored("folder.pak")), base::Error);
    EXPECT_THROW(reader->deCompress(stored("out")), base::IllegalOperationError);

    auto used = unpack(PackageWriter::build({}));
    EXPECT_THROW(used->deCompress(stored("out")), base::IllegalOperationError) << "a reader serves one package";
}

TEST_F(AMFPkgReaderTest, AThrowingProgressListenerDoesNotStopTheUnpacking)
{
    recorder->also = [](const std::string& type) {
        if (type == AMFPkgReader::PROGRESS_EVENT) throw base::Error("listener failed");
    };
    // The first progress is sent inside deCompress, so the listener's error reaches the caller of
    // unpack. b.txt is written by then and the next turn is still carried out.
    EXPECT_THROW(unpack(PackageWriter::build({{"a.txt", "a"}, {"b.txt", "b"}})), base::Error);
    loop->step(10); // the loop traces the listener's error and goes on
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{AMFPkgReader::PROGRESS_EVENT, AMFPkgReader::PROGRESS_EVENT,
                                                           AMFPkgReader::COMPLETE}));
    EXPECT_TRUE(outHas("a.txt"));
}

TEST_F(AMFPkgReaderTest, AReaderNobodyHoldsFinishesAndCompleteListenersMayDeleteThePackage)
{
    recorder->also = [](const std::string& type) {
        if (type == AMFPkgReader::COMPLETE) stored("p.pak").deleteFile();
    };
    // The returned pointer is dropped at the end of this statement, leaving only the weak one.
    std::weak_ptr<AMFPkgReader> weak = unpack(PackageWriter::build({{"a.txt", "a"}, {"b.txt", "b"}}));
    EXPECT_FALSE(weak.expired()) << "the pending turn holds the reader";
    loop->step(10);
    EXPECT_EQ(recorder->types().back(), AMFPkgReader::COMPLETE);
    EXPECT_TRUE(outHas("a.txt"));
    EXPECT_FALSE(std::filesystem::exists(storagePath() / "p.pak"));
    EXPECT_TRUE(weak.expired()) << "released once done";
}

} // namespace
