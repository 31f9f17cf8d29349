#pragma once
// What the two event hubs, the events page "04" (QiYuPage) and the contest page "09" (FirePage),
// share: a strip of event headers (ActivityHeaderList) over a horizontal paged list of hub cells,
// the map from cell keys to positions, the page shown and the switches between pages.
//
// A switch (a header tapped, onPageChanged) or a swipe (the list's report, list_scrollHandler)
// makes the page the one shown, has the events data manager remember it (rememberPage), keeps the
// strip and the list on it, and gives the page its follow-ups (updatePageView). What the strip
// reports while the hub itself updates it (updateStrip) is not taken as a choice.
//
// Ownership: holds the strip and the paged list, and through the list the cells.
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kit::data {
template <class T>
class Vector;
}
namespace qz::ui::components {
class ActivityHeaderList;
class QzLayerPageList;
class QzLayerPageListRender;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu {

class EventHubPage : public UIWindow {
public:
    ~EventHubPage() override;

    // "CanjuanSkill": every fragment page gets setData("", data), in list order.
    void onCanJuanDataChanged(const base::Value& data);
    // Shows a page, unless it is the one shown (`force`: also then).
    void onPageChanged(std::int32_t page, bool force = false);
    // The player swiped to a page.
    void list_scrollHandler(std::int32_t page);
    // The extra calls of the page that comes into view.
    virtual void updatePageView() = 0;

    std::int32_t currentPage() const { return _currentPage; }
    // The page of a cell key; -1 when none.
    std::int32_t pageOf(std::string_view key) const;
    const std::map<std::string, std::int32_t, std::less<>>& cellMap() const { return _cellMap; }
    const std::shared_ptr<components::ActivityHeaderList>& headerList() const { return _headerList; }
    const std::shared_ptr<components::QzLayerPageList>& scroll() const { return _scroll; }

protected:
    EventHubPage();

    // The strip at `stripTop` units, the list from `overlap` units above the strip's bottom down to
    // `bottom` pixels, the stage's width; the page height into QiYuDataManager::pageHeight.
    void buildStripAndList(double stripTop, double overlap, double bottom);
    // The events data manager remembers the page shown.
    virtual void rememberPage(std::int32_t page) = 0;
    std::int32_t pageCount() const;
    // The cell at a position; null when there is none.
    std::shared_ptr<components::QzLayerPageListRender> cellAt(std::int32_t page) const;
    // The strip gets the rows (when not null) and the page shown, its reports meanwhile ignored.
    void updateStrip(const std::shared_ptr<kit::data::Vector<base::Value>>& rows);
    // The list (its cells disposed with it), the strip and the map go.
    void disposeHub();

    std::int32_t _currentPage = -1;
    std::shared_ptr<components::ActivityHeaderList> _headerList;
    std::shared_ptr<components::QzLayerPageList> _scroll;
    std::map<std::string, std::int32_t, std::less<>> _cellMap;

private:
    bool _quietStrip = false;
};

} // namespace qz::ui::displays::qiyu
