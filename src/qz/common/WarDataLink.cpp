/*
 * Gives access to the single skip-delay holder kept by Services.
 */
#include "qz/common/WarDataLink.h"

#include "qz/common/Services.h"

namespace qz::common {

WarDataLink& WarDataLink::current()
{
    return Services::get<WarDataLink>();
}

} // namespace qz::common
