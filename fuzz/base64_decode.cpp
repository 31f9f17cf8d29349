// Base64 decoding of arbitrary text: never fails, and what it gives encodes and decodes back to itself.
// Seeds (fuzz/seeds/base64_decode): Chinese text with padding, and text broken by line ends and
// spaces.
#include "qz/common/Base64.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string decoded = qz::common::Base64::Decode(input);
    if (qz::common::Base64::Decode(qz::common::Base64::Encode(decoded)) != decoded) std::abort();
    return 0;
}
