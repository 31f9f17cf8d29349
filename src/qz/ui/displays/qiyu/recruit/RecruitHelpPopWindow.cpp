#include "qz/ui/displays/qiyu/recruit/RecruitHelpPopWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/recruit/RecruitHelpListRender.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::qiyu::recruit {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

// The height the hub leaves for its list, at most what leaves the list in the window of
// `windowHeight` (also before a hub set it, the window opened alone).
double pageHeight(double windowHeight)
{
    const double most = windowHeight - 170 * Constants::uiScale();
    const double height = data::QiYuDataManager::pageHeight;
    return std::isfinite(height) ? std::min(height, most) : most;
}

} // namespace

RecruitHelpPopWindow::RecruitHelpPopWindow() : QZPopupExtraWindow(true, NORMAL)
{
    _height = Constants::StageHeight - 100 * Constants::uiScale();
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &RecruitHelpPopWindow::faceLoadComplete));
    poolHeld_ = true;
}

RecruitHelpPopWindow::~RecruitHelpPopWindow() = default;

void RecruitHelpPopWindow::construct(const base::Value& args)
{
    const base::Value type = args.get(std::size_t(0));
    if (type.isString()) _type = type.toString();
}

void RecruitHelpPopWindow::initialize()
{
    QZPopupExtraWindow::initialize();
}

void RecruitHelpPopWindow::initUI()
{
    if (!queued_) {
        queued_ = true;
        common::ReturnPanelHandler::inst().addToQueue(*this);
    }
    QZPopupExtraWindow::initUI();
}

void RecruitHelpPopWindow::configUI()
{
    QZPopupExtraWindow::configUI();
    if (_list) return;
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    if (const auto* hub = data::manager<data::QiYuDataManager>()) _data = hub->recruitRankPrizeData();
    _recruitAtlas = getAtlas(ATLAS);

    _title = QZUtil::getImage("help_title", _recruitAtlas, false);
    _title->setScale(s);
    _title->setX(std::floor(std::trunc(w - _title->width() - 10 * s) / 2));
    _title->setMy(10);
    addChild(_title);

    if (_titleField) {
        const base::Value info = _data ? _data->info : base::Value();
        const base::Value desc = data::ManagerSupport::property(info, "desc");
        _titleField->setText(desc.isNullish() ? std::string() : desc.toString());
    }

    _list = base::make<components::QzList>();
    addChild(_list);
    placeList();
    _list->setWidth(w);
    _list->setItemRendererType(components::QzList::RendererClass::of<RecruitHelpListRender>());
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(5 * s);
    _list->setLayout(layout);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");

    updateView();
}

void RecruitHelpPopWindow::placeList()
{
    const double s = Constants::uiScale();
    const double top = _titleField ? _titleField->y() + _titleField->height() + 10 * s : 10 * s;
    _list->setY(top);
    _list->setHeight(std::max(0.0, pageHeight(_height) - top + 150 * s));
}

void RecruitHelpPopWindow::updateView()
{
    if (!_list) return;
    placeList();
    auto* hub = data::manager<data::QiYuDataManager>();
    if (!hub) return;
    _list->setDataProvider(hub->getRecruitHelpList(base::Value(_data), base::Value(_atlas), _poolid));
}

void RecruitHelpPopWindow::returnToLastPnl()
{
    closeWindow();
}

void RecruitHelpPopWindow::closeWindow()
{
    QZPopupExtraWindow::closeWindow();
}

void RecruitHelpPopWindow::releasePool()
{
    if (!poolHeld_) return;
    poolHeld_ = false;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
}

void RecruitHelpPopWindow::dispose()
{
    QZPopupExtraWindow::dispose();
    _recruitAtlas = nullptr;
    releasePool();
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
}

} // namespace qz::ui::displays::qiyu::recruit
