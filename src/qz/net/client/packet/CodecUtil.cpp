/*
 * Builds the two substitution tables at compile time, has the compiler prove that they undo each
 * other, and applies either one to a buffer in place.
 */
#include "qz/net/client/packet/CodecUtil.h"

#include "base/ByteArray.h"

namespace qz::net::client::packet {

namespace {

constexpr CodecUtil::Table makeEncode()
{
    CodecUtil::Table t{};
    for (unsigned b = 0; b < 256; ++b) t[b] = static_cast<std::uint8_t>((167 * b + 0x5C) & 0xFF);
    return t;
}

constexpr CodecUtil::Table makeDecode()
{
    CodecUtil::Table t{};
    // Adding 256 keeps the difference positive for c below 0x5C and drops out in the mask. Byte 1
    // encodes to 259 & 0xFF = 3, and 3 decodes to 23 * 167 = 3841, whose low byte is 1.
    for (unsigned c = 0; c < 256; ++c) t[c] = static_cast<std::uint8_t>((23 * (c + 256 - 0x5C)) & 0xFF);
    return t;
}

constexpr CodecUtil::Table kEncode = makeEncode();
constexpr CodecUtil::Table kDecode = makeDecode();

constexpr bool inverse(const CodecUtil::Table& a, const CodecUtil::Table& b)
{
    for (unsigned i = 0; i < 256; ++i)
        if (b[a[i]] != i) return false;
    return true;
}
// A changed constant in one formula alone stops the build here.
static_assert(inverse(kEncode, kDecode) && inverse(kDecode, kEncode), "the tables must undo each other");

} // namespace

const CodecUtil::Table CodecUtil::ENCODE_BOX = kEncode;
const CodecUtil::Table CodecUtil::DECODE_BOX = kDecode;

void CodecUtil::process(std::uint8_t* bytes, std::size_t size, const Table& table)
{
    // Each byte depends on its own old value only, so the order is free and the size stays the
    // same.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = table[bytes[i]];
}

void CodecUtil::process(base::ByteArray* bytes, const Table& table)
{
    if (!bytes || bytes->length() == 0) return;
    process(bytes->data(), bytes->size(), table);
}

} // namespace qz::net::client::packet
