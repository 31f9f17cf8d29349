/*
 * Hosts the arena's tabs and passes incoming data to their views. A tab change runs
 * tabBar_changeHandler, which swaps the view in the content area, making it if its slot is empty,
 * and writes the index to the arena data manager. That index outlives the page and decides the tab
 * chosen by initUI and createFromCache. The slots, the view factory and the two tab tables in the
 * header share one numbering, so a change to the tab order must be made in all of them.
 */
#include "qz/ui/displays/pk/PkPage.h"

#include "engine/display/Sprite.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/PkDataManager.h"
#include "qz/ui/displays/kuafu/KuaFuPkView.h"
#include "qz/ui/displays/kuafu/ZhanBaoView.h"
#include "qz/ui/displays/pk/PkListView.h"
#include "qz/ui/displays/pk/PkPrizeListView.h"

namespace qz::ui::displays::pk {

namespace {

data::PkDataManager* handle()
{
    return data::manager<data::PkDataManager>();
}

// Takes the pointer by reference and leaves it null, so the null checks in setData and the tab
// handler hold after the page is disposed.
template <class T>
void disposeAndClear(std::shared_ptr<T>& part)
{
    if (part) part->removeFromParent(true);
    part.reset();
}

} // namespace

PkPage::PkPage() : UIWindow(NORMAL) {}

PkPage::~PkPage() = default;

bool PkPage::showsKuaFu()
{
    return data::PkDataManager::canOpenKuaFuPk() && components::listRender::playerLevel() >= KUAFU_LEVEL;
}

void PkPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    common::Loading::showLoading(10, "");
}

void PkPage::initUI()
{
    UIWindow::initUI();
    // Set before a tab can be chosen, since choosing the first one makes the ranking view, whose
    // rows look the atlas up under this name.
    common::ScreenAtlases::inst().set("PkPage", getAtlas(ATLAS));

    _tabPanel = base::make<components::QZTitlePanel>("");
    _tabPanel->setMy(160);
    _tabPanel->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));

    // The content area must exist before the tab bar gets its entries and selection:
    // tabBar_changeHandler returns at once without it, and no view would be shown.
    _contentView = base::make<engine::display::Sprite>();
    _contentView->setMy(220);
    addChild(_contentView);

    // Decided once per build of the page: at level 24 there are two tabs, at level 25 with the
    // cross-server arena open there are four. A level gained later does not add tabs to a page
    // already built.
    const std::int32_t tabs = showsKuaFu() ? TAB_COUNT : 2;
    base::Value entries = base::Value::array();
    for (std::int32_t i = 0; i < tabs; ++i)
        entries.push(base::Value::object({{"icon_name", std::string(TAB_ICONS[std::size_t(i)])}}));
    _tabPanel->setDataProvider(data::ManagerSupport::collection(entries));
    if (const auto* pk = handle()) _tabPanel->setSelectIndex(pk->curPageIndex);
    // Index 0 puts the tab bar behind the content area, although it is added last.
    addChildAt(_tabPanel, 0);
}

// Returns the member itself, so the tab handler can fill an empty slot through it. An index
// outside 0 to 2 falls to the reports' slot, so callers check the range first.
std::shared_ptr<PkTabView>& PkPage::slot(std::int32_t index)
{
    switch (index) {
    case 0: return _pkView;
    case 1: return _pkPrizeView;
    case 2: return _kuaFuPkView;
    default: return _zhanBaoView;
    }
}

std::shared_ptr<PkTabView> PkPage::view(std::int32_t index) const
{
    if (index < 0 || index >= TAB_COUNT) return nullptr;
    // The cast only lets this const getter share the index mapping of slot; the pointer is copied
    // out and the page is not changed.
    return const_cast<PkPage*>(this)->slot(index);
}

std::shared_ptr<PkTabView> PkPage::makeView(std::int32_t index)
{
    switch (index) {
    case 0: return base::make<PkListView>();
    case 1: return base::make<PkPrizeListView>();
    case 2: return base::make<kuafu::KuaFuPkView>();
    default: return base::make<kuafu::ZhanBaoView>();
    }
}

void PkPage::tabBar_changeHandler()
{
    if (!_contentView || !_tabPanel) return;
    // This only detaches the shown view. Its slot still owns it, so choosing the tab again puts
    // the same object back with the data it holds.
    _contentView->removeChildren();
    const std::int32_t index = _tabPanel->selectIndex();
    if (index >= 0 && index < TAB_COUNT) {
        auto& shown = slot(index);
        if (!shown) shown = makeView(index);
        _contentView->addChild(shown);
    }
    if (auto* pk = handle()) pk->curPageIndex = index;
}

void PkPage::setData(std::string_view key, const base::Value& data)
{
    if (key == "kuaFuPkZhanBao") {
        if (_zhanBaoView) _zhanBaoView->setData(key, data);
    } else if (key == "kuaFuPkPlayer") {
        if (_kuaFuPkView) _kuaFuPkView->setData(key, data);
    } else if (key == "AreanPanelData") {
        if (_pkView) _pkView->setData(key, data);
    } else if (key == "ArenaScore") {
        if (_pkPrizeView) _pkPrizeView->setData(key, data);
    } else if (key == "ArenaJinJiCount") {
        // One count serves two views; if the value is no challenge record the pointer is null,
        // which the ranking view ignores.
        const auto challenge = components::listRender::recordOf<net::data::arena::ArenaChallenge>(data);
        if (_pkView) _pkView->updateChallenge(challenge);
        if (_kuaFuPkView) _kuaFuPkView->updateChallenge(challenge);
    }
    common::Loading::hideLoading();
}

void PkPage::addToCache()
{
    UIWindow::addToCache();
    // The countdown is driven by the timer manager, not by the stage, so it would go on ticking
    // for a cached page. The view's setData starts it again.
    if (_pkPrizeView) _pkPrizeView->stopTimer();
}

void PkPage::createFromCache()
{
    const auto* pk = handle();
    // Read before the tab bar is touched, because the change handler writes curPageIndex itself.
    const std::int32_t index = pk ? pk->curPageIndex : 0;
    if (_tabPanel) _tabPanel->setSelectIndex(index);
    UIWindow::createFromCache();
    if (index < 0 || index >= TAB_COUNT || !slot(index)) return;
    // The views are put on the stage after the page: the redraw waits for the next frame, when the
    // shown view is there to draw.
    callater(Callater(this, [this, index] {
        // Looked up again in the later frame, since the page may have been disposed and the slot
        // emptied in between.
        const auto shown = slot(index);
        if (!shown) return;
        const std::string_view key = TAB_KEYS[std::size_t(index)];
        const auto* centre = data::ManagerSupport::dataCenter();
        shown->setData(key, centre ? centre->getDataByType(key) : base::Value());
    }));
}

void PkPage::dispose()
{
    disposeAndClear(_kuaFuPkView);
    disposeAndClear(_zhanBaoView);
    disposeAndClear(_tabPanel);
    disposeAndClear(_pkView);
    disposeAndClear(_pkPrizeView);
    disposeAndClear(_contentView);
    // initUI sets this entry only after the atlas has loaded; a page closed earlier never set it
    // and leaves it alone.
    if (atlasLoadComplete()) common::ScreenAtlases::inst().set("PkPage", nullptr);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::pk
