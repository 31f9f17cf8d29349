#include "qz/welcome/Constants_WelcomeFiles.h"

#include "base/Error.h"
#include "base/Trace.h"
#include "engine/core/Constants_Welcome.h"
#include "platform/files/File.h"
#include "qz/AppConfig.h"

#include <string>

namespace qz::welcome {

std::optional<platform::File> Constants_WelcomeFiles::getSafeFile(std::string_view path)
{
    const std::string relative = std::string(CONTENT_FOLDER) + std::string(path);
    std::optional<platform::File> inStorage;
    try {
        // Checked on its own too: after the folder, "/x" would read as "quillframe//x".
        if (!path.empty() && path.front() == '/') (void)engine::core::Constants_Welcome::storageDir().resolvePath(path);
        inStorage = engine::core::Constants_Welcome::storageDir().resolvePath(relative);
    } catch (const base::ArgumentError& e) {
        base::trace("getSafeFile: refused " + e.message());
        return std::nullopt;
    }
    if (inStorage->exists()) return inStorage;
    if (!AppConfig::values().unZipMode) return std::nullopt;
    try {
        platform::File inApp = platform::File::applicationDirectory().resolvePath(relative);
        if (inApp.exists()) return inApp;
    } catch (const base::IllegalOperationError&) {
        // No application directory has been set: nothing can be there.
    }
    return std::nullopt;
}

} // namespace qz::welcome
