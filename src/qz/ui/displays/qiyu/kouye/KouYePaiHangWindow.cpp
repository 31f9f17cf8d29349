/*
 * Shows one scrolling list of ranking rows in a pop-up frame, for either the last result or the
 * event's summary. The type has to be settled before configUI, which picks the title and the
 * manager's getter by it. initialize names the two atlases, and configUI hands them on to the
 * rows. The texture pool is taken in the constructor and given back through releasePool, which
 * both closing and disposal call.
 */
#include "qz/ui/displays/qiyu/kouye/KouYePaiHangWindow.h"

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
#include "qz/ui/displays/qiyu/kouye/KouYeManager.h"
#include "qz/ui/displays/qiyu/kouye/PaiHangListRender.h"

#include <algorithm>
#include <utility>

namespace qz::ui::displays::qiyu::kouye {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

} // namespace

KouYePaiHangWindow::KouYePaiHangWindow(std::string type) : QZPopupWindow(true, NORMAL), _type(std::move(type))
{
    // The pool's callback is bound to this window and may run before the list exists, which
    // faceLoadComplete allows for.
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &KouYePaiHangWindow::faceLoadComplete));
    poolHeld_ = true;
}

KouYePaiHangWindow::~KouYePaiHangWindow() = default;

void KouYePaiHangWindow::construct(const base::Value& args)
{
    // Replaces the type given to the constructor. Anything but a string becomes empty, which
    // selects the last result.
    const base::Value type = args.get(std::size_t(0));
    _type = type.isString() ? type.asString() : std::string();
}

void KouYePaiHangWindow::initialize()
{
    // Both atlases are named before the base class initializes; configUI fetches them by the same
    // names.
    addAtlas(NUMBER_ATLAS);
    addAtlas(RANK_ATLAS);
    QZPopupWindow::initialize();
}

void KouYePaiHangWindow::configUI()
{
    QZPopupWindow::configUI();
    // A second pass keeps the list already built instead of adding another over it.
    if (_list) return;
    const bool summary = _type == SUMMARY;
    setTitle(summary ? "伤害排行" : "上次战况");
    // Despite its name this holds the rank atlas, not row data; the rows come from the manager
    // below.
    const base::Value rows(getAtlas(RANK_ATLAS));
    const base::Value digits(getAtlas(NUMBER_ATLAS));
    const double u = Constants::uiScale();

    _list = base::make<components::QzList>();
    _list->setWidth(_width);
    // Keeps the height from going negative: at scale 1 a window 600 high gives 500, and one 80
    // high gives 0 rather than -20.
    _list->setHeight(std::max(0.0, _height - 100 * u));
    _list->setY(82 * u);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setItemRendererType(components::QzList::RendererClass::of<PaiHangListRender>());
    // Without the manager the window still opens, with a list that was given no rows.
    if (auto* kouye = data::manager<KouYeManager>())
        _list->setDataProvider(summary ? kouye->getWorldBossSummary(rows, digits)
                                       : kouye->getPaiHangListData(rows, digits));
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setVerticalAlign(kit::layout::VerticalLayout::VERTICAL_ALIGN_TOP);
    layout->setGap(QZUtil::numberDPITransPC(2));
    _list->setLayout(layout);
    addChild(_list);
}

void KouYePaiHangWindow::faceLoadComplete()
{
    if (_list) _list->childrenFlatten();
}

void KouYePaiHangWindow::releasePool()
{
    // The flag makes a second call harmless, as when dispose follows closeWindow.
    if (!poolHeld_) return;
    poolHeld_ = false;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
}

void KouYePaiHangWindow::dropList()
{
    if (!_list) return;
    _list->removeFromParent(true);
    // Clearing the pointer lets dropList run twice and makes a late faceLoadComplete do nothing.
    _list = nullptr;
}

void KouYePaiHangWindow::closeWindow()
{
    const auto self = sharedAs<KouYePaiHangWindow>(); // the close disposes it
    // Pool and list go before the base close, so the disposal it brings finds both already
    // released.
    releasePool();
    dropList();
    if (auto* czyl = data::manager<data::CzylDataManager>()) czyl->removePop();
    QZPopupWindow::closeWindow();
}

void KouYePaiHangWindow::dispose()
{
    // Covers a window that is disposed without having been closed.
    releasePool();
    dropList();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::qiyu::kouye
