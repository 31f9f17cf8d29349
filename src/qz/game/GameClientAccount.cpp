// The game client's account service: sign-in, registration, password change and reset, the server
// list and the server entered last. Each operation is one form POST to the account service
// (Constants' addresses), its reply read as text; the reply decides what the player sees next: a
// system notice, the server list on the login page, or the next request.
//
// The session ("openid") and the signature ("sig") of a login go to the shell (ShellLink), the raw
// reply of a login to `_signature`; the remembered password to the protected credential storage,
// never the local parameters. Forms and the replies of a sign-in hold passwords, sessions and
// tokens: neither is ever traced.
//
// Departures, where the service's answer would otherwise be misread:
// - a code that is missing or no number is no answer: registration "注册失败~", password change
//   "修改失败~", reset "该帐号还没有绑定邮箱~", a login without `err` "登陆失败~" (and no server list);
// - a reply that is not the JSON object expected ends like a failed transfer (its text, then the
//   busy indicator hidden) instead of leaving the indicator to its time-out;
// - a failed password change shows "修改失败~"; a failed record of the last server is traced;
// - `requestLogin1`'s reply with a code of its own but no `msg` shows the login text;
// - a sign-in through `requestLogin` that fails, whatever the reason, tells the interface
//   (UiLink::loginRefused), so that a channel's sign-in can be reopened by a touch.
#include "qz/game/GameClient.h"

#include "base/Callback.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/Loop.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLRequestMethod.h"
#include "platform/net/URLVariables.h"
#include "qz/common/Constants.h"
#include "qz/common/CredentialLink.h"
#include "qz/common/Debug.h"
#include "qz/common/InterfaceLink.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/common/ShellLink.h"
#include "qz/game/AccountReplies.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/INoticeDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiLink.h"
#include "qz/game/handlers/UiRoot.h"

#include <algorithm>

namespace qz::game {

namespace {

using common::ShellLink;
namespace replies = qz::game::account;

// The texts of a transfer that failed.
constexpr const char* LOGIN_UNREACHABLE = "无法连接登陆服务器~";
constexpr const char* LIST_UNREACHABLE = "请求服务器列表失败~";
constexpr const char* REGISTER_FAILED = "注册失败~";
constexpr const char* CHANGE_FAILED = "修改失败~";

void notice(const std::string& text)
{
    handlers::GameHandle::getInstance().addSystemNotice(text);
}

void showLoading(std::int32_t period)
{
    common::InterfaceLink::current().showLoading(period, "");
}

void hideLoading()
{
    common::InterfaceLink::current().hideLoading();
}

// A failed transfer, or a reply that cannot be read: the text, then the indicator hidden.
void unreachable(const char* text)
{
    notice(text);
    hideLoading();
}

// A sign-in the service refused or that did not reach it: as unreachable, then the login page may
// reopen the channel's sign-in.
void refused(const char* text)
{
    unreachable(text);
    handlers::UiLink::current().loginRefused();
}

std::int32_t platformFlag()
{
    return ShellLink::current().platformFlag();
}

// "result = " and the code, or "none" for a reply that holds none.
void traceResult(std::optional<std::int32_t> code)
{
    common::Debug::qzTrace("result = " + (code ? std::to_string(*code) : std::string("none")),
                           common::Debug::NORMAL_LEVEL);
}

// A field holding an account session, as the form writes it: none as "null".
std::string sessionField(const std::optional<std::string>& openid)
{
    return openid.value_or("null");
}

void rememberAccount(const std::string& account)
{
    common::LocalParams::getInstance().writeString(common::LocalParamStore::PARAM_ACCOUNT, account, true);
}

} // namespace

// The form is posted as "application/x-www-form-urlencoded" and the reply read as text. The loader
// stays in accountRequests_ until its reply or failure has been handled, and the handlers hold
// this client weakly. No address (the account web site's base not known yet) fails on the next
// loop turn, as a transfer that could not be made.
void GameClient::postAccountForm(const char* what, const std::optional<std::string>& url,
                                 const std::vector<std::pair<std::string, std::string>>& form, AccountReply onReply,
                                 AccountFailure onFailure)
{
    const auto failed = [what, onFailure] {
        common::Debug::qzTrace(std::string("the account service's ") + what + " failed");
        onFailure();
    };
    if (!url) {
        std::weak_ptr<GameClient> self = sharedAs<GameClient>();
        platform::Loop::instance().post([self, failed] {
            if (self.lock()) failed();
        });
        return;
    }
    platform::URLRequest request(*url);
    request.setMethod(platform::URLRequestMethod::POST);
    auto variables = base::make<platform::URLVariables>();
    for (const auto& [name, value] : form) variables->add(name, value);
    request.setData(base::Value(variables));
    request.setMaxBodyBytes(replies::kMaxReplyBytes);

    auto loader = base::make<platform::URLLoader>();
    platform::URLLoader* raw = loader.get();
    // Takes the loader out of the list (kept alive for the length of the handling) and runs `then`.
    auto settle = [this, raw](auto then) {
        const auto it = std::find_if(accountRequests_.begin(), accountRequests_.end(),
                                     [raw](const auto& held) { return held.get() == raw; });
        if (it == accountRequests_.end()) return;
        const std::shared_ptr<platform::URLLoader> held = *it;
        accountRequests_.erase(it);
        then(*held);
    };
    loader->addEventListener(platform::Event::COMPLETE,
                             base::Callback<void(platform::Event&)>(this, [settle, onReply](platform::Event&) {
                                 settle([&](platform::URLLoader& done) {
                                     const base::Value& data = done.data();
                                     onReply(data.isString() ? data.asString() : data.toString());
                                 });
                             }));
    const base::Callback<void(platform::Event&)> failure(
        this, [settle, failed](platform::Event&) { settle([&](platform::URLLoader&) { failed(); }); });
    loader->addEventListener(platform::IOErrorEvent::IO_ERROR, failure);
    loader->addEventListener(platform::SecurityErrorEvent::SECURITY_ERROR, failure);
    accountRequests_.push_back(loader);
    loader->load(request);
}

void GameClient::requestLogin(std::vector<std::string> params)
{
    std::vector<std::pair<std::string, std::string>> form;
    for (std::size_t i = 0; i < params.size(); ++i) {
        form.emplace_back("param" + std::to_string(i + 1), std::move(params[i]));
    }
    postAccountForm(
        "auth.php", common::Constants::config_authUrl(), form,
        [this](const std::string& text) {
            _signature = text;
            auto reply = replies::readLoginReply(text);
            if (!reply) return refused(LOGIN_UNREACHABLE);
            ShellLink& shell = ShellLink::current();
            shell.setAccountSession(reply->openid);
            if (platformFlag() == ShellLink::PLATFORM_360 || platformFlag() == ShellLink::PLATFORM_360_2) {
                reply->object.set("qihooUserId", reply->object["snsid"]);
                reply->object.set("accessToken", reply->object["token"]);
                shell.setPlatformData(reply->object);
            }
            hideLoading();
            if (reply->code == 0) {
                requestChannelList(reply->openid);
            } else {
                notice(replies::loginText(reply->code));
                handlers::UiLink::current().loginRefused();
            }
        },
        [] { refused(LOGIN_UNREACHABLE); });
    showLoading(20);
}

void GameClient::requestLogin1(const std::string& username, const std::string& password)
{
    const std::vector<std::pair<std::string, std::string>> form =
        platformFlag() == ShellLink::PLATFORM_360
            ? std::vector<std::pair<std::string, std::string>>{{"level", username},
                                                               {"server_id", ""},
                                                               {"code", password}}
            : std::vector<std::pair<std::string, std::string>>{
                  {"account", username}, {"server_id", ""}, {"password", password}};
    postAccountForm(
        "auth.php", common::Constants::config_authUrl(), form,
        [this, username](const std::string& text) {
            _signature = text;
            if (platformFlag() == ShellLink::PLATFORM_SV) {
                // A plain text: the login token, or a code.
                if (replies::isLoginToken(text)) return requestChannelList(username);
                hideLoading();
                return notice(replies::loginText(replies::codeOfText(text)));
            }
            const auto reply = replies::readLoginReply(text);
            if (!reply) return unreachable(LOGIN_UNREACHABLE);
            hideLoading();
            if (reply->err.isNullish()) return;
            if (reply->code == 0) {
                ShellLink& shell = ShellLink::current();
                shell.setAccountSession(reply->openid);
                shell.setSig(reply->sig);
                return requestChannelList(shell.accountSession());
            }
            if (reply->code >= 2 && reply->code <= 5) return notice(replies::loginText(reply->code));
            const auto msg = replies::textOf(reply->object["msg"]);
            notice(msg ? *msg : replies::loginText(std::nullopt));
        },
        [] { unreachable(LOGIN_UNREACHABLE); });
    showLoading(20);
}

void GameClient::requestCreateAccount(const std::string& account, const std::string& password,
                                      const std::string& mobile)
{
    postAccountForm(
        "reg.php", common::Constants::config_regUrl(),
        {{"account_name", account},
         {"account_pass", password},
         {"channel", ShellLink::current().cid()},
         {"mobile", mobile}},
        [this, account, password](const std::string& text) {
            const auto code = replies::codeOfText(text);
            traceResult(code);
            switch (code.value_or(-1)) {
            case 0:
                rememberAccount(account);
                common::CredentialLink::current().setItem(common::LocalParamStore::PARAM_PASSWORD, password);
                requestLogin({account, password});
                showLoading(20);
                return;
            case 1: notice("账号已经存在"); break;
            case 2: notice("db 错误"); break;
            case 5: notice("参数错误"); break;
            default: notice(REGISTER_FAILED); break;
            }
            hideLoading();
        },
        [] { unreachable(REGISTER_FAILED); });
}

void GameClient::requestChangePass(const std::string& account, const std::string& oldPass, const std::string& newPass)
{
    postAccountForm(
        "change_pass.php", common::Constants::config_changePassUrl(),
        {{"account_name", account}, {"old_pass", oldPass}, {"new_pass", newPass}},
        [](const std::string& text) {
            const auto code = replies::codeOfText(text);
            traceResult(code);
            if (code == 0) {
                if (const auto& ui = handlers::GameHandle::getInstance().ui()) {
                    ui->swapPage("0108");
                } else {
                    common::Debug::qzTrace("GameClient.requestChangePass: no interface root to show the settings");
                }
            } else if (code >= 2 && code <= 5) {
                notice(replies::loginText(code));
            } else {
                notice(CHANGE_FAILED);
            }
            hideLoading();
        },
        [] { unreachable(CHANGE_FAILED); });
}

void GameClient::forgetAccount(const std::string& username)
{
    postAccountForm(
        "account/resetPassword.php", common::Constants::forget_accountUrl(), {{"username", username}},
        [this](const std::string& text) {
            _signature = text;
            const auto reply = replies::readResetReply(text);
            if (!reply) return unreachable(LOGIN_UNREACHABLE);
            hideLoading();
            switch (reply->status.value_or(-1)) {
            case 0: return notice("系统已经向你绑定的游戏发去邮件");
            case 1: return notice("账户已存在");
            case 2: return notice("数据库错误");
            case 3: return notice("密码错误");
            case 4: return notice("账号不存在");
            case 5: return notice("参数错误");
            case 6: return notice("邮箱已存在");
            default: return notice("该帐号还没有绑定邮箱~");
            }
        },
        [] { unreachable(LOGIN_UNREACHABLE); });
    showLoading(20);
}

void GameClient::requestChannelList(const std::optional<std::string>& openid)
{
    showLoading(10);
    const std::vector<std::pair<std::string, std::string>> form =
        platformFlag() == ShellLink::PLATFORM_SV
            ? std::vector<std::pair<std::string, std::string>>{{"account_name", sessionField(openid)},
                                                               {"platform", "android"},
                                                               {"game_id", "1"}}
            : std::vector<std::pair<std::string, std::string>>{{"openid", sessionField(openid)}};
    postAccountForm(
        "server_status2.php", common::Constants::Channel_Url(), form,
        [](const std::string& text) {
            const auto list = replies::readServerList(text);
            if (!list) return unreachable(LIST_UNREACHABLE);
            handlers::UiLink& ui = handlers::UiLink::current();
            if (!list->adinfo.isUndefined())
                ui.openPopUp(handlers::PopUps::ADPopWindow, base::Value::array({list->adinfo}));
            // The server-list page hides the indicator once it is built.
            if (!ui.showChanelView(list->reply)) return;
            common::Debug::qzTrace("result = " + common::Debug::cut(text), common::Debug::NORMAL_LEVEL);
            if (const auto& data = handlers::GameHandle::getInstance().data()) {
                data->noticeData->loadGongGao();
            } else {
                common::Debug::qzTrace("GameClient.requestChannelList: no data centre to load the announcements");
            }
        },
        [] { unreachable(LIST_UNREACHABLE); });
}

void GameClient::requestWriteRecentChannel(const std::string& serverId, const std::optional<std::string>& openid)
{
    const char* who = platformFlag() == ShellLink::PLATFORM_SV ? "account_name" : "openid";
    postAccountForm(
        "recent_login.php", common::Constants::Recent_login_Url(),
        {{who, sessionField(openid)}, {"server_id", serverId}},
        [](const std::string& text) { traceResult(replies::codeOfText(text)); }, [] {});
}

void GameClient::onLoginByPP(const std::string& account, const std::string& token)
{
    _signature = token;
    rememberAccount(account);
    if (replies::isLoginToken(token)) return requestChannelList(account);
    hideLoading();
    notice(replies::loginText(replies::codeOfText(token)));
}

void GameClient::onLoginBy360(const std::string& account, const std::string&)
{
    hideLoading();
    requestChannelList(account);
}

} // namespace qz::game
