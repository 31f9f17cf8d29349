#pragma once
// What the ninja-way cell, rows and item pop-up share: their texts, the parts they drop, an item's
// attribute keys and their values at its level, and the two roads they open (the item's
// information, the level-up page).
#include "base/Callback.h"
#include "base/Point.h"
#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::layout {
class VerticalLayout;
}
namespace engine::display {
class DisplayObjectContainer;
}
namespace engine::events {
class Event;
}
namespace qz::common {
class RenDaoItem;
}
namespace qz::ui::components {
class QZIconLabel;
}

namespace qz::ui::displays::rendao {

class RenDaoCell;

// An untouchable, not bold "Verdana" text field of that size (cut to whole pixels).
std::shared_ptr<engine::text::TextField> itemText(double width, double height, const std::string& text,
                                                  std::int32_t size, std::uint32_t colour, const char* hAlign);
// The region's image of `atlas`, or, when there is no atlas (the shared icon atlas before the
// interface root has loaded it, an item without its atlas), the labelled stand-in of a region
// `atlasName` lacks, traced.
std::shared_ptr<engine::display::Image> regionImage(std::string_view name,
                                                    const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                    std::string_view atlasName, bool touchable = false);
// Removes and disposes a part, and forgets it.
template <class T>
void drop(std::shared_ptr<T>& part)
{
    if (part) part->removeFromParent(true);
    part.reset();
}

// What the owned-item and exchange rows begin with, added to `row` in this order: the plate
// "rendao_cell_bg" of the item's atlas (`atlasName` standing in without one), 192 u high; the
// item's cell at (25 u, 45 u) showing `count`, its touches to `onCellTouch`; the name 150 u to the
// cell's right; "品质：" below it and the grade icon of the shared icon atlas.
struct ItemRowHead {
    std::shared_ptr<engine::display::Image> bg;
    std::shared_ptr<RenDaoCell> cell;
    std::shared_ptr<engine::text::TextField> name;
    std::shared_ptr<engine::text::TextField> apt;
    std::shared_ptr<engine::display::Image> aptIcon;
};
ItemRowHead itemRowHead(engine::display::DisplayObjectContainer& row,
                        const std::shared_ptr<qz::common::RenDaoItem>& item, std::string_view atlasName,
                        std::int32_t count,
                        const base::Callback<void(engine::events::Event*, const base::Value&)>& onCellTouch);
// An untouchable attribute label: the icon of `key` (the shared icon atlas) and `text`, white.
std::shared_ptr<components::QZIconLabel> attributeLabel(double width, const std::string& key, const std::string& text);
// The sideways tap rule on a cell's touches: true when the touch ends with the id it began with and
// has not moved more than 10 pixels sideways (vertical movement does not count).
bool sidewaysTap(engine::events::Event* event, const engine::display::DisplayObject& row, std::int32_t& touchId,
                 std::optional<base::Point>& begin);
// The keys of attType, split at ";" ("" gives one empty key).
std::vector<std::string> attributeKeys(const std::string& attType);
// The value of attribute `index` at the item's level: base + (level - 1) × addAttribute for a
// one-attribute item, the index's entries of bases and addAttributes (0 when missing) otherwise.
std::int64_t attributeValue(const qz::common::RenDaoItem& item, std::size_t index);
// "+" and the value.
std::string attributeText(const qz::common::RenDaoItem& item, std::size_t index);
// The white icon key of the plain attack, defence, HP and chakra keys; any other key unchanged.
std::string whiteKey(const std::string& key);
// The column of the ninja way's lists: centred, 2 design units (numberDPITransPC) apart, shifted to
// `verticalAlign` ("top", "middle") when shorter than the list.
std::shared_ptr<kit::layout::VerticalLayout> listLayout(const char* verticalAlign);
// The value cut to its integer part, then halved by a shift (0 for a value that is no number).
double truncatedHalf(double value);
// Opens the item's information pop-up (type "", no extra), modal.
void openInfo(std::shared_ptr<qz::common::RenDaoItem> item);
// The level-up page "0504" for the item from the ninja way: enterType "0503", no feed chosen.
void openLevelUp(std::shared_ptr<qz::common::RenDaoItem> item, const char* enterType);

} // namespace qz::ui::displays::rendao
