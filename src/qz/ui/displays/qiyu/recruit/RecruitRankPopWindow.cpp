#include "qz/ui/displays/qiyu/recruit/RecruitRankPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/recruit/RecruitRankListRender.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::qiyu::recruit {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

constexpr std::uint32_t kOwnLine = 0x160700;

// The height the hub leaves for its list, at most what leaves the own line and the OK button in
// the window of `windowHeight` (also before a hub set it, the window opened alone).
double pageHeight(double windowHeight)
{
    const double most = windowHeight - 180 * Constants::uiScale();
    const double height = data::QiYuDataManager::pageHeight;
    return std::isfinite(height) ? std::min(height, most) : most;
}

} // namespace

RecruitRankPopWindow::RecruitRankPopWindow() : QZPopupExtraWindow(true, NORMAL)
{
    _height = Constants::StageHeight - 100 * Constants::uiScale();
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &RecruitRankPopWindow::faceLoadComplete));
    poolHeld_ = true;
}

RecruitRankPopWindow::~RecruitRankPopWindow() = default;

void RecruitRankPopWindow::construct(const base::Value& args)
{
    const base::Value type = args.get(std::size_t(0));
    if (type.isString()) _type = type.toString();
}

void RecruitRankPopWindow::initialize()
{
    QZPopupExtraWindow::initialize();
}

void RecruitRankPopWindow::initUI()
{
    if (!queued_) {
        queued_ = true;
        common::ReturnPanelHandler::inst().addToQueue(*this);
    }
    QZPopupExtraWindow::initUI();
}

void RecruitRankPopWindow::configUI()
{
    QZPopupExtraWindow::configUI();
    if (_list) return;
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    if (const auto* hub = data::manager<data::QiYuDataManager>()) _data = hub->recruitRankListData();
    _recruitAtlas = getAtlas(ATLAS);

    _title = QZUtil::getImage("rank_title", _recruitAtlas, false);
    _title->setScale(s);
    _title->setX(std::floor(std::floor(w - _title->width() - 10 * s) / 2));
    _title->setMy(10);
    addChild(_title);

    if (_titleField) _titleField->setText(_data && _data->desc ? *_data->desc : std::string());

    _list = base::make<components::QzList>();
    addChild(_list);
    placeList();
    _list->setWidth(w);
    _list->setItemRendererType(components::QzList::RendererClass::of<RecruitRankListRender>());
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(5 * s);
    _list->setLayout(layout);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");

    const double lineY = _list->y() + _list->height() + 20 * s;
    _myrank = QZUtil::getImage("cur_rank", _recruitAtlas, false);
    _myrank->setScale(s);
    _myrank->setX(50 * s);
    _myrank->setY(lineY);
    addChild(_myrank);
    _myscore = QZUtil::getImage("cur_score", _recruitAtlas, false);
    _myscore->setScale(s);
    _myscore->setX(w - 150 * s - _myscore->width());
    _myscore->setY(lineY);
    addChild(_myscore);

    const auto ownText = [&](const std::string& text, const engine::display::Image& label) {
        auto field = base::make<engine::text::TextField>(std::int32_t(120 * s), std::int32_t(50 * s), text, "Verdana",
                                                         fonts::FontSize::NORMAL(), kOwnLine, false);
        field->setHAlign("left");
        field->setVAlign("top");
        field->setX(label.x() + label.width());
        field->setY(label.y());
        addChild(field);
        return field;
    };
    myrank = ownText(std::to_string(_data ? _data->myrank : 0), *_myrank);
    myscore = ownText(base::Value((_data ? _data->myconsume : 0) / 30.0).toString(), *_myscore);

    _okBtn = base::make<components::QZButton>();
    _okBtn->setDefaultSkin(QZUtil::getImage("ok", _recruitAtlas, false));
    _okBtn->setDownSkin(QZUtil::getImage("ok", _recruitAtlas, false));
    _okBtn->validate();
    _okBtn->setX(std::floor(std::floor(w - _okBtn->width()) / 2));
    _okBtn->setY(myrank->y() + myrank->height() + 10 * s);
    addChild(_okBtn);
    _okBtn->addEventListener("touch", Listener(this, &RecruitRankPopWindow::onCloseHandler));

    updateView();
}

void RecruitRankPopWindow::placeList()
{
    const double s = Constants::uiScale();
    const double top = _titleField ? _titleField->y() + _titleField->height() + 10 * s : 10 * s;
    _list->setY(top);
    _list->setHeight(std::max(0.0, pageHeight(_height) - top + 20 * s));
}

void RecruitRankPopWindow::updateView()
{
    if (!_list) return;
    placeList();
    auto* hub = data::manager<data::QiYuDataManager>();
    if (!hub) return;
    _list->setDataProvider(hub->getConsumeRankList(base::Value(_data), base::Value(_atlas), _poolid));
}

void RecruitRankPopWindow::onCloseHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (touches && _okBtn && touches->getTouch(_okBtn.get(), engine::events::TouchPhase::ENDED)) {
        closeWindow();
        return;
    }
    QZPopupExtraWindow::onCloseHandler(event);
}

void RecruitRankPopWindow::returnToLastPnl()
{
    closeWindow();
}

void RecruitRankPopWindow::closeWindow()
{
    QZPopupExtraWindow::closeWindow();
}

void RecruitRankPopWindow::releasePool()
{
    if (!poolHeld_) return;
    poolHeld_ = false;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
}

void RecruitRankPopWindow::dispose()
{
    QZPopupExtraWindow::dispose();
    _atlas = nullptr;
    if (myrank) myrank->dispose();
    if (myscore) myscore->dispose();
    myrank = nullptr;
    myscore = nullptr;
    releasePool();
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
}

} // namespace qz::ui::displays::qiyu::recruit
