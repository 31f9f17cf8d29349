/*
 * Runs ZipFileReader over whole archives and compares what it lists and unpacks with the system's
 * unzip or with the data that went in. Archives come from the system's zip or from zipwriter,
 * which can also write false sizes, offsets, names and counts. They are placed in the storage
 * folder and opened from there; listing comes next, then unpacking entry by entry. Refusals are
 * told apart by the text of the error, so rewording a message in the reader breaks tests here.
 */
#include "Subprocess.h"
#include "ZipFixture.h"
#include "tools/zipwriter/ArchiveBuilder.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "ziparchive/ZipEntry.h"
#include "ziparchive/ZipError.h"
#include "ziparchive/ZipFileReader.h"

#include <random>
#include <string>
#include <vector>

using base::ByteArray;
using ziparchive::ZipEntry;
using ziparchive::ZipError;
using ziparchive::ZipFileReader;

namespace {

// A fixed seed gives the same bytes on every run. Such data does not shrink under deflate.
std::string randomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

// Text that compresses well but not to nothing.
std::string textBytes(std::size_t n, unsigned seed)
{
    static const char* words[] = {"ninja ", "scroll ", "忍术 ", "chakra ", "leaf\n", "village ", "卷轴 "};
    std::mt19937 rng(seed);
    std::string s;
    while (s.size() < n) s += words[rng() % 7];
    // The cut may fall inside a multi-byte character, so the result is to be treated as bytes, not
    // as valid UTF-8.
    s.resize(n);
    return s;
}

// The message of the ZipError that `f` throws, or "" when it throws none.
template <class F>
std::string zipErrorOf(F&& f)
{
    // Only ZipError is caught. Another exception type passes through and fails the test, so
    // callers also check the type of the error.
    try {
        f();
    } catch (const ZipError& e) {
        return e.what();
    }
    return "";
}

// Opens, lists and unpacks every entry; the contents, or the ZipError's message.
struct Unpacked {
    // Holds what was unpacked before a failure, so it can be filled while `error` is set too.
    std::vector<std::string> contents;
    std::string error;
};

// Listing and unpacking share one try block, so a refusal at either step ends up in `error`, and
// the first one ends the run. An empty `error` means that every listed entry was unpacked.
Unpacked unpackAll(ZipFileReader& reader)
{
    Unpacked u;
    try {
        for (const auto& entry : reader.getEntries()) u.contents.emplace_back(reader.unzip(*entry)->view());
    } catch (const base::Error& e) {
        u.error = e.toString();
    }
    return u;
}

// `totalEntries` replaces the count written in the end record; left out, the record tells the
// truth.
zipwriter::Options options(std::string comment, std::string trailer = "", std::string prefix = "",
                           std::optional<std::uint16_t> totalEntries = std::nullopt)
{
    zipwriter::Options o;
    o.comment = std::move(comment);
    o.trailer = std::move(trailer);
    o.prefix = std::move(prefix);
    o.totalEntries = totalEntries;
    return o;
}

// Method 8 is deflate and 0 is stored. Folders are made with this too, by a name ending in a slash
// and no data.
zipwriter::Entry file(std::string name, std::string data, std::uint16_t method = 8)
{
    zipwriter::Entry e;
    e.name = std::move(name);
    e.data = std::move(data);
    e.method = method;
    return e;
}

} // namespace

// Archives made by the system's archiver ---------------------------------------------------------

TEST_F(ZipTest, SystemArchivesUnpackLikeTheSystemUnpacker)
{
    put(srcPath() / "tree/empty.txt", "");
    put(srcPath() / "tree/small.txt", "hello, ninja\n");
    put(srcPath() / "tree/text/scroll.txt", textBytes(200000, 1));
    put(srcPath() / "tree/text/random.bin", randomBytes(70000, 2)); // stored even when deflating
    put(srcPath() / "tree/忍者/火影 卷轴.txt", textBytes(5000, 3));
    std::filesystem::create_directories(srcPath() / "tree/empty dir");

    struct Case {
        const char* what;
        std::vector<std::string> options;
        const char* password;
        bool streamed; // written to a pipe: sizes and CRC follow the data (flag bit 3)
    };
    const Case cases[] = {
        {"deflated", {}, nullptr, false},
        {"stored", {"-0"}, nullptr, false},
        {"best compression", {"-9"}, nullptr, false},
        {"encrypted", {"-P", "s3cret"}, "s3cret", false},
        {"stored and encrypted", {"-0", "-P", "密码"}, "密码", false},
        {"streamed", {}, nullptr, true},
        {"streamed and encrypted", {"-P", "s3cret"}, "s3cret", true},
    };
    // Numbers the archives sys0.zip to sys6.zip, so no case runs into the file of an earlier one;
    // zip would update an existing archive instead of starting afresh.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "sys" + std::to_string(n++) + ".zip";
        const std::string archive = (storagePath() / name).string();
        std::vector<std::string> args = {"zip", "-q", "-r"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(c.streamed ? "-" : archive);
        args.push_back("tree");
        // Running inside the source folder makes the entry names start with "tree/" rather than
        // with an absolute path, which the reader refuses.
        const ziptest::ProcessResult made = ziptest::runProcess(args, srcPath().string());
        ASSERT_EQ(made.exitCode, 0);
        // The captured output becomes a file because both unzip and the reader below open the
        // archive by name.
        if (c.streamed) put(archive, made.out);

        auto reader = base::make<ZipFileReader>();
        reader->open(stored(name));
        if (c.password) reader->setPassword(c.password);
        const auto& entries = reader->getEntries();
        // The folders are tree/, tree/text/, tree/忍者/ and tree/empty dir/. The last has no file
        // below it, so only an entry of its own can show it.
        ASSERT_EQ(entries.size(), 9u); // 4 folders and 5 files
        int dirs = 0;
        for (const auto& entry : entries) {
            const std::string entryName = entry->getFilename();
            SCOPED_TRACE(entryName);
            // zip encrypts file data only; folder entries have none and stay unencrypted even with
            // -P.
            EXPECT_EQ(entry->isEncrypted(), c.password != nullptr && !entry->isDirectory());
            if (entry->isDirectory()) {
                ++dirs;
                EXPECT_EQ(entryName.back(), '/');
                EXPECT_EQ(reader->unzip(*entry)->length(), 0u);
                continue;
            }
            // With -p unzip writes nothing but the file's data to its output, so that output can
            // be compared byte for byte.
            std::vector<std::string> unzipArgs = {"unzip", "-p"};
            if (c.password) unzipArgs.insert(unzipArgs.end(), {"-P", c.password});
            unzipArgs.insert(unzipArgs.end(), {archive, entryName});
            const ziptest::ProcessResult expected = ziptest::runProcess(unzipArgs);
            ASSERT_EQ(expected.exitCode, 0);
            const auto data = reader->unzip(*entry);
            EXPECT_EQ(data->position(), 0u);
            // Comparing inside EXPECT_TRUE keeps up to 200000 bytes out of the failure message,
            // which gives the two lengths instead.
            EXPECT_TRUE(data->view() == expected.out) << data->length() << " bytes against " << expected.out.size();
            // This holds for streamed entries as well, whose local header was written before the
            // size was known.
            EXPECT_EQ(entry->getUncompressSize(), static_cast<std::int32_t>(expected.out.size()));
        }
        EXPECT_EQ(dirs, 4);
        reader->close();
    }
}

// Finding the end record -------------------------------------------------------------------------

TEST_F(ZipTest, EndRecordIsFoundBehindAnyCommentAndAtTheVeryStart)
{
    const std::vector<zipwriter::Entry> one = {file("a.txt", "alpha")};
    std::string fakeRecord;
    // Signature and zeros make a complete 22-byte end record. Put inside a comment, it is the
    // first one met when searching from the end of the file, but its comment length of 0 leaves
    // the two bytes "yy" unexplained. Taking it would give an empty archive instead of one entry.
    zipwriter::put32(fakeRecord, 0x06054b50);
    fakeRecord += std::string(18, '\0'); // claims an empty archive with no comment
    struct Case {
        const char* what;
        std::vector<zipwriter::Entry> entries;
        zipwriter::Options options;
        std::size_t count;
    };
    // The comment length is a 16-bit field, which makes 65535 the longest comment. Appended bytes
    // belong to no comment, yet the record before them must still be found.
    const Case cases[] = {
        {"no comment", one, options(""), 1},
        {"short comment", one, options("c"), 1},
        {"longest comment", one, options(std::string(65535, 'c')), 1},
        {"comment holding a record signature", one, options("xx" + fakeRecord + "yy"), 1},
        {"bytes appended after the archive", one, options("", "appended"), 1},
        {"empty archive: the record at position 0", {}, options(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reader = openBytes(zipwriter::build(c.entries, c.options).bytes);
        const Unpacked u = unpackAll(*reader);
        EXPECT_EQ(u.error, "");
        EXPECT_EQ(u.contents.size(), c.count);
        if (c.count) {
            EXPECT_EQ(u.contents[0], "alpha");
        }
    }

    // Nothing to find: too short, no record, or the record further back than a comment can reach.
    const std::string archive = zipwriter::build(one).bytes;
    // The fourth sample lacks one byte of its end record. The last one has its record starting
    // 65536 + 22 bytes before the end, one byte further back than the longest comment allows.
    const std::string notFound[] = {"", "PK\x05\x06", std::string(1000, 'x'), archive.substr(0, archive.size() - 1),
                                    archive + std::string(65536, '\0')};
    for (const std::string& bytes : notFound) {
        SCOPED_TRACE(bytes.size());
        auto reader = openBytes(bytes);
        // When nothing is thrown the helper returns "", in which the search finds nothing, so a
        // missing error fails here too.
        EXPECT_NE(zipErrorOf([&] { reader->getEntries(); }).find("no end of central directory record"),
                  std::string::npos);
    }
}

TEST_F(ZipTest, EntriesAreListedOnceAndKeptUntilTheNextOpen)
{
    auto reader = openBytes(zipwriter::build({file("a", "1"), file("b/", "", 0), file("b/c", "3")}).bytes);
    const auto& first = reader->getEntries();
    ASSERT_EQ(first.size(), 3u);
    // A copy of the pointer, so that the second listing can be checked for the very same object
    // and not just an equal one.
    const std::shared_ptr<ZipEntry> a = first[0];
    const auto& second = reader->getEntries();
    // Equal addresses show that the list is kept and handed out again.
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0], a);
    EXPECT_TRUE(second[1]->isDirectory());

    put(storagePath() / "other.zip", zipwriter::build({file("z", "26")}).bytes);
    // Opening again on the same reader replaces the list. `first` and `second` are references into
    // the reader and are not used from here on.
    reader->open(stored("other.zip"));
    ASSERT_EQ(reader->getEntries().size(), 1u);
    EXPECT_EQ(reader->getEntries()[0]->getFilename(), "z");
}

// Hostile and damaged archives -------------------------------------------------------------------

TEST_F(ZipTest, NamesThatLeaveTheTargetFolderAreRefused)
{
    struct Case {
        std::string name;
        const char* why;
    };
    // A ".." part is refused wherever it stands, even in "a/..", which would only lead back to the
    // target folder. The name with a NUL needs its length of 20 (8 + 1 + 11), or the string would
    // end at "safe.txt" and look harmless.
    const Case cases[] = {
        {"../evil.txt", "parent folder"},
        {"a/../../evil.txt", "parent folder"},
        {"a/..", "parent folder"},
        {"/etc/passwd", "absolute path"},
        {"C:/Windows/evil.dll", "drive letter"},
        {"a\\..\\..\\evil.txt", "backslash"},
        {std::string("safe.txt\0/../../evil", 20), "NUL byte"},
        {"", "empty name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The bad name comes second, after a good entry: one such name makes the whole listing
        // fail, before anything can be unpacked.
        auto reader = openBytes(zipwriter::build({file("fine.txt", "ok"), file(c.name, "payload")}).bytes);
        const std::string error = zipErrorOf([&] { reader->getEntries(); });
        EXPECT_NE(error.find("unsafe entry name refused"), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    // Dots inside a name are only dots.
    auto reader = openBytes(zipwriter::build({file("a..b/..c/d..", "fine")}).bytes);
    EXPECT_EQ(unpackAll(*reader).contents, std::vector<std::string>{"fine"});
}

TEST_F(ZipTest, LyingAndDamagedArchivesAreRefusedWithTheReason)
{
    const std::string text = textBytes(20000, 5);
    // Starts from a correct entry of 20000 bytes and lets `change` overwrite single claims, so the
    // refusal can be traced to that claim. Several of the messages below quote the 20000.
    auto lie = [&](auto change) {
        zipwriter::Entry e = file("entry.txt", text);
        change(e);
        return e;
    };
    struct Case {
        const char* what;
        std::vector<zipwriter::Entry> entries;
        zipwriter::Options options;
        const char* error;
    };
    // Some cases are refused while listing, others only while unpacking; unpackAll covers both. In
    // the case with offset 0, the 100 bytes of prefix ensure that position 0 holds no local header
    // signature.
    const Case cases[] = {
        {"wrong CRC",
         {lie([](auto& e) { e.crc = 0x12345678; })},
         options(""),
         "CRC-32 mismatch in entry \"entry.txt\""},
        {"size smaller than the data",
         {lie([](auto& e) { e.size = 100; })},
         options(""),
         "inflates past its declared size of 100"},
        {"size larger than the data",
         {lie([&](auto& e) { e.size = 30000; })},
         options(""),
         "inflates to 20000 bytes, its header says 30000"},
        {"stored size larger than the data",
         {lie([&](auto& e) {
             // Both sizes are raised together so that they agree with each other, as stored data
             // requires; what is left to object to is the range of 30000 bytes.
             e.method = 0;
             e.size = 30000;
             e.compressedSize = 30000;
         })},
         options(""),
         "lies outside the archive"},
        {"stored size that does not match",
         {lie([&](auto& e) {
             e.method = 0;
             e.size = 19999;
         })},
         options(""),
         "holds 20000 bytes, its header says 19999"},
        {"compressed size past the directory",
         {lie([](auto& e) { e.compressedSize = 1u << 20; })},
         options(""),
         "lies outside the archive"},
        {"compressed size short of the data",
         {lie([](auto& e) { e.compressedSize = 100; })},
         options(""),
         "compressed data of entry \"entry.txt\" is truncated"},
        {"local header offset past the data",
         {lie([](auto& e) { e.offset = 1u << 30; })},
         options(""),
         "lies outside the archive"},
        {"local header offset at no header",
         {lie([](auto& e) { e.offset = 0; })},
         options("", "", std::string(100, 'p')),
         "no local header for \"entry.txt\" at offset 0"},
        {"entry count that lies",
         {file("a", "x")},
         options("", "", "", 2),
         "the central directory holds 1 entries, the end record says 2"},
        {"entry count that lies low",
         {file("a", "x"), file("b", "y"), file("c", "z")},
         options("", "", "", 1),
         "the central directory holds more entries than the 1 the end record says"},
        {"local header longer than the directory says, reaching into the next entry",
         {lie([](auto& e) {
              // The local name has 300 bytes, the directory's has 9, so the data really starts at
              // 30 + 300 = 330 and ends at 20330.
              e.method = 0;
              e.name = std::string(300, 'n');
              e.centralName = "entry.txt";
          }),
          [] {
              zipwriter::Entry b = file("b", "x", 0);
              // Gives 20039, where the next entry would start if the first had its 9-byte name. By
              // the directory alone the two entries just touch; only the local header's name
              // length shows that the data runs 291 bytes too far.
              b.offset = 30 + 9 + 20000;
              return b;
          }()},
         options(""),
         "the data of \"entry.txt\" runs into what follows it"},
        {"two entries sharing their bytes",
         {file("a", text), lie([](auto& e) {
              // Points the second directory record at the first entry's local header, so two
              // records claim the same bytes.
              e.offset = 0;
              e.centralName = "b";
          })},
         options(""),
         "overlap"},
        {"declared size past the unpack limit",
         {lie([](auto& e) { e.size = 0xFFFFFFFF; })},
         options(""),
         "too large to unpack"},
        {"unknown method", {file("m.bin", "method twelve", 12)}, options(""), "not support compress method : 12"},
        {"encrypted without a password", {lie([](auto& e) { e.password = "pw"; })}, options(""), "password is NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reader = openBytes(zipwriter::build(c.entries, c.options).bytes);
        const std::string error = unpackAll(*reader).error;
        // Only part of the message is searched for, since it may carry more text around the
        // reason.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(ZipTest, ABombIsStoppedAtTheUnpackLimit)
{
    // 64 MiB of zeros deflate to about 64 KiB; with a 16 MiB limit the listing refuses it.
    base::ByteArray::setUncompressLimit(16u << 20);
    auto reader = openBytes(zipwriter::build({file("zeros.bin", std::string(64u << 20, '\0'))}).bytes);
    EXPECT_NE(unpackAll(*reader).error.find("entry \"zeros.bin\" is too large to unpack (67108864 bytes)"),
              std::string::npos);

    // Claiming a small size does not help: unpacking stops at the claim.
    auto liar = openBytes(zipwriter::build({[] {
                              zipwriter::Entry e = file("zeros.bin", std::string(64u << 20, '\0'));
                              // 1000 is below the limit, so the size check lets the entry pass and
                              // the inflating itself has to stop once the data goes beyond the
                              // claim.
                              e.size = 1000;
                              return e;
                          }()})
                              .bytes,
                          "liar.zip");
    EXPECT_NE(unpackAll(*liar).error.find("inflates past its declared size of 1000"), std::string::npos);
}

TEST_F(ZipTest, EveryTruncationAndEveryByteFlipIsRefusedOrHarmless)
{
    // A small archive of a deflated, a stored and an empty entry. Cut anywhere, it is refused;
    // with any one byte changed, it is refused or unpacks to exactly the original contents
    // (bytes such as dates and attributes change nothing).
    const std::vector<std::string> contents = {textBytes(300, 9), "stored bytes", ""};
    const std::string archive =
        zipwriter::build({file("t.txt", contents[0]), file("s.txt", contents[1], 0), file("e", contents[2], 0)}).bytes;
    // One reader serves all the archives, so each open must also clear whatever the failed archive
    // before it left behind.
    auto reader = base::make<ZipFileReader>();
    // The first directory record. Everything before it is local headers and entry data.
    const std::size_t central = archive.find("PK\x01\x02");
    // Starts at 0, an empty file, and stops one byte short of the whole archive, which would
    // rightly unpack.
    for (std::size_t cut = 0; cut < archive.size(); ++cut) {
        put(storagePath() / "cut.zip", archive.substr(0, cut));
        reader->open(stored("cut.zip"));
        EXPECT_NE(unpackAll(*reader).error, "") << "cut at " << cut;
        // From here on the cut lies in the directory or the end record, so there is no middle part
        // to leave out.
        if (cut >= central) continue;
        // Bytes lost from the middle, the directory and end record intact.
        put(storagePath() / "cut.zip", archive.substr(0, cut) + archive.substr(central));
        reader->open(stored("cut.zip"));
        EXPECT_NE(unpackAll(*reader).error, "") << "middle cut at " << cut;
    }
    for (std::size_t at = 0; at < archive.size(); ++at) {
        // Lowest bit, highest bit and all bits. None of the masks is zero, so the byte always
        // changes.
        for (unsigned char flip : {0x01, 0x80, 0xFF}) {
            std::string bytes = archive;
            bytes[at] = static_cast<char>(bytes[at] ^ flip);
            put(storagePath() / "flip.zip", bytes);
            reader->open(stored("flip.zip"));
            const Unpacked u = unpackAll(*reader);
            if (u.error.empty()) {
                // Compares number, order and data of the entries but not their names, so a flip
                // that yields another acceptable name counts as harmless.
                EXPECT_EQ(u.contents, contents) << "byte " << at << " ^ " << int(flip);
            }
        }
    }
}

// Passwords, raw data and the quick check ----------------------------------------------------------

TEST_F(ZipTest, PasswordsDecideWhatAnEncryptedEntryGives)
{
    zipwriter::Entry e = file("secret.txt", textBytes(3000, 4));
    e.password = "right";
    // Same data and password, but the sizes follow the data, so its check byte comes from the time
    // and not from the CRC. Both ways are covered by one archive.
    zipwriter::Entry streamed = e;
    streamed.streamed = true;
    streamed.name = "streamed.txt";
    auto reader = openBytes(zipwriter::build({e, streamed}).bytes);
    const auto& entries = reader->getEntries();

    reader->setPassword("right");
    EXPECT_EQ(reader->unzip(*entries[0])->view(), e.data);
    EXPECT_EQ(reader->unzip(*entries[1])->view(), e.data);
    ByteArray bytes(std::string("right"));
    // The password given as bytes must work like the same password given as a string.
    reader->setPasswordBytes(bytes);
    EXPECT_EQ(reader->unzip(*entries[0])->view(), e.data);

    int mismatched = 0;
    for (int i = 0; i < 20; ++i) {
        // A new password counts from the next unzip on; the archive is neither reopened nor listed
        // again.
        reader->setPassword("wrong" + std::to_string(i));
        const std::string error = zipErrorOf([&] { reader->unzip(*entries[0]); });
        if (error == "password is not match")
            ++mismatched;
        else
            EXPECT_NE(error.find("CRC-32 mismatch"), std::string::npos) << error;
    }
    // Of 20 guesses about 0.08 are expected to pass the one-byte check, so two are ample room.
    EXPECT_GE(mismatched, 18);
}

TEST_F(ZipTest, RawDataIsTheStoredBytes)
{
    zipwriter::Entry e = file("secret.txt", textBytes(3000, 4));
    e.password = "pw";
    const zipwriter::Built b = zipwriter::build({file("plain.txt", "plain text"), e});
    auto reader = openBytes(b.bytes);
    const auto& entries = reader->getEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // No password is set although the second entry is encrypted: rawdata neither deciphers nor
        // inflates.
        const auto raw = reader->rawdata(*entries[i]);
        EXPECT_EQ(raw->view(), b.stored[i]);
        EXPECT_EQ(raw->position(), 0u);
        // Has to stop the test on failure, because the next line dereferences the local header.
        ASSERT_TRUE(entries[i]->localHeader());
        EXPECT_EQ(entries[i]->localHeader()->getFilename("utf-8"), entries[i]->getFilename());
    }
    // The CRC comes as text: eight lower-case hex digits with the leading zero kept.
    EXPECT_EQ(entries[0]->getCrc32(), "440b0fb8");
}

TEST_F(ZipTest, CheckTellsArchivesByTheirFirstRecord)
{
    put(storagePath() / "a.zip", zipwriter::build({file("a", "x")}).bytes);
    // A valid archive that the reader can open and list, yet check says no, because it looks for a
    // local header at the start.
    put(storagePath() / "empty.zip", zipwriter::build({}).bytes); // starts with the end record
    put(storagePath() / "nothing", "");
    std::filesystem::create_directories(storagePath() / "folder");
    // The link leads to the archive accepted above, so the refusal is due to the link itself and
    // not to what it points at.
    std::filesystem::create_symlink(storagePath() / "a.zip", storagePath() / "link.zip");
    // check needs no open archive and answers false for a missing file, where open throws.
    ZipFileReader reader;
    EXPECT_TRUE(reader.check(stored("a.zip")));
    EXPECT_FALSE(reader.check(stored("empty.zip")));
    EXPECT_FALSE(reader.check(stored("nothing")));
    EXPECT_FALSE(reader.check(stored("folder")));
    EXPECT_FALSE(reader.check(stored("link.zip")));
    EXPECT_FALSE(reader.check(stored("missing.zip")));
}

TEST_F(ZipTest, UsingAReaderWithoutAnArchiveIsAnError)
{
    ZipFileReader reader;
    // Without an archive listing is an error and does not return an empty list, which would look
    // like an empty archive.
    EXPECT_EQ(zipErrorOf([&] { reader.getEntries(); }), "no archive is open");
    // A missing file is reported by open itself, as an IOError, and not put off until the listing.
    EXPECT_THROW(reader.open(stored("missing.zip")), base::IOError);
}
