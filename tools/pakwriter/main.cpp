// pakwriter: data packages from a folder, and back for a look.
//   pakwriter FOLDER PACKAGE      packs every file below FOLDER, named by its path below it
//   pakwriter --list PACKAGE      prints each record's name and size, in package order
#include "tools/common/ToolFiles.h"
#include "tools/pakwriter/PackageWriter.h"

#include <cstddef>
#include <iostream>
#include <string>

namespace {

constexpr std::size_t kMaxPackageBytes = std::size_t(1) << 30;

} // namespace

int main(int argc, char** argv)
{
    using tools::ToolFiles;
    using tools::pakwriter::PackageWriter;
    return tools::runTool("pakwriter", [&] {
        if (argc == 3 && std::string(argv[1]) == "--list") {
            for (const auto& r : PackageWriter::read(ToolFiles::read(argv[2], kMaxPackageBytes)))
                std::cout << r.fileName << "\t" << r.data.size() << "\n";
            return 0;
        }
        if (argc == 3 && argv[1][0] != '-') {
            ToolFiles::write(argv[2], PackageWriter::build(PackageWriter::collectFolder(argv[1])));
            return 0;
        }
        std::cerr << "usage: pakwriter FOLDER PACKAGE | pakwriter --list PACKAGE\n";
        return 2;
    });
}
