/*
 * Fetches the one shared atlas holder from the services registry.
 */
#include "qz/common/GameUIAtlases.h"

#include "engine/textures/TextureAtlas.h"
#include "qz/common/Services.h"

namespace qz::common {

GameUIAtlases& GameUIAtlases::inst()
{
    return Services::get<GameUIAtlases>();
}

} // namespace qz::common
