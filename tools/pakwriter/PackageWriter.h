#pragma once
// Builds data packages: a zlib stream holding one AMF3 array of records {fileName, data}, the form
// the client's package reader unpacks. Used for the placeholder content and by the tests.
//
// Names are checked as the reader will check them: not empty, relative, "/" between folder names,
// no "." or ".." segment, no empty segment, no backslash, colon or NUL. A name the reader would
// refuse is refused here with base::ArgumentError, so a package built by this tool always unpacks.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tools::pakwriter {

struct PackageRecord {
    std::string fileName;
    std::string data;
};

class PackageWriter {
public:
    PackageWriter() = delete;

    // The package bytes of `records`, in the order given.
    static std::string build(const std::vector<PackageRecord>& records);
    // Every regular file below `folder`, named by its path below it, in name order. Links and
    // anything else that is not a plain file or folder are skipped.
    static std::vector<PackageRecord> collectFolder(const std::filesystem::path& folder);
    // The records of a package, for a look: inflates and decodes it as the reader does.
    static std::vector<PackageRecord> read(const std::string& bytes);
    // Throws ArgumentError when the reader would refuse `name`.
    static void checkName(const std::string& name);
};

} // namespace tools::pakwriter
