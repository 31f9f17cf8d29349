// dattool: game data table files from readable JSON, and back for a look.
//   dattool SOURCE.json TABLE.dat    builds the table file (see DatTableWriter.h for the source)
//   dattool --dump TABLE.dat         prints the table as JSON, every compressed entry decoded
#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"
#include "qz/common/dat/DatTool.h"
#include "tools/dattool/DatTableWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

constexpr std::size_t kMaxInputBytes = std::size_t(256) << 20;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw base::IOError("cannot open " + path);
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size < 0 || std::size_t(size) > kMaxInputBytes) throw base::IOError(path + " is too large");
    in.seekg(0);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Written beside the target and renamed over it, so a failed run leaves no half file.
void writeFile(const std::string& path, const std::string& bytes)
{
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out.flush()) throw base::IOError("cannot write " + temp);
    }
    std::filesystem::rename(temp, path);
}

int dump(const std::string& path)
{
    base::ByteArray bytes(readFile(path));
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
    try {
        if (argc == 3 && std::string(argv[1]) == "--dump") return dump(argv[2]);
        if (argc == 3 && argv[1][0] != '-') {
            writeFile(argv[2], tools::dattool::DatTableWriter::buildFromJson(readFile(argv[1])));
            return 0;
        }
        std::cerr << "usage: dattool SOURCE.json TABLE.dat | dattool --dump TABLE.dat\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "dattool: " << e.what() << "\n";
        return 1;
    }
}
