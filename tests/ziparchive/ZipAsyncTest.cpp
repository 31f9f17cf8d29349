/*
 * Queues entries of small archives built in memory and checks what the reader delivers, in which
 * order and at which millisecond. Time moves only when a test steps the loop, so the stamps in the
 * expected texts are exact: an idle reader waits 1000 ms before its first entry, and the next ones
 * follow 10 ms apart. A Recorder listens to the reader and turns each event into one line of text,
 * and the tests compare these lines. Listeners therefore have to be added before the loop is
 * stepped, and the clock runs on through a test, so later stamps build on all earlier steps.
 */
#include "tools/zipwriter/ArchiveBuilder.h"
#include "ZipFixture.h"

#include "base/ByteArray.h"
#include "platform/Timers.h"
#include "ziparchive/ZipEntry.h"
#include "ziparchive/ZipErrorEvent.h"
#include "ziparchive/ZipEvent.h"
#include "ziparchive/ZipFileReader.h"

#include <string>
#include <vector>

using base::ByteArray;
using platform::Event;
using ziparchive::ZipEntry;
using ziparchive::ZipErrorEvent;
using ziparchive::ZipEvent;
using ziparchive::ZipFileReader;
using Listener = platform::EventDispatcher::Listener;

namespace {

// Gives a plain entry, deflated unless told otherwise; 0 stores the data as it is. Tests then
// spoil or lock the returned entry by setting its crc or password before the archive is built.
zipwriter::Entry file(std::string name, std::string data, std::uint16_t method = 8)
{
    zipwriter::Entry e;
    e.name = std::move(name);
    e.data = std::move(data);
    e.method = method;
    return e;
}

// What the reader handed over, in order: "name=content @ms" or "type: text @ms".
struct Recorder {
    std::vector<std::string> seen;
    std::vector<std::shared_ptr<ZipEntry>> entries;

    // The listeners keep a bare pointer to this recorder, so it must stay in place and alive for
    // as long as the loop may deliver events. Passing false for errors leaves the reader's
    // failures without a listener.
    void listen(ZipFileReader& reader, bool errors = true)
    {
        reader.addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, Listener([this](Event& e) {
                                    auto& z = static_cast<ZipEvent&>(e);
                                    // The entry itself is kept, so a test can check that it is the
                                    // same object that was queued and not an equal one.
                                    entries.push_back(z.entry());
                                    seen.push_back(z.entry()->getFilename() + "=" + std::string(z.data()->view()) +
                                                   " @" + std::to_string(platform::getTimer()));
                                }));
        if (!errors) return;
        for (const char* type : {ZipErrorEvent::ERROR, ZipErrorEvent::ZIP_PASSWORD_ERROR, ZipErrorEvent::ZIP_NO_SUCH_METHOD})
            reader.addEventListener(type, Listener([this](Event& e) {
                                        auto& z = static_cast<ZipErrorEvent&>(e);
                                        seen.push_back(z.type() + ": " + z.text() + " @" +
                                                       std::to_string(platform::getTimer()));
                                    }));
    }
};

} // namespace

using ZipAsyncTest = ZipTest;

TEST_F(ZipAsyncTest, EntriesComeOneByOneAfterASecondThenEveryTenMilliseconds)
{
    auto reader = openBytes(zipwriter::build({file("a.txt", "alpha"), file("dir/", "", 0), file("dir/b.txt", "beta"),
                                            file("c.txt", "gamma", 0)})
                                .bytes);
    Recorder r;
    r.listen(*reader);
    const auto& entries = reader->getEntries();
    for (const auto& e : entries) reader->unzipAsync(e);
    // One millisecond short of the first delivery, nothing may have come yet.
    loop->step(999);
    EXPECT_TRUE(r.seen.empty());
    loop->step(2000);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"a.txt=alpha @1000", "dir/= @1010", "dir/b.txt=beta @1020",
                                                "c.txt=gamma @1030"}));
    EXPECT_EQ(r.entries, entries); // the very entries queued

    // Idle again: the next entry waits a second, and one queued from a handler only joins the queue.
    r.seen.clear();
    // On a.txt this queues c.txt while dir/b.txt is still waiting, so c.txt must come after it and
    // without a new one-second wait.
    reader->addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, Listener(reader, [&](Event& e) {
                                 if (static_cast<ZipEvent&>(e).entry() == entries[0]) reader->unzipAsync(entries[3]);
                             }));
    // The clock stands at 999 + 2000 = 2999 here, which puts the first entry at 3999 and the
    // others at 4009 and 4019.
    reader->unzipAsync(entries[0]);
    reader->unzipAsync(entries[2]);
    loop->step(5000);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"a.txt=alpha @3999", "dir/b.txt=beta @4009", "c.txt=gamma @4019"}));
}

TEST_F(ZipAsyncTest, EveryFailureIsReportedAndTheQueueGoesOn)
{
    zipwriter::Entry badCrc = file("b", "bravo");
    // A false checksum over sound data makes the entry inflate well and fail only the CRC check.
    badCrc.crc = 1;
    zipwriter::Entry locked = file("p", "papa");
    locked.password = "pw";
    auto reader = openBytes(
        zipwriter::build({file("a", "alpha"), badCrc, file("m", "mike", 12), locked, file("z", "zulu")}).bytes);
    Recorder r;
    r.listen(*reader);
    for (const auto& e : reader->getEntries()) reader->unzipAsync(e);
    loop->step(2000);
    // A failed entry uses up its turn like any other, so the stamps still rise by 10 and the last
    // entry arrives at 1040.
    EXPECT_EQ(r.seen, (std::vector<std::string>{
                          "a=alpha @1000",
                          "error: CRC-32 mismatch in entry \"b\" (damaged data) @1010",
                          "ZipNoSuchMethod: not support compress method : 12 (entry \"m\") @1020",
                          "ZipPasswordError: password is NULL (entry \"p\") @1030",
                          "z=zulu @1040",
                      }));

    // A password that fails the check; the right one.
    r.seen.clear();
    const auto& entries = reader->getEntries();
    // The queue ran empty and the clock is at 2000, so this try is reported at 3000. The step
    // after it ends at 4000, which puts the second try at 5000.
    reader->setPassword("wrong");
    reader->unzipAsync(entries[3]);
    loop->step(2000);
    reader->setPassword("pw");
    reader->unzipAsync(entries[3]);
    loop->step(2000);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"ZipPasswordError: password is not match (entry \"p\") @3000",
                                                "p=papa @5000"}));
}

TEST_F(ZipAsyncTest, ErrorsNobodyListensToGoToTheTrace)
{
    zipwriter::Entry badCrc = file("b", "bravo");
    badCrc.crc = 1;
    auto reader = openBytes(zipwriter::build({badCrc, file("z", "zulu")}).bytes);
    Recorder r;
    // Only the data event gets a listener here, so the CRC error has nowhere to go but the trace.
    r.listen(*reader, false);
    for (const auto& e : reader->getEntries()) reader->unzipAsync(e);
    loop->step(2000);
    // The damaged entry silently took the turn at 1000, so the sound one still comes at 1010.
    EXPECT_EQ(r.seen, std::vector<std::string>{"z=zulu @1010"});
    EXPECT_TRUE(traced("ZipFileReader error: CRC-32 mismatch in entry \"b\""));
}

TEST_F(ZipAsyncTest, AThrowingListenerDoesNotStallTheQueue)
{
    auto reader = openBytes(zipwriter::build({file("a", "alpha"), file("b", "bravo")}).bytes);
    Recorder r;
    r.listen(*reader);
    // This listener throws on every delivery. Both entries must still be recorded on time, and the
    // error's text must reach the trace instead of leaving the loop's step.
    reader->addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, Listener([](Event&) { throw base::Error("handler failed"); }));
    for (const auto& e : reader->getEntries()) reader->unzipAsync(e);
    loop->step(2000);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"a=alpha @1000", "b=bravo @1010"}));
    EXPECT_TRUE(traced("handler failed"));
}

TEST_F(ZipAsyncTest, CloseAndReopenDropWhatIsQueued)
{
    auto reader = openBytes(zipwriter::build({file("a", "alpha"), file("b", "bravo"), file("c", "charlie")}).bytes);
    put(storagePath() / "other.zip", zipwriter::build({file("x", "x-ray")}).bytes);
    Recorder r;
    r.listen(*reader);
    // The list is copied, so the test holds its own entries whatever close does to the reader's
    // list.
    const auto entries = reader->getEntries();
    for (const auto& e : entries) reader->unzipAsync(e);
    // Stepping to exactly 1000 delivers the first entry and leaves two in the queue for close to
    // drop.
    loop->step(1000);
    reader->close();
    loop->step(5000);
    EXPECT_EQ(r.seen, std::vector<std::string>{"a=alpha @1000"});

    // Reopened from a handler onto another archive: only the new archive's entry follows.
    r.seen.clear();
    reader->open(stored("t.zip"));
    const auto again = reader->getEntries();
    reader->addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, Listener(reader, [&](Event& e) {
                                 // Without this check the delivery of x would open the archive
                                 // again and queue x once more, over and over.
                                 if (static_cast<ZipEvent&>(e).entry()->getFilename() != "a") return;
                                 reader->open(stored("other.zip"));
                                 reader->unzipAsync(reader->getEntries()[0]);
                             }));
    for (const auto& e : again) reader->unzipAsync(e);
    loop->step(5000);
    // The clock was at 6000 when the entries were queued. Opening the other archive at 7000 drops
    // b and c and starts a fresh one-second wait, so x comes at 8000 and not at 7010.
    EXPECT_EQ(r.seen, (std::vector<std::string>{"a=alpha @7000", "x=x-ray @8000"}));
}

TEST_F(ZipAsyncTest, AReaderWithWorkQueuedStaysAliveUntilItIsDone)
{
    auto reader = openBytes(zipwriter::build({file("a", "alpha"), file("b", "bravo")}).bytes);
    Recorder r;
    r.listen(*reader);
    for (const auto& e : reader->getEntries()) reader->unzipAsync(e);
    std::weak_ptr<ZipFileReader> weak = reader;
    // This drops the test's own reference, so from here on only the pending work can keep the
    // reader alive. Once the queue is done the weak pointer must expire, or the reader would be
    // held for good.
    reader.reset();
    EXPECT_FALSE(weak.expired());
    loop->step(2000);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"a=alpha @1000", "b=bravo @1010"}));
    EXPECT_TRUE(weak.expired());
}

TEST(ZipEvent, DataIsInflatedOnFirstReadOnly)
{
    ZipEvent event(ZipEvent::ZIP_DATA_UNCOMPRESS);
    EXPECT_FALSE(event.bubbles());
    EXPECT_FALSE(event.cancelable());
    const std::string text(5000, 'n');
    auto data = std::make_shared<ByteArray>(text);
    data->compress("deflate");
    event.setData(data);
    event.setMethod("deflate");
    // The copy is taken while the data is still compressed and read only after the original has
    // been inflated, so reading one event must not spoil the other.
    auto copy = event.clone();
    EXPECT_EQ(event.data()->view(), text);
    EXPECT_EQ(event.data()->view(), text); // not inflated twice
    // The first read clears the method, and that marks the data as already inflated for later
    // reads.
    EXPECT_FALSE(event.method());
    EXPECT_EQ(static_cast<ZipEvent&>(*copy).data()->view(), text);

    ZipEvent damaged(ZipEvent::ZIP_DATA_UNCOMPRESS);
    damaged.setData(std::make_shared<ByteArray>(std::string("not deflate data")));
    damaged.setMethod("deflate");
    // Setting damaged data raises nothing; the error appears when the data is first read, so it
    // falls to whoever reads it.
    EXPECT_THROW(damaged.data(), base::IOError);
}
