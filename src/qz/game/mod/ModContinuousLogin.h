#pragma once
// The daily login streak's listener (the welfare module's second listener, its `loginListener`):
// the streak's events and its claimed prizes come as lists, delivered as lists of their records.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IContinunousLoginListener.h"

namespace qz::game::mod {

class ModContinuousLogin final : public ModBase, public net::client::listeners::IContinunousLoginListener {
public:
    // Traced as "ModContinuousLogin.onQueryResult" alone (no record text), then delivered.
    void onQueryResult(const List<net::data::huodong::ContinuousLoginQueryResult>& results) override;
    // The events manager hears of the claim first (onLoginGains), then the prizes are delivered.
    void onGainResult(const List<net::data::huodong::ContinuousLoginPrizeResult>& results) override;
    void onFirstPageQueryResult(const std::shared_ptr<net::data::huodong::ContinuousLoginState>& state) override;
};

} // namespace qz::game::mod
