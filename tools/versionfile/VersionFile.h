#pragma once
// The content version file "version.json" that the update check compares: the head's members (the
// content version "newVer", and for the update server "flag", "mustUpData" and "UpDataUrl") in
// their order, then "version", one item {"path", "md5", "size"} per update unit in path order,
// with the unit's MD5 digest (lower-case hexadecimal) and size in bytes.
//
// A unit is one file as the update delivers it: an archive whose entries land beside it, or a
// content file itself; its path is relative to the content root. Paths are refused as the client's
// readers refuse them, and so is a path given twice.
#include <filesystem>
#include <string>
#include <vector>

namespace versionfile {

struct Unit {
    std::string path;
    std::string bytes;
};

class VersionFile {
public:
    VersionFile() = delete;

    // The version file's text (JSON, indented by two spaces, ending in a line break). `headSource`
    // names the head in messages. tools::ToolError when the head is not a JSON object, already
    // holds "version", or a unit's path is refused.
    static std::string build(const std::string& headSource, const std::string& headJson, std::vector<Unit> units);
    // The units of a list of named files (tools::ToolFiles::readList), each read whole.
    static std::vector<Unit> readUnits(const std::filesystem::path& list);
};

} // namespace versionfile
