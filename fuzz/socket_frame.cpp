// The socket frame road on arbitrary bytes, as a client and as a server read it: the stream is cut
// into frames in pieces of a size the input chooses, and each frame is checked and decoded. Every
// failure is a base::Error: a refused length ends the stream, a bad frame only itself. A frame
// that decodes is written again and must read back to the same message.
//
// The first input byte chooses the size of the pieces (1 to 17 bytes). The seeds in
// fuzz/seeds/socket_frame are two replies (the account login's {"result": 1}, compressed, and a
// frame without data) and the two matching requests, each behind such a byte.
#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"
#include "qz/net/client/packet/PacketCreator.h"
#include "qz/net/client/packet/PacketFrame.h"
#include "qz/net/client/packet/PacketFrameParser.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using qz::net::client::packet::PacketCreator;
using qz::net::client::packet::PacketFrame;
using qz::net::client::packet::PacketFrameParser;

constexpr std::uint32_t kMaxLength = 64u << 10;

// Undefined data travels as no data, which reads back as null.
std::string text(const base::Value& v)
{
    return v.isUndefined() ? "null" : base::Json::stringify(v).value_or("");
}

void checkReply(base::ByteArray& body)
{
    const PacketFrame::Reply reply = PacketFrame::readReply(body);
    if (!reply.check.ok()) return;
    if (reply.module < 0 || reply.module > 0xFFFF || reply.action < 0 || reply.action > 0xFFFF) std::abort();
    base::ByteArray again;
    PacketFrame::writeReply(again, reply.module, reply.action, reply.data);
    base::ByteArray againBody(again.data() + 4, again.size() - 4);
    const PacketFrame::Reply back = PacketFrame::readReply(againBody);
    if (!back.check.ok() || back.module != reply.module || back.action != reply.action) std::abort();
    if (text(back.data) != text(reply.data)) std::abort();
}

void checkRequest(base::ByteArray& body)
{
    const PacketFrame::Request request = PacketFrame::readRequest(body);
    if (!request.check.ok()) return;
    auto payload = PacketCreator::getEmptyPacket();
    payload->writeShort(request.action);
    PacketCreator::writePayloadToPacket(request.data, *payload);
    base::ByteArray again;
    PacketFrame::writeRequest(again, request.sequence, request.module, *payload);
    base::ByteArray againBody(again.data() + 4, again.size() - 4);
    const PacketFrame::Request back = PacketFrame::readRequest(againBody);
    if (!back.check.ok() || back.sequence != request.sequence || back.module != request.module ||
        back.action != request.action || text(back.data) != text(request.data))
        std::abort();
}

template <class Check>
void run(const std::uint8_t* data, std::size_t size, std::size_t piece, std::uint32_t minLength, Check check)
{
    PacketFrameParser parser(minLength, kMaxLength);
    base::ByteArray body;
    std::size_t handedOut = 0;
    for (std::size_t at = 0; at < size; at += piece) {
        parser.append(data + at, std::min(piece, size - at));
        try {
            while (parser.next(body)) {
                if (body.length() < minLength || body.length() > kMaxLength) std::abort();
                handedOut += 4 + body.length();
                if (handedOut > size) std::abort();
                try {
                    check(body);
                } catch (const base::Error&) {
                    // One bad frame; the stream goes on.
                }
            }
        } catch (const base::IOError&) {
            if (!parser.failed()) std::abort();
            return;
        }
        if (parser.buffered() + handedOut > size) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool limited = [] {
        base::Amf3::setDecodeLimit(std::size_t(16) << 20);
        base::ByteArray::setUncompressLimit(std::size_t(16) << 20);
        return true;
    }();
    (void)limited;
    if (size == 0) return 0;
    const std::size_t piece = std::size_t(data[0] % 17) + 1;
    run(data + 1, size - 1, piece, PacketFrame::MIN_REPLY_LENGTH, checkReply);
    run(data + 1, size - 1, piece, PacketFrame::MIN_REQUEST_LENGTH, checkRequest);
    return 0;
}
