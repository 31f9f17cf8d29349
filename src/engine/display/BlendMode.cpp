/*
 * Looks up and registers blend factors in two process-wide tables, one for straight and one for
 * premultiplied alpha. Lookups read a single table, while a registration may write to both, so a
 * new name becomes usable in either alpha mode.
 */
#include "engine/display/BlendMode.h"

#include "base/Error.h"

#include <map>

namespace engine::display {
namespace {

using Table = std::map<std::string, BlendMode::Factors, std::less<>>;

// Entry 0 for straight alpha, entry 1 for premultiplied alpha.
Table* tables()
{
    // Built on first use, so a registration made during static initialisation elsewhere already
    // finds the built-in modes.
    static Table t[2] = {
        {
            {"none", {"one", "zero"}},
            {"normal", {"sourceAlpha", "oneMinusSourceAlpha"}},
            {"add", {"sourceAlpha", "destinationAlpha"}},
            {"multiply", {"destinationColor", "oneMinusSourceAlpha"}},
            {"screen", {"sourceAlpha", "one"}},
            {"erase", {"zero", "oneMinusSourceAlpha"}},
        },
        {
            {"none", {"one", "zero"}},
            {"normal", {"one", "oneMinusSourceAlpha"}},
            {"add", {"one", "one"}},
            {"multiply", {"destinationColor", "oneMinusSourceAlpha"}},
            {"screen", {"one", "oneMinusSourceColor"}},
            {"erase", {"zero", "oneMinusSourceAlpha"}},
        },
    };
    return t;
}

} // namespace

const BlendMode::Factors& BlendMode::getBlendFactors(std::string_view mode, bool premultipliedAlpha)
{
    const Table& table = tables()[premultipliedAlpha ? 1 : 0];
    const auto it = table.find(mode);
    if (it == table.end()) throw base::ArgumentError("Invalid blend mode");
    // The reference points into the map and survives later insertions; registering the same name
    // again changes the factors seen through it.
    return it->second;
}

void BlendMode::registerBlendMode(std::string_view name, std::string_view sourceFactor,
                                  std::string_view destinationFactor, bool premultipliedAlpha)
{
    Factors factors{std::string(sourceFactor), std::string(destinationFactor)};
    Table& own = tables()[premultipliedAlpha ? 1 : 0];
    Table& other = tables()[premultipliedAlpha ? 0 : 1];
    own.insert_or_assign(std::string(name), factors);
    // An existing entry in the other table is kept, so overriding "normal" for premultiplied alpha
    // leaves straight alpha unchanged. The factors are moved only here, after the first table took
    // its copy.
    if (other.find(name) == other.end()) other.emplace(std::string(name), std::move(factors));
}

} // namespace engine::display
