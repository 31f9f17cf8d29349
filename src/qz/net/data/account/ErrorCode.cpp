#include "qz/net/data/account/ErrorCode.h"

namespace qz::net::data::account {

const base::PropertyTable& ErrorCode::fields()
{
    static const base::PropertyTable table(&ProtoObj::fields(), {
        field<&ErrorCode::result>("result"),
        field<&ErrorCode::err_msg>("err_msg"),
        field<&ErrorCode::token>("token"),
        field<&ErrorCode::popNotice>("popNotice"),
    });
    return table;
}

} // namespace qz::net::data::account
