#pragma once
// The network client's core: the connection state, the registry that maps a module id to its
// processor, and the dispatch of the replies.
//
// Replies come back as messages {mod, act, data}: many in one HTTP reply, which the processors
// broadcast as PHPEvent::DATA_BACK on qz::common::Eventer (the client listens there for its whole
// life), each handed to the processor registered for its module, which calls the handler of its
// action. Messages are handled in order. One that is not an object, belongs to a module without
// processor ("no such module = " + module) or whose handler throws is traced and skipped; the rest
// of the reply is still handled.
//
// Transports: every channel but the socket platform (ShellLink::PLATFORM_SV) talks HTTP, where
// `connect()` reports the connection at once. The socket road is not part of this client yet:
// there `connect()` and `sendSocketRequest` trace that nothing was sent.
//
// Holds its processors for its whole life (and clears their link to it when it goes); does not
// hold its listener, which is its owner.
#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {
class Event;
}

namespace qz::net::client {

class AbstractProcessor;
class IBaseClientListener;

class BaseClient : public base::Object {
public:
    // Carried by no request.
    static constexpr std::int32_t VERSION = 80;

    BaseClient(std::string host, std::int32_t port);
    ~BaseClient() override;
    BaseClient(const BaseClient&) = delete;
    BaseClient& operator=(const BaseClient&) = delete;

    // A device identifier kept by the client (carried by no request). Setting none throws
    // base::Error "mac == null" (id 6).
    const std::string& macAddress() const { return macAddress_; }
    void setMacAddress(const std::optional<std::string>& mac);

    std::shared_ptr<IBaseClientListener> baseListener() const { return listener_.lock(); }
    void setBaseListener(const std::shared_ptr<IBaseClientListener>& listener) { listener_ = listener; }

    const std::string& host() const { return host_; }
    std::int32_t port() const { return port_; }
    bool connected() const { return isConnected_; }

    // Opens the transport. Over HTTP: connected at once, and the listener's onConnection runs
    // before this returns (again on every call).
    void connect();
    // Ends the connection; the listener hears onConnectionLost(true) in every case.
    void disconnect();

    // Joins each processor to this client and registers it under its module id, in order; a later
    // processor of the same module replaces an earlier one.
    void registerProcessors(const std::vector<std::shared_ptr<AbstractProcessor>>& processors);
    // The processor registered for `moduleId`, or null.
    std::shared_ptr<AbstractProcessor> processorFor(std::int32_t moduleId) const;

    // Dispatches the messages of one HTTP reply (a PHPEvent; see above).
    void onSetData(platform::Event& event);
    // Dispatches one message; what its handler throws passes.
    void dispatchMessage(const base::Value& message);

    // The socket road of a processor's request.
    void sendSocketRequest(std::int32_t moduleId, std::int32_t act, const base::Value& request);

protected:
    // The connection is up: connected, and the listener is told.
    void socketConnectionEstablished1();

private:
    std::weak_ptr<IBaseClientListener> listener_;
    std::string host_;
    std::int32_t port_ = 0;
    bool isConnected_ = false;
    std::int32_t seqId_ = 1;
    std::string macAddress_;
    std::unordered_map<std::int32_t, std::shared_ptr<AbstractProcessor>> packetHandlers_;
};

} // namespace qz::net::client
