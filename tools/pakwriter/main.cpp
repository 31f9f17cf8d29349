// pakwriter: data packages from a folder, and back for a look.
//   pakwriter FOLDER PACKAGE      packs every file below FOLDER, named by its path below it
//   pakwriter --list PACKAGE      prints each record's name and size, in package order
#include "base/Error.h"
#include "tools/pakwriter/PackageWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

constexpr std::uintmax_t kMaxPackageBytes = std::uintmax_t(1) << 30;

std::string readFile(const std::string& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) throw base::IOError("cannot read " + path + ": " + ec.message());
    if (size > kMaxPackageBytes) throw base::IOError(path + " is too large");
    std::ifstream in(path, std::ios::binary);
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

} // namespace

int main(int argc, char** argv)
{
    using tools::pakwriter::PackageWriter;
    try {
        if (argc == 3 && std::string(argv[1]) == "--list") {
            for (const auto& r : PackageWriter::read(readFile(argv[2])))
                std::cout << r.fileName << "\t" << r.data.size() << "\n";
            return 0;
        }
        if (argc == 3 && argv[1][0] != '-') {
            writeFile(argv[2], PackageWriter::build(PackageWriter::collectFolder(argv[1])));
            return 0;
        }
        std::cerr << "usage: pakwriter FOLDER PACKAGE | pakwriter --list PACKAGE\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "pakwriter: " << e.what() << "\n";
        return 1;
    }
}
