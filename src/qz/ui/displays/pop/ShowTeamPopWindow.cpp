/*
 * Builds the whole line-up once from a team record and then only moves between its parts. The head
 * strip and the page lists share `_selectIndex`: a head tap or a settled scroll stores the new
 * index, brings the other parts to it and ends in updateTeamCell, which also advances the view.
 * The page order must match the strip's, because one index addresses both. The record has to be in
 * place before initUI, and dispose gives back the team manager's flag and the texture pool.
 */
#include "qz/ui/displays/pop/ShowTeamPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/HorizontalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/HeadStripRow.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/team/LineUpPages.h"

#include <algorithm>
#include <string>

namespace qz::ui::displays::pop {

namespace {

using components::cellPictures::release;
using displays::team::lineUpPages::atlasValue;
using qz::common::Constants;
using qz::common::QZUtil;

using displays::team::lineUpPages::AWAKENING;
using displays::team::lineUpPages::SUBSTITUTES;
using displays::team::lineUpPages::TEAM;
using displays::team::lineUpPages::TITLES;

// Can be null; each caller tests it and goes without the manager's data.
data::TeamDataManager* teamManager()
{
    return data::manager<data::TeamDataManager>();
}

// The result can be null, so a caller tests it before adding the page to a list.
ShowTeamPopWindow::PagePtr page(std::string_view name, const base::Value& args)
{
    return displays::team::lineUpPages::make("ShowTeamPopWindow", name, args);
}

} // namespace

ShowTeamPopWindow::ShowTeamPopWindow(TeamPtr teamData) : QZPopupWindow(true, 0), _data(std::move(teamData))
{
    // Taken here rather than in initUI because the build passes the id on to the strip and the
    // member pages. The callback may therefore be registered well before any list exists.
    _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool(
        qz::common::image::ResTexturePool::OkFunc(this, &ShowTeamPopWindow::imgFlatten));
    _width = Constants::StageWidth;
    _height = 900 * Constants::uiScale();
}

void ShowTeamPopWindow::construct(const base::Value& args)
{
    // Replaces the record given to the constructor. The build reads `_data` directly, so this has
    // to run before it.
    _data = components::listRender::recordOf<net::data::player::TeamData>(args.at(0));
}

void ShowTeamPopWindow::initialize()
{
    // The atlases are named before the base class initialises; initUI fetches its pictures from
    // them by name.
    for (const char* atlas : displays::team::lineUpPages::ATLASES) addAtlas(atlas);
    QZPopupWindow::initialize();
}

bool ShowTeamPopWindow::substitutesOpen() const
{
    // A null record or formation counts as closed, so initUI can read `formation` without another
    // test once this has returned true.
    return _data && _data->formation && _data->formation->open == 1;
}

void ShowTeamPopWindow::initUI()
{
    // Raised before the first page is made and lowered in dispose, so it also holds while the
    // pages are being built.
    if (auto* team = teamManager()) team->isOtherTeamPop = true;
    QZPopupWindow::initUI();
    setTitle("阵容信息");
    // Copied once: the later steps test this copy or the presence of `_jueXingLayer`, so one
    // window keeps one layout even if the switch changes while it is open.
    openBaMen_ = qz::common::SwitchConfig::values().openBaMen;
    const double u = Constants::uiScale();
    const double stageWidth = Constants::StageWidth;
    // Without a background picture the window's own height bounds the body.
    const double bgHeight = _bg ? _bg->height() : _height;
    const auto teamAtlas = getAtlas(TEAM);
    const auto awakening = getAtlas(AWAKENING);

    auto line = QZUtil::getImage("line", teamAtlas);
    line->setWidth(_width - 20 * u);
    line->setMy(180);
    line->setX(10 * u);
    addChild(line);

    // The awakening backdrop and its scroll, hidden until view 2 on a member page.
    _juexingImg = QZUtil::getImage("body_bg", awakening);
    _juexingImg->setWidth(stageWidth - 20 * u);
    // Starting one line height below the separator and shorter by two, the backdrop ends one line
    // height above the background's bottom.
    _juexingImg->setHeight(bgHeight - line->y() - 2 * line->height());
    _juexingImg->setX(halved(_width - _juexingImg->width()));
    _juexingImg->setY(line->y() + line->height());
    _juexingImg->setVisible(false);
    addChild(_juexingImg);
    const double ratio = (bgHeight - line->y() + 2 * line->height()) / (stageWidth - 20 * u);
    // Taking the smaller of the ratio and its inverse keeps the scale at 1 or below: a body of 750
    // by 600 gives 1.25 and 0.8, hence 0.8, and one of 480 by 600 gives 0.8 as well. The awakening
    // pages below use the same scale, so that they stay in proportion to the scroll.
    const double fit = std::min(ratio, 1 / ratio);
    _juanZhouImg = QZUtil::getImage("juanzhou", awakening);
    _juanZhouImg->setScale(fit);
    _juanZhouImg->setX(halved(_width - _juanZhouImg->width()));
    _juanZhouImg->setMy(400);
    _juanZhouImg->setVisible(false);
    addChild(_juanZhouImg);

    // The head strip between its arrows.
    auto left = QZUtil::getImage("tab_left", teamAtlas);
    left->setScale(u);
    left->setMx(20);
    left->setMy(82);
    addChild(left);
    auto right = QZUtil::getImage("tab_right", teamAtlas);
    right->setScale(u);
    // Mirrors the left arrow: in a window 640 wide with the left arrow at x 20, a right arrow 40
    // wide lands at 580 and also keeps 20 to the edge.
    right->setX(_width - left->x() - right->width());
    right->setMy(82);
    addChild(right);
    _headList = base::make<components::QzList>();
    _headList->setX(left->x() + left->width() + 10 * u);
    _headList->setMy(65);
    _headList->setWidth(stageWidth - 4 * left->width());
    _headList->setHeight(line->y());
    auto layout = base::make<kit::layout::HorizontalLayout>();
    layout->setGap(10);
    layout->setVerticalAlign(kit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
    layout->setPaddingLeft(QZUtil::numberDPITrans(15));
    layout->setPaddingRight(QZUtil::numberDPITrans(15));
    _headList->setLayout(layout);
    _headList->setItemRendererType(
        components::QzList::RendererClass::of<components::listRender::OtherHeadListRender>());
    _headList->scrollerProperties()->set("horizontalScrollPolicy", "on");
    _headList->scrollerProperties()->set("verticalScrollPolicy", "off");
    // The strip offers the substitutes' slot for any opened state; their page needs 1 (below).
    const bool stripSubstitutes = _data && _data->formation && _data->formation->open != 0;
    // Without the manager the strip gets no data provider and stays without heads, while the rest
    // of the window is still built.
    if (auto* team = teamManager())
        _headList->setDataProvider(team->getRoleHeadListData(_data, _poolid, stripSubstitutes));
    // Attached after the data provider is set, so a change raised by filling the strip does not
    // reach the handler during this step.
    _headList->addEventListener(engine::events::Event::CHANGE, Listener(this, &ShowTeamPopWindow::headListEventHandle));
    addChild(_headList);

    // The pages, clipped to the body below the separator.
    _layer = base::make<components::QZKitControl>();
    _layer->setY(line->y() + line->height() + 10 * u);
    // The pages end 20 units above the background's bottom. The clip rectangle starts at 0 because
    // it is relative to the layer, whose own y already lies below the separator.
    const double pagesHeight = bgHeight - 20 * u - _layer->y();
    _layer->setClipRect(base::Rectangle(14 * u, 0, stageWidth - 28 * u, pagesHeight));
    addChild(_layer);
    _listLayer = base::make<components::QzLayerPageList>("horizontal");
    _listLayer->setWidth(_width);
    _listLayer->setHeight(pagesHeight);
    _listLayer->setOnScrollComplete(
        components::QzLayerPageList::PageFunction(this, &ShowTeamPopWindow::list_scrollHandler));
    _layer->addChild(_listLayer);
    // This second list hangs on the window itself, not on `_layer`, so the clip rectangle above
    // does not cut it. It shares the settled-scroll handler, so swiping either list drives the
    // strip and the other list.
    if (openBaMen_) {
        _jueXingLayer = base::make<components::QzLayerPageList>("horizontal");
        _jueXingLayer->setVisible(false);
        _jueXingLayer->setWidth(stageWidth - 52 * u);
        _jueXingLayer->setHeight(739 * u);
        _jueXingLayer->setX(line->x() + 25 * u);
        _jueXingLayer->setY(line->y() + 22 * u);
        _jueXingLayer->setOnScrollComplete(
            components::QzLayerPageList::PageFunction(this, &ShowTeamPopWindow::list_scrollHandler));
        addChild(_jueXingLayer);
    }

    // One member page per member, in the server's order.
    auto* team = teamManager();
    // A missing record or manager gives an empty array, so the loop makes no member page instead
    // of failing.
    const base::Value members = _data ? _data->members.toValue() : base::Value::array();
    const base::Value entries = team ? team->getTileListData(members, false) : base::Value::array();
    for (std::size_t i = 0; i < entries.length(); ++i) {
        const base::Value entry = entries.at(i);
        // A page already held at this index is given the new entry rather than being made a second
        // time.
        if (i < memberPages_.size()) {
            memberPages_[i]->setData("", entry);
        } else if (auto made =
                       page("TeamRoleCellRender", base::Value::array({entry, atlasValue(teamAtlas), _poolid, false}))) {
            memberPages_.push_back(made);
            _listLayer->addCell(made);
        }
        if (!openBaMen_) continue;
        if (i >= trainPages_.size()) {
            auto train = page("OtherTrainPage", base::Value::array());
            if (!train) continue;
            train->setScale(fit);
            trainPages_.push_back(train);
            _jueXingLayer->addCell(train);
        }
        // The awakening page takes only the entry's `content`, while the member page takes the
        // whole entry; both stand at the same index.
        trainPages_[i]->setData("", entry.get("content"));
    }

    // The titles page, then the substitutes page when the other player opened them.
    displays::team::lineUpPages::putTitles("ShowTeamPopWindow", _chenghaoCell, *_listLayer, _data,
                                           _data ? _data->chengJiu.toValue() : base::Value::array(), getAtlas(TITLES));
    // Added last to keep the indices in step with the strip: with three members, the members are 0
    // to 2, the titles 3 and the substitutes 4.
    if (substitutesOpen()) {
        displays::team::lineUpPages::putSubstitutes("ShowTeamPopWindow", _subTeamCell, *_listLayer, _data->formation,
                                                    teamAtlas, getAtlas(SUBSTITUTES), false);
    }

    _listLayer->setQiYuCellInitState(0);
    if (_jueXingLayer) {
        _jueXingLayer->setQiYuCellInitState(0);
        // Marks the first awakening page as selected from the start, since no scroll has settled
        // yet to do it.
        setSelectIndex(_selectIndex);
    }
}

void ShowTeamPopWindow::showPage(components::QzLayerPageList& list, std::int32_t index)
{
    // The list is told the target index before it scrolls there; both the strip's handler and
    // updateTeamCell go through this pair of calls in this order.
    list.setQiYuCellInitState(index);
    list.scrollToPageIndex(index);
}

void ShowTeamPopWindow::headListEventHandle(engine::events::Event*)
{
    if (_listLayer && _headList) {
        // Stored first: bringing the pages there may report their settled scroll at once.
        _selectIndex = _headList->selectedIndex();
        showPage(*_listLayer, _selectIndex);
        if (_jueXingLayer) showPage(*_jueXingLayer, _selectIndex);
    }
    // Runs even when the lists are absent; updateTeamCell then returns before it changes the view.
    updateTeamCell();
}

void ShowTeamPopWindow::list_scrollHandler(std::int32_t pageIndex)
{
    // The page shown is the one selected, also when the strip already shows it.
    _selectIndex = pageIndex;
    if (_headList) {
        _headList->scrollToDisplayIndex(pageIndex, 0);
        _headList->setSelectedIndex(pageIndex);
    }
    // Awakening pages exist only together with their layer, so without it there is nothing to
    // mark.
    if (_jueXingLayer) setSelectIndex(pageIndex);
    updateTeamCell();
}

void ShowTeamPopWindow::setSelectIndex(std::int32_t index)
{
    _selectIndex = index;
    // Every page is told, not just the new one, so the previous selection is cleared too. With
    // three members, index 3 (the titles) leaves all of them unselected. A page that lacks the
    // call interface is passed over.
    for (std::size_t k = 0; k < trainPages_.size(); ++k) {
        if (const auto train = data::Screens::calls<data::OtherTrainPageCalls>(trainPages_[k]))
            train->setSelected(std::int32_t(k) == index);
    }
}

void ShowTeamPopWindow::updateTeamCell()
{
    if (!_listLayer) return;
    // The step is taken on every call once the page list exists, so calling this merely to refresh
    // the window would also switch the view.
    _curTeamView = (_curTeamView + 1) % 3;
    // All member pages change together, not only the visible one, so neighbouring members show the
    // same view. The titles and substitutes pages are not in this list and are left alone.
    for (const auto& member : memberPages_) {
        if (const auto calls = data::Screens::calls<data::TeamRoleCellRenderCalls>(member))
            calls->switchViewNow(_curTeamView);
    }
    // The view has just changed in place, so the list is brought back to the selected index.
    showPage(*_listLayer, _selectIndex);
    // Without the awakening layer, view 2 is shown by the member pages themselves.
    if (!_jueXingLayer) return;
    showPage(*_jueXingLayer, _selectIndex);
    // The upper bound is the number of member pages, which leaves out the titles and substitutes:
    // with three members, index 2 can show the awakening layer and index 3 keeps the ordinary
    // pages. The four visibilities below follow this one value, so the two layers are never both
    // visible.
    const bool awakening = _curTeamView == 2 && _selectIndex >= 0 && _selectIndex < std::int32_t(memberPages_.size());
    _listLayer->setVisible(!awakening);
    _jueXingLayer->setVisible(awakening);
    if (_juexingImg) _juexingImg->setVisible(awakening);
    if (_juanZhouImg) _juanZhouImg->setVisible(awakening);
}

void ShowTeamPopWindow::imgFlatten()
{
    // The pool was given this callback in the constructor, so it may arrive before the lists are
    // built; the tests make such a call harmless.
    if (_headList) _headList->childrenFlatten();
    if (_listLayer) _listLayer->childrenFlatten();
}

void ShowTeamPopWindow::dispose()
{
    // Lowered first, and only if the manager still exists.
    if (auto* team = teamManager()) team->isOtherTeamPop = false;
    if (_headList) {
        // Detached while the strip is still held, so that taking the strip down cannot call back
        // into a half-disposed window.
        _headList->removeEventListener(engine::events::Event::CHANGE,
                                       Listener(this, &ShowTeamPopWindow::headListEventHandle));
    }
    // The titles and substitutes pages are pages of the list, disposed with it.
    _chenghaoCell.reset();
    _subTeamCell.reset();
    release(_listLayer);
    release(_headList);
    release(_layer);
    release(_jueXingLayer);
    release(_juexingImg);
    release(_juanZhouImg);
    // These vectors share ownership of the pages, so they are emptied as well to let the pages go.
    memberPages_.clear();
    trainPages_.clear();
    // Given back after the strip and pages that were handed this id have been released.
    qz::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
