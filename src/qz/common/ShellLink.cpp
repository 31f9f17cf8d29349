/*
 * Reaches the shell's link through the services registry; a reference from current() should not be
 * kept across an install.
 */
#include "qz/common/ShellLink.h"

#include "qz/common/Services.h"
#include "qz/common/ShellSettings.h"

namespace qz::common {

ShellLink& ShellLink::current()
{
    return Services::get<ShellLink>([] { return std::make_shared<ShellSettings>(); });
}

void ShellLink::install(std::shared_ptr<ShellLink> link)
{
    Services::install(std::move(link));
}

} // namespace qz::common
