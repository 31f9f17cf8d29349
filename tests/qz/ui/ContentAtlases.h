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

inline void putContentAtlas(const std::filesystem::path& storage, const std::string& name)
{
    namespace fs = std::filesystem;
    const fs::path from = fs::path(QZ_CONTENT_WORK_DIR) / "atlases" / name / name;
    const fs::path to = storage / "quillframe" / qz::ui::uiatlas::QZUIAtlasManager::basePath(name);
    fs::create_directories(to.parent_path());
    for (const char* extension : {".xml", ".ctf"}) {
        fs::copy_file(fs::path(from.string() + extension), fs::path(to.string() + extension),
                      fs::copy_options::overwrite_existing);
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
    fs::copy_file(fs::path(QZ_CONTENT_WORK_DIR) / "units" / "dat" / (name + ".dat"), to,
                  fs::copy_options::overwrite_existing);
}

// Every per-id picture atlas (texture/PATH.xml and .ctf).
inline void putContentPictures(const std::filesystem::path& storage)
{
    namespace fs = std::filesystem;
    const fs::path from = fs::path(QZ_CONTENT_WORK_DIR) / "units" / "texture";
    const fs::path to = storage / "quillframe" / "texture";
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

} // namespace ui_test
