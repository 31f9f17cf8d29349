#pragma once
// The enchantment module's listener in the reply-dispatch target: every record it is handed is read
// back as JSON; the fragment operations are never called.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IFumoListener.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/FumoRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <cstdlib>
#include <memory>

namespace reply_dispatch {

class FumoChecker final : public qz::net::client::listeners::IFumoListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using FumoBagData = qz::net::data::player::FumoBagData;
    using FumoData = qz::net::data::player::FumoData;
    using FragmentBagData = qz::net::data::player::FragmentBagData;
    using SoulData = qz::net::data::player::SoulData;

    void onOpenBag(const Ptr<FumoBagData>& r) override { checkRecord(r); }
    void onStrengthResult(const Ptr<FumoData>& r) override { checkRecord(r); }
    void onUpdateFumoInfo(const Ptr<FumoData>& r) override { checkRecord(r); }
    void onOpenFragmentBag(const Ptr<FragmentBagData>&) override { std::abort(); }
    void onUpdateFragmentInfo(const Ptr<SoulData>&) override { std::abort(); }
};

} // namespace reply_dispatch
