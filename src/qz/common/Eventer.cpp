/*
 * getInstance() makes the shared dispatcher on demand, while instance() only looks it up.
 */
#include "qz/common/Eventer.h"

#include "qz/common/Services.h"

namespace qz::common {

Eventer& Eventer::getInstance()
{
    return Services::get<Eventer>();
}

Eventer* Eventer::instance()
{
    return Services::find<Eventer>().get();
}

} // namespace qz::common
