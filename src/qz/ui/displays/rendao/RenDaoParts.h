#pragma once
// What the ninja-way cell, rows and item pop-up share: their texts, the parts they drop, an item's
// attribute keys and their values at its level, and the two roads they open (the item's
// information, the level-up page).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::layout {
class VerticalLayout;
}
namespace qz::common {
class RenDaoItem;
}

namespace qz::ui::displays::rendao {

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
