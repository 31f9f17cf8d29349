#pragma once
// Interface atlases, game data tables and per-id pictures of the content build (content/atlases,
// content/tables, content/pictures), put under application storage where the client reads them.
#include "qz/ui/uiatlas/QZUIAtlasManager.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace ui_test {

// Puts a file of the content build at `to`: a hard link where the two lie on one file system (the
// screens only read these; a picture test puts some 160 MB of atlases in place per case), else a
// copy. A test that changes such a file afterwards must replace it (remove, then write) rather than
// write into it, or it writes into the content build itself.
inline void placeContentFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove(to, ec);
    fs::create_hard_link(from, to, ec);
    if (ec) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// Every file below the folder `from` of the content build, at the same place below `to`.
inline void placeContentTree(const std::filesystem::path& from, const std::filesystem::path& to)
{
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path place = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(place);
        } else {
            placeContentFile(entry.path(), place);
        }
    }
}

inline void putContentAtlas(const std::filesystem::path& storage, const std::string& name)
{
    namespace fs = std::filesystem;
    const fs::path from = fs::path(QZ_CONTENT_WORK_DIR) / "atlases" / name / name;
    const fs::path to = storage / "quillframe" / qz::ui::uiatlas::QZUIAtlasManager::basePath(name);
    fs::create_directories(to.parent_path());
    for (const char* extension : {".xml", ".ctf"}) {
        placeContentFile(fs::path(from.string() + extension), fs::path(to.string() + extension));
    }
}

// The names of the regions of an atlas put in storage, in the order of its XML.
inline std::vector<std::string> contentRegions(const std::filesystem::path& storage, const std::string& name)
{
    std::ifstream in(storage / "quillframe" / (qz::ui::uiatlas::QZUIAtlasManager::basePath(name) + ".xml"));
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    std::vector<std::string> names;
    const std::regex entry(R"re(<SubTexture[^>]*\sname="([^"]*)")re");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), entry); it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1]);
    }
    return names;
}

// Renames the region `region` of an atlas put in storage to `renamed` (so the atlas lacks it).
inline void renameContentRegion(const std::filesystem::path& storage, const std::string& name,
                                const std::string& region, const std::string& renamed)
{
    const auto path = storage / "quillframe" / (qz::ui::uiatlas::QZUIAtlasManager::basePath(name) + ".xml");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::filesystem::remove(path); // it may be linked to the content build
    std::string xml = text.str();
    const std::string from = "name=\"" + region + "\"";
    const auto at = xml.find(from);
    if (at != std::string::npos) xml.replace(at, from.size(), "name=\"" + renamed + "\"");
    std::ofstream(path, std::ios::trunc) << xml;
}

// The table NAME (dat/NAME.dat).
inline void putContentTable(const std::filesystem::path& storage, const std::string& name)
{
    namespace fs = std::filesystem;
    const fs::path to = storage / "quillframe" / "dat" / (name + ".dat");
    fs::create_directories(to.parent_path());
    placeContentFile(fs::path(QZ_CONTENT_WORK_DIR) / "units" / "dat" / (name + ".dat"), to);
}

// Every per-id picture atlas (texture/PATH.xml and .ctf).
inline void putContentPictures(const std::filesystem::path& storage)
{
    namespace fs = std::filesystem;
    const fs::path from = fs::path(QZ_CONTENT_WORK_DIR) / "units" / "texture";
    const fs::path to = storage / "quillframe" / "texture";
    placeContentTree(from, to);
}

} // namespace ui_test
