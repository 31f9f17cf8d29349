/*
 * Holds the common life cycle of two list windows. The constructor takes a texture pool, initUI
 * joins the back-key queue, a subclass calls buildTitleAndList to make the title and list, and
 * dispose gives up both pool and queue place. placeList can be called again later to fit the list
 * to the hub's current page height.
 */
#include "qz/ui/displays/qiyu/recruit/RecruitPopWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/QiYuDataManager.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::qiyu::recruit {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

} // namespace

// The pool is taken here, so _poolid is valid before a subclass builds rows that carry it.
RecruitPopWindow::RecruitPopWindow(double listExtra, double footReserve)
    : QZPopupExtraWindow(true, NORMAL), listExtra_(listExtra), footReserve_(footReserve)
{
    _height = Constants::StageHeight - 100 * Constants::uiScale();
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &RecruitPopWindow::faceLoadComplete));
    poolHeld_ = true;
}

RecruitPopWindow::~RecruitPopWindow() = default;

// Only a string as first argument is kept; otherwise _type stays as it was.
void RecruitPopWindow::construct(const base::Value& args)
{
    const base::Value type = args.get(std::size_t(0));
    if (type.isString()) _type = type.toString();
}

void RecruitPopWindow::initUI()
{
    if (!queued_) {
        queued_ = true;
        common::ReturnPanelHandler::inst().addToQueue(*this);
    }
    QZPopupExtraWindow::initUI();
}

void RecruitPopWindow::buildTitleAndList(std::string_view title, components::QzList::RendererClass rows)
{
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    _recruitAtlas = getAtlas(ATLAS);

    _title = QZUtil::getImage(title, _recruitAtlas, false);
    // Scaled before the x is worked out, because width() then gives the scaled width: a 200 wide
    // title on a 640 stage at scale 1 lands at 215.
    _title->setScale(s);
    _title->setX(std::floor(std::trunc(w - _title->width() - 10 * s) / 2));
    _title->setMy(10);
    addChild(_title);

    _list = base::make<components::QzList>();
    addChild(_list);
    placeList();
    _list->setWidth(w);
    _list->setItemRendererType(std::move(rows));
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(5 * s);
    _list->setLayout(layout);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
}

// Needs _list to exist. The top cancels out, so the list ends at page plus extra unless its height
// is clamped to 0. In a window 860 high at scale 1, with reserve 170 and extra 150, page is at
// most 690 and the list ends at 840 or above; a hub height of 600 gives 750. A hub height that is
// not finite falls back to the limit.
void RecruitPopWindow::placeList()
{
    const double s = Constants::uiScale();
    const double top = _titleField ? _titleField->y() + _titleField->height() + 10 * s : 10 * s;
    const double most = _height - footReserve_ * s;
    const double hub = data::QiYuDataManager::pageHeight;
    const double page = std::isfinite(hub) ? std::min(hub, most) : most;
    _list->setY(top);
    _list->setHeight(std::max(0.0, page - top + listExtra_ * s));
}

void RecruitPopWindow::returnToLastPnl()
{
    closeWindow();
}

void RecruitPopWindow::closeWindow()
{
    QZPopupExtraWindow::closeWindow();
}

// The flag makes a repeated dispose harmless to the pool count: the index is released once.
void RecruitPopWindow::releasePool()
{
    if (!poolHeld_) return;
    poolHeld_ = false;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
}

void RecruitPopWindow::dispose()
{
    // The frame is torn down first, so the pool index stays held while the rows that carry it go.
    QZPopupExtraWindow::dispose();
    _recruitAtlas = nullptr;
    releasePool();
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
}

} // namespace qz::ui::displays::qiyu::recruit
