// png2ctf: converts a PNG picture into a compressed texture container (CTF).
//
//   png2ctf [--format bgra|dxt1|dxt5] [--mipmaps] input.png output.ctf
//
// Sides that are not powers of two are padded with transparent pixels at the right and bottom, so
// coordinates into the picture stay valid. The default format is dxt5.
#include "CtfWriter.h"

#include "platform/bitmap/ImageCodec.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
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
    try {
        std::ifstream in(files[0], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "png2ctf: cannot read %s\n", files[0].c_str());
            return 1;
        }
        std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        platform::BitmapData picture = png2ctf::CtfWriter::padToPowerOfTwo(platform::ImageCodec::decodePng(png));
        std::vector<uint8_t> ctf = png2ctf::CtfWriter::write(picture, encoding, mipmaps);
        std::ofstream out(files[1], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(ctf.data()), std::streamsize(ctf.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "png2ctf: cannot write %s\n", files[1].c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "png2ctf: %s: %s\n", files[0].c_str(), e.what());
        return 1;
    }
    return 0;
}
