#include "qz/welcome/Constants_WelcomeFiles.h"

#include "platform/files/File.h"
#include "qz/common/Constants.h"

namespace qz::welcome {

std::optional<platform::File> Constants_WelcomeFiles::getSafeFile(std::string_view path)
{
    // The game side's lookup is the same rule over the same roots, and reads the same unzip mode.
    return common::Constants::getSafeFile(path);
}

} // namespace qz::welcome
