#include "qz/Game.h"

#include "qz/common/Services.h"

namespace qz {

Game::Values& Game::values()
{
    return common::Services::get<Values>();
}

} // namespace qz
