/*
 * Answers the shared link interface from the shell's own settings objects, so code that knows only
 * common::ShellLink can read and change them. Getters return copies and setters write straight
 * through; this class keeps no state, so a change made elsewhere in those objects shows at the
 * next call. The channel reports take another path, through one helper to the adapter.
 */
#include "qz/ShellConfigLink.h"

#include "qz/AppConfig.h"
#include "qz/Game.h"
#include "qz/channel/IPlatform.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/welcome/RequestConfig.h"

#include <memory>

namespace qz {

void ShellConfigLink::install()
{
    common::ShellLink::install(std::make_shared<ShellConfigLink>());
}

std::string ShellConfigLink::apiUrl() const
{
    // A copy: a string taken earlier does not follow a later setApiUrl.
    return AppConfig::values().ApiURL;
}

void ShellConfigLink::setApiUrl(std::string url)
{
    AppConfig::values().ApiURL = std::move(url);
}

bool ShellConfigLink::unZipMode() const
{
    return AppConfig::values().unZipMode;
}

std::optional<std::string> ShellConfigLink::snsUrl() const
{
    // Can be absent, which callers must tell apart from an empty address. The link offers no
    // setter for it.
    return welcome::RequestConfig::values().snsUrl;
}

std::int32_t ShellConfigLink::platformFlag() const
{
    // Read only through this link, like the client version: the adapter is chosen by this flag and
    // then kept.
    return PlatformConfig::values().platformFlag;
}

std::int32_t ShellConfigLink::clientVersion() const
{
    return PlatformConfig::values()._verison;
}

std::optional<std::string> ShellConfigLink::accountSession() const
{
    return AppConfig::values()._session;
}

void ShellConfigLink::setAccountSession(std::optional<std::string> session)
{
    // Passing nullopt clears the session, while an empty string is stored as a value. The other
    // optional setters below work the same way.
    AppConfig::values()._session = std::move(session);
}

std::optional<std::string> ShellConfigLink::sig() const
{
    return AppConfig::values()._sig;
}

void ShellConfigLink::setSig(std::optional<std::string> sig)
{
    AppConfig::values()._sig = std::move(sig);
}

std::optional<std::string> ShellConfigLink::gameToken() const
{
    return AppConfig::values()._token;
}

void ShellConfigLink::setGameToken(std::optional<std::string> token)
{
    AppConfig::values()._token = std::move(token);
}

std::optional<std::string> ShellConfigLink::userName() const
{
    return AppConfig::values().UserName;
}

void ShellConfigLink::setUserName(std::optional<std::string> name)
{
    AppConfig::values().UserName = std::move(name);
}

bool ShellConfigLink::ispopNotice() const
{
    return AppConfig::values()._ispopNotice;
}

void ShellConfigLink::setIspopNotice(bool popNotice)
{
    AppConfig::values()._ispopNotice = popNotice;
}

std::optional<std::string> ShellConfigLink::cooOrderSerial() const
{
    return AppConfig::values()._cooOrderSerial;
}

void ShellConfigLink::setCooOrderSerial(std::optional<std::string> serial)
{
    AppConfig::values()._cooOrderSerial = std::move(serial);
}

std::int32_t ShellConfigLink::gameServerId() const
{
    return AppConfig::values()._server_id;
}

void ShellConfigLink::setGameServerId(std::int32_t id)
{
    AppConfig::values()._server_id = id;
}

std::string ShellConfigLink::cid() const
{
    // Empty both before a game root is made and when that root was made without a channel id, so
    // an empty result does not tell which.
    return Game::values().CID;
}

namespace {

// Hands a report to the channel adapter of the build; a channel without one gets nothing.
void report(void (IPlatform::*operation)(const base::Value&), const base::Value& data)
{
    // The member pointer selects the report, which keeps the null test in one place for its
    // callers. The call can also be what first makes the adapter.
    if (const auto adapter = PlatformConfig::platform()) ((*adapter).*operation)(data);
}

} // namespace

void ShellConfigLink::sendChannelInfo(const base::Value& info)
{
    // Nothing comes back to the caller, so a report dropped for want of an adapter goes unnoticed.
    report(&IPlatform::sendChannelInfo, info);
}

void ShellConfigLink::sendUserInfo(const base::Value& info)
{
    report(&IPlatform::sendUserInfo, info);
}

void ShellConfigLink::setValidUser(const base::Value& update)
{
    report(&IPlatform::setValidUser, update);
}

void ShellConfigLink::setPlatformData(const base::Value& reply)
{
    report(&IPlatform::setPlatformData, reply);
}

} // namespace qz
