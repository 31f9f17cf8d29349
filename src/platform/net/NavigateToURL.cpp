/*
 * Opens a web address outside the program. navigateToURL builds the full address, checks it with
 * isOpenableUrl and passes it to the opener set by setUrlOpener or, when that is empty, to a
 * spawned xdg-open. The opener is one global, read and replaced under a mutex.
 */
#include "platform/net/NavigateToURL.h"

#include "base/Error.h"
#include "base/Trace.h"
#include "platform/net/NetText.h"
#include "platform/net/URLRequest.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <mutex>
#include <thread>

extern char** environ;

namespace platform {

namespace {

std::mutex gOpenerMutex;
UrlOpener gOpener;

// Starts the desktop's opener with the address as its one argument; reaps it on a helper thread.
void openWithDesktop(const std::string& url, const std::string&)
{
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        base::trace("[platform] could not start the desktop's opener for " + net_text::shownUrl(url));
        return;
    }
    // waitpid blocks until the opener exits, so it runs off the calling thread; without it the
    // ended child would stay a zombie.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
}

} // namespace

bool isOpenableUrl(const std::string& url)
{
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    };
    if (!(startsWith("http://") || startsWith("https://"))) return false;
    for (unsigned char c : url) {
        // The unsigned type matters: as signed values, UTF-8 bytes from 0x80 up would be negative
        // and be refused as blanks.
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

void navigateToURL(const URLRequest& request, const std::string& window)
{
    std::string url = request.url();
    // Added before the check, so the data is tested too: "a=1" goes on as "?a=1", or as "&a=1"
    // after an existing query.
    if (auto data = request.dataBytes(); data && !data->empty())
        url += (url.find('?') == std::string::npos ? "?" : "&") + *data;
    if (!isOpenableUrl(url)) {
        base::trace("[platform] refused to open " + net_text::shownUrl(url));
        throw base::SecurityError("Error #2148: Only http and https addresses may be opened.", 2148);
    }
    UrlOpener opener;
    {
        // Copied under the lock and called outside it, so an opener may itself call setUrlOpener
        // without a deadlock.
        std::lock_guard lock(gOpenerMutex);
        opener = gOpener;
    }
    if (opener) opener(url, window);
    else openWithDesktop(url, window);
}

UrlOpener setUrlOpener(UrlOpener opener)
{
    std::lock_guard lock(gOpenerMutex);
    UrlOpener previous = std::move(gOpener);
    gOpener = std::move(opener);
    return previous;
}

} // namespace platform
