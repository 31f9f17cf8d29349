#pragma once
// Builders of small pieces that many screens draw the same way, and the three checks of the
// account forms. Statics only; every builder returns a new object that the caller owns and adds.
//
//   auto cost = QZCommonUI::getNumberImage(120, atlas, "num_");   // "num_1", "num_2", "num_0"
//   auto ok = QZCommonUI::getButton(atlas, "ok_up", "ok_down");    // skins scaled to the screen
//   auto gold = QZCommonUI::getYuanBaoCell();                      // frame, plate, picture
//   if (!QZCommonUI::validateMobile(phone)) ...
//
// Sizes follow Constants::uiScale(). Pictures come from the atlas given, or, for the item and
// currency cells, from the interface root's icon atlas ("head_5" frame, "icon_item" plate, then the
// picture at design units (2, 2)), GameUI::atlas_icon(); before the interface root has loaded it
// they refuse with ArgumentError.
//
// The checks read texts as the runtime's strings: lengths count UTF-16 code units (a character
// outside the basic plane counts two, a byte that is not UTF-8 one), and "letters", "digits" and
// "other characters" are the ASCII classes [A-Za-z], [0-9] and everything but [A-Za-z0-9_] (so a
// Chinese character is another character).
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::display {
class Sprite;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::controls {
class Radio;
}
namespace qz::ui::components {
class QZButton;
class QZKitControl;
} // namespace qz::ui::components

namespace qz::ui::common {

class QZCommonUI {
public:
    QZCommonUI() = delete;

    // `value` in decimal, one image of `atlas` per character (the minus sign too) named `prefix`
    // followed by the character, scaled to the screen, left to right 3 design units apart, from 0.
    // A character whose image the atlas lacks shows its stand-in (traced). The button and radio
    // builders take stand-ins alike, so nothing here answers null.
    static std::shared_ptr<engine::display::Sprite> getNumberImage(
        std::int32_t value, const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view prefix = "");
    // A button whose default skin is the image `upSkin`; the down skin, default icon and down icon
    // are the images named, each only when its name is not empty.
    static std::shared_ptr<components::QZButton> getButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                           std::string_view upSkin, std::string_view downSkin = "",
                                                           std::string_view upIcon = "",
                                                           std::string_view downIcon = "");
    // An item cell of the icon atlas: frame, plate and the picture `name`, scaled to the screen.
    static std::shared_ptr<components::QZKitControl> getItemCell(std::string_view name);
    // The currency cells: item cells of "yuanbao", "yuanbao_l", "yuanbao_b", "yuanbao_la", "yinbi",
    // "yinbi_s" and "yinbi_b".
    static std::shared_ptr<components::QZKitControl> getYuanBaoCell();
    static std::shared_ptr<components::QZKitControl> getYuanBaoCellLittle();
    static std::shared_ptr<components::QZKitControl> getYuanBaoCellBig();
    static std::shared_ptr<components::QZKitControl> getYuanBaoCellLarge();
    static std::shared_ptr<components::QZKitControl> getYinBiCell();
    static std::shared_ptr<components::QZKitControl> getYinBiCellSmall();
    static std::shared_ptr<components::QZKitControl> getYinBiCellBig();
    // A radio with the icons "radio_normal" and "radio_selected" of `atlas`, placed by hand, over an
    // invisible 200 x 64 touch area.
    static std::shared_ptr<kit::controls::Radio> getQZRadio(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas);

    // An optional 0, then 1, then 3, 5 or 8, then nine digits, and nothing else.
    static bool validateMobile(std::string_view text);
    // Whether the text holds an address somewhere (name@domain.top, the parts of word characters
    // joined by "-", "+" or "."). Texts of more than kMailMaxLength code units fail.
    static bool validateMail(std::string_view text);
    static constexpr std::int32_t kMailMaxLength = 254;
    // The password's strength, 0 to 95: its length (5, 10 or 25 for under 5, under 8, more), its
    // letters (10 of one case, 20 of both), digits (10 for one or two, 20 for more), other
    // characters (10 for one, 25 for more) and a bonus for letters with digits (2; 3 with other
    // characters, 5 with both cases too). 0 for an empty text.
    static std::uint32_t getPasswordCounter(std::string_view password);
};

} // namespace qz::ui::common
