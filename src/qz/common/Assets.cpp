#include "qz/common/Assets.h"

#include "engine/textures/TextureAtlas.h"

namespace qz::common {

std::shared_ptr<engine::textures::TextureAtlas> Assets::getAtlas(std::string_view name)
{
    const auto it = gameTextureAtlas.find(name);
    return it == gameTextureAtlas.end() ? nullptr : it->second;
}

void Assets::dispose()
{
    auto atlases = std::move(gameTextureAtlas);
    gameTextureAtlas.clear();
    for (auto& [name, atlas] : atlases) {
        if (atlas) atlas->dispose();
    }
}

} // namespace qz::common
