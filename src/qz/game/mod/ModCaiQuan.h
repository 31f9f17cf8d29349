/*
 * Passes the two replies on as they come, each traced within the call that hands it to
 * data().caiQuanData.
 */
#pragma once
// The finger-guessing module's listener: both replies go to the finger-guessing manager.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ICaiQuanDataManager.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/ICaiQuanListener.h"
#include "qz/net/data/huodong/CaiQuanRecords.h"

namespace qz::game::mod {

class ModCaiQuan final : public ModBase, public net::client::listeners::ICaiQuanListener {
public:
    void onQueryResult(const std::shared_ptr<net::data::huodong::CaiQuanQueryResult>& res) override
    {
        // The manager's names differ from the listener's: a query reply ends in
        // onUpdateQueryResult, a played round in onCaiQuanResult, so search for both names when
        // following a reply.
        data().caiQuanData->onUpdateQueryResult(traced("ModCaiQuan.onQueryResult ", res));
    }
    void onDoResult(const std::shared_ptr<net::data::huodong::CaiQuanDoResult>& res) override
    {
        data().caiQuanData->onCaiQuanResult(traced("ModCaiQuan.onDoResult ", res));
    }
};

} // namespace qz::game::mod
