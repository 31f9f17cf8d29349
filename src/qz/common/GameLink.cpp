/*
 * Supplies the default link, which sends notices to the trace, and goes through the services
 * registry both to find the current link and to replace it.
 */
#include "qz/common/GameLink.h"

#include "qz/common/Debug.h"
#include "qz/common/Services.h"

namespace qz::common {

namespace {
class TracedNotices final : public GameLink {
public:
    void addSystemNotice(const std::string& text) override { Debug::qzTrace("system notice: " + text); }
};
} // namespace

GameLink& GameLink::current()
{
    return Services::get<GameLink>([] { return std::make_shared<TracedNotices>(); });
}

void GameLink::install(std::shared_ptr<GameLink> link)
{
    Services::install(std::move(link));
}

} // namespace qz::common
