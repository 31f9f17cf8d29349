/*
 * Keeps the player's daily sign-in states, shows the sign-in window and the notice window, and
 * builds the rows of the sign-in list. A state reply is stored in qianDaoDays_ and opens the
 * window if some day can be claimed; a later claim reply changes that stored record in place,
 * shows the prizes and refreshes the window. The prizes come from the "Huodong"/"LoginPrize"
 * table, whose keys are day numbers from 1, while loginStat is indexed from 0. Opening the notice
 * window first matters: it sets noticePopOpened_, after which the sign-in window is queued instead
 * of shown at once.
 */
#include "qz/ui/data/QianDaoManager.h"

#include "base/Date.h"
#include "kit/core/KitControl.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "qz/common/DateUtil.h"
#include "qz/common/Debug.h"
#include "qz/common/LocalParams.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/INoticeDataManager.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace qz::ui::data {

namespace {

using common::QZPopUpManager;

// The most prizes the prize window of a claimed day shows.
constexpr std::size_t kMaxPrizes = 20;

base::Value loginPrizes()
{
    return qz::common::dat::DatTool::getDatObj("Huodong", "LoginPrize");
}

// The state of day `position` (from 0) in `loginStat`; 0 when there is none.
std::int32_t stateOf(const managers::Rec<managers::player::DailyLoginRes>& days, std::size_t position)
{
    return days && position < days->loginStat.size() ? days->loginStat[position].toInt() : 0;
}

} // namespace

void QianDaoManager::requestQianDao(std::uint32_t day)
{
    if (const auto client = ManagerSupport::client("requestGainLoginGift")) {
        client->modPlayer()->requestGainLoginGift(static_cast<std::int32_t>(day));
    }
}

// Replaces the stored states even when the reply is null, so the list then falls back to state 0
// for each day. The window opens only if some entry is the number 1; with states {2, 1, 0}
// claimable becomes 1, the position of the second day.
void QianDaoManager::onQianDaoResult(const managers::Rec<managers::player::DailyLoginRes>& res)
{
    qianDaoDays_ = res;
    std::int32_t claimable = -1;
    if (res) {
        const auto& stat = res->loginStat.array;
        const auto first = std::find_if(stat.begin(), stat.end(),
                                        [](const base::Value& v) { return v.isNumber() && v.toNumber() == 1; });
        if (first != stat.end()) claimable = static_cast<std::int32_t>(first - stat.begin());
    }
    qz::common::Debug::qzTrace("每日签到状态:" + std::to_string(claimable));
    if (claimable >= 0) openQianDaoPage();
}

// The sign-in window while it is on screen or still waiting in the delay queue, otherwise null. A
// live pointer alone is not enough: a closed window may still be held elsewhere, and must not stop
// openQianDaoPage from making another.
std::shared_ptr<engine::display::DisplayObject> QianDaoManager::pop() const
{
    const auto window = pop_.lock();
    if (!window) return nullptr;
    if (kit::core::PopUpManager::isPopUp(window.get())) return window;
    for (const auto& queued : QZPopUpManager::delayPopWindow()) {
        if (queued == window) return window;
    }
    return nullptr;
}

void QianDaoManager::openQianDaoPage()
{
    if (pop()) return;
    const auto window = Screens::make("QianDaoPopWindow");
    if (!window) return;
    pop_ = window;
    if (noticePopOpened_) {
        if (const auto control = std::dynamic_pointer_cast<kit::core::KitControl>(window)) {
            QZPopUpManager::addDelayPop(control, false);
        }
    } else {
        QZPopUpManager::addPopUp(window, true);
    }
}

void QianDaoManager::onLoginGainRes(const managers::Rec<managers::player::LoginGainRes>& res)
{
    if (!qianDaoDays_ || !res) return;
    auto& stat = qianDaoDays_->loginStat.array;
    // The day counts from 1, so this check has to come before the subtraction below. With 7
    // states, days 1 to 7 pass; 0 or 8 is traced and dropped. Day 3 writes stat[2] but reads the
    // prizes under key "3".
    if (res->day < 1 || static_cast<std::size_t>(res->day) > stat.size()) {
        qz::common::Debug::qzTrace("QianDaoManager.onLoginGainRes: no sign-in day " + std::to_string(res->day));
        return;
    }
    stat[static_cast<std::size_t>(res->day - 1)] = res->status;
    // Only status 2 brings up the prize window; any other status is still stored and still
    // refreshes the list.
    if (res->status == 2) {
        base::Value items = base::Value::array();
        const base::Value table = loginPrizes();
        const base::Value day = table.isNullish() ? base::Value() : table.get(std::to_string(res->day));
        ManagerSupport::numbered(day, kMaxPrizes).forEachElement([&items](const base::Value& prize) {
            auto item = base::make<net::data::player::ItemData>();
            item->itemid = ManagerSupport::property(prize, "itemid").toInt();
            item->quantity = ManagerSupport::property(prize, "quantity").toInt();
            items.push(item);
        });
        common::Loading::showLoading(10, "");
        Screens::popUp("LiBaoInfoWindow", base::Value::array({items, "bag"}));
    }
    // Runs after the state is stored, so that a list rebuilt from getQianDaoData shows the new
    // state. A window still in the queue is refreshed too.
    if (const auto window = Screens::calls<QianDaoPopWindowCalls>(pop())) window->updateListData();
}

std::shared_ptr<kit::data::ListCollection> QianDaoManager::getQianDaoData(const base::Value& atlas, std::int32_t poolId)
{
    base::Value rows = base::Value::array();
    const base::Value table = loginPrizes();
    if (table.isNullish()) return base::make<kit::data::ListCollection>(std::move(rows));
    std::vector<std::pair<double, std::string>> days;
    for (const std::string& key : table.keys()) days.emplace_back(base::Value(key).toNumber(), key);
    // Numeric order; keys that spell no number last, in table order.
    std::stable_sort(days.begin(), days.end(), [](const auto& a, const auto& b) {
        // A value that differs from itself is NaN, which is how a key that is no number is told
        // apart. Keys "10", "x", "2" come out as "2", "10", "x"; comparing them as text would put
        // "10" before "2".
        return a.first == a.first && (b.first != b.first || a.first < b.first);
    });
    for (std::size_t i = 0; i < days.size(); ++i) {
        base::Value items = base::Value::array();
        ManagerSupport::numbered(table.get(days[i].second)).forEachElement([&items, poolId](const base::Value& prize) {
            items.push(base::Value::object({{"itemid", ManagerSupport::property(prize, "itemid")},
                                            {"count", ManagerSupport::property(prize, "quantity")},
                                            {"poolid", poolId}}));
        });
        // The row's day is its sorted position from 0, and the same position picks its state, so
        // the table's days must run from 1 without gaps to match loginStat.
        rows.push(base::Value::object({{"day", static_cast<std::int32_t>(i)},
                                       {"items", items},
                                       {"isQianDao", stateOf(qianDaoDays_, i)},
                                       {"atlas", atlas},
                                       {"poolid", poolId}}));
    }
    return base::make<kit::data::ListCollection>(std::move(rows));
}

void QianDaoManager::openNoticePopWindow(bool force)
{
    const auto* data = ManagerSupport::dataCenter();
    if (!data || !data->noticeData) return;
    const base::Value list = data->noticeData->gonggao();
    if (list.isNullish() || list.length() == 0) return;
    const std::string today = qz::common::DateUtil::formatDateTime(qz::common::DateUtil::now(), "YYYY.M.D");
    auto& params = qz::common::LocalParams::getInstance();
    const auto shown = params.readString(qz::common::LocalParams::PARAM_GONGGAO_TIME);
    // Without force or getShowGongGao, the notice opens once per calendar day: the stored date
    // text must differ from today's. Returning here leaves noticePopOpened_ as it was, so a
    // skipped notice does not delay the sign-in window.
    if (shown && *shown == today && !force && !data->noticeData->getShowGongGao()) return;
    noticePopOpened_ = true;
    Screens::popUp("GongGaoPopWindow", base::Value::array({"公 告"}));
    params.writeString(qz::common::LocalParams::PARAM_GONGGAO_TIME, today, true);
}

} // namespace qz::ui::data
