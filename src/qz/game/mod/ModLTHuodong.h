#pragma once
// The limited-time events' listener: everything goes to the events' reward manager; a claim's
// result comes as three plain values, handed on as one object.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRewardDataManager.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/ILTHuodongListener.h"
#include "qz/net/data/huodong/lt/LTHuodongRecords.h"

namespace qz::game::mod {

class ModLTHuodong final : public ModBase, public net::client::listeners::ILTHuodongListener {
public:
    void onLTQuery(const std::shared_ptr<net::data::huodong::lt::LTHuodongRes>& res) override
    {
        data().rewardData->onQueryResult(traced("ModLTHuodong.onLTQuery ", res));
    }
    void onLTUpdate(const std::shared_ptr<net::data::huodong::lt::LTHuodongRes>& res) override
    {
        data().rewardData->onUpdateResult(traced("ModLTHuodong.onLTUpdate ", res));
    }
    // The manager is handed a new object {result, id, index}, a false result included.
    void handleLTGain(bool ret, std::int32_t id, std::int32_t index) override
    {
        data().rewardData->onGainResult(base::Value::object({{"result", ret}, {"id", id}, {"index", index}}));
    }
    void handleLTGainNum(std::int32_t num) override { data().rewardData->onGainNum(num); }
};

} // namespace qz::game::mod
