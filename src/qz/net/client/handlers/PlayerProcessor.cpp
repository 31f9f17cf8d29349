/*
 * Sends the player's account requests and delivers their replies along two paths. Most replies are
 * decoded into a record and go straight to a listener callback; the others arrive as raw values in
 * handlers of this class, which decode them, forward them untouched or drop them. The listener is
 * held weakly and looked up for each handled reply, so it may come and go while the processor
 * lives. The processor keeps no player data of its own.
 */
#include "qz/net/client/handlers/PlayerProcessor.h"

#include "base/Error.h"
#include "qz/common/Debug.h"
#include "qz/common/ShellLink.h"
#include "qz/common/SwitchConfig.h"
#include "qz/net/client/IBaseClientListener.h"
#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IPlayerListener.h"
#include "qz/net/data/account/account.h"
#include "qz/net/data/huodong/cz/CzAllPrizeData.h"
#include "qz/net/data/mail/Prize.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

namespace qz::net::client::handlers {

using data::account::ErrorCode;
using listeners::IPlayerListener;
using namespace data::player;

PlayerProcessor::PlayerProcessor() : AbstractProcessor(ModuleCodes::MOD_PLAYER) {}

void PlayerProcessor::onInit()
{
    registerRecord<PlayerData>(ACT_LOAD_PLAYER, &PlayerProcessor::listener, &IPlayerListener::onLoadPlayerRes);
    // Bound to a handler rather than as a record because a failed decoding has to be reported as
    // well as delivered.
    registerAction(ACT_LOAD_TEAM, &PlayerProcessor::handleLoadTeam);
    registerAction(ACT_ENTER_GAME, &PlayerProcessor::handleEnterGame);
    // The payload stays a raw value up to the listener, which must pick out the stats itself.
    registerAction(ACT_UPDATE_STAT, &PlayerProcessor::handleUpdateStat);
    registerRecord<ErrorCode>(ACT_PLAYER_RENAME, &PlayerProcessor::listener, &IPlayerListener::onPlayerRename);
    registerAction(ACT_USER_DATA_QUERY, &PlayerProcessor::handleUserDataQuery);
    registerAction(ACT_USER_DATA_SAVE, &PlayerProcessor::handleUserDataSave);
    registerRecord<HistoryRes>(ACT_USER_HISTORY_QUERY, &PlayerProcessor::listener, &IPlayerListener::onHistoryData);
    registerRecord<HistoryItem>(ACT_USER_HISTORY_UPDATE, &PlayerProcessor::listener,
                                &IPlayerListener::onHistoryItemUpdate);
    registerRecord<ChargeResult>(ACT_USER_CHARGE_RESULT, &PlayerProcessor::listener,
                                 &IPlayerListener::onUserChargeResult);
    registerRecord<FirstChargeRes>(ACT_FIRST_CHARGE_QUERY, &PlayerProcessor::listener,
                                   &IPlayerListener::onFirstChargeResult);
    registerRecord<FirstChargeYuanbaoRes>(ACT_FIRST_CHARGE_YUANBAO, &PlayerProcessor::listener,
                                          &IPlayerListener::onFirstChargeYuanbao);
    registerRecord<TiliRecoverRes>(ACT_TILI_RECOVER_QUERY, &PlayerProcessor::listener,
                                   &IPlayerListener::onTiliRecoverRes);
    registerRecord<DailyLoginRes>(ACT_DAILY_LOGIN, &PlayerProcessor::listener, &IPlayerListener::onDailyLoginRes);
    registerRecord<LoginGainRes>(ACT_GAIN_LOGIN, &PlayerProcessor::listener, &IPlayerListener::onLoginGainRes);
    registerRecord<data::mail::Prize>(ACT_GAIN_MEDIA_GIFT, &PlayerProcessor::listener,
                                      &IPlayerListener::onMediaGiftGainRes);
    // Opening the training and ending it answer with the same record type, so only the callback
    // tells the listener which of the two happened.
    registerRecord<RoleBiguanRes>(ACT_OPEN_BIGUAN, &PlayerProcessor::listener, &IPlayerListener::onOpenBiguanRes);
    registerRecord<RoleBiguanRes>(ACT_CHUGUAN, &PlayerProcessor::listener, &IPlayerListener::onRoleChuguanRes);
    registerRecord<FuseRes>(ACT_FUSE, &PlayerProcessor::listener, &IPlayerListener::onFuseRes);
}

void PlayerProcessor::requestLoadPlayer(std::int32_t sid, std::int32_t pid)
{
    sendWithKeys(ACT_LOAD_PLAYER, {{"sid", sid}, {"pid", pid}});
}

void PlayerProcessor::requestLoadTeam(std::int32_t sid, std::int32_t pid)
{
    sendWithKeys(ACT_LOAD_TEAM, {{"sid", sid}, {"pid", pid}});
}

void PlayerProcessor::requestEnterGame()
{
    sendWithKeys(ACT_ENTER_GAME, {});
}

void PlayerProcessor::requestPlayerRename(const std::optional<std::string>& name)
{
    sendWithKeys(ACT_PLAYER_RENAME, {{"name", text(name)}});
}

void PlayerProcessor::requestUserDataQuery()
{
    sendWithKeys(ACT_USER_DATA_QUERY, {});
}

void PlayerProcessor::requestUserDataSave(const base::Value& data)
{
    // The object is the payload itself, not wrapped under a key as in the other requests, so its
    // own keys become the top-level keys of the message.
    sendRequest(ACT_USER_DATA_SAVE, data);
}

void PlayerProcessor::requestQueryHistory(std::int32_t action)
{
    sendWithKeys(ACT_USER_HISTORY_QUERY, {{"action", action}});
}

void PlayerProcessor::requestUserChargeResult()
{
    // The serial is read at the moment of the call, not passed in. The request therefore asks
    // about whichever payment the shell link holds then, and a caller has to wait until that
    // payment's serial is in place.
    sendWithKeys(ACT_USER_CHARGE_RESULT, {{"cooOrderSerial", text(common::ShellLink::current().cooOrderSerial())}});
}

void PlayerProcessor::requestFirstChargeYuanbao()
{
    sendWithKeys(ACT_FIRST_CHARGE_YUANBAO, {});
}

void PlayerProcessor::requestFirstChargeLibao()
{
    sendWithKeys(ACT_FIRST_CHARGE_LIBAO, {});
}

void PlayerProcessor::requestTiliRecoverQuery()
{
    sendWithKeys(ACT_TILI_RECOVER_QUERY, {});
}

void PlayerProcessor::requestGainLoginGift(std::int32_t day)
{
    sendWithKeys(ACT_DAILY_LOGIN, {{"day", day}});
}

void PlayerProcessor::requestFuse(std::int32_t targetId, std::int32_t chuanchengId, const base::Value& consumedSkills,
                                  const base::Value& consumedEquips, const base::Value& consumedTuoBens)
{
    // The object is built by hand because one key is conditional. Skills and equips are inserted
    // as given, without the replacement of null that the seals get below.
    const base::Value request = base::Value::object({
        {"targetId", targetId},
        {"chuanchengId", chuanchengId},
        {"consumedSkills", consumedSkills},
        {"consumedEquips", consumedEquips},
    });
    // With the switch off the key is left out entirely, even if the caller passed seals. With it
    // on the key is always present: a null argument becomes an empty array, so a fusion without
    // seals sends five keys instead of four.
    if (common::SwitchConfig::values().openSkillXL)
        request.set("consumedTuoBens", consumedTuoBens.isNullish() ? base::Value::array() : consumedTuoBens);
    sendRequest(ACT_FUSE, request);
}

void PlayerProcessor::requestOpenBiguan()
{
    sendWithKeys(ACT_OPEN_BIGUAN, {});
}

void PlayerProcessor::requestRoleBiguan(std::int32_t roleId)
{
    sendWithKeys(ACT_START_BIGUAN, {{"roleId", roleId}});
}

void PlayerProcessor::requestRoleChuguan()
{
    sendWithKeys(ACT_CHUGUAN, {});
}

void PlayerProcessor::requestGainCommentPrize()
{
    sendWithKeys(ACT_APPSTORE_COMMENT_PRIZE, {});
}

void PlayerProcessor::handleLoadTeam(std::int32_t act, const base::Value& data)
{
    // The record is created before decoding, so the listener gets an object even after a failure.
    // It may then be only partly filled, and the callback itself carries no sign of that.
    auto res = base::make<TeamRes>();
    // Reporting comes first, so the client's listener knows of the failure before the team screen
    // acts on the record. Returning here instead would leave the team listener without an answer.
    if (!res->fromObject(data)) reportDecodingError(act);
    if (const auto l = reach(listener, act)) l->onLoadTeamRes(res);
}

void PlayerProcessor::handleEnterGame(std::int32_t act, const base::Value&)
{
    // The payload is ignored: the arrival of the reply is the whole message, and the callback
    // takes no result code.
    if (const auto l = reach(listener, act)) l->onEnterGame();
}

void PlayerProcessor::handleUpdateStat(std::int32_t act, const base::Value& data)
{
    if (const auto l = reach(listener, act)) l->onUpdateStat(data);
}

void PlayerProcessor::handleUserDataQuery(std::int32_t act, const base::Value& data)
{
    if (const auto l = reach(listener, act)) l->onUserData(data);
}

// The empty body is deliberate in effect: being registered, the action counts as known, whereas a
// reply without a handler is traced as an unknown action.
void PlayerProcessor::handleUserDataSave(std::int32_t, const base::Value&) {}

void PlayerProcessor::reportDecodingError(std::int32_t act) const
{
    // The error passed on is blank and names neither module nor action. Returning at once keeps
    // the trace below for the case where nobody else hears of the failure.
    if (const auto owner = baseListener()) {
        owner->onDecodingError(base::Error());
        return;
    }
    // A team reply, action 2 of module 3, gives "Decoding error mod = 3, act = 2, and no client
    // listener to tell".
    common::Debug::qzTrace("Decoding error mod = " + std::to_string(moduleId()) + ", act = " + std::to_string(act) +
                           ", and no client listener to tell");
}

} // namespace qz::net::client::handlers
