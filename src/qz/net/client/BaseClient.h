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
// `connect()` reports the connection at once. On the socket platform `connect()` opens a TCP
// connection to host:port, and the listener hears onConnection when it is up. Each request then
// travels as one frame (qz/net/client/packet/PacketFrame.h) with the next sequence number (1 after
// every connect, 16 bits, wrapping), and each frame that arrives is cut from the stream, checked,
// decoded and dispatched as one message. A frame whose checksum fails is traced and dropped, and
// what its processor or handler throws is traced; either way the next frame goes on. A frame length
// outside 6..maxFrameLength() ends the connection with a trace (onConnectionLost(true)), since no
// frame boundary can be found after it, and so does a frame begun and not finished within the stall
// time-out of the HTTP transfers (platform::HttpTransfers::stallTimeout(), on the loop's clock), so
// that a half frame never hangs the client. Writing while not connected traces and drops the
// request; a failed write traces and disconnects. There is no queue, heartbeat or reconnection.
// Traces carry at most common::Debug::kMaxDataText bytes of a message's data.
//
// Holds its processors for its whole life (and clears their link to it when it goes) and its
// socket while connecting or connected; does not hold its listener, which is its owner.
#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace base {
class ByteArray;
}

namespace platform {
class Event;
class Socket;
class Timer;
} // namespace platform

namespace qz::net::client {

namespace packet {
class PacketFrameParser;
}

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
    // Connected, or a socket still being connected.
    bool engaged() const { return isConnected_ || socket_ != nullptr; }

    // Points the client at another server: the next connect() goes to host:port. The processors,
    // their listeners and the requests under way stay. Refused while engaged (base::Error
    // "retarget while connected", id 7): the caller ends the connection first.
    void retarget(std::string host, std::int32_t port);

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

    // The socket road of a processor's request: the payload (the action, then the object
    // compressed; nothing for null) goes out as one frame of the module.
    void sendSocketRequest(std::int32_t moduleId, std::int32_t act, const base::Value& request);

    // The socket transport's frames.
    // The largest reply frame body accepted; the default is 4 MiB.
    std::uint32_t maxFrameLength() const { return maxFrameLength_; }
    void setMaxFrameLength(std::uint32_t bytes);
    // The low 16 bits of the frame counter, which then moves on by one.
    std::int32_t nextSeqId();
    // The frames' CRC of `count` bytes from `offset` (negative: to the end), XOR value.
    static std::int32_t getCheckSum(std::int32_t value, const base::ByteArray& bytes, std::uint32_t offset = 0,
                                    std::int32_t count = -1);
    // Writes one request frame of module `opCode` carrying `packet` (the action and the object),
    // which is substituted in place. Not connected: traced and dropped, without a sequence number.
    void sendPacket(std::int32_t opCode, base::ByteArray& packet);
    // Checks and decodes one reply frame body, then traces and dispatches its message. A wrong
    // checksum is traced and the frame dropped; what cannot be decoded, and what the handler
    // throws, passes.
    void onPacket(base::ByteArray& frame);

protected:
    // The connection is up: connected, and the listener is told.
    void socketConnectionEstablished1();

    // The client's text form in traces.
    virtual std::string toString() const { return "[object BaseClient]"; }

private:
    void initSocket();
    void initParser();
    void configurateSocketEventHandlers();
    void removeSocketEventHandlers();
    void closeSocket();
    void socketConnectionEstablished(platform::Event& event);
    void socketConnectionClosed(platform::Event& event);
    void socketIOError(platform::Event& event);
    void socketSecurityError(platform::Event& event);
    // The receive loop: frames are cut from what arrived and handled in order, one per turn of the
    // loop, by tasks posted to it.
    void socketData(platform::Event& event);
    // Handles the next whole frame, reading the socket when none is whole yet; when it handled
    // one, asks for another turn.
    void readFrame();
    // Posts a readFrame to the loop (once, however often asked before it runs). A task posted from
    // a posted task runs on the next turn.
    void readLater();
    // After a read that handled `framesDone` frames: times the frame begun, if any.
    void watchStall(std::size_t framesDone);
    void frameStalled(platform::Event& event);

    std::weak_ptr<IBaseClientListener> listener_;
    std::string host_;
    std::int32_t port_ = 0;
    bool isConnected_ = false;
    std::uint32_t seqId_ = 1;
    std::shared_ptr<platform::Socket> socket_;
    std::unique_ptr<packet::PacketFrameParser> parser_;
    std::shared_ptr<base::ByteArray> packetBuffer_; // one frame body at a time, reused
    std::shared_ptr<base::ByteArray> arrived_;      // bytes on their way from the socket to the parser
    std::uint32_t maxFrameLength_;
    std::shared_ptr<platform::Timer> stallTimer_; // runs while a frame has begun and not ended
    bool readPending_ = false;                    // a readFrame is posted to the loop
    std::string macAddress_;
    std::unordered_map<std::int32_t, std::shared_ptr<AbstractProcessor>> packetHandlers_;
};

} // namespace qz::net::client
