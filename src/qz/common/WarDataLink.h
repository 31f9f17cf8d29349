#pragma once
// The battle skip delay: how long the battle screen makes the player wait before a battle's
// playback may be skipped, in tens of the screen's ticks (0: at the first tick). The fight requests
// of the arena and the gate war set it before they send; the battle screen reads it back. It
// starts at 4 and keeps what was last set, until the services are reset.
//
// The one holder of the value: the campaign data manager reads and writes it here too.
#include <cstdint>

namespace qz::common {

class WarDataLink {
public:
    std::int32_t jumpRound() const { return jumpRound_; }
    void setJumpRound(std::int32_t rounds) { jumpRound_ = rounds; }

    // The run's one holder, made on first use.
    static WarDataLink& current();

private:
    std::int32_t jumpRound_ = 4;
};

} // namespace qz::common
