#include "qz/common/MusicLink.h"

namespace qz::common {

namespace {
class Silent final : public MusicLink {
public:
    void play() override {}
    void stop() override {}
    void setVolume(double) override {}
};

std::shared_ptr<MusicLink>& slot()
{
    static std::shared_ptr<MusicLink> link = std::make_shared<Silent>();
    return link;
}
} // namespace

MusicLink& MusicLink::current()
{
    return *slot();
}

void MusicLink::install(std::shared_ptr<MusicLink> link)
{
    slot() = link ? std::move(link) : std::make_shared<Silent>();
}

} // namespace qz::common
