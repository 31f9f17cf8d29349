#pragma once
// Module 30, the dice treasure hunt: a token moves round a ring of prize cells, one roll per
// request, free rolls first and then gold. The server rolls and pays; the processor passes on what
// it says.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class IDieListener;
}

namespace qz::net::client::handlers {

class DieProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_OPEN = 1;
    static constexpr std::int32_t ACT_QUERY = 2;
    static constexpr std::int32_t ACT_DIE = 3;
    static constexpr std::int32_t ACT_GAIN = 4;

    DieProcessor();

    std::weak_ptr<listeners::IDieListener> listener;

    // {}.
    void requestOpen();
    // {}: the board.
    void requestQuery();
    // {count}: the number of rolls (the dice screen sends 1, and repeats it for its automatic series).
    void requestDie(std::int32_t count);
    // {}: the prizes collected.
    void requestQueryGain();

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
