#pragma once
// Module 39, the enchantments: the bag, a strengthening, and the push of a changed enchantment (3).
// The enchantment manager loads the bag and strengthens a piece here; it sells through the
// equipment module.
//
// Merging fragments (5) has no reply handler; action 4 has neither a request nor a handler.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class IFumoListener;
}

namespace qz::net::client::handlers {

class FumoProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACTION_OPEN = 1;
    static constexpr std::int32_t ACTION_STRENGTH = 2;
    static constexpr std::int32_t ACTION_UPDATE = 3;
    static constexpr std::int32_t ACTION_CHANGE_FM = 4;
    static constexpr std::int32_t ACTION_MERGE = 5;

    FumoProcessor();

    std::weak_ptr<listeners::IFumoListener> listener;

    // {}.
    void requestOpenBag();
    // {teamMember, memberPos, uid}: the enchantment.
    void requestStrength(std::int32_t teamMember, std::int32_t memberPos, const std::optional<std::string>& uid);
    // {type}. No reply handler.
    void requestMergeFragment(std::int32_t type);

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
