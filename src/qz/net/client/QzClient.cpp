#include "qz/net/client/QzClient.h"

#include "qz/net/client/IQzClientListener.h"
#include "qz/net/client/handlers/AccountProcessor.h"

namespace qz::net::client {

QzClient::QzClient(std::string host, std::int32_t port)
    : BaseClient(std::move(host), port), account_(base::make<handlers::AccountProcessor>())
{
    registerProcessors({account_});
}

QzClient::~QzClient() = default;

std::shared_ptr<IQzClientListener> QzClient::clientListener() const
{
    return std::dynamic_pointer_cast<IQzClientListener>(baseListener());
}

void QzClient::setClientListener(const std::shared_ptr<IQzClientListener>& listener)
{
    setBaseListener(listener);
}

} // namespace qz::net::client
