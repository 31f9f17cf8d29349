// The stand-in's reading of what a client sends: the query or form fields and the fixture path a
// request names. Nothing may crash, and no path may leave the fixture folder.
#include "tools/standin/Fixtures.h"
#include "tools/standin/FormFields.h"
#include "tools/standin/Server.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto fields = tools::standin::FormFields::decode(text);
    for (const auto& [name, value] : fields)
        if (name.size() > size || value.size() > size) std::abort();

    static const tools::standin::Fixtures fixtures(tools::standin::Options::defaultFixtures());
    auto file = fixtures.resolve(text);
    if (file) {
        auto root = std::filesystem::canonical(fixtures.root()).string() + "/";
        if (std::filesystem::canonical(*file).string().rfind(root, 0) != 0) std::abort();
    }
    return 0;
}
