#pragma once
// Another player's line-up, read-only ("阵容信息", the stage's width, 900 design units high): a
// strip of heads (OtherHeadListRender) between two arrows and, below a separator, pages swiped
// sideways: one member page per member in the server's order (TeamRoleCellRender), the titles
// page (ChengHaoCellRender: momentum TeamDataManager::getZongQiShi, worth the plain sum of the
// members' `total_shenjia`) and, when the other player opened substitutes (`formation.open` 1), the
// substitutes page (SubTeamCellRender). The pages come by name from the screen directory.
//
//   Screens::popUp("ShowTeamPopWindow", base::Value::array({teamData}));  // TeamDataManager::onShowTeam
//
// A head tap and a settled page scroll bring strip and pages to one index; every updateTeamCell
// (a member page's view button through TeamDataManager::switchOtherTeamView, a head tap, a settled
// scroll) moves the member pages' view 0 → 1 → 2 → 0. With SwitchConfig::openBaMen a second,
// hidden layer holds one awakening page per member (OtherTrainPage) over the backdrop "body_bg"
// and the scroll "juanzhou" of "ui3_juexing"; view 2 on a member page shows that layer instead of
// the pages.
//
// TeamDataManager::isOtherTeamPop is true from the build to the dispose. A line-up without
// `formation` reads as closed substitutes. The pop-up holds a texture-pool entry from its
// construction to its dispose.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace qz::net::data::player {
class TeamData;
}
namespace qz::ui::components {
class QZKitControl;
class QzLayerPageList;
class QzLayerPageListRender;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::pop {

class ShowTeamPopWindow : public components::QZPopupWindow,
                          public data::MadeWithArguments,
                          public data::ShowTeamPopWindowCalls {
public:
    using TeamPtr = std::shared_ptr<net::data::player::TeamData>;
    using PagePtr = std::shared_ptr<components::QzLayerPageListRender>;

    explicit ShowTeamPopWindow(TeamPtr teamData = nullptr);

    // Made by name: [teamData] (a TeamData or its fields as an object).
    void construct(const base::Value& args) override;

    void updateTeamCell() override;

    const TeamPtr& teamData() const { return _data; }
    std::int32_t selectIndex() const { return _selectIndex; }
    std::int32_t curTeamView() const { return _curTeamView; }
    const std::shared_ptr<components::QzList>& headList() const { return _headList; }
    const std::shared_ptr<components::QzLayerPageList>& listLayer() const { return _listLayer; }
    const std::shared_ptr<components::QzLayerPageList>& jueXingLayer() const { return _jueXingLayer; }
    const std::shared_ptr<engine::display::Image>& jueXingBackdrop() const { return _juexingImg; }
    const std::shared_ptr<engine::display::Image>& jueXingScroll() const { return _juanZhouImg; }
    const std::vector<PagePtr>& memberPages() const { return memberPages_; }
    const PagePtr& titlesPage() const { return _chenghaoCell; }
    const PagePtr& substitutesPage() const { return _subTeamCell; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    bool substitutesOpen() const;
    void headListEventHandle(engine::events::Event* event);
    void list_scrollHandler(std::int32_t pageIndex);
    void setSelectIndex(std::int32_t index);
    void showPage(components::QzLayerPageList& list, std::int32_t index);
    void imgFlatten();

    TeamPtr _data;
    std::shared_ptr<components::QzLayerPageList> _listLayer;
    std::shared_ptr<components::QZKitControl> _layer;
    std::shared_ptr<components::QzLayerPageList> _jueXingLayer;
    std::shared_ptr<components::QzList> _headList;
    std::int32_t _poolid = 0;
    PagePtr _chenghaoCell;
    PagePtr _subTeamCell;
    std::int32_t _selectIndex = 0;
    std::int32_t _curTeamView = 0;
    std::shared_ptr<engine::display::Image> _juexingImg;
    std::shared_ptr<engine::display::Image> _juanZhouImg;

    std::vector<PagePtr> memberPages_;
    std::vector<PagePtr> trainPages_;
    bool openBaMen_ = false;
};

} // namespace qz::ui::displays::pop
