#pragma once
// The arena ring's listener: the ring's page is delivered, a replay is played on the fight page, and
// the shop and the rankings go to the ring's manager. Its traces carry the operation's name alone.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ILeitaiManager.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/ILeiTaiListener.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/net/data/fight/fight.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"

namespace qz::game::mod {

class ModLeiTai final : public ModBase, public net::client::listeners::ILeiTaiListener {
public:
    void onOpenLeitaiResult(const std::shared_ptr<net::data::worldboss::WorldLeitaiOpenInfo>& info) override
    {
        deliver(Key::LEITAI_ZHAN_INDEX, traced("onOpenLeitaiResult ", info));
    }
    // The interface root switches to the fight page and plays the report.
    void onLeitaiWarReplay(const std::shared_ptr<net::data::fight::FightReport>& report) override
    {
        ui().createFightView(base::Value(traced("onLeitaiWarReplay ", report)));
    }
    void onOpenShop(const std::shared_ptr<net::data::arena::leitaiShopData>& shop) override
    {
        data().leitaiData->onShop(traced("onOpenShop ", shop));
    }
    void onLeitaiWarRankList(const std::shared_ptr<net::data::arena::ReportList>& list) override
    {
        data().leitaiData->onPaiHang(traced("onLeitaiWarRankList ", list));
    }
    void onLeitaiWarTopRankList(const std::shared_ptr<net::data::worldboss::RankList>& list) override
    {
        data().leitaiData->onTopPaiHang(traced("onLeitaiWarTopRankList ", list));
    }
    // Kept as it stands although no reply of the ring calls it: it delivers under the guild's prize
    // list key, which the guild's prize screen reads.
    void onLeitaiPrizeList(const std::shared_ptr<net::data::banghui::BangPrizes>& prizes) override
    {
        deliver(Key::FAMILY_ZHANLI_PIN_OPEN, traced("onLeitaiPrizeList ", prizes));
    }
};

} // namespace qz::game::mod
