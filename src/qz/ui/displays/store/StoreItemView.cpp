/*
 * Fills a scrolling column with store rows taken from the shop manager. The item kind is built as
 * soon as initUI runs, while the gift-pack kind waits for a query reply, stored or newly
 * requested, and passes through setData. The reply serves only as a signal, since createStoreList
 * reads its rows from the manager and replaces the whole list each time.
 */
#include "qz/ui/displays/store/StoreItemView.h"

#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/store/StoreItemElement.h"

#include <algorithm>

namespace qz::ui::displays::store {

using qz::common::Constants;

StoreItemView::StoreItemView(std::string itemType, std::int32_t poolid)
    : _itemType(std::move(itemType)), _poolid(poolid)
{
}

StoreItemView::~StoreItemView() = default;

void StoreItemView::initialize()
{
    QZKitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void StoreItemView::initUI()
{
    QZKitControl::initUI();
    _atlas = getAtlas(ATLAS);
    if (_itemType == DAOJU) {
        createStoreList();
        return;
    }
    // A reply that came before this view existed is replayed from the store; the query is sent
    // only when there is none.
    const base::Value stored = data::ManagerSupport::storedValue(KEY);
    if (!stored.isNullish()) {
        setData(KEY, stored);
    } else if (auto* shop = data::manager<data::CashShopDataManager>()) {
        shop->requestVipLibaoQuery();
    }
}

void StoreItemView::setData(std::string_view key, const base::Value& data)
{
    // Shown: on the stage now (the base's inStage stays set after a second removal).
    if (data.isNullish() || !inStage() || !stage() || !atlasLoadComplete() || key != KEY) return;
    createStoreList();
}

void StoreItemView::imgFlatten()
{
    if (_layerScrollContainer) _layerScrollContainer->flattenAllLayers();
}

void StoreItemView::createStoreList()
{
    // Removed before its successor is made, so that repeated replies do not stack lists.
    if (_layerScrollContainer) _layerScrollContainer->removeFromParent(true);
    const double s = Constants::uiScale();
    auto list = base::make<common::layerScrollController::LayerScrollContainer>();
    _layerScrollContainer = list;
    list->setMy(20);
    list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    list->setWidth(Constants::StageWidth);
    // The clamp keeps a short board from giving a negative height. With both scales 1, a board of
    // 960 and y 20: 960 - 210 - 20 - 20 = 710.
    list->setHeight(
        std::max(0.0, Constants::MainBoardHeight - 210 * Constants::RationScreenHeight - list->y() - 20 * s));

    base::Value rows = base::Value::array();
    if (auto* shop = data::manager<data::CashShopDataManager>())
        rows = _itemType == DAOJU ? shop->getCashItems(_itemType) : shop->getLiBaoItems();
    const double gap = qz::common::QZUtil::numberDPITransPC(5);
    for (std::size_t i = 0; i < rows.length(); ++i) {
        auto element =
            base::make<StoreItemElement>(_atlas, base::Value::object({{"poolid", _poolid}, {"itemData", rows.at(i)}}));
        // Rows line up only while all are equally high: at height 100 and gap 5, row 2 starts at
        // 210.
        element->setY((element->renderHeight() + gap) * double(i));
        list->addElement(element);
    }
    addChild(list);
}

void StoreItemView::dispose()
{
    if (_layerScrollContainer) _layerScrollContainer->removeFromParent(true);
    _layerScrollContainer.reset();
    _atlas.reset();
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::store
