#pragma once
// The stamina meals' listener: both replies carry the meal state, delivered under one key.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IChiJiListener.h"
#include "qz/net/data/huodong/ChiJiRecords.h"

namespace qz::game::mod {

class ModChiji final : public ModBase, public net::client::listeners::IChiJiListener {
public:
    void onQueryResult(const std::shared_ptr<net::data::huodong::ChiJiRes>& res) override
    {
        deliver(Key::LA_MIAN_DATA, traced("ModChiji.onQueryResult ", res));
    }
    void onEatResult(const std::shared_ptr<net::data::huodong::ChiJiRes>& res) override
    {
        deliver(Key::LA_MIAN_DATA, traced("ModChiji.onEatResult ", res));
    }
};

} // namespace qz::game::mod
