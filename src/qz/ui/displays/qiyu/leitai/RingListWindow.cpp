/*
 * Builds and tears down a pop-up with a title, a text line and a scrolling list, leaving the text,
 * the rows and the renderer class to subclasses. The constructor opens the texture pool,
 * initialize declares the atlases, and configUI makes the parts from them. After that refill can
 * replace the contents, and the pool's completion flattens the rows. closeWindow and dispose share
 * the same release steps, each of which does its work once, so either may come first.
 */
#include "qz/ui/displays/qiyu/leitai/RingListWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/data/CzylDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::qiyu::leitai {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

constexpr const char* kNumberAtlas = "ui_number";
constexpr const char* kRankAtlas = "ui_ruvath_rank";
constexpr std::uint32_t kBrown = 0x5C442A;

} // namespace

// The subclass's virtuals can't be called from here, so only the look is stored; the line and rows
// are asked for in configUI.
RingListWindow::RingListWindow(const Look& look) : QZPopupExtraWindow(true, NORMAL), look_(look)
{
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &RingListWindow::faceLoadComplete));
    poolHeld_ = true;
}

RingListWindow::~RingListWindow() = default;

void RingListWindow::construct(const base::Value& args)
{
    const base::Value type = args.get(std::size_t(0));
    if (type.isString()) _type = type.toString();
}

void RingListWindow::initialize()
{
    // Declared ahead of the base's initialize, so that all three are known when it runs.
    addAtlas(kNumberAtlas);
    addAtlas(kRankAtlas);
    addAtlas(PAGE_ATLAS);
    QZPopupExtraWindow::initialize();
}

// Null until the window's atlases are loaded; rows come here only when the ring's cell has no
// atlas of its own.
AtlasPtr RingListWindow::ringAtlas() const
{
    return atlasLoadComplete() ? getAtlas(PAGE_ATLAS) : nullptr;
}

AtlasPtr RingListWindow::ringNumberAtlas() const
{
    return atlasLoadComplete() ? getAtlas(ATLAS) : nullptr;
}

void RingListWindow::configUI()
{
    QZPopupExtraWindow::configUI();
    // The parts are made once; a later call runs the base's part only.
    if (_title) return;
    const double u = Constants::uiScale();
    const double w = Constants::StageWidth;
    const auto page = getAtlas(PAGE_ATLAS);

    _title = QZUtil::getImage(look_.title, page, false);
    _title->setScale(u);
    // Lands 5 units left of the exact middle: on a stage 640 wide at scale 1, a title 200 wide
    // gets x = (640 - 200 - 10) / 2 = 215.
    _title->setX(std::floor(std::floor(w - _title->width() - 10 * u) / 2));
    _title->setMy(10);
    addChild(_title);

    _info = base::make<engine::text::TextField>(std::int32_t(w - look_.infoWidthLess * u),
                                                std::int32_t(look_.infoHeight * u), infoText(), "Verdana",
                                                fonts::FontSize::NORMAL(), kBrown, true);
    _info->setHAlign("center");
    _info->setVAlign("top");
    _info->setTouchable(false);
    _info->setY(look_.infoY * u);
    addChild(_info);

    _list = base::make<components::QzList>();
    _list->setWidth(_width);
    // With the top at 182, taking 200 off the height leaves 18 units free below the list. A window
    // lower than 200 units would give a negative height, hence the floor of 0.
    _list->setHeight(std::max(0.0, _height - 200 * u));
    _list->setY(182 * u);
    addChild(_list);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setItemRendererType(rowClass());
    _list->setDataProvider(rows(page, getAtlas(kNumberAtlas)));
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setVerticalAlign(kit::layout::VerticalLayout::VERTICAL_ALIGN_TOP);
    layout->setGap(QZUtil::numberDPITransPC(2));
    _list->setLayout(layout);
}

void RingListWindow::refill()
{
    // Does nothing before configUI has made the parts or after the close has dropped the list.
    if (!_list || !_info) return;
    _list->setDataProvider(rows(getAtlas(PAGE_ATLAS), getAtlas(kNumberAtlas)));
    _info->setText(infoText());
}

// The pool may complete before the list exists or after it is dropped; the call is then ignored.
void RingListWindow::faceLoadComplete()
{
    if (_list) _list->childrenFlatten();
}

void RingListWindow::releasePool()
{
    if (!poolHeld_) return;
    // Cleared before the release, so a call arriving during it finds nothing left to give back.
    poolHeld_ = false;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
}

void RingListWindow::dropList()
{
    if (!_list) return;
    _list->removeFromParent(true);
    _list = nullptr;
}

void RingListWindow::closeWindow()
{
    const auto self = sharedAs<RingListWindow>(); // the close disposes it
    releasePool();
    dropList();
    if (look_.closesRebatePopUp) {
        if (auto* czyl = data::manager<data::CzylDataManager>()) czyl->removePop();
    }
    // Last, because it disposes the window; the dispose then finds the pool and the list already
    // gone.
    QZPopupExtraWindow::closeWindow();
}

void RingListWindow::dispose()
{
    releasePool();
    dropList();
    _title = nullptr;
    _info = nullptr;
    QZPopupExtraWindow::dispose();
}

} // namespace qz::ui::displays::qiyu::leitai
