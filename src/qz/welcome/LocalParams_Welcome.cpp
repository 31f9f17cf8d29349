/*
 * Gives the shell its settings store as a single service whose constructor loads the stored
 * values.
 */
#include "qz/welcome/LocalParams_Welcome.h"

#include "qz/common/Services.h"

namespace qz::welcome {

namespace {
base::Value defaults()
{
    return base::Value::object({{LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP, 0}});
}
} // namespace

LocalParams_Welcome& LocalParams_Welcome::getInstance()
{
    return common::Services::get<LocalParams_Welcome>();
}

LocalParams_Welcome::LocalParams_Welcome() : LocalParamStore(defaults, false)
{
    // Runs before readFrom, so a construction it refuses never gets as far as loading.
    common::Services::admit<LocalParams_Welcome>("Please Use LocalParams.getInstance() instead!");
    readFrom();
}

LocalParams_Welcome::~LocalParams_Welcome() = default;

} // namespace qz::welcome
