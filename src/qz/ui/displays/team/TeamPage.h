#pragma once
// The player's line-up, page "02" (cached): under a strip of member heads (HeadListRender rows of
// RoleDataManger::getRoleHeadListData with the kind "team"), one swipeable page per line-up slot
// (TeamRoleCellRender; a free slot's entry is {content: {type: "open"}}), then the titles page
// (ChengHaoCellRender) and, once the substitutes are open (`formation.open` 1), the substitutes
// page (SubTeamCellRender). The member pages come by name from the screen directory; the titles and
// substitutes pages are made once and moved to the end of the page layer on every rebuild.
//
// Views (TeamDataManager::curTeamView): 0 line-up, 1 ninja way, 2 awakening. The member pages own
// the control that changes the view; TeamDataManager::switchTeamView then calls updateTeamCell.
// With SwitchConfig::openBaMen a second, hidden layer holds one TrainPage per slot; view 2 on a
// member's page shows it over the backdrop "body_bg" and the scroll "juanzhou" of "ui3_juexing".
// Without the switch there is no awakening layer and the views alternate between 0 and 1.
//
// The selected slot is RoleDataManger::selectRolePos: the selectIndex setter writes it. A swipe
// brings the head strip to the page; the awakening layer follows only at the next selectRole or
// view change.
//
// Deliveries: "teamRes" (the line-up) and "TeamMemberData" (one member), applied while the page is
// on the stage with its atlases loaded; initUI and createFromCache read the stored line-up. The
// formation button switches to "0201". The constructor asks for the ninja-way panel (level above
// 18 and nothing under "openRenDaoPage"), the member bag and the campaign chapters when the store
// lacks them.
//
// Ownership: the head strip, both layers (and through them every page), the titles and the
// substitutes page (disposed with the page even when the layer no longer holds them), a texture
// pool entry from initialize to dispose (given back while the page cache holds the page, a new one
// from its return), in which the heads and the awakening pages' bodies load.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace qz::net::data::player {
class TeamRes;
}
namespace qz::ui::components {
class QZButton;
class QzLayerPageList;
class QzLayerPageListRender;
class QzList;
} // namespace qz::ui::components
namespace qz::ui::data {
class TeamDataManager;
}

namespace qz::ui::displays::team {

class TeamPage : public UIWindow, public data::TeamPageCalls {
public:
    using PagePtr = std::shared_ptr<components::QzLayerPageListRender>;

    TeamPage();
    ~TeamPage() override;

    // "teamRes" and "TeamMemberData" with a value; anything else is ignored.
    void setData(std::string_view key, const base::Value& data) override;
    void createFromCache() override;
    // The page cache takes the page: its texture pool goes (the return opens a new one).
    void addToCache() override;
    void reAddToStage() override;
    void dispose() override;
    std::int32_t poolId() const { return _poolid; }

    // TeamPageCalls
    void updateTeamCell() override;
    void selectRole(std::int32_t index) override;

    // Writes the selection (and RoleDataManger::selectRolePos); marks the awakening page shown.
    void selectIndex(std::int32_t index);
    std::int32_t selectedIndex() const { return _selectIndex; }
    void showGuideView();

    const std::shared_ptr<net::data::player::TeamRes>& data() const { return _data; }
    const std::shared_ptr<components::QzList>& headList() const { return _headList; }
    const std::shared_ptr<components::QzLayerPageList>& listLayer() const { return _listLayer; }
    const std::shared_ptr<components::QzLayerPageList>& jueXingLayer() const { return _jueXingLayer; }
    const std::shared_ptr<engine::display::Image>& jueXingBackdrop() const { return _juexingImg; }
    const std::shared_ptr<engine::display::Image>& jueXingScroll() const { return _juanZhouImg; }
    const std::shared_ptr<components::QZButton>& formationButton() const { return _buzhenBtn; }
    const PagePtr& titlesPage() const { return _chenghaoCell; }
    const PagePtr& substitutesPage() const { return _subTeamCell; }

protected:
    void initialize() override;
    void initUI() override;

private:
    bool ready() const;
    void openPool();
    void imgListFlatten();
    void list_scrollHandler(std::int32_t pageIndex);
    void touchEventHandle(engine::events::Event* event);
    void readStoredTeam();
    void refreshHeads();
    // A new member page for the entry, placed and appended.
    void appendMemberPage(const base::Value& entry);
    // The awakening page at `slot` shows the member (null for none); past the pages, one new page
    // is appended for it.
    void bindTrainPage(std::size_t slot, const base::Value& member);
    // Delivery steps: 3 (take the titles and substitutes out), 5 (members, `refresh` true: restore
    // from the cache), 6 and 7 (titles, substitutes).
    void takeOutTailPages();
    void fillMemberPages(bool fromCache);
    void appendTailPages();
    void showPage(components::QzLayerPageList& list, std::int32_t index);
    void onTeamRes(const base::Value& data);
    void onTeamMember(const base::Value& data);

    std::int32_t _poolid = -1;
    std::int32_t _selectIndex = 0;
    std::shared_ptr<net::data::player::TeamRes> _data;
    data::TeamDataManager* _dataHandle = nullptr;
    std::shared_ptr<components::QZButton> _buzhenBtn;
    std::shared_ptr<components::QzList> _headList;
    std::shared_ptr<components::QzLayerPageList> _listLayer;
    std::shared_ptr<components::QzLayerPageList> _jueXingLayer;
    PagePtr _chenghaoCell;
    PagePtr _subTeamCell;
    std::shared_ptr<engine::display::Image> _juexingImg;
    std::shared_ptr<engine::display::Image> _juanZhouImg;
    bool openBaMen_ = false;
};

} // namespace qz::ui::displays::team
