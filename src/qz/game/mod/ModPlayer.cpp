/*
 * Routes the player module's replies, choosing the target by the method called. The player record,
 * the line-up and the training replies are delivered under ClientDataType keys, while the other
 * handled replies go to a manager, the data center itself or the interface. Loading the line-up
 * also starts two further requests, so that handler does more than pass data on. The object holds
 * no state; everything lives behind data().
 */
#include "qz/game/mod/ModPlayer.h"

#include "qz/common/InterfaceLink.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/dataCenter/managers/ICzylDataManager.h"
#include "qz/game/dataCenter/managers/IInfoPopDataManager.h"
#include "qz/game/dataCenter/managers/IPkDataManager.h"
#include "qz/game/dataCenter/managers/IPlayerCreateManager.h"
#include "qz/game/dataCenter/managers/IQianDaoManager.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/dataCenter/managers/IVipDataManager.h"
#include "qz/game/dataCenter/managers/IWarDataManager.h"
#include "qz/game/handlers/UiLink.h"
#include "qz/net/data/account/account.h"
#include "qz/net/data/huodong/cz/CzAllPrizeData.h"
#include "qz/net/data/mail/Prize.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

namespace qz::game::mod {

using dataCenter::ClientDataType;

void ModPlayer::onLoadPlayerRes(const std::shared_ptr<net::data::player::PlayerData>& res)
{
    // The data center takes the record before it is delivered, so receivers of PLAYER_DATA are
    // told only after initPlayerData has run.
    data().initPlayerData(res);
    deliver(ClientDataType::PLAYER_DATA, res);
}

void ModPlayer::onLoadTeamRes(const std::shared_ptr<net::data::player::TeamRes>& res)
{
    trace("loadTeamRes = ", res);
    deliver(ClientDataType::TEAM_RES, res);
    // The line-up's arrival sets off the next loads: the bag is asked for, then the CZYL window's
    // data with the flag false. Both requests follow the delivery, and each further line-up reply
    // repeats them.
    data().bagData->requestOpenBag();
    data().czylData->requestOpenCZYLWindow(false);
}

void ModPlayer::onUpdateStat(const base::Value& update)
{
    // One update feeds two holders, the data center's player state first and the pk manager
    // second; leaving one out would let the two drift apart.
    data().updatePlayerState(update);
    data().pkData->updatePlayerData(update);
}

void ModPlayer::onPlayerRename(const std::shared_ptr<net::data::account::ErrorCode>& result)
{
    data().playerCreateData->onPlayerRename(result);
}

void ModPlayer::onUserData(const base::Value& userData)
{
    // Saved before the null check, so a null reply is stored as well and only the config step is
    // skipped.
    data().saveClintData(ClientDataType::USER_DATA, userData);
    if (userData.isNullish()) return;
    const base::Value config = userData["config"];
    // Reached only with a real config: a reply of {"config": null}, or one without that entry, is
    // saved and goes no further.
    if (!config.isNullish()) handlers::UiLink::current().playerConfig(config);
}

void ModPlayer::onHistoryData(const std::shared_ptr<net::data::player::HistoryRes>& res)
{
    data().warData->onHistoryData(res);
}

void ModPlayer::onHistoryItemUpdate(const std::shared_ptr<net::data::player::HistoryItem>& item)
{
    data().warData->onHistoryItemUpdate(item);
}

void ModPlayer::onEnterGame()
{
    common::InterfaceLink::current().hideLoading();
}

void ModPlayer::onUserChargeResult(const std::shared_ptr<net::data::player::ChargeResult>& result)
{
    data().vipData->onUserChargeResult(result);
}

void ModPlayer::onFirstChargeResult(const std::shared_ptr<net::data::player::FirstChargeRes>& res)
{
    data().vipData->onFirstChargeResult(res);
}

void ModPlayer::onFirstChargeYuanbao(const std::shared_ptr<net::data::player::FirstChargeYuanbaoRes>& res)
{
    data().vipData->onFirstChargeYuanbao(res);
}

void ModPlayer::onTiliRecoverRes(const std::shared_ptr<net::data::player::TiliRecoverRes>& res)
{
    data().infoPopData->onTiliRecoverRes(res);
}

void ModPlayer::onDailyLoginRes(const std::shared_ptr<net::data::player::DailyLoginRes>& res)
{
    data().qiandaoPopData->onQianDaoResult(res);
}

void ModPlayer::onLoginGainRes(const std::shared_ptr<net::data::player::LoginGainRes>& res)
{
    data().qiandaoPopData->onLoginGainRes(res);
}

void ModPlayer::onMediaGiftGainRes(const std::shared_ptr<net::data::mail::Prize>&) {}

// Starting and ending the training answer with the same record type; the key, XIULIAN_OPEN here
// and XIULIAN_RESULT in onRoleChuguanRes, is all that tells receivers which one happened.
void ModPlayer::onOpenBiguanRes(const std::shared_ptr<net::data::player::RoleBiguanRes>& res)
{
    trace("onOpenBiguanRes = ", res);
    deliver(ClientDataType::XIULIAN_OPEN, res);
}

void ModPlayer::onRoleChuguanRes(const std::shared_ptr<net::data::player::RoleBiguanRes>& res)
{
    trace("onRoleChuguanRes = ", res);
    deliver(ClientDataType::XIULIAN_RESULT, res);
}

void ModPlayer::onFuseRes(const std::shared_ptr<net::data::player::FuseRes>& res)
{
    data().roleData->onFuseRes(res);
}

void ModPlayer::onCommentPrizeStatus(const std::shared_ptr<net::data::player::SimpleRes>&) {}

void ModPlayer::onAppstoreCommentPrizeRes(const std::shared_ptr<net::data::huodong::cz::CzAllPrizeData>&) {}

} // namespace qz::game::mod
