#pragma once
// The network client of the game: a BaseClient holding one processor per server module, each
// reached through its getter (`modAccount`, ...). The game client makes one with the chosen server's
// host and port, sets itself as `clientListener`, sets each processor's `listener` to its module
// listener, and connects; screens call the processors' request methods.
//
// A module is added with a field, a getter and one more entry in the constructor's registration.
#include "qz/net/client/BaseClient.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qz::net::client {

class IQzClientListener;

namespace handlers {
class AccountProcessor;
}

class QzClient : public BaseClient {
public:
    QzClient(std::string host, std::int32_t port);
    ~QzClient() override;

    // The same listener as baseListener, typed for the game client.
    std::shared_ptr<IQzClientListener> clientListener() const;
    void setClientListener(const std::shared_ptr<IQzClientListener>& listener);

    // Module 2.
    const std::shared_ptr<handlers::AccountProcessor>& modAccount() const { return account_; }

protected:
    std::string toString() const override { return "[object QzClient]"; }

private:
    std::shared_ptr<handlers::AccountProcessor> account_;
};

} // namespace qz::net::client
