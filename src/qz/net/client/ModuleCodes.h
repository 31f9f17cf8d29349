/*
 * Gives each server module number a compile-time name, which QzClient's module table uses to list
 * a processor and to check the id that processor reports.
 */
#pragma once
// The game server's module ids, carried by request addresses, socket frames and reply messages.
// 35 and 36 are not assigned; MOD_SIGN has no processor.
#include <cstdint>

namespace qz::net::client {

// Values must stay distinct: registerProcessors keeps one processor per id, so two modules sharing
// a number would leave just the later one reachable by replies.
class ModuleCodes {
public:
    ModuleCodes() = delete;

    static constexpr std::int32_t MOD_ACCOUNT = 2;
    static constexpr std::int32_t MOD_PLAYER = 3;
    static constexpr std::int32_t MOD_QUEST = 4;
    static constexpr std::int32_t MOD_EQUIP = 5;
    static constexpr std::int32_t MOD_SKILL = 6;
    static constexpr std::int32_t MOD_ITEM = 7;
    static constexpr std::int32_t MOD_ROLE = 8;
    static constexpr std::int32_t MOD_TEAM = 9;
    static constexpr std::int32_t MOD_MESSAGE = 10;
    static constexpr std::int32_t MOD_FIGHT = 11;
    static constexpr std::int32_t MOD_COLLECT = 12;
    static constexpr std::int32_t MOD_ARENA = 13;
    static constexpr std::int32_t MOD_JUE = 14;
    static constexpr std::int32_t MOD_MAIL = 15;
    // QzClient's table has no line for this id, so a reply message carrying 16 is traced as "no
    // such module = 16" and skipped.
    static constexpr std::int32_t MOD_SIGN = 16;
    static constexpr std::int32_t MOD_CASHSHOP = 17;
    static constexpr std::int32_t MOD_CHIJI = 18;
    static constexpr std::int32_t MOD_LEVELPRIZE = 19;
    static constexpr std::int32_t MOD_FUDI = 20;
    // Served by FriendProcessor, through the getter modFriend.
    static constexpr std::int32_t MOD_SNS = 21;
    static constexpr std::int32_t MOD_CANBAI = 22;
    static constexpr std::int32_t MOD_ZHIDIAN = 23;
    static constexpr std::int32_t MOD_BATTLE = 24;
    static constexpr std::int32_t MOD_XUYUAN = 25;
    static constexpr std::int32_t MOD_ZHAOCAI = 26;
    static constexpr std::int32_t MOD_WORLDBOSS = 27;
    static constexpr std::int32_t MOD_CZHUODONG = 28;
    static constexpr std::int32_t MOD_CAIQUAN = 29;
    static constexpr std::int32_t MOD_DIE = 30;
    static constexpr std::int32_t MOD_CHENGJIU = 31;
    static constexpr std::int32_t MOD_SPIRIT = 32;
    static constexpr std::int32_t MOD_TEA = 33;
    static constexpr std::int32_t MOD_BANGHUI = 34;
    static constexpr std::int32_t MOD_LTHUODONG = 37;
    static constexpr std::int32_t MOD_TRAIN = 38;
    static constexpr std::int32_t MOD_FUMO = 39;
    static constexpr std::int32_t MOD_LEITAI = 40;
    // Stands apart from the run that ends at 40; its processor lives in qz::idea::fb, while the
    // table's others are in qz::net::client::handlers.
    static constexpr std::int32_t MOD_FB = 99;
};

} // namespace qz::net::client
