#pragma once
// The shell's lookup of content files, beside engine::core::Constants_Welcome (which holds the
// screen measures and cannot reach the shell's settings from the engine layer).
//
// Content lives under "quillframe/" in application storage; in unzip mode
// (AppConfig::values().unZipMode, read through common::ShellLink) a file not found there is looked
// for under the same path in the application directory. Paths go through the roots' confined
// resolution: one that could leave its root (absolute, "..", backslashes, colons, NUL) finds
// nothing and is traced. It is the game side's common::Constants::getSafeFile, so the shell and
// the game find the same files.
#include <optional>
#include <string_view>

namespace platform {
class File;
}

namespace qz::welcome {

class Constants_WelcomeFiles {
public:
    Constants_WelcomeFiles() = delete;

    static constexpr std::string_view CONTENT_FOLDER = "quillframe/";

    // The content file for `path` (relative to the content folder), or none when it exists in
    // neither place it may be.
    static std::optional<platform::File> getSafeFile(std::string_view path);
};

} // namespace qz::welcome
