/*
 * Supplies the game's default values and loads the store while the single instance is being built.
 */
#include "qz/common/LocalParams.h"

#include "qz/common/Services.h"

namespace qz::common {

namespace {
base::Value defaults()
{
    return base::Value::object({
        {LocalParams::PARAM_FINISH_MOVE_QZZIP, 0},
        {LocalParams::PARAM_BGM_MUTE, 0},
        {LocalParams::PARAM_BGM_VOLUMN, 100},
        {LocalParams::PARAM_BTN_SOUND_OPEN, 1},
        {LocalParams::PARAM_FIRSTLOGIN_SIGN, 0},
    });
}
} // namespace

LocalParams& LocalParams::getInstance()
{
    return Services::get<LocalParams>();
}

LocalParams::LocalParams() : LocalParamStore(defaults, true)
{
    Services::admit<LocalParams>("Please Use LocalParams.getInstance() instead!");
    // Comes after admit, so a refused construction throws before the file is opened or migrated.
    readFrom();
}

LocalParams::~LocalParams() = default;

} // namespace qz::common
