/*
 * Builds the title pictures and the list once in configUI, and refills only the list when
 * updateListData is called. The constructor takes a pool id that fillList passes on with the
 * atlas, so the pool must exist before the rows are asked for. updateListData and faceLoadComplete
 * can be called with no list, before configUI or after closing, and then do nothing. closeWindow
 * and dispose both give up the pool and the list, and either may run first.
 */
#include "qz/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/CzylDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/chongzhiyouli/ChongZhiYouLiListRender.h"

namespace qz::ui::displays::chongzhiyouli {

namespace {

using qz::common::Constants;
using qz::common::image::ResTexturePool;

} // namespace

ChongZhiYouLiPopWindow::ChongZhiYouLiPopWindow() : QZPopupWindow(true, NORMAL)
{
    _poolid = ResTexturePool::getInstance().addOnePool(
        ResTexturePool::OkFunc(this, &ChongZhiYouLiPopWindow::faceLoadComplete));
}

ChongZhiYouLiPopWindow::~ChongZhiYouLiPopWindow() = default;

void ChongZhiYouLiPopWindow::initialize()
{
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void ChongZhiYouLiPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    atlas_ = getAtlas(ATLAS);

    titleBg_ = qz::common::QZUtil::getImage("title_bg", atlas_);
    titleBg_->setScale(u);
    // The 293 here and the 161 below are fixed widths in design units, not measured ones, so a
    // picture of another width would sit off centre.
    titleBg_->setX(halved(_width - 293 * u));
    titleBg_->setY(-10 * u);
    addChild(titleBg_);
    titleText_ = qz::common::QZUtil::getImage("tltle_tf", atlas_);
    titleText_->setScale(u);
    titleText_->setX(halved(_width - 161 * u));
    titleText_->setY(8 * u);
    addChild(titleText_);

    _list = base::make<components::QzList>();
    _list->setWidth(_width);
    // The list starts at -10 + 82 = 72 units and is 100 units shorter than the window, so it ends
    // 28 units above the bottom edge. A window lower than 100 units gives 0 instead of a negative
    // height.
    _list->setHeight(std::max(0.0, _height - 100 * u));
    _list->setY(titleBg_->y() + 82 * u);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setVerticalAlign(kit::layout::VerticalLayout::VERTICAL_ALIGN_MIDDLE);
    layout->setGap(qz::common::QZUtil::numberDPITransPC(2));
    _list->setLayout(layout);
    fillList();
    addChild(_list);
}

void ChongZhiYouLiPopWindow::fillList()
{
    _list->setItemRendererType(components::QzList::RendererClass::of<ChongZhiYouLiListRender>());
    // Without the manager the list keeps the provider it had.
    if (auto* czyl = data::manager<data::CzylDataManager>()) {
        _list->setDataProvider(czyl->getCZYLRenderListData(atlas_, _poolid));
    }
}

void ChongZhiYouLiPopWindow::updateListData()
{
    if (!_list) return;
    // Read before the refill and set again after it, so the player stays in place whatever the new
    // provider does to the position.
    const double scroll = _list->verticalScrollPosition();
    fillList();
    _list->setVerticalScrollPosition(scroll);
}

void ChongZhiYouLiPopWindow::faceLoadComplete()
{
    if (_list) _list->childrenFlatten();
}

void ChongZhiYouLiPopWindow::releasePool()
{
    if (!poolHeld_) return;
    // Cleared before the release, so the second of closeWindow and dispose finds nothing to
    // release.
    poolHeld_ = false;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
}

void ChongZhiYouLiPopWindow::closeWindow()
{
    if (closing_) return;
    // Never set back: a window closes once, and a nested call returns at the check above.
    closing_ = true;
    releasePool();
    if (_list) {
        _list->removeFromParent(true);
        _list.reset();
    }
    const auto self = sharedAs<ChongZhiYouLiPopWindow>(); // the manager's close may drop the last hold
    QZPopupWindow::closeWindow();
    if (auto* czyl = data::manager<data::CzylDataManager>()) czyl->removePop();
}

void ChongZhiYouLiPopWindow::dispose()
{
    releasePool();
    if (_list) {
        _list->removeFromParent(true);
        _list.reset();
    }
    titleBg_.reset();
    titleText_.reset();
    atlas_.reset();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::chongzhiyouli
