/*
 * Takes the place of C library functions by defining them again under the same names: the wrappers
 * hand their paths to `observe`, then either call the next definition of the name or return -1
 * with errno set to EIO. `arm` installs a plan and empties the record, `disarm` stops the
 * counting, and `calls` copies the record out. Plan, armed flag and record are shared by the whole
 * process under one mutex, so calls from several threads are numbered in one sequence.
 */
#include "FileSystemCalls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace fscalls {

namespace {

std::mutex gMutex;
// Constant-initialised, so a wrapper called while other static objects are still being set up
// returns from `observe` before it touches the plan or the record.
bool gArmed = false;
Plan gPlan;
std::vector<Call> gCalls;

// Joins text only: `..` and links stay as they are. With the working folder /tmp/w, "d/t.txt"
// becomes "/tmp/w/d/t.txt"; a null path gives an empty string, which `isUnder` refuses.
std::string absolute(int dirfd, const char* path)
{
    if (!path) return {};
    if (path[0] == '/') return path;
    std::string folder;
    if (dirfd == AT_FDCWD) {
        char cwd[4096];
        if (::getcwd(cwd, sizeof cwd)) folder = cwd;
    } else {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        char target[4096];
        const ssize_t n = ::readlink(link, target, sizeof target - 1);
        if (n > 0) folder.assign(target, std::size_t(n));
    }
    return folder + "/" + path;
}

// The slash check keeps neighbours out: for the root /tmp/s, "/tmp/s/a" counts, while "/tmp/s2/a"
// and "/tmp/s" itself do not. The root must carry no trailing slash, or a second one would be
// looked for after it.
bool isUnder(const std::string& path)
{
    const std::string root = gPlan.under.string();
    return !root.empty() && path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
           path[root.size()] == '/';
}

// Whether the call may go ahead (false: it fails with EIO); ends the process when it is the one.
bool observe(const char* name, int dirfd, const char* path, int dirfd2 = AT_FDCWD, const char* to = nullptr)
{
    // Declared before the lock, so it is destroyed last and errno is written after the mutex is
    // released. It hides what getcwd and readlink do to errno, and carries EIO out when the call
    // is refused.
    struct KeepErrno {
        int saved = errno;
        ~KeepErrno() { errno = saved; }
    } keep;
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gArmed) return true;
    Call call{name, absolute(dirfd, path), to ? absolute(dirfd2, to) : std::string()};
    if (!isUnder(call.path) && !isUnder(call.to)) return true;
    // The predicate runs with the mutex held, which is not recursive: it must not call `calls`,
    // `arm` or a wrapped function that reaches `observe`.
    if (gPlan.only && !gPlan.only(call)) return true;
    gCalls.push_back(call);
    const std::size_t n = gCalls.size();
    const bool chosen = gPlan.at != 0 && (n == gPlan.at || (gPlan.onward && n > gPlan.at));
    if (!chosen || gPlan.act == Act::Count) return true;
    // SIGKILL cannot be caught or blocked, so no destructor or buffer flush runs and the wrapped
    // call is never made. Only Act::Fail goes on to the lines below.
    if (gPlan.act == Act::Kill) ::kill(::getpid(), SIGKILL);
    keep.saved = EIO;
    return false;
}

// The mode an opening passes after its flags, when they say it has one.
mode_t modeOf(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(args, int)) : 0;
}

// Opening changes the file system only when it may create or cut a file.
bool mayOpen(int fd, const char* path, int flags)
{
    return !(flags & (O_CREAT | O_TRUNC)) || observe("open", fd, path);
}

template <class F>
F real(const char* name)
{
    // RTLD_NEXT skips this program's own definition, which would otherwise call itself without
    // end. Each wrapper keeps the result in a static, so its lookup runs once.
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

void arm(Plan plan)
{
    std::lock_guard<std::mutex> lock(gMutex);
    gPlan = std::move(plan);
    gCalls.clear();
    gArmed = true;
}

void disarm()
{
    std::lock_guard<std::mutex> lock(gMutex);
    gArmed = false;
}

std::vector<Call> calls()
{
    std::lock_guard<std::mutex> lock(gMutex);
    return gCalls;
}

} // namespace fscalls

using fscalls::observe;

// The C library's functions, in its own declarations' forms.
extern "C" {

int rename(const char* from, const char* to) noexcept
{
    static const auto f = fscalls::real<int (*)(const char*, const char*)>("rename");
    return observe("rename", AT_FDCWD, from, AT_FDCWD, to) ? f(from, to) : -1;
}

int renameat(int fromFd, const char* from, int toFd, const char* to) noexcept
{
    static const auto f = fscalls::real<int (*)(int, const char*, int, const char*)>("renameat");
    return observe("rename", fromFd, from, toFd, to) ? f(fromFd, from, toFd, to) : -1;
}

int renameat2(int fromFd, const char* from, int toFd, const char* to, unsigned flags) noexcept
{
    static const auto f = fscalls::real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return observe("rename", fromFd, from, toFd, to) ? f(fromFd, from, toFd, to, flags) : -1;
}

int remove(const char* path) noexcept
{
    static const auto f = fscalls::real<int (*)(const char*)>("remove");
    return observe("remove", AT_FDCWD, path) ? f(path) : -1;
}

int unlink(const char* path) noexcept
{
    static const auto f = fscalls::real<int (*)(const char*)>("unlink");
    return observe("unlink", AT_FDCWD, path) ? f(path) : -1;
}

// Recorded as "unlink" even when the flags ask for a folder to be removed.
int unlinkat(int fd, const char* path, int flags) noexcept
{
    static const auto f = fscalls::real<int (*)(int, const char*, int)>("unlinkat");
    return observe("unlink", fd, path) ? f(fd, path, flags) : -1;
}

int rmdir(const char* path) noexcept
{
    static const auto f = fscalls::real<int (*)(const char*)>("rmdir");
    return observe("rmdir", AT_FDCWD, path) ? f(path) : -1;
}

int mkdir(const char* path, mode_t mode) noexcept
{
    static const auto f = fscalls::real<int (*)(const char*, mode_t)>("mkdir");
    return observe("mkdir", AT_FDCWD, path) ? f(path, mode) : -1;
}

int mkdirat(int fd, const char* path, mode_t mode) noexcept
{
    static const auto f = fscalls::real<int (*)(int, const char*, mode_t)>("mkdirat");
    return observe("mkdir", fd, path) ? f(fd, path, mode) : -1;
}

int link(const char* from, const char* to) noexcept
{
    static const auto f = fscalls::real<int (*)(const char*, const char*)>("link");
    return observe("link", AT_FDCWD, from, AT_FDCWD, to) ? f(from, to) : -1;
}

// Only the new link's own path is checked: the target is text stored in the link, and nothing
// changes there.
int symlink(const char* target, const char* path) noexcept
{
    static const auto f = fscalls::real<int (*)(const char*, const char*)>("symlink");
    return observe("symlink", AT_FDCWD, path) ? f(target, path) : -1;
}

int open(const char* path, int flags, ...)
{
    static const auto f = fscalls::real<int (*)(const char*, int, ...)>("open");
    va_list args;
    va_start(args, flags);
    const mode_t mode = fscalls::modeOf(flags, args);
    va_end(args);
    return fscalls::mayOpen(AT_FDCWD, path, flags) ? f(path, flags, mode) : -1;
}

int openat(int fd, const char* path, int flags, ...)
{
    static const auto f = fscalls::real<int (*)(int, const char*, int, ...)>("openat");
    va_list args;
    va_start(args, flags);
    const mode_t mode = fscalls::modeOf(flags, args);
    va_end(args);
    return fscalls::mayOpen(fd, path, flags) ? f(fd, path, flags, mode) : -1;
}

} // extern "C"
