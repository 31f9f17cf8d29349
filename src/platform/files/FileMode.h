#pragma once
// How a file stream opens its file.
#include <string_view>

namespace platform {

struct FileMode {
    // Reading only; the file must exist.
    static constexpr std::string_view READ = "read";
    // Writing only; the file is created or emptied.
    static constexpr std::string_view WRITE = "write";
    // Writing only, always at the end; the file is created when missing.
    static constexpr std::string_view APPEND = "append";
    // Reading and writing anywhere; the file is created when missing and kept otherwise.
    static constexpr std::string_view UPDATE = "update";
};

} // namespace platform
