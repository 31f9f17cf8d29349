// A fuzz target's own temporary folder (qz-fuzz-NAME-XXXXXX under the system's temporary
// directory), removed with everything in it when the run ends, so that runs leave nothing behind.
// A run that crashes keeps its folder for a look at what it wrote.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace fuzzsupport {

inline std::filesystem::path temporaryFolder(std::string_view name)
{
    namespace fs = std::filesystem;
    static std::vector<fs::path> made; // every folder of the run, removed at exit
    std::string dir = (fs::temp_directory_path() / ("qz-fuzz-" + std::string(name) + "-XXXXXX")).string();
    if (!::mkdtemp(dir.data())) std::abort();
    static std::once_flag once;
    std::call_once(once, [] {
        std::atexit([] {
            for (const fs::path& folder : made) {
                std::error_code ec;
                fs::remove_all(folder, ec);
            }
        });
    });
    made.emplace_back(dir);
    return dir;
}

} // namespace fuzzsupport
