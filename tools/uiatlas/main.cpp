// uiatlas: the atlas packer. Merges the manifest fragments of one atlas (see AtlasManifest.h)
// and draws, packs and writes it.
//
//   uiatlas [--out DIR] [--look DIR] [--atlas NAME] [--path PATH | --compiled]
//           FRAGMENT.json|FOLDER... [--update FRAGMENT.json|FOLDER]...
//   uiatlas --pictures DIR [--atlas NAME] FRAGMENT.json|FOLDER...
//
// A folder stands for the *.json files directly inside it. Writes DIR/NAME.xml (the atlas XML),
// DIR/NAME.ctf (the sheet as the client loads it) and NAME.png (the sheet, to look at, with the
// labels placed "sheet" written on it) into the --look folder, or beside the others; NAME being the atlas's name and DIR the current folder
// unless given. With --atlas, fragments that name another atlas are an error. --path and
// --compiled say where the build places the atlas (at PATH below the content root, or compiled
// into the program): fragments that say otherwise are an error. The --update fragments are a
// newer version's changes: their regions replace the regions of those names or join the atlas.
// With --pictures, no atlas is packed: each region is drawn alone, as DIR/REGION.png (pictures a
// server hands out one by one, such as the stand-in's advert).
// Exit status 1 with a message naming the atlas, the region and the fragments at fault; 2 for a
// usage error.
#include "AtlasBuilder.h"
#include "AtlasManifest.h"
#include "RegionPainter.h"

#include "tools/common/ToolFiles.h"

#include "platform/bitmap/ImageCodec.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return tools::runTool("uiatlas", [&] {
        std::filesystem::path out = ".";
        std::optional<std::filesystem::path> look;
        std::optional<std::filesystem::path> pictures;
        std::string expected;
        std::optional<std::string> placedAt;
        bool compiled = false;
        std::vector<std::filesystem::path> inputs;
        std::vector<std::filesystem::path> updates;
        bool usage = false;
        for (int i = 1; i < argc && !usage; ++i) {
            const std::string a = argv[i];
            const bool value = i + 1 < argc;
            if (a == "--out" && value) {
                out = argv[++i];
            } else if (a == "--look" && value) {
                look = argv[++i];
            } else if (a == "--pictures" && value) {
                pictures = argv[++i];
            } else if (a == "--atlas" && value) {
                expected = argv[++i];
            } else if (a == "--path" && value) {
                placedAt = argv[++i];
            } else if (a == "--compiled") {
                compiled = true;
            } else if (a == "--update" && value) {
                updates.emplace_back(argv[++i]);
            } else if (!a.empty() && a[0] != '-') {
                inputs.emplace_back(a);
            } else {
                usage = true;
            }
        }
        if (usage || inputs.empty() || (compiled && placedAt) ||
            (pictures && (look || placedAt || compiled || !updates.empty()))) {
            std::fprintf(stderr, "usage: uiatlas [--out DIR] [--look DIR] [--atlas NAME] [--path PATH | --compiled]\n"
                                 "               FRAGMENT.json|FOLDER... [--update FRAGMENT.json|FOLDER]...\n"
                                 "       uiatlas --pictures DIR [--atlas NAME] FRAGMENT.json|FOLDER...\n");
            return 2;
        }
        uiatlas::AtlasSpec spec = uiatlas::AtlasManifest::load(tools::ToolFiles::expand(inputs, ".json"));
        if (!expected.empty() && spec.name != expected)
            throw tools::ToolError("the fragments describe atlas " + spec.name + ", not " + expected);
        if (pictures) {
            for (const uiatlas::RegionSpec& region : spec.regions) {
                const std::vector<std::uint8_t> png =
                    platform::ImageCodec::encodePng(uiatlas::RegionPainter::paint(region));
                tools::ToolFiles::write(*pictures / (region.name + ".png"), std::string(png.begin(), png.end()));
            }
            return 0;
        }
        if (placedAt || compiled) uiatlas::AtlasManifest::checkPlacement(spec, placedAt);
        if (!updates.empty())
            spec = uiatlas::AtlasManifest::update(std::move(spec), tools::ToolFiles::expand(updates, ".json"));
        const uiatlas::AtlasBuilder atlas(spec);
        const std::vector<std::uint8_t> ctf = atlas.ctf();
        const std::vector<std::uint8_t> png = platform::ImageCodec::encodePng(atlas.lookSheet());
        tools::ToolFiles::write(out / (spec.name + ".xml"), atlas.xml());
        tools::ToolFiles::write(out / (spec.name + ".ctf"), std::string(ctf.begin(), ctf.end()));
        tools::ToolFiles::write(look.value_or(out) / (spec.name + ".png"), std::string(png.begin(), png.end()));
        return 0;
    });
}
