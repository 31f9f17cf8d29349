#pragma once
// The fight module's listener in the reply-dispatch target: every report it is handed is read back
// as JSON and walked to the end. Whatever the data, the parts the report's constructor made (the
// result, the reward, each round's teams, each action's rebound) are still there.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IFightListener.h"
#include "qz/net/data/fight/fight.h"

#include <cstdlib>
#include <memory>

namespace reply_dispatch {

class FightChecker final : public qz::net::client::listeners::IFightListener {
public:
    void onFight(const std::shared_ptr<qz::net::data::fight::FightReport>& report) override
    {
        checkRecord(report);
        if (!report->result || !report->reward) std::abort();
        for (const auto& round : report->rounds) {
            if (!round || !round->team1 || !round->team2) std::abort();
            for (const auto& one : round->fight) {
                if (!one || !one->Rebound) std::abort();
                for (const auto& target : one->toList)
                    if (!target) std::abort();
            }
        }
    }
};

} // namespace reply_dispatch
