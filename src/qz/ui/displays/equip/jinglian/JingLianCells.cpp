/*
 * Builds the two picture cells of refining, the equipment piece and the material, entirely inside
 * their constructors. Each constructor adds its layers from back to front through the shared
 * helpers, which return null for a missing texture, so a cell can come out with fewer parts. The
 * piece cell stays as built. The material cell changes later through its count label, and a redraw
 * replaces both the label and its background. Both dispose methods drop the parts made here before
 * the base class runs its own.
 */
#include "qz/ui/displays/equip/jinglian/JingLianCells.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/display/Scale3Image.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/RIPicture.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/equip/jinglian/JingLianData.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace qz::ui::displays::equip::jinglian {

namespace {

using qz::common::Constants;
using qz::common::image::RIItemSmallIcon;

constexpr std::uint32_t kBadgeText = 0xFFFFFE;

std::shared_ptr<engine::display::Image> placed(engine::display::DisplayObjectContainer& cell,
                                               const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                               std::string_view name, double mx, double my, double scaleX,
                                               double scaleY)
{
    // A null atlas or an unknown texture gives null before anything is added, so callers test the
    // result before they position it.
    if (!atlas) return nullptr;
    auto image = components::cellPictures::fromAtlas(atlas, name, true);
    if (!image) return nullptr;
    cell.addChild(image);
    image->setMx(mx);
    image->setMy(my);
    image->setScaleX(scaleX);
    image->setScaleY(scaleY);
    return image;
}

// The size is cut to whole pixels but kept at 1 or more: a width of 0.6 would become 0 and is
// raised to 1. Touch is off, so the number is no touch target of its own.
std::shared_ptr<engine::text::TextField> badgeLabel(double width, double height, const std::string& text)
{
    auto made =
        base::make<engine::text::TextField>(std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), text,
                                            "Verdana", fonts::FontSize::LITTLE_SMALL(), kBadgeText, false);
    made->setHAlign("center");
    made->setTouchable(false);
    return made;
}

// The item's small picture on the cell, scaled, at (2, 2).
std::shared_ptr<engine::display::DisplayObject> smallPicture(engine::display::DisplayObjectContainer& cell,
                                                             std::int32_t itemId, std::int32_t poolId)
{
    const double u = Constants::uiScale();
    auto picture = RIItemSmallIcon::create(itemId, poolId);
    // The offset scales with the picture: at a uiScale of 1.5 it lands at (3, 3).
    picture->setScale(u);
    picture->setX(2 * u);
    picture->setY(2 * u);
    cell.addChild(picture);
    return picture;
}

// An empty field is left alone and a dropped one is emptied, so dropping twice does nothing the
// second time.
void drop(std::shared_ptr<engine::text::TextField>& field)
{
    if (!field) return;
    field->removeFromParent(true);
    field.reset();
}

} // namespace

// ---- EquipJingLianCell ----

EquipJingLianCell::EquipJingLianCell(std::int32_t itemId, std::int32_t poolId, std::int32_t dengJie, std::int32_t jindu,
                                     AtlasPtr atlas, std::int32_t advanceLevel)
    : _itemId(itemId), _poolId(poolId), _dengJie(dengJie), _jindu(jindu), _atlas(std::move(atlas)),
      _advanceLevel(advanceLevel)
{
    // Runs in the body because it reads all the fields, including _advanceLevel, which is declared
    // after the others it needs.
    createItem();
}

EquipJingLianCell::~EquipJingLianCell() = default;

EquipJingLianCell::ImagePtr EquipJingLianCell::addStaticImageMXY(const AtlasPtr& atlas, std::string_view name,
                                                                 double mx, double my, double scaleX, double scaleY)
{
    return placed(*this, atlas, name, mx, my, scaleX, scaleY);
}

// Draws frame, backing, picture and badges in that order, since later children lie on top. An item
// that is no equipment keeps q at 0 and so gets "head_5" but no badges.
void EquipJingLianCell::createItem()
{
    const double u = Constants::uiScale();
    const auto& atlases = qz::common::GameUIAtlases::inst();
    std::int32_t q = 0;
    std::string frame = "head_5";
    if (qz::common::enums::ItemType::getItemTypeByItemid(_itemId) == qz::common::enums::ItemType::ZhuangBei()) {
        const double apt = qz::common::dat::DatTool::getItemObj(_itemId).get("aptitude").toNumber();
        // Every five full advance levels take one off the aptitude: aptitude 3 at advance level 7
        // gives 3 - 1 = 2, so "head_2" and the class 2 badges. An aptitude that is no finite
        // number counts as 0.
        q = std::isfinite(apt) ? std::int32_t(apt - std::floor(_advanceLevel / 5.0)) : 0;
        // An equipment class outside 1 to 4 has no frame: the empty name skips the image and
        // leaves _bg unset.
        frame = q >= 1 && q <= 4 ? "head_" + std::to_string(q) : "";
    }
    if (!frame.empty()) _bg = addStaticImageMXY(atlases.atlas_icon, frame, 0, 0, u, u);
    _equipBg = addStaticImageMXY(atlases.atlas_equip,
                                 "equip_" + std::to_string(q) + "_" + std::to_string(_itemId % 2 + 1), 3, 2, u, u);
    if (_equipBg) _equipBg->setTouchable(false);
    _itemIcon = smallPicture(*this, _itemId, _poolId);
    if (q == 1 || q == 2) createDownIcon(q);
}

// Adds the badges on the lower part of the cell. The number belongs to the left badge and is left
// out with it; the right badge depends only on the grade and its own texture.
void EquipJingLianCell::createDownIcon(std::int32_t quality)
{
    if (!_atlas) return;
    const double u = Constants::uiScale();
    _dLeftIcon = addStaticImageMXY(_atlas, "icon_left_down_" + std::to_string(quality), 0, 0, u, u);
    if (_dLeftIcon) {
        _dLeftIcon->setX(3 * u);
        _dLeftIcon->setY(68 * u);
        // The label takes the badge's scaled size and position, so the scale must be set before
        // this line. Bottom alignment puts the number in the badge's lower edge.
        _jinduTf = badgeLabel(_dLeftIcon->width(), _dLeftIcon->height(), std::to_string(_jindu));
        _jinduTf->setVAlign("bottom");
        _jinduTf->setX(_dLeftIcon->x());
        _jinduTf->setY(_dLeftIcon->y());
        addChild(_jinduTf);
    }
    // Grade 0 has no badge. Grade 3 with class 2 asks for "icon_right_down_3_2".
    if (_dengJie >= 1) {
        _dRightIcon = addStaticImageMXY(
            _atlas, "icon_right_down_" + std::to_string(_dengJie) + "_" + std::to_string(quality), 0, 0, u, u);
        if (_dRightIcon) {
            _dRightIcon->setX(68 * u);
            _dRightIcon->setY(80 * u);
        }
    }
}

// The pool is only used here, not released, since its id comes from the owner.
void EquipJingLianCell::dispose()
{
    components::cellPictures::release(_dLeftIcon);
    components::cellPictures::release(_dRightIcon);
    components::cellPictures::release(_itemIcon);
    drop(_jinduTf);
    components::cellPictures::release(_equipBg);
    QZCell::dispose();
}

// ---- EquipCaiLiaoCell ----

EquipCaiLiaoCell::EquipCaiLiaoCell(std::shared_ptr<const JingLianCaiLiaoData> data, std::int32_t poolId, AtlasPtr atlas)
    : _itemid(data ? data->itemid : 0), _poolid(poolId), _atlas(std::move(atlas)), _cellData(std::move(data))
{
    // Members are initialised in declaration order, so _itemid is read from data before _cellData
    // moves it away. Keep _itemid declared first. Null data gives item id 0.
    createUI();
}

EquipCaiLiaoCell::~EquipCaiLiaoCell() = default;

EquipCaiLiaoCell::ImagePtr EquipCaiLiaoCell::addStaticImageMXY(const AtlasPtr& atlas, std::string_view name, double mx,
                                                               double my, double scaleX, double scaleY)
{
    return placed(*this, atlas, name, mx, my, scaleX, scaleY);
}

std::int32_t EquipCaiLiaoCell::bagCount(std::int32_t itemid)
{
    auto* centre = data::ManagerSupport::dataCenter();
    return centre && centre->bagData ? centre->bagData->getItemCount(itemid) : 0;
}

// The mask goes in before the number, so the number lies above it. Only this method makes the
// first label, so a cell built on an empty bag needs rebuilding to show pieces gained later.
void EquipCaiLiaoCell::createUI()
{
    const double u = Constants::uiScale();
    _bg = addStaticImageMXY(qz::common::GameUIAtlases::inst().atlas_icon, "head_5", 0, 0, u, u);
    if (auto plate = addStaticImageMXY(_atlas, "cailiao_bg", 3, 3, u, u)) plate->setTouchable(false);
    _icon = smallPicture(*this, _itemid, _poolid);
    _mask = addStaticImageMXY(_atlas, "cailiao_mask", 0, 0, u, u);
    const std::int32_t n = bagCount(_itemid);
    if (n > 0) {
        drawNumbg(n);
        setMaskVisible(false);
    }
}

// Parses the label back: after setCount(5) the text "5" gives 5.
std::int32_t EquipCaiLiaoCell::count() const
{
    return _numtf ? base::Value(_numtf->text()).toInt() : 0;
}

void EquipCaiLiaoCell::setCount(std::int32_t n)
{
    if (!_numtf) return;
    _numtf->setText(std::to_string(n));
    // The redraw makes a new label, so a copy of numLabel() taken earlier is no longer the one on
    // the cell.
    if (_numBgImage) drawNumbg(n);
}

// Undoes local counting, since setCount never touches the bag: with 8 pieces in the bag and 5 on
// the label, the label returns to 8.
void EquipCaiLiaoCell::recsetCount()
{
    setCount(bagCount(_itemid));
}

void EquipCaiLiaoCell::setMaskVisible(bool v)
{
    if (_mask && _mask->visible() != v) _mask->setVisible(v);
}

// Replaces background and label together. The new background is added on top of the existing
// children, so the old label would end up beneath it.
void EquipCaiLiaoCell::drawNumbg(std::int32_t n)
{
    const double u = Constants::uiScale();
    const std::string text = std::to_string(n);
    // Its right edge stays at 105: longer numbers grow to the left.
    const double width = std::max(31.0, 20.0 * double(text.size()));
    if (_numBgImage) _numBgImage->removeFromParent(true);
    _numBgImage.reset();
    if (const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon) {
        _numBgImage = qz::common::QZUtil::getScale3Image("bg_point", icons, 5, 10);
        _numBgImage->setTextureScale(u);
        _numBgImage->setWidth(width * u);
        _numBgImage->setHeight(30 * u);
        _numBgImage->setTouchable(false);
        addChild(_numBgImage);
    }
    if (_numBgImage) {
        // One digit is 31 wide and starts at 74, three digits are 60 wide and start at 45; both
        // end at 105.
        _numBgImage->setX((105 - width) * u);
        _numBgImage->setY(5 * u);
    }
    drop(_numtf);
    _numtf = badgeLabel(width * u, 30 * u, text);
    _numtf->setX((105 - width) * u);
    _numtf->setY(5 * u);
    addChild(_numtf);
    // Comes last so that the flattened cell includes the new background and label.
    flatten();
}

// The frame and the small picture sit in inherited fields and are not touched here.
void EquipCaiLiaoCell::dispose()
{
    components::cellPictures::release(_mask);
    drop(_numtf);
    if (_numBgImage) _numBgImage->removeFromParent(true);
    _numBgImage.reset();
    QZCell::dispose();
}

} // namespace qz::ui::displays::equip::jinglian
