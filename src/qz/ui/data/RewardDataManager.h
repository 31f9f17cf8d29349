#pragma once
// The limited-time events data manager (DataCenter::rewardData): hands the replies of module 37 to
// the events page under "rewardPage", "reward_update", "rewardGetGain" and "reward_items_update",
// orders the stored events, builds one event's prize list behind a summary row, and shows what a
// claim gained. The events page and its cells write the fields below.
//
// The stored replies are the records as received; the builders sort their event lists in place
// ("rewardPage" by priority as numbers, "reward_update" by priority as text, as the page always
// had it: 10 before 9). A prize list begins with the summary row {index -1, remainTime, desc} of
// its event unless it holds an entry of index -1 already: a record's list is given as a new list
// each time (the record keeps its typed entries), a plain event's list is amended in place, so
// either way a list has one summary row at most.
#include "qz/game/dataCenter/managers/IRewardDataManager.h"

#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class RewardDataManager final : public base::Object, public managers::IRewardDataManager {
public:
    // The index of the event the page shows.
    std::int32_t activityPage = 0;
    // The items of the prize being claimed (written by the prize element before it sends the
    // claim): LTHuodongItem records or plain {itemId, num, extra}; null once shown.
    base::Value prizeArr = base::Value::array();
    // The prize element that sent the last claim, and the list's scroll position then.
    std::int32_t elementIndex = 0;
    double scrollPos = 0;
    // Never set.
    static inline base::Value pageHeight;

    void onQueryResult(const managers::Rec<managers::huodong::lt::LTHuodongRes>& res) override;
    void onUpdateResult(const managers::Rec<managers::huodong::lt::LTHuodongRes>& res) override;
    // Shows the claimed items first, whatever the claim's `result` says.
    void onGainResult(const base::Value& gain) override;
    void onGainNum(std::int32_t num) override;

    // The items of prizeArr in the gift window (after the busy indicator), once: prizeArr becomes
    // null. Nothing for null or an empty list.
    void addPopGains();

    // The stored "rewardPage" events by priority as numbers, a new array; null when none is stored.
    base::Value getRewardList();
    // The stored "reward_update" events by priority as text; null when none is stored.
    base::Value getUpdateList();
    // The prize list of the stored "rewardPage" event of that id; null when there is none.
    base::Value getRewards(std::int32_t id);
    // The prize list of the event given (a record, or a plain object with `prizes`); null for none.
    base::Value getRewardsWithData(const base::Value& activity);

    void initData() {}
};

} // namespace qz::ui::data
