#include "qz/common/GameLink.h"

#include "qz/common/Debug.h"

namespace qz::common {

namespace {
class TracedNotices final : public GameLink {
public:
    void addSystemNotice(const std::string& text) override { Debug::qzTrace("system notice: " + text); }
};

std::shared_ptr<GameLink>& slot()
{
    static std::shared_ptr<GameLink> link = std::make_shared<TracedNotices>();
    return link;
}
} // namespace

GameLink& GameLink::current()
{
    return *slot();
}

void GameLink::install(std::shared_ptr<GameLink> link)
{
    slot() = link ? std::move(link) : std::make_shared<TracedNotices>();
}

} // namespace qz::common
