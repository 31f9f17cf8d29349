// The version file's reading rules, the path rule, the comparison and the download check.
#include "qz/welcome/VersionDocument.h"

#include "base/ByteArray.h"
#include "base/Error.h"

#include <gmock/gmock.h>

namespace {

using qz::welcome::VersionDocument;
using ::testing::ElementsAre;

TEST(VersionDocumentTest, OnlyCleanRelativePathsNameContentFiles)
{
    // Dots count only when they are a whole segment: "a..b", "c." and ".hidden" are ordinary
    // names, and bytes outside ASCII pass too.
    for (const char* good : {"a", "dat/Exp.dat", "resources/ui/ui_title.zip", "a..b/c.", ".hidden", "中文/文件.txt"})
        EXPECT_TRUE(VersionDocument::isSafePath(good)) << good;
    // The length keeps the zero byte inside the string. Built from the pointer alone it would end
    // after "a", which is a good path.
    const std::string nul("a\0b", 3);
    for (const std::string& bad :
         {std::string(""), std::string("/etc/passwd"), std::string("a/"), std::string("a//b"), std::string("."),
          std::string("./a"), std::string("a/./b"), std::string(".."), std::string("../x"), std::string("a/../../x"),
          std::string("a\\b"), std::string("c:/x"), std::string("a:b"), nul})
        EXPECT_FALSE(VersionDocument::isSafePath(bad)) << bad;
}

TEST(VersionDocumentTest, TheServersCopyIsHeldToItsPathsTheLocalOneIsNot)
{
    // One good item, one that climbs out, a number, an item without a path, and "a" a second time.
    const char* text = R"({"newVer": "2", "version": [{"path": "a", "md5": "1"}, {"path": "../b", "md5": "2"},
                           7, {"md5": "3"}, {"path": "a", "md5": "4"}]})";
    // The server's text is refused as a whole; its good items are not picked out.
    EXPECT_THROW(VersionDocument::read(text, VersionDocument::Source::Server), base::Error);
    const VersionDocument local = VersionDocument::read(text, VersionDocument::Source::Local);
    // The number and the item without a path are skipped, and the second "a" takes over the value
    // but keeps the first one's place.
    EXPECT_THAT(local.items().keys(), ElementsAre("a", "../b"));
    EXPECT_EQ(local.items().get("a").get("md5").toString(), "4"); // the last item of a path
    EXPECT_EQ(local.document().get("newVer").toString(), "2");

    for (const char* refused : {"", "[]", "null", "{\"version\": [", "{\"version\": {}}", "{}"})
        EXPECT_THROW(VersionDocument::read(refused, VersionDocument::Source::Server), base::Error) << refused;
    // A local file without a list counts as an empty one, so everything the server lists is new;
    // its root must still be an object.
    EXPECT_TRUE(VersionDocument::read("{}", VersionDocument::Source::Local).items().keys().empty());
    EXPECT_THROW(VersionDocument::read("[]", VersionDocument::Source::Local), base::Error);
}

TEST(VersionDocumentTest, PathsWhoseDigestDiffersOrThatAreNewChangeInTheServersOrder)
{
    const auto local = VersionDocument::read(R"({"version": [{"path": "same", "md5": "1"}, {"path": "old", "md5": "1"},
                                                {"path": "local only", "md5": "1"}]})",
                                             VersionDocument::Source::Local);
    const auto server = VersionDocument::read(R"({"version": [{"path": "new", "md5": "1"}, {"path": "same", "md5": "1"},
                                                 {"path": "old", "md5": "2"}, {"path": "z", "md5": "0"}]})",
                                              VersionDocument::Source::Server);
    // "new" and "z" are unknown locally, "old" goes from digest 1 to 2, and "same" is equal. A
    // path found just in the local list is not reported.
    EXPECT_THAT(VersionDocument::changedPaths(local.items(), server.items()), ElementsAre("new", "old", "z"));
    EXPECT_TRUE(VersionDocument::changedPaths(server.items(), server.items()).empty());
}

TEST(VersionDocumentTest, ADownloadMustHaveThePublishedSizeAndDigest)
{
    const base::ByteArray bytes(std::string_view("hello"));
    const std::string digest = "5d41402abc4b2a76b9719d911017c592";
    auto item = [](base::Value size, std::string md5) { return base::Value::object({{"size", size}, {"md5", md5}}); };
    EXPECT_FALSE(VersionDocument::mismatch(item(5, digest), bytes));
    // The digest is compared without regard to the case of its hex letters.
    EXPECT_FALSE(VersionDocument::mismatch(item(5, "5D41402ABC4B2A76B9719D911017C592"), bytes));
    EXPECT_FALSE(VersionDocument::mismatch(item("6", digest), bytes)) << "a size that is no number is not checked";
    EXPECT_FALSE(VersionDocument::mismatch(item(base::Value(), digest), bytes));
    EXPECT_TRUE(VersionDocument::mismatch(item(6, digest), bytes));
    EXPECT_TRUE(VersionDocument::mismatch(item(5, "5d41402abc4b2a76b9719d911017c593"), bytes));
    // An absent size is let through above, but an empty or absent digest is a mismatch: without
    // one, nothing vouches for the bytes.
    EXPECT_TRUE(VersionDocument::mismatch(item(5, ""), bytes));
    EXPECT_TRUE(VersionDocument::mismatch(base::Value::object({{"size", 5}}), bytes));
}

} // namespace
