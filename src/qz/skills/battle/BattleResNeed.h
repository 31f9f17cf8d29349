#pragma once
// One resource an animation needs loaded before it starts: a kind and the path that identifies it
// (relative to the storage's content folder; the path is also its key in BattleRes).
//   TYPE_ATLAS  a base path P: "texture/" + P + ".xml" and "texture/" + P + ".ctf", one atlas
//   TYPE_XML    the full path of an XML file (clip data, an atlas description)
//   TYPE_BITMAP the full path of a CTF file, kept as its bytes
#include <cstdint>
#include <string>
#include <utility>

namespace qz::skills::battle {

class BattleResNeed {
public:
    static constexpr std::int32_t TYPE_ATLAS = 1;
    static constexpr std::int32_t TYPE_XML = 2;
    static constexpr std::int32_t TYPE_BITMAP = 3;

    explicit BattleResNeed(std::int32_t type = TYPE_ATLAS, std::string resUrl = {})
        : type(type), resUrl(std::move(resUrl))
    {
    }

    bool operator==(const BattleResNeed&) const = default;

    std::int32_t type = TYPE_ATLAS;
    std::string resUrl;
};

} // namespace qz::skills::battle
