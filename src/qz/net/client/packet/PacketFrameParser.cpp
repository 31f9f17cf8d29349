/*
 * Collects stream bytes in one vector and cuts whole frame bodies from it. append adds at the end,
 * next reads at start_ and moves it past each frame taken, and the space before start_ is
 * reclaimed later. A refused length is kept in refused_, which blocks both until reset.
 */
#include "qz/net/client/packet/PacketFrameParser.h"

#include "base/ByteArray.h"
#include "base/Error.h"

#include <algorithm>
#include <string>

namespace qz::net::client::packet {

namespace {

constexpr std::size_t kPrefix = 4;

} // namespace

// A maximum below the minimum is raised to it, so the accepted range is never empty: 8 and 4 give
// 8..8.
PacketFrameParser::PacketFrameParser(std::uint32_t minLength, std::uint32_t maxLength)
    : minLength_(minLength), maxLength_(std::max(minLength, maxLength))
{
}

void PacketFrameParser::setMaxLength(std::uint32_t maxLength)
{
    maxLength_ = std::max(minLength_, maxLength);
}

void PacketFrameParser::append(const void* bytes, std::size_t size)
{
    if (failed() || size == 0) return;
    // Drop what was handed out before growing.
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    } else if (start_ > 0 && start_ >= buffer_.size() / 2) {
        // Waiting until about half the buffer is spent keeps small appends from shifting a long
        // tail each time: with 10 bytes held and start_ at 6, 4 move.
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
        start_ = 0;
    }
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    buffer_.insert(buffer_.end(), p, p + size);
}

bool PacketFrameParser::next(base::ByteArray& body)
{
    if (failed()) refuse();
    if (buffered() < kPrefix) return false;
    const std::uint8_t* p = buffer_.data() + start_;
    const auto length = static_cast<std::int32_t>((std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
                                                  (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]));
    if (length < 0 || std::uint32_t(length) < minLength_ || std::uint32_t(length) > maxLength_) {
        // Set before refuse(), which dereferences it for the message; it also makes failed() true.
        refused_ = length;
        buffer_.clear();
        buffer_.shrink_to_fit();
        start_ = 0;
        refuse();
    }
    // Nothing is consumed here, so the next call reads the same length again.
    if (buffered() - kPrefix < std::size_t(length)) return false;

    body.setEndian("littleEndian");
    body.setPosition(0);
    body.setLength(0);
    body.writeBytes(p + kPrefix, std::size_t(length));
    body.setPosition(0);
    start_ += kPrefix + std::size_t(length);
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    return true;
}

void PacketFrameParser::reset()
{
    buffer_.clear();
    start_ = 0;
    refused_.reset();
}

void PacketFrameParser::refuse() const
{
    throw base::IOError("socket frame length " + std::to_string(*refused_) + " is outside " +
                        std::to_string(minLength_) + ".." + std::to_string(maxLength_));
}

} // namespace qz::net::client::packet
