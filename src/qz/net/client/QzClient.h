#pragma once
// The network client of the game: a BaseClient holding one processor per server module, each
// reached through its getter (`modAccount`, ...). The game client makes one with the chosen server's
// host and port, sets itself as `clientListener`, points each processor's `listener` at its module
// listener, and connects; screens call the processors' request methods.
//
// The modules come from one table, QZ_CLIENT_MODULES below: one line per module with the
// processor's namespace (below qz) and class, its module id (ModuleCodes) and its getter. The table
// declares the getters, makes the processors in its order and registers them. A new module is its
// own files (processor, listener interface, records), its line here and its processor's header
// among QzClient.cpp's includes.
//
// Holds its processors for its whole life; holds neither its listener nor theirs.
#include "qz/net/client/BaseClient.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// clang-format off
#define QZ_CLIENT_MODULES(MODULE)                                                    \
    MODULE(net::client::handlers, AccountProcessor, MOD_ACCOUNT, modAccount)          \
    MODULE(net::client::handlers, PlayerProcessor, MOD_PLAYER, modPlayer)             \
    MODULE(net::client::handlers, QuestProcessor, MOD_QUEST, modQuest)                \
    MODULE(net::client::handlers, SkillProcessor, MOD_SKILL, modSkill)                \
    MODULE(net::client::handlers, RoleProcessor, MOD_ROLE, modRole)                   \
    MODULE(net::client::handlers, TeamProcessor, MOD_TEAM, modTeam)                   \
    MODULE(net::client::handlers, FightProcessor, MOD_FIGHT, modFight)                \
    MODULE(net::client::handlers, MessageProcessor, MOD_MESSAGE, modMessage)          \
    MODULE(net::client::handlers, MailProcessor, MOD_MAIL, modMail)                   \
    MODULE(net::client::handlers, ChijiProcessor, MOD_CHIJI, modChiji)                \
    MODULE(net::client::handlers, CanBaiProcessor, MOD_CANBAI, modCanBai)             \
    MODULE(net::client::handlers, FriendProcessor, MOD_SNS, modFriend)                \
    MODULE(net::client::handlers, XuyuanProcessor, MOD_XUYUAN, modXuyuan)             \
    MODULE(net::client::handlers, TeaProcessor, MOD_TEA, modTea)                      \
    MODULE(net::client::handlers, ArenaProcessor, MOD_ARENA, modArena)                \
    MODULE(net::client::handlers, BattleProcessor, MOD_BATTLE, modBattle)             \
    MODULE(net::client::handlers, WorldBossProcessor, MOD_WORLDBOSS, modWorldBoss)    \
    MODULE(net::client::handlers, CashshopProcessor, MOD_CASHSHOP, modCashShop)       \
    MODULE(net::client::handlers, ZhidianProcessor, MOD_ZHIDIAN, modZhidian)          \
    MODULE(net::client::handlers, ZhaoCaiProcessor, MOD_ZHAOCAI, modZhaocai)          \
    MODULE(net::client::handlers, CaiQuanProcessor, MOD_CAIQUAN, modCaiquan)          \
    MODULE(net::client::handlers, DieProcessor, MOD_DIE, ModDie)                      \
    MODULE(net::client::handlers, LevelPrizeProcessor, MOD_LEVELPRIZE, modLevelPrize) \
    MODULE(net::client::handlers, FudiProcessor, MOD_FUDI, modFudi)                   \
    MODULE(net::client::handlers, CzHuodongProcessor, MOD_CZHUODONG, modCZHuoDong)    \
    MODULE(net::client::handlers, LTHuodongProcessor, MOD_LTHUODONG, modLTHuodong)    \
    MODULE(net::client::handlers, SpiritProcessor, MOD_SPIRIT, modSpirit)             \
    MODULE(net::client::handlers, BanghuiProcessor, MOD_BANGHUI, modBanghui)          \
    MODULE(net::client::handlers, EquipProcessor, MOD_EQUIP, modEquip)                \
    MODULE(net::client::handlers, ItemProcessor, MOD_ITEM, modItem)                   \
    MODULE(net::client::handlers, FumoProcessor, MOD_FUMO, modFumo)                   \
    MODULE(net::client::handlers, TrainProcessor, MOD_TRAIN, modTrain)                \
    MODULE(net::client::handlers, CollectProcessor, MOD_COLLECT, modCollect)          \
    MODULE(net::client::handlers, JueProcessor, MOD_JUE, modJue)                      \
    MODULE(net::client::handlers, ChengJiuProcessor, MOD_CHENGJIU, modChengJiu)       \
    MODULE(idea::fb, FBProcessor, MOD_FB, fbProcessor)                                \
    MODULE(net::client::handlers, LeiTaiProcessor, MOD_LEITAI, modLeiTai)
// clang-format on

#define QZ_CLIENT_DECLARE_PROCESSOR(ns, Processor, id, getter)                                                         \
    namespace qz::ns {                                                                                                 \
    class Processor;                                                                                                   \
    }
QZ_CLIENT_MODULES(QZ_CLIENT_DECLARE_PROCESSOR)
#undef QZ_CLIENT_DECLARE_PROCESSOR

namespace qz::net::client {

class IQzClientListener;

class QzClient : public BaseClient {
public:
    // One line of the module table.
    struct Module {
        std::int32_t id;
        const char* getter;
    };

    QzClient(std::string host, std::int32_t port);
    ~QzClient() override;

    // The same listener as baseListener, typed for the game client.
    std::shared_ptr<IQzClientListener> clientListener() const;
    void setClientListener(const std::shared_ptr<IQzClientListener>& listener);

    // The module table, in its order.
    static std::span<const Module> modules();

    // clang-format off
#define QZ_CLIENT_GETTER(ns, Processor, id, getter) \
    const std::shared_ptr<qz::ns::Processor>& getter() const { return getter##_; }
    QZ_CLIENT_MODULES(QZ_CLIENT_GETTER)
#undef QZ_CLIENT_GETTER
    // clang-format on

protected:
    std::string toString() const override
    {
        return "[object QzClient]";
    }

private:
#define QZ_CLIENT_FIELD(ns, Processor, id, getter) std::shared_ptr<qz::ns::Processor> getter##_;
    QZ_CLIENT_MODULES(QZ_CLIENT_FIELD)
#undef QZ_CLIENT_FIELD
};

} // namespace qz::net::client
