#pragma once
// The achievement module's listener: an achievement that moved up goes to the titles manager.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IChengHaoManager.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IChengJiuListener.h"
#include "qz/net/data/player/PlayerRecords.h"

namespace qz::game::mod {

class ModChengJiu final : public ModBase, public net::client::listeners::IChengJiuListener {
public:
    void onUpdateOne(const std::shared_ptr<net::data::player::ChengJiuInfo>& info) override
    {
        data().chengHaoData->showChengHaoUpGrade(info);
    }
};

} // namespace qz::game::mod
