/*
 * Takes a player from the login reply into the game. The login reply first updates the shell's
 * state, the switches and the token, and then its result code chooses between entering the game,
 * an error notice and character creation. Creation ends in onCreatePlayerResult, which sends the
 * enter-game request but, unlike the login, no user-data query. Requests go out through the game
 * client's network client, while ids and creation state live in the data centre.
 */
#include "qz/game/mod/ModAccount.h"

#include "base/Error.h"
#include "qz/common/Debug.h"
#include "qz/common/InterfaceLink.h"
#include "qz/common/LocalParams.h"
#include "qz/common/ShellLink.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IPlayerCreateManager.h"
#include "qz/game/dataCenter/managers/IQianDaoManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/AccountProcessor.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/net/data/account/account.h"

namespace qz::game::mod {

using net::client::handlers::AccountProcessor;

namespace {

// The player module's processor of the game client, whose network client brought the reply at
// hand; a reply from elsewhere before the game client made one throws (caught and traced with it).
net::client::handlers::PlayerProcessor& players()
{
    const auto& client = GameClient::inst().client();
    if (!client) throw base::Error("the game client has no network client to send the next request");
    return *client->modPlayer();
}

} // namespace

void ModAccount::onVersion(std::int32_t version)
{
    common::Debug::qzTrace("version = " + std::to_string(version), common::Debug::NORMAL_LEVEL);
}

void ModAccount::onLoginResult(const std::shared_ptr<net::data::account::LoginRes>& result)
{
    trace("login = ", result);
    // The trace takes a null record, so a null reply is still logged before it is dropped here.
    if (!result) return;
    common::ShellLink& shell = common::ShellLink::current();
    if (result->popNotice != 0) shell.setIspopNotice(true);
    // A missing or falsy setting skips both the switches and the local parameter, which then keeps
    // its earlier value.
    if (!result->setting.isNullish() && result->setting.toBool()) {
        checkSwitch(result->setting);
        if (shell.unZipMode()) {
            // Comes after checkSwitch so that the number written, 1 or 0, already reflects the
            // switches this reply turned on.
            common::LocalParams::getInstance().writeInt("appstoreZip",
                                                        common::SwitchConfig::values().appstoreZip ? 1 : 0, true);
        }
    }
    // An empty token keeps the one held.
    if (result->token && !result->token->empty()) shell.setGameToken(result->token);

    handlers::GameHandle& handle = handlers::GameHandle::getInstance();
    switch (result->result) {
    case AccountProcessor::CONST_LOGIN_OK: {
        // Without a root only the page switch is skipped; the requests and the ids below still go
        // ahead.
        if (const auto& ui = handle.ui()) {
            ui->swapPage("01");
        } else {
            common::Debug::qzTrace("ModAccount: no interface root to show the home page");
        }
        // players() throws when there is no network client, so the ids below are written only
        // after both requests were made.
        players().requestEnterGame();
        players().requestUserDataQuery();
        dataCenter::DataCenter& centre = data();
        centre.serverId = LOGIN_SERVER_ID;
        centre.playerId = result->player_id;
        centre.qiandaoPopData->openNoticePopWindow(false);
        break;
    }
    case AccountProcessor::CONST_LOGIN_ERROR: handle.addSystemNotice(result->err_msg.value_or("")); break;
    case AccountProcessor::CONST_LOGIN_CREATE_PLAYER:
        // The id is stored before the creation view opens. The server id is not written on this
        // path.
        data().playerId = result->player_id;
        data().playerCreateData->showCreatePlayerView();
        break;
    // Other codes show nothing, but the token and switches taken above stay in force.
    default: break;
    }
}

void ModAccount::onRandomName(const std::string& name)
{
    data().playerCreateData->onRandomName(name);
    _createName = name;
}

void ModAccount::onCreatePlayerResult(const std::shared_ptr<net::data::account::ErrorCode>& result)
{
    trace("createplayer ", result);
    if (!result) return;
    if (result->result == AccountProcessor::CONST_CREATE_OK) {
        // No page is switched here, unlike after a successful login; the creation manager is told
        // once the request is made.
        players().requestEnterGame();
        data().playerCreateData->onCreatePlayerSuccess();
    } else {
        handlers::GameHandle::getInstance().addSystemNotice(result->err_msg.value_or(""));
    }
    common::InterfaceLink::current().hideLoading();
}

void ModAccount::onCreateAccountResult(const std::shared_ptr<net::data::account::ErrorCode>& result)
{
    trace("createplayer ", result);
}

void ModAccount::onChangePassResult(const std::shared_ptr<net::data::account::ErrorCode>& result)
{
    trace("createplayer ", result);
}

void ModAccount::checkSwitch(const base::Value& setting)
{
    common::SwitchConfig::checkSwitch(setting);
}

} // namespace qz::game::mod
