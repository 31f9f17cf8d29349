#pragma once
// What the arena ring's replies are handed to (the game client's ring listener).
#include <memory>

namespace qz::net::data::worldboss {
class WorldLeitaiOpenInfo;
class RankList;
} // namespace qz::net::data::worldboss

namespace qz::net::data::arena {
class leitaiShopData;
class ReportList;
} // namespace qz::net::data::arena

namespace qz::net::data::fight {
class FightReport;
}

namespace qz::net::data::banghui {
class BangPrizes;
}

namespace qz::net::client::listeners {

class ILeiTaiListener {
public:
    virtual ~ILeiTaiListener() = default;

    virtual void onOpenLeitaiResult(const std::shared_ptr<data::worldboss::WorldLeitaiOpenInfo>& info) = 0;
    virtual void onLeitaiWarReplay(const std::shared_ptr<data::fight::FightReport>& report) = 0;
    virtual void onOpenShop(const std::shared_ptr<data::arena::leitaiShopData>& shop) = 0;
    virtual void onLeitaiWarRankList(const std::shared_ptr<data::arena::ReportList>& list) = 0;
    virtual void onLeitaiWarTopRankList(const std::shared_ptr<data::worldboss::RankList>& list) = 0;
    // Part of the ring page's contract; the ring module never calls it.
    virtual void onLeitaiPrizeList(const std::shared_ptr<data::banghui::BangPrizes>& prizes) = 0;
};

} // namespace qz::net::client::listeners
