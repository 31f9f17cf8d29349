/*
 * Digests one whole message through a State that lives for a single call. update cuts the input
 * into 64-byte blocks for block, which mixes each one into the words a to d, and keeps a remainder
 * of under 64 bytes in pending. finish sends its padding through the same update, so the last
 * bytes take the same path as the message, and then writes the words as hex. Because finish alters
 * the state, the order is update first and finish once at the end.
 */
#include "crypto/MD5.h"

#include "base/ByteArray.h"
#include "crypto/IntUtil.h"

#include <array>
#include <cstring>

namespace crypto {
namespace {

// The four round functions of RFC 1321.
inline std::uint32_t f(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & y) | (~x & z); }
// Takes the bits of x where z is set and those of y elsewhere: the same choice as f, with z as the
// selector.
inline std::uint32_t g(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & z) | (y & ~z); }
inline std::uint32_t h(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return x ^ y ^ z; }
inline std::uint32_t i(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return y ^ (x | ~z); }

// Needs s from 1 to 31, since a shift by 32 is undefined; the steps below pass 4 to 23.
inline std::uint32_t rotl(std::uint32_t x, unsigned s) { return (x << s) | (x >> (32u - s)); }

// Changes only its first argument. The calls rotate the order of the names instead of moving
// values between variables, so each step reads the word that the step before has just written, and
// their order cannot be changed.
#define QZ_MD5_STEP(fn, a, b, c, d, x, s, t) a = rotl(a + fn(b, c, d) + (x) + (t), s) + (b)

// The running state of one digest: the four words, a partial block and the byte count.
struct State {
    std::uint32_t a = 0x67452301u, b = 0xefcdab89u, c = 0x98badcfeu, d = 0x10325476u;
    std::array<std::uint8_t, 64> pending{};
    // Stays below 64 between updates; bytes of pending from this index on are not part of the
    // message.
    std::size_t pendingLen = 0;
    std::uint64_t total = 0;

    void block(const std::uint8_t* p)
    {
        std::uint32_t x[16];
        // Builds each word from single bytes, low byte first, so neither the host's byte order nor
        // the alignment of p matters: 01 02 03 04 becomes 0x04030201.
        for (int k = 0; k < 16; ++k)
            x[k] = std::uint32_t(p[4 * k]) | std::uint32_t(p[4 * k + 1]) << 8 |
                   std::uint32_t(p[4 * k + 2]) << 16 | std::uint32_t(p[4 * k + 3]) << 24;
        std::uint32_t A = a, B = b, C = c, D = d;

        QZ_MD5_STEP(f, A, B, C, D, x[0], 7, 0xd76aa478u);
        QZ_MD5_STEP(f, D, A, B, C, x[1], 12, 0xe8c7b756u);
        QZ_MD5_STEP(f, C, D, A, B, x[2], 17, 0x242070dbu);
        QZ_MD5_STEP(f, B, C, D, A, x[3], 22, 0xc1bdceeeu);
        QZ_MD5_STEP(f, A, B, C, D, x[4], 7, 0xf57c0fafu);
        QZ_MD5_STEP(f, D, A, B, C, x[5], 12, 0x4787c62au);
        QZ_MD5_STEP(f, C, D, A, B, x[6], 17, 0xa8304613u);
        QZ_MD5_STEP(f, B, C, D, A, x[7], 22, 0xfd469501u);
        QZ_MD5_STEP(f, A, B, C, D, x[8], 7, 0x698098d8u);
        QZ_MD5_STEP(f, D, A, B, C, x[9], 12, 0x8b44f7afu);
        QZ_MD5_STEP(f, C, D, A, B, x[10], 17, 0xffff5bb1u);
        QZ_MD5_STEP(f, B, C, D, A, x[11], 22, 0x895cd7beu);
        QZ_MD5_STEP(f, A, B, C, D, x[12], 7, 0x6b901122u);
        QZ_MD5_STEP(f, D, A, B, C, x[13], 12, 0xfd987193u);
        QZ_MD5_STEP(f, C, D, A, B, x[14], 17, 0xa679438eu);
        QZ_MD5_STEP(f, B, C, D, A, x[15], 22, 0x49b40821u);

        // The word index now advances by 5 modulo 16 from 1 (1, 6, 11, 0, ...), which still uses
        // each word once.
        QZ_MD5_STEP(g, A, B, C, D, x[1], 5, 0xf61e2562u);
        QZ_MD5_STEP(g, D, A, B, C, x[6], 9, 0xc040b340u);
        QZ_MD5_STEP(g, C, D, A, B, x[11], 14, 0x265e5a51u);
        QZ_MD5_STEP(g, B, C, D, A, x[0], 20, 0xe9b6c7aau);
        QZ_MD5_STEP(g, A, B, C, D, x[5], 5, 0xd62f105du);
        QZ_MD5_STEP(g, D, A, B, C, x[10], 9, 0x02441453u);
        QZ_MD5_STEP(g, C, D, A, B, x[15], 14, 0xd8a1e681u);
        QZ_MD5_STEP(g, B, C, D, A, x[4], 20, 0xe7d3fbc8u);
        QZ_MD5_STEP(g, A, B, C, D, x[9], 5, 0x21e1cde6u);
        QZ_MD5_STEP(g, D, A, B, C, x[14], 9, 0xc33707d6u);
        QZ_MD5_STEP(g, C, D, A, B, x[3], 14, 0xf4d50d87u);
        QZ_MD5_STEP(g, B, C, D, A, x[8], 20, 0x455a14edu);
        QZ_MD5_STEP(g, A, B, C, D, x[13], 5, 0xa9e3e905u);
        QZ_MD5_STEP(g, D, A, B, C, x[2], 9, 0xfcefa3f8u);
        QZ_MD5_STEP(g, C, D, A, B, x[7], 14, 0x676f02d9u);
        QZ_MD5_STEP(g, B, C, D, A, x[12], 20, 0x8d2a4c8au);

        // Here the index advances by 3 modulo 16 from 5: 5, 8, 11, 14, 1 and so on.
        QZ_MD5_STEP(h, A, B, C, D, x[5], 4, 0xfffa3942u);
        QZ_MD5_STEP(h, D, A, B, C, x[8], 11, 0x8771f681u);
        QZ_MD5_STEP(h, C, D, A, B, x[11], 16, 0x6d9d6122u);
        QZ_MD5_STEP(h, B, C, D, A, x[14], 23, 0xfde5380cu);
        QZ_MD5_STEP(h, A, B, C, D, x[1], 4, 0xa4beea44u);
        QZ_MD5_STEP(h, D, A, B, C, x[4], 11, 0x4bdecfa9u);
        QZ_MD5_STEP(h, C, D, A, B, x[7], 16, 0xf6bb4b60u);
        QZ_MD5_STEP(h, B, C, D, A, x[10], 23, 0xbebfbc70u);
        QZ_MD5_STEP(h, A, B, C, D, x[13], 4, 0x289b7ec6u);
        QZ_MD5_STEP(h, D, A, B, C, x[0], 11, 0xeaa127fau);
        QZ_MD5_STEP(h, C, D, A, B, x[3], 16, 0xd4ef3085u);
        QZ_MD5_STEP(h, B, C, D, A, x[6], 23, 0x04881d05u);
        QZ_MD5_STEP(h, A, B, C, D, x[9], 4, 0xd9d4d039u);
        QZ_MD5_STEP(h, D, A, B, C, x[12], 11, 0xe6db99e5u);
        QZ_MD5_STEP(h, C, D, A, B, x[15], 16, 0x1fa27cf8u);
        QZ_MD5_STEP(h, B, C, D, A, x[2], 23, 0xc4ac5665u);

        // The last round advances by 7 modulo 16 from 0: 0, 7, 14, 5 and so on.
        QZ_MD5_STEP(i, A, B, C, D, x[0], 6, 0xf4292244u);
        QZ_MD5_STEP(i, D, A, B, C, x[7], 10, 0x432aff97u);
        QZ_MD5_STEP(i, C, D, A, B, x[14], 15, 0xab9423a7u);
        QZ_MD5_STEP(i, B, C, D, A, x[5], 21, 0xfc93a039u);
        QZ_MD5_STEP(i, A, B, C, D, x[12], 6, 0x655b59c3u);
        QZ_MD5_STEP(i, D, A, B, C, x[3], 10, 0x8f0ccc92u);
        QZ_MD5_STEP(i, C, D, A, B, x[10], 15, 0xffeff47du);
        QZ_MD5_STEP(i, B, C, D, A, x[1], 21, 0x85845dd1u);
        QZ_MD5_STEP(i, A, B, C, D, x[8], 6, 0x6fa87e4fu);
        QZ_MD5_STEP(i, D, A, B, C, x[15], 10, 0xfe2ce6e0u);
        QZ_MD5_STEP(i, C, D, A, B, x[6], 15, 0xa3014314u);
        QZ_MD5_STEP(i, B, C, D, A, x[13], 21, 0x4e0811a1u);
        QZ_MD5_STEP(i, A, B, C, D, x[4], 6, 0xf7537e82u);
        QZ_MD5_STEP(i, D, A, B, C, x[11], 10, 0xbd3af235u);
        QZ_MD5_STEP(i, C, D, A, B, x[2], 15, 0x2ad7d2bbu);
        QZ_MD5_STEP(i, B, C, D, A, x[9], 21, 0xeb86d391u);

        // Adding to the old words, modulo 2^32, chains this block to those before it; that is why
        // the steps worked on copies.
        a += A;
        b += B;
        c += C;
        d += D;
    }

    void update(const std::uint8_t* p, std::size_t n)
    {
        total += n;
        if (pendingLen) {
            // With 60 bytes pending and 10 arriving, 4 complete the block and the other 6 go on to
            // the code below.
            const std::size_t take = std::min(n, pending.size() - pendingLen);
            std::memcpy(pending.data() + pendingLen, p, take);
            pendingLen += take;
            p += take;
            n -= take;
            // Still short means that the input is used up; going on would digest a half-filled
            // block.
            if (pendingLen < pending.size()) return;
            block(pending.data());
            pendingLen = 0;
        }
        // Whole blocks are read straight from the input, without passing through pending.
        for (; n >= 64; p += 64, n -= 64) block(p);
        if (n) {
            std::memcpy(pending.data(), p, n);
            pendingLen = n;
        }
    }

    // Pads with 0x80, zeros and the 64-bit little-endian bit count, and spells the state out.
    std::string finish()
    {
        // Taken before the padding goes through update, which adds the padding's length to total
        // as well.
        const std::uint64_t bits = total * 8;
        std::uint8_t tail[72] = {0x80};
        // The padding must end 8 bytes short of a block. With 3 bytes pending it is 53 long, and 3
        // + 53 + 8 = 64. With 56 pending the count no longer fits, so it is 64 long and the
        // message runs into one more block; that case fills all 72 bytes of tail. The length is at
        // least 1, which leaves room for the 0x80.
        const std::size_t padLen = (pendingLen < 56 ? 56 : 120) - pendingLen;
        for (int k = 0; k < 8; ++k) tail[padLen + k] = static_cast<std::uint8_t>(bits >> (8 * k));
        update(tail, padLen + 8);
        // The padded input ended on a block boundary, so nothing is pending and the words are
        // final. toHex writes the low byte of each word first.
        return IntUtil::toHex(std::int32_t(a)) + IntUtil::toHex(std::int32_t(b)) +
               IntUtil::toHex(std::int32_t(c)) + IntUtil::toHex(std::int32_t(d));
    }
};

#undef QZ_MD5_STEP

} // namespace

std::string MD5::hash(std::string_view text)
{
    return hashBinary(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string MD5::hashBinary(std::span<const std::uint8_t> bytes)
{
    State s;
    s.update(bytes.data(), bytes.size());
    return s.finish();
}

std::string MD5::hashBinary(const base::ByteArray& bytes) { return hashBinary(std::span<const std::uint8_t>(bytes.data(), bytes.size())); }

} // namespace crypto
