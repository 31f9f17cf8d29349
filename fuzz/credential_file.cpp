// The credential file's reader. Either it refuses the bytes or it gives items that write back
// to exactly the same bytes' meaning (a second read of the written file gives the same items).
#include "platform/native/CredentialStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto items = platform::CredentialStore::parse(bytes);
    if (!items) return 0;
    const auto again = platform::CredentialStore::parse(platform::CredentialStore::serialize(*items));
    if (!again || *again != *items) std::abort();
    return 0;
}
