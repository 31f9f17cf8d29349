#pragma once
// What the level prizes', VIP packs' and growth fund's replies are handed to (the game client's
// level prize listener).
#include <memory>

namespace qz::net::data::huodong {
class GrowHuodongQueryRes;
class LevelPrizeGainRes;
class LevelPrizeQueryRes;
} // namespace qz::net::data::huodong

namespace qz::net::client::listeners {

class IlevelPrizeListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;

    virtual ~IlevelPrizeListener() = default;

    virtual void onQueryResult(const Ptr<data::huodong::LevelPrizeQueryRes>& res) = 0;
    virtual void onGainResult(const Ptr<data::huodong::LevelPrizeGainRes>& res) = 0;
    virtual void onQueryVipLibaoResult(const Ptr<data::huodong::LevelPrizeQueryRes>& res) = 0;
    virtual void onBuyVipLibaoResult(const Ptr<data::huodong::LevelPrizeGainRes>& res) = 0;
    virtual void onQueryGrowPrizeResult(const Ptr<data::huodong::GrowHuodongQueryRes>& res) = 0;
};

} // namespace qz::net::client::listeners
