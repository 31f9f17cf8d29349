#pragma once
// The fixture folders: the files the stand-in serves, looked up by a path confined to a folder. The
// folders are a search list: a path is served from the first folder that has it (the content
// build's overlay, then the fixture world of the source tree).
// Text files (.json, .html, .txt) may hold placeholders for the stand-in's own address, which is
// known only once it listens: ${BASE} (the base address, ending in "/"), ${HOST}, and "${PORT}"
// (with its quotes, so that the file stays readable JSON; it is served as a bare number). Files in
// a folder below static/ (the update files of a content version, static/FLAG/...) are served byte
// for byte, since their digests are published.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools::standin {

class Fixtures {
public:
    struct File {
        std::string body;
        std::string contentType;
    };

    explicit Fixtures(std::vector<std::filesystem::path> roots);
    explicit Fixtures(std::filesystem::path root);

    const std::vector<std::filesystem::path>& roots() const { return roots_; }

    // The file at a relative path ("static/version.json") in the first folder that has it; none
    // when the path leaves the folders (absolute, "..", ".", backslash, NUL, empty segment) or
    // names no regular file in any.
    std::optional<std::filesystem::path> resolve(std::string_view relative) const;
    // The first of `candidates` (relative paths) in the first folder that has one of them: a
    // folder's own files come before those of the folders after it. The relative path found.
    std::optional<std::string> findFirst(const std::vector<std::string>& candidates) const;

    // The file's content with its placeholders filled in, and its content type.
    std::optional<File> load(std::string_view relative, std::string_view host, int port) const;

    static std::string contentTypeFor(const std::filesystem::path& file);
    static std::string expand(std::string text, std::string_view host, int port);
    // Whether the file at a relative path has its placeholders filled in.
    static bool isTemplated(std::string_view relative);

private:
    std::optional<std::filesystem::path> resolveIn(const std::filesystem::path& root, std::string_view relative) const;

    std::vector<std::filesystem::path> roots_;
};

} // namespace tools::standin
