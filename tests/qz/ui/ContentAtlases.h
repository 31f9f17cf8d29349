#pragma once
// Interface atlases, game data tables and per-id pictures of the content build (content/atlases,
// content/tables, content/pictures), put under application storage where the client reads them.
#include "qz/ui/uiatlas/QZUIAtlasManager.h"

#include <filesystem>
#include <string>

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
