// bmfont: bitmap fonts for the client.
//
//   bmfont [--out DIR] [--look DIR] SPEC.json [CHARS.txt|FOLDER...]
//       renders the font the spec describes (see FontSpec.h), holding also every character of
//       the character files (a folder stands for the *.txt files directly inside it), and writes
//       DIR/FACE.xml (the font XML), DIR/FACE.ctf (the glyph sheet as the client loads it) and
//       FACE.png (the sheet, to look at) into the --look folder, or beside the others; DIR is the
//       current folder unless given.
//   bmfont --gather OUT.txt SOURCE|FOLDER...
//       writes the sorted non-ASCII characters of the string literals of the C++ sources and
//       the strings of the JSON files given (folders: their .cpp, .h and .json files, at any
//       depth) to OUT.txt, only when they changed, so that what depends on it is not redone.
//   bmfont --mini FONT.ttf DIR
//       renders the engine's built-in mini font: DIR/mini.png, DIR/mini.xml and DIR/mini.zlib
//       (the sheet as zlib-compressed big-endian ARGB, as the engine compiles it in).
// Exit status 1 with a message naming the file and the reason; 2 for a usage error.
#include "BitmapFontBuilder.h"
#include "CharGatherer.h"
#include "CtfWriter.h"
#include "FontSpec.h"

#include "tools/common/ToolFiles.h"

#include "platform/bitmap/ImageCodec.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tools::ToolFiles;

std::string bytes(const std::vector<std::uint8_t>& v)
{
    return std::string(v.begin(), v.end());
}

int usage()
{
    std::fprintf(stderr, "usage: bmfont [--out DIR] [--look DIR] SPEC.json [CHARS.txt|FOLDER...]\n"
                         "       bmfont --gather OUT.txt SOURCE|FOLDER...\n"
                         "       bmfont --mini FONT.ttf DIR\n");
    return 2;
}

int font(const fs::path& out, const fs::path& look, const fs::path& specFile, const std::vector<fs::path>& charInputs)
{
    std::vector<std::pair<std::string, std::string>> charTexts;
    for (const fs::path& f : ToolFiles::expand(charInputs, ".txt"))
        charTexts.emplace_back(f.string(), ToolFiles::read(f, std::size_t(16) << 20));
    const bmfont::FontSpec spec =
        bmfont::FontSpec::parse(specFile.string(), ToolFiles::read(specFile, std::size_t(16) << 20), charTexts);
    const bmfont::BitmapFontBuilder builder(spec.options);
    const std::string& face = spec.options.face;
    std::vector<std::uint8_t> ctf;
    try {
        ctf = png2ctf::CtfWriter::write(
            builder.sheet(), spec.bgra ? png2ctf::CtfWriter::Encoding::Bgra : png2ctf::CtfWriter::Encoding::Dxt5,
            false);
    } catch (const std::exception& e) {
        throw tools::ToolError("font " + face + ": " + e.what());
    }
    ToolFiles::write(out / (face + ".xml"), builder.xml(face + ".png"));
    ToolFiles::write(out / (face + ".ctf"), bytes(ctf));
    ToolFiles::write(look / (face + ".png"), bytes(platform::ImageCodec::encodePng(builder.sheet())));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return tools::runTool("bmfont", [&] {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() >= 3 && args[0] == "--gather") {
            const std::vector<fs::path> inputs(args.begin() + 2, args.end());
            ToolFiles::writeIfChanged(args[1], bmfont::CharGatherer::text(bmfont::CharGatherer::gather(inputs)));
            return 0;
        }
        if (args.size() == 3 && args[0] == "--mini") {
            const bmfont::BitmapFontBuilder mini(bmfont::BitmapFontBuilder::mini(args[1]));
            const fs::path dir = args[2];
            ToolFiles::write(dir / "mini.png", bytes(platform::ImageCodec::encodePng(mini.sheet())));
            ToolFiles::write(dir / "mini.xml", mini.xml("mini.png"));
            ToolFiles::write(dir / "mini.zlib", bytes(mini.compressedSheet()));
            return 0;
        }
        fs::path out = ".";
        std::optional<fs::path> look;
        std::vector<fs::path> inputs;
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--out" && i + 1 < args.size())
                out = args[++i];
            else if (args[i] == "--look" && i + 1 < args.size())
                look = args[++i];
            else if (!args[i].empty() && args[i][0] != '-')
                inputs.emplace_back(args[i]);
            else
                return usage();
        }
        if (inputs.empty()) return usage();
        return font(out, look.value_or(out), inputs.front(), std::vector<fs::path>(inputs.begin() + 1, inputs.end()));
    });
}
