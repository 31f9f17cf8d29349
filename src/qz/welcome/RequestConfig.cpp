#include "qz/welcome/RequestConfig.h"

#include "qz/common/Services.h"

namespace qz::welcome {

RequestConfig::Values& RequestConfig::values()
{
    return common::Services::get<Values>();
}

} // namespace qz::welcome
