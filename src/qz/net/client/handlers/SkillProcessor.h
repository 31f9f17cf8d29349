#pragma once
// Module 6, the player's skills and what is built on them:
// - skills: the bag, the level-up by feeding other skills (with its chance asked first), the push
//   of a skill's new data;
// - seals (tuoben), fixed into the four seal slots of a skill: sold, put on, taken off, exchanged,
//   with their fragments (suipian) counted. These requests have no reply handler: the server pushes
//   each changed seal (18), fragment count (19) and skill (8);
// - scroll fragments (canjuan), pieces of a skill: the fragments held, merging a set into the skill,
//   the owners of a fragment, robbing one in a fight, and buying a truce in that contest.
//
// The level-up goes out under action 22; replies under 2 and 22 are handled alike, and so are the
// owner lists of actions 4 and 10.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class ISkillListener;
}

namespace qz::net::client::handlers {

class SkillProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACTION_OPEN = 1;
    static constexpr std::int32_t ACTION_LEVELUP = 2;
    static constexpr std::int32_t ACTION_CANJUAN_LIST = 3;
    static constexpr std::int32_t ACTION_CANJUAN_OWNER_QUERY = 4;
    static constexpr std::int32_t ACTION_CANJUAN_MERGE = 5;
    static constexpr std::int32_t ACTION_CANJUAN_ROBBERY = 6;
    static constexpr std::int32_t ACTION_CANJUAN_SINGLE_SKILL_UPDATE = 7;
    static constexpr std::int32_t ACTION_UPDATE_SKILL_INFO = 8;
    static constexpr std::int32_t ACTION_LEVELUP_PROB = 9;
    static constexpr std::int32_t ACTION_CANJUAN_RONDOM = 10;
    static constexpr std::int32_t UPDATA_CANJUAN_NUM = 11;
    static constexpr std::int32_t ACTION_CANJUAN_AVOIDWAR = 12;
    static constexpr std::int32_t ACTION_SELL_TUOBEN = 14;
    static constexpr std::int32_t ACTION_EQUIP_TUOBEN = 15;
    static constexpr std::int32_t ACTION_REMOVE_TUOBEN = 16;
    static constexpr std::int32_t ACTION_EXCHANGE_TUOBEN = 17;
    static constexpr std::int32_t UPDATE_TUOBEN = 18;
    static constexpr std::int32_t UPDATE_SUIPIAN = 19;
    static constexpr std::int32_t ACTION_LEVELUP_NEW = 22;

    SkillProcessor();

    std::weak_ptr<listeners::ISkillListener> listener;

    // {}.
    void requestOpenBag();
    // {}.
    void requestCanjuanList();
    // {canjuan_id}: who owns this fragment.
    void requestCanjuanOwnerQuery(std::int32_t canjuanId);
    // {skill_id}: the skill to merge from its fragments.
    void requestCanjuanMerge(std::int32_t skillId);
    // {sid, pid, cid}: the owner's server and player ids and the fragment.
    void requestCanjuanRobbery(std::int32_t sid, std::int32_t pid, std::int32_t cid);
    // {teamMember, memberPos, uid, consumes}: the skill and the uids of the skills fed, as given.
    void requestLevelUpProb(std::int32_t teamMember, std::int32_t memberPos, const std::optional<std::string>& uid,
                            const base::Value& consumes);
    // {skill_id}: owners of some fragment of this skill.
    void requestCanjuanRandomQuery(std::int32_t skillId);
    // {type}: the kind of truce.
    void requestAvoidWar(std::int32_t type);
    // {tuids}: the uids of the seals sold, as given. No reply handler.
    void requestSellTuoben(const base::Value& tuids);
    // {teamMember, memberPos, suid, tuid, pos}: the skill, the seal and its slot. No reply handler.
    void requestEquipTuoben(std::int32_t teamMember, std::int32_t memberPos, const std::optional<std::string>& suid,
                            const std::optional<std::string>& tuid, std::int32_t pos);
    // {teamMember, memberPos, suid, pos}: the skill and the slot emptied. No reply handler.
    void requestRemoveTuoben(std::int32_t teamMember, std::int32_t memberPos, const std::optional<std::string>& suid,
                             std::int32_t pos);
    // {id}: the seal wanted. No reply handler.
    void requestExchangeTuoben(std::int32_t id);
    // {teamMember, memberPos, uid, consumes}, under action 22.
    void requestLevelUp(std::int32_t teamMember, std::int32_t memberPos, const std::optional<std::string>& uid,
                        const base::Value& consumes);

protected:
    void onInit() override;

private:
    // Hands over the reply's member `num` as an int (0 when the reply has none, or no data).
    void handleCanjuanNum(std::int32_t act, const base::Value& data);
    // The level-up's and its chance's request object.
    void sendLevelUp(std::int32_t act, std::int32_t teamMember, std::int32_t memberPos,
                     const std::optional<std::string>& uid, const base::Value& consumes);
};

} // namespace qz::net::client::handlers
