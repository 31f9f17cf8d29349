#include "qz/common/ShellLink.h"

#include "qz/common/ShellSettings.h"

namespace qz::common {

namespace {
std::shared_ptr<ShellLink>& slot()
{
    static std::shared_ptr<ShellLink> link = std::make_shared<ShellSettings>();
    return link;
}
} // namespace

ShellLink& ShellLink::current()
{
    return *slot();
}

void ShellLink::install(std::shared_ptr<ShellLink> link)
{
    slot() = link ? std::move(link) : std::make_shared<ShellSettings>();
}

} // namespace qz::common
