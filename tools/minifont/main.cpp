// minifont: renders the engine's built-in mini bitmap font from an outline font.
//
//   minifont FONT.ttf OUTDIR
//
// writes OUTDIR/mini.png (the glyph sheet), OUTDIR/mini.xml (its font XML) and
// OUTDIR/minifont/MiniFontData.h (both, for compiling in).
#include "MiniFontBuilder.h"

#include "platform/bitmap/ImageCodec.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

namespace {

void writeText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: minifont FONT.ttf OUTDIR\n");
        return 2;
    }
    try {
        minifont::MiniFontBuilder font(argv[1]);
        std::filesystem::path dir(argv[2]);
        std::filesystem::create_directories(dir / "minifont");
        platform::ImageCodec::writePng(font.sheet(), (dir / "mini.png").string());
        writeText(dir / "mini.xml", font.xml("mini.png"));
        writeText(dir / "minifont" / "MiniFontData.h", font.header());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "minifont: %s\n", e.what());
        return 1;
    }
    return 0;
}
