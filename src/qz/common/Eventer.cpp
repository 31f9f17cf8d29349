#include "qz/common/Eventer.h"

namespace qz::common {

namespace {
std::shared_ptr<Eventer>& slot()
{
    static std::shared_ptr<Eventer> inst;
    return inst;
}
} // namespace

Eventer& Eventer::getInstance()
{
    auto& inst = slot();
    if (!inst) inst = base::make<Eventer>();
    return *inst;
}

Eventer* Eventer::instance()
{
    return slot().get();
}

void Eventer::resetInstanceForTests()
{
    slot().reset();
}

} // namespace qz::common
