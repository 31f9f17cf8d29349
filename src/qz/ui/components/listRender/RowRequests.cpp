#include "qz/ui/components/listRender/RowRequests.h"

#include "base/Trace.h"

#include <string>

namespace qz::ui::components::listRender {

void requestMergeFragment(std::int32_t fragmentId)
{
    base::trace("requestMergeFragment " + std::to_string(fragmentId));
}

void requestExchangeTuoben(std::int32_t id)
{
    base::trace("requestExchangeTuoben " + std::to_string(id));
}

} // namespace qz::ui::components::listRender
