#pragma once
// What the fight module's push is handed to (the game client's fight listener).
#include <memory>

namespace qz::net::data::fight {
class FightReport;
}

namespace qz::net::client::listeners {

class IFightListener {
public:
    virtual ~IFightListener() = default;

    // A battle just fought, whichever module's request started it.
    virtual void onFight(const std::shared_ptr<data::fight::FightReport>& report) = 0;
};

} // namespace qz::net::client::listeners
