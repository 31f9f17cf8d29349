#pragma once
// Writes zip archives that the client's reader takes and that come out the same every time: the
// files of a folder, named by their path below it (after an optional folder inside the archive),
// sorted by name; every entry deflated (zlib's default level), dated 1980-01-01 00:00, marked as
// made on Unix with mode rw-r--r--, without extra fields or comments; flag bit 11 (UTF-8) set on
// names that are not ASCII. Folders get no entries of their own.
//
// Names are refused as the reader refuses them (empty, absolute, a drive letter, a ".." segment,
// a backslash or NUL) and further where they would not be clean relative paths ("." or empty
// segments, names that are not UTF-8), as are two entries of one name, more than 65,535 entries,
// and sizes that do not fit the format's 32 bits (no ZIP64).
#include <filesystem>
#include <string>
#include <vector>

namespace zipwriter {

struct FileEntry {
    std::string name;
    std::string data;
};

class ZipWriter {
public:
    ZipWriter() = delete;

    // Every regular file below `folder`, named `inside` + "/" + its path below it (its path alone
    // when `inside` is empty). Links are skipped. tools::ToolError when the folder cannot be read.
    static std::vector<FileEntry> collect(const std::filesystem::path& folder, const std::string& inside);
    // The files a list names (tools::ToolFiles::readList): one entry a line, its name, a tab and
    // the file that holds its bytes. tools::ToolError naming the list and the line at fault, or
    // the file that cannot be read.
    static std::vector<FileEntry> collectList(const std::filesystem::path& list);
    // The archive's bytes. tools::ToolError naming the entry at fault.
    static std::string write(std::vector<FileEntry> entries);
};

} // namespace zipwriter
