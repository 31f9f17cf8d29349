// Archives of a folder as the content build writes them: read back through the client's zip
// reader with every header field as promised, passed by the system's `unzip -t`, and refused where
// the reader would refuse them.
#include "ZipWriter.h"
#include "tools/common/ToolFiles.h"
#include "ziparchive/Subprocess.h"
#include "ziparchive/ZipFixture.h"

#include "ziparchive/ZipEntry.h"
#include "ziparchive/ZipHeader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using tools::ToolError;
using tools::ToolFiles;
using zipwriter::FileEntry;
using zipwriter::ZipWriter;

namespace {

// Adds a source folder to the zip fixture, covering what a collector can trip over: nesting, an
// empty file, names beyond ASCII and a link.
class ZipWriterTest : public ZipTest {
protected:
    // A folder with nested, empty and Chinese-named files and a link, which is skipped.
    std::filesystem::path folder()
    {
        const auto dir = srcPath() / "content";
        put(dir / "b.txt", "bee");
        put(dir / "a" / "c.json", std::string(2000, 'c'));
        put(dir / "empty.bin", "");
        put(dir / "中文" / "名字.txt", "名字");
        // The link points at a file that exists, so its absence from the archive is due to its
        // being a link and not to a broken target.
        std::filesystem::create_symlink(dir / "b.txt", dir / "link.txt");
        return dir;
    }
};

TEST_F(ZipWriterTest, ReadsBackThroughTheClientsReaderInNameOrder)
{
    const auto content = folder();
    // The prefix carries its own slash and is put straight before each relative path, giving
    // "quillframe/b.txt".
    const std::string bytes = ZipWriter::write(ZipWriter::collect(content, "quillframe/"));
    const auto reader = openBytes(bytes);
    std::vector<std::string> names;
    for (const auto& entry : reader->getEntries()) {
        const std::string name = entry->getFilename();
        SCOPED_TRACE(name);
        names.push_back(name);
        const ziparchive::ZipHeader& h = *entry->getHeader();
        // Method 8 is deflate, expected even for the empty file.
        EXPECT_EQ(h.getCompressMethod(), 8u);
        // A DOS date packs the years since 1980, the month and the day as year << 9 | month << 5 |
        // day, so 0 << 9 | 1 << 5 | 1 is 0x21. A fixed date keeps the archive's bytes independent
        // of the files' times.
        EXPECT_EQ(h.lastModDate(), 0x21) << "1980-01-01";
        EXPECT_EQ(h.lastModTime(), 0);
        EXPECT_EQ(h.extraFieldLength(), 0u);
        // The upper byte of this field names the system the archive was made on, and 3 stands for
        // Unix.
        EXPECT_EQ(h.getVersion() >> 8, 3u) << "made on Unix";
        // Bit 11, 0x0800, marks a name as UTF-8; it is set only where the name goes beyond ASCII.
        EXPECT_EQ(h.bitFlag(), name.find("中文") != std::string::npos ? 0x0800u : 0u);
        EXPECT_FALSE(entry->isDirectory());
    }
    // The order is by bytes, so the Chinese folder, whose first byte is 0xE4, follows the ASCII
    // names. The indexes used below rely on this order.
    EXPECT_EQ(names, (std::vector<std::string>{"quillframe/a/c.json", "quillframe/b.txt", "quillframe/empty.bin",
                                               "quillframe/中文/名字.txt"}));
    EXPECT_EQ(std::string(reader->unzip(*reader->getEntries()[0])->view()), std::string(2000, 'c'));
    EXPECT_EQ(std::string(reader->unzip(*reader->getEntries()[2])->view()), "");
    EXPECT_EQ(std::string(reader->unzip(*reader->getEntries()[3])->view()), "名字");

    // The system's unpacker finds nothing wrong.
    put(storagePath() / "t.zip", bytes);
    // A second, independent reader catches mistakes that the writer and the client's reader might
    // share. It needs unzip on the machine's path, since runProcess throws when a program cannot
    // be started.
    const auto tested = ziptest::runProcess({"unzip", "-t", (storagePath() / "t.zip").string()});
    EXPECT_EQ(tested.exitCode, 0) << tested.out;
    EXPECT_NE(tested.out.find("No errors detected"), std::string::npos) << tested.out;

    // Without a folder inside, names are the paths below the folder; the order of the input does
    // not matter.
    const auto plain = ZipWriter::collect(content, "");
    EXPECT_EQ(plain.front().name, "a/c.json");
    // Equal bytes from the reversed list show that write sorts the entries itself and does not
    // count on collect having done so.
    EXPECT_EQ(ZipWriter::write({plain.rbegin(), plain.rend()}), ZipWriter::write(plain));
}

TEST_F(ZipWriterTest, RefusesNamesTheReaderWouldRefuse)
{
    // The NUL case passes its length of 3 because a plain literal would end at "a" and be
    // accepted. In the UTF-8 case 0xC3 opens a two-byte character that 0x28 cannot complete.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "empty"},
        {"/etc/x", "absolute"},
        {"a/../x", "\"..\" segment"},
        {"a\\b", "backslash"},
        {"c:/x", "colon"},
        {std::string("a\0b", 3), "NUL"},
        {"a//b", "empty folder name"},
        {"a/\xC3\x28", "not UTF-8"},
        {"twice", "given twice"},
    };
    for (const auto& [name, said] : cases) {
        SCOPED_TRACE(said);
        std::vector<FileEntry> entries = {{name, "x"}};
        // A repeated name needs a second entry; its different content shows that the name alone
        // decides.
        if (name == "twice") entries.push_back({name, "y"});
        try {
            ZipWriter::write(entries);
            ADD_FAILURE() << "written";
        } catch (const ToolError& e) {
            EXPECT_NE(std::string(e.what()).find(said), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(ZipWriter::collect(srcPath() / "missing", ""), ToolError);
    EXPECT_THROW(ZipWriter::collect(srcPath(), "../up"), ToolError);
}

TEST_F(ZipWriterTest, AListNamesEachEntryAndTheFileOfItsBytes)
{
    const auto content = folder();
    // Each line is an entry name, a tab and the file to read. The blank line between the two
    // entries must be skipped and not taken for a bad one.
    put(storagePath() / "list.txt", "quillframe/dat/b.dat\t" + (content / "b.txt").string() + "\n\nversion.json\t" +
                                        (content / "a" / "c.json").string() + "\n");
    const auto entries = ZipWriter::collectList(storagePath() / "list.txt");
    ASSERT_EQ(entries.size(), 2u);
    const auto reader = openBytes(ZipWriter::write(entries));
    std::vector<std::string> names;
    for (const auto& entry : reader->getEntries()) names.push_back(entry->getFilename());
    // The names come from the list and owe nothing to the files, here b.txt and c.json.
    EXPECT_EQ(names, (std::vector<std::string>{"quillframe/dat/b.dat", "version.json"}));
    EXPECT_EQ(std::string(reader->unzip(*reader->getEntries()[0])->view()), "bee");

    for (const std::string& bad : {std::string("no tab\n"), std::string("\tfile\n"), std::string("name\t\n")}) {
        SCOPED_TRACE(bad);
        put(storagePath() / "bad.txt", "ok\t" + (content / "b.txt").string() + "\n" + bad);
        try {
            ZipWriter::collectList(storagePath() / "bad.txt");
            ADD_FAILURE() << "read";
        } catch (const ToolError& e) {
            EXPECT_NE(std::string(e.what()).find("bad.txt: line 2"), std::string::npos) << e.what();
        }
    }
    // This line is well formed; what is refused is the file it names, which does not exist.
    put(storagePath() / "gone.txt", "x\t" + (content / "missing").string() + "\n");
    EXPECT_THROW(ZipWriter::collectList(storagePath() / "gone.txt"), ToolError);
}

} // namespace
