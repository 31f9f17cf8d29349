// The byte array's inflation, as zlib streams and as raw DEFLATE: the inflated bytes, or a
// base::Error that leaves the array as it was, within the inflation limit.
//
// Each input is inflated as it is, and also compressed and then damaged at a place and with a
// pattern that its first bytes choose, so that the fuzzer reaches deep into well-formed streams
// without a corpus of them. Seeds (fuzz/seeds/zlib_uncompress): the same text as a zlib stream and
// as raw DEFLATE, and a zlib stream of stored blocks.
#include "base/ByteArray.h"
#include "base/Error.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void inflateChecked(const std::string& input, const char* algorithm)
{
    base::ByteArray bytes(input);
    try {
        bytes.uncompress(algorithm);
    } catch (const base::Error&) {
        if (bytes.view() != input) std::abort(); // a refused stream leaves the array as it was
        return;
    }
    if (bytes.size() > base::ByteArray::uncompressLimit()) std::abort();
    if (bytes.position() != 0) std::abort();
    // What inflated compresses and inflates back to itself.
    const std::string inflated(bytes.view());
    bytes.compress(algorithm);
    bytes.uncompress(algorithm);
    if (bytes.view() != inflated) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    base::ByteArray::setUncompressLimit(std::size_t(16) << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (const char* algorithm : {"zlib", "deflate"}) {
        inflateChecked(input, algorithm);
        if (size < 4) continue;
        base::ByteArray packed(data + 4, size - 4);
        packed.compress(algorithm);
        std::string damaged(packed.view());
        if (!damaged.empty()) {
            const std::size_t at = (std::size_t(data[0]) << 8 | data[1]) % damaged.size();
            damaged[at] = char(damaged[at] ^ data[2]);
            if (data[3] & 1) damaged.resize(damaged.size() - std::min<std::size_t>(damaged.size(), data[3] >> 1));
        }
        inflateChecked(damaged, algorithm);
    }
    return 0;
}
