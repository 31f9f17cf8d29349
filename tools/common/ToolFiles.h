#pragma once
// File handling shared by the content tools, so that every tool behaves alike:
// - inputs are read whole, up to a limit, and a failure names the file and the reason;
// - outputs are written to a new file beside the target and renamed over it, so a failed or
//   interrupted run never leaves a half-written file where a finished one is expected;
// - folders are listed in byte order of their names, never in the order the file system keeps.
// Nothing here reads the clock, the locale or the environment.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// What a tool reports before it stops: the message names the file and the reason.
class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ToolFiles {
public:
    static constexpr std::size_t kDefaultReadLimit = std::size_t(256) << 20;

    ToolFiles() = delete;

    // The whole file. ToolError when it cannot be read, is not a regular file or is larger than
    // `limit`.
    static std::string read(const std::filesystem::path& path, std::size_t limit = kDefaultReadLimit);
    // Writes `bytes` to a new file beside `path` and renames it over `path`; parent folders are
    // made. ToolError naming the file when any step fails (the target is then left as it was).
    static void write(const std::filesystem::path& path, std::string_view bytes);
    // write() only when the file does not already hold exactly `bytes`, so that what depends on
    // the file is not redone. True when it wrote.
    static bool writeIfChanged(const std::filesystem::path& path, std::string_view bytes);
    // The regular files directly inside `folder` whose names end in `suffix` (every file for an
    // empty suffix), sorted by name. With `recursive`, files in sub-folders too, sorted by their
    // path below `folder`. Links are not followed. ToolError when `folder` is not a folder.
    static std::vector<std::filesystem::path> list(const std::filesystem::path& folder, std::string_view suffix,
                                                   bool recursive = false);
    // `paths` with each folder replaced by list(folder, suffix), files kept as given; the result
    // sorted by path and without repeats, so that the order of the arguments does not matter.
    static std::vector<std::filesystem::path> expand(const std::vector<std::filesystem::path>& paths,
                                                     std::string_view suffix);
    // A list of named files, as the content build writes them: one a line, the name, a tab and the
    // file. Empty lines are skipped. ToolError naming the list and the line that is not so.
    struct ListedFile {
        std::string name;
        std::filesystem::path file;
    };
    static std::vector<ListedFile> readList(const std::filesystem::path& list);
    // The same from the list's text; `source` names it in messages.
    static std::vector<ListedFile> parseList(std::string_view text, const std::string& source);
    // Why `name` is not a clean relative path of "/"-separated names, as the client's readers
    // accept them: "empty", "absolute", "backslash, colon or NUL", "empty folder name" or
    // "\".\" or \"..\" segment". Empty when it is one.
    static std::string relativeNameProblem(std::string_view name);
};

// The body of a tool's main(): runs `body`; a ToolError or any other exception is printed as
// "TOOL: message" on standard error and gives exit status 1. `body` returns the status itself
// (2 for a usage error).
int runTool(const char* tool, const std::function<int()>& body);

} // namespace tools
