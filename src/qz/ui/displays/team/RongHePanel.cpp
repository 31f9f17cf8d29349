/*
 * Builds the fusion panel and keeps its strip of heads and its pages in step. The constructor
 * takes a texture pool, initialize asks for the atlas, and initUI lays out the controls from the
 * top and bottom edges inwards before it calls initData. There the rows of getHeadListData feed
 * both the strip and the manager call that yields the page items, so one index serves both lists.
 * selectTargetRongHeRole turns the pages to an index, and the end of a page scroll comes back
 * through list_scrollHandler to move the strip.
 */
#include "qz/ui/displays/team/RongHePanel.h"

#include "base/Ecma.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/HorizontalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/HeadStripRow.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/team/RongHeCellRender.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <string>

namespace qz::ui::displays::team {

namespace {

using components::cellPictures::release;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

} // namespace

const std::vector<std::int32_t>& RongHePanel::defaultFuseMembers()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<std::int32_t> members = {
        10010038, 10010039, 10010040, 10010041, 10010042, 10010045, 10010046, 10010048, 10010052,
        10010053, 10010054, 10010055, 10010056, 10010057, 10010058, 10010059, 10010061, 10010062,
        10010063, 10010064, 10010066, 10010067, 10010068, 10010069, 10010072, 10010074, 10010075};
    return members;
}

RongHePanel::RongHePanel(std::shared_ptr<net::data::player::RoleBagData> roleBag,
                         std::shared_ptr<game::dataCenter::managers::ISkillDataManager> skillHandler,
                         std::shared_ptr<game::dataCenter::managers::IEquipDataManager> equipHandler,
                         double borderWidth, double borderHeight)
    : _roleBagData(std::move(roleBag)), _skillHandler(std::move(skillHandler)), _equipHandler(std::move(equipHandler)),
      _borderWidth(borderWidth), _borderHeight(borderHeight)
{
    // The pool is taken this early because getHeadListData writes its id into every row and
    // initData into every page item.
    _poolId = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &RongHePanel::faceLoadComplete));
}

RongHePanel::~RongHePanel() = default;

void RongHePanel::initialize()
{
    QZKitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void RongHePanel::initUI()
{
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    _rongHeAtlas = getAtlas(ATLAS);

    _bgImg = QZUtil::getImage("bg", _rongHeAtlas);
    _bgImg->setWidth(W);
    _bgImg->setHeight(_borderHeight);
    addChild(_bgImg);

    _headListBg = QZUtil::getImage("bottomSkin", _rongHeAtlas);
    _headListBg->setScale(u);
    // The scale comes before the width: setWidth then stretches the bar across the stage while its
    // height keeps the scale u.
    _headListBg->setWidth(W - 10 * u);
    _headListBg->setX(7 * u);
    _headListBg->setY(10 * u);
    addChild(_headListBg);

    auto left = QZUtil::getImage("arrow", _rongHeAtlas);
    // Measured before the arrow is scaled, hence the factor u.
    const double arrowW = left->width() * u;
    const double arrowH = left->height() * u;
    // A negative scale mirrors the arrow, which then extends to the left of its x. Both arrows
    // therefore stand out of the bar by a fifth of their width: the left one spans -0.2 to 0.8 of
    // arrowW from the bar's left edge, the right one mirrors that.
    left->setScaleX(-u);
    left->setScaleY(u);
    left->setX(_headListBg->x() + 0.8 * arrowW);
    left->setY(_headListBg->y() + (_headListBg->height() - arrowH) / 2);
    addChild(left);
    auto right = QZUtil::getImage("arrow", _rongHeAtlas);
    right->setScale(u);
    right->setX(_headListBg->x() + _headListBg->width() - 0.8 * arrowW);
    right->setY(left->y());
    addChild(right);

    _headList = base::make<components::QzList>();
    auto layout = base::make<kit::layout::HorizontalLayout>();
    layout->setVerticalAlign(kit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
    layout->setGap(5 * u);
    _headList->setLayout(layout);
    _headList->setItemRendererType(
        components::QzList::RendererClass::of<components::listRender::RongHeHeadListRender>());
    _headList->scrollerProperties()->set("horizontalScrollPolicy", "on");
    _headList->scrollerProperties()->set("verticalScrollPolicy", "off");
    _headList->setX(left->x() + 10 * u);
    _headList->setY(22 * u);
    // Taking the x off twice leaves equal margins on both sides; a very narrow stage gives width
    // 0, not a negative one.
    _headList->setWidth(std::max(0.0, W - 2 * _headList->x()));
    _headList->setHeight(_headListBg->height());
    addChild(_headList);

    auto picture = QZUtil::getImage("img_rhcz", _rongHeAtlas);
    picture->setScale(u);
    picture->setX(20 * u);
    picture->setY(_bgImg->y() + _bgImg->height() - picture->height() - 60 * u);
    addChild(picture);

    const double stepsX = picture->x() + picture->width() + 10 * u;
    // The text starts 10u right of the picture and its width leaves 100u out, so 90u stay free at
    // the right edge. The size is cut to whole pixels.
    _steps = base::make<engine::text::TextField>(
        std::int32_t(std::max(0.0, W - (picture->x() + picture->width()) - 100 * u)), std::int32_t(60 * u), STEPS,
        "Verdana", fonts::FontSize::getFontSizeFromPC(4), 0xFFFFFF, false);
    _steps->setHAlign("left");
    _steps->setTouchable(false);
    _steps->setX(stepsX);
    _steps->setY(picture->y());
    addChild(_steps);

    const double barBottom = _headListBg->y() + _headListBg->height();
    // Height left for the pages between the bar and the picture, with 10u free above and below.
    // With u = 1, a bar ending at 150 and the picture at 600, it is 430 and the pages run from 160
    // to 590.
    _tempH = std::max(0.0, picture->y() - barBottom - 20 * u);
    _rongHeListLayer = base::make<components::QzLayerPageList>("horizontal");
    _rongHeListLayer->setOnScrollComplete(
        components::QzLayerPageList::PageFunction(this, [this](std::int32_t page) { list_scrollHandler(page); }));
    _rongHeListLayer->setWidth(W);
    _rongHeListLayer->setHeight(_tempH);
    _rongHeListLayer->setY(barBottom + 10 * u);
    addChild(_rongHeListLayer);

    // Must stay last: initData fills both lists and hands the atlas and _tempH to each cell's
    // constructor.
    initData();
}

std::shared_ptr<kit::data::ListCollection> RongHePanel::getHeadListData() const
{
    // The configured ids add to the built-in ones and never replace them. An id present in both
    // does no harm, since the list is only searched for a match. Without a configuration the
    // built-in ids alone apply.
    std::vector<base::Value> targets;
    const auto* centre = data::ManagerSupport::dataCenter();
    if (centre && centre->gameConfig.isObject()) {
        const base::Value configured = centre->gameConfig.get("fuseMembers");
        if (configured.isArray()) {
            for (const auto& id : configured.elements()) targets.push_back(id);
        }
    }
    for (const std::int32_t id : defaultFuseMembers()) targets.emplace_back(id);

    std::vector<std::pair<std::int32_t, base::Value>> kept;
    const base::Value recipes = qz::common::dat::DatTool::getDatObj("Fuse", "Fuse");
    if (recipes.isObject()) {
        recipes.forEachField([&](const std::string& name, const base::Value& record) {
            if (!record.isObject()) return;
            const base::Value target = record.get("targetId");
            // The loose comparison lets an id stored as text, such as "10010038", match the number
            // 10010038.
            const bool enabled = std::any_of(targets.begin(), targets.end(),
                                             [&](const auto& id) { return base::looseEquals(target, id); });
            if (!enabled) return;
            // A copy: the table's cached record is read by others and stays as it is.
            base::Value row = data::ManagerSupport::copyOf(record);
            // The record's key is the recipe id. As a number it sorts 9 before 10, where the text
            // "10" would come before "9".
            const std::int32_t rank = base::Value(name).toInt();
            row.set("rank", rank);
            row.set("poolid", _poolId);
            kept.emplace_back(rank, std::move(row));
        });
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    base::Value rows = base::Value::array();
    for (auto& [rank, row] : kept) rows.push(std::move(row));
    return data::ManagerSupport::collection(rows);
}

void RongHePanel::initData()
{
    const auto rows = getHeadListData();
    // The strip gets the same collection that the page items are made from; filtering or sorting
    // only one of them would break the shared index.
    _headList->setDataProvider(rows);
    auto* roles = data::manager<data::RoleDataManger>();
    // Without the manager the strip is still filled, but there are no pages.
    const base::Value items =
        roles ? roles->getRongHeLayerData(rows, _roleBagData, _skillHandler, _equipHandler) : base::Value::array();
    // Half of what the stage is wider than the border: a stage of 960 and a border of 900 shift
    // the content by 30.
    const double offset = (Constants::StageWidth - _borderWidth) / 2;
    const std::int32_t n = std::int32_t(items.length());
    for (std::int32_t i = 0; i < n; ++i) {
        auto cell = base::make<RongHeCellRender>(_rongHeAtlas, _tempH, offset);
        _rongHeListLayer->addCell(cell);
        base::Value item = items.at(i);
        // The bag and the pool id have to be in the item before setData, which is the call that
        // hands the item to the cell. A missing bag is passed as an explicit null.
        item.set("roleBagData", _roleBagData ? base::Value(_roleBagData) : base::Value(nullptr));
        item.set("poolId", _poolId);
        cell->setData("", item);
    }
    selectTargetRongHeRole(0);
}

void RongHePanel::selectTargetRongHeRole(std::int32_t index)
{
    if (_rongHeListLayer) _rongHeListLayer->scrollToPageIndex(index);
}

void RongHePanel::list_scrollHandler(std::int32_t pageIndex)
{
    // The page index is used unchanged as the strip index; the 0 makes the strip jump without an
    // animation.
    if (_headList) _headList->scrollToDisplayIndex(pageIndex, 0);
}

void RongHePanel::faceLoadComplete()
{
    // The pool exists from the constructor on, the lists only from initUI, so both are checked
    // here.
    if (_headList) _headList->childrenFlatten();
    if (_rongHeListLayer) _rongHeListLayer->childrenFlatten();
}

void RongHePanel::showHelpWindow(engine::events::Event*)
{
    data::Screens::popUp("RongHeHelpWindow", base::Value::array({true, 1}));
}

void RongHePanel::dispose()
{
    release(_headListBg);
    release(_bgImg);
    release(_headList);
    release(_rongHeListLayer);
    release(_steps);
    // The pool goes back after the controls that show its pictures have been released. The id -1
    // then keeps a second dispose from returning it twice.
    if (_poolId >= 0) ResTexturePool::getInstance().releaseOnePool(_poolId);
    _poolId = -1;
    _rongHeAtlas = nullptr;
    _roleBagData = nullptr;
    _skillHandler = nullptr;
    _equipHandler = nullptr;
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::team
