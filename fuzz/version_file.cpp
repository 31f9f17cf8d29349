// The content version file as versionfile makes it: a head and a list of named units (the text
// before the first NUL byte is the head, the rest the list, each unit's bytes being its file name)
// are either refused with a ToolError or written as a version file that the update check reads:
// one JSON object whose "version" lists every unit once, in path order, with a digest and a size.
#include "tools/common/ToolFiles.h"
#include "tools/versionfile/VersionFile.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = text.find('\0');
    const std::string head(text.substr(0, nul));
    const std::string_view list = nul == std::string_view::npos ? std::string_view{} : text.substr(nul + 1);
    try {
        std::vector<versionfile::Unit> units;
        for (const auto& listed : tools::ToolFiles::parseList(list, "units.txt"))
            units.push_back({listed.name, listed.file.string()});
        const base::Value out = base::Json::parse(versionfile::VersionFile::build("head.json", head, units));
        const base::Value items = out.get("version");
        if (!out.isObject() || !items.isArray() || items.length() != units.size()) __builtin_trap();
        std::string last;
        for (std::size_t i = 0; i < items.length(); ++i) {
            const std::string path = items.get(i).get("path").asString();
            if (i > 0 && path <= last) __builtin_trap();
            if (!tools::ToolFiles::relativeNameProblem(path).empty()) __builtin_trap();
            if (items.get(i).get("md5").asString().size() != 32) __builtin_trap();
            last = path;
        }
    } catch (const tools::ToolError&) {
    } catch (const base::Error&) {
        __builtin_trap(); // the version file written is always JSON
    }
    return 0;
}
