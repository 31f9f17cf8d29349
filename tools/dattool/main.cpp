// dattool: game data table files from readable JSON, and back for a look.
//   dattool SOURCE.json|FOLDER... [--update SOURCE.json|FOLDER]... TABLE.dat
//       builds one table from its sources: one source, or row fragments that several items add
//       (a folder stands for the *.json files directly inside it); the --update fragments are a
//       newer version's changes, whose rows replace the rows of those keys; see DatTableWriter.h
//   dattool --folder SOURCES OUT
//       builds every table of a folder (SOURCES/NAME.json and SOURCES/NAME/*.json make
//       OUT/NAME.dat), rewriting only the tables whose bytes changed
//   dattool --dump TABLE.dat
//       prints the table as JSON, every compressed entry decoded
// Exit status 1 with a message naming the table, the row and the files at fault; 2 for a usage
// error.
#include "base/ByteArray.h"
#include "base/Json.h"
#include "base/Value.h"
#include "qz/common/dat/DatTool.h"
#include "tools/common/ToolFiles.h"
#include "tools/dattool/DatTableWriter.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using tools::ToolFiles;
using tools::dattool::DatTableWriter;

int dump(const std::string& path)
{
    base::ByteArray bytes(ToolFiles::read(path));
    const base::Value table = qz::common::dat::DatTool::readTable(bytes);
    const base::Value shown = base::Value::object();
    table.forEachField([&](const std::string& key, const base::Value& entry) {
        shown.set(key, qz::common::dat::DatTool::decodeEntry(entry));
    });
    std::cout << base::Json::stringify(shown, 2).value_or("{}") << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return tools::runTool("dattool", [&] {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() == 2 && args[0] == "--dump") return dump(args[1]);
        if (args.size() == 3 && args[0] == "--folder") {
            DatTableWriter::buildFolder(args[1], args[2]);
            return 0;
        }
        std::vector<std::filesystem::path> inputs, updates;
        bool usage = args.size() < 2 || args.back().empty() || args.back()[0] == '-';
        for (std::size_t i = 0; !usage && i + 1 < args.size(); ++i) {
            if (args[i] == "--update" && i + 2 < args.size())
                updates.emplace_back(args[++i]);
            else if (!args[i].empty() && args[i][0] != '-')
                inputs.emplace_back(args[i]);
            else
                usage = true;
        }
        if (!usage && !inputs.empty()) {
            const std::filesystem::path out = args.back();
            const auto read = [](const std::vector<std::filesystem::path>& paths) {
                std::vector<tools::dattool::DatFragment> fragments;
                for (const auto& f : ToolFiles::expand(paths, ".json"))
                    fragments.push_back({f.string(), ToolFiles::read(f)});
                return fragments;
            };
            ToolFiles::write(out, DatTableWriter::buildFromFragments(out.stem().string(), read(inputs), read(updates)));
            return 0;
        }
        std::cerr << "usage: dattool SOURCE.json|FOLDER... [--update SOURCE.json|FOLDER]... TABLE.dat\n"
                     "       dattool --folder SOURCES OUT | dattool --dump TABLE.dat\n";
        return 2;
    });
}
