#pragma once
// Module 2, the account: the version query, the login to the game server, a random character
// name, character creation, and account registration and password change.
//
// Unlike the other modules, these requests carry the account session in the request object itself,
// as the key `session`, whenever a session is held (an empty one counts); the login decides by its
// own last argument instead. Passwords travel as given; the request trace blots them out.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class IAccountListener;
}

namespace qz::net::client::handlers {

class AccountProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_VERSION = 1;
    static constexpr std::int32_t ACT_LOGIN = 2;
    static constexpr std::int32_t ACT_RANDOM_NAME = 3;
    static constexpr std::int32_t ACT_CREATE_PLAYER = 4;
    static constexpr std::int32_t ACT_CREATE_ACCOUNT = 5;
    static constexpr std::int32_t ACT_CHANGE_PASS = 6;

    // Login results: signed in; refused (err_msg says why); no character yet (player_id is kept
    // for character creation).
    static constexpr std::int32_t CONST_LOGIN_OK = 1001;
    static constexpr std::int32_t CONST_LOGIN_ERROR = 1002;
    static constexpr std::int32_t CONST_LOGIN_CREATE_PLAYER = 1003;
    // Character creation results.
    static constexpr std::int32_t CONST_CREATE_OK = 2001;
    static constexpr std::int32_t CONST_CREATE_ERROR = 2002;

    AccountProcessor();

    // The game client's account listener (not held).
    std::weak_ptr<listeners::IAccountListener> listener;

    // {session} while a session is held, else no request object at all (null).
    void requestVersion();
    // {account, server_id, signature, promotion, extra} and `session` last when given. On the
    // PLATFORM_XDWAN channel the shell also keeps serverId.
    void requestLogin(const std::optional<std::string>& account, std::int32_t serverId,
                      const std::optional<std::string>& signature, const std::optional<std::string>& promotion,
                      const base::Value& extra, const std::optional<std::string>& session = std::nullopt);
    // {gender} (+ session).
    void requestRandomName(const std::optional<std::string>& gender = "m");
    // {role_id, name}; while a session is held also `session` and `invid`.
    void requestCreatePlayer(std::int32_t roleId, const std::optional<std::string>& name,
                             const std::optional<std::string>& invid);
    // {account_name, account_pass, mobile} (+ session).
    void requestCreateAccount(const std::optional<std::string>& accountName,
                              const std::optional<std::string>& accountPass, const std::optional<std::string>& mobile);
    // {account_name, old_pass, new_pass} (+ session).
    void requestChangePass(const std::optional<std::string>& accountName, const std::optional<std::string>& oldPass,
                           const std::optional<std::string>& newPass);

protected:
    void onInit() override;

private:
    // The version is the integer value of data.v; a reply without data calls nothing.
    void handleVersion(std::int32_t act, const base::Value& data);
    // The name is the text of data.name ("" when it has none); a reply without data calls nothing.
    void handleRandomName(std::int32_t act, const base::Value& data);

    void sendWithSession(std::int32_t act, Keys keys);
};

} // namespace qz::net::client::handlers
