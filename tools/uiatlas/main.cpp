// uiatlas: draws the placeholder main interface atlas that the client compiles in.
//
//   uiatlas OUTDIR
//
// writes OUTDIR/main.png (the sheet, to look at), OUTDIR/main.xml (its atlas XML),
// OUTDIR/main.ctf (the sheet as the client loads it) and OUTDIR/uiatlas/MainAtlasData.h (the CTF
// bytes and the XML, for compiling in).
#include "MainAtlasBuilder.h"

#include "platform/bitmap/ImageCodec.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: uiatlas OUTDIR\n");
        return 2;
    }
    try {
        const uiatlas::MainAtlasBuilder atlas;
        const std::filesystem::path dir(argv[1]);
        std::filesystem::create_directories(dir / "uiatlas");
        platform::ImageCodec::writePng(atlas.sheet(), (dir / "main.png").string());
        writeFile(dir / "main.xml", atlas.xml("main.png"));
        const auto ctf = atlas.ctf();
        writeFile(dir / "main.ctf", std::string(ctf.begin(), ctf.end()));
        writeFile(dir / "uiatlas" / "MainAtlasData.h", atlas.header());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "uiatlas: %s\n", e.what());
        return 1;
    }
    return 0;
}
