#pragma once
// The contest hub, page "09": a strip of event headers (ActivityHeaderList) over a paged list with
// one page per timed contest (the ring tournament, the world boss, the gate-climbing war) and then
// the skill-fragment pages. The pages are cells of other screens, made by their class names
// through the screen directory; which pages exist, in which order, comes from the events data
// manager's hub rows (QiYuDataManager::getFireAcitivities), which also remembers the page shown
// (`showFirePage`) and the row another screen wants shown next (`showFirePageType`, cleared
// 3000 ms after the hub took it, on the manager's own token, whether or not the hub is still there).
//
// The page routes the contests' data keys to their cells ("leitaiZhanIndex", "kouYeLaiXiOpen",
// every "xueZhan..." key to the gate war's), rebuilds its pages when the fragment bag arrives
// ("CanjuanBag"), hands a changed fragment ("CanjuanSkill") to every fragment page, and on every
// page change starts the shown contest's follow-up: the gate war's pending ranking prize, or the
// ring tournament's and the world boss's open request and then the world boss's pending prize.
//
// It loads no atlas of its own. A delivery always hides the busy indicator; it reaches the pages
// only while the hub is on the stage and built.
//
// Ownership: holds the header strip and the paged list (EventHubPage), and through it the cells (a
// cell dropped from the hub is disposed).
#include "qz/ui/displays/qiyu/EventHubPage.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace qz::ui::components {
class QzLayerPageListRender;
}

namespace qz::ui::displays::fire {

class FirePage : public qiyu::EventHubPage {
public:
    FirePage();
    ~FirePage() override;

    void dispose() override;
    void addToCache() override;
    void createFromCache() override;
    // Takes every key: see above. A null value does nothing.
    void setData(std::string_view key, const base::Value& data) override;

    // "CanjuanBag": the pages again.
    void onDataReady();
    // Builds the pages from the hub rows, keeping each page whose class stays at its index, and
    // shows the page the events data manager names.
    void createCells();
    // The shown page; null when there is none.
    std::shared_ptr<components::QzLayerPageListRender> curentPageView();
    // Pulls the shown index back within the pages; whether there is any page.
    bool checkCellIndex();
    // The busy indicator and the fragment bag's request (6/3).
    void requestData();
    // The busy indicator alone.
    void showLoading();
    // The shown contest's follow-up.
    void updatePageView() override;

protected:
    void initialize() override;
    void initUI() override;
    void rememberPage(std::int32_t page) override;

private:
    std::int32_t _dataState = 0;
    bool _pageRequested = false;
};

} // namespace qz::ui::displays::fire
