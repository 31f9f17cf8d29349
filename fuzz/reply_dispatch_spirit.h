#pragma once
// The ninja-way module's listener in the reply-dispatch target: every record it is handed is read
// back as JSON (the level-up may be handed none).
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/ISpiritListener.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SpiritRecords.h"

#include <memory>

namespace reply_dispatch {

class SpiritChecker final : public qz::net::client::listeners::ISpiritListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using SpiritPanelData = qz::net::data::player::SpiritPanelData;
    using SpiritData = qz::net::data::player::SpiritData;
    using SpiritSoulRes = qz::net::data::player::SpiritSoulRes;
    using SpiritExchangeRes = qz::net::data::player::SpiritExchangeRes;
    using SpiritLearnRes = qz::net::data::player::SpiritLearnRes;
    using SpiritMultiLearnRes = qz::net::data::player::SpiritMultiLearnRes;

    void onOpen(const Ptr<SpiritPanelData>& r) override { checkRecord(r); }
    void onLevelUp(const Ptr<SpiritData>& r) override { checkRecordOrNull(r); }
    void onQuerySoulRes(const Ptr<SpiritSoulRes>& r) override { checkRecord(r); }
    void onExchangeSpiritRes(const Ptr<SpiritExchangeRes>& r) override
    {
        checkRecord(r);
        checkRecord(r->spirit); // made by the constructor: never null
    }
    void onSpiritLearnRes(const Ptr<SpiritLearnRes>& r) override
    {
        checkRecord(r);
        checkRecord(r->spirit);
    }
    void onSpiritMultiLearnRes(const Ptr<SpiritMultiLearnRes>& r) override { checkRecord(r); }
    void onUpdateSpiritInfo(const Ptr<SpiritData>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
