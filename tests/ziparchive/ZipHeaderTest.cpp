/*
 * Archives built in memory by zipwriter supply the bytes here: each header test cuts its records
 * out by the offsets that the builder reports and lets ZipHeader::readAuto parse them. The checks
 * then cover decoded names, the directory test, dates, sizes and rewriting. The end record is
 * tested apart, on bytes that ZipEndRecord itself wrote and the test then altered. Reads advance
 * the ByteArray's position, so the number of bytes left shows whether a record was consumed
 * exactly.
 */
#include "tools/zipwriter/ArchiveBuilder.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/TextEncoding.h"
#include "ziparchive/ZipEndRecord.h"
#include "ziparchive/ZipHeader.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

using base::ByteArray;
using ziparchive::ZipEndRecord;
using ziparchive::ZipHeader;

namespace {

// The central header of a one-entry archive built from `e`.
ZipHeader centralOf(const zipwriter::Entry& e)
{
    // The slice runs from the central directory to the end of the archive, so the end record is in
    // the buffer too; readAuto takes just the first header.
    const zipwriter::Built b = zipwriter::build({e});
    ByteArray bytes(b.bytes.substr(b.centralOffset));
    ZipHeader h(0);
    h.readAuto(bytes);
    EXPECT_EQ(h.signature(), ZipHeader::HEADER_CENTRAL_DIR);
    return h;
}

// The high byte of versionBy is the host system and the low byte the zip version: 0x031E is Unix
// with version 3.0, while 0x0014 is MS-DOS with version 2.0.
zipwriter::Entry named(std::string name, std::uint16_t versionBy = 0x031E, std::uint16_t flags = 0)
{
    zipwriter::Entry e;
    e.name = std::move(name);
    e.versionBy = versionBy;
    e.flags = flags;
    return e;
}

} // namespace

TEST(ZipHeader, NamesDecodeByFlagHostAndCharset)
{
    // Names from non-Unix hosts without the UTF-8 flag are Shift_JIS; where the runtime has no such
    // character set yet, a marker codec shows which path was taken.
    if (!base::TextEncoding::has("shift_jis"))
        base::TextEncoding::add("shift_jis", {[](std::string_view b) { return "sjis:" + std::string(b); },
                                              [](std::string_view u) { return std::string(u); }});
    const std::string sjisBytes = "\x82\xA0.txt"; // あ.txt in Shift_JIS
    struct Case {
        const char* what;
        zipwriter::Entry entry;
        std::optional<std::string_view> charset;
        std::string expected;
    };
    // The literal "a\x80" "b" is split because a hex escape takes every hex digit that follows, so
    // \x80b would be one escape. In the cut-off row, the two bytes left of a three-byte sequence
    // become a single U+FFFD.
    const Case cases[] = {
        {"plain name made on Unix", named("a/b.txt"), {}, "a/b.txt"},
        {"voiced mark joins the kana", named("\xE3\x81\x8B\xE3\x82\x99"), {}, "が"},
        {"semi-voiced mark joins the kana", named("\xE3\x81\xAF\xE3\x82\x9A.png"), {}, "ぱ.png"},
        {"stray continuation byte is dropped", named("a\x80" "b"), {}, "ab"},
        {"mark with nothing before it is dropped", named("\xE3\x82\x99z"), {}, "z"},
        {"sequence cut off by the end", named("a\xE3\x81"), {}, "a\xEF\xBF\xBD"},
        {"UTF-8 flag from a DOS host", named("忍者/火.txt", 0x0014, ZipHeader::FLAG_UTF8), {}, "忍者/火.txt"},
        {"charset named in any case", named("忍者", 0x0014), "UTF-8", "忍者"},
        {"DOS host without the flag", named(sjisBytes, 0x0014), {}, base::TextEncoding::decode("shift_jis", sjisBytes)},
        {"empty name", named(""), {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(centralOf(c.entry).getFilename(c.charset), c.expected);
    }
}

TEST(ZipHeader, DirectoriesByNameAndAttributes)
{
    struct Case {
        const char* name;
        const char* data;
        std::uint32_t attrs;
        bool directory;
    };
    // The upper 16 bits hold the Unix mode: 0x41ED is octal 040755, a directory, and 0x81A4 is
    // 0100644, a regular file. The last row sets both the Unix and the MS-DOS directory marks, yet
    // its four bytes of data win.
    const Case cases[] = {
        {"d/", "", 0, true},                 // the trailing slash is what archivers rely on
        {"d", "", 0x41ED0000, true},         // Unix directory mode
        {"d", "", 0x00000010, true},         // MS-DOS directory bit
        {"f", "", 0x81A40000, false},        // Unix regular file
        {"f", "", 0, false},
        {"f", "data", 0x41ED0010, false},    // content makes it a file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.attrs));
        zipwriter::Entry e = named(c.name);
        e.data = c.data;
        e.externalAttrs = c.attrs;
        EXPECT_EQ(centralOf(e).isDirectory(), c.directory);
    }
}

TEST(ZipHeader, DateAndCompressRate)
{
    zipwriter::Entry e = named("f");
    // Packed MS-DOS values. Date 0x5A8F splits into 45, 4 and 15: 1980 + 45 = 2025, April 15. Time
    // 0x6A4F splits into 13, 18 and 15; seconds count in twos, so it is 13:18:30.
    e.date = 0x5A8F;
    e.time = 0x6A4F;
    e.method = 0;
    e.data = std::string(100, 'x');
    // Overrides the size in the header, so that 25 of 100 bytes gives a rate of 1 - 25/100 = 0.75.
    // The empty entry further down has no size to divide by and must give 0.
    e.compressedSize = 25;
    const ZipHeader h = centralOf(e);
    // getDate() counts milliseconds, time_t seconds. The zip fields carry no time zone and are
    // taken as local time, hence localtime_r rather than gmtime_r.
    const auto t = static_cast<std::time_t>(h.getDate() / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    EXPECT_EQ(tm.tm_year + 1900, 2025);
    EXPECT_EQ(tm.tm_mon + 1, 4);
    EXPECT_EQ(tm.tm_mday, 15);
    EXPECT_EQ(tm.tm_hour, 13);
    EXPECT_EQ(tm.tm_min, 18);
    EXPECT_EQ(tm.tm_sec, 30);
    EXPECT_DOUBLE_EQ(h.getCompressRate(), 0.75);
    EXPECT_EQ(centralOf(named("empty")).getCompressRate(), 0);
}

TEST(ZipHeader, ReadsBothKindsAndWritesThemBackUnchanged)
{
    zipwriter::Entry e = named("dir/file.txt");
    e.data = "content";
    // An extra field: the id "UT", the little-endian length 5, then five bytes. The explicit 9 is
    // needed because the literal contains a zero byte, at which a plain conversion would stop.
    e.extra = std::string("UT\x05\x00\x03\x01\x02\x03\x04", 9);
    const zipwriter::Built b = zipwriter::build({e});

    // Ends at the end record, so the buffer holds the one central header and nothing else; the
    // check for no bytes left depends on that.
    ByteArray central(b.bytes.substr(b.centralOffset, b.endOffset - b.centralOffset));
    ZipHeader c(0);
    c.readAuto(central);
    EXPECT_EQ(central.bytesAvailable(), 0u);
    EXPECT_EQ(c.getFilename(), "dir/file.txt");
    EXPECT_EQ(c.extraField(), e.extra);
    // The fixed part of a local header is 30 bytes; the name adds 12 and the extra field 9.
    EXPECT_EQ(c.getLocalHeaderSize(), 30u + 12u + 9u);
    ByteArray again;
    c.writeCentralHeader(again);
    EXPECT_EQ(again.view(), central.view());

    // The first local header starts at offset 0, and this length stops just before the entry's
    // content.
    const std::uint32_t localLength = 30 + 12 + 9;
    ByteArray local(b.bytes.substr(0, localLength));
    ZipHeader l;
    l.readAuto(local);
    EXPECT_EQ(l.signature(), ZipHeader::HEADER_LOCAL_FILE);
    EXPECT_EQ(l.getCompressSize(), c.getCompressSize());
    ByteArray localAgain;
    l.writeLocalHeader(localAgain);
    EXPECT_EQ(localAgain.view(), local.view());
}

TEST(ZipHeader, FieldLengthsAreUnsignedAndExact)
{
    // A 40000-byte name, then a header with nothing after its fixed part: each read takes exactly
    // its record, and the next one follows directly.
    const zipwriter::Built b = zipwriter::build({named(std::string(40000, 'n')), named("")});
    ByteArray dir(b.bytes.substr(b.centralOffset, b.endOffset - b.centralOffset));
    ZipHeader first(0), second(0);
    first.readAuto(dir);
    // 40000 is above 32767: read as a signed 16-bit number it would come out as -25536.
    EXPECT_EQ(first.filenameLength(), 40000u);
    EXPECT_EQ(first.filenameBytes().size(), 40000u);
    second.readAuto(dir);
    EXPECT_EQ(second.signature(), ZipHeader::HEADER_CENTRAL_DIR);
    EXPECT_EQ(second.filenameLength(), 0u);
    EXPECT_EQ(dir.bytesAvailable(), 0u);

    // Cut inside the name: the runtime's end-of-data error.
    ByteArray cut(b.bytes.substr(b.centralOffset, 46 + 100));
    ZipHeader h(0);
    // The fixed part of a central header takes 46 bytes, so this buffer ends after 100 of the
    // 40000 name bytes.
    EXPECT_THROW(h.readAuto(cut), base::EOFError);
}

TEST(ZipEndRecord, WritesReadsAndSkipsItsComment)
{
    ByteArray bytes;
    ZipEndRecord written;
    // The arguments are the entry count, the directory's offset and then its size, as the getters
    // below confirm.
    written.write(bytes, 3, 100, 200);
    EXPECT_EQ(bytes.length(), ZipEndRecord::LENGTH);

    // With a comment of 5 bytes and one byte after it.
    bytes.setPosition(20);
    // Bytes 20 and 21 hold the comment length, low byte first. The text then starts at 22, where
    // the fixed part ends; "hello" is the comment and "!" the byte that must stay unread.
    bytes.writeByte(5);
    bytes.writeByte(0);
    bytes.writeUTFBytes("hello!");
    bytes.setPosition(0);
    ZipEndRecord r;
    r.read(bytes);
    EXPECT_EQ(static_cast<std::uint32_t>(r.signature()), ZipEndRecord::SIGNATURE);
    EXPECT_EQ(r.getTotalEntries(), 3u);
    EXPECT_EQ(r.totalEntriesDisk(), 3u);
    EXPECT_EQ(r.getSize(), 200u);
    EXPECT_EQ(r.getOffset(), 100u);
    EXPECT_EQ(r.commentLength(), 5u);
    EXPECT_EQ(bytes.bytesAvailable(), 1u);

    // 24 bytes are the fixed part and two of the five comment bytes announced.
    ByteArray cut(bytes.view().substr(0, 24));
    EXPECT_THROW(r.read(cut), base::EOFError);
}
