/*
 * Works on files below two configured root folders, one read-only and one writable. A path is
 * first joined to its root as text, refusing segments that could climb out, and operations then
 * check on disk that symbolic links do not lead outside. Copies, and moves that need one, are
 * built under a scratch name beside the destination and swapped in, so an interrupted one leaves a
 * recognisable leftover. System errors are turned into the runtime's errors on the way out. The
 * roots have to be set before a File can be obtained from them.
 */
#include "platform/files/File.h"

#include "base/Error.h"
#include "platform/files/FileErrors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;
using namespace file_errors;

namespace {

std::string& rootSetting(File::Root root)
{
    // Both strings start empty, which the directory getters take to mean not set. The returned
    // reference serves for reading and for assigning.
    static std::string app, storage;
    return root == File::Root::Application ? app : storage;
}

std::string normalisedRoot(std::string_view path)
{
    if (path.empty() || path.find('\0') != std::string_view::npos)
        throw base::ArgumentError("Error #2004: One of the parameters is invalid: an empty or unreadable root folder",
                                  2004);
    // A relative path is fixed against the working directory of this moment, and dots are resolved
    // as text: "/srv/app/../data/" becomes "/srv/data". Trailing slashes go because nativePath
    // adds its own separator.
    fs::path p = fs::absolute(fs::path(path)).lexically_normal();
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// The path as text fit for an error message: no control characters, not too long.
std::string printable(std::string_view s)
{
    std::string out;
    // Bytes from 0x80 up are kept, so UTF-8 names stay readable; the limit of 200 counts bytes.
    for (char c : s.substr(0, 200)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    if (s.size() > 200) out += "...";
    return out;
}

[[noreturn]] void refusePath(std::string_view path, const char* why)
{
    throw base::ArgumentError("Error #2004: One of the parameters is invalid: path \"" + printable(path) + "\" " + why,
                              2004);
}

// Appends the clean segments of `relative` to `base` (both "/"-joined, no leading "/").
std::string joinConfined(const std::string& base, std::string_view relative)
{
    // The system calls take C strings and would stop at a NUL, acting on a shorter path than the
    // one checked.
    if (relative.find('\0') != std::string_view::npos) refusePath(relative, "holds a NUL character");
    if (relative.find('\\') != std::string_view::npos) refusePath(relative, "holds a backslash");
    if (relative.find(':') != std::string_view::npos) refusePath(relative, "holds a colon (drive or scheme)");
    if (!relative.empty() && relative.front() == '/') refusePath(relative, "is absolute");
    std::string out = base;
    std::size_t i = 0;
    // The bound is inclusive, so the part after a trailing slash is visited as an empty segment; i
    // then becomes size + 1 and ends the loop. With base "a", the relative path "b//./c" gives
    // "a/b/c".
    while (i <= relative.size()) {
        std::size_t j = relative.find('/', i);
        if (j == std::string_view::npos) j = relative.size();
        const std::string_view seg = relative.substr(i, j - i);
        i = j + 1;
        if (seg.empty() || seg == ".") continue;
        // Refused even where the result would stay inside, as in "b/../c".
        if (seg == "..") refusePath(relative, "leaves its folder (\"..\")");
        if (!out.empty()) out += '/';
        out += seg;
    }
    return out;
}

// Whether `p`, with every symbolic link of its existing part followed, lies inside `root`.
bool insideRoot(const fs::path& p, const fs::path& root)
{
    std::error_code ec;
    // The root is resolved as well, so a root that is itself reached through a link still matches.
    // weakly_canonical accepts a path whose last parts do not exist yet, as for a file about to be
    // created; an error counts as outside.
    const fs::path r = fs::weakly_canonical(root, ec);
    if (ec) return false;
    const fs::path c = fs::weakly_canonical(p, ec);
    if (ec) return false;
    // Compared component by component, not as text: "/data/app2" begins with "/data/app" but is
    // not inside it.
    auto ri = r.begin();
    auto ci = c.begin();
    for (; ri != r.end(); ++ri, ++ci) {
        if (ri->empty()) continue; // a trailing separator
        if (ci == c.end() || *ri != *ci) return false;
    }
    return true;
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
int hexValue(char c)
{
    // Expects a character that isHex accepts. Setting bit 0x20 lowers the case, so 'B' becomes 'b'
    // and gives 11.
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// A sibling name for work in progress, in the same folder so that renaming it is atomic.
fs::path scratchBeside(const fs::path& p, const char* what)
{
    // The process id separates processes and the atomic counter separates calls within one. For
    // "a.png" and "part" the name is like ".a.png.part-412-3", a form isScratchName must go on
    // recognising.
    static std::atomic<unsigned> serial{0};
    return p.parent_path() / ("." + p.filename().string() + "." + what + "-" + std::to_string(::getpid()) + "-" +
                              std::to_string(++serial));
}

[[noreturn]] void systemFailed(const char* what, const fs::path& p, int code)
{
    // Thrown as a filesystem_error so that guarded translates it just like an error from the
    // library.
    throw fs::filesystem_error(what, p, std::error_code(code, std::generic_category()));
}

// Copies one file's bytes and mode to a new file `to`. Not the library's copy: that one tells a
// write cut short by a full disk as a plain I/O error, losing the system's reason.
void copyFile(const fs::path& from, const fs::path& to)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) systemFailed("copy", from, errno);
    struct stat st {};
    if (::fstat(in, &st) != 0) {
        // Saved before close, which may change errno.
        const int code = errno;
        ::close(in);
        systemFailed("copy", from, code);
    }
    // O_EXCL makes this fail if anything already has the name. The mode is narrowed by the
    // process's umask, and a read-only mode does not stop the writes through this descriptor.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    if (out < 0) {
        const int code = errno;
        ::close(in);
        systemFailed("copy", to, code);
    }
    int failed = 0;
    std::vector<char> buffer(std::size_t(1) << 16);
    while (!failed) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0) {
            // A read interrupted by a signal is simply tried again; any other error ends the outer
            // loop through failed.
            if (errno != EINTR) failed = errno;
            continue;
        }
        if (n == 0) break;
        // write may take fewer bytes than offered: after 40000 of 65536, the next turn offers the
        // remaining 25536.
        for (ssize_t done = 0; done < n && !failed;) {
            const ssize_t w = ::write(out, buffer.data() + done, std::size_t(n - done));
            if (w < 0) {
                if (errno != EINTR) failed = errno;
            } else if (w == 0) {
                // Treated as a full disk, since retrying a write that makes no progress could loop
                // for ever.
                failed = ENOSPC;
            } else {
                done += w;
            }
        }
    }
    // Some file systems report a write error only at close. An earlier failure is kept, as it is
    // the first cause. The partial file stays, and the callers of copyTree remove it with their
    // scratch path.
    if (::close(out) != 0 && !failed) failed = errno;
    ::close(in);
    if (failed) systemFailed("copy", to, failed);
}

// Copies a tree; the top is followed if it is a link, links below it are skipped.
void copyTree(const fs::path& from, const fs::path& to, bool top)
{
    // Reading the status without following links below the top keeps the copy from wandering out
    // of the tree or round a cycle.
    const fs::file_status st = top ? fs::status(from) : fs::symlink_status(from);
    if (fs::is_symlink(st)) return;
    if (fs::is_directory(st)) {
        fs::create_directory(to);
        std::vector<fs::path> entries;
        // The names are gathered first so that the directory handle is closed before descending;
        // deep trees then do not hold one open per level. Entries that are neither folders nor
        // regular files are passed over.
        for (const auto& e : fs::directory_iterator(from)) entries.push_back(e.path());
        for (const auto& e : entries) copyTree(e, to / e.filename(), false);
    } else if (fs::is_regular_file(st)) {
        copyFile(from, to);
    }
}

// Renames `from` to `to` in one step, refusing to replace anything there (EEXIST).
void renameNoReplace(const fs::path& from, const fs::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    const int err = errno;
    // These two codes are taken to mean that the kernel or file system lacks the flag; any other
    // error, an occupied name included, is reported.
    if (err != EINVAL && err != ENOSYS)
        throw fs::filesystem_error("rename", from, to, std::error_code(err, std::generic_category()));
    // A file system without the flag: the look and the rename are two steps.
    if (fs::exists(fs::symlink_status(to)))
        throw fs::filesystem_error("rename", from, to, std::make_error_code(std::errc::file_exists));
    fs::rename(from, to);
}

// Puts `ready` in the place of `dest`, in one step wherever the file system allows, so that a
// process killed at any moment leaves the place holding the old or the new, whole: into an empty
// place and a file over a file by a rename, a folder over anything (or anything over a folder) by
// exchanging the two, after which the old, now under the name `ready`, is removed. Without the
// exchange the old is set aside beside the place first and removed once the new is there.
void replaceWith(const fs::path& ready, const fs::path& dest)
{
    // Looks at a link itself, so a link at the destination is replaced and its target is left
    // alone.
    const fs::file_status there = fs::symlink_status(dest);
    if (!fs::exists(there)) {
        renameNoReplace(ready, dest);
        return;
    }
    // A plain rename replaces a file in one step, but it cannot put a file over a folder or a
    // folder over a file, nor replace a folder that has contents.
    if (!fs::is_directory(there) && !fs::is_directory(fs::symlink_status(ready))) {
        fs::rename(ready, dest);
        return;
    }
    if (::renameat2(AT_FDCWD, ready.c_str(), AT_FDCWD, dest.c_str(), RENAME_EXCHANGE) == 0) {
        std::error_code ec;
        // The new content is already in place, so failing to delete the old one does not fail the
        // operation.
        fs::remove_all(ready, ec);
        return;
    }
    if (errno != EINVAL && errno != ENOSYS)
        throw fs::filesystem_error("rename", ready, dest, std::error_code(errno, std::generic_category()));
    // From the first rename to the second the destination is empty; if the second fails, the old
    // content is put back and the error passed on.
    const fs::path old = scratchBeside(dest, "old");
    fs::rename(dest, old);
    try {
        fs::rename(ready, dest);
    } catch (...) {
        std::error_code ec;
        fs::rename(old, dest, ec);
        throw;
    }
    std::error_code ec;
    fs::remove_all(old, ec);
}

// Whether `name` is one that a write, copy or move in progress gives its work: ".NAME.WHAT-PID-N".
bool isScratchName(std::string_view name)
{
    // Gives the index where the run of digits ending at `end` starts, or npos if there is none.
    const auto digitsBefore = [&](std::size_t end) {
        std::size_t i = end;
        while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
        return i == end ? std::string_view::npos : i;
    };
    if (name.size() < 2 || name.front() != '.') return false;
    // Parsed from the right, since the name in front may hold dashes and digits of its own. For
    // ".a.png.part-412-3" the serial starts at 16, the process id at 12, and head is
    // ".a.png.part".
    const std::size_t serial = digitsBefore(name.size());
    if (serial == std::string_view::npos || serial == 0 || name[serial - 1] != '-') return false;
    const std::size_t pid = digitsBefore(serial - 1);
    if (pid == std::string_view::npos || pid == 0 || name[pid - 1] != '-') return false;
    const std::string_view head = name.substr(0, pid - 1);
    // Each word given to scratchBeside needs its entry here, or its leftovers will not be found.
    // The length test wants at least one character of name after the first dot, so "..part-1-2"
    // does not match.
    for (const std::string_view what : {".writing", ".part", ".move", ".old"}) {
        if (head.size() > what.size() + 1 && head.ends_with(what)) return true;
    }
    return false;
}

void removeScratch(const fs::path& folder, bool below, std::size_t& removed)
{
    std::error_code ec;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Links are not followed, so a link to a folder is never descended into.
        const fs::file_status st = it->symlink_status(ec);
        if (ec) break;
        if (isScratchName(it->path().filename().string())) {
            std::error_code gone;
            removed += fs::remove_all(it->path(), gone) > 0 ? 1 : 0;
        } else if (below && fs::is_directory(st)) {
            // Visited after the loop, when this folder's listing is finished. Errors end a listing
            // quietly instead of throwing.
            folders.push_back(it->path());
        }
    }
    for (const fs::path& f : folders) removeScratch(f, below, removed);
}

// Runs a file-system operation, turning its errors into the runtime's.
template <class F>
auto guarded(F&& f) -> decltype(f())
{
    // Exceptions of other types pass through unchanged, so the operations can raise the runtime's
    // own errors from inside f.
    try {
        return f();
    } catch (const fs::filesystem_error& e) {
        fromSystem(e.code());
    } catch (const std::bad_alloc&) {
        ioFailed();
    }
}

} // namespace

void File::setApplicationDirectory(std::string_view path)
{
    rootSetting(Root::Application) = normalisedRoot(path);
}
void File::setApplicationStorageDirectory(std::string_view path)
{
    rootSetting(Root::Storage) = normalisedRoot(path);
}

File File::applicationDirectory()
{
    const std::string& p = rootSetting(Root::Application);
    if (p.empty()) throw base::IllegalOperationError("The application directory has not been set");
    return File(Root::Application, p, {});
}

File File::applicationStorageDirectory()
{
    const std::string& p = rootSetting(Root::Storage);
    if (p.empty()) throw base::IllegalOperationError("The application storage directory has not been set");
    return File(Root::Storage, p, {});
}

File File::fromUrl(std::string_view url)
{
    // The lambda picks the root and also strips the scheme from url. The order of the tests does
    // not matter: "app-storage:" does not begin with "app:".
    File base = [&] {
        if (url.starts_with("app:")) {
            url.remove_prefix(4);
            return applicationDirectory();
        }
        if (url.starts_with("app-storage:")) {
            url.remove_prefix(12);
            return applicationStorageDirectory();
        }
        throw base::ArgumentError("Error #2004: One of the parameters is invalid: \"" + printable(url) +
                                      "\" is not an application or storage URL",
                                  2004);
    }();
    // The query and fragment are cut before decoding, so an escaped "%3F" remains as a question
    // mark in the name.
    url = url.substr(0, url.find_first_of("?#"));
    while (!url.empty() && url.front() == '/') url.remove_prefix(1);
    std::string path;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] != '%') {
            path += url[i];
        } else if (i + 2 < url.size() && isHex(url[i + 1]) && isHex(url[i + 2])) {
            // "%20" gives 2 * 16 + 0 = 32, a space.
            path += static_cast<char>(hexValue(url[i + 1]) * 16 + hexValue(url[i + 2]));
            i += 2;
        } else {
            refusePath(url, "has a bad percent escape");
        }
    }
    // Joined after decoding, so that "%2E%2E" is seen as ".." and refused like the plain form.
    return base.resolvePath(path);
}

File File::resolvePath(std::string_view relative) const
{
    // Purely textual: the disk is not consulted and the target need not exist.
    return File(root_, rootPath_, joinConfined(relative_, relative));
}

std::string File::nativePath() const
{
    return relative_.empty() ? rootPath_ : rootPath_ + "/" + relative_;
}

std::string File::checkedNativePath(bool forWriting) const
{
    // The application folder is read-only, which is settled before the disk is touched. Operations
    // that change files must pass true here.
    if (forWriting && root_ == Root::Application) accessDenied();
    std::string p = nativePath();
    // joinConfined has ruled out ".." in the text; this catches links on disk that lead elsewhere.
    // It holds for the moment of the call, so each operation asks anew.
    if (!insideRoot(p, rootPath_)) escapesRoot();
    return p;
}

std::string File::url() const
{
    static const char* hex = "0123456789ABCDEF";
    std::string out = root_ == Root::Application ? "app:/" : "app-storage:/";
    // The unsigned type matters: a byte such as 0xC3 must give hex indexes 12 and 3, not a
    // negative one. Slashes stay as separators, and "a b.png" becomes "a%20b.png", which fromUrl
    // decodes back.
    for (unsigned char c : relative_) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool File::exists() const
{
    std::error_code ec;
    const std::string p = nativePath();
    // A path that leads outside the root answers false here, where the operations using
    // checkedNativePath would throw.
    return fs::exists(fs::symlink_status(p, ec)) && insideRoot(p, rootPath_);
}

bool File::isDirectory() const
{
    std::error_code ec;
    const std::string p = nativePath();
    return fs::is_directory(fs::status(p, ec)) && insideRoot(p, rootPath_);
}

bool File::isSymbolicLink() const
{
    std::error_code ec;
    // No check of the target, so a link pointing outside the root is still reported as a link.
    return fs::is_symlink(fs::symlink_status(nativePath(), ec));
}

std::string File::name() const
{
    // The root has an empty relative path, so its name comes from the last part of the root
    // folder.
    const std::string& whole = relative_.empty() ? rootPath_ : relative_;
    const auto slash = whole.rfind('/');
    return slash == std::string::npos ? whole : whole.substr(slash + 1);
}

std::optional<std::string> File::extension() const
{
    const std::string n = name();
    // The last dot counts: "a.tar.gz" gives "gz", "a." an empty string, and ".profile" gives
    // "profile".
    const auto dot = n.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    return n.substr(dot + 1);
}

std::optional<File> File::parent() const
{
    if (relative_.empty()) return std::nullopt;
    const auto slash = relative_.rfind('/');
    // "a/b" gives "a", and "a" gives the root itself, which in turn has no parent.
    return File(root_, rootPath_, slash == std::string::npos ? std::string() : relative_.substr(0, slash));
}

std::vector<File> File::getDirectoryListing() const
{
    const std::string p = checkedNativePath(false);
    return guarded([&] {
        const fs::file_status st = fs::status(p);
        if (!fs::exists(st)) doesNotExist();
        if (!fs::is_directory(st)) notADirectory();
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(p)) names.push_back(e.path().filename().string());
        // Directory order depends on the file system; sorting by bytes makes the listing
        // repeatable.
        std::sort(names.begin(), names.end());
        std::vector<File> out;
        out.reserve(names.size());
        // Built directly and not through resolvePath, which would refuse names on disk that hold a
        // colon or backslash.
        for (auto& n : names) out.push_back(File(root_, rootPath_, relative_.empty() ? n : relative_ + "/" + n));
        return out;
    });
}

void File::createDirectory() const
{
    const std::string p = checkedNativePath(true);
    guarded([&] {
        const fs::file_status st = fs::status(p);
        // An existing folder counts as success, so the call may be repeated; missing parents are
        // created too.
        if (fs::is_directory(st)) return;
        if (fs::exists(st)) alreadyExists();
        fs::create_directories(p);
    });
}

void File::deleteFile() const
{
    const std::string p = checkedNativePath(true);
    guarded([&] {
        // A link is judged and removed as itself, even if it points to a folder. One whose target
        // lies outside the root is already refused by checkedNativePath; deleteLink handles that
        // case.
        const fs::file_status st = fs::symlink_status(p);
        if (!fs::exists(st)) doesNotExist();
        if (fs::is_directory(st)) notAFile();
        fs::remove(p);
    });
}

void File::deleteLink() const
{
    const std::optional<File> folder = parent();
    if (!folder) accessDenied();
    (void)folder->checkedNativePath(true);
    const std::string p = nativePath();
    guarded([&] {
        if (!fs::is_symlink(fs::symlink_status(p))) notAFile();
        fs::remove(p);
    });
}

void File::deleteDirectory(bool deleteDirectoryContents) const
{
    const std::string p = checkedNativePath(true);
    if (relative_.empty()) accessDenied(); // the root itself stays
    guarded([&] {
        const fs::file_status st = fs::symlink_status(p);
        if (!fs::exists(st)) doesNotExist();
        // The status is of the link itself, so a link to a folder is refused here and its target's
        // contents are not deleted.
        if (!fs::is_directory(st)) notADirectory();
        if (deleteDirectoryContents) {
            fs::remove_all(p);
        } else {
            // Without the flag a folder that still has entries is refused.
            if (!fs::is_empty(p)) cannotDelete();
            fs::remove(p);
        }
    });
}

namespace {

// Refuses copying or moving between a path and itself or anything it contains.
void checkNotNested(const File& a, const File& b)
{
    // The two roots are treated as separate trees, so only paths under the same one are compared.
    if (a.root() != b.root()) return;
    const std::string& x = a.relativePath();
    const std::string& y = b.relativePath();
    const auto within = [](const std::string& inner, const std::string& outer) {
        // "a/b" is within "a", but "ab" is not, because the character after the shared part must
        // be a slash. An empty outer is the root and contains everything.
        return outer.empty() || inner == outer ||
               (inner.size() > outer.size() && inner.starts_with(outer) && inner[outer.size()] == '/');
    };
    if (within(x, y) || within(y, x)) overwritesContaining();
}

} // namespace

void File::copyTo(const File& dest, bool overwrite) const
{
    const std::string from = checkedNativePath(false);
    const std::string to = dest.checkedNativePath(true);
    checkNotNested(*this, dest);
    guarded([&] {
        if (!fs::exists(fs::status(from))) doesNotExist();
        // Tested before copying, so a refused call costs no copying and creates no folders.
        if (fs::exists(fs::symlink_status(to)) && !overwrite) alreadyExists();
        fs::create_directories(fs::path(to).parent_path());
        // The copy is completed here before the destination is touched, so a failure halfway
        // leaves the old content there.
        const fs::path scratch = scratchBeside(to, "part");
        try {
            copyTree(from, scratch, true);
            replaceWith(scratch, to);
        } catch (...) {
            std::error_code ec;
            // The error code is ignored so that a failed cleanup does not hide the exception being
            // passed on.
            fs::remove_all(scratch, ec);
            throw;
        }
    });
}

void File::moveTo(const File& dest, bool overwrite) const
{
    // The source is checked for writing too, because a move removes it: moving out of the
    // application folder is refused, though copying from it is allowed.
    const std::string from = checkedNativePath(true);
    const std::string to = dest.checkedNativePath(true);
    checkNotNested(*this, dest);
    guarded([&] {
        if (!fs::exists(fs::symlink_status(from))) doesNotExist();
        if (fs::exists(fs::symlink_status(to)) && !overwrite) alreadyExists();
        fs::create_directories(fs::path(to).parent_path());
        try {
            replaceWith(from, to);
            return;
        } catch (const fs::filesystem_error& e) {
            // Only a move between file systems goes on to the copy below; every other failure is
            // final.
            if (e.code() != std::errc::cross_device_link) throw;
        }
        // A rename cannot cross file systems: a copy is made beside the place, then put there.
        const fs::path scratch = scratchBeside(to, "part");
        try {
            copyTree(from, scratch, true);
            replaceWith(scratch, to);
        } catch (...) {
            std::error_code ec;
            fs::remove_all(scratch, ec);
            throw;
        }
        // Removed last, once the copy is in place; if this fails, both exist and nothing is lost.
        fs::remove_all(from);
    });
}

std::size_t File::removeUnfinished(bool below) const
{
    const std::string p = checkedNativePath(true);
    std::size_t removed = 0;
    // Scratch names are matched by form alone, without asking whether their process still runs, so
    // call this only when no copy or move is at work in the folder. A path that is not a folder
    // gives 0.
    if (fs::is_directory(fs::symlink_status(p))) removeScratch(p, below, removed);
    return removed;
}

double File::size() const
{
    const std::string p = checkedNativePath(false);
    struct stat st {};
    // stat is called directly, outside guarded, so errno is translated here. Links are followed,
    // and a folder reports 0.
    if (::stat(p.c_str(), &st) != 0) fromSystem(std::error_code(errno, std::generic_category()));
    return S_ISDIR(st.st_mode) ? 0.0 : double(st.st_size);
}

double File::modificationDate() const
{
    const std::string p = checkedNativePath(false);
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) fromSystem(std::error_code(errno, std::generic_category()));
    // Milliseconds since the Unix epoch, with the rest of the nanoseconds cut off: 5 s and 1999999
    // ns give 5001.
    return double(st.st_mtim.tv_sec) * 1000.0 + double(st.st_mtim.tv_nsec / 1000000);
}

} // namespace platform
