// Drives the byte array's readers and its inflation with arbitrary bytes.
//
// The first bytes of the input (up to 24) are a program of operations; the rest is the array's
// content. Every read either succeeds or throws one of the runtime's errors; a failed read must
// leave the position where it was, and a refused uncompress must leave the array as it was.
// Seed (fuzz/seeds/bytearray_read): 24 operations that inflate, read a UTF text, an int and a
// double, switch byte order and read on, then a zlib stream holding those.
#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Utf16.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool ok)
{
    if (!ok) std::abort();
}

void exerciseText(const std::string& s)
{
    // Everything the readers return must be valid UTF-8.
    check(base::utf16::isValidUtf8(s));
    const auto n = base::utf16::length(s);
    (void)base::utf16::substring(s, 1, n - 1);
    (void)base::utf16::charCodeAt(s, n / 2);
    check(base::utf16::toUtf8(base::utf16::fromUtf8(s)) == s);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    base::ByteArray::setMaxLength(std::size_t(16) << 20);
    base::ByteArray::setUncompressLimit(std::size_t(4) << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t nOps = std::min<std::size_t>(size, 24);
    const std::uint8_t* ops = data;
    base::ByteArray ba(data + nOps, size - nOps);

    for (std::size_t i = 0; i < nOps; ++i) {
        const std::uint8_t op = ops[i];
        const std::uint32_t before = ba.position();
        const std::vector<std::uint8_t> bytesBefore(ba.data(), ba.data() + ba.size());
        bool isUncompress = false;
        try {
            switch (op % 20) {
            case 0: ba.readBoolean(); break;
            case 1: ba.readByte(); break;
            case 2: ba.readUnsignedShort(); break;
            case 3: ba.readShort(); break;
            case 4: ba.readInt(); break;
            case 5: ba.readUnsignedInt(); break;
            case 6: ba.readFloat(); break;
            case 7: ba.readDouble(); break;
            case 8: exerciseText(ba.readUTF()); break;
            case 9: exerciseText(ba.readUTFBytes(op / 20u)); break;
            case 10: exerciseText(ba.readMultiByte(op / 20u, "utf-8")); break;
            case 11: {
                base::ByteArray dest;
                ba.readBytes(dest, op / 20u, (op / 4u) % 8u);
                break;
            }
            case 12: ba.readBytes(ba, op / 20u, (op / 4u) % 8u); break;
            case 13: ba.setPosition(op / 20u * ba.length() / 12u); break;
            case 14: ba.setEndian(op & 0x80 ? "littleEndian" : "bigEndian"); break;
            case 15:
                isUncompress = true;
                ba.uncompress("zlib");
                break;
            case 16:
                isUncompress = true;
                ba.uncompress("deflate");
                break;
            case 17: ba.setLength(ba.length() / 2 + op / 20u); break;
            case 18: {
                std::uint8_t tmp[16];
                ba.readBytes(tmp, op / 20u);
                break;
            }
            default: {
                // Compress and inflate back: must give the same bytes.
                base::ByteArray copy = ba;
                copy.compress(op & 0x80 ? "deflate" : "zlib");
                copy.uncompress(op & 0x80 ? "deflate" : "zlib");
                check(copy.view() == ba.view());
                break;
            }
            }
        } catch (const base::EOFError&) {
            check(ba.position() == before);
        } catch (const base::IOError& e) {
            check(isUncompress && e.errorID() == 2058);
            check(ba.position() == before);
            check(std::vector<std::uint8_t>(ba.data(), ba.data() + ba.size()) == bytesBefore);
        } catch (const base::Error&) {
            // Out of memory for a length past the fuzzing limit, or a refused argument.
        }
    }
    return 0;
}
