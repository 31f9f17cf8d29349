#include "qz/common/RoleDataLink.h"

namespace qz::common {

namespace {
class DefaultRoleData final : public RoleDataLink {
public:
    base::Value roleDats() override { return records_; }

private:
    base::Value records_ = base::Value::object();
};

std::shared_ptr<RoleDataLink>& slot()
{
    static std::shared_ptr<RoleDataLink> link = std::make_shared<DefaultRoleData>();
    return link;
}
} // namespace

RoleDataLink& RoleDataLink::current()
{
    return *slot();
}

void RoleDataLink::install(std::shared_ptr<RoleDataLink> link)
{
    slot() = link ? std::move(link) : std::make_shared<DefaultRoleData>();
}

} // namespace qz::common
