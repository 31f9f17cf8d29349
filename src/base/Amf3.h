#pragma once
// The object codec of the byte arrays: one Value to and from AMF3 (Action Message Format 3).
//
// Reading gives: undefined, null, booleans, integers as int, doubles as number, strings (with the
// string reference table), dates, arrays (dense elements and named entries), objects (the sealed
// members of their traits, then the dynamic ones; the class name is not kept), XML documents as
// their text, byte arrays, and references to earlier objects and traits as the same shared
// objects. Refused with base::Error: externalizable objects, vectors, dictionaries, unknown
// markers, bad references, a reference back into an object still being decoded (which would make
// a cycle), values deeper than kMaxDepth (counting the levels reached through references, not only
// the nesting written), and input that would decode to more than its budget: decodeLimit() bytes
// unless the caller gives a smaller one, and as many values as the caller allows. Running out of
// input throws EOFError. After a failure the read position is unchanged.
//
// Writing: an int, or an integral number within the 29-bit range, is written as an integer;
// other numbers (and -0) as doubles. Objects are written as anonymous dynamic objects, arrays as
// their named entries then their dense elements, repeated strings, objects and traits as
// references. Functions and native handles are written as undefined. What reading would refuse is
// not written: a cyclic value throws the reader's cycle error (#2173), and a value deeper than
// kMaxDepth (through shared parts too) throws base::Error.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace base {

class Value;

class Amf3 {
public:
    Amf3() = delete;

    static constexpr int kMaxDepth = 512;
    static constexpr std::size_t kDefaultDecodeLimit = std::size_t(256) << 20; // 256 MiB

    // What one read may build. `bytes` counts the bytes of its texts and byte arrays plus a fixed
    // charge per element, member and reference (never more than decodeLimit() whatever is asked);
    // `values` counts every value it makes, references and scalars included.
    struct Budget {
        std::size_t bytes = SIZE_MAX;
        std::size_t values = SIZE_MAX;
    };

    // Reads one value from `bytes` at `pos` and moves `pos` past it (only when it succeeds).
    static Value read(std::span<const std::uint8_t> bytes, std::size_t& pos);
    static Value read(std::span<const std::uint8_t> bytes, std::size_t& pos, const Budget& budget);
    // Appends the encoding of one value to `out`.
    static void write(const Value& value, std::string& out);

    // The most one read may build: the bytes of its texts and byte arrays plus a fixed charge per
    // element and member. A process-wide setting.
    static std::size_t decodeLimit();
    static void setDecodeLimit(std::size_t bytes);
};

} // namespace base
