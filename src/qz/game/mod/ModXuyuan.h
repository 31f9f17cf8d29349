#pragma once
// The wish module's listener: the wish board is delivered, a wish's result goes to the events
// manager.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IQiYuDataManager.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IXuyuanListener.h"
#include "qz/net/data/huodong/XuyuanRecords.h"

namespace qz::game::mod {

class ModXuyuan final : public ModBase, public net::client::listeners::IXuyuanListener {
public:
    void onQueryResult(const std::shared_ptr<net::data::huodong::XuyuanData>& board) override
    {
        deliver(Key::XU_YUAN_DATA, traced("ModXuyuan.onQueryResult ", board));
    }
    void onXuyuanResult(const std::shared_ptr<net::data::huodong::XuyuanRes>& res) override
    {
        data().qiyuData->onXuyuanResult(traced("ModXuyuan.onXuyuanResult ", res));
    }
};

} // namespace qz::game::mod
