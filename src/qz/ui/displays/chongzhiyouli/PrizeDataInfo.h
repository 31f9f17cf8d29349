#pragma once
// The recharge rebate window's records as the rebate data manager lists them
// (CzylDataManager::getCZYLRenderListData): a row (PrizeDataInfo) of kind "total", "every", "time"
// or "desc", and the prizes of a tier (CZYLItemInfo). The rows read them from the list's plain
// records; a field missing or of another kind reads as 0, false or empty.
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::chongzhiyouli {

// One prize of a tier. `record` is the manager's own object: a row that shows the prize writes the
// currency ids (-2 silver, -3 yuanbao) into it, as the claim's prize list reads them.
struct CZYLItemInfo {
    std::int32_t count = 0;
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::string type; // "yinBi", "yuanBao", else the prize's kind word
    base::Value record;

    static CZYLItemInfo from(const base::Value& record);
};

struct PrizeDataInfo {
    std::int32_t ybCount = 0;
    std::vector<CZYLItemInfo> items;
    // A cumulative tier: 0 not reached, 1 claimable, else claimed; a per-amount tier: the claims
    // still open.
    std::int32_t isLingJiang = 0;
    std::shared_ptr<engine::textures::TextureAtlas> atlas;
    std::int32_t poolid = 0;
    std::int32_t index = 0;
    bool isTotal = false;
    bool isShowTitle = false;
    std::string beginTime;
    std::string endTime;
    std::int32_t totalCharge = 0;
    std::int32_t huoDongId = 0;
    std::string type;
    std::string desc;
    // The tier's prize list as the manager holds it (handed to the manager on a claim).
    base::Value itemsRecord;

    static PrizeDataInfo from(const base::Value& record);
};

} // namespace qz::ui::displays::chongzhiyouli
