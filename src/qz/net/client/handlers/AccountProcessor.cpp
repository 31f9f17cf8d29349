#include "qz/net/client/handlers/AccountProcessor.h"

#include "qz/common/ShellLink.h"
#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IAccountListener.h"
#include "qz/net/data/account/account.h"

namespace qz::net::client::handlers {

using data::account::ErrorCode;
using data::account::LoginRes;
using listeners::IAccountListener;

AccountProcessor::AccountProcessor() : AbstractProcessor(ModuleCodes::MOD_ACCOUNT) {}

void AccountProcessor::onInit()
{
    registerAction(ACT_VERSION, &AccountProcessor::handleVersion);
    registerRecord<LoginRes>(ACT_LOGIN, &AccountProcessor::listener, &IAccountListener::onLoginResult);
    registerAction(ACT_RANDOM_NAME, &AccountProcessor::handleRandomName);
    registerRecord<ErrorCode>(ACT_CREATE_PLAYER, &AccountProcessor::listener, &IAccountListener::onCreatePlayerResult);
    registerRecord<ErrorCode>(ACT_CREATE_ACCOUNT, &AccountProcessor::listener, &IAccountListener::onCreateAccountResult);
    registerRecord<ErrorCode>(ACT_CHANGE_PASS, &AccountProcessor::listener, &IAccountListener::onChangePassResult);
}

void AccountProcessor::sendWithSession(std::int32_t act, Keys keys)
{
    const base::Value request = base::Value::object(keys);
    if (const auto session = common::ShellLink::current().accountSession()) request.set("session", *session);
    sendRequest(act, request);
}

void AccountProcessor::requestVersion()
{
    if (common::ShellLink::current().accountSession()) {
        sendWithSession(ACT_VERSION, {});
    } else {
        sendRequest(ACT_VERSION, nullptr);
    }
}

void AccountProcessor::requestLogin(const std::optional<std::string>& account, std::int32_t serverId,
                                    const std::optional<std::string>& signature,
                                    const std::optional<std::string>& promotion, const base::Value& extra,
                                    const std::optional<std::string>& session)
{
    common::ShellLink& shell = common::ShellLink::current();
    if (shell.platformFlag() == common::ShellLink::PLATFORM_XDWAN) shell.setGameServerId(serverId);
    const base::Value request = base::Value::object({
        {"account", text(account)},
        {"server_id", serverId},
        {"signature", text(signature)},
        {"promotion", text(promotion)},
        {"extra", extra},
    });
    if (session) request.set("session", *session);
    sendRequest(ACT_LOGIN, request);
}

void AccountProcessor::requestRandomName(const std::optional<std::string>& gender)
{
    sendWithSession(ACT_RANDOM_NAME, {{"gender", text(gender)}});
}

void AccountProcessor::requestCreatePlayer(std::int32_t roleId, const std::optional<std::string>& name,
                                           const std::optional<std::string>& invid)
{
    const base::Value request = base::Value::object({{"role_id", roleId}, {"name", text(name)}});
    if (const auto session = common::ShellLink::current().accountSession()) {
        request.set("session", *session);
        request.set("invid", text(invid));
    }
    sendRequest(ACT_CREATE_PLAYER, request);
}

void AccountProcessor::requestCreateAccount(const std::optional<std::string>& accountName,
                                            const std::optional<std::string>& accountPass,
                                            const std::optional<std::string>& mobile)
{
    sendWithSession(ACT_CREATE_ACCOUNT,
                    {{"account_name", text(accountName)}, {"account_pass", text(accountPass)}, {"mobile", text(mobile)}});
}

void AccountProcessor::requestChangePass(const std::optional<std::string>& accountName,
                                         const std::optional<std::string>& oldPass,
                                         const std::optional<std::string>& newPass)
{
    sendWithSession(ACT_CHANGE_PASS,
                    {{"account_name", text(accountName)}, {"old_pass", text(oldPass)}, {"new_pass", text(newPass)}});
}

void AccountProcessor::handleVersion(std::int32_t act, const base::Value& data)
{
    if (data.isNullish()) return;
    if (const auto l = reach(listener, act)) l->onVersion(data["v"].toInt());
}

void AccountProcessor::handleRandomName(std::int32_t act, const base::Value& data)
{
    if (data.isNullish()) return;
    const base::Value name = data["name"];
    if (const auto l = reach(listener, act)) l->onRandomName(name.isNullish() ? std::string() : name.toString());
}

} // namespace qz::net::client::handlers
