/*
 * Hands the event replies to the screens under fixed keys and reads the stored copies back when a
 * list is asked for, so a key here serves both sides. What is stored may be a typed record or a
 * plain object; the readers try the record type first and fall back to looking properties up by
 * name. Prize lists are built on demand from the stored event. A claim's reply uses prizeArr,
 * which has to be filled before the reply comes.
 */
#include "qz/ui/data/RewardDataManager.h"

#include "base/Ecma.h"
#include "qz/net/data/huodong/lt/LTHuodongRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace qz::ui::data {

namespace {

namespace lt = net::data::huodong::lt;

constexpr std::string_view PAGE = "rewardPage";
constexpr std::string_view UPDATE = "reward_update";

// The events of a stored reply, sorted in place by priority (as numbers, or as their texts), as a
// new array; null when nothing is stored. A plain reply's `huodongs` array is sorted as it stands.
base::Value sortedEvents(std::string_view key, bool asText)
{
    const base::Value stored = ManagerSupport::storedValue(key);
    const auto byPriority = [asText](double a, double b) {
        return asText ? base::numberToString(a) < base::numberToString(b) : a < b;
    };
    // A typed reply is sorted in its own array, so the stored record keeps the new order. A null
    // event counts as priority 0, and the stable sort leaves events of equal priority as the
    // server sent them.
    if (const auto res = stored.asObject<lt::LTHuodongRes>()) {
        auto& events = res->huodongs.array;
        std::stable_sort(events.begin(), events.end(), [&](const auto& a, const auto& b) {
            return byPriority(a ? a->priority : 0, b ? b->priority : 0);
        });
        return res->huodongs.toValue();
    }
    const base::Value list = ManagerSupport::property(stored, "huodongs");
    if (!list.isArray()) return nullptr;
    std::vector<base::Value> events = list.elements();
    std::stable_sort(events.begin(), events.end(), [&](const base::Value& a, const base::Value& b) {
        return byPriority(ManagerSupport::property(a, "priority").toNumber(),
                          ManagerSupport::property(b, "priority").toNumber());
    });
    // The sort ran on a copy of the elements. Writing them back gives the stored list the same
    // order, while the caller gets an array of its own.
    for (std::size_t i = 0; i < events.size(); ++i) list.set(i, events[i]);
    return base::Value::array(std::move(events));
}

base::Value summaryRow(const base::Value& activity)
{
    return base::Value::object({{"index", -1},
                                {"remainTime", ManagerSupport::property(activity, "remainTime")},
                                {"desc", ManagerSupport::property(activity, "desc")}});
}

// A row built by summaryRow is a plain object and a received prize may be a typed record, so both
// forms are tested. Without the plain test, a list already amended would get a second summary row.
bool isSummary(const base::Value& entry)
{
    if (const auto prize = entry.asObject<lt::LTHuodongPrizes>()) return prize->index == -1;
    return entry.isObject() && entry.has("index") && entry.get("index").toNumber() == -1;
}

// An event record's prize list: its entries behind the summary row, a new array.
base::Value recordPrizes(const std::shared_ptr<lt::LTHuodongData>& activity)
{
    base::Value prizes = activity->prizes.toValue();
    const std::vector<base::Value> entries = prizes.elements();
    if (std::none_of(entries.begin(), entries.end(), isSummary)) prizes.insert(0, summaryRow(base::Value(activity)));
    return prizes;
}

} // namespace

void RewardDataManager::onQueryResult(const managers::Rec<managers::huodong::lt::LTHuodongRes>& res)
{
    ManagerSupport::deliver(PAGE, res);
}

void RewardDataManager::onUpdateResult(const managers::Rec<managers::huodong::lt::LTHuodongRes>& res)
{
    ManagerSupport::deliver(UPDATE, res);
}

void RewardDataManager::onGainResult(const base::Value& gain)
{
    addPopGains();
    ManagerSupport::deliver("rewardGetGain", gain);
}

void RewardDataManager::onGainNum(std::int32_t num)
{
    ManagerSupport::deliver("reward_items_update", num);
}

void RewardDataManager::addPopGains()
{
    // prizeArr is set to null below, so a second claim reply shows nothing until a new prize has
    // been written to it.
    if (!prizeArr.isArray() || prizeArr.length() == 0) return;
    base::Value items = base::Value::array();
    for (const auto& prize : prizeArr.elements()) {
        auto item = base::make<net::data::player::ItemData>();
        item->itemid = ManagerSupport::property(prize, "itemId").toInt();
        item->quantity = ManagerSupport::property(prize, "num").toInt();
        const base::Value extra = ManagerSupport::property(prize, "extra");
        // `extra` is copied only when it is an object; otherwise the item keeps the extra it was
        // made with. The result of the copying is not used.
        if (extra.isObject()) (void)item->extra->fromObject(extra);
        items.push(item);
    }
    common::Loading::showLoading(10, "");
    Screens::popUp("LiBaoInfoWindow", base::Value::array({items, "bag"}));
    prizeArr = nullptr;
}

base::Value RewardDataManager::getRewardList()
{
    return sortedEvents(PAGE, false);
}

base::Value RewardDataManager::getUpdateList()
{
    return sortedEvents(UPDATE, true);
}

base::Value RewardDataManager::getRewards(std::int32_t id)
{
    const base::Value stored = ManagerSupport::storedValue(PAGE);
    if (const auto res = stored.asObject<lt::LTHuodongRes>()) {
        for (const auto& activity : res->huodongs) {
            if (activity && activity->id == id) return recordPrizes(activity);
        }
        return nullptr;
    }
    const base::Value events = ManagerSupport::property(stored, "huodongs");
    for (const auto& activity : events.elements()) {
        if (ManagerSupport::property(activity, "id").toNumber() == id) {
            const base::Value prizes = getRewardsWithData(activity);
            // getRewardsWithData may give the stored list itself. The copy keeps what the caller
            // adds or removes out of the stored reply; the summary row, however, has by then been
            // put into the stored list.
            return prizes.isArray() ? base::Value::array(prizes.elements()) : base::Value(nullptr);
        }
    }
    return nullptr;
}

base::Value RewardDataManager::getRewardsWithData(const base::Value& activity)
{
    // A record goes the typed way, since its prizes can't take a plain summary row; only the plain
    // list below is changed in place.
    if (const auto record = activity.asObject<lt::LTHuodongData>()) return recordPrizes(record);
    const base::Value prizes = ManagerSupport::property(activity, "prizes");
    if (!prizes.isArray()) return nullptr;
    const std::vector<base::Value> entries = prizes.elements();
    if (std::none_of(entries.begin(), entries.end(), isSummary)) prizes.insert(0, summaryRow(activity));
    return prizes;
}

} // namespace qz::ui::data
