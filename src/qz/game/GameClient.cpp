/*
 * Turns the choice of a server into a live, logged-in connection and routes its events. The
 * constructor makes the listeners, the first `init` creates the network client and attaches them
 * to its processors, and later calls keep both and change at most the address. `requestEnterGame`
 * runs `init` before `connect`, because `connect` needs the network client; the login itself waits
 * for `onConnection`. `nineOneZhuXiao` links a deliberate disconnect to `onConnectionLost`, which
 * uses it up to stay silent once.
 */
#include "qz/game/GameClient.h"

#include "base/Error.h"
#include "engine/display/Sprite.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/InterfaceLink.h"
#include "qz/common/LocalParams.h"
#include "qz/common/Services.h"
#include "qz/common/ShellLink.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/INoticeDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/mod/ModAccount.h"
#include "qz/game/mod/ModArena.h"
#include "qz/game/mod/ModBanghui.h"
#include "qz/game/mod/ModBattle.h"
#include "qz/game/mod/ModCaiQuan.h"
#include "qz/game/mod/ModCanBai.h"
#include "qz/game/mod/ModCashShop.h"
#include "qz/game/mod/ModChengJiu.h"
#include "qz/game/mod/ModChiji.h"
#include "qz/game/mod/ModCollect.h"
#include "qz/game/mod/ModContinuousLogin.h"
#include "qz/game/mod/ModCzHuodong.h"
#include "qz/game/mod/ModDie.h"
#include "qz/game/mod/ModEquip.h"
#include "qz/game/mod/ModFight.h"
#include "qz/game/mod/ModFriend.h"
#include "qz/game/mod/ModFudi.h"
#include "qz/game/mod/ModFumo.h"
#include "qz/game/mod/ModItem.h"
#include "qz/game/mod/ModJue.h"
#include "qz/game/mod/ModLTHuodong.h"
#include "qz/game/mod/ModLeiTai.h"
#include "qz/game/mod/ModLevelPrize.h"
#include "qz/game/mod/ModMail.h"
#include "qz/game/mod/ModMessage.h"
#include "qz/game/mod/ModPlayer.h"
#include "qz/game/mod/ModQuest.h"
#include "qz/game/mod/ModRole.h"
#include "qz/game/mod/ModSkill.h"
#include "qz/game/mod/ModSpirit.h"
#include "qz/game/mod/ModTea.h"
#include "qz/game/mod/ModTeam.h"
#include "qz/game/mod/ModTrain.h"
#include "qz/game/mod/ModWorldBoss.h"
#include "qz/game/mod/ModXuyuan.h"
#include "qz/game/mod/ModZhaoCai.h"
#include "qz/game/mod/ModZhidian.h"
#include "qz/idea/fb/FBProcessor.h"
#include "qz/idea/fb/ModFB.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/AccountProcessor.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/client/handlers/BattleProcessor.h"
#include "qz/net/client/handlers/CaiQuanProcessor.h"
#include "qz/net/client/handlers/CanBaiProcessor.h"
#include "qz/net/client/handlers/CashshopProcessor.h"
#include "qz/net/client/handlers/ChengJiuProcessor.h"
#include "qz/net/client/handlers/ChijiProcessor.h"
#include "qz/net/client/handlers/CollectProcessor.h"
#include "qz/net/client/handlers/CzHuodongProcessor.h"
#include "qz/net/client/handlers/DieProcessor.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/client/handlers/FightProcessor.h"
#include "qz/net/client/handlers/FriendProcessor.h"
#include "qz/net/client/handlers/FudiProcessor.h"
#include "qz/net/client/handlers/FumoProcessor.h"
#include "qz/net/client/handlers/ItemProcessor.h"
#include "qz/net/client/handlers/JueProcessor.h"
#include "qz/net/client/handlers/LTHuodongProcessor.h"
#include "qz/net/client/handlers/LeiTaiProcessor.h"
#include "qz/net/client/handlers/LevelPrizeProcessor.h"
#include "qz/net/client/handlers/MailProcessor.h"
#include "qz/net/client/handlers/MessageProcessor.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/net/client/handlers/QuestProcessor.h"
#include "qz/net/client/handlers/RoleProcessor.h"
#include "qz/net/client/handlers/SkillProcessor.h"
#include "qz/net/client/handlers/SpiritProcessor.h"
#include "qz/net/client/handlers/TeaProcessor.h"
#include "qz/net/client/handlers/TeamProcessor.h"
#include "qz/net/client/handlers/TrainProcessor.h"
#include "qz/net/client/handlers/WorldBossProcessor.h"
#include "qz/net/client/handlers/XuyuanProcessor.h"
#include "qz/net/client/handlers/ZhaoCaiProcessor.h"
#include "qz/net/client/handlers/ZhidianProcessor.h"

namespace qz::game {

GameClient& GameClient::inst()
{
    return common::Services::get<GameClient>();
}

GameClient::GameClient()
{
    // Comes before the listeners are made, so a construction that is refused here throws before
    // creating any of them.
    common::Services::admit<GameClient>("Please use GameClient.inst instead!");
// Each table row becomes one assignment, for example `modFudi_ =
// std::make_shared<qz::game::mod::ModFudi>();`. The header only forward-declares these classes, so
// a new row also needs its class's header included in this file.
#define QZ_GAME_MAKE_LISTENER(ns, Class, field, getter, property) field = std::make_shared<qz::ns::Class>();
    QZ_GAME_LISTENERS(QZ_GAME_MAKE_LISTENER)
#undef QZ_GAME_MAKE_LISTENER
}

GameClient::~GameClient() = default;

void GameClient::init(const std::string& host, std::int32_t port)
{
    if (client_) {
        // Entering the same server again leaves the network client untouched; opening the
        // connection is left to `connect`.
        if (client_->host() == host && client_->port() == port) return;
        common::Debug::qzTrace("the game client moves to another server: " + host + ":" + std::to_string(port));
        // The flag is set only when there is a connection to end. Without one, no loss might
        // follow to clear it, and the next genuine loss would pass without a notice. It is set
        // before `disconnect` so that it already holds if the loss is reported during that call.
        if (client_->engaged()) {
            // Ended as a logout ends it: the loss that follows stays silent.
            nineOneZhuXiao = true;
            client_->disconnect();
        }
        // The same QzClient object goes on with the new address, so the wiring below still holds
        // and is not repeated.
        client_->retarget(host, port);
        return;
    }
    client_ = base::make<net::client::QzClient>(host, port);
    client_->setClientListener(sharedAs<GameClient>());
// The row of ModContinuousLogin becomes `client_->modFudi()->loginListener =
// modContinuousLogin_;`, so it shares a processor with ModFudi but fills another property. Two
// rows with the same getter and property would overwrite each other.
#define QZ_GAME_WIRE_LISTENER(ns, Class, field, getter, property) client_->getter()->property = field;
    QZ_GAME_LISTENERS(QZ_GAME_WIRE_LISTENER)
#undef QZ_GAME_WIRE_LISTENER
}

void GameClient::connect()
{
    if (!client_) {
        common::Debug::qzTrace("GameClient.connect: no network client before init");
        return;
    }
    client_->connect();
}

void GameClient::requestEnterGame()
{
    // Host and port are read afresh on each entry, so a server chosen since the last one takes
    // effect here.
    init(common::Constants::Config_ServerIP().value_or(""), common::Constants::Config_ServerPort());
    connect();
    common::InterfaceLink::current().showLoading(10, "");
    // Loading the notices does not wait for `onConnection`.
    const auto& data = handlers::GameHandle::getInstance().data();
    if (data) {
        data->noticeData->loadNotice();
    } else {
        common::Debug::qzTrace("GameClient.requestEnterGame: no data centre to load the notices");
    }
}

void GameClient::onConnection()
{
    common::Debug::qzTrace("connected ", common::Debug::NORMAL_LEVEL);
    // Set before the login and the event, so code that either of them runs already sees the
    // connection as made.
    isConnected = true;
    const std::optional<std::string> account = common::LocalParams::getInstance().readString("account");
    if (client_) {
        // The server id and signature are read now, not when `init` ran, so both must be in place
        // before the connection is made.
        client_->modAccount()->requestLogin(account, common::Constants::Config_ServerID(), _signature, account,
                                            base::Value::object(), common::ShellLink::current().accountSession());
    }
    if (const auto& game = handlers::GameHandle::getInstance().game()) {
        // Tells that the login was sent, not that the server accepted it: no reply is awaited
        // here.
        game->dispatchEventWith(EVENT_GAME_LOGINED);
    } else {
        common::Debug::qzTrace("GameClient.onConnection: no game root to tell of the login");
    }
}

// The argument is ignored; only `nineOneZhuXiao` decides whether the player is told.
void GameClient::onConnectionLost(bool)
{
    common::Debug::qzTrace("onConnectionLost", common::Debug::NORMAL_LEVEL);
    // Stands before the early return so that a silent loss also clears the state.
    isConnected = false;
    // Good for one loss only. This path also leaves the busy indicator alone, so a late loss from
    // the old server does not hide the one `requestEnterGame` shows for the new server.
    if (nineOneZhuXiao) {
        nineOneZhuXiao = false;
        return;
    }
    common::InterfaceLink::current().hideLoading();
    handlers::GameHandle::getInstance().addSystemNotice(CONNECTION_LOST_NOTICE);
}

// Leaves `isConnected` and the busy indicator as they are, and does not disconnect.
void GameClient::onDecodingError(const base::Error& error)
{
    common::Debug::qzTrace("GameClient.onDecodingError: " + common::Debug::cut(error.message()));
}

} // namespace qz::game
