/*
 * Turns calls about skills, seals and scroll fragments into keyed requests, and passes the
 * server's replies and pushes to a listener held by weak pointer. Each request method packs its
 * arguments into one object and sends it under an action code. The replies come back through the
 * table that onInit fills, so a request and its reply are joined only by that code. The request
 * methods store nothing, so a caller that needs to know later what it asked for must remember it.
 */
#include "qz/net/client/handlers/SkillProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/ISkillListener.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"

namespace qz::net::client::handlers {

using listeners::ISkillListener;
using namespace data::player;
using namespace data::canjuan;

SkillProcessor::SkillProcessor() : AbstractProcessor(ModuleCodes::MOD_SKILL) {}

void SkillProcessor::onInit()
{
    // Each registration names the listener field itself, not the object it points to at that
    // moment. The record type must fit the listener method it is paired with.
    registerRecord<SkillBagData>(ACTION_OPEN, &SkillProcessor::listener, &ISkillListener::onOpenBag);
    registerRecordOrNull<SkillData>(ACTION_LEVELUP, &SkillProcessor::listener, &ISkillListener::onLevelUp);
    registerRecord<CanjuanBag>(ACTION_CANJUAN_LIST, &SkillProcessor::listener, &ISkillListener::onCanjuanList);
    registerRecord<CanjuanOwnerList>(ACTION_CANJUAN_OWNER_QUERY, &SkillProcessor::listener,
                                     &ISkillListener::onCanjuanOwnerList);
    // A random query by skill_id and a query by canjuan_id end in the same listener method, so the
    // method called does not tell which of the two was asked.
    registerRecord<CanjuanOwnerList>(ACTION_CANJUAN_RONDOM, &SkillProcessor::listener,
                                     &ISkillListener::onCanjuanOwnerList);
    registerRecord<CanjuanMergeRes>(ACTION_CANJUAN_MERGE, &SkillProcessor::listener,
                                    &ISkillListener::onCanjuanMergeRes);
    registerRecord<CanjuanRobRes>(ACTION_CANJUAN_ROBBERY, &SkillProcessor::listener,
                                  &ISkillListener::onCanjuanRobberyRes);
    registerRecord<CanjuanSkill>(ACTION_CANJUAN_SINGLE_SKILL_UPDATE, &SkillProcessor::listener,
                                 &ISkillListener::onCanjuanSingleSkillData);
    registerRecord<SkillData>(ACTION_UPDATE_SKILL_INFO, &SkillProcessor::listener, &ISkillListener::onSkillInfo);
    registerRecordOrNull<ProbData>(ACTION_LEVELUP_PROB, &SkillProcessor::listener, &ISkillListener::onLevelUpProb);
    // This message is a single number and not a record, so it goes through a handler of this class
    // that reads the member itself.
    registerAction(UPDATA_CANJUAN_NUM, &SkillProcessor::handleCanjuanNum);
    registerRecord<MianZhanTime>(ACTION_CANJUAN_AVOIDWAR, &SkillProcessor::listener,
                                 &ISkillListener::onAvoidWarOverTime);
    registerRecord<ItemData>(UPDATE_TUOBEN, &SkillProcessor::listener, &ISkillListener::onUpdateTuoBen);
    registerRecord<SimpleItemData>(UPDATE_SUIPIAN, &SkillProcessor::listener, &ISkillListener::onUpdateSuiPian);
    // requestLevelUp sends under this code, so its replies depend on this entry; the
    // ACTION_LEVELUP entry above does not cover them. Both must keep the same record type because
    // they share onLevelUp.
    registerRecordOrNull<SkillData>(ACTION_LEVELUP_NEW, &SkillProcessor::listener, &ISkillListener::onLevelUp);
}

void SkillProcessor::requestOpenBag()
{
    sendWithKeys(ACTION_OPEN, {});
}

void SkillProcessor::requestCanjuanList()
{
    sendWithKeys(ACTION_CANJUAN_LIST, {});
}

void SkillProcessor::requestCanjuanOwnerQuery(std::int32_t canjuanId)
{
    sendWithKeys(ACTION_CANJUAN_OWNER_QUERY, {{"canjuan_id", canjuanId}});
}

void SkillProcessor::requestCanjuanMerge(std::int32_t skillId)
{
    sendWithKeys(ACTION_CANJUAN_MERGE, {{"skill_id", skillId}});
}

// Three ints in a row: arguments in the wrong order would still compile and name another server,
// player or fragment.
void SkillProcessor::requestCanjuanRobbery(std::int32_t sid, std::int32_t pid, std::int32_t cid)
{
    sendWithKeys(ACTION_CANJUAN_ROBBERY, {{"sid", sid}, {"pid", pid}, {"cid", cid}});
}

// Differs from requestLevelUp only in the action code. The chance matches the level-up that
// follows only if the caller passes the same four arguments to both, as nothing is kept between
// the calls.
void SkillProcessor::requestLevelUpProb(std::int32_t teamMember, std::int32_t memberPos,
                                        const std::optional<std::string>& uid, const base::Value& consumes)
{
    sendLevelUp(ACTION_LEVELUP_PROB, teamMember, memberPos, uid, consumes);
}

void SkillProcessor::requestCanjuanRandomQuery(std::int32_t skillId)
{
    sendWithKeys(ACTION_CANJUAN_RONDOM, {{"skill_id", skillId}});
}

void SkillProcessor::requestAvoidWar(std::int32_t type)
{
    sendWithKeys(ACTION_CANJUAN_AVOIDWAR, {{"type", type}});
}

void SkillProcessor::requestSellTuoben(const base::Value& tuids)
{
    sendWithKeys(ACTION_SELL_TUOBEN, {{"tuids", tuids}});
}

// suid is the skill's uid and tuid the seal's. They are neighbours of the same type, so the
// compiler does not notice when they are swapped.
void SkillProcessor::requestEquipTuoben(std::int32_t teamMember, std::int32_t memberPos,
                                        const std::optional<std::string>& suid, const std::optional<std::string>& tuid,
                                        std::int32_t pos)
{
    sendWithKeys(ACTION_EQUIP_TUOBEN, {{"teamMember", teamMember},
                                       {"memberPos", memberPos},
                                       {"suid", text(suid)},
                                       {"tuid", text(tuid)},
                                       {"pos", pos}});
}

// Takes no seal uid: the seal is found by its place, the skill's suid together with pos.
void SkillProcessor::requestRemoveTuoben(std::int32_t teamMember, std::int32_t memberPos,
                                         const std::optional<std::string>& suid, std::int32_t pos)
{
    sendWithKeys(ACTION_REMOVE_TUOBEN,
                 {{"teamMember", teamMember}, {"memberPos", memberPos}, {"suid", text(suid)}, {"pos", pos}});
}

void SkillProcessor::requestExchangeTuoben(std::int32_t id)
{
    sendWithKeys(ACTION_EXCHANGE_TUOBEN, {{"id", id}});
}

void SkillProcessor::requestLevelUp(std::int32_t teamMember, std::int32_t memberPos,
                                    const std::optional<std::string>& uid, const base::Value& consumes)
{
    sendLevelUp(ACTION_LEVELUP_NEW, teamMember, memberPos, uid, consumes);
}

// Keeps the key names of both level-up requests in one place. For example, member 1, position 2
// goes out as teamMember 1 and memberPos 2, under 9 for the chance and under 22 for the level-up
// itself.
void SkillProcessor::sendLevelUp(std::int32_t act, std::int32_t teamMember, std::int32_t memberPos,
                                 const std::optional<std::string>& uid, const base::Value& consumes)
{
    sendWithKeys(act,
                 {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", text(uid)}, {"consumes", consumes}});
}

void SkillProcessor::handleCanjuanNum(std::int32_t act, const base::Value& data)
{
    // The number is read only when a listener is reached. A reply with num 12 calls
    // onCanjuanNum(12); since a reply without num gives 0, the listener cannot tell that case from
    // a real count of 0.
    if (const auto l = reach(listener, act)) l->onCanjuanNum(data["num"].toInt());
}

} // namespace qz::net::client::handlers
