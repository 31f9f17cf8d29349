// URL query decoding of arbitrary text: never fails, and what it gives encodes and decodes back to
// itself. Seed (fuzz/seeds/url_decode): a query with percent-encoded Chinese text, a "+", a bad
// escape and a cut one.
#include "qz/common/Base64.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string decoded = qz::common::Base64::UrlDecode(input);
    if (qz::common::Base64::UrlDecode(qz::common::Base64::UrlEncode(decoded)) != decoded) std::abort();
    return 0;
}
