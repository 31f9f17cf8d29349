#include "qz/ui/displays/qiyu/leitai/LeitaiTopPaiHangWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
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
#include "qz/ui/displays/qiyu/leitai/LeitaiManager.h"
#include "qz/ui/displays/qiyu/leitai/TopPaiHangListRender.h"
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

LeitaiTopPaiHangWindow::LeitaiTopPaiHangWindow() : QZPopupExtraWindow(true, NORMAL)
{
    _poolid = ResTexturePool::getInstance().addOnePool(
        ResTexturePool::OkFunc(this, &LeitaiTopPaiHangWindow::faceLoadComplete));
    poolHeld_ = true;
}

LeitaiTopPaiHangWindow::~LeitaiTopPaiHangWindow() = default;

void LeitaiTopPaiHangWindow::initialize()
{
    addAtlas(kNumberAtlas);
    addAtlas(kRankAtlas);
    addAtlas(PAGE_ATLAS);
    QZPopupExtraWindow::initialize();
}

void LeitaiTopPaiHangWindow::configUI()
{
    QZPopupExtraWindow::configUI();
    if (_title) return;
    const double u = Constants::uiScale();
    const auto page = getAtlas(PAGE_ATLAS);
    const auto numbers = getAtlas(kNumberAtlas);
    auto* ring = data::manager<LeitaiManager>();

    _title = QZUtil::getImage("title_bd", page, false);
    _title->setScale(u);
    _title->setX(std::floor((Constants::StageWidth - _title->width() - 10 * u) / 2));
    _title->setY(10 * u);
    addChild(_title);

    _info = base::make<engine::text::TextField>(Constants::StageWidth, std::int32_t(100 * u),
                                                ring ? ring->getTopPaiHangInfo() : std::string(), "Verdana",
                                                fonts::FontSize::NORMAL(), kBrown, true);
    _info->setHAlign("center");
    _info->setVAlign("top");
    _info->setTouchable(false);
    _info->setY(82 * u);
    addChild(_info);

    _list = base::make<components::QzList>();
    _list->setWidth(_width);
    _list->setHeight(std::max(0.0, _height - 200 * u));
    _list->setY(182 * u);
    addChild(_list);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setItemRendererType(components::QzList::RendererClass::of<TopPaiHangListRender>());
    if (ring) _list->setDataProvider(ring->getTopPaiHangListData(base::Value(page), base::Value(numbers)));
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setVerticalAlign(kit::layout::VerticalLayout::VERTICAL_ALIGN_TOP);
    layout->setGap(QZUtil::numberDPITransPC(2));
    _list->setLayout(layout);
}

void LeitaiTopPaiHangWindow::faceLoadComplete()
{
    if (_list) _list->childrenFlatten();
}

void LeitaiTopPaiHangWindow::releasePool()
{
    if (!poolHeld_) return;
    poolHeld_ = false;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
}

void LeitaiTopPaiHangWindow::dropList()
{
    if (!_list) return;
    _list->removeFromParent(true);
    _list = nullptr;
}

void LeitaiTopPaiHangWindow::closeWindow()
{
    const auto self = sharedAs<LeitaiTopPaiHangWindow>(); // the close disposes it
    releasePool();
    dropList();
    if (auto* czyl = data::manager<data::CzylDataManager>()) czyl->removePop();
    QZPopupExtraWindow::closeWindow();
}

void LeitaiTopPaiHangWindow::dispose()
{
    releasePool();
    dropList();
    _title = nullptr;
    _info = nullptr;
    QZPopupExtraWindow::dispose();
}

} // namespace qz::ui::displays::qiyu::leitai
