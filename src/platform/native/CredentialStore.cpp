/*
 * Stores named strings in one private file and keeps no copy in memory between calls. Each lookup
 * reads and parses the whole file; a change loads the items, alters the map and writes everything
 * to a scratch file that is then renamed over the old one. Reading problems yield an empty set,
 * while failures to write or delete throw an IOError. The mutex guards just the configured path,
 * not the file.
 */
#include "platform/native/CredentialStore.h"

#include "base/Error.h"
#include "base/Trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace platform {

namespace {

constexpr std::string_view kMagic = "QZCRED1\n";

std::mutex gMutex;
std::string gFile;

std::uint32_t readU32(std::string_view b, std::size_t at)
{
    // Each char goes through uint8_t first, since a signed char of 0x80 or more would otherwise
    // spread its sign over the higher bytes. The bytes 00 00 01 02 give 258.
    return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

void writeU32(std::string& out, std::size_t v)
{
    out += char((v >> 24) & 0xFF);
    out += char((v >> 16) & 0xFF);
    out += char((v >> 8) & 0xFF);
    out += char(v & 0xFF);
}

std::string defaultFile()
{
    // Variables that are unset, empty or not an absolute path are passed over; the last resort is
    // a name relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/quillframe/credentials";
    if (const char* home = std::getenv("HOME"); home && *home == '/') return std::string(home) + "/.local/share/quillframe/credentials";
    return "quillframe-credentials";
}

[[noreturn]] void cannotWrite()
{
    throw base::IOError("Error #2038: File I/O Error.", 2038);
}

} // namespace

void CredentialStore::setFile(std::string path)
{
    std::lock_guard lock(gMutex);
    gFile = std::move(path);
}

std::string CredentialStore::file()
{
    std::lock_guard lock(gMutex);
    return gFile.empty() ? defaultFile() : gFile;
}

std::optional<CredentialStore::Items> CredentialStore::parse(std::string_view bytes)
{
    // A short input is simply unequal to the magic, as substr cuts at the end without throwing.
    // The magic alone is a valid store with no items.
    if (bytes.size() > kMaxFileBytes || bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    Items items;
    std::size_t at = kMagic.size();
    auto field = [&](std::string& out) {
        // at never passes the end, so this subtraction cannot wrap. The length is compared with
        // what remains, so a huge n fails here before any memory is reserved for it.
        if (bytes.size() - at < 4) return false;
        const std::uint32_t n = readU32(bytes, at);
        at += 4;
        if (bytes.size() - at < n) return false;
        out.assign(bytes.substr(at, n));
        at += n;
        return true;
    };
    while (at < bytes.size()) {
        std::string name, value;
        // A name without a complete value rejects the whole input, not just the last item.
        if (!field(name) || !field(value)) return std::nullopt;
        // If a name occurs twice, the later value wins.
        items[std::move(name)] = std::move(value);
    }
    return items;
}

// One item "a" with value "xy" takes 19 bytes: 8 of magic, 4 + 1 for the name and 4 + 2 for the
// value.
std::string CredentialStore::serialize(const Items& items)
{
    std::string out(kMagic);
    for (const auto& [name, value] : items) {
        writeU32(out, name.size());
        out += name;
        writeU32(out, value.size());
        out += value;
    }
    return out;
}

CredentialStore::Items CredentialStore::load()
{
    const std::string path = file();
    // Not blocking while opening: a named pipe in its place is refused below, not waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    // A missing file is the normal first run, so it is not traced. A symbolic link in the last
    // path component also ends here, because of O_NOFOLLOW.
    if (fd < 0) return {};
    struct stat st {};
    // The checks use the open descriptor, so they describe the same file that is read below even
    // if the path is replaced meanwhile. The size limit comes before the buffer is allocated.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || std::size_t(st.st_size) > kMaxFileBytes) {
        ::close(fd);
        base::trace("[platform] the credential file is not usable; it counts as empty");
        return {};
    }
    if (st.st_mode & 077) ::fchmod(fd, 0600); // readable by others: private again
    std::string bytes(std::size_t(st.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0) break;
        got += std::size_t(n);
    }
    ::close(fd);
    // Drops the unfilled tail when reading stopped early, so parse sees just the bytes that
    // arrived.
    bytes.resize(got);
    auto items = parse(bytes);
    if (!items) {
        base::trace("[platform] the credential file is damaged; it counts as empty");
        return {};
    }
    return std::move(*items);
}

void CredentialStore::save(const Items& items)
{
    namespace fs = std::filesystem;
    const fs::path path = file();
    std::error_code ec;
    const fs::path dir = path.parent_path();
    if (!dir.empty() && !fs::exists(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) cannotWrite();
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    const std::string bytes = serialize(items);
    // The scratch file lies in the same folder because rename replaces atomically within one file
    // system. The process id keeps two processes from sharing it, and a leftover is unlinked first
    // since O_EXCL refuses an existing file.
    const fs::path scratch = path.string() + ".new-" + std::to_string(::getpid());
    ::unlink(scratch.c_str());
    const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) cannotWrite();
    ::fchmod(fd, 0600); // whatever the umask
    std::size_t put = 0;
    bool ok = true;
    // write may take fewer bytes than asked, so the loop continues from put; an interrupted call
    // is repeated.
    while (put < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        put += std::size_t(n);
    }
    // Data is flushed before the rename, so that a crash does not leave the real name on unwritten
    // content.
    ok = ok && ::fsync(fd) == 0;
    // close stands first in the expression so that it runs even when an earlier step failed.
    ok = ::close(fd) == 0 && ok;
    // Until rename succeeds the old file is untouched, so a failure costs just the scratch file.
    if (!ok || ::rename(scratch.c_str(), path.c_str()) != 0) {
        ::unlink(scratch.c_str());
        cannotWrite();
    }
}

std::optional<std::string> CredentialStore::getItem(std::string_view name)
{
    Items items = load();
    auto it = items.find(std::string(name));
    if (it == items.end()) return std::nullopt;
    return it->second;
}

void CredentialStore::setItem(std::string_view name, std::string_view value)
{
    Items items = load();
    items[std::string(name)] = std::string(value);
    save(items);
}

void CredentialStore::removeItem(std::string_view name)
{
    Items items = load();
    // An unknown name causes no write at all.
    if (items.erase(std::string(name)) == 0) return;
    save(items);
}

void CredentialStore::reset()
{
    const std::string path = file();
    // A file that is already absent counts as success.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) cannotWrite();
}

} // namespace platform
