#pragma once
// Content in storage that is there but does not read (a data table that does not decode, an
// atlas whose XML does not parse): the run cannot show what it needs. Whoever finds it reports it
// here, traced as "[content] ... does not read: ..."; the shell listens (GameContainer: the notice
// of a failed load, and the next start unpacks the packaged content again, after which the update
// downloads whatever differs from the server's version file, checked against its digest).
//
//   ContentFailure::values().onFailure = [](const std::string& what) { ... };   // the shell
//   ContentFailure::report("dat/Role.dat", e.message());                         // a reader
//
// The listener hears the first report of a run only; the values are a service, reset with it.
// Once the shell has told the player that the run cannot go on (`told`), the error a reader throws
// on is marked told (base::Error::setTold): the loop callback it ends does not report it again.
#include <functional>
#include <string>

namespace qz::common {

class ContentFailure {
public:
    ContentFailure() = delete;

    struct Values {
        std::function<void(const std::string& what)> onFailure;
        bool reported = false;
        // The shell shows its notice: the run goes no further.
        bool told = false;
    };
    static Values& values();

    // `path` (below the content folder) is there and does not read, for `why`. Whether the player
    // has been told (now or before).
    static bool report(const std::string& path, const std::string& why);
};

} // namespace qz::common
