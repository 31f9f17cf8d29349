/*
 * Draws an item id as a small stack of pictures, in two independent controls that do all their
 * work in the constructor. ItemIcon chooses a branch by kind and by a digit of the id, fills one
 * Layers record and hands it to the cell base in a single setData call; a hero soul skips that and
 * becomes a child head instead. ItemCell adds its pictures itself, from the bottom one to the top
 * one.
 */
#include "qz/ui/components/ItemIcon.h"

#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResAllItemBase.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/RoleHeadCell.h"

#include <string>

namespace qz::ui::components {

namespace {

using qz::common::Constants;
using qz::common::enums::ItemType;
using qz::common::image::ResAllItemBase;
using qz::common::image::RIItemSmallIcon;

// The table of an item by the second digit of its id.
const char* tableBySecondDigit(std::int32_t itemId)
{
    // The minus sign counts as a character: 25000001 gives '5' and so TeShu, while silver's -2
    // gives '2', hence null, and is left to the test by kind.
    const std::string digits = std::to_string(itemId);
    if (digits.size() < 2) return nullptr;
    switch (digits[1]) {
    case '5': return "TeShu";
    case '4': return "FuZhu";
    case '3': return "LiBao";
    default: return nullptr;
    }
}

} // namespace

ItemIcon::ItemIcon(std::int32_t itemId, std::int32_t poolId)
{
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    // Souls and equipment fragments are settled before the digit test, which would otherwise take
    // such an id whenever its second digit is 3, 4 or 5.
    if (kind == ItemType::Soul()) {
        auto head = base::make<RoleHeadCell>(ItemType::getSouldByFragment(itemId), poolId, true);
        head->setWidth(cellPictures::units(100));
        head->setHeight(cellPictures::units(100));
        addChild(head);
        return;
    }
    if (kind == ItemType::ZhuangBeiSuiPian()) return;
    auto layers = std::make_shared<Layers>();
    if (const char* table = tableBySecondDigit(itemId)) {
        // The digit alone does not prove that the item exists; without a record the constructor
        // leaves before setData and the cell stays empty.
        if (!ResAllItemBase::record(table, base::Value(itemId)).isObject()) return;
        layers->bg = std::string("head_bg");
        layers->front = std::string("icon_item");
        layers->icon = DisplayObjectPtr(RIItemSmallIcon::create(itemId, poolId));
    } else if (kind == ItemType::YinBi()) {
        layers->bg = std::string("head_5");
        layers->front = std::string("icon_item");
        layers->icon = DisplayObjectPtr(cellPictures::icon("yinbi_b", false));
    } else {
        return;
    }
    setData(layers);
}

double ItemIcon::width() const
{
    // The size is fixed, so a layout can rely on it before the picture has loaded: at scale 0.5
    // the icon is 52.5 wide.
    return 105 * scaleX();
}

double ItemIcon::height() const
{
    return 105 * scaleY();
}

QZCell::ImagePtr ItemIcon::addStaticImageMXY(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                             std::string_view name, double mx, double my, double scaleX, double scaleY)
{
    auto image = cellPictures::fromAtlas(atlas, name, true);
    if (!image) return nullptr;
    addChild(image);
    image->setMx(mx);
    image->setMy(my);
    image->setScaleX(scaleX);
    image->setScaleY(scaleY);
    return image;
}

ItemCell::ItemCell(std::int32_t itemId, std::int32_t poolId) : _itemId(itemId), _poolId(poolId)
{
    // During construction this virtual call runs ItemCell's own createItem, even when the object
    // is of a derived class.
    createItem();
}

void ItemCell::createItem()
{
    const double u = Constants::uiScale();
    const auto kind = ItemType::getItemTypeByItemid(_itemId);
    const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon;
    // One offset serves for both mx and my. A missing atlas or texture only skips that layer, and
    // the rest of the cell is still built.
    const auto place = [&](const std::string& name, double at) {
        if (!icons) return;
        if (auto image = addStaticImageMXY(icons, name, at, at, u, u)) addChild(image);
    };
    std::string frame = "head_5";
    if (kind == ItemType::ZhuangBei()) {
        const base::Value equip = ResAllItemBase::record(*kind, base::Value(_itemId));
        const std::string apt = equip.isObject() && equip.has("aptitude") ? equip.get("aptitude").toString() : "";
        // Aptitude "3" gives "head_3"; a missing record or any other value gives an empty name,
        // which skips the frame below.
        frame = apt == "1" || apt == "2" || apt == "3" || apt == "4" ? "head_" + apt : "";
    }
    if (!frame.empty()) place(frame, 0);
    place("icon_item", 2);
    // Added last so that it lies above the frame and the plate, at the same 2 unit inset as the
    // plate.
    auto picture = RIItemSmallIcon::create(_itemId, _poolId);
    picture->setScale(u);
    picture->setMx(2);
    picture->setMy(2);
    addChild(picture);
}

} // namespace qz::ui::components
