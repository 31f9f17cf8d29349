#pragma once
// The arena ring's listener in the reply-dispatch target: every record it is handed is read back as
// JSON; the prize list is never handed over by the ring.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/ILeiTaiListener.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/net/data/fight/fight.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"

#include <cstdlib>
#include <memory>

namespace reply_dispatch {

class LeiTaiChecker final : public qz::net::client::listeners::ILeiTaiListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;

    void onOpenLeitaiResult(const Ptr<qz::net::data::worldboss::WorldLeitaiOpenInfo>& r) override { checkRecord(r); }
    void onLeitaiWarReplay(const Ptr<qz::net::data::fight::FightReport>& r) override { checkRecord(r); }
    void onOpenShop(const Ptr<qz::net::data::arena::leitaiShopData>& r) override { checkRecord(r); }
    void onLeitaiWarRankList(const Ptr<qz::net::data::arena::ReportList>& r) override { checkRecord(r); }
    void onLeitaiWarTopRankList(const Ptr<qz::net::data::worldboss::RankList>& r) override { checkRecord(r); }
    void onLeitaiPrizeList(const Ptr<qz::net::data::banghui::BangPrizes>&) override { std::abort(); }
};

} // namespace reply_dispatch
