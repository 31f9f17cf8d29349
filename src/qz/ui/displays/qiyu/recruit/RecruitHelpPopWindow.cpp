/*
 * Fills the shared list window with the prize preview that the events manager holds. configUI
 * fetches that record, writes its description into the title bar, has the base class build the
 * title and list, and then updateView hands over the rows.
 */
#include "qz/ui/displays/qiyu/recruit/RecruitHelpPopWindow.h"

#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/recruit/RecruitHelpListRender.h"

namespace qz::ui::displays::qiyu::recruit {

namespace {

// The list reaches 150 u past the hub's height, and stops 20 u above the window's foot.
constexpr double kListExtra = 150;
constexpr double kFootReserve = 170;

} // namespace

RecruitHelpPopWindow::RecruitHelpPopWindow() : RecruitPopWindow(kListExtra, kFootReserve) {}

RecruitHelpPopWindow::~RecruitHelpPopWindow() = default;

// The _list check makes the build happen once, however often this is called. The record is read
// first because the title text comes from it.
void RecruitHelpPopWindow::configUI()
{
    QZPopupExtraWindow::configUI();
    if (_list) return;
    if (const auto* hub = data::manager<data::QiYuDataManager>()) _data = hub->recruitRankPrizeData();
    if (_titleField) {
        const base::Value desc = data::ManagerSupport::property(_data ? _data->info : base::Value(), "desc");
        _titleField->setText(desc.isNullish() ? std::string() : desc.toString());
    }
    buildTitleAndList("help_title", components::QzList::RendererClass::of<RecruitHelpListRender>());
    updateView();
}

// Each row record receives _poolid, so the icons use this window's texture pool. Without a manager
// the list stays placed but gets no rows.
void RecruitHelpPopWindow::updateView()
{
    if (!_list) return;
    placeList();
    auto* hub = data::manager<data::QiYuDataManager>();
    if (!hub) return;
    _list->setDataProvider(hub->getRecruitHelpList(base::Value(_data), base::Value(_atlas), _poolid));
}

} // namespace qz::ui::displays::qiyu::recruit
