#pragma once
// The prize dig's grade on show: its board, the digs left today, the whole days until the event
// ends (rounded up), the price of one dig and the player's silver (grade 1) or gold (grades 2 and
// 3) when it was built. `defined` is false for a grade past the definitions held: no board, no dig.
#include <cstdint>
#include <memory>
#include <vector>

namespace qz::net::data::huodong {
class FudiItemsInfo;
}

namespace qz::ui::displays::qiyu::langhuanfudi {

struct FuDiData {
    std::int32_t fudiID = 0;
    std::vector<std::shared_ptr<net::data::huodong::FudiItemsInfo>> items;
    std::int32_t cishu = 0;
    std::int32_t leftTime = 0;
    std::int32_t huaFei = 0;
    std::int32_t curRiches = 0;
    bool defined = true;
};

} // namespace qz::ui::displays::qiyu::langhuanfudi
