/*
 * Builds packages from named byte records, opens them again and packs a folder from disk. The
 * bytes are first unpacked step by step with ByteArray, which pins the format itself, and then
 * with the writer's own read, which must give the records back. Names are checked while building,
 * and folder packing must give a fixed order whatever order the files were made in.
 */
#include "tools/pakwriter/PackageWriter.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Value.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tools::pakwriter::PackageRecord;
using tools::pakwriter::PackageWriter;

TEST(PackageWriter, APackageIsAZlibStreamOfOneAmf3ListOfNameAndByteRecords)
{
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    const std::string binary("\0\xff\x01", 3);
    const std::string bytes = PackageWriter::build({{"a.txt", "one"}, {"dat/b.dat", binary}});
    base::ByteArray in(bytes);
    in.uncompress("zlib");
    const base::Value list = in.readObject();
    EXPECT_EQ(in.bytesAvailable(), 0u) << "one value and nothing after it";
    ASSERT_TRUE(list.isArray());
    ASSERT_EQ(list.length(), 2u);
    EXPECT_EQ(list[0]["fileName"].toString(), "a.txt");
    ASSERT_TRUE(list[1]["data"].isByteArray());
    EXPECT_EQ(list[1]["data"].asByteArray()->view(), binary);

    const auto back = PackageWriter::read(bytes);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].fileName, "dat/b.dat");
    EXPECT_EQ(back[1].data, binary);
}

TEST(PackageWriter, NamesTheReaderWouldRefuseAreNotWritten)
{
    // The bad name comes second, after a good record, so one bad name refuses the whole package.
    for (const std::string& bad : std::vector<std::string>{"", "/abs", "../x", "a/../b", "a//b", "a/", "./a", "a\\b", "c:x",
                                  std::string("a\0b", 3)}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(PackageWriter::build({{"ok.txt", "x"}, {bad, "x"}}), base::ArgumentError);
    }
    // Two dots are refused only as a whole path part, not inside a name.
    EXPECT_NO_THROW(PackageWriter::checkName("dat/深/item..dat"));
}

TEST(PackageWriter, AFolderIsPackedByRelativeNamesInNameOrderWithoutLinks)
{
    namespace fs = std::filesystem;
    // mkdtemp writes the final name over the X letters, so it needs a string it may change.
    std::string tmpl = (fs::temp_directory_path() / "qz-pak-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;
    fs::create_directories(dir / "dat" / "sub");
    std::ofstream(dir / "z.txt") << "z";
    std::ofstream(dir / "dat" / "sub" / "deep.bin") << "deep";
    std::ofstream(dir / "dat" / "a.dat") << "a";
    fs::create_symlink(dir / "z.txt", dir / "link.txt");

    const auto records = PackageWriter::collectFolder(dir);
    std::vector<std::string> names;
    for (const auto& r : records) names.push_back(r.fileName);
    // Files come sorted by their full relative name, although z.txt was made first, and link.txt
    // is missing.
    EXPECT_EQ(names, (std::vector<std::string>{"dat/a.dat", "dat/sub/deep.bin", "z.txt"}));
    EXPECT_EQ(records[1].data, "deep");
    fs::remove_all(dir);
}

} // namespace
