#include "qz/net/client/BaseClient.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "platform/Event.h"
#include "qz/common/Debug.h"
#include "qz/common/Eventer.h"
#include "qz/common/ShellLink.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/client/IBaseClientListener.h"
#include "qz/net/client/PHPEvent.h"

#include <exception>

namespace qz::net::client {

namespace {

bool onSocketPlatform()
{
    return common::ShellLink::current().platformFlag() == common::ShellLink::PLATFORM_SV;
}

// The module id of a message, when its "mod" is a whole number that fits an int.
std::optional<std::int32_t> moduleOf(const base::Value& message)
{
    const base::Value mod = message["mod"];
    if (!mod.isNumber() && !mod.isString()) return std::nullopt;
    const double d = mod.toNumber();
    const std::int32_t id = base::toInt32(d);
    if (double(id) != d) return std::nullopt;
    return id;
}

} // namespace

BaseClient::BaseClient(std::string host, std::int32_t port) : host_(std::move(host)), port_(port)
{
    common::Eventer::getInstance().addEventListener(PHPEvent::DATA_BACK,
                                                    platform::EventDispatcher::Listener(this, &BaseClient::onSetData));
}

BaseClient::~BaseClient()
{
    for (auto& [id, processor] : packetHandlers_) {
        if (processor->client_ == this) processor->client_ = nullptr;
    }
}

void BaseClient::setMacAddress(const std::optional<std::string>& mac)
{
    if (!mac) throw base::Error("mac == null", 6);
    macAddress_ = *mac;
}

void BaseClient::connect()
{
    if (onSocketPlatform()) {
        common::Debug::qzTrace("connect: the socket transport is not part of this client; not connected");
        return;
    }
    socketConnectionEstablished1();
    seqId_ = 1;
}

void BaseClient::disconnect()
{
    isConnected_ = false;
    if (const auto listener = baseListener()) listener->onConnectionLost(true);
}

void BaseClient::socketConnectionEstablished1()
{
    isConnected_ = true;
    if (const auto listener = baseListener()) listener->onConnection();
}

void BaseClient::registerProcessors(const std::vector<std::shared_ptr<AbstractProcessor>>& processors)
{
    for (const auto& p : processors) {
        if (!p) continue;
        p->init(*this);
        auto& slot = packetHandlers_[p->moduleId()];
        if (slot && slot != p && slot->client_ == this) slot->client_ = nullptr;
        slot = p;
    }
}

std::shared_ptr<AbstractProcessor> BaseClient::processorFor(std::int32_t moduleId) const
{
    auto at = packetHandlers_.find(moduleId);
    return at == packetHandlers_.end() ? nullptr : at->second;
}

void BaseClient::onSetData(platform::Event& event)
{
    const auto* reply = dynamic_cast<const PHPEvent*>(&event);
    if (!reply || !reply->data().isArray()) return;
    // The messages as they were when the reply arrived (a copy of the handles only).
    const std::vector<base::Value> messages = reply->data().elements();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        try {
            dispatchMessage(messages[i]);
        } catch (const std::exception& e) {
            common::Debug::qzTrace("reply message " + std::to_string(i) + " failed: " + e.what());
        } catch (...) {
            common::Debug::qzTrace("reply message " + std::to_string(i) + " failed");
        }
    }
}

void BaseClient::dispatchMessage(const base::Value& message)
{
    if (!message.isObject()) {
        common::Debug::qzTrace("skipped a reply message that is not an object: " + message.toString());
        return;
    }
    const std::optional<std::int32_t> mod = moduleOf(message);
    const std::shared_ptr<AbstractProcessor> processor = mod ? processorFor(*mod) : nullptr;
    if (!processor) {
        common::Debug::qzTrace("no such module = " + message["mod"].toString());
        return;
    }
    processor->processAction(message["act"].toInt(), message["data"]);
}

void BaseClient::sendSocketRequest(std::int32_t moduleId, std::int32_t act, const base::Value&)
{
    common::Debug::qzTrace("sendRequest_" + std::to_string(moduleId) + "_" + std::to_string(act) +
                           ": not sent, the socket transport is not part of this client");
}

} // namespace qz::net::client
