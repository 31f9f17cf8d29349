#pragma once
// Opening a page outside the game: the desktop's opener shows it in the browser.
//
// Only http and https addresses are opened; anything else (and an address holding control
// characters) is refused with SecurityError #2148 before anything runs. The address goes to the
// opener as one argument of an argument list, never through a shell. A request's data is
// appended as a query, as a GET would send it. The window name is recorded and otherwise not
// used: every page opens in the browser.
//
// Tests replace the opener to record what would be opened.
#include <functional>
#include <string>

namespace platform {

class URLRequest;

void navigateToURL(const URLRequest& request, const std::string& window = "_blank");

// Receives the address (and the window name) of each accepted navigation. The default runs
// "xdg-open ADDRESS". Returns the previous opener; an empty one restores the default.
using UrlOpener = std::function<void(const std::string& url, const std::string& window)>;
UrlOpener setUrlOpener(UrlOpener opener);

// Whether `url` may be opened outside the game: http or https, no control characters or blanks.
bool isOpenableUrl(const std::string& url);

} // namespace platform
