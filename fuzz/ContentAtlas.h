// The content sources of a fuzz target that draws the game's screens: an atlas of content/atlases
// (or a per-id picture folder of content/pictures) written under a content root as the content
// build writes it, uncompressed so that nothing waits for block compression (but for a sheet too
// large for an uncompressed body).
#pragma once

#include "tools/common/ToolFiles.h"
#include "tools/uiatlas/AtlasBuilder.h"
#include "tools/uiatlas/AtlasManifest.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace fuzzsupport {

inline const std::filesystem::path& contentSources()
{
    static const std::filesystem::path dir = std::filesystem::path(QZ_SOURCE_DIR) / "content";
    return dir;
}

// Every fragment of `folder` as one atlas, written under `root` at the atlas's path.
inline void putContentAtlas(const std::filesystem::path& root, const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    const auto write = [&](bool raw) {
        uiatlas::AtlasSpec spec = uiatlas::AtlasManifest::load(files);
        if (raw) spec.encoding = uiatlas::AtlasEncoding::Bgra;
        const uiatlas::AtlasBuilder atlas(std::move(spec));
        const std::vector<std::uint8_t> ctf = atlas.ctf();
        const fs::path to = root / atlas.spec().path;
        fs::create_directories(to.parent_path());
        std::ofstream(to.string() + ".xml", std::ios::binary) << atlas.xml();
        std::ofstream(to.string() + ".ctf", std::ios::binary)
            .write(reinterpret_cast<const char*>(ctf.data()), std::streamsize(ctf.size()));
    };
    try {
        write(true);
    } catch (const tools::ToolError&) {
        write(false); // a sheet too large for a raw body is compressed, as the content build writes it
    }
}

} // namespace fuzzsupport
