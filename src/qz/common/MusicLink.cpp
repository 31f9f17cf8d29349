/*
 * Finds the current music player through Services and falls back to one whose calls do nothing, so
 * callers can use the result without checking for a player.
 */
#include "qz/common/MusicLink.h"

#include "qz/common/Services.h"

namespace qz::common {

namespace {
class Silent final : public MusicLink {
public:
    void play() override {}
    void stop() override {}
    void setVolume(double) override {}
};
} // namespace

MusicLink& MusicLink::current()
{
    return Services::get<MusicLink>([] { return std::make_shared<Silent>(); });
}

void MusicLink::install(std::shared_ptr<MusicLink> link)
{
    Services::install(std::move(link));
}

} // namespace qz::common
