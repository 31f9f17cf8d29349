/*
 * Holds no link itself: both functions go to the services registry, and current() supplies a
 * RecordedUi factory as fallback.
 */
#include "qz/game/handlers/UiLink.h"

#include "qz/common/Services.h"
#include "qz/game/handlers/RecordedUi.h"

namespace qz::game::handlers {

UiLink& UiLink::current()
{
    return common::Services::get<UiLink>([] { return std::make_shared<RecordedUi>(); });
}

void UiLink::install(std::shared_ptr<UiLink> link)
{
    common::Services::install(std::move(link));
}

} // namespace qz::game::handlers
