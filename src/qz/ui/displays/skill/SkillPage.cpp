/*
 * Runs a cached page that shows skills, seals or seal fragments in one shared list below a tab
 * bar. Bag data reaches it from the store or a delivery; both go through onBag, which keeps the
 * bag in _data and calls fill for the current tab. fill picks the row builder and renderer from
 * TABS, while tabBar_changeHandler also adjusts the controls and the list height. The grade
 * filters change _selectAptType and refill the list. The marks for exchange are shared with the
 * rows through SkillDataManager, and the picture pool taken in the constructor lasts until
 * dispose.
 */
#include "qz/ui/displays/skill/SkillPage.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IDartorqdaoDataManager.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/SkillProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel1.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/components/listRender/SkillListRender.h"
#include "qz/ui/components/listRender/TaBenListRender.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QzUiType.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/chongzhu/BtnSelect.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::skill {

namespace {

using components::QzList;
using data::ManagerSupport;
using data::SkillDataManager;
using engine::events::EventDispatcher;
using engine::events::TouchEvent;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using Key = game::dataCenter::ClientDataType;

// Looked up at each use, not kept; it can give null, so callers test the result before using it.
SkillDataManager* skills()
{
    return data::manager<SkillDataManager>();
}

// Gives a button with skins only; position, listener and parent are left to the caller.
std::shared_ptr<components::QZButton> button(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                             const char* up, const char* down)
{
    auto made = base::make<components::QZButton>();
    made->setDefaultSkin(QZUtil::getImage(up, atlas));
    made->setDownSkin(QZUtil::getImage(down, atlas));
    return made;
}

} // namespace

// The result is a length from the start of TABS, so a tab can't be left out from the middle. Level
// 19 gives 1 whatever the switches say; level 20 with openGuidao gives 3, or 4 with openSkillXL
// too. openSkillXL alone adds nothing.
std::size_t SkillPage::tabCount(std::int32_t level, bool openGuidao, bool openSkillXL)
{
    if (level < 20 || !openGuidao) return 1;
    return openSkillXL ? 4 : 3;
}

SkillPage::SkillPage(std::int32_t type) : UIWindow(type)
{
    // Subscribed before any control exists, so onBag must cope with a delivery that comes before
    // initUI.
    onData(Key::SKILL_BAG_DATA, &SkillPage::onBag);
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &SkillPage::faceLoadComplete));
}

SkillPage::~SkillPage() = default;

void SkillPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    // Hidden again by onBag, whether the bag comes from the store or from a delivery.
    common::Loading::showLoading(10, "");
}

void SkillPage::initUI()
{
    UIWindow::initUI();
    const double s = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    common::ScreenAtlases::inst().set("SkillPage", atlas);

    const auto* centre = ManagerSupport::dataCenter();
    const auto& switches = qz::common::SwitchConfig::values();
    // Without a data centre or player the level counts as 0, which leaves only the first tab.
    const std::int32_t level = centre && centre->player ? centre->player->level : 0;
    base::Value entries = base::Value::array();
    for (std::size_t i = 0; i < tabCount(level, switches.openGuidao, switches.openSkillXL); ++i)
        entries.push(base::Value::object({{"icon_name", TABS[i].label}}));
    _tabPanel = base::make<components::QZTitlePanel1>("");
    _tabPanel->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));
    _tabPanel->setDataProvider(ManagerSupport::collection(entries));
    _tabPanel->setMy(130);
    // Index 0 puts the tab panel behind the controls added to the page after it.
    addChildAt(_tabPanel, 0);

    _titleSkin = QZUtil::getImage("text_skill_title", atlas, false);
    _titleSkin->setScale(s);
    _titleSkin->setMy(255);
    // Centres the skin: a stage 640 wide and a skin 400 wide give x = 120. The text and the two
    // lower buttons take their place from this skin, so it must be placed first.
    _titleSkin->setX((Constants::StageWidth - _titleSkin->width()) * 0.5);
    addChild(_titleSkin);

    // The text field covers the skin exactly; the lower bound of 1 keeps its size positive even if
    // the skin measures less than one unit.
    _title = base::make<engine::text::TextField>(std::max(1, std::int32_t(_titleSkin->width())),
                                                 std::max(1, std::int32_t(_titleSkin->height())), TITLE, "Verdana",
                                                 fonts::FontSize::LITTLE_SMALL(), 0x5C442A, false);
    _title->setHAlign("center");
    _title->setVAlign("center");
    _title->setTouchable(false);
    _title->setX(_titleSkin->x());
    _title->setY(_titleSkin->y());
    addChild(_title);

    _list = base::make<QzList>();
    _list->setItemRendererType(QzList::RendererClass::of<components::listRender::SkillListRender>());
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(10 * s);
    _list->setLayout(layout);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setWidth(Constants::StageWidth);
    _list->setY(300 * s);
    // With a board height of 960 and s = 1 this gives 960 - 300 - 45 = 615. The y must be set
    // before, since the height is derived from it; 45 is the margin of tab 0 in TABS.
    _list->setHeight(Constants::MainBoardHeight - _list->y() - 45 * s);
    addChild(_list);

    // Needs the tab panel and the list, because stored data is filled in at once. The filters are
    // not needed yet: fill reads the grade from _selectAptType, which starts at -1.
    showStoredOrAsk();

    for (std::size_t i = 0; i < _filters.size(); ++i) {
        _filters[i] = chongzhu::BtnSelect::inRow(*this, i, GRADES[i].label, atlas, true, 220,
                                                 chongzhu::BtnSelect::Handler(this, &SkillPage::fenLeihandler),
                                                 EventDispatcher::Listener(this, &SkillPage::onTouchHandler));
    }

    const double centreX = _titleSkin->x() + _titleSkin->width() * 0.5;
    _goToDarTorqIsland = button(atlas, "go_dartorq_island_normal", "go_dartorq_island_down");
    // For a button 130 s wide this leaves its right edge 25 s left of the title's centre; the
    // exchange button starts 25 s right of it, so the pair has a gap of 50 s.
    _goToDarTorqIsland->setX(centreX - 130 * s - 25 * s);
    _goToDarTorqIsland->setY(Constants::MainBoardHeight - 100 * Constants::RationScreenHeight + 5 * s);
    _goToDarTorqIsland->addEventListener(engine::events::Event::TRIGGERED,
                                         EventDispatcher::Listener(this, &SkillPage::gogogo));
    addChild(_goToDarTorqIsland);

    _exchange = button(atlas, "exchange_normal", "exchange_down");
    _exchange->setX(centreX + 25 * s);
    _exchange->setY(_goToDarTorqIsland->y());
    _exchange->addEventListener(engine::events::Event::TRIGGERED,
                                EventDispatcher::Listener(this, &SkillPage::onTriggered));
    addChild(_exchange);

    // Matches the flags of tab 0, which has neither filters nor buttons; tabBar_changeHandler
    // shows them when a tab calls for them.
    for (const auto& filter : _filters) filter->setVisible(false);
    _goToDarTorqIsland->setVisible(false);
    _exchange->setVisible(false);
    // The selected filter and the grade must agree: GRADES[0] has the value -1.
    _filters[0]->setIsSelect(true);
    _selectAptType = -1;

    if (switches.openSkillXL && centre) {
        // Each bag is asked for only if the store has none, so building the page again does not
        // repeat a request already answered there.
        if (ManagerSupport::storedValue(Key::ROLE_BAG_DATA).isNullish() && centre->roleData)
            centre->roleData->requestOpenBag();
        if (ManagerSupport::storedValue(Key::EQUIP_BAG_DATA).isNullish() && centre->equipData)
            centre->equipData->requestOpenBag();
    }
}

// Stored data takes the same path as a delivery. Otherwise a request goes out and the rows come
// later through the subscription made in the constructor.
void SkillPage::showStoredOrAsk()
{
    const base::Value stored = ManagerSupport::storedValue(Key::SKILL_BAG_DATA);
    if (!stored.isNullish()) {
        onBag(stored);
    } else if (auto* manager = skills()) {
        manager->requestOpenBag();
    }
}

std::int32_t SkillPage::selectedTab() const
{
    // Falls back to the first tab while there is no tab panel, before initUI and after dispose.
    return _tabPanel ? _tabPanel->selectIndex() : 0;
}

void SkillPage::onBag(const base::Value& bag)
{
    _data = bag;
    // The bag is kept even when the rows can't be built now. The list is touched only on stage,
    // with the atlas loaded and the page not disposed, since the rows draw from that atlas.
    if (inStage() && atlasLoadComplete() && _list && !disposed()) fill(selectedTab());
    common::Loading::hideLoading();
}

void SkillPage::fill(std::int32_t tab)
{
    auto* manager = skills();
    // The negative test comes before the cast, as -1 turned into size_t would be a huge number.
    if (!manager || tab < 0 || std::size_t(tab) >= TABS.size()) return;
    using components::listRender::recordOf;
    const auto bag = recordOf<net::data::player::SkillBagData>(_data);
    switch (TABS[std::size_t(tab)].rows) {
    case Rows::Skills:
        // The rows receive the pool id so that their pictures load in this page's pool, which
        // dispose releases as a whole.
        _list->setDataProvider(manager->getSkillBagListData(bag, nullptr, _poolid));
        _list->setItemRendererType(QzList::RendererClass::of<components::listRender::SkillListRender>());
        return;
    case Rows::Seals:
        // The grade narrows seal and fragment rows only; skill rows are built without it.
        _list->setDataProvider(manager->getTaBenBagListData(bag, nullptr, _poolid, _selectAptType));
        _list->setItemRendererType(QzList::RendererClass::of<components::listRender::TaBenListRender>());
        manager->setTanbenToBeSoldIds(base::Value::array());
        return;
    case Rows::Fragments:
        _list->setDataProvider(manager->getTaBenSuiPianBagListData(bag, nullptr, _poolid, _selectAptType));
        _list->setItemRendererType(QzList::RendererClass::of<components::listRender::TaBenSuiPianListRender>());
        return;
    // The list keeps the rows of the tab shown before.
    case Rows::None: return;
    }
}

void SkillPage::tabBar_changeHandler()
{
    if (!_tabPanel || disposed()) return;
    const std::int32_t i = selectedTab();
    // Stored before the index is checked against TABS, so the manager gets whatever index the tab
    // bar reports.
    if (auto* manager = skills()) manager->skillPageSelectIndex = i;
    _titleSkin->setVisible(i == 0);
    _title->setVisible(i == 0);
    if (i < 0 || std::size_t(i) >= TABS.size()) return;
    const Tab& tab = TABS[std::size_t(i)];
    // Leaving here keeps the list, its height, the filters and the buttons as the previous tab set
    // them.
    if (tab.rows == Rows::None) return;
    for (const auto& filter : _filters) filter->setVisible(tab.filters);
    _goToDarTorqIsland->setVisible(tab.shopAndExchange);
    _exchange->setVisible(tab.shopAndExchange);
    fill(i);
    // The margin makes room for the lower buttons: with a board height of 960, y = 300 and a scale
    // of 1, tab 1 gets 515 and tab 2 gets 615.
    _list->setHeight(Constants::MainBoardHeight - _list->y() - tab.margin * Constants::uiScale());
    if (tab.rows == Rows::Seals) {
        if (auto* manager = skills()) manager->setTanbenToBeSoldIds(base::Value::array());
    }
}

void SkillPage::fenLeihandler(std::string) {}

void SkillPage::onTouchHandler(engine::events::Event* event)
{
    const auto* touch = dynamic_cast<TouchEvent*>(event);
    // Acts only when a touch ends, so pressing and dragging change nothing.
    if (!touch || !stage() || !touch->getTouch(stage(), engine::events::TouchPhase::ENDED)) return;
    // All filters are cleared first, so at most one stays selected after the loop.
    for (const auto& filter : _filters) filter->setIsSelect(false);
    for (std::size_t k = 0; k < _filters.size(); ++k) {
        if (event->currentTarget() != _filters[k].get()) continue;
        _filters[k]->setIsSelect(true);
        _selectAptType = GRADES[k].value;
    }
    const std::int32_t i = selectedTab();
    // Only tabs 1 and 2 have rows that depend on the grade. On tab 1 a change of grade also drops
    // the marks, since fill empties them.
    if (i == 1 || i == 2) fill(i);
}

void SkillPage::onTriggered(engine::events::Event*)
{
    auto* manager = skills();
    if (!manager) return;
    if (manager->tanbenToBeSoldIds().length() > 0) {
        exchange();
    } else {
        game::handlers::GameHandle::getInstance().addSystemNotice(NOTHING_MARKED);
    }
}

// Does not test for an empty list of marks; onTriggered does that before calling, and any new
// caller has to do the same.
void SkillPage::exchange()
{
    auto* manager = skills();
    if (!manager) return;
    // The request must read the marks before they are emptied below.
    if (auto* client = ManagerSupport::client("requestSellTuoben"))
        client->modSkill()->requestSellTuoben(manager->tanbenToBeSoldIds());
    manager->setTanbenToBeSoldIds(base::Value::array());
}

void SkillPage::gogogo(engine::events::Event*)
{
    // The page is swapped first; what follows uses only the data centre and no member of this
    // page.
    ManagerSupport::swapPage(data::QzUiType::DARTORQDAO_PAGE);
    const auto* centre = ManagerSupport::dataCenter();
    if (centre && centre->dartorqdaoData) centre->dartorqdaoData->requestOpenMystery();
}

void SkillPage::faceLoadComplete()
{
    // Pictures may finish before initUI has made the list or after dispose has dropped it.
    if (_list) _list->childrenFlatten();
}

void SkillPage::createFromCache()
{
    UIWindow::createFromCache();
    // Emptied before the rows are built again. The chosen tab and grade are not reset here, so the
    // refill uses the ones from the last visit.
    if (auto* manager = skills()) manager->setTanbenToBeSoldIds(base::Value::array());
    showStoredOrAsk();
}

void SkillPage::dispose()
{
    if (auto* manager = skills()) manager->setTanbenToBeSoldIds(base::Value::array());
    for (auto& filter : _filters) {
        // The filters are null if the page is disposed before initUI ran; the tests on the other
        // controls below serve the same case.
        if (!filter) continue;
        filter->removeEventListener(TouchEvent::TOUCH, EventDispatcher::Listener(this, &SkillPage::onTouchHandler));
        // The handler refers to this page, so it is cleared in case the filter outlives it.
        filter->selectedHandler = {};
        filter->removeFromParent(true);
        filter.reset();
    }
    if (_goToDarTorqIsland)
        _goToDarTorqIsland->removeEventListener(engine::events::Event::TRIGGERED,
                                                EventDispatcher::Listener(this, &SkillPage::gogogo));
    if (_exchange)
        _exchange->removeEventListener(engine::events::Event::TRIGGERED,
                                       EventDispatcher::Listener(this, &SkillPage::onTriggered));
    // The controls have different types, so each is converted to DisplayObject to share one loop.
    // The loop works on copies of the pointers, hence the separate resets after it.
    for (std::shared_ptr<engine::display::DisplayObject> part :
         {std::shared_ptr<engine::display::DisplayObject>(_goToDarTorqIsland),
          std::shared_ptr<engine::display::DisplayObject>(_exchange),
          std::shared_ptr<engine::display::DisplayObject>(_title),
          std::shared_ptr<engine::display::DisplayObject>(_titleSkin),
          std::shared_ptr<engine::display::DisplayObject>(_list),
          std::shared_ptr<engine::display::DisplayObject>(_tabPanel)}) {
        if (part) part->removeFromParent(true);
    }
    _goToDarTorqIsland.reset();
    _exchange.reset();
    _title.reset();
    _titleSkin.reset();
    _list.reset();
    _tabPanel.reset();
    _data = nullptr;
    // getAtlas belongs to the window, so the entry is given up before UIWindow::dispose runs, and
    // only if the atlas was loaded.
    if (atlasLoadComplete()) {
        common::ScreenAtlases::inst().forget("SkillPage", getAtlas(ATLAS));
    }
    // Released after the list is gone, because its rows show pictures from this pool.
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::skill
