/*
 * Carries messages between the module processors and the game server. On the socket platform
 * sendSocketRequest packs a request and sendPacket frames it, while arriving bytes pass through
 * the frame parser to onPacket, one frame per turn of the loop. On other platforms the processors
 * post over HTTP themselves, and their replies come back as a broadcast that onSetData splits into
 * messages. Both roads end in processAction of the processor registered for the module, so
 * registerProcessors must run before replies arrive. The socket, the parser's buffer and the stall
 * timer belong to one connection and are renewed or stopped with it.
 */
#include "qz/net/client/BaseClient.h"

#include "base/ByteArray.h"
#include "base/Callback.h"
#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/Loop.h"
#include "platform/ProgressEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "platform/net/HttpTransfers.h"
#include "platform/net/Socket.h"
#include "qz/common/Debug.h"
#include "qz/common/Eventer.h"
#include "qz/common/ShellLink.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/client/IBaseClientListener.h"
#include "qz/net/client/PHPEvent.h"
#include "qz/net/client/packet/CheckSumUtil.h"
#include "qz/net/client/packet/PacketCreator.h"
#include "qz/net/client/packet/PacketFrame.h"
#include "qz/net/client/packet/PacketFrameParser.h"

#include <exception>
#include <utility>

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
    // Null, objects and the like are refused before the conversion, which could turn some of them
    // into 0 and so name a module by accident.
    if (!mod.isNumber() && !mod.isString()) return std::nullopt;
    const double d = mod.toNumber();
    const std::int32_t id = base::toInt32(d);
    // Comparing with the original catches whatever the conversion changed: 1.5 becomes 1,
    // 4294967301 wraps to 5, and NaN equals nothing, so all three yield no id. The text "12"
    // passes as 12.
    if (double(id) != d) return std::nullopt;
    return id;
}

} // namespace

BaseClient::BaseClient(std::string host, std::int32_t port)
    : host_(std::move(host)), port_(port),
      parser_(std::make_unique<packet::PacketFrameParser>(packet::PacketFrame::MIN_REPLY_LENGTH)),
      packetBuffer_(packet::PacketCreator::createBuffer()), arrived_(base::make<base::ByteArray>()),
      maxFrameLength_(packet::PacketFrameParser::DEFAULT_MAX_LENGTH), stallTimer_(base::make<platform::Timer>(0, 1))
{
    // The timer is made with a delay of 0 and does not run yet; watchStall sets the real delay
    // before each start.
    stallTimer_->addEventListener(platform::TimerEvent::TIMER,
                                  platform::EventDispatcher::Listener(this, &BaseClient::frameStalled));
    common::Eventer::getInstance().addEventListener(PHPEvent::DATA_BACK,
                                                    platform::EventDispatcher::Listener(this, &BaseClient::onSetData));
}

BaseClient::~BaseClient()
{
    // Closes without telling the listener, unlike disconnect.
    closeSocket();
    for (auto& [id, processor] : packetHandlers_) {
        // Processors are shared and may outlive the client, so the raw link back must go. One that
        // has since joined another client keeps its new link.
        if (processor->client_ == this) processor->client_ = nullptr;
    }
}

void BaseClient::setMacAddress(const std::optional<std::string>& mac)
{
    if (!mac) throw base::Error("mac == null", 6);
    macAddress_ = *mac;
}

void BaseClient::retarget(std::string host, std::int32_t port)
{
    // Host and port are read only when connect opens the socket, so a change during a connection
    // would not match the server in use.
    if (engaged()) throw base::Error("retarget while connected", 7);
    host_ = std::move(host);
    port_ = port;
}

void BaseClient::connect()
{
    if (!onSocketPlatform()) {
        // There is nothing to open without a socket: the listener's onConnection runs inside this
        // call, and again on each further call, as isConnected_ is not consulted here.
        socketConnectionEstablished1();
        seqId_ = 1;
        return;
    }
    // Only an established connection makes this a no-op; one still being made is given up by
    // initSocket and started afresh.
    if (isConnected_) return;
    initSocket();
    // Bytes of a half-read frame from the last connection would otherwise be taken for the start
    // of the new stream.
    initParser();
    socket_->connect(host_, port_);
    seqId_ = 1;
}

void BaseClient::disconnect()
{
    // A socket still connecting is closed too, so that it cannot report a connection later.
    closeSocket();
    // Cleared before the listener is told, so that it may call connect from inside
    // onConnectionLost; with the flag still set, connect would return at once.
    isConnected_ = false;
    // The argument is true whenever this side ends the connection, which includes I/O and security
    // errors, a failed write, a refused stream and a stalled frame. It is false only when the
    // socket reports its own close.
    if (const auto listener = baseListener()) listener->onConnectionLost(true);
}

void BaseClient::initSocket()
{
    closeSocket(); // a connection still being made is given up
    socket_ = base::make<platform::Socket>();
    configurateSocketEventHandlers();
}

void BaseClient::initParser()
{
    parser_->reset();
    parser_->setMaxLength(maxFrameLength_);
    // A new buffer instead of clearing the old one, which a readFrame further up the call stack
    // may still be using as its frame body.
    packetBuffer_ = packet::PacketCreator::createBuffer();
}

void BaseClient::configurateSocketEventHandlers()
{
    using Listener = platform::EventDispatcher::Listener;
    socket_->addEventListener(platform::Event::CONNECT, Listener(this, &BaseClient::socketConnectionEstablished));
    socket_->addEventListener(platform::Event::CLOSE, Listener(this, &BaseClient::socketConnectionClosed));
    socket_->addEventListener(platform::IOErrorEvent::IO_ERROR, Listener(this, &BaseClient::socketIOError));
    socket_->addEventListener(platform::SecurityErrorEvent::SECURITY_ERROR,
                              Listener(this, &BaseClient::socketSecurityError));
    socket_->addEventListener(platform::ProgressEvent::SOCKET_DATA, Listener(this, &BaseClient::socketData));
}

void BaseClient::removeSocketEventHandlers()
{
    using Listener = platform::EventDispatcher::Listener;
    // Must mirror configurateSocketEventHandlers pair by pair; a listener left behind would let a
    // discarded socket change the state of the next connection.
    socket_->removeEventListener(platform::Event::CONNECT, Listener(this, &BaseClient::socketConnectionEstablished));
    socket_->removeEventListener(platform::Event::CLOSE, Listener(this, &BaseClient::socketConnectionClosed));
    socket_->removeEventListener(platform::IOErrorEvent::IO_ERROR, Listener(this, &BaseClient::socketIOError));
    socket_->removeEventListener(platform::SecurityErrorEvent::SECURITY_ERROR,
                                 Listener(this, &BaseClient::socketSecurityError));
    socket_->removeEventListener(platform::ProgressEvent::SOCKET_DATA, Listener(this, &BaseClient::socketData));
}

void BaseClient::closeSocket()
{
    // Stopped even when there is no socket, so that no time-out carries over into a later
    // connection.
    stallTimer_->stop();
    if (!socket_) return;
    // The listeners go before the close, so that closing from this side cannot come back as a
    // connection lost by the other.
    removeSocketEventHandlers();
    socket_->close();
    socket_.reset();
}

void BaseClient::socketConnectionEstablished(platform::Event&)
{
    socketConnectionEstablished1();
}

void BaseClient::socketConnectionClosed(platform::Event&)
{
    // The socket object is kept, unlike in disconnect: sending is refused by the flag, but a read
    // already posted can still deliver frames that arrived before the close.
    isConnected_ = false;
    if (const auto listener = baseListener()) listener->onConnectionLost(false);
}

void BaseClient::socketIOError(platform::Event&)
{
    disconnect();
}

void BaseClient::socketSecurityError(platform::Event&)
{
    disconnect();
}

void BaseClient::setMaxFrameLength(std::uint32_t bytes)
{
    maxFrameLength_ = bytes;
    // Applies to the current connection at once; initParser sets the stored limit again for later
    // ones, and onPacket passes it to readReply.
    parser_->setMaxLength(bytes);
}

std::int32_t BaseClient::nextSeqId()
{
    // Only the low 16 bits are sent, so the numbers run 1, 2 and so on to 65535, then 0 and 1
    // again. The result always fits the cast in sendPacket.
    const auto id = static_cast<std::int32_t>(seqId_ & 0xFFFF);
    ++seqId_;
    return id;
}

std::int32_t BaseClient::getCheckSum(std::int32_t value, const base::ByteArray& bytes, std::uint32_t offset,
                                     std::int32_t count)
{
    return packet::CheckSumUtil::getCheckSum(value, bytes, offset, count);
}

void BaseClient::sendPacket(std::int32_t opCode, base::ByteArray& packet)
{
    // The packet is dropped, not queued, and the caller gets no sign of it. Both tests are needed:
    // without a socket platform isConnected_ is true while socket_ is null.
    if (!isConnected_ || !socket_) {
        common::Debug::qzTrace("client has been closed, this = " + toString());
        return;
    }
    try {
        base::ByteArray frame;
        // The sequence number is drawn only after the connection check, so a dropped packet uses
        // none up.
        packet::PacketFrame::writeRequest(frame, static_cast<std::uint16_t>(nextSeqId()), opCode, packet);
        socket_->writeBytes(frame.data(), frame.size());
        socket_->flush();
    } catch (const base::Error& e) {
        common::Debug::qzTrace("socket write error: " + e.toString());
        // A failed write ends the connection, so the listener's onConnectionLost can run inside
        // the call that sent the request.
        disconnect();
    }
}

void BaseClient::socketData(platform::Event&)
{
    // Frames are handled by tasks of the loop, one per turn, never inside the socket's event.
    readLater();
}

void BaseClient::readFrame()
{
    // The connection may have been closed between the posting of this task and its turn.
    if (!socket_) return;
    // Hold what the frame's handlers might replace (a handler may disconnect or connect again).
    const std::shared_ptr<platform::Socket> socket = socket_;
    const std::shared_ptr<base::ByteArray> body = packetBuffer_;
    bool whole = false;
    try {
        // A frame already whole goes first; the socket is read only for the next one, so that
        // what waits unread stays in the socket, which stops reading when too much waits.
        whole = parser_->next(*body);
        if (!whole) {
            if (const std::uint32_t available = socket->bytesAvailable()) {
                arrived_->setLength(0);
                socket->readBytes(*arrived_, 0, available);
                parser_->append(arrived_->data(), arrived_->size());
                arrived_->setLength(0);
                // The new bytes may complete the frame: with 30 bytes of a 40-byte frame held, the
                // first attempt fails, and after the missing 10 are appended this one succeeds.
                whole = parser_->next(*body);
            }
        }
    } catch (const base::Error& e) {
        // An error in the stream itself costs the connection, whereas a frame that fails in its
        // handler further down costs only that frame.
        common::Debug::qzTrace("socket stream refused, closing the connection: " + e.message());
        disconnect();
        return;
    }
    // Without a whole frame the chain of reads ends here; the socket's next data event starts it
    // again.
    if (!whole) {
        watchStall(0);
        return;
    }
    // Done before the handlers run, so that bytes already held of the following frame get a
    // time-out of their own.
    watchStall(1);
    // One frame per turn of the loop: the rest of a burst waits for the next turn, so that frames,
    // input and timers go on in between.
    readLater();
    try {
        // The next read is already posted, so an exception here does not stop the reading. If the
        // handler disconnects, that read finds no socket and returns.
        onPacket(*body);
    } catch (const std::exception& e) {
        common::Debug::qzTrace("socket frame failed: " + common::Debug::cut(e.what()));
    } catch (...) {
        common::Debug::qzTrace("socket frame failed");
    }
}

void BaseClient::readLater()
{
    // Several data events in one turn lead to a single read, which takes everything available.
    if (readPending_) return;
    readPending_ = true;
    const base::Callback<void()> next(this, [this] {
        // Cleared before readFrame, which calls readLater itself for the next frame; with the flag
        // still set that call would do nothing and the rest of a burst would stay unread.
        readPending_ = false;
        readFrame();
    });
    platform::Loop::instance().post([next] { next(); });
}

void BaseClient::watchStall(std::size_t framesDone)
{
    // Between frames the connection may stay silent for any length of time.
    if (parser_->buffered() == 0) {
        stallTimer_->stop();
        return;
    }
    // A frame has begun: it has the stall time-out to finish, counted from when it began.
    const double timeout = platform::HttpTransfers::stallTimeout();
    // A time-out of 0 or less starts no watch. While no frame is finished a running timer is left
    // alone, so bytes that trickle in do not extend it. With 30000 ms, a frame begun at 0 must be
    // whole by 30000 even if more arrives at 20000; if it is finished at 20000 with part of the
    // next one behind it, the new limit is 50000.
    if (timeout <= 0 || (stallTimer_->running() && framesDone == 0)) return;
    // The timer is made to fire once, so its count is reset before it is started again.
    stallTimer_->reset();
    stallTimer_->setDelay(timeout);
    stallTimer_->start();
}

void BaseClient::frameStalled(platform::Event&)
{
    stallTimer_->stop();
    // With nothing half-read there is no frame to give up on.
    if (!socket_ || parser_->buffered() == 0) return;
    common::Debug::qzTrace("socket frame stalled, closing the connection: " + std::to_string(parser_->buffered()) +
                           " bytes of a frame waited " + base::numberToString(platform::HttpTransfers::stallTimeout()) +
                           " ms for the rest");
    disconnect();
}

void BaseClient::onPacket(base::ByteArray& frame)
{
    // Taken before readReply works on the frame, for the trace below.
    const std::uint32_t length = frame.length();
    const packet::PacketFrame::Reply reply = packet::PacketFrame::readReply(frame, maxFrameLength_);
    // A wrong checksum drops this frame only; the frame boundaries still hold, so the connection
    // goes on.
    if (!reply.check.ok()) {
        common::Debug::qzTrace("checksum = " + std::to_string(reply.check.checksum) + ", position = 2, sid = " +
                               std::to_string(reply.sid) + ", len = " + std::to_string(length) +
                               ", expected = " + std::to_string(reply.check.expected));
        return;
    }
    common::Debug::qzTrace("onPacket_" + std::to_string(reply.module) + "_" + std::to_string(reply.action) + ": " +
                           common::Debug::dataText(reply.data));
    // The local reference keeps the processor alive even if its handler causes another one to be
    // registered for the module.
    const std::shared_ptr<AbstractProcessor> processor = processorFor(reply.module);
    if (!processor) {
        common::Debug::qzTrace("no such module = " + std::to_string(reply.module));
        return;
    }
    processor->processAction(reply.action, reply.data);
}

void BaseClient::socketConnectionEstablished1()
{
    // Set before the listener is told, so that it can send its first request from inside
    // onConnection.
    isConnected_ = true;
    if (const auto listener = baseListener()) listener->onConnection();
}

void BaseClient::registerProcessors(const std::vector<std::shared_ptr<AbstractProcessor>>& processors)
{
    for (const auto& p : processors) {
        if (!p) continue;
        // The processor is joined before it takes its slot, so if onInit throws, the module's
        // earlier processor stays in place.
        p->init(*this);
        auto& slot = packetHandlers_[p->moduleId()];
        // Of two processors for module 5 the later one wins, and the earlier one loses its link,
        // so its socket requests go nowhere. Registering the same object again, or replacing one
        // that now belongs to another client, leaves the link alone.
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
    // A reply must be an array of messages; anything else is ignored without a trace.
    if (!reply || !reply->data().isArray()) return;
    // The messages as they were when the reply arrived (a copy of the handles only).
    const std::vector<base::Value> messages = reply->data().elements();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        // Each message has its own try: if the first of three throws, the other two are still
        // handled.
        try {
            dispatchMessage(messages[i]);
        } catch (const std::exception& e) {
            common::Debug::qzTrace("reply message " + std::to_string(i) + " failed: " + common::Debug::cut(e.what()));
        } catch (...) {
            common::Debug::qzTrace("reply message " + std::to_string(i) + " failed");
        }
    }
}

void BaseClient::dispatchMessage(const base::Value& message)
{
    if (!message.isObject()) {
        common::Debug::qzTrace("skipped a reply message that is not an object: " + common::Debug::fieldText(message));
        return;
    }
    // A module id that cannot be read ends like an unknown one: the message is traced and skipped.
    const std::optional<std::int32_t> mod = moduleOf(message);
    const std::shared_ptr<AbstractProcessor> processor = mod ? processorFor(*mod) : nullptr;
    if (!processor) {
        common::Debug::qzTrace("no such module = " + common::Debug::fieldText(message["mod"]));
        return;
    }
    // The action is converted without the strict check the module id gets; a value that matches no
    // handler ends as the processor's unknown-action trace.
    processor->processAction(message["act"].toInt(), message["data"]);
}

void BaseClient::sendSocketRequest(std::int32_t moduleId, std::int32_t act, const base::Value& request)
{
    const std::shared_ptr<base::ByteArray> payload = packet::PacketCreator::getEmptyPacket();
    // The action leads the payload as a 16-bit number and the request follows it; the module id is
    // not in the payload but goes into the frame as its operation code.
    payload->writeShort(act);
    packet::PacketCreator::writePayloadToPacket(request, *payload);
    sendPacket(moduleId, *payload);
}

} // namespace qz::net::client
