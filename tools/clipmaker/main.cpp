// clipmaker: a placeholder movie clip from its readable source (see ClipMaker.h).
//
//   clipmaker [--out DIR] [--look DIR] SOURCE.json
//
// The key is the source's file name without ".json". Writes DIR/KEY-clipData.xml (the clip data)
// and DIR/IMAGE.ctf (its atlas image; IMAGE is the source's "image", the key by default) as the
// battle's resource loader reads them, and KEY.png (the
// sheet, to look at) into the --look folder, or beside the others; DIR is the current folder
// unless given. Exit status 1 with a message naming the source and the fault; 2 for a usage error.
#include "ClipMaker.h"

#include "tools/common/ToolFiles.h"

#include "platform/bitmap/ImageCodec.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    return tools::runTool("clipmaker", [&] {
        std::filesystem::path out = ".";
        std::optional<std::filesystem::path> look;
        std::optional<std::filesystem::path> input;
        bool usage = false;
        for (int i = 1; i < argc && !usage; ++i) {
            const std::string a = argv[i];
            const bool value = i + 1 < argc;
            if (a == "--out" && value) {
                out = argv[++i];
            } else if (a == "--look" && value) {
                look = argv[++i];
            } else if (!a.empty() && a[0] != '-' && !input) {
                input = a;
            } else {
                usage = true;
            }
        }
        if (usage || !input || input->extension() != ".json") {
            std::fprintf(stderr, "usage: clipmaker [--out DIR] [--look DIR] SOURCE.json\n");
            return 2;
        }
        const std::string key = input->stem().string();
        const clipmaker::ClipMaker clip(
            clipmaker::ClipMaker::read(input->string(), tools::ToolFiles::read(*input), key));
        const std::vector<std::uint8_t> ctf = clip.ctf();
        const std::vector<std::uint8_t> png = platform::ImageCodec::encodePng(clip.lookSheet());
        tools::ToolFiles::write(out / (key + "-clipData.xml"), clip.clipData());
        tools::ToolFiles::write(out / (clip.spec().image + ".ctf"), std::string(ctf.begin(), ctf.end()));
        tools::ToolFiles::write(look.value_or(out) / (key + ".png"), std::string(png.begin(), png.end()));
        return 0;
    });
}
