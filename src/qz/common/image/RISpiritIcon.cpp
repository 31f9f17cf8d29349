/*
 * Names one file per ninja-way item from its full id.
 */
#include "qz/common/image/RISpiritIcon.h"

namespace qz::common::image {

std::optional<std::string> RISpiritIcon::filePath()
{
    return "Spirit/Spirit_" + std::to_string(id());
}

} // namespace qz::common::image
