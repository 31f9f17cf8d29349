// The stand-in's reading of what a client sends: the query or form fields and the fixture path a
// request names, looked up in a search list of two folders. Nothing may crash, and no path may
// leave the folders.
#include "tools/standin/Fixtures.h"
#include "tools/standin/FormFields.h"
#include "tools/standin/Server.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto fields = tools::standin::FormFields::decode(text);
    for (const auto& [name, value] : fields)
        if (name.size() > size || value.size() > size) std::abort();

    const auto world = tools::standin::Options::defaultFixtures();
    static const tools::standin::Fixtures fixtures(std::vector<std::filesystem::path>{world / "static", world});
    (void)tools::standin::Fixtures::isTemplated(text);
    if (auto file = fixtures.resolve(text)) {
        const auto found = std::filesystem::canonical(*file).string();
        bool inside = false;
        for (const auto& root : fixtures.roots())
            inside = inside || found.rfind(std::filesystem::canonical(root).string() + "/", 0) == 0;
        if (!inside) std::abort();
    }
    return 0;
}
