#include "qz/net/data/account/LoginRes.h"

namespace qz::net::data::account {

const base::PropertyTable& LoginRes::fields()
{
    static const base::PropertyTable table(&ErrorCode::fields(), {
        field<&LoginRes::player_id>("player_id"),
        field<&LoginRes::setting>("setting"),
    });
    return table;
}

} // namespace qz::net::data::account
