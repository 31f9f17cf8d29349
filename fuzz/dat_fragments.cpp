// Table row fragments as dattool merges them: up to four fragments separated by NUL bytes are
// either refused with a ToolError or built into a table file that reads back as one AMF3 object;
// so is the table of all but the last with the last laid over it as a newer version's update.
#include "tools/common/ToolFiles.h"
#include "tools/dattool/DatTableWriter.h"

#include "base/ByteArray.h"
#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<tools::dattool::DatFragment> fragments;
    std::size_t start = 0;
    while (fragments.size() < 3) {
        const std::size_t nul = text.find('\0', start);
        if (nul == std::string_view::npos) break;
        fragments.push_back({"f" + std::to_string(fragments.size()), std::string(text.substr(start, nul - start))});
        start = nul + 1;
    }
    fragments.push_back({"f" + std::to_string(fragments.size()), std::string(text.substr(start))});
    const auto build = [](const std::vector<tools::dattool::DatFragment>& base,
                          const std::vector<tools::dattool::DatFragment>& updates) {
        try {
            base::ByteArray table(tools::dattool::DatTableWriter::buildFromFragments("T", base, updates));
            if (!table.readObject().isObject()) __builtin_trap();
        } catch (const tools::ToolError&) {
        }
    };
    build(fragments, {});
    if (fragments.size() >= 2) {
        const auto newer = fragments.back();
        fragments.pop_back();
        build(fragments, {newer});
    }
    return 0;
}
