/*
 * Shows the report list of the cross-server arena in a tab. The constructor opens a texture pool,
 * initialize loads the atlas and asks for the reports, initUI builds the header and the list, and
 * setData fills the list with rows that carry the pool's id. When the pool reports its pictures
 * loaded, imgLoaded flattens the rows again.
 */
#include "qz/ui/displays/kuafu/ZhanBaoView.h"

#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/PkDataManager.h"
#include "qz/ui/displays/kuafu/ZhanBaoListRender.h"
#include "qz/ui/displays/pk/ArenaList.h"

#include <algorithm>

namespace qz::ui::displays::kuafu {

namespace {

using net::data::arena::ReportList;
using qz::common::Constants;
using qz::common::image::ResTexturePool;

data::PkDataManager* handle()
{
    return data::manager<data::PkDataManager>();
}

} // namespace

ZhanBaoView::ZhanBaoView()
{
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &ZhanBaoView::imgLoaded));
}

ZhanBaoView::~ZhanBaoView() = default;

void ZhanBaoView::initialize()
{
    PkTabView::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    if (auto* pk = handle()) pk->requestKuaFuZhanBaoOpen();
}

void ZhanBaoView::initUI()
{
    const double s = Constants::uiScale();
    _stateTxt = pk::arenaStatusLine(10, HEADER);
    addChild(_stateTxt);

    // With s and the screen ratio at 1, a board of 960 and the list at y 70, the height is 960 -
    // 70 - 15 - 220 = 655; max keeps a small board from giving a negative height.
    _list = pk::arenaList(60);
    // The main board below the page's content area (at my 220), less the board's margin.
    _list->setHeight(
        std::max(0.0, Constants::MainBoardHeight - _list->y() - 15 * s - 220 * Constants::RationScreenHeight));
    addChild(_list);
}

void ZhanBaoView::setData(std::string_view key, const base::Value& data)
{
    if (key != "kuaFuPkZhanBao" || data.isNullish()) return;
    auto list = components::listRender::recordOf<ReportList>(data);
    if (!list) return;
    // Stored before the checks below, so reports() has the list even when it cannot be shown yet.
    _data = std::move(list);
    const auto atlas = atlasLoadComplete() ? getAtlas(ATLAS) : nullptr;
    auto* pk = handle();
    if (!atlas || !inStage() || !_list || !pk) return;
    _list->setDataProvider(pk->getZhanBaoListData(_data, base::Value(nullptr), _poolid));
    _list->setItemRendererType(components::QzList::RendererClass::of<ZhanBaoListRender>());
}

void ZhanBaoView::imgLoaded()
{
    if (_list) _list->childrenFlatten();
}

void ZhanBaoView::reAddToStage()
{
    PkTabView::reAddToStage();
    if (auto* pk = handle()) pk->requestKuaFuZhanBaoOpen();
}

void ZhanBaoView::dispose()
{
    // The rows go before the pool whose id they were given is released.
    if (_list) _list->removeFromParent(true);
    _list = nullptr;
    if (_stateTxt) _stateTxt->removeFromParent(true);
    _stateTxt = nullptr;
    _data = nullptr;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    PkTabView::dispose();
}

} // namespace qz::ui::displays::kuafu
