#pragma once
// Cuts a byte stream into frames: bytes go in as they arrive, in pieces of any size, and whole frame
// bodies (the bytes after each 32-bit big-endian length) come out, in order. A body is handed out
// only once all of it has arrived, so no partial frame is ever read.
//
// A length outside [minLength, maxLength] (negative, shorter than the frame's header, or longer
// than the configured maximum) means the stream has lost its frame boundaries: `next` throws
// base::IOError naming the length, before anything is allocated for the body, and the parser stays
// failed (every later `next` throws again, and input is ignored) until `reset`. The owner ends the
// connection.
//
// Holds what has arrived and not yet been handed out: at most the bytes appended since the last
// whole frame was taken.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace base {
class ByteArray;
}

namespace qz::net::client::packet {

class PacketFrameParser {
public:
    // The largest frame body accepted unless told otherwise.
    static constexpr std::uint32_t DEFAULT_MAX_LENGTH = 4u << 20;

    explicit PacketFrameParser(std::uint32_t minLength, std::uint32_t maxLength = DEFAULT_MAX_LENGTH);

    std::uint32_t minLength() const { return minLength_; }
    std::uint32_t maxLength() const { return maxLength_; }
    void setMaxLength(std::uint32_t maxLength);

    void append(const void* bytes, std::size_t size);
    // Fills `body` with the next whole frame body (little-endian, position 0, its earlier bytes
    // replaced but its storage kept) and returns true; false while the next frame is incomplete.
    bool next(base::ByteArray& body);

    // Bytes received and not yet handed out.
    std::size_t buffered() const { return buffer_.size() - start_; }
    bool failed() const { return refused_.has_value(); }
    // Forgets everything, the failure included.
    void reset();

private:
    [[noreturn]] void refuse() const;

    std::uint32_t minLength_;
    std::uint32_t maxLength_;
    std::vector<std::uint8_t> buffer_;
    std::size_t start_ = 0; // where the next frame's length begins
    std::optional<std::int32_t> refused_;
};

} // namespace qz::net::client::packet
