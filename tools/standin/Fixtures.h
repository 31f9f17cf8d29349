#pragma once
// The fixture folder: the files the stand-in serves, looked up by a path confined to the folder.
// Text files (.json, .html, .txt) may hold placeholders for the stand-in's own address, which is
// known only once it listens: ${BASE} (the base address, ending in "/"), ${HOST}, and "${PORT}"
// (with its quotes, so that the file stays readable JSON; it is served as a bare number).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tools::standin {

class Fixtures {
public:
    struct File {
        std::string body;
        std::string contentType;
    };

    explicit Fixtures(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The file at a relative path ("static/version.json"); none when the path leaves the folder
    // (absolute, "..", ".", backslash, NUL, empty segment) or names no regular file.
    std::optional<std::filesystem::path> resolve(std::string_view relative) const;

    // The file's content with its placeholders filled in, and its content type.
    std::optional<File> load(std::string_view relative, std::string_view host, int port) const;

    static std::string contentTypeFor(const std::filesystem::path& file);
    static std::string expand(std::string text, std::string_view host, int port);

private:
    std::filesystem::path root_;
};

} // namespace tools::standin
