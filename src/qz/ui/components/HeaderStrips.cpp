/*
 * Draws the horizontal strips of headers and keeps one header selected. Drawing needs both the
 * data and the loaded atlases, so whichever arrives last starts it: setDataProvider when the strip
 * is ready, otherwise initUI. Taps, arrows and index changes all end in setSelecetedItem, which
 * switches the headers, scrolls the chosen one into view, tells the page and bakes the layers
 * again. A redraw throws away the list and its headers but keeps the selected index, and drawList
 * uses it to select again.
 */
#include "qz/ui/components/HeaderStrips.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/HeaderCells.h"
#include "qz/ui/components/QZButton.h"

#include <algorithm>
#include <utility>

namespace qz::ui::components {

using engine::display::Image;
using qz::common::Constants;
using qz::common::image::ResTexturePool;
using ui::common::layerScrollController::LayerScrollContainer;

// ---- the shared strip

HeaderStrip::HeaderStrip(std::vector<std::string> atlases) : _atlasNames(std::move(atlases))
{
    // The pool reports back through imgFlatten. The id is handed to every header and must be given
    // back in dispose.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &HeaderStrip::imgFlatten));
}

HeaderStrip::~HeaderStrip() = default;

void HeaderStrip::initialize()
{
    QZKitControl::initialize();
    for (const auto& name : _atlasNames) addAtlas(name);
    loadAtlas();
}

// Null is ignored and the present headers stay. An empty provider is accepted, and drawing it
// clears the strip.
void HeaderStrip::setDataProvider(Provider value)
{
    if (!value) return;
    _dataProvider = std::move(value);
    if (inStage() && atlasLoadComplete()) drawList();
}

// Reads _atlas, so initUI must set that first. Returns null for a missing texture, which callers
// test before placing the picture.
std::shared_ptr<Image> HeaderStrip::frameImage(const char* name) const
{
    auto image = cellPictures::fromAtlas(_atlas, name, false);
    if (image) image->setScale(Constants::uiScale());
    return image;
}

// Inserting at the ornament's index pushes it and everything after it one place up. With the
// background at 0, the left ornament at 1 and the right one at 2, the list takes 2 and the right
// ornament moves to 3.
HeaderStrip::ListPtr HeaderStrip::makeList(const std::shared_ptr<engine::display::DisplayObject>& above)
{
    auto list = base::make<LayerScrollContainer>();
    list->scrollerProperties()->set("verticalScrollPolicy", "off");
    // Under the right ornament and the arrows; a frame without that picture puts it on top.
    const std::int32_t at = above ? getChildIndex(above.get()) : -1;
    if (at >= 0) {
        addChildAt(list, at);
    } else {
        addChild(list);
    }
    return list;
}

// Needs _list to exist. The header is held both by the list and by _items, and its index must
// equal its position there.
void HeaderStrip::addHeader(const std::shared_ptr<HeaderCell>& cell, std::int32_t index)
{
    cell->touchFun = HeaderCell::TouchFunction(this, &HeaderStrip::setSelecetedItem);
    cell->index = index;
    _list->addElement(cell);
    _items.push_back(cell);
}

void HeaderStrip::clearList()
{
    // A plain pointer to a header that is about to be disposed, so it is cleared first.
    // _selectedIndex is left alone on purpose: drawList reads it afterwards.
    _selectedItem = nullptr;
    _items.clear();
    if (_list) {
        removeChild(_list, true);
        _list = nullptr;
    }
}

void HeaderStrip::setSelecetedItem(HeaderCell* cell)
{
    // A tap on the header already selected ends here, without another call to the page.
    if (!cell || cell == _selectedItem) return;
    // The old header goes first: an activity header asks for its music on both changes, and the
    // last request has to be the new header's.
    if (_selectedItem) _selectedItem->setSelected(false);
    _selectedItem = cell;
    _selectedIndex = cell->index;
    cell->setSelected(true);
    if (_list) {
        const double p = _list->horizontalScrollPosition();
        const double w = _list->width();
        const double right = cell->x() + cell->renderWidth();
        // Scrolls just far enough. In a view 500 wide at position 0, a header from 450 to 560
        // moves the position to 60; a header cut off on the left is brought to the left edge.
        if (right > p + w) {
            _list->setHorizontalScrollPosition(right - w);
        } else if (cell->x() < p) {
            _list->setHorizontalScrollPosition(cell->x());
        }
    }
    // The index and scroll position are settled before the page hears of the change. The page may
    // redraw the strip, so the header is not touched after this call and _list is tested again.
    if (pageChangedFun) pageChangedFun(_selectedIndex);
    if (_list) _list->flattenAllLayers();
}

void HeaderStrip::selectIndex(std::int32_t i)
{
    // The page's callback may redraw the strip: hold the headers while one is selected.
    const std::vector<std::shared_ptr<HeaderCell>> items = _items;
    for (const auto& cell : items) {
        if (cell->index == i) {
            setSelecetedItem(cell.get());
            return;
        }
    }
}

void HeaderStrip::nextPage()
{
    // The size is cast before 1 is taken off, which keeps the comparison signed. With five
    // headers, index 4 is the last and the call does nothing.
    if (!_items.empty() && _selectedIndex < std::int32_t(_items.size()) - 1) setSelectedItemIndex(_selectedIndex + 1);
}

void HeaderStrip::prePage()
{
    if (_selectedIndex > 0) setSelectedItemIndex(_selectedIndex - 1);
}

void HeaderStrip::dispose()
{
    // Dropped before the list is torn down, so the page gets no further calls.
    pageChangedFun = nullptr;
    clearList();
    _atlas = nullptr;
    // The provider is the page's: dropped, never emptied.
    _dataProvider = nullptr;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    QZKitControl::dispose();
}

// ---- the activity strip

ActivityHeaderList::ActivityHeaderList() : HeaderStrip({"ui_qiyu_header"}) {}

// A fixed figure, available before the atlas has loaded, unlike the reward strip's height.
double ActivityHeaderList::height() const
{
    return 141 * Constants::uiScale();
}

void ActivityHeaderList::initUI()
{
    QZKitControl::initUI();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    _atlas = getAtlas("ui_qiyu_header");
    auto background = frameImage("bg");
    if (background) {
        background->setScaleY(u);
        background->setWidth(W);
        addChild(background);
    }
    if (auto left = frameImage("leftHuaWen")) addChild(left);
    _rightOrnament = frameImage("rightHuaWen");
    if (_rightOrnament) {
        _rightOrnament->setX(W - _rightOrnament->width());
        _rightOrnament->setY(133 * u - _rightOrnament->height());
        addChild(_rightOrnament);
    }
    if (_atlas && _atlas->hasTexture("qiyu_header_leftArrow")) {
        _leftArrow = ui::common::QZCommonUI::getButton(_atlas, "qiyu_header_leftArrow", "", "", "");
        // Validated at once because the button's height is read on the next line.
        _leftArrow->validate();
        _leftArrow->setY((133 * u - _leftArrow->height()) * 0.5);
        addChild(_leftArrow);
        _leftArrow->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &HeaderStrip::prePage));
    }
    if (_atlas && _atlas->hasTexture("qiyu_header_rightArrow")) {
        _rightArrow = ui::common::QZCommonUI::getButton(_atlas, "qiyu_header_rightArrow", "", "", "");
        _rightArrow->validate();
        _rightArrow->setX(W - _rightArrow->width());
        _rightArrow->setY(_leftArrow ? _leftArrow->y() : (133 * u - _rightArrow->height()) * 0.5);
        addChild(_rightArrow);
        _rightArrow->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &HeaderStrip::nextPage));
    }
    if (auto line = frameImage("qiyu_header_line")) {
        line->setWidth(W);
        line->setY(133 * u);
        addChild(line);
    }
    // Draws data that was set before the atlas was ready; the test on _list avoids drawing twice.
    if (_dataProvider && !_list) drawList();
}

void ActivityHeaderList::drawList()
{
    clearList();
    if (!_dataProvider || _dataProvider->items().empty()) return;
    const double u = Constants::uiScale();
    _list = makeList(_rightOrnament);
    _list->setMy(10);
    _list->setHeight(133 * u);
    _list->setMx(45);
    // Takes the left margin off both sides, so x must be set before the width: an x of 45 on a
    // stage 640 wide leaves 550.
    _list->setWidth(Constants::StageWidth - 2 * _list->x());
    const auto& records = _dataProvider->items();
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto cell = base::make<QiYuCell>(records[i], _atlas, _poolid);
        // With a UI scale of 1 and frames 100 wide, headers start at 2, 112 and 222.
        cell->setX(2 + double(i) * (cell->renderWidth() + 10 * u));
        cell->setMy(2);
        addHeader(cell, std::int32_t(i));
    }
    // Goes to the header directly, since setSelectedItemIndex would return at once for an
    // unchanged index. The page is therefore told again after a redraw.
    if (_selectedIndex >= 0 && _selectedIndex < std::int32_t(_items.size()))
        setSelecetedItem(_items[std::size_t(_selectedIndex)].get());
    // Covers the case where no header was selected; the callback above may also have removed the
    // list.
    if (_list) _list->flattenAllLayers();
}

// Refuses an index outside the data. One accepted before the headers exist is kept in
// _selectedIndex, and drawList selects it later.
void ActivityHeaderList::setSelectedItemIndex(std::int32_t value)
{
    if (!_dataProvider || value == _selectedIndex || value < 0 || value >= _dataProvider->length()) return;
    _selectedIndex = value;
    selectIndex(value);
}

// The pool's callback can come while there is no list. Other layers are left as they were baked.
void ActivityHeaderList::imgFlatten()
{
    if (_list) _list->flattenLayer(QiYuCell::LAYER_ICON);
}

void ActivityHeaderList::dispose()
{
    pageChangedFun = nullptr;
    cellPictures::release(_leftArrow);
    cellPictures::release(_rightArrow);
    _rightOrnament = nullptr;
    HeaderStrip::dispose();
}

// ---- the reward strip

RewardHeaderList::RewardHeaderList() : HeaderStrip({"ui_qiyu_header", "ui4_lthuodong"}) {}

// Gives 0 until initUI has made the band, and also when its texture is missing.
double RewardHeaderList::height() const
{
    return teamBg ? teamBg->height() : 0;
}

void RewardHeaderList::initUI()
{
    QZKitControl::initUI();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    _atlas = getAtlas("ui_qiyu_header");
    _atlas1 = getAtlas("ui4_lthuodong");
    teamBg = frameImage("bg");
    if (teamBg) {
        teamBg->setScaleY(u);
        teamBg->setWidth(W);
        teamBg->setY(20 * u);
        addChild(teamBg);
    }
    const double bandX = teamBg ? teamBg->x() : 0;
    const double bandY = teamBg ? teamBg->y() : 20 * u;
    const double bandWidth = teamBg ? teamBg->width() : W;
    const double bandHeight = teamBg ? teamBg->height() : 0;
    if (auto left = frameImage("leftHuaWen")) {
        left->setY(bandY);
        addChild(left);
    }
    _rightOrnament = frameImage("rightHuaWen");
    if (_rightOrnament) {
        _rightOrnament->setX(W - _rightOrnament->width());
        _rightOrnament->setY(153 * u - _rightOrnament->height());
        addChild(_rightOrnament);
    }
    leftArrow_ = frameImage("qiyu_header_leftArrow");
    if (leftArrow_) {
        leftArrow_->setX(bandX + 9 * u);
        leftArrow_->setY(bandY + (bandHeight - leftArrow_->height()) * 0.5 - 4 * u);
        addChild(leftArrow_);
    }
    rightArrow_ = frameImage("qiyu_header_leftArrow");
    if (rightArrow_) {
        // A negative scale mirrors the left arrow, which then extends leftward from its x. At
        // scale 1 on a band 640 wide, x is 623 and an arrow 40 wide covers 583 to 623.
        rightArrow_->setScaleX(-u);
        rightArrow_->setX(bandX + bandWidth - 17 * u);
        rightArrow_->setY(leftArrow_ ? leftArrow_->y() : bandY);
        addChild(rightArrow_);
    }
    if (_dataProvider && !_list) drawList();
}

void RewardHeaderList::drawList()
{
    clearList();
    if (!_dataProvider || _dataProvider->items().empty()) return;
    const double u = Constants::uiScale();
    _list = makeList(_rightOrnament);
    _list->setHeight(teamBg ? teamBg->height() : 0);
    _list->setX(75 * Constants::RationScreenWidth);
    _list->setWidth(Constants::StageWidth - 2 * _list->x());
    _list->setY((teamBg ? teamBg->y() : 20 * u) + 8 * u);
    const auto& records = _dataProvider->items();
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto cell = base::make<RewardHeaderCell>(records[i], _atlas1, _poolid);
        // The step is fixed and ignores the header's render size: at a ratio of 1 the headers
        // start at 0, 110 and 220.
        cell->setX(double(i) * 110 * Constants::RationScreenWidth);
        addHeader(cell, std::int32_t(i));
    }
    if (_selectedIndex >= 0 && _selectedIndex < std::int32_t(_items.size()))
        setSelecetedItem(_items[std::size_t(_selectedIndex)].get());
    if (_list) _list->flattenAllLayers();
}

// Unlike the activity strip, this stores the index without checking it against the data, so it can
// be set before the provider. An index with no header selects nothing.
void RewardHeaderList::setSelectedItemIndex(std::int32_t value)
{
    if (value == _selectedIndex) return;
    _selectedIndex = value;
    if (!_items.empty()) selectIndex(value);
}

void RewardHeaderList::dispose()
{
    cellPictures::release(teamBg);
    cellPictures::release(leftArrow_);
    cellPictures::release(rightArrow_);
    // Only the reference is dropped here, as for the second atlas; the list, the pool and the
    // first atlas are left to the base.
    _rightOrnament = nullptr;
    _atlas1 = nullptr;
    HeaderStrip::dispose();
}

} // namespace qz::ui::components
