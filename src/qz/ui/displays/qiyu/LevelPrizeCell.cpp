/*
 * Draws the page in one pass once the atlas is loaded, the cell is on the stage and
 * createUIWidthData has been called. Both initUI and createUIWidthData try to draw, and the guard
 * in updateView lets through whichever comes when all conditions hold. createBagList then makes
 * the rows and keeps each one twice: in the container for display, and in _cells, which setData
 * walks when a claim reply arrives. Taking the display down clears _titleBg, and that null pointer
 * is what allows a later updateView to build again.
 */
#include "qz/ui/displays/qiyu/LevelPrizeCell.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/LevelPrizeElementRender.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using qz::common::Constants;
using Container = common::layerScrollController::LayerScrollContainer;

constexpr double kAloneHeight = 700;
constexpr double kRowHeight = 116;

} // namespace

// A computed gap can be zero, or negative on a page shorter than five rows, so NaN is what tells
// "not drawn yet" from a real result.
LevelPrizeCell::LevelPrizeCell(bool touchable) : HubCell(touchable), gap_(std::numeric_limits<double>::quiet_NaN()) {}

LevelPrizeCell::~LevelPrizeCell() = default;

void LevelPrizeCell::initialize()
{
    HubCell::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    frameWhenAlone(kAloneHeight);
}

void LevelPrizeCell::initUI()
{
    HubCell::initUI();
    if (_isCreate) updateView();
}

void LevelPrizeCell::createUIWidthData()
{
    if (_isCreate) return;
    _isCreate = true;
    if (inStage() && atlasLoadComplete()) updateView();
}

void LevelPrizeCell::setData(std::string_view key, const base::Value& data)
{
    if (data.isNullish() || key != "LevelPrizeGainRes" || !cellsMade_) return;
    const base::Value level = data::ManagerSupport::property(data, "level");
    for (const auto& row : _cells) {
        // The loop does not stop at the first match. A matching row built without a button is left
        // as it is, since removeBtn tests for one.
        if (data::ManagerSupport::property(row->data(), "level").toNumber() == level.toNumber()) row->removeBtn();
    }
}

void LevelPrizeCell::updateView()
{
    if (!atlasLoadComplete() || !inStage() || !_isCreate || _titleBg) return;
    const double s = Constants::uiScale();
    const double width = Constants::StageWidth;
    // On a page of 700 units at scale 1 this gives (700 - 5 * 116) / 6 = 20. It has to be set
    // before the title is placed and before createBagList, as both use it.
    gap_ = (hubPageHeight() - 5 * kRowHeight * s) / 6;
    const auto atlas = getAtlas(ATLAS);

    _titleBg = qz::common::QZUtil::getImage("title_bg", atlas);
    _titleBg->setScale(s);
    _titleBg->setY(gap_);
    _titleBg->setX(double(std::int32_t(width - _titleBg->width()) >> 1));
    addChild(_titleBg);

    _titleTxt = base::make<engine::text::TextField>(
        std::max(1, std::int32_t(_titleBg->width() - 20 * s)), std::max(1, std::int32_t(_titleBg->height() - 20 * s)),
        "升级有奖励，元宝VIP。每次升级均可获赠10元宝！\n某些等级还能获赠VIP资格，领取更多元宝", "Verdana",
        fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE, true);
    _titleTxt->setHAlign("left");
    _titleTxt->setTouchable(false);
    _titleTxt->setX(_titleBg->x() + 30 * s);
    _titleTxt->setY(_titleBg->y() + 10 * s);
    addChild(_titleTxt);

    createBagList();
}

void LevelPrizeCell::dropRows()
{
    // The container disposes its rows with it.
    _cells.clear();
    cellsMade_ = false;
    // The member is emptied before the container is removed, so code that runs during the removal
    // already finds it null.
    if (_layerScrollContainer) std::exchange(_layerScrollContainer, nullptr)->removeFromParent(true);
}

void LevelPrizeCell::createBagList()
{
    dropRows();
    cellsMade_ = true;
    const double s = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    _layerScrollContainer = base::make<Container>();
    // The list begins one gap below the title and takes the rest of the page less 15 units; the
    // max below keeps a short page from giving a negative height.
    const double top = _titleBg->y() + _titleBg->height() + gap_;
    _layerScrollContainer->setY(top);
    _layerScrollContainer->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _layerScrollContainer->setWidth(Constants::StageWidth);
    _layerScrollContainer->setHeight(std::max(0.0, hubPageHeight() - top - 15 * s));

    auto* handler = data::manager<data::QiYuDataManager>();
    // Without the manager the page still gets its container, just with no rows in it.
    const base::Value rows = handler ? handler->getLevelPrizeList() : base::Value::array();
    for (std::size_t i = 0; i < rows.length(); ++i) {
        auto row = base::make<LevelPrizeElementRender>(rows.at(i), atlas);
        // At scale 1 with a gap of 20 the rows stand at 0, 136, 272 and so on.
        row->setY((row->renderHeight() + gap_) * double(i));
        _cells.push_back(row);
        _layerScrollContainer->addElement(row);
    }
    _layerScrollContainer->flattenLayer(components::QzLayerElementRender::LAYER_ATLAS);
    _layerScrollContainer->flattenLayer(components::QzLayerElementRender::LAYER_ITEM_BG);
    _layerScrollContainer->unTouchableLayers(
        {components::QzLayerElementRender::LAYER_ATLAS, components::QzLayerElementRender::LAYER_BG});
    addChild(_layerScrollContainer);
}

void LevelPrizeCell::removeDisExceptData()
{
    if (_titleBg) std::exchange(_titleBg, nullptr)->removeFromParent(true);
    if (_titleTxt) std::exchange(_titleTxt, nullptr)->removeFromParent(true);
    if (_layerScrollContainer) std::exchange(_layerScrollContainer, nullptr)->removeFromParent(true);
    HubCell::removeDisExceptData();
}

void LevelPrizeCell::dispose()
{
    // This already releases the container, so dropRows is left with clearing the row list and its
    // flag; the base class goes last.
    removeDisExceptData();
    dropRows();
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu
