// The byte array's inflation on arbitrary bytes, as zlib streams and as raw DEFLATE: the inflated
// bytes or a base::Error that leaves the array as it was, within the inflation limit.
#include "base/ByteArray.h"
#include "base/Error.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    base::ByteArray::setUncompressLimit(std::size_t(16) << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const char* algorithm : {"zlib", "deflate"}) {
        base::ByteArray bytes(data, size);
        try {
            bytes.uncompress(algorithm);
        } catch (const base::Error&) {
            if (bytes.size() != size || (size && std::memcmp(bytes.data(), data, size) != 0)) std::abort();
            continue;
        }
        if (bytes.size() > base::ByteArray::uncompressLimit()) std::abort();
        // What inflated compresses and inflates back to itself.
        const std::string inflated(bytes.view());
        bytes.compress(algorithm);
        bytes.uncompress(algorithm);
        if (bytes.view() != inflated) std::abort();
    }
    return 0;
}
