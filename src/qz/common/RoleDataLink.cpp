/*
 * Keeps the hero-record link in the services registry, with an in-memory default made on first
 * use; install lets go of the previous link, so fetch current() afresh afterwards.
 */
#include "qz/common/RoleDataLink.h"

#include "qz/common/Services.h"

namespace qz::common {

namespace {
class DefaultRoleData final : public RoleDataLink {
public:
    base::Value roleDats() override { return records_; }

private:
    base::Value records_ = base::Value::object();
};
} // namespace

RoleDataLink& RoleDataLink::current()
{
    return Services::get<RoleDataLink>([] { return std::make_shared<DefaultRoleData>(); });
}

void RoleDataLink::install(std::shared_ptr<RoleDataLink> link)
{
    Services::install(std::move(link));
}

} // namespace qz::common
