#pragma once
// Module 27, the world boss: a daily timed fight of every team against one shared boss. Each
// team's attack, the running damage ranking, an attack's prize and the summary at the end are
// pushed by the server (4, 6, 9, 10). An attack's battle, when one is shown, comes as the fight
// module's push.
//
// The attack (3), the leaving (8) and the automatic mode (11) have no reply handler.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class IWorldBossListener;
}

namespace qz::net::client::handlers {

class WorldBossProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_OPEN_PANEL = 1;
    static constexpr std::int32_t ACT_ENTER_FIGHT = 2;
    static constexpr std::int32_t ACT_FIGHT = 3;
    static constexpr std::int32_t ACT_SHOW_DAMAGE = 4;
    static constexpr std::int32_t ACT_SHOW_PAIHANG = 5;
    static constexpr std::int32_t ACT_FIGHT_PRIZE = 6;
    static constexpr std::int32_t ACT_PAIHANG_PRIZE = 7;
    static constexpr std::int32_t ACT_LEAVE = 8;
    static constexpr std::int32_t ACT_ACTIVE_PAIHANG = 9;
    static constexpr std::int32_t ACT_SHOW_SUMMARY = 10;
    static constexpr std::int32_t ACT_TUOGUAN = 11;

    WorldBossProcessor();

    std::weak_ptr<listeners::IWorldBossListener> listener;

    // {}.
    void requestOpen();
    // {}.
    void requestEnterFight();
    // {type}, a text: "0" face the boss, "1" revive at once, "2" the third attack button. No reply
    // handler.
    void requestFight(const std::optional<std::string>& type);
    // {}.
    void requestShowPaihang();
    // {}.
    void requestGainPaihangPrize();
    // {}. No reply handler.
    void requestLeave();
    // {type}, a text: "apply", "apply_yuanbao" (paid in yuanbao) or "cancel". No reply handler.
    void requestTuoguan(const std::optional<std::string>& type);

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
