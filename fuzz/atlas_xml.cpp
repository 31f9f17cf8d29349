// Atlas XML as the texture atlases read it: any text is either refused whole with ArgumentError or
// read into a table whose names, regions and frames can all be asked for and cut into textures.
#include "base/Error.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A texture without a GPU texture is enough to cut regions from. The first byte picks its scale.
    const double scale = size > 0 ? 0.5 + data[0] % 4 : 1.0;
    auto texture = base::make<engine::textures::ConcreteTexture>(nullptr, "bgra", 256, 256, false, true, false, scale);
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    try {
        engine::textures::TextureAtlas atlas(texture, xml);
        const auto names = atlas.getNames();
        for (const std::string& name : names) {
            if (!atlas.getRegion(name)) __builtin_trap(); // every listed name has a region
            auto piece = atlas.getTexture(name);
            if (!piece) __builtin_trap();
            (void)piece->width();
            (void)atlas.getFrame(name);
        }
        if (!names.empty()) {
            const auto prefixed = atlas.getTextures(names.front().substr(0, 1));
            if (prefixed.empty()) __builtin_trap(); // the first name starts with its own first letter
        }
    } catch (const base::ArgumentError&) {
    }
    return 0;
}
