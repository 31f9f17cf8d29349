/*
 * Builds one page as soon as two conditions hold, whichever comes first: the atlas is loaded and
 * setData has asked for the display through _isCreate. initUI and createUIWidthData each test the
 * flag or the atlas and end in updateUI, which lays out background and title and then has
 * createBagList stack the rows under the title. An update tears all of this down and takes the
 * same path again. The texture pool is taken in the constructor and outlives such rebuilds, so its
 * callback may find a list or none.
 */
#include "qz/ui/displays/reward/RewardCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RewardDataManager.h"
#include "qz/ui/displays/reward/RewardElementRender.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qz::ui::displays::reward {

namespace {

using data::ManagerSupport;
using qz::common::Constants;
using qz::common::image::ResTexturePool;
using Container = common::layerScrollController::LayerScrollContainer;

constexpr double kCellHeight = 700;

data::RewardDataManager* manager()
{
    return data::manager<data::RewardDataManager>();
}

} // namespace

RewardCell::RewardCell()
{
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &RewardCell::faceLoadComplete));
    poolHeld_ = true;
    setOwnerWidth(Constants::StageWidth);
    setOwnerHeight(kCellHeight);
}

RewardCell::~RewardCell() = default;

double RewardCell::pageHeight() const
{
    const double height = data::RewardDataManager::pageHeight.toNumber();
    // Text that is no number, infinity, zero or a negative height falls back to kCellHeight, so
    // the scale and list height below work with a positive finite number.
    return std::isfinite(height) && height > 0 ? height : kCellHeight;
}

void RewardCell::initialize()
{
    QzLayerPageListRender::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void RewardCell::initUI()
{
    QzLayerPageListRender::initUI();
    if (_isCreate) updateUI();
}

void RewardCell::createUIWidthData()
{
    if (_isCreate) return;
    _isCreate = true;
    // Without the atlas only the flag is kept, and initUI picks it up later.
    if (atlasLoadComplete()) updateUI();
}

void RewardCell::setData(std::string_view key, const base::Value& data)
{
    if (data.isNullish() || disposed_) return;
    if (key == "rewardPage") {
        _data = data;
        createUIWidthData();
    } else if (key == "reward_update") {
        _data = data;
        removeDisExceptData();
        // createUIWidthData returns at once while _isCreate is true, and this class never clears
        // that flag itself, so the rebuild depends on the base call at the end of
        // removeDisExceptData.
        createUIWidthData();
        if (_layerScrollContainer) {
            auto* handle = manager();
            _layerScrollContainer->setVerticalScrollPosition(handle ? handle->scrollPos : 0);
        }
    }
}

void RewardCell::updateUI()
{
    // A non-null _bg marks the page as built, which makes repeated calls from both entry points
    // harmless.
    if (!atlasLoadComplete() || !_isCreate || _bg || disposed_) return;
    const double s = Constants::uiScale();
    const double width = Constants::StageWidth;
    const double height = pageHeight();
    const auto atlas = getAtlas(ATLAS);

    _bg = qz::common::QZUtil::getImage("reward_bag", atlas, false);
    if (_bg && _bg->width() > 0 && _bg->height() > 0) {
        // The larger factor wins, so the picture overflows one side and leaves no gap: 400x500 on
        // a 480x700 page gives 1.2 and 1.4, is drawn 560x700 at 1.4, and x becomes -40.
        _bg->setScale(std::max(width / _bg->width(), height / _bg->height()));
        _bg->setX((width - _bg->width()) / 2);
        _bg->setY((height - _bg->height()) / 2);
        addChild(_bg);
    }

    const base::Value title = ManagerSupport::property(_data, "title");
    const std::string text = title.isNullish() ? std::string(" ") : title.toString() + " ";
    _titleText =
        base::make<engine::text::TextField>(std::max(1, std::int32_t(width)), std::max(1, std::int32_t(70 * s)), text,
                                            "Verdana", fonts::FontSize::H1(), 0x7F4C0B, false);
    _titleText->setHAlign("center");
    _titleText->setTouchable(false);
    _titleText->setScale(s);
    _titleText->setX((width - _titleText->width()) / 2);
    _titleText->setY(0);
    addChild(_titleText);

    if (!_data.isNullish()) createBagList();
}

void RewardCell::dropRows()
{
    for (auto& row : _cells) {
        if (row) row->dispose();
    }
    _cells.clear();
    // The member is emptied before the container is removed, so code that runs during removal
    // already sees no list.
    if (_layerScrollContainer) std::exchange(_layerScrollContainer, nullptr)->removeFromParent(true);
}

// Needs _titleText, whose lower edge gives the top of the list; updateUI creates it first.
void RewardCell::createBagList()
{
    dropRows();
    const double s = Constants::uiScale();
    _layerScrollContainer = base::make<Container>();
    const double top = _titleText->y() + _titleText->height() + 15 * s;
    _layerScrollContainer->setY(top);
    _layerScrollContainer->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _layerScrollContainer->setWidth(Constants::StageWidth);
    // Leaves the same 15-unit margin below as above, and never goes negative: top 85 on a 700 page
    // at scale 1 gives 600.
    _layerScrollContainer->setHeight(std::max(0.0, pageHeight() - top - 15 * s));

    auto* handle = manager();
    const base::Value entries = handle ? handle->getRewardsWithData(_data) : base::Value();
    const auto atlas = getAtlas(ATLAS);
    const std::int32_t id = ManagerSupport::property(_data, "id").toInt();
    double firstHeight = 0;
    std::size_t i = 0;
    entries.forEachElement([&](const base::Value& entry) {
        auto row = base::make<RewardElementRender>(entry, atlas, _poolid);
        const double h = row->renderHeight();
        if (i == 0) {
            row->setY(0);
            firstHeight = std::trunc(h);
        } else {
            // Uses this row's own height for all prize rows above it, so they must be equally
            // high. With a header of 120, rows of 100 and scale 1, row 1 sits at 125 and row 2 at
            // 230.
            row->setY(firstHeight + h * double(i - 1) + 5 * s * double(i));
        }
        row->setId(id);
        _cells.push_back(row);
        _layerScrollContainer->addElement(row);
        ++i;
    });
    _layerScrollContainer->flattenLayer(components::QzLayerElementRender::LAYER_BG);
    _layerScrollContainer->unTouchableLayers({components::QzLayerElementRender::LAYER_BG});
    addChild(_layerScrollContainer);
}

void RewardCell::faceLoadComplete()
{
    // The pool may finish before a list is built or after it is dropped.
    if (_layerScrollContainer) _layerScrollContainer->flattenAllLayersExcept({RewardElementRender::LAYER_BTN});
}

void RewardCell::removeDisExceptData()
{
    if (_titleText) std::exchange(_titleText, nullptr)->removeFromParent(true);
    if (_bg) std::exchange(_bg, nullptr)->removeFromParent(true);
    dropRows();
    QzLayerPageListRender::removeDisExceptData();
}

void RewardCell::dispose()
{
    if (disposed_) return;
    // Rows go before the pool is released, because their icons were made with its id.
    removeDisExceptData();
    disposed_ = true;
    if (poolHeld_) {
        poolHeld_ = false;
        ResTexturePool::getInstance().releaseOnePool(_poolid);
    }
    QzLayerPageListRender::dispose();
    _data = nullptr;
}

} // namespace qz::ui::displays::reward
