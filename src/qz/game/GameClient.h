#pragma once
// The one object through which the game reaches the game server. It owns the network client
// (QzClient), made for the server the player enters, and one listener per server module; it wires
// each listener to its module's processor, logs in when the connection is made and tells the
// player when the connection is lost. Screens and data managers send their requests through
// `GameClient::inst().client()` and the module's processor getter:
//
//   GameClient::inst().client()->modPlayer()->requestGainLoginGift(day);
//
// A service (qz/common/Services.h), reached as GameClient::inst(); any other construction throws.
// It holds its listeners and its network client for the whole run; the processors hold the
// listeners weakly and the network client holds this client weakly (Q1's ownership).
//
// The listeners are one table, QZ_GAME_LISTENERS below: one row per listener with its class (its
// namespace below qz), the field that holds it, the QzClient getter of its processor and the
// processor's property that takes it (`listener`, or the welfare module's second listener
// `loginListener`). The constructor makes the listeners in the table's order and `init` wires them
// in the same order. The order of the whole table, listed here so that each new row goes in its
// place: ModAccount, ModEquip, ModItem, ModPlayer, ModQuest, ModRole, ModSkill, ModTeam, ModFight,
// ModMessage, ModCollect, ModArena, ModJue, ModMail, ModChiji, ModLevelPrize, ModFudi, ModCanBai,
// ModZhidian, ModFriend, ModBattle, ModCashShop, ModXuyuan, ModZhaoCai, ModCzHuodong,
// ModWorldBoss, ModDie, ModCaiQuan, ModChengJiu, ModSpirit, ModBanghui, ModTea,
// ModContinuousLogin (modFudi, loginListener), ModLTHuodong, ModFB (idea::fb, fbProcessor: made
// and wired before ModTrain), ModTrain, ModFumo, ModLeiTai.
//
// The account service's operations (sign-in, registration, passwords, the server list) are
// members too, in GameClientAccount.cpp: see there for what each sends and what its reply does.
//
// Departure: `init` for another host or port points the network client at it (the first server
// would otherwise stay for the run): a connection still open to the old server is ended silently
// first (as a logout ends it), and the processors, listeners and requests under way stay.
#include "base/Object.h"
#include "qz/net/client/IQzClientListener.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// clang-format off
#define QZ_GAME_LISTENERS(LISTENER)                                                      \
    LISTENER(game::mod, ModAccount, modAccount_, modAccount, listener)                   \
    LISTENER(game::mod, ModEquip, modEquip_, modEquip, listener)                         \
    LISTENER(game::mod, ModItem, modItem_, modItem, listener)                            \
    LISTENER(game::mod, ModPlayer, modPlayer_, modPlayer, listener)                      \
    LISTENER(game::mod, ModQuest, modQuest_, modQuest, listener)                         \
    LISTENER(game::mod, ModRole, modRole_, modRole, listener)                            \
    LISTENER(game::mod, ModSkill, modSkill_, modSkill, listener)                         \
    LISTENER(game::mod, ModTeam, modTeam_, modTeam, listener)                            \
    LISTENER(game::mod, ModFight, modFight_, modFight, listener)                         \
    LISTENER(game::mod, ModMessage, modMessage_, modMessage, listener)                   \
    LISTENER(game::mod, ModCollect, modCollect_, modCollect, listener)                   \
    LISTENER(game::mod, ModArena, modArena_, modArena, listener)                         \
    LISTENER(game::mod, ModJue, modJue_, modJue, listener)                               \
    LISTENER(game::mod, ModMail, modMail_, modMail, listener)                            \
    LISTENER(game::mod, ModChiji, modChiji_, modChiji, listener)                         \
    LISTENER(game::mod, ModLevelPrize, modLevelPrize_, modLevelPrize, listener)          \
    LISTENER(game::mod, ModFudi, modFudi_, modFudi, listener)                            \
    LISTENER(game::mod, ModCanBai, modCanBai_, modCanBai, listener)                      \
    LISTENER(game::mod, ModZhidian, modZhidian_, modZhidian, listener)                   \
    LISTENER(game::mod, ModFriend, modFriend_, modFriend, listener)                      \
    LISTENER(game::mod, ModBattle, modBattle_, modBattle, listener)                      \
    LISTENER(game::mod, ModCashShop, modCashShop_, modCashShop, listener)                \
    LISTENER(game::mod, ModXuyuan, modXuyuan_, modXuyuan, listener)                      \
    LISTENER(game::mod, ModZhaoCai, modZhaoCai_, modZhaocai, listener)                   \
    LISTENER(game::mod, ModCzHuodong, modCzHuodong_, modCZHuoDong, listener)             \
    LISTENER(game::mod, ModWorldBoss, modWorldBoss_, modWorldBoss, listener)             \
    LISTENER(game::mod, ModDie, modDie_, ModDie, listener)                               \
    LISTENER(game::mod, ModCaiQuan, modCaiQuan_, modCaiquan, listener)                   \
    LISTENER(game::mod, ModChengJiu, modChengJiu_, modChengJiu, listener)                \
    LISTENER(game::mod, ModSpirit, modSpirit_, modSpirit, listener)                      \
    LISTENER(game::mod, ModBanghui, modBanghui_, modBanghui, listener)                   \
    LISTENER(game::mod, ModTea, modTea_, modTea, listener)                               \
    LISTENER(game::mod, ModContinuousLogin, modContinuousLogin_, modFudi, loginListener) \
    LISTENER(game::mod, ModLTHuodong, modLTHuodong_, modLTHuodong, listener)             \
    LISTENER(idea::fb, ModFB, modFB_, fbProcessor, listener)                             \
    LISTENER(game::mod, ModTrain, modTrain_, modTrain, listener)                         \
    LISTENER(game::mod, ModFumo, modFumo_, modFumo, listener)                            \
    LISTENER(game::mod, ModLeiTai, modLeiTai_, modLeiTai, listener)
// clang-format on

#define QZ_GAME_DECLARE_LISTENER(ns, Class, field, getter, property)                                                   \
    namespace qz::ns {                                                                                                 \
    class Class;                                                                                                       \
    }
QZ_GAME_LISTENERS(QZ_GAME_DECLARE_LISTENER)
#undef QZ_GAME_DECLARE_LISTENER

namespace platform {
class URLLoader;
}
namespace qz::net::client {
class QzClient;
}

namespace qz::game {

class GameClient final : public base::Object, public net::client::IQzClientListener {
public:
    // Dispatched on the game's root sprite once the login request is sent; the root container takes
    // the welcome screen away on it.
    static constexpr const char* EVENT_GAME_LOGINED = "eventGameLogined";
    // What a lost connection that nobody asked for tells the player.
    static constexpr const char* CONNECTION_LOST_NOTICE = "网络连接失败！";

    static GameClient& inst();

    // Makes the listeners, in the table's order; no network client yet.
    GameClient();
    ~GameClient() override;

    // Makes the network client for host:port, makes this client its listener and wires every
    // listener to its processor. Later calls with the same address change nothing; another
    // address retargets the network client (see the departure above).
    void init(const std::string& host, std::int32_t port);
    // The network client; null before init.
    const std::shared_ptr<net::client::QzClient>& client() const { return client_; }

    // Sends the module-2 login (the account name read from the local parameters, the chosen
    // server's id, the signature, the account name again as promotion, an empty extra object and
    // the account session), then dispatches EVENT_GAME_LOGINED on the game's root sprite.
    void onConnection() override;
    // Does nothing.
    void requestConnectAndLogin() {}
    // Starts the network client for the chosen server (Constants' host and port), connects, shows
    // the busy indicator and starts loading the notices.
    void requestEnterGame();
    // Silent after a logout (which sets nineOneZhuXiao, cleared here); otherwise hides the busy
    // indicator and shows CONNECTION_LOST_NOTICE.
    void onConnectionLost(bool flag = false) override;
    // Traced, nothing more.
    void onDecodingError(const base::Error& error) override;
    // Connects the network client; before init only traced.
    void connect();

    bool isConnected = false;
    // Whether the connection-lost pop-up may rebuild and reconnect by itself.
    bool isAutoConnected = true;
    // The account service's signature (or a channel's login token), sent with the login. A secret.
    std::optional<std::string> _signature;
    // Set by a logout just before it disconnects, so that the loss that follows stays silent.
    bool nineOneZhuXiao = false;

    // The account service (GameClientAccount.cpp). Each is one form POST; what follows comes with
    // its reply. Forms and the replies of a sign-in are never traced.
    //
    // Signs in: the fields "param1", "param2", ... hold the arguments in order.
    void requestLogin(std::vector<std::string> params = {});
    // Signs in with a user name and password (the socket and the test platforms' form).
    void requestLogin1(const std::string& username, const std::string& password);
    // Registers an account; a success remembers the name and password and signs in.
    void requestCreateAccount(const std::string& account, const std::string& password, const std::string& mobile);
    void requestChangePass(const std::string& account, const std::string& oldPass, const std::string& newPass);
    // Asks the account web site to mail a new password.
    void forgetAccount(const std::string& username);
    // Asks for the server list and hands it to the login page.
    void requestChannelList(const std::optional<std::string>& openid);
    // Records the server entered last (`serverId`: the entry's number in the list).
    void requestWriteRecentChannel(const std::string& serverId, const std::optional<std::string>& openid);
    // The two channel logins that bring their own token.
    void onLoginByPP(const std::string& account, const std::string& token);
    void onLoginBy360(const std::string& account, const std::string& token);
    // Requests to the account service whose reply has not been handled yet.
    std::size_t accountRequestsInFlight() const { return accountRequests_.size(); }

    // The listener of class L (a class of the table).
    template <class L>
    const std::shared_ptr<L>& listenerOf() const
    {
#define QZ_GAME_LISTENER_OF(ns, Class, field, getter, property)                                                        \
    if constexpr (std::is_same_v<L, qz::ns::Class>) {                                                                  \
        return field;                                                                                                  \
    } else
        QZ_GAME_LISTENERS(QZ_GAME_LISTENER_OF)
#undef QZ_GAME_LISTENER_OF
        {
            static_assert(!std::is_same_v<L, L>, "not a listener of the game client");
        }
    }

private:
    using AccountReply = std::function<void(const std::string& text)>;
    using AccountFailure = std::function<void()>;
    // The one form POST of the account service: see GameClientAccount.cpp.
    void postAccountForm(const char* what, const std::optional<std::string>& url,
                         const std::vector<std::pair<std::string, std::string>>& form, AccountReply onReply,
                         AccountFailure onFailure);

    std::shared_ptr<net::client::QzClient> client_;
    // Each account request's loader, held until its reply or failure has been handled.
    std::vector<std::shared_ptr<platform::URLLoader>> accountRequests_;
#define QZ_GAME_LISTENER_FIELD(ns, Class, field, getter, property) std::shared_ptr<qz::ns::Class> field;
    QZ_GAME_LISTENERS(QZ_GAME_LISTENER_FIELD)
#undef QZ_GAME_LISTENER_FIELD
};

} // namespace qz::game
