/*
 * Builds the tab bar, category toggles, list and smelt buttons, then fills the list from bag data
 * taken from the store or asked of the server. Data comes in through three small handlers that all
 * lead to deliver; a bag reruns the tab change, the tab change selects a toggle, and the toggle's
 * handler builds the rows. The category lives in _typeIndex, while the pieces ticked for smelting
 * live in the shared EquipDataManager, so quick select and confirm work on one selection. No rows
 * are built before the first delivery, because the tab change returns until delivered_ is set.
 */
#include "qz/ui/displays/equip/EquipPage.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/EquipListRender.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QzUiType.h"
#include "qz/ui/displays/chongzhu/BtnSelect.h"
#include "qz/ui/displays/chongzhu/FenJieListRender.h"
#include "qz/ui/displays/chongzhu/FenJieResultPopWindow.h"

#include <cmath>
#include <cstdlib>

namespace qz::ui::displays::equip {

namespace {

using chongzhu::FenJieListRender;
using components::QzList;
using data::EquipDataManager;
using data::ManagerSupport;
using engine::events::EventDispatcher;
using engine::events::TouchEvent;
using net::data::player::EquipBagData;
using net::data::player::FragmentBagData;
using qz::common::Constants;
using qz::common::image::ResTexturePool;
using Key = game::dataCenter::ClientDataType;

// Looked up at each use instead of being kept; callers test the result for null before using it.
EquipDataManager* handle()
{
    return data::manager<EquipDataManager>();
}

bool recast()
{
    return qz::common::SwitchConfig::values().openRecast;
}

// A record as its class, also when it comes as its plain object; null for anything else.
template <class T>
std::shared_ptr<T> recordOf(const base::Value& data)
{
    return components::listRender::recordOf<T>(data);
}

std::shared_ptr<components::QZButton> button(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                             const char* up, const char* down, const char* disabled)
{
    auto made = base::make<components::QZButton>();
    made->setDefaultSkin(qz::common::QZUtil::getImage(up, atlas));
    made->setDownSkin(qz::common::QZUtil::getImage(down, atlas));
    // A null name means the button has no disabled picture, as with the sell button.
    if (disabled) made->setDisabledSkin(qz::common::QZUtil::getImage(disabled, atlas));
    return made;
}

} // namespace

// Tab positions depend on the switch, so code that asks for the fragment or smelt tab compares
// with these indices and not with fixed numbers. With the switch on, fragments are tab 4 and
// smelting is tab 3; with it off, fragments move to tab 2 and the smelt index of -1 matches no tab
// counted from 0.
EquipPage::Tabs EquipPage::tabs(bool on)
{
    if (on) return {{"txt_qianghua", "txt_jinglian2", "txt_chongzhu", "txt_ronglian", "txt_suipian"}, 4, 3};
    return {{"txt_qianghua", "txt_jinglian2", "txt_suipian"}, 2, -1};
}

std::int32_t EquipPage::categoryOf(const std::string& name)
{
    // Starts at 1 because entry 0 stands for all pieces and shares the -1 result with unknown
    // names. The code is the position less one: the second entry gives 0, the fourth gives 2.
    for (std::size_t i = 1; i < CATEGORIES.size(); ++i) {
        if (name == CATEGORIES[i]) return std::int32_t(i) - 1;
    }
    return -1;
}

// Subscribes to the three data keys and opens the texture pool before any control exists, so the
// callbacks registered here must cope with a page whose initUI has not run; deliver and
// faceLoadComplete test for that.
EquipPage::EquipPage(std::int32_t type) : UIWindow(type)
{
    onData(Key::EQUIP_BAG_DATA, &EquipPage::onBag);
    onData(Key::EQUIP_FRAGMENT_BAG_DATA, &EquipPage::onFragments);
    onData(Key::EQUIP_FENJIE_RES, &EquipPage::onSmelt);
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &EquipPage::faceLoadComplete));
    if (auto* equip = handle()) equip->setEquipOperateFromPage(std::string(data::QzUiType::EQUIP_PAGE));
}

EquipPage::~EquipPage() = default;

void EquipPage::initialize()
{
    UIWindow::initialize();
    // Both atlases are registered before loadAtlas is called, since initUI reads both of them
    // back.
    addAtlas(ATLAS);
    addAtlas(SELECT_ATLAS);
    loadAtlas();
}

void EquipPage::initUI()
{
    UIWindow::initUI();
    const double s = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    // Published before any row is made, because the row renderers look their pictures up under
    // these two names instead of getting an atlas from the page.
    common::ScreenAtlases::inst().set("EquipPage", atlas);
    common::ScreenAtlases::inst().set(FenJieListRender::SELECT_ATLAS, getAtlas(SELECT_ATLAS));

    _tabPanel = base::make<components::QZTitlePanel>("");
    _tabPanel->setGap(2);
    _tabPanel->setMy(116);
    _tabPanel->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));
    base::Value entries = base::Value::array();
    // One entry per icon, in the order of tabs(), so that the bar's selected index can be compared
    // with fragmentTab and smeltTab.
    for (const char* icon : tabs(recast()).icons) entries.push(base::Value::object({{"icon_name", icon}}));
    _tabPanel->setDataProvider(ManagerSupport::collection(entries));
    addChildAt(_tabPanel, 0);

    _list = base::make<QzList>();
    _list->setWidth(Constants::StageWidth);
    _list->setY(300 * s);
    // Fills the board below the list's top less 15 units. This height is only the starting one:
    // fenLeihandler sets it anew for each category list.
    _list->setHeight(Constants::MainBoardHeight - _list->y() - 15 * s);
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(qz::common::QZUtil::numberDPITransPC(5));
    _list->setLayout(layout);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    addChild(_list);

    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        // Toggle i carries the name CATEGORIES[i]; that name is what fenLeihandler gets and turns
        // back into a code, so the array's order and categoryOf belong together.
        _toggles[i] = chongzhu::BtnSelect::inRow(*this, i, CATEGORIES[i], atlas, false, 210,
                                                 chongzhu::BtnSelect::Handler(this, &EquipPage::fenLeihandler),
                                                 EventDispatcher::Listener(this, &EquipPage::onTouchHandler));
    }

    const EventDispatcher::Listener trigger(this, &EquipPage::onTrigger);
    _xuanShiJianBtn = button(atlas, "btn_xuan_shijian_click", "btn_xuan_shijian_clicked", "btn_xuan_shijian_dis");
    _xuanShiJianBtn->addEventListener(engine::events::Event::TRIGGERED, trigger);
    _xuanShiJianBtn->setVisible(false);
    // Placed from the list's bottom edge, so this holds only for the starting height;
    // fenLeihandler moves both buttons again when it shortens the list for smelting.
    _xuanShiJianBtn->setY(_list->y() + _list->height() + 10 * s);
    _xuanShiJianBtn->setX(_list->x() + 80 * s);
    addChild(_xuanShiJianBtn);

    _queDingBtn = button(atlas, "btn_queding_click", "btn_queding_click", "btn_queding_dis");
    _queDingBtn->addEventListener(engine::events::Event::TRIGGERED, trigger);
    _queDingBtn->setVisible(false);
    _queDingBtn->setY(_xuanShiJianBtn->y());
    // Measured from the list's right edge less the button's own width, mirroring the 80 units the
    // other button keeps from the left edge.
    _queDingBtn->setX(_list->x() + _list->width() - _queDingBtn->width() - 80 * s);
    addChild(_queDingBtn);

    // Made and kept, never shown: the sell page is reached by its code.
    _sellBtn = button(atlas, "btn_sell", "btn_sell1", nullptr);
    _sellBtn->addEventListener(engine::events::Event::TRIGGERED, EventDispatcher::Listener(this, &EquipPage::onSell));

    _title = qz::common::QZUtil::getImage("text_suipian", atlas);
    _title->setScale(s);
    _title->setMy(190);
    _title->setX((Constants::StageWidth - _title->width()) / 2);
    addChild(_title);

    // Must stay last: deliver runs the tab change at once when a bag is stored, and that uses the
    // toggles, buttons and title built above without testing them for null.
    const base::Value stored = ManagerSupport::storedValue(Key::EQUIP_BAG_DATA);
    if (!stored.isNullish()) {
        deliver(Key::EQUIP_BAG_DATA, stored);
    } else if (auto* equip = handle()) {
        equip->requestOpenBag();
    }
}

// Answers 0 while there is no tab bar, the same index as the first tab.
std::int32_t EquipPage::selectedTab() const
{
    return _tabPanel ? _tabPanel->selectIndex() : 0;
}

void EquipPage::onBag(const base::Value& data)
{
    deliver(Key::EQUIP_BAG_DATA, data);
}

void EquipPage::onFragments(const base::Value& data)
{
    deliver(Key::EQUIP_FRAGMENT_BAG_DATA, data);
}

void EquipPage::onSmelt(const base::Value& data)
{
    deliver(Key::EQUIP_FENJIE_RES, data);
}

// The single way in for data. The bag is kept in _data, but a fragment bag is not: the tab change
// reads it from the store again, so its arrival only serves to trigger the redraw.
void EquipPage::deliver(std::string_view key, const base::Value& data)
{
    // Hidden before the data is tested, so that an empty reply also ends the loading display.
    common::Loading::hideLoading();
    if (data.isNullish() || !_tabPanel) return;
    // A smelt reply shows its result and asks for a fresh bag, then stops: the old rows stay until
    // that bag is delivered and reruns the tab change.
    if (key == Key::EQUIP_FENJIE_RES) {
        common::QZPopUpManager::addPopUp(base::make<chongzhu::FenJieResultPopWindow>(data), true);
        if (auto* equip = handle()) equip->requestOpenBag();
        return;
    }
    if (key == Key::EQUIP_BAG_DATA) _data = data;
    // Set before the call below, which would otherwise return at its first test.
    delivered_ = true;
    tabBar_changeHandler();
}

// Resets the controls to a neutral state, then shows what the chosen tab needs. It does not build
// equipment rows itself; selecting a toggle does that through fenLeihandler.
void EquipPage::tabBar_changeHandler()
{
    // The delivered_ test also covers a change reported while initUI is still building the bar,
    // when the buttons, toggles and title do not exist yet.
    if (!_tabPanel || disposed() || !delivered_) return;
    const std::int32_t i = selectedTab();
    const Tabs layout = tabs(recast());
    auto* equip = handle();
    // Written before any list is built. The first tab gives -1, the fourth gives 2.
    if (equip) equip->selectType = i - 1;

    _xuanShiJianBtn->setVisible(false);
    _queDingBtn->setVisible(false);
    // All toggles are cleared first so that exactly one is selected afterwards, and shown again
    // because the fragment view hides them.
    for (const auto& toggle : _toggles) {
        toggle->setVisible(true);
        toggle->setIsSelect(false);
    }
    _title->setVisible(false);

    if (i == layout.fragmentTab) {
        // No equipment list is built for the fragment view: a reforge row never shows without the
        // recast switch.
        if (!recast()) _list->setHeight(Constants::MainBoardHeight - _list->y() - 45 * Constants::uiScale());
        _title->setVisible(true);
        for (const auto& toggle : _toggles) toggle->setVisible(false);
        const auto fragments = recordOf<FragmentBagData>(ManagerSupport::storedValue(Key::EQUIP_FRAGMENT_BAG_DATA));
        // Without a readable fragment bag the request goes out instead, and its reply comes back
        // through onFragments and deliver to this same branch.
        if (fragments && equip) {
            _list->setItemRendererType(QzList::RendererClass::of<components::listRender::EquipFragmentListRender>());
            _list->setDataProvider(equip->getEquipFragmentList(fragments, _poolid));
        } else if (equip) {
            equip->requestOpenFragmentBag();
        }
        return;
    }
    if (i >= 0 && i <= 3) {
        // Inverse of categoryOf: _typeIndex -1 gives toggle 0, 0 gives toggle 1 and 2 gives toggle
        // 3. A value outside 0 to 2 falls back to the first toggle, so the array is never indexed
        // out of range.
        const std::size_t shown = _typeIndex >= 0 && _typeIndex <= 2 ? std::size_t(_typeIndex + 1) : 0;
        _toggles[shown]->setIsSelect(true);
    }
    // Entering the smelt tab starts with nothing ticked, so picks from an earlier visit cannot
    // reach confirm.
    if (i == layout.smeltTab && equip) equip->equipFenJieIds = base::Value::array();
}

void EquipPage::onTouchHandler(engine::events::Event* event)
{
    const auto* touch = dynamic_cast<TouchEvent*>(event);
    // Reacts only when a touch ends on the stage; begun and moving touches pass without changing
    // the selection.
    if (!touch || !stage() || !touch->getTouch(stage(), engine::events::TouchPhase::ENDED)) return;
    // Two passes, so the old choice is cleared before the new one is set and the handler run by
    // the new selection finds no other toggle selected.
    for (const auto& toggle : _toggles) {
        if (toggle) toggle->setIsSelect(false);
    }
    for (const auto& toggle : _toggles) {
        if (toggle && event->currentTarget() == toggle.get()) toggle->setIsSelect(true);
    }
}

// Builds the list of one category for the tab shown. The store decides between building and asking
// for the bag, while the rows come from _data, the bag that deliver kept.
void EquipPage::fenLeihandler(std::string name)
{
    if (!_list || disposed()) return;
    const double s = Constants::uiScale();
    const std::int32_t t = categoryOf(name);
    const std::int32_t i = selectedTab();
    auto* equip = handle();
    // The common height for equipment rows; the smelt branch below replaces it with one 100 units
    // shorter to make room for its buttons.
    _list->setHeight(Constants::MainBoardHeight - _list->y() - 45 * s);
    const bool stored = !ManagerSupport::storedValue(Key::EQUIP_BAG_DATA).isNullish();
    const auto bag = recordOf<EquipBagData>(_data);
    if (i == tabs(recast()).smeltTab) {
        _list->setHeight(Constants::MainBoardHeight - _list->y() - 145 * s);
        for (const auto& btn : {_xuanShiJianBtn, _queDingBtn}) {
            btn->setVisible(true);
            // Must follow the height change above, as it is computed from the list's new bottom
            // edge.
            btn->setY(_list->y() + _list->height() + 10 * s);
        }
        if (stored && equip) {
            _list->setItemRendererType(QzList::RendererClass::of<FenJieListRender>());
            _list->setDataProvider(equip->getEquipBagDataList(bag, nullptr, _poolid, t, i, false));
        }
        // New rows start unticked, so the shared selection is emptied with them; otherwise confirm
        // could send pieces ticked in the category shown before.
        if (equip) equip->equipFenJieIds = base::Value::array();
    } else if (stored && equip) {
        _list->setItemRendererType(QzList::RendererClass::of<components::listRender::EquipListRender>());
        _list->setDataProvider(equip->getEquipBagDataList(bag, nullptr, _poolid, t, i, false));
    } else if (equip) {
        equip->requestOpenBag();
    }
    // Remembered for quickSelect and for the next tab change, which selects the matching toggle
    // again.
    _typeIndex = t;
}

void EquipPage::onTrigger(engine::events::Event* event)
{
    if (!event || !_tabPanel) return;
    // Both buttons share one listener, so the sender is told apart by pointer.
    if (event->currentTarget() == _xuanShiJianBtn.get()) {
        quickSelect();
    } else if (event->currentTarget() == _queDingBtn.get()) {
        confirm();
    }
}

// Rebuilds the smelt list for the current category with its pre-marking argument set to true, then
// gathers the matching uids by its own pass over the same rows. The marks and the uids come from
// separate code, so a change to the choice in one needs the same change in the other.
void EquipPage::quickSelect()
{
    auto* equip = handle();
    if (!equip) return;
    const auto rows =
        equip->getEquipBagDataList(recordOf<EquipBagData>(_data), nullptr, _poolid, _typeIndex, selectedTab(), true);
    _list->setItemRendererType(QzList::RendererClass::of<FenJieListRender>());
    _list->setDataProvider(rows);
    // Emptied before filling, so pressing the button twice does not list a uid twice.
    equip->equipFenJieIds = base::Value::array();
    const base::Value& ids = equip->equipFenJieIds;
    // Caps the rows looked at, not the pieces chosen: of 25 rows the first 10 are tested, and if 3
    // of those are skipped, 7 are selected and no later row takes their place. A null list counts
    // as 0.
    const std::int32_t count = std::min<std::int32_t>(std::int32_t(QUICK_ROWS), rows ? rows->length() : 0);
    for (std::int32_t k = 0; k < count; ++k) {
        const base::Value row = rows->getItemAt(k);
        const std::int64_t grade = components::listRender::shownGrade(row);
        // Grades 1 and 2 are the high ones, which confirm asks about; leaving them and accessories
        // (type 2) out keeps quick select to ordinary pieces.
        if (grade == 1 || grade == 2) continue;
        if (EquipDataManager::getEquipType(components::listRender::integer(row, "equip_id")) == 2) continue;
        ids.push(row.get("uid"));
    }
    const std::size_t n = ids.length();
    // With 7 selected the list scrolls to 5 × 165 = 825 units; with none it stays where it is.
    if (n > 0) _list->setVerticalScrollPosition(std::abs(double(n) - 2) * 165 * Constants::uiScale());
}

// Checks each ticked piece against the bag and the item table, then either sends at once or asks
// once for the whole selection: the first piece that needs asking opens the question and ends the
// loop.
void EquipPage::confirm()
{
    auto* equip = handle();
    if (!equip) return;
    const base::Value ids = equip->equipFenJieIds;
    if (ids.length() == 0) {
        game::handlers::GameHandle::getInstance().addSystemNotice(NOTHING_SELECTED);
        return;
    }
    const auto bag = ManagerSupport::stored<EquipBagData>(Key::EQUIP_BAG_DATA);
    // The store may hold the bag as a plain object instead of its class; recordOf covers that
    // form.
    const auto stored = bag ? bag : recordOf<EquipBagData>(ManagerSupport::storedValue(Key::EQUIP_BAG_DATA));
    if (!stored) return;
    for (std::size_t k = 0; k < ids.length(); ++k) {
        const base::Value uid = ids.at(k);
        // Stays -1 when no piece has this uid, or when the uid is not a string; the table lookup
        // is then made with -1.
        std::int32_t itemId = -1;
        for (const auto& piece : stored->equips) {
            if (piece && piece->uid && uid.isString() && *piece->uid == uid.asString()) {
                itemId = piece->itemid;
                break;
            }
        }
        // A piece no longer in the bag, or without its record, asks as a high grade does.
        const base::Value aptitude = qz::common::dat::DatTool::getDatObj("ZhuangBei", itemId).get("aptitude");
        // A lower aptitude number is a better piece. Ticked pieces of 4, 3 and 2 pass the first
        // two tests and ask at the third, while 4 and 3 alone are sent without a question.
        if (EquipDataManager::getEquipType(itemId) == 2 || !aptitude.isNumber() || aptitude.toNumber() <= 2) {
            game::handlers::GameHandle::getInstance().addPopNoticeWindow(
                CONFIRM_TITLE, CONFIRM_TEXT, base::Callback<void()>(this, &EquipPage::sendSmeltEquip), 0);
            return;
        }
    }
    sendSmeltEquip();
}

// Runs straight from confirm or later as the question's OK. It reads the selection from the
// manager when it runs, not from the copy confirm went through.
void EquipPage::sendSmeltEquip()
{
    // The question outlives a page left meanwhile.
    if (disposed()) return;
    auto* equip = handle();
    if (!equip) return;
    if (auto* client = ManagerSupport::client("requestSmeltEquip"))
        client->modEquip()->requestSmeltEquip(equip->equipFenJieIds);
}

void EquipPage::onSell(engine::events::Event*)
{
    ManagerSupport::swapPage(data::QzUiType::EQUIP_SELL_PAGE);
}

void EquipPage::faceLoadComplete()
{
    // The pool is opened in the constructor, so its completion can come before the list is built
    // or after dispose has dropped it.
    if (_list) _list->childrenFlatten();
}

void EquipPage::createFromCache()
{
    UIWindow::createFromCache();
    // With three tabs the fragment view sits at index 2 and so takes the bag branch too; the tab
    // change that deliver runs then finds the fragment tab itself and reads the fragment bag.
    const bool bagTab = _tabPanel && _tabPanel->selectIndex() < 4;
    const std::string_view key = bagTab ? Key::EQUIP_BAG_DATA : Key::EQUIP_FRAGMENT_BAG_DATA;
    const base::Value stored = ManagerSupport::storedValue(key);
    if (!stored.isNullish()) {
        deliver(key, stored);
    } else if (auto* equip = handle()) {
        if (bagTab) {
            equip->requestOpenBag();
        } else {
            equip->requestOpenFragmentBag();
        }
    }
}

// Takes the page apart in order: listeners, controls, published atlases, texture pool, and the
// base class last, since getAtlas and atlasLoadComplete are still needed here. Pointers are reset
// on the way, so the null tests in the callbacks stop late calls.
void EquipPage::dispose()
{
    const EventDispatcher::Listener trigger(this, &EquipPage::onTrigger);
    for (auto* btn : {&_xuanShiJianBtn, &_queDingBtn}) {
        if (!*btn) continue;
        (*btn)->removeEventListener(engine::events::Event::TRIGGERED, trigger);
        (*btn)->removeFromParent(true);
        btn->reset();
    }
    if (_sellBtn) {
        _sellBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                      EventDispatcher::Listener(this, &EquipPage::onSell));
        // Never added to the page, so it is disposed directly instead of through removeFromParent
        // as the other buttons are.
        _sellBtn->dispose();
        _sellBtn.reset();
    }
    for (auto& toggle : _toggles) {
        if (!toggle) continue;
        toggle->removeEventListener(TouchEvent::TOUCH, EventDispatcher::Listener(this, &EquipPage::onTouchHandler));
        // Cleared before removal so that the toggle can no longer call back into this page.
        toggle->selectedHandler = {};
        toggle->removeFromParent(true);
        toggle.reset();
    }
    for (std::shared_ptr<engine::display::DisplayObject> part :
         {std::shared_ptr<engine::display::DisplayObject>(_tabPanel),
          std::shared_ptr<engine::display::DisplayObject>(_list),
          std::shared_ptr<engine::display::DisplayObject>(_title)}) {
        if (part) part->removeFromParent(true);
    }
    _tabPanel.reset();
    _list.reset();
    _title.reset();
    // Both static atlases are forgotten, each only while it is still this page's.
    if (atlasLoadComplete()) {
        auto& atlases = common::ScreenAtlases::inst();
        atlases.forget("EquipPage", getAtlas(ATLAS));
        atlases.forget(FenJieListRender::SELECT_ATLAS, getAtlas(SELECT_ATLAS));
    }
    _data = nullptr;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::equip
