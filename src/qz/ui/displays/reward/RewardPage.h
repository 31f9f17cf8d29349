#pragma once
// The limited-time events page, page "0901": a strip of event headers (RewardHeaderList) over a
// horizontal paged list with one RewardCell per event of RewardDataManager::getRewardList (by
// priority). Opening sends 37/1 {} under the busy indicator; the page has no atlas of its own.
//
// Deliveries hide the busy indicator and do nothing more while the page is off the stage:
// - "rewardPage": every page is replaced (an empty event list leaves the page as it was) and the
//   first event with a claimable prize (prizeNum not 0), else the first, is shown;
// - "reward_update": each page whose event id an updated event has is handed it (the cell rebuilds
//   its rows at the saved scroll position) and the strip's entry at its place replaced; updated
//   events without a page and updates before any page are ignored;
// - "rewardGetGain": nothing more (the manager shows the gains).
//
// A header tap shows its page (the shown one again: nothing); a swipe selects its header. Either
// way the manager's activityPage follows, and only the shown page and its neighbours hold a
// display.
//
// Ownership: holds the strip, the paged list and through it the cells.
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qz::ui::components {
class QzLayerPageList;
class RewardHeaderList;
} // namespace qz::ui::components

namespace qz::ui::displays::reward {

class RewardCell;

class RewardPage : public UIWindow {
public:
    explicit RewardPage(std::int32_t type = NORMAL);
    ~RewardPage() override;

    void requestData();
    void showLoading();
    void onPageChanged(std::int32_t index, bool force = false);
    void list_scrollHandler(std::int32_t index);
    std::shared_ptr<RewardCell> curentPageView() const;

    std::int32_t currentPage() const { return _currentPage; }
    const std::shared_ptr<components::QzLayerPageList>& scroll() const { return _scroll; }
    const std::shared_ptr<components::RewardHeaderList>& headerList() const { return _headerList; }
    const std::vector<std::shared_ptr<RewardCell>>& cells() const { return _cells; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onRewardPage(const base::Value& data);
    void onRewardUpdate(const base::Value& data);
    void onGain(const base::Value& data);
    // Hides the busy indicator; whether the delivery may go on.
    bool delivered(const base::Value& data) const;

    std::int32_t _currentPage = -1;
    std::shared_ptr<components::QzLayerPageList> _scroll;
    std::shared_ptr<components::RewardHeaderList> _headerList;
    std::vector<std::shared_ptr<RewardCell>> _cells;
};

} // namespace qz::ui::displays::reward
