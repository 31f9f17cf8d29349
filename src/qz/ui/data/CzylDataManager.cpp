/*
 * Keeps two replies side by side: `newRes_` is the latest, `res_` the one the window's rows are
 * built from. receiveCZYLResult merges the first into the second, sets the open flag and the entry
 * button, and opens the window if a click is waiting in `gameUIClickbtn_`. getCZYLRenderListData
 * then turns `res_` into rows, asking isLingJiang for the claim state of each tier. A claim runs
 * through `currItems`: the prizes must be there before the reply comes, because showGainWindow
 * shows them and takes only success and claim state from the reply.
 */
#include "qz/ui/data/CzylDataManager.h"

#include "base/Utf16.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Debug.h"
#include "qz/common/ShellLink.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/CzHuodongProcessor.h"
#include "qz/net/data/huodong/cz/CzHuodongRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"

#include <algorithm>

namespace qz::ui::data {

namespace {

using game::handlers::GameHandle;
using net::data::huodong::cz::CzHuodongGainRes;
using net::data::huodong::cz::CzHuodongQueryRes;
using qz::common::Debug;

// False as long as there is no data centre or player record, so a reply that comes that early
// counts the activity as closed.
bool playerFromLevel(std::int32_t level)
{
    const auto* data = ManagerSupport::dataCenter();
    return data && data->player && data->player->level >= level;
}

// The first 10 characters of a date text, every "-" a ".": "2014-07-05 10:00:00" → "2014.07.05".
std::string dayOf(const base::Value& text)
{
    // A null text gives an empty string, and a text shorter than 10 characters is kept whole:
    // "2014-07" becomes "2014.07".
    std::string day = base::utf16::substr(text.isNullish() ? std::string() : text.toString(), 0, 10);
    std::replace(day.begin(), day.end(), '-', '.');
    return day;
}

// The values of a record or list, in its order.
std::vector<base::Value> valuesOf(const base::Value& record)
{
    std::vector<base::Value> values;
    // Null and plain values give an empty list, so callers can loop over a missing property or
    // test for emptiness without a check of their own.
    if (!record.isObject() && !record.isArray()) return values;
    for (const std::string& key : record.keys()) values.push_back(record.get(key));
    return values;
}

} // namespace

void CzylDataManager::requestOpenCZYLWindow(bool isQueryResource)
{
    if (const auto client = ManagerSupport::client("requestOpenCZYLWindow")) {
        client->modCZHuoDong()->requestOpenCZHDWindow(isQueryResource);
    }
}

void CzylDataManager::receiveCZYLResult(const managers::Rec<CzHuodongQueryRes>& r)
{
    if (!r) return;
    newRes_ = r;
    // The very first reply becomes the base even when it carries no description; a later one can
    // still fill that in below.
    if (!res_) res_ = r;
    // The reply to the second query replaces `res_` before the ids are compared. Both records are
    // then the same object, the comparison finds them equal, and no third query is sent.
    if (erciUpdate) {
        erciUpdate = false;
        res_ = r;
    }
    // Another activity has taken over, so the kept description no longer fits. The function
    // returns before touching the open flag, the button or a waiting click; the next reply settles
    // those.
    if (newRes_->huoDongId != res_->huoDongId) {
        requestOpenCZYLWindow(true);
        erciUpdate = true;
        return;
    }
    // Takes the whole reply while `res_` still lacks a description, which leaves nothing to merge
    // in the next step.
    if (res_->resource.isNullish()) res_ = r;
    // Copies only the moving parts, so the description survives a reply without one. With 100 in
    // `res_` and 300 in the reply, `res_` moves to 300 and takes the reply's claim state along;
    // with equal totals it keeps its own claim state, which showGainWindow updates after a claim.
    if (res_->chargeTotal != newRes_->chargeTotal) {
        res_->resultGainInfo = newRes_->resultGainInfo;
        res_->chargeTotal = newRes_->chargeTotal;
    }
    const auto& ui = GameHandle::getInstance().ui();
    if (r->huoDongId > 0 && playerFromLevel(LV)) {
        czylOpen_ = true;
        if (ui) ui->showXsdjBtn(true);
        // A click made before the data arrived is served now; openCZYLWindow clears the flag, so
        // the next reply does not open the window again.
        if (gameUIClickbtn_) openCZYLWindow();
    } else {
        // Drops the waiting click, so it cannot open the window later if the activity opens after
        // all.
        gameUIClickbtn_ = false;
        czylOpen_ = false;
        if (ui) ui->showXsdjBtn(false);
    }
    if (ui && qz::common::ShellLink::current().platformFlag() == qz::common::ShellLink::PLATFORM_MI) ui->showEnterBtn();
}

void CzylDataManager::openCZYLWindow()
{
    if (!playerFromLevel(2)) return;
    if (!pop_) {
        if (const auto window = Screens::make("ChongZhiYouLiPopWindow")) {
            pop_.keep(window);
            common::Loading::showLoading(10, "");
            common::QZPopUpManager::addPopUp(window, true);
        }
    }
    // Cleared even if a window was already open, but kept when the level check above returns
    // early.
    gameUIClickbtn_ = false;
}

void CzylDataManager::removePop()
{
    Screens::close(pop_.open());
    // Lets the next openCZYLWindow make a new window.
    pop_.forget();
}

void CzylDataManager::requestCZYLGains(std::int32_t index, const std::string& type, std::int32_t huoDongId)
{
    if (const auto client = ManagerSupport::client("requestCZYLGains")) {
        client->modCZHuoDong()->requestOpenCZHDGain(index, type, huoDongId);
    }
}

void CzylDataManager::receiveCZYLGainResult(const managers::Rec<CzHuodongGainRes>& g)
{
    // Comes first so that the loading display also goes away for an empty reply.
    common::Loading::hideLoading();
    if (!g) return;
    // Must run before the window is refreshed: it stores the new claim state that isLingJiang
    // reads for the rows.
    showGainWindow(g);
    if (!res_) return;
    if (const auto window = pop_.get()) window->updateListData();
}

void CzylDataManager::showGainWindow(const managers::Rec<CzHuodongGainRes>& g)
{
    if (!g) return;
    if (!g->success) {
        // Forgets the refused prizes, so a later granted reply cannot show them by mistake.
        currItems = nullptr;
        return;
    }
    // With no prizes remembered, nothing is shown and the claim state in `res_` stays as it was.
    if (valuesOf(currItems).empty()) return;
    ManagerSupport::openPrizeWindow(currItems);
    if (res_) res_->resultGainInfo = g->resultGainInfo;
}

std::shared_ptr<kit::data::ListCollection> CzylDataManager::getCZYLRenderListData(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t poolid)
{
    base::Value rows = base::Value::array();
    if (!res_ || res_->resource.isNullish()) return base::make<kit::data::ListCollection>(rows);
    const base::Value& resource = res_->resource;
    const base::Value info = ManagerSupport::property(resource, "info");
    const base::Value actions = ManagerSupport::property(resource, "actions");
    const std::string beginTime = dayOf(ManagerSupport::property(info, "beginTime"));
    const std::string endTime = dayOf(ManagerSupport::property(info, "endTime"));
    const base::Value descText = ManagerSupport::property(info, "desc");
    const std::string desc = descText.isNullish() ? std::string() : descText.toString();

    // Adds one group's rows to `rows`: a title, the "time" row for the "total" group only, then
    // one row per tier. With two "total" and three "every" tiers the finished list has 2 + 2 + 1 +
    // 3 + 1 = 9 rows, the last being "desc".
    const auto group = [&](const char* type, bool total) {
        rows.push(base::Value::object({{"type", type}, {"isTotal", total}, {"isShowTitle", true}, {"atlas", atlas}}));
        if (total) {
            rows.push(base::Value::object({{"type", "time"},
                                           {"beginTime", beginTime},
                                           {"endTime", endTime},
                                           {"huoDongId", res_->huoDongId},
                                           {"totalCharge", res_->chargeTotal},
                                           {"desc", desc},
                                           {"atlas", atlas}}));
        }
        for (const auto& tier : ManagerSupport::indexed(ManagerSupport::property(actions, type)).elements()) {
            // The same number finds the tier's claim state in isLingJiang, so it has to match the
            // `index` of the entries in `resultGainInfo`.
            const std::int32_t index = tier.get("index").toInt();
            base::Value items = base::Value::array();
            for (const auto& prize : valuesOf(ManagerSupport::property(tier, "items"))) {
                // A prize without a type gets an empty text, so `type` is a string in each row's
                // items.
                const base::Value kind = prize.get("type");
                items.push(base::Value::object({{"id", prize.get("id").toInt()},
                                                {"count", prize.get("count").toInt()},
                                                {"level", prize.get("level").toInt()},
                                                {"type", kind.isNullish() ? base::Value("") : kind.toString()}}));
            }
            rows.push(base::Value::object({{"type", type},
                                           {"poolid", poolid},
                                           {"atlas", atlas},
                                           {"index", index},
                                           {"huoDongId", res_->huoDongId},
                                           {"totalCharge", res_->chargeTotal},
                                           {"ybCount", ManagerSupport::property(tier, "cash").toInt()},
                                           {"beginTime", beginTime},
                                           {"endTime", endTime},
                                           {"desc", desc},
                                           {"isTotal", total},
                                           {"items", items},
                                           {"isLingJiang", isLingJiang(type, index)}}));
        }
    };
    group("total", true);
    group("every", false);
    rows.push(base::Value::object({{"type", "desc"}, {"poolid", poolid}, {"atlas", atlas}, {"desc", desc}}));
    return base::make<kit::data::ListCollection>(rows);
}

std::int32_t CzylDataManager::isLingJiang(const std::string& type, std::int32_t index) const
{
    if (!res_ || res_->resultGainInfo.isNullish()) return 0;
    // Any type other than "total" reads the "every" list.
    const base::Value list = ManagerSupport::property(res_->resultGainInfo, type == "total" ? "total" : "every");
    for (const auto& entry : valuesOf(list)) {
        // The first entry with the index decides. If the list holds index 2 with value 1, tier 2
        // gives 1 and tier 3 falls through to 0.
        if (entry.isObject() && entry.get("index").toInt() == index) return entry.get("value").toInt();
    }
    return 0;
}

} // namespace qz::ui::data
