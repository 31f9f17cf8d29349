// png2ctf: converts a PNG picture into a compressed texture container (CTF).
//
//   png2ctf [--format bgra|dxt1|dxt5] [--mipmaps] input.png output.ctf
//
// Sides that are not powers of two are padded with transparent pixels at the right and bottom, so
// coordinates into the picture stay valid. The default format is dxt5.
#include "CtfWriter.h"

#include "tools/common/ToolFiles.h"

#include "platform/bitmap/ImageCodec.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: png2ctf [--format bgra|dxt1|dxt5] [--mipmaps] input.png output.ctf\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    png2ctf::CtfWriter::Encoding encoding = png2ctf::CtfWriter::Encoding::Dxt5;
    bool mipmaps = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--format" && i + 1 < argc) {
            std::string f = argv[++i];
            if (f == "bgra")
                encoding = png2ctf::CtfWriter::Encoding::Bgra;
            else if (f == "dxt1")
                encoding = png2ctf::CtfWriter::Encoding::Dxt1;
            else if (f == "dxt5")
                encoding = png2ctf::CtfWriter::Encoding::Dxt5;
            else
                return usage();
        } else if (a == "--mipmaps") {
            mipmaps = true;
        } else if (!a.empty() && a[0] == '-') {
            return usage();
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2)
        return usage();
    return tools::runTool("png2ctf", [&] {
        const std::string png = tools::ToolFiles::read(files[0], std::size_t(256) << 20);
        try {
            const platform::BitmapData picture = png2ctf::CtfWriter::padToPowerOfTwo(
                platform::ImageCodec::decodePng({reinterpret_cast<const uint8_t*>(png.data()), png.size()}));
            const std::vector<uint8_t> ctf = png2ctf::CtfWriter::write(picture, encoding, mipmaps);
            tools::ToolFiles::write(files[1], std::string(ctf.begin(), ctf.end()));
        } catch (const tools::ToolError&) {
            throw;
        } catch (const std::exception& e) {
            throw tools::ToolError(files[0] + ": " + e.what());
        }
        return 0;
    });
}
