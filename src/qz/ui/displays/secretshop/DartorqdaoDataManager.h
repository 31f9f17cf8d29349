#pragma once
// The secret shop's data manager (DataCenter::dartorqdaoData): sends the shop's three requests of
// the cash shop module (open 17/5, refresh 17/6, exchange 17/7 {id}), keeps the last shop record
// with the moment it arrived, and turns its offers into the rows of the shop page's list.
//
// Every reply, the opening's and each pushed 17/8, comes in through onOpenMystery: the record is
// kept, `arenTime` stamped, the interface switches to "0902" (also when the shop is already shown)
// and the shop page on the board, if any, is handed the record under the key "". A page that is
// not yet on the board shows `data` when it finishes building, so opening the shop from a page that
// switches to "0902" first shows the last record at once and the new one when it arrives.
//
// Ownership: holds the last record; lives as long as the data centre.
#include "base/Object.h"
#include "base/Value.h"
#include "qz/game/dataCenter/managers/IDartorqdaoDataManager.h"

#include <cstdint>
#include <memory>

namespace kit::data {
class ListCollection;
}

namespace qz::ui::displays::secretshop {

namespace managers = game::dataCenter::managers;

class DartorqdaoDataManager final : public base::Object, public managers::IDartorqdaoDataManager {
public:
    // The last shop record received; replaced by every reply, never cleared.
    managers::Rec<managers::mystery::MysteryData> data;
    // The refresh token (刷新令).
    std::int32_t lingpaiId = 24000091;
    // The seal scroll (封印卷轴), the currency of item-priced offers.
    std::int32_t tuzhiId = 24000090;
    // The loop's millisecond clock when `data` arrived; the page's countdown counts from it.
    std::int32_t arenTime = 0;

    void requestOpenMystery() override;
    void requestRefreshMystery();
    void requestGainMystery(std::int32_t id);
    void onOpenMystery(const managers::Rec<managers::mystery::MysteryData>& record) override;
    // Stores and stamps like onOpenMystery, then delivers the record under "0902" without a switch.
    void updateMystery(const managers::Rec<managers::mystery::MysteryData>& record);

    // The rows of the shop list: per offer, in the server's order, a plain object with its id,
    // state, itemId, num, costId, costNum and extra, plus `atlas` and `poolid`. Empty for a null
    // record or one without offers.
    static std::shared_ptr<kit::data::ListCollection> getShenMiShangDaiListData(
        const managers::Rec<managers::mystery::MysteryData>& record, std::int32_t poolid, const base::Value& atlas);
};

} // namespace qz::ui::displays::secretshop
