#pragma once
// The events hub, page "04": a strip of event headers (ActivityHeaderList) over a horizontal paged
// list with one page per event the server has opened for the player. Which events are listed, in
// which order and with which cell class comes from the events data manager
// (QiYuDataManager::getQiYuAcitivities); the hub builds, keeps, orders and removes the cells to
// match, routes the data keys that reach it to the one cell that owns each (the routing table in
// QiYuPage.cpp), and remembers the page shown (`showPage`) so that it opens on it again. Another
// screen opens it on an event by setting `showPageType` before the switch; every build within
// 3000 ms after the first that found the type honours it (the reset runs on the manager's own
// token, whether or not the hub is still there).
//
// Whenever it is built or comes back from the page cache it sends one batch of queries for all
// its events (requestData); the fourth counted reply after a batch rebuilds the cells, and every
// counted reply after that, or between batches, rebuilds them at once.
//
// The hub cell contract (QzLayerPageListRender) is kept: only the shown page and its two
// neighbours carry display objects; a cell taken out of the list (a surplus after a rebuild, a
// thanked tutor, the level prizes once all are claimed) is disposed, so its countdown and texture
// pool end with it.
//
// A delivery hides the busy indicator; it reaches the cells only while the hub is on the stage
// with its atlases loaded ("ui_canjuan", "ui_icon_canjuan_2"); the data store keeps it for later.
//
// Ownership: holds the strip and the paged list (EventHubPage), and through the list the cells.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/qiyu/EventHubPage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::qiyu {

class QiYuPage : public EventHubPage, public data::QiYuPageCalls {
public:
    QiYuPage();
    ~QiYuPage() override;

    void dispose() override;
    void addToCache() override;
    void createFromCache() override;
    // Routes the key (see the table in the source). A null value does nothing.
    void setData(std::string_view key, const base::Value& data) override;

    // Sends the query batch.
    void requestData();
    // Builds or refreshes the cells from the activity list and shows the page the events data
    // manager names.
    void createCells();
    // A counted reply.
    void onDataReady();
    // "playerData": the shown lucky-cat page shows the gold again.
    void onPlayerDataChanged(const base::Value& data);
    // The extra calls of the page that comes into view.
    void updatePageView() override;
    // The cell at the shown position; null when there is none.
    std::shared_ptr<components::QzLayerPageListRender> shownCell() const;
    // The busy indicator alone.
    void showLoading();
    // Takes out the XiuLianCell page (offered to other screens).
    void hideXiuLianCell();

    // QiYuPageCalls
    std::shared_ptr<engine::display::DisplayObject> curentPageView() const override;
    void onItemDataChanged() override;
    void hideHuoDongPage() override;
    void finishedOneZhiDian(std::int32_t index) override;

    std::int32_t dataState() const { return _dataState; }
    bool pageRequested() const { return _pageRequested; }

protected:
    void initialize() override;
    void initUI() override;
    void rememberPage(std::int32_t page) override;

private:
    void deliver(std::string_view cellKey, std::string_view key, const base::Value& data);
    void deliverLogins(std::string_view key, const base::Value& data);
    // Takes out the cell at `page` (disposed), forgets `cellKey` and moves the later pages' keys
    // down one; the strip gets the new list.
    void removePage(std::int32_t page, std::string_view cellKey);
    // Takes out the first cell of the class named, and shows page 0 without scrolling.
    void hidePage(std::string_view cellClass, std::string_view cellKey);

    std::int32_t _dataState = 0;
    bool _pageRequested = false;
    std::shared_ptr<engine::textures::TextureAtlas> _canJuanAtlas;
    std::shared_ptr<engine::textures::TextureAtlas> _canJuanAtlasIcon;
};

} // namespace qz::ui::displays::qiyu
