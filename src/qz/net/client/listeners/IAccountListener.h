#pragma once
// What the account module's replies are handed to (the game client's account listener).
#include <cstdint>
#include <memory>
#include <string>

namespace qz::net::data::account {
class ErrorCode;
class LoginRes;
} // namespace qz::net::data::account

namespace qz::net::client::listeners {

class IAccountListener {
public:
    virtual ~IAccountListener() = default;

    virtual void onVersion(std::int32_t version) = 0;
    virtual void onLoginResult(const std::shared_ptr<data::account::LoginRes>& result) = 0;
    virtual void onRandomName(const std::string& name) = 0;
    virtual void onCreatePlayerResult(const std::shared_ptr<data::account::ErrorCode>& result) = 0;
    virtual void onCreateAccountResult(const std::shared_ptr<data::account::ErrorCode>& result) = 0;
    virtual void onChangePassResult(const std::shared_ptr<data::account::ErrorCode>& result) = 0;
};

} // namespace qz::net::client::listeners
