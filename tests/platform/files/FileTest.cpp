/*
 * Checks the path type that ties each file to one of two roots, the read-only application
 * directory and the writable storage folder. The first tests cover paths and URLs and the ways out
 * of a root, by text or by symbolic link; the later ones create, list, copy, move and delete real
 * files. Contents go in and out through two small stream helpers, and the base fixture verifies
 * after each test that nothing outside storage has changed. Within a test the steps depend on
 * their order, since each starts from the files the previous one left.
 */
#include "FilesFixture.h"

#include "base/Error.h"
#include "platform/files/File.h"
#include "platform/files/FileMode.h"
#include "platform/files/FileStream.h"

#include <filesystem>
#include <functional>

using platform::File;
using platform::FileMode;
using platform::FileStream;

namespace fs = std::filesystem;

namespace {

// Write mode creates missing parent folders and empties an existing file, so tests can call this
// with nested names and reuse the same name for new content.
void writeText(const File& f, const std::string& text)
{
    FileStream s;
    s.open(f, FileMode::WRITE);
    s.writeUTFBytes(text);
    s.close();
}

// Meant for plain text: the stream's text read stops at the first NUL, so binary content would
// come back short.
std::string readText(const File& f)
{
    FileStream s;
    s.open(f, FileMode::READ);
    return s.readUTFBytes(std::uint32_t(s.bytesAvailable()));
}

} // namespace

TEST_F(FilesTest, PathsNamesAndUrlsStayUnderTheirRoot)
{
    const File app = File::applicationDirectory();
    EXPECT_EQ(app.nativePath(), (tmp_ / "app").string());
    EXPECT_EQ(app.name(), "app");
    EXPECT_FALSE(app.parent().has_value()); // nothing above a root

    // The "." segment, the doubled slash and the trailing slash all disappear, so different
    // spellings of a path compare equal.
    const File role = app.resolvePath("./quillframe//dat/Role.dat/");
    EXPECT_EQ(role.relativePath(), "quillframe/dat/Role.dat");
    EXPECT_EQ(role.nativePath(), (tmp_ / "app/quillframe/dat/Role.dat").string());
    EXPECT_TRUE(role.exists());
    EXPECT_FALSE(role.isDirectory());
    EXPECT_EQ(role.name(), "Role.dat");
    EXPECT_EQ(role.extension(), "dat");
    EXPECT_EQ(role.size(), 10);
    // A present-day time is around 1.7e12 in milliseconds but only 1.7e9 in seconds, so the bound
    // tells the units apart.
    EXPECT_GT(role.modificationDate(), 1.0e12); // milliseconds, not seconds
    ASSERT_TRUE(role.parent().has_value());
    EXPECT_EQ(*role.parent(), app.resolvePath("quillframe/dat"));
    // The parent of a first-level entry is the root itself, and only the root has none.
    EXPECT_EQ(*app.resolvePath("quillframe").parent(), app);
    EXPECT_EQ(app.resolvePath("quillframe").resolvePath("dat/Role.dat"), role);
    EXPECT_EQ(app.resolvePath(""), app);

    // Only the part after the last dot counts, and a name without a dot gives no value instead of
    // an empty string.
    EXPECT_EQ(app.resolvePath("x.tar.gz").extension(), "gz");
    EXPECT_EQ(app.resolvePath("noext").extension(), std::nullopt);

    const File storage = File::applicationStorageDirectory();
    const File chinese = storage.resolvePath("资源/a b.png");
    // Non-ASCII characters are escaped byte by byte from their UTF-8 form, three bytes each here,
    // and the space becomes %20, while the separating slash stays.
    EXPECT_EQ(chinese.url(), "app-storage:/%E8%B5%84%E6%BA%90/a%20b.png");
    EXPECT_EQ(File::fromUrl(chinese.url()), chinese);
    // A query and a fragment are dropped before the path is resolved.
    EXPECT_EQ(File::fromUrl(chinese.url() + "?r=0.123#x"), chinese);
    EXPECT_EQ(File::fromUrl("app:/quillframe/dat/Role.dat"), role);
    EXPECT_EQ(File::fromUrl("app:quillframe/dat/Role.dat"), role);
    EXPECT_EQ(role.url(), "app:/quillframe/dat/Role.dat");
    EXPECT_FALSE(storage.resolvePath("missing").exists());
}

TEST_F(FilesTest, EveryPathThatCouldLeaveItsRootIsRefused)
{
    // The strings with a NUL need their explicit lengths; a plain literal would be cut at the NUL
    // and become an ordinary path.
    const std::vector<std::string> bad = {
        "../x",
        "a/../../x",
        "..",
        "a/..", // would stay inside, but ".." is refused outright
        "./../outside/secret.txt",
        "/etc/passwd",
        "//etc/passwd",
        "a\\b",
        "..\\outside",
        std::string("a\0b", 3),
        std::string("\0", 1),
        "C:/x",
        "c:x",
        "file:/etc/passwd",
    };
    // Each path is tried from the root and from a subfolder, so a nested starting point must not
    // loosen the rules. In storage that subfolder does not even exist, which resolving accepts.
    for (const File& root : {File::applicationDirectory(), File::applicationStorageDirectory()}) {
        for (const auto& path : bad) {
            SCOPED_TRACE(path);
            EXPECT_THROW(root.resolvePath(path), base::ArgumentError);
            EXPECT_THROW(root.resolvePath("quillframe").resolvePath(path), base::ArgumentError);
        }
    }
    // The rules apply to the decoded path: %2e%2e turns into "..", %5C into a backslash and %00
    // into a NUL. Broken escapes such as %zz and the cut-off %4 are refused, as are foreign
    // schemes and a URL without one.
    const std::vector<std::string> badUrls = {
        "app-storage:/../outside/secret.txt",
        "app-storage:/%2e%2e/outside/secret.txt",
        "app-storage:/a/%2E%2E/%2E%2E/outside",
        "app-storage:/a%00b",
        "app-storage:/a%5Cb",
        "app-storage:/%2Fetc/passwd", // an encoded slash after the scheme's own
        "app:/C%3A/x",
        "app-storage:/%zz",
        "app-storage:/%4",
        "file:///etc/passwd",
        "http://example.invalid/x",
        "/etc/passwd",
    };
    for (const auto& url : badUrls) {
        SCOPED_TRACE(url);
        EXPECT_THROW(File::fromUrl(url), base::ArgumentError);
    }
}

TEST_F(FilesTest, ASymbolicLinkOutOfTheRootIsNotFollowed)
{
    // The link lies inside storage, so paths through it resolve without error; the refusal has to
    // come when the file system is used.
    fs::create_directory_symlink(tmp_ / "outside", storagePath() / "link");
    const File link = File::applicationStorageDirectory().resolvePath("link");
    const File secret = link.resolvePath("secret.txt");
    // This query looks at the link itself, while the next two answer false although the file and
    // the folder behind the link exist.
    EXPECT_TRUE(link.isSymbolicLink());
    EXPECT_FALSE(secret.exists());
    EXPECT_FALSE(link.isDirectory());

    FileStream s;
    EXPECT_THROW(s.open(secret, FileMode::READ), base::SecurityError);
    // These three modes can create a file, so each one must be stopped before new.txt appears in
    // the outside folder.
    for (auto mode : {FileMode::WRITE, FileMode::APPEND, FileMode::UPDATE})
        EXPECT_THROW(s.open(link.resolvePath("new.txt"), mode), base::SecurityError);
    EXPECT_THROW(secret.deleteFile(), base::SecurityError);
    EXPECT_THROW(link.getDirectoryListing(), base::SecurityError);
    EXPECT_THROW(link.resolvePath("sub").createDirectory(), base::SecurityError);
    EXPECT_THROW(secret.copyTo(File::applicationStorageDirectory().resolvePath("stolen")), base::SecurityError);
    // Storage holds no quillframe.zip, so a missing source would be an IOError; the SecurityError
    // expected here means that the destination's way out is what gets reported.
    EXPECT_THROW(File::applicationStorageDirectory().resolvePath("quillframe.zip").copyTo(link.resolvePath("x")),
                 base::SecurityError);
    // Following the link here would empty the outside folder, so recursive deletion refuses it and
    // deleteLink is the way to remove it.
    EXPECT_THROW(link.deleteDirectory(true), base::SecurityError);
    EXPECT_FALSE(File::applicationStorageDirectory().resolvePath("stolen").exists());
    // The link itself can go, and only the link: what it leads to stays (the fixture checks).
    EXPECT_THROW(secret.deleteLink(), base::SecurityError) << "its folder leads out";
    EXPECT_THROW(File::applicationStorageDirectory().resolvePath("quillframe.zip").deleteLink(), base::IOError)
        << "not a link";
    link.deleteLink();
    // symlink_status does not follow links, so this asks about the link entry and not about its
    // target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(storagePath() / "link")));
}

TEST_F(FilesTest, TheApplicationDirectoryIsReadOnly)
{
    const File app = File::applicationDirectory();
    const File config = app.resolvePath("QZCONFIG.json");
    EXPECT_EQ(readText(config), "{\"cid\":\"7\"}");

    // Moving out of the application directory counts as a write, because a move removes its
    // source; the plain copy at the end of the test is allowed.
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"write", [&] { FileStream().open(config, FileMode::WRITE); }},
        {"append", [&] { FileStream().open(config, FileMode::APPEND); }},
        {"update", [&] { FileStream().open(config, FileMode::UPDATE); }},
        {"new file", [&] { FileStream().open(app.resolvePath("new.txt"), FileMode::WRITE); }},
        {"createDirectory", [&] { app.resolvePath("newdir").createDirectory(); }},
        {"deleteFile", [&] { config.deleteFile(); }},
        {"deleteDirectory", [&] { app.resolvePath("quillframe").deleteDirectory(true); }},
        {"copy into", [&] { config.copyTo(app.resolvePath("copy.json")); }},
        {"move out", [&] { config.moveTo(File::applicationStorageDirectory().resolvePath("moved.json")); }},
    };
    for (const auto& [name, f] : writes) {
        SCOPED_TRACE(name);
        try {
            f();
            // FAIL returns from the test function, so the first operation that goes through ends
            // the loop.
            FAIL() << "allowed";
        } catch (const base::IllegalOperationError& e) {
            EXPECT_EQ(e.errorID(), 3001);
        }
    }
    // Copying out of it is how the packaged content reaches storage.
    const File copy = File::applicationStorageDirectory().resolvePath("quillframe/config.json");
    config.copyTo(copy);
    EXPECT_EQ(readText(copy), "{\"cid\":\"7\"}");
}

TEST_F(FilesTest, DirectoriesAreCreatedListedAndDeleted)
{
    const File storage = File::applicationStorageDirectory();
    const File deep = storage.resolvePath("a/b/c");
    deep.createDirectory();
    deep.createDirectory(); // again: nothing
    EXPECT_TRUE(deep.isDirectory());
    writeText(storage.resolvePath("a/z.txt"), "z");
    writeText(storage.resolvePath("a/b.txt"), "b");
    // The listing covers one level, so "a/b/c" is missing from it, and it comes in name order
    // although z.txt was written before b.txt.
    const auto listing = storage.resolvePath("a").getDirectoryListing();
    std::vector<std::string> names;
    for (const auto& f : listing) names.push_back(f.relativePath());
    EXPECT_EQ(names, (std::vector<std::string>{"a/b", "a/b.txt", "a/z.txt"}));
    EXPECT_EQ(storage.resolvePath("a/b").size(), 0);

    // Creating a folder again is harmless, but a file already holding the name is an error.
    EXPECT_THROW(storage.resolvePath("a/z.txt").createDirectory(), base::IOError);
    EXPECT_THROW(storage.resolvePath("a/z.txt").getDirectoryListing(), base::IOError);
    EXPECT_THROW(storage.resolvePath("nope").getDirectoryListing(), base::IOError);
    EXPECT_THROW(storage.resolvePath("a").deleteFile(), base::IOError);

    try {
        // Without the recursive flag only an empty folder can go; this one still has entries, and
        // they must survive the refusal.
        storage.resolvePath("a").deleteDirectory();
        FAIL() << "deleted a folder with contents";
    } catch (const base::IOError& e) {
        EXPECT_EQ(e.errorID(), 3012);
    }
    EXPECT_TRUE(storage.resolvePath("a/z.txt").exists());
    // This folder is empty, so it needs no flag.
    storage.resolvePath("a/b/c").deleteDirectory();
    EXPECT_FALSE(storage.resolvePath("a/b/c").exists());
    storage.resolvePath("a/z.txt").deleteFile();
    storage.resolvePath("a").deleteDirectory(true);
    EXPECT_FALSE(storage.resolvePath("a").exists());

    try {
        // The flag does not excuse a missing folder: deleting it a second time fails with 3003.
        storage.resolvePath("a").deleteDirectory(true);
        FAIL();
    } catch (const base::IOError& e) {
        EXPECT_EQ(e.errorID(), 3003);
    }
    EXPECT_THROW(storage.resolvePath("gone.txt").deleteFile(), base::IOError);
    EXPECT_THROW(storage.resolvePath("gone.txt").size(), base::IOError);
    EXPECT_THROW(storage.deleteDirectory(true), base::IllegalOperationError); // the root stays
}

TEST_F(FilesTest, WhatAKilledWriteLeftUnfinishedIsRemovedAndNothingElse)
{
    const File storage = File::applicationStorageDirectory();
    // A name counts as unfinished when it has a leading dot, some text, one of the markers
    // writing, part, move or old, and then two numbers, each after a dash. ".a.part-1-1" fits;
    // ".writing-1-2" has no text before its marker, "a.txt.writing-1-2" has no leading dot,
    // ".a.writing-x-2" has a letter for a number, and copy is not a marker.
    struct Case {
        const char* name;
        bool unfinished;
    };
    const Case cases[] = {
        {".a.txt.writing-123-4", true}, {".a.part-1-1", true},     {".a.move-9-99", true},
        {".a.old-1-2", true},           {".writing-1-2", false},   {"a.txt.writing-1-2", false},
        {".a.writing-x-2", false},      {".a.writing-1-", false},  {".a.writing-12", false},
        {".a.copy-1-2", false},         {".a.txt.writing", false}, {".hidden", false},
    };
    for (const Case& c : cases) {
        writeText(storage.resolvePath(c.name), "x");
        writeText(storage.resolvePath(std::string("sub/") + c.name), "x");
    }
    // Leftovers can also be folders and links. The whole folder counts as one removal, and for the
    // link only the link may go, not the file it points to.
    writeText(storage.resolvePath(".d.part-3-3/inner.txt"), "a copied folder cut off");
    fs::create_symlink(tmp_ / "outside" / "secret.txt", storagePath() / ".s.old-5-5");

    // With false only direct children are examined: the four matching names here, and in the root
    // the same four plus the folder and the link, which makes six.
    EXPECT_EQ(storage.resolvePath("sub").removeUnfinished(false), 4u);
    EXPECT_EQ(storage.removeUnfinished(false), 6u) << "the root's own: the folder and the link too";
    for (const Case& c : cases) {
        EXPECT_EQ(storage.resolvePath(c.name).exists(), !c.unfinished) << c.name;
        EXPECT_EQ(storage.resolvePath(std::string("sub/") + c.name).exists(), !c.unfinished) << c.name;
    }
    writeText(storage.resolvePath("sub/deeper/.b.writing-1-1"), "x");
    // The new leftover lies one folder below "sub", so the flat call misses it and the recursive
    // call from the root finds it.
    EXPECT_EQ(storage.resolvePath("sub").removeUnfinished(false), 0u);
    EXPECT_EQ(storage.removeUnfinished(true), 1u);
    // A missing folder yields 0 instead of an error.
    EXPECT_EQ(storage.resolvePath("missing").removeUnfinished(true), 0u);
    EXPECT_EQ(slurp(tmp_ / "outside" / "secret.txt"), "do not touch");
}

TEST_F(FilesTest, CopyAndMoveReplaceOnlyWhenAskedAndLeaveNoDebris)
{
    const File storage = File::applicationStorageDirectory();
    const File a = storage.resolvePath("a.txt");
    const File b = storage.resolvePath("sub/b.txt");
    writeText(a, "first");
    a.copyTo(b); // creates "sub"
    EXPECT_EQ(readText(b), "first");

    writeText(a, "second");
    try {
        a.copyTo(b);
        FAIL() << "replaced without overwrite";
    } catch (const base::IOError& e) {
        EXPECT_EQ(e.errorID(), 3002);
    }
    EXPECT_EQ(readText(b), "first");
    a.copyTo(b, true);
    EXPECT_EQ(readText(b), "second");

    // A tree: copied whole, then moved over an existing file.
    writeText(storage.resolvePath("tree/x/1.txt"), "1");
    writeText(storage.resolvePath("tree/2.txt"), "2");
    storage.resolvePath("tree").copyTo(storage.resolvePath("copy"));
    EXPECT_EQ(readText(storage.resolvePath("copy/x/1.txt")), "1");
    EXPECT_EQ(readText(storage.resolvePath("copy/2.txt")), "2");
    // The destination is a file and the source a folder. With overwrite the folder takes over the
    // name, which is why b.txt is a directory from here on.
    EXPECT_THROW(storage.resolvePath("copy").moveTo(b), base::IOError);
    storage.resolvePath("copy").moveTo(b, true);
    EXPECT_TRUE(b.isDirectory());
    EXPECT_EQ(readText(b.resolvePath("x/1.txt")), "1");
    EXPECT_FALSE(storage.resolvePath("copy").exists());

    a.moveTo(storage.resolvePath("moved.txt"));
    EXPECT_FALSE(a.exists());
    EXPECT_EQ(readText(storage.resolvePath("moved.txt")), "second");

    // Into itself or over what contains it: refused, nothing lost.
    for (auto [from, to] : std::vector<std::pair<File, File>>{
             {storage.resolvePath("tree"), storage.resolvePath("tree/x/inner")},
             {storage.resolvePath("tree/x"), storage.resolvePath("tree")},
             {storage.resolvePath("tree"), storage.resolvePath("tree")},
             {storage.resolvePath("tree"), storage},
         }) {
        // Overwrite is passed as true, so the refusal comes from the overlap of the two paths and
        // not from a destination that already exists.
        EXPECT_THROW(from.copyTo(to, true), base::IOError);
        EXPECT_THROW(from.moveTo(to, true), base::IOError);
    }
    EXPECT_EQ(readText(storage.resolvePath("tree/x/1.txt")), "1");
    EXPECT_THROW(storage.resolvePath("missing").copyTo(storage.resolvePath("m2")), base::IOError);

    // No scratch files are left behind.
    Tree expected = {
        {"moved.txt", "second"},  {"sub", "<dir>"},           {"sub/b.txt", "<dir>"}, {"sub/b.txt/2.txt", "2"},
        {"sub/b.txt/x", "<dir>"}, {"sub/b.txt/x/1.txt", "1"}, {"tree", "<dir>"},      {"tree/2.txt", "2"},
        {"tree/x", "<dir>"},      {"tree/x/1.txt", "1"},
    };
    // The snapshot lists hidden names too, so a leftover scratch file beside any destination would
    // make the maps differ.
    EXPECT_EQ(snapshot(storagePath()), expected);
}
