#pragma once
// The cash shop's listener in the reply-dispatch target: every record it is handed is read back as
// JSON, with the records its constructors make (the three recruit kinds, the recruit bonus).
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/ICashShopListener.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/net/data/mystery/MysteryRecords.h"

#include <memory>

namespace reply_dispatch {

class CashShopChecker final : public qz::net::client::listeners::ICashShopListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using RecruitInfoRes = qz::net::data::cashshop::RecruitInfoRes;
    using RecruitRes = qz::net::data::cashshop::RecruitRes;
    using BuyItemRes = qz::net::data::cashshop::BuyItemRes;
    using MysteryData = qz::net::data::mystery::MysteryData;

    void onRecruitCooldown(const Ptr<RecruitInfoRes>& r) override
    {
        checkRecord(r);
        checkRecord(r->t1);
        checkRecord(r->t2);
        checkRecord(r->t3);
    }
    void onRoleRecruit(const Ptr<RecruitRes>& r) override
    {
        checkRecord(r);
        checkRecord(r->bonus);
        checkRecordOrNull(r->role);
    }
    void onBuyItem(const Ptr<BuyItemRes>& r) override { checkRecord(r); }
    void onOpenMystery(const Ptr<MysteryData>& r) override { checkRecord(r); }
    void updateMystery(const Ptr<MysteryData>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
