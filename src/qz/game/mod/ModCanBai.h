/*
 * Traces the two worship replies and passes the same records to data().qiyuData, keeping nothing
 * itself.
 */
#pragma once
// The worship module's listener: both replies go to the events manager.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IQiYuDataManager.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/ICanBaiListener.h"
#include "qz/net/data/huodong/CanBaiRecords.h"

namespace qz::game::mod {

class ModCanBai final : public ModBase, public net::client::listeners::ICanBaiListener {
public:
    void onQueryResult(const std::shared_ptr<net::data::huodong::CanBaiQueryResult>& res) override
    {
        // This manager also takes calls from ModContinuousLogin and ModCzHuodong, so the CanBai in
        // the operation's name is what marks the reply as the worship one.
        data().qiyuData->onCanBaiQueryResult(traced("ModCanBai.onQueryResult ", res));
    }
    void onSignResult(const std::shared_ptr<net::data::huodong::CanBaiSignResult>& res) override
    {
        data().qiyuData->onCanBaiSignResult(traced("ModCanBai.onSignResult ", res));
    }
};

} // namespace qz::game::mod
