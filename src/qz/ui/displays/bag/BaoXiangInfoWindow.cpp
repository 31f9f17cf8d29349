/*
 * Shows what opening a chest gave: a headline and one row for each entry of the result's `items`.
 * The result comes in through the constructor or through construct and is first read in configUI,
 * which builds the headline at once and leaves the rows to a deferred drawList. Headline and rows
 * both take their names from BagItemRules::chestRow, so an item is called the same in both.
 */
#include "qz/ui/displays/bag/BaoXiangInfoWindow.h"

#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QzLayerElementRender.h"
#include "qz/ui/displays/bag/BagItemRules.h"
#include "qz/ui/displays/bag/LiBaoItemRanderer.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::displays::bag {

namespace {

using qz::common::Constants;

// One row of the chest window: the icon, the name over the description (the amount for the two
// currencies).
class ItemRenderer : public components::QzLayerElementRender {
public:
    ItemRenderer(const base::Value& item, std::int32_t poolId)
        : QzLayerElementRender(base::Value()), _itemData(item), _poolId(poolId)
    {
    }

    void initUI() override
    {
        const double s = Constants::uiScale();
        // Traced but not skipped: the id reads as 0, so no icon is added, yet the row keeps its
        // place in the list.
        if (!BagItemRules::readable(_itemData)) {
            qz::common::Debug::qzTrace("BaoXiangInfoWindow: an entry that is no item; its row is empty");
        }
        const std::int32_t itemid = BagItemRules::itemId(_itemData);
        if (itemid != 0) addItemIcon(itemid, _poolId, getIconType(itemid), 35, 25);
        // The quantity reaches the row's text only for the two currencies; for other kinds the
        // second line is the item's description.
        const BagItemRules::Shown shown = BagItemRules::chestRow(itemid, BagItemRules::quantity(_itemData));
        // The texts start at 150 units, so this width leaves 50 free at the right edge.
        const double width = Constants::StageWidth - 200 * s;
        const std::int32_t h2 = fonts::FontSize::H2(), normal = fonts::FontSize::NORMAL();
        const auto first = addRowText(*this, shown.name, 150 * s, 25 * s, width, 2 * h2, h2, 0x333333);
        const auto second =
            addRowText(*this, shown.detail, first->x(), first->y() + 40 * s, width, 4 * normal, normal, 0x5C442A);
        _renderWidth = second->x() + second->width();
        // A height that is still NaN cannot be used for placing rows, so 120 units stand in for
        // it.
        _renderHeight = std::isnan(_iconHeight) ? 120 * s : _iconHeight;
    }

protected:
    std::vector<std::string> makeLayerNames() const override { return itemRowLayerNames(); }

private:
    base::Value _itemData;
    std::int32_t _poolId;
};

base::Value itemsOf(const base::Value& data)
{
    const base::Value items = BagItemRules::field(data, "items");
    // Anything but an array becomes undefined, which the callers treat as a list of length 0.
    return items.isArray() ? items : base::Value();
}

} // namespace

BaoXiangInfoWindow::BaoXiangInfoWindow(const base::Value& data, bool isTenCi) : _data(data), _isTenCi(isTenCi) {}

BaoXiangInfoWindow::~BaoXiangInfoWindow() = default;

void BaoXiangInfoWindow::construct(const base::Value& args)
{
    _data = args.at(0);
    _isTenCi = args.at(1).toBool();
}

std::string BaoXiangInfoWindow::headlineOf(const base::Value& data, bool isTenCi)
{
    // Decided before the items are looked at, so this headline also appears over an empty result.
    if (isTenCi) return "恭喜队长，成功开启10次宝箱！";
    const base::Value items = itemsOf(data);
    if (items.length() == 0) return "恭喜您获得";
    const base::Value first = items.at(0);
    const std::int32_t quantity = BagItemRules::quantity(first);
    // Only the first entry is named, however many rows follow: id -1 with quantity 100 gives
    // "恭喜队长，获得100个元宝！".
    return "恭喜队长，获得" + std::to_string(quantity) + "个" +
           BagItemRules::chestRow(BagItemRules::itemId(first), quantity).name + "！";
}

void BaoXiangInfoWindow::initialize()
{
    // The window's own height; its frame and layout keep the base window's size.
    setHeight(0.6 * Constants::StageHeight);
    ItemListWindow::initialize();
}

void BaoXiangInfoWindow::configUI()
{
    ItemListWindow::configUI();
    setTitle("开启宝箱");
    buildParts(headlineOf(_data, _isTenCi), 20, 85, -1);
    callater(Callater(this, [this] { drawList(); }));
}

void BaoXiangInfoWindow::drawList()
{
    if (!_content) return; // closed before its frame came
    const double s = Constants::uiScale();
    const base::Value items = itemsOf(_data);
    // A missing list is only traced; the loop then runs zero times and the window keeps its
    // headline.
    if (items.isNullish()) qz::common::Debug::qzTrace("BaoXiangInfoWindow: the result holds no list of items");
    for (std::size_t i = 0; i < items.length(); ++i) {
        auto row = base::make<ItemRenderer>(items.at(i), _poolId);
        // Called by hand before placing the row, because initUI is what sets renderHeight.
        row->initUI();
        // Each row multiplies its own height by its index, so even spacing relies on equal
        // heights: at 120 units, row 2 starts at 2 x 130 = 260.
        row->setY(double(i) * (row->renderHeight() + 10 * s));
        _content->addElement(row);
    }
}

} // namespace qz::ui::displays::bag
