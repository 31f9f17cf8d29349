#include "qz/idea/fb/FBSubPage.h"

#include "qz/common/Services.h"

namespace qz::idea::fb {

namespace {

struct Values {
    std::int32_t fbId = 0;
};

} // namespace

std::int32_t FBSubPage::fbId()
{
    const auto values = common::Services::find<Values>();
    return values ? values->fbId : 0;
}

void FBSubPage::setFbId(std::int32_t id)
{
    common::Services::get<Values>().fbId = id;
}

} // namespace qz::idea::fb
