#pragma once
// Module 37, the limited-time events page: the events with their prize entries, asked for or pushed
// at any time (3), the outcome of a claim or exchange (2) and the count of claimable entries the home
// screen shows (4). The last two are read member by member, without a record; a reply to either
// without data is read as an empty object (traced).
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class ILTHuodongListener;
}

namespace qz::net::client::handlers {

class LTHuodongProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_LT_QUERY = 1;
    static constexpr std::int32_t ACT_LT_GAIN = 2;
    static constexpr std::int32_t ACT_LT_UPDATE = 3;
    static constexpr std::int32_t ACT_LT_GAINNUM = 4;

    LTHuodongProcessor();

    std::weak_ptr<listeners::ILTHuodongListener> listener;

    // {}.
    void requestLTQuery();
    // {huodongId, index}: the event and its entry, each sent as its decimal text.
    void requestLTGain(std::int32_t huodongId, std::int32_t index);
    // {}.
    void requestLTGainNum();

protected:
    void onInit() override;

private:
    void handleLTGain(std::int32_t act, const base::Value& data);
    void handleLTGainNum(std::int32_t act, const base::Value& data);
};

} // namespace qz::net::client::handlers
