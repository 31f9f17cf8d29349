#pragma once
// Interface atlases of the content build (content/atlases/NAME), put under application storage
// where the interface atlas loader reads them.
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

} // namespace ui_test
