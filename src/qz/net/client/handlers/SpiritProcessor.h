#pragma once
// Module 32, the ninja way: the ninja-way items members wear, won by practice draws on the practice
// panel or taken in exchange for essence, and levelled up by feeding other items. Putting one on a
// member is the team module's business.
//
// The practice screen sends "type" 1 for a practice paid with yuanbao, 0 for one that is free while
// free practices remain (then paid with silver), and 10 for the batch practice, whose result comes
// as a push of action 7.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class ISpiritListener;
}

namespace qz::net::client::handlers {

class SpiritProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACTION_OPEN = 1;
    static constexpr std::int32_t ACTION_LEVELUP = 2;
    static constexpr std::int32_t ACTION_QUERY_SOUL = 3;
    static constexpr std::int32_t ACTION_EXCHANGE = 4;
    static constexpr std::int32_t ACTION_LEARN = 5;
    static constexpr std::int32_t ACTION_UPDATE_SPIRIT_INFO = 6;
    static constexpr std::int32_t ACTION_MULTI_LEARN = 7;

    SpiritProcessor();

    std::weak_ptr<listeners::ISpiritListener> listener;

    // {}.
    void requestOpenPanel();
    // {teamMember, memberPos, uid, consumes}: the item levelled and the uids of the items fed, as
    // given.
    void requestLevelUp(std::int32_t teamMember, std::int32_t memberPos, const std::optional<std::string>& uid,
                        const base::Value& consumes);
    // {}.
    void requestQuerySoul();
    // {itemid}: the item type wanted for essence.
    void requestExchangeSpirit(std::int32_t itemid);
    // {type}: the kind of practice.
    void requestLearnSpirit(std::int32_t type);

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
