#pragma once
// The daily sign-in manager (DataCenter::qiandaoPopData): keeps the sign-in state the server
// reports, opens the sign-in window when a day can be claimed, sends a day's claim, shows the
// prizes of a claimed day, and builds the window's day list from "Huodong"/"LoginPrize". It also
// opens the announcement board once a day after login.
//
// The window is held weakly: it counts while it is open or waits in the delayed pop-up queue, so a
// window closed by any road never blocks the next one.
#include "qz/game/dataCenter/managers/IQianDaoManager.h"
#include "qz/ui/data/ScreenCalls.h"

#include "base/Object.h"
#include "base/Value.h"
#include "engine/display/DisplayObject.h"

#include <cstdint>
#include <memory>

namespace kit::data {
class ListCollection;
}

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class QianDaoManager final : public base::Object, public managers::IQianDaoManager {
public:
    // Sends the claim of that day, counted from 1.
    void requestQianDao(std::uint32_t day);
    void onQianDaoResult(const managers::Rec<managers::player::DailyLoginRes>& res) override;
    void onLoginGainRes(const managers::Rec<managers::player::LoginGainRes>& res) override;
    // The window's day list: one row {day (from 0), items [{itemid, count, poolid}], isQianDao,
    // atlas, poolid} per day of the table, in the days' numeric order.
    std::shared_ptr<kit::data::ListCollection> getQianDaoData(const base::Value& atlas, std::int32_t poolId);
    void openNoticePopWindow(bool force) override;

    // The sign-in window while it is open or queued; null otherwise. The window sets it back to
    // null when it closes.
    std::shared_ptr<engine::display::DisplayObject> pop() const;
    void setPop(const std::shared_ptr<engine::display::DisplayObject>& window) { pop_ = window; }

private:
    void openQianDaoPage();

    managers::Rec<managers::player::DailyLoginRes> qianDaoDays_;
    std::weak_ptr<engine::display::DisplayObject> pop_;
    bool noticePopOpened_ = false;
};

} // namespace qz::ui::data
