// uiatlas: the atlas packer. Merges the manifest fragments of one atlas (see AtlasManifest.h)
// and draws, packs and writes it.
//
//   uiatlas [--out DIR] [--atlas NAME] FRAGMENT.json|FOLDER...
//
// A folder stands for the *.json files directly inside it. Writes DIR/NAME.xml (the atlas XML),
// DIR/NAME.ctf (the sheet as the client loads it) and DIR/NAME.png (the sheet, to look at), NAME
// being the atlas's name; DIR is the current folder unless given. With --atlas, fragments that
// name another atlas are an error. Exit status 1 with a message naming the atlas, the region and
// the fragments at fault; 2 for a usage error.
#include "AtlasBuilder.h"
#include "AtlasManifest.h"

#include "tools/common/ToolFiles.h"

#include "platform/bitmap/ImageCodec.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return tools::runTool("uiatlas", [&] {
        std::filesystem::path out = ".";
        std::string expected;
        std::vector<std::filesystem::path> inputs;
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            if (a == "--out" && i + 1 < argc) {
                out = argv[++i];
            } else if (a == "--atlas" && i + 1 < argc) {
                expected = argv[++i];
            } else if (!a.empty() && a[0] != '-') {
                inputs.emplace_back(a);
            } else {
                inputs.clear();
                break;
            }
        }
        if (inputs.empty()) {
            std::fprintf(stderr, "usage: uiatlas [--out DIR] [--atlas NAME] FRAGMENT.json|FOLDER...\n");
            return 2;
        }
        const uiatlas::AtlasSpec spec = uiatlas::AtlasManifest::load(tools::ToolFiles::expand(inputs, ".json"));
        if (!expected.empty() && spec.name != expected)
            throw tools::ToolError("the fragments describe atlas " + spec.name + ", not " + expected);
        const uiatlas::AtlasBuilder atlas(spec);
        const std::vector<std::uint8_t> ctf = atlas.ctf();
        const std::vector<std::uint8_t> png = platform::ImageCodec::encodePng(atlas.sheet());
        tools::ToolFiles::write(out / (spec.name + ".xml"), atlas.xml());
        tools::ToolFiles::write(out / (spec.name + ".ctf"), std::string(ctf.begin(), ctf.end()));
        tools::ToolFiles::write(out / (spec.name + ".png"), std::string(png.begin(), png.end()));
        return 0;
    });
}
