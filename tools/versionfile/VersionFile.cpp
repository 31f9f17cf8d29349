/*
 * Turns a JSON head and a set of update units into the text of a version file. readUnits loads the
 * units a list names into memory; build takes them by value, sorts, checks and digests them, and
 * appends them to the head's members. A unit that fails a check ends build with a ToolError, so no
 * partial text is returned.
 */
#include "VersionFile.h"

#include "tools/common/ToolFiles.h"
#include "tools/common/ToolText.h"

#include "base/Json.h"
#include "base/Utf16.h"
#include "base/Value.h"
#include "crypto/MD5.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

namespace versionfile {

using tools::ToolError;

std::string VersionFile::build(const std::string& headSource, const std::string& headJson, std::vector<Unit> units)
{
    const base::Value head = tools::ToolText::parseJson(headSource, headJson);
    if (!head.isObject()) throw ToolError(headSource + ": not a JSON object");
    if (head.has("version")) throw ToolError(headSource + ": the head gives \"version\", which lists the units");

    // Sorting makes the output independent of the order given, and puts equal paths side by side,
    // which the duplicate check in the loop relies on.
    std::sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) { return a.path < b.path; });
    const base::Value items = base::Value::array();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Unit& u = units[i];
        // Only the message uses this shortened form; the checks below take the whole path.
        const std::string shown = tools::ToolText::shown(u.path.substr(0, 200));
        const std::string why = tools::ToolFiles::relativeNameProblem(u.path);
        if (!why.empty()) throw ToolError("unit \"" + shown + "\": " + why);
        // A reader would mend bytes that are not UTF-8 into other names, out of order.
        if (!base::utf16::isValidUtf8(u.path)) throw ToolError("unit \"" + shown + "\": not UTF-8 text");
        if (i > 0 && u.path == units[i - 1].path) throw ToolError("unit \"" + shown + "\" is given twice");
        const auto* data = reinterpret_cast<const std::uint8_t*>(u.bytes.data());
        // A double holds whole numbers exactly up to 2^53, so the byte count loses nothing on its
        // way into JSON.
        items.push(base::Value::object({{"path", u.path},
                                        {"md5", crypto::MD5::hashBinary(std::span(data, u.bytes.size()))},
                                        {"size", static_cast<double>(u.bytes.size())}}));
    }
    const base::Value out = base::Value::object();
    // The head's members go in first so that the unit list comes last. The check above for
    // "version" in the head keeps the two from meeting under one key.
    head.forEachField([&](const std::string& key, const base::Value& value) { out.set(key, value); });
    out.set("version", items);
    return base::Json::stringify(out, 2).value_or("{}") + "\n";
}

std::vector<Unit> VersionFile::readUnits(const std::filesystem::path& list)
{
    std::vector<Unit> units;
    for (const auto& listed : tools::ToolFiles::readList(list))
        units.push_back({listed.name, tools::ToolFiles::read(listed.file, std::numeric_limits<std::uint32_t>::max())});
    return units;
}

} // namespace versionfile
