/*
 * Gives the command-line tools their file access: bounded reads, writes that replace a file in one
 * step, sorted folder listings, name lists and a check of relative names. Failures of reading,
 * writing and listing are thrown as ToolError with the path in front. runTool() turns such
 * exceptions into a message and an exit status, so tool code can simply let them pass.
 */
#include "tools/common/ToolFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>

namespace tools {
namespace fs = std::filesystem;

namespace {

std::string reason(int error)
{
    return std::strerror(error);
}

// Compares whole strings, not path elements, so "a-b/x" sorts before "a/x". expand() tests
// equality on the same strings, which is what puts duplicates side by side.
bool byName(const fs::path& a, const fs::path& b)
{
    return a.generic_string() < b.generic_string();
}

} // namespace

// Reads the whole file or throws; a file of exactly `limit` bytes is still accepted.
std::string ToolFiles::read(const fs::path& path, std::size_t limit)
{
    std::error_code ec;
    // Checked before opening, since opening a pipe could block. Symbolic links are followed, so a
    // link to a regular file is fine.
    const fs::file_status status = fs::status(path, ec);
    if (ec) throw ToolError(path.string() + ": cannot read: " + ec.message());
    if (!fs::is_regular_file(status)) throw ToolError(path.string() + ": cannot read: not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ToolError(path.string() + ": cannot read: " + reason(errno));
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    // tellg() gives -1 when the position can't be determined.
    if (size < 0) throw ToolError(path.string() + ": cannot read: the size is unknown");
    if (std::size_t(size) > limit)
        throw ToolError(path.string() + ": cannot read: larger than " + std::to_string(limit) + " bytes");
    in.seekg(0);
    std::string bytes(std::size_t(size), '\0');
    // Fewer bytes than measured means that the file shrank meanwhile. An empty file needs no read.
    if (!bytes.empty() && !in.read(bytes.data(), std::streamsize(bytes.size())))
        throw ToolError(path.string() + ": cannot read: the file changed while it was read");
    return bytes;
}

// Writes a temporary file and renames it over the target, so a reader finds either the old content
// or the complete new one. The folder is created if needed.
void ToolFiles::write(const fs::path& path, std::string_view bytes)
{
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw ToolError(path.string() + ": cannot make its folder: " + ec.message());

    // The temporary file sits in the target's folder because rename() can't cross file systems.
    // mkstemp() overwrites the six X's in place, so the string must be modifiable.
    std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) throw ToolError(path.string() + ": cannot write beside it: " + reason(errno));
    // Takes the error number by value, because close() and unlink() may change errno before the
    // message is built.
    const auto fail = [&](const std::string& what, int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw ToolError(path.string() + ": " + what + ": " + reason(error));
    };
    // mkstemp() creates the file readable by its owner only; the result should be readable by
    // others too.
    if (::fchmod(fd, 0644) != 0) fail("cannot set the mode", errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the data: if 4096 of 10000 bytes go out, the next round
        // starts at 4096. An interrupted call is repeated, and a result of 0 counts as an I/O
        // error so that the loop can't spin.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("cannot write", n < 0 ? errno : EIO);
        done += std::size_t(n);
    }
    // close() can report a delayed write error, so it is checked before the old file is replaced.
    // The descriptor is not to be closed again, hence no call to fail() from here on.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        throw ToolError(path.string() + ": cannot write: " + reason(error));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        throw ToolError(path.string() + ": cannot put in place: " + reason(error));
    }
}

// Returns false only when the file already holds exactly these bytes; it is then left untouched
// and keeps its modification time. The size is compared first to avoid needless reading, and any
// failure to inspect the old file leads to a write.
bool ToolFiles::writeIfChanged(const fs::path& path, std::string_view bytes)
{
    std::error_code ec;
    if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == bytes.size() && !ec) {
        std::ifstream in(path, std::ios::binary);
        std::string old(bytes.size(), '\0');
        if (in.read(old.data(), std::streamsize(old.size())) && old == bytes) return false;
    }
    write(path, bytes);
    return true;
}

std::vector<fs::path> ToolFiles::list(const fs::path& folder, std::string_view suffix, bool recursive)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw ToolError(folder.string() + ": not a folder");
    std::vector<fs::path> out;
    // is_regular_file() follows links, so links are excluded separately. The separate error code
    // means that an entry which can't be examined is skipped without ending the walk.
    const auto take = [&](const fs::directory_entry& e) {
        std::error_code sec;
        if (!e.is_regular_file(sec) || e.is_symlink(sec)) return;
        const std::string name = e.path().filename().string();
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e.path());
    };
    if (recursive) {
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) take(*it);
    } else {
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) take(*it);
    }
    // An error while walking ends either loop, so this test keeps a partial list from being
    // returned.
    if (ec) throw ToolError(folder.string() + ": cannot list: " + ec.message());
    // Directory order is unspecified; sorting makes the tools' input order repeatable.
    std::sort(out.begin(), out.end(), byName);
    return out;
}

std::vector<fs::path> ToolFiles::expand(const std::vector<fs::path>& paths, std::string_view suffix)
{
    std::vector<fs::path> out;
    for (const fs::path& p : paths) {
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            const auto inside = list(p, suffix);
            out.insert(out.end(), inside.begin(), inside.end());
        } else {
            // A path that is not a folder is kept whatever its suffix, and whether it exists is
            // not checked here.
            out.push_back(p);
        }
    }
    // unique() removes neighbours only, so the sort must come first. Paths are compared as
    // spelled: "a.txt" and "./a.txt" both stay.
    std::sort(out.begin(), out.end(), byName);
    out.erase(
        std::unique(out.begin(), out.end(),
                    [](const fs::path& a, const fs::path& b) { return a.generic_string() == b.generic_string(); }),
        out.end());
    return out;
}

std::vector<ToolFiles::ListedFile> ToolFiles::readList(const fs::path& list)
{
    return parseList(read(list, std::size_t(16) << 20), list.string());
}

// Each line is a name, a tab and a file; order and duplicates are kept. Only the first tab
// separates, so later ones belong to the file name.
std::vector<ToolFiles::ListedFile> ToolFiles::parseList(std::string_view text, const std::string& source)
{
    std::vector<ListedFile> out;
    std::size_t lineNumber = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Counted before blank lines are skipped, so that messages give the line number an editor
        // shows.
        ++lineNumber;
        if (line.empty()) continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0 || tab + 1 == line.size())
            throw ToolError(source + ": line " + std::to_string(lineNumber) + " is not a name, a tab and a file");
        out.push_back({std::string(line.substr(0, tab)), fs::path(std::string(line.substr(tab + 1)))});
    }
    return out;
}

// Returns an empty string for an acceptable name, otherwise a short description of the problem.
// "a/b.txt" passes; "a//b", "a/" and "a/../b" do not.
std::string ToolFiles::relativeNameProblem(std::string_view name)
{
    if (name.empty()) return "empty";
    if (name.front() == '/') return "absolute";
    // The explicit length of 3 includes the NUL, which would otherwise end the literal.
    if (name.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return "backslash, colon or NUL";
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = name.find('/', start);
        const std::string_view segment =
            name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (segment.empty()) return "empty folder name";
        if (segment == "." || segment == "..") return "\".\" or \"..\" segment";
        if (slash == std::string_view::npos) return {};
        start = slash + 1;
    }
}

// Returns the body's own status, or 1 after printing the message of a standard exception.
int runTool(const char* tool, const std::function<int()>& body)
{
    try {
        return body();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", tool, e.what());
        return 1;
    }
}

} // namespace tools
