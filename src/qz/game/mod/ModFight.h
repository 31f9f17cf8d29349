#pragma once
// The fight module's listener: every fight report, whichever request started the fight, opens the
// fight page and becomes the fight manager's report, no longer a replay.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IFightListener.h"

namespace qz::game::mod {

class ModFight final : public ModBase, public net::client::listeners::IFightListener {
public:
    // The fight page has the report before the fight manager does: while the page opens, the manager still
    // holds the previous report and replay flag.
    void onFight(const std::shared_ptr<net::data::fight::FightReport>& report) override;
};

} // namespace qz::game::mod
