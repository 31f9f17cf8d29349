/*
 * Shows the cross-server arena page: a status line, a title picture, the inspire button, the list
 * of rows and a button that scrolls to the player's own row. It asks the server for the panel when
 * initialized and when put back on the stage; the answer comes in through setData, is kept in
 * _data, and from there fills the status line and, through the arena data manager, the list. The
 * atlas and the panel arrive independently, so the methods check which parts exist before using
 * them. dispose returns the texture pool taken in the constructor.
 */
#include "qz/ui/displays/kuafu/KuaFuPkView.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/PkDataManager.h"
#include "qz/ui/displays/kuafu/KuaFuPkListRender.h"
#include "qz/ui/displays/pk/ArenaList.h"
#include "qz/ui/displays/pk/PkListView.h"

#include <algorithm>

namespace qz::ui::displays::kuafu {

namespace {

using engine::events::EventDispatcher;
using net::data::arena::ArenaPanel;
using qz::common::Constants;
using qz::common::image::ResTexturePool;

// Where the arena page puts its views, in design units.
constexpr double kContentMy = 220;

// Can be null; callers test it before use.
data::PkDataManager* handle()
{
    return data::manager<data::PkDataManager>();
}

// TOUCH is sent for every phase of a touch, so the handlers use this to act once, when the finger
// lifts. An event of another class or a missing button gives false.
bool touchEnded(engine::events::Event* event, const std::shared_ptr<components::QZButton>& button)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    return touches && button && touches->getTouch(button.get(), engine::events::TouchPhase::ENDED);
}

} // namespace

KuaFuPkView::KuaFuPkView()
{
    // Taken this early because showRows passes the pool's id along with the row data; dispose
    // gives it back.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &KuaFuPkView::imgLoaded));
}

KuaFuPkView::~KuaFuPkView() = default;

void KuaFuPkView::initialize()
{
    PkTabView::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    // The answer may come before the atlas is loaded; setData then just keeps the record.
    if (auto* pk = handle()) pk->requestKuaFuPkOpen();
}

void KuaFuPkView::initUI()
{
    const double s = Constants::uiScale();
    const double width = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);

    // Rank 0 and 0 challenges stand in until showState has a panel to read.
    _stateTxt = pk::arenaStatusLine(60, pk::PkListView::stateText(0, 0));
    addChild(_stateTxt);

    if ((_titleDesc = qz::common::QZUtil::getImage("kuafupk_desc", atlas))) {
        _titleDesc->setScale(s);
        _titleDesc->setMy(10);
        _titleDesc->setX((width - _titleDesc->width()) / 2);
        _titleDesc->setTouchable(false);
        addChild(_titleDesc);
    }

    _jiliBtn = components::listRender::pageButton(atlas, "btn_jili_click", "btn_jili_clicked");
    _jiliBtn->setX(width - _jiliBtn->width() - 10 * s);
    _jiliBtn->addEventListener(engine::events::TouchEvent::TOUCH,
                               EventDispatcher::Listener(this, &KuaFuPkView::jiliHandler));
    addChild(_jiliBtn);

    _list = pk::arenaList(102);
    // The list takes what remains of the board below its own top, less the page's offset and a
    // margin of 20. With both scales at 1, a board of 900 and a list at 102, that is 900 - 102 -
    // 220 - 20 = 558. The maximum with 0 keeps a low screen from giving a negative height.
    _list->setHeight(
        std::max(0.0, Constants::MainBoardHeight - _list->y() - kContentMy * Constants::RationScreenHeight - 20 * s));
    addChild(_list);

    // Flipped: it points down, to the player's own row.
    _downBtn = common::QZCommonUI::getButton(atlas, "btn_updown");
    _downBtn->setScaleY(-1);
    _downBtn->setX(width - _downBtn->width());
    // A flipped button is drawn upwards from its y, so y is its lower edge. For a list at 100, 500
    // high, and a button of 60, y is 380: the button covers 320 to 380, centred on the list's
    // middle at 350.
    _downBtn->setY(_list->y() + (_list->height() + _downBtn->height()) / 2);
    _downBtn->addEventListener(engine::events::TouchEvent::TOUCH,
                               EventDispatcher::Listener(this, &KuaFuPkView::downHandler));
    addChild(_downBtn);
}

void KuaFuPkView::setData(std::string_view key, const base::Value& data)
{
    if (key == "kuaFuPkPlayer" && !data.isNullish()) {
        if (auto panel = components::listRender::recordOf<ArenaPanel>(data)) {
            _data = std::move(panel);
            if (atlasLoadComplete() && inStage() && _list) {
                showState();
                showRows();
            }
            if (_data->open == 0 && _jiliBtn) _jiliBtn->setVisible(false);
        }
    }
    // Runs for every key, also when the data is null: this brings back the button that downHandler
    // hid.
    if (_downBtn) {
        _downBtn->setVisible(true);
        _downBtn->setScaleY(-1);
    }
}

// True means that both _list and listData are set, which downHandler relies on when it
// dereferences them.
bool KuaFuPkView::showRows()
{
    auto* pk = handle();
    if (!pk || !_list || !_data) return false;
    listData = pk->getArenaKuaFuListData(_data, base::Value(nullptr), _poolid);
    _list->setDataProvider(listData);
    _list->setItemRendererType(components::QzList::RendererClass::of<KuaFuPkListRender>());
    return listData != nullptr;
}

void KuaFuPkView::updateChallenge(const Challenge& challenge)
{
    if (!_data || !challenge) return;
    // Only the count in the kept panel changes; the rank stays and the rows are not rebuilt.
    _data->challenge = challenge->remainCount;
    showState();
}

void KuaFuPkView::showState()
{
    if (_stateTxt && _data) _stateTxt->setText(pk::PkListView::stateText(_data->rank, _data->challenge));
}

void KuaFuPkView::downHandler(engine::events::Event* event)
{
    if (!touchEnded(event, _downBtn)) return;
    _downBtn->setVisible(false);
    if (!_data) return;
    showState();
    // The rows are rebuilt first, so that the scroll looks for the own row in the data the list
    // now shows.
    if (showRows()) pk::scrollToOwnRow(*_list, listData.get());
}

void KuaFuPkView::jiliHandler(engine::events::Event* event)
{
    if (!touchEnded(event, _jiliBtn)) return;
    // Nothing opens here: the arena data manager opens the inspire window when the status answer
    // arrives.
    if (const auto client = data::ManagerSupport::client("requestQueryWorldStatus"))
        client->modArena()->requestQueryWorldStatus();
}

void KuaFuPkView::imgLoaded()
{
    // A picture can finish loading before initUI has made the list, hence the check.
    if (_list) _list->childrenFlatten();
}

void KuaFuPkView::reAddToStage()
{
    PkTabView::reAddToStage();
    if (auto* pk = handle()) pk->requestKuaFuPkOpen();
}

// Each pointer is cleared after its part is removed, so the null checks in the other methods turn
// later calls into no-ops. The view's own parts and the pool go before the base class is disposed.
void KuaFuPkView::dispose()
{
    for (auto* button : {&_jiliBtn, &_downBtn}) {
        if (*button) (*button)->removeFromParent(true);
        button->reset();
    }
    if (_list) _list->removeFromParent(true);
    _list = nullptr;
    if (_stateTxt) _stateTxt->removeFromParent(true);
    _stateTxt = nullptr;
    if (_titleDesc) _titleDesc->removeFromParent(true);
    _titleDesc = nullptr;
    _data = nullptr;
    listData = nullptr;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    PkTabView::dispose();
}

} // namespace qz::ui::displays::kuafu
