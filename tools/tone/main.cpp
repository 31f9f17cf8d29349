// tone: short placeholder sounds, tones encoded as MP3 in the content build's fixed form (mono,
// constant 64 kbit/s, no Info frame, as long as asked within half a frame; see ToneEncoder.h).
//
//   tone [--ms N] [--hz F] [--rate R] OUT.mp3
//       a tone of N milliseconds (1000) at F Hz (440), sampled at R Hz (44100)
//   tone --from SOUNDS.json NAME OUT.mp3
//       the tone that SOUNDS.json describes under NAME: {"NAME": {"ms": 120, "hz": 880,
//       "rate": 22050, "path": "resources/sound/NAME.mp3"}, ...}; "ms" is required, "path" is
//       where the content build places the file and is only checked here
// Needs the `lame` program. Exit status 1 with a message naming the file and the reason; 2 for a
// usage error.
#include "ToneEncoder.h"

#include "tools/common/ToolFiles.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tools::ToolError;

double number(const std::string& text, const std::string& what)
{
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end || !std::isfinite(v)) throw ToolError(what + " \"" + text + "\" is not a number");
    return v;
}

} // namespace

int main(int argc, char** argv)
{
    return tools::runTool("tone", [&] {
        const std::vector<std::string> args(argv + 1, argv + argc);
        tone::SoundEntry t;
        std::string out;
        if (args.size() == 4 && args[0] == "--from") {
            t = tone::SoundEntry::parse(args[1], tools::ToolFiles::read(args[1], std::size_t(16) << 20), args[2]);
            out = args[3];
        } else {
            for (std::size_t i = 0; i < args.size(); ++i) {
                if (args[i] == "--ms" && i + 1 < args.size()) {
                    t.ms = number(args[++i], "--ms");
                } else if (args[i] == "--hz" && i + 1 < args.size()) {
                    t.hz = number(args[++i], "--hz");
                } else if (args[i] == "--rate" && i + 1 < args.size()) {
                    t.rate = int(number(args[++i], "--rate"));
                } else if (out.empty() && !args[i].empty() && args[i][0] != '-') {
                    out = args[i];
                } else {
                    out.clear();
                    break;
                }
            }
        }
        if (out.empty()) {
            std::fprintf(stderr, "usage: tone [--ms N] [--hz F] [--rate R] OUT.mp3 | tone --from SOUNDS.json NAME OUT.mp3\n");
            return 2;
        }
        tone::ToneEncoder::placeholder(out, t.ms, t.hz, t.rate);
        return 0;
    });
}
