/*
 * Sorts the bag's items into five groups and shows one of them as a scrolling list. Stored bags
 * and new deliveries both pass through onBag, which fills _dataArr; createBagList and
 * onTouchHandler then read that array and swap the list through dropList and creatContainer. The
 * page keeps no copy of the chosen group: taps write it to the bag data manager and rebuilds read
 * it back from there. Since a delivery can come before the page is ready, onBag updates the groups
 * in any case but schedules a list only on stage with the atlases loaded.
 */
#include "qz/ui/displays/bag/BagPanel.h"

#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/layerScrollController/RowWindowContainer.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/bag/BagItemRender.h"
#include "qz/ui/displays/chongzhu/BtnSelect.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace qz::ui::displays::bag {

namespace {

using engine::events::EventDispatcher;
using engine::events::TouchEvent;
using net::data::player::ItemBagData;
using qz::common::Constants;
using qz::common::enums::ItemType;
using qz::common::image::ResTexturePool;
using Key = game::dataCenter::ClientDataType;

constexpr const char* kBagAtlas = "ui_bag";
constexpr const char* kToggleAtlas = "ui_disciple";

// The groups by prefix, first matching row; a gift pack is group 0 whatever its prefix, and an
// auxiliary item that no row names is group 4.
struct PrefixRule {
    std::string_view prefix;
    std::int32_t group;
};
// Matched against the first four characters of the id in decimal: 25040001 gives "2504" and so
// group 2.
constexpr PrefixRule kPrefixes[] = {{"2502", 0}, {"2503", 0}, {"2501", 1}, {"2504", 2},
                                    {"2505", 2}, {"2506", 2}, {"2507", 2}, {"2508", 3}};

// The toggles' steps to the right of the one before, in design units.
constexpr double kToggleSteps[] = {0, 115, 115, 135, 115};

// The bag as its record, also when it comes as its plain object; null for anything else.
std::shared_ptr<ItemBagData> bagOf(const base::Value& data)
{
    // A record is shared with its sender, not copied; only a plain object is read into a new one.
    if (auto record = data.asObject<ItemBagData>()) return record;
    if (!data.isObject()) return nullptr;
    auto read = base::make<ItemBagData>();
    // A failed read is traced but not fatal: the caller still gets the record with whatever could
    // be read.
    if (!read->fromObject(data))
        qz::common::Debug::qzTrace("BagPanel: the bag has parts of another kind; they are skipped");
    return read;
}

} // namespace

BagPanel::BagPanel(std::int32_t type) : UIWindow(type)
{
    // Subscribed at construction, before initUI has made any part, so onBag must not rely on the
    // toggles or the list being there.
    onData(Key::BAG_DATA, &BagPanel::onBag);
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &BagPanel::poolLoadComplete));
}

BagPanel::~BagPanel() = default;

data::BagDataManager* BagPanel::handle()
{
    return data::manager<data::BagDataManager>();
}

std::int32_t BagPanel::groupOf(std::int32_t itemId)
{
    // The kind may be empty; an empty optional equals no kind, so such an id can still match a
    // prefix and otherwise ends as -1.
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    if (kind == ItemType::LiBao()) return 0;
    // An id of fewer than four digits stays whole and matches no row, since each prefix has four
    // digits.
    const std::string prefix = std::to_string(itemId).substr(0, 4);
    for (const PrefixRule& rule : kPrefixes) {
        if (rule.prefix == prefix) return rule.group;
    }
    return kind == ItemType::FuZhu() ? 4 : -1;
}

std::int32_t BagPanel::getItemSortNum(std::int32_t itemId)
{
    // Tested before the chest check, so an id that passed both would sort as a gift pack.
    if (ItemType::getItemTypeByItemid(itemId) == ItemType::LiBao()) return 10000;
    return ItemType::isItemABaoXiang(itemId) ? 1000 : 0;
}

std::int32_t BagPanel::itemSortFun(const net::data::player::ItemData& a, const net::data::player::ItemData& b)
{
    const std::int32_t na = getItemSortNum(a.itemid), nb = getItemSortNum(b.itemid);
    // The key outranks the id: a chest (1000) comes before an ordinary item (0) even when its id
    // is higher.
    if (na != nb) return na > nb ? -1 : 1;
    if (a.itemid == b.itemid) return 0;
    return a.itemid < b.itemid ? -1 : 1;
}

void BagPanel::initialize()
{
    UIWindow::initialize();
    // Both atlases have to be named before loadAtlas, because initUI fetches them by these names.
    addAtlas(kBagAtlas);
    addAtlas(kToggleAtlas);
    loadAtlas();
}

void BagPanel::initUI()
{
    UIWindow::initUI();
    const double s = Constants::uiScale();
    _atlasUiBag = getAtlas(kBagAtlas);
    const auto toggles = getAtlas(kToggleAtlas);

    _tabPanel = base::make<components::QZTitlePanel>("txt_bag");
    _tabPanel->setY(165 * s);
    addChild(_tabPanel);

    double x = 20 * s;
    for (std::size_t i = 0; i < GROUPS; ++i) {
        // The steps add up: at scale 1 the toggles stand at x = 20, 135, 250, 385 and 500.
        x += kToggleSteps[i] * s;
        auto toggle = base::make<chongzhu::BtnSelect>(GROUP_NAMES[i], toggles, true);
        toggle->setX(x);
        toggle->setY(_tabPanel->y() + 100 * s);
        toggle->addEventListener(TouchEvent::TOUCH, EventDispatcher::Listener(this, &BagPanel::onTouchHandler));
        addChild(toggle);
        _btns[i] = toggle;
    }

    const base::Value stored = data::ManagerSupport::storedValue(Key::BAG_DATA);
    if (!stored.isNullish()) {
        onBag(stored);
    } else if (auto* bag = handle()) {
        bag->requestOpenBag();
    }
}

std::int32_t BagPanel::selected() const
{
    const auto* bag = handle();
    // Without a manager the first group counts as chosen.
    return bag ? bag->selectedType : 0;
}

void BagPanel::onBag(const base::Value& data)
{
    // An empty delivery, or one that is no bag, leaves the groups already shown untouched.
    if (data.isNullish()) return;
    const auto bag = bagOf(data);
    if (!bag) return;
    _itemBagData = bag;
    std::array<std::vector<ItemPtr>, GROUPS> groups;
    for (const auto& item : bag->items) {
        if (!item) continue;
        const std::int32_t group = groupOf(item->itemid);
        // Items of no group are left out of the page here; the bag record itself still holds them.
        if (group >= 0) groups[std::size_t(group)].push_back(item);
    }
    // itemSortFun's order, each item's sort key looked up once rather than at every comparison.
    std::vector<std::pair<std::int32_t, ItemPtr>> keyed;
    for (auto& group : groups) {
        keyed.clear();
        keyed.reserve(group.size());
        // std::move is only a cast, and the pointer is taken inside emplace_back after both
        // arguments are evaluated, so reading item->itemid beside it is sound.
        for (auto& item : group) keyed.emplace_back(getItemSortNum(item->itemid), std::move(item));
        // Must give the same order as itemSortFun. Being stable, it keeps entries with equal ids
        // in the order the bag lists them.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second->itemid < b.second->itemid;
        });
        // Moving the pointers out left the group's size unchanged, so the sorted ones go back into
        // the same slots.
        for (std::size_t i = 0; i < group.size(); ++i) group[i] = std::move(keyed[i].second);
    }
    _dataArr = std::move(groups);
    if (inStage() && atlasLoadComplete()) callater(Callater(this, [this] { createBagList(); }));
}

void BagPanel::onTouchHandler(engine::events::Event* event)
{
    const auto* touch = dynamic_cast<TouchEvent*>(event);
    // Only the end of a touch selects; the other phases leave the toggles and the list as they
    // are.
    if (!touch || !stage() || !touch->getTouch(stage(), engine::events::TouchPhase::ENDED)) return;
    std::int32_t u = -1;
    for (std::size_t i = 0; i < GROUPS; ++i) {
        if (!_btns[i]) continue;
        _btns[i]->setIsSelect(false);
        if (event->currentTarget() == _btns[i].get()) u = std::int32_t(i);
    }
    if (u < 0) return;
    _btns[std::size_t(u)]->setIsSelect(true);
    // Stored so that the next createBagList, run by a later delivery, stays on this group.
    if (auto* bag = handle()) bag->selectedType = u;
    dropList();
    creatContainer(_dataArr[std::size_t(u)], 0);
}

void BagPanel::createBagList()
{
    // The call is deferred by onBag, so the page may have been disposed in the meantime.
    if (disposed()) return;
    double p = 0;
    // Has to be read before dropList, which lets go of the old list and its position with it.
    if (_layerScrollContainer) p = _layerScrollContainer->verticalScrollPosition();
    dropList();
    const std::int32_t u = selected();
    // A lasting empty vector lets the choice below yield a reference in both cases, without
    // copying the group.
    static const std::vector<ItemPtr> none;
    creatContainer(u >= 0 && u < std::int32_t(GROUPS) ? _dataArr[std::size_t(u)] : none, p);
    for (std::size_t i = 0; i < GROUPS; ++i) {
        if (_btns[i]) _btns[i]->setIsSelect(std::int32_t(i) == u);
    }
}

void BagPanel::dropList()
{
    if (!_layerScrollContainer) return;
    _layerScrollContainer->removeFromParent(true);
    _layerScrollContainer.reset();
}

void BagPanel::creatContainer(const std::vector<ItemPtr>& items, double scrollPosition)
{
    const double s = Constants::uiScale();
    auto c = base::make<common::layerScrollController::RowWindowContainer>();
    _layerScrollContainer = c;
    // The fallback of 265 is the toggles' own place: the title's 165 plus 100.
    c->setY((_btns[0] ? _btns[0]->y() : 265 * s) + 60 * s);
    c->scrollerProperties()->set("horizontalScrollPolicy", "off");
    c->setWidth(Constants::StageWidth);
    const double titleY = _tabPanel ? _tabPanel->y() : 165 * s;
    // r stretches the bottom margin with the room below the title. At scale 1 and a board height
    // of 868 it is (868 - 165 - 57) / 646 = 1, so the list is 868 - 325 - 15 = 528 high.
    const double r = (Constants::MainBoardHeight - titleY - 57 * s) / 646;
    c->setHeight(Constants::MainBoardHeight - c->y() - 15 * r);
    c->setVerticalScrollPosition(scrollPosition);

    // Only the rows within reach of the list's window are made, each as it comes: a bag of any
    // size costs what a window of rows does.
    const double gap = 15 * s;
    const double rowHeight = BagItemRender::rowHeight(_atlasUiBag);
    // The lambda holds its own copy of the vector, since rows are made later and a new delivery
    // may have replaced _dataArr by then. The items themselves are shared, not copied.
    c->showRows(std::int32_t(items.size()), rowHeight + gap, rowHeight,
                [this, items, gap](std::int32_t i) -> common::layerScrollController::RowWindowContainer::ElementPtr {
                    std::string error;
                    const auto row = BagItemRender::create(
                        _atlasUiBag,
                        base::Value::object({{"poolid", _poolid}, {"itemData", base::Value(items[std::size_t(i)])}}),
                        error);
                    if (!row) {
                        qz::common::Debug::qzTrace("++++item error " + error + "++++++", 1);
                        return nullptr;
                    }
                    // The list was told a pitch of rowHeight + gap, so a row lands in its slot
                    // only while its renderHeight equals that rowHeight.
                    row->setY(double(i) * (row->renderHeight() + gap));
                    return row;
                });
    c->unTouchableAllLayerExcept({BagItemRender::LAYER_BTN, BagItemRender::LAYER_BG});
    addChild(c);
}

void BagPanel::dispose()
{
    // The listeners name this page as their target, so they are removed while the toggles are
    // still held.
    for (const auto& toggle : _btns) {
        if (toggle) {
            toggle->removeEventListener(TouchEvent::TOUCH, EventDispatcher::Listener(this, &BagPanel::onTouchHandler));
        }
    }
    UIWindow::dispose();
    _tabPanel.reset();
    for (auto& toggle : _btns) toggle.reset();
    for (auto& group : _dataArr) group.clear();
    _itemBagData.reset();
    _atlasUiBag.reset();
    _layerScrollContainer.reset();
    // The rows were given this pool id for their icons, so the pool goes last, after the page has
    // let go of the list.
    ResTexturePool::getInstance().releaseOnePool(_poolid);
}

} // namespace qz::ui::displays::bag
