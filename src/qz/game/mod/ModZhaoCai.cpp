/*
 * Stamps the gamble's state with the local clock, then delivers the same record.
 */
#include "qz/game/mod/ModZhaoCai.h"

#include "platform/Timers.h"

namespace qz::game::mod {

void ModZhaoCai::onQueryResult(const std::shared_ptr<net::data::huodong::ZhaoCaiRes>& res)
{
    // Needs a non-null res, and comes before deliver so that receivers find the new time.
    res->initTime = platform::getTimer();
    deliver(Key::ZHAOCAI_QUERY, res);
}

} // namespace qz::game::mod
