/*
 * Draws the ranking tab from one held arena panel, whichever arrives first, the panel or the
 * atlas. The request leaves at initialize; setData keeps the answer and tries to draw it, and
 * initUI tries again once the status line and list exist. Both paths end in showPanel, which
 * checks for everything it needs and otherwise leaves the panel held for a later call. The texture
 * pool opened in the constructor is handed to the row builder, reports back through imgLoaded and
 * is released in dispose.
 */
#include "qz/ui/displays/pk/PkListView.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/PkListRender.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/PkDataManager.h"
#include "qz/ui/displays/pk/ArenaList.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::pk {

namespace {

using net::data::arena::ArenaPanel;
using qz::common::Constants;
using qz::common::image::ResTexturePool;

data::PkDataManager* handle()
{
    return data::manager<data::PkDataManager>();
}

} // namespace

PkListView::PkListView()
{
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &PkListView::imgLoaded));
}

PkListView::~PkListView() = default;

std::string PkListView::stateText(double rank, std::int32_t challenge)
{
    // The rank goes through base::Value because std::to_string would print a double with six
    // decimals: 12 must read "12", not "12.000000".
    return "当前排名：" + base::Value(rank).toString() + "         当前剩余挑战次数：" + std::to_string(challenge);
}

void PkListView::initialize()
{
    PkTabView::initialize();
    if (auto* pk = handle()) pk->requestOpen();
    addAtlas(ATLAS);
    loadAtlas();
}

void PkListView::initUI()
{
    const double s = Constants::uiScale();
    const double width = Constants::StageWidth;

    _stateTxt = arenaStatusLine(60, stateText(0, 0));
    addChild(_stateTxt);

    _titleDesc = qz::common::QZUtil::getImage("pk_desc", getAtlas(ATLAS));
    if (_titleDesc) {
        // The scale comes before the width is read, so the centring works with the size shown on
        // screen: a picture 400 wide on a stage of 640 gets x 120.
        _titleDesc->setScale(s);
        _titleDesc->setMy(10);
        _titleDesc->setX((width - _titleDesc->width()) / 2);
        _titleDesc->setTouchable(false);
        addChild(_titleDesc);
    }

    _list = arenaList(102);
    // The list takes what is left of the board below its own top, less two margins; the floor of 0
    // keeps a very short screen from giving a negative height.
    _list->setHeight(
        std::max(0.0, Constants::MainBoardHeight - _list->y() - 15 * s - 220 * Constants::RationScreenHeight));
    addChild(_list);
    // The panel asked for at initialize may have come while the atlas loaded: it was kept for now.
    // Without one, a panel stored by an earlier visit (the page made anew) is drawn at once: the
    // answer to the request replaces a stored panel only a second after it comes.
    if (_data) {
        showPanel();
    } else if (const auto* centre = data::ManagerSupport::dataCenter()) {
        // With nothing stored the value is nullish and setData drops it, so no check is needed
        // here.
        setData(PANEL_KEY, centre->getDataByType(PANEL_KEY));
    }
}

void PkListView::setData(std::string_view key, const base::Value& data)
{
    if (key != PANEL_KEY || data.isNullish()) return;
    auto panel = components::listRender::recordOf<ArenaPanel>(data);
    // A value that does not convert to a panel leaves the one already held, and the rows drawn
    // from it, untouched.
    if (!panel) return;
    _data = std::move(panel);
    showPanel();
}

void PkListView::showPanel()
{
    const auto atlas = atlasLoadComplete() ? getAtlas(ATLAS) : nullptr;
    // Returning here loses nothing, since _data stays set. The list is missing before initUI and
    // after dispose.
    if (!_data || !atlas || !inStage() || !_list) return;
    showState();
    auto* pk = handle();
    if (!pk) return;
    // The rows draw from the page's atlas (ScreenAtlases "PkPage"); the builder takes none.
    const auto rows = pk->getArenaListData(_data, base::Value(nullptr), _poolid);
    _list->setDataProvider(rows);
    _list->setItemRendererType(components::QzList::RendererClass::of<components::listRender::PkListRender>());
    // Runs after the provider is set, because the scroll position is worked out from the same rows
    // the list now holds.
    scrollToOwnRow(*_list, rows.get());
}

void PkListView::updateChallenge(const Challenge& challenge)
{
    if (!_data || !challenge) return;
    // The count is written into the held panel too, so a later showPanel does not bring the old
    // number back.
    _data->challenge = challenge->remainCount;
    showState();
}

void PkListView::showState()
{
    if (_stateTxt && _data) _stateTxt->setText(stateText(_data->rank, _data->challenge));
}

void PkListView::imgLoaded()
{
    // The pool may report before initUI has made the list.
    if (_list) _list->childrenFlatten();
}

void PkListView::reAddToStage()
{
    PkTabView::reAddToStage();
    if (auto* pk = handle()) pk->requestOpen();
}

void PkListView::dispose()
{
    // The rows go before the pool that holds their pictures is released, and the base class is
    // disposed last.
    if (_list) _list->removeFromParent(true);
    _list = nullptr;
    if (_stateTxt) _stateTxt->removeFromParent(true);
    _stateTxt = nullptr;
    if (_titleDesc) _titleDesc->removeFromParent(true);
    _titleDesc = nullptr;
    _data = nullptr;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    PkTabView::dispose();
}

} // namespace qz::ui::displays::pk
