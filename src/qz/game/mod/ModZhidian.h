/*
 * Hands both tutoring replies straight to the events manager and holds no state.
 */
#pragma once
// The tutoring module's listener: both replies go to the events manager.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IQiYuDataManager.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IZhidianListener.h"
#include "qz/net/data/huodong/ZhidianRecords.h"

namespace qz::game::mod {

class ModZhidian final : public ModBase, public net::client::listeners::IZhidianListener {
public:
    void onQueryResult(const std::shared_ptr<net::data::huodong::ZhidianQueryResult>& res) override
    {
        // The result of traced is itself the argument, so the trace line is written before the
        // manager gets the reply.
        data().qiyuData->onQueryResult(traced("ModZhidian.onQueryResult ", res));
    }
    void onGainResult(const std::shared_ptr<net::data::huodong::ZhidianGainResult>& res) override
    {
        // Uses the same manager as the query reply; qiyuData is dereferenced without a test, so it
        // must be set before replies arrive.
        data().qiyuData->onGainResult(traced("ModZhidian.onGainResult ", res));
    }
};

} // namespace qz::game::mod
