// The content sources of a fuzz target that draws the game's screens: an atlas of content/atlases
// (or a per-id picture folder of content/pictures) written under a content root as the content
// build writes it, uncompressed so that nothing waits for block compression.
#pragma once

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
    uiatlas::AtlasSpec spec = uiatlas::AtlasManifest::load(files);
    spec.encoding = uiatlas::AtlasEncoding::Bgra;
    const uiatlas::AtlasBuilder atlas(std::move(spec));
    const fs::path to = root / atlas.spec().path;
    fs::create_directories(to.parent_path());
    std::ofstream(to.string() + ".xml", std::ios::binary) << atlas.xml();
    const std::vector<std::uint8_t> ctf = atlas.ctf();
    std::ofstream(to.string() + ".ctf", std::ios::binary)
        .write(reinterpret_cast<const char*>(ctf.data()), std::streamsize(ctf.size()));
}

} // namespace fuzzsupport
