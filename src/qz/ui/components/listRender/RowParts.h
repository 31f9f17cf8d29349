#pragma once
// What the rows of the game's lists share:
// - RecordRow, a row that ignores the record it already holds (the same object): a list that gives
//   a row its record again changes nothing, while an item update (null, then the item) refills it;
// - text fields made as the rows make them ("Verdana", size 12, black, then changed);
// - the data centre's managers and the player's level, and the page switch, through the game handle;
// - the piece behind a row record's `content`.
#include "base/Numbers.h"
#include "base/Value.h"
#include "engine/events/EventDispatcher.h"
#include "qz/ui/components/QzListRender.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::player {
class EquipData;
class RoleData;
} // namespace qz::net::data::player
namespace qz::game::dataCenter {
class DataCenter;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class EquipIcon;
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class RecordRow : public QzListRender {
public:
    using QzListRender::QzListRender;
    using QzListRender::setData;
    void setData(const base::Value& value) override;

protected:
    // Set by a row that refills with every record, also the one it holds.
    bool refillsSameRecord_ = false;
};

struct TextStyle {
    std::int32_t width;  // pixels
    std::int32_t height; // pixels
    double fontSize;
    std::string_view hAlign = "left";
    std::string_view vAlign = "top";
    std::uint32_t color = 0x5C442A;
    bool bold = false;
};
// An untouchable text field of the style.
std::shared_ptr<engine::text::TextField> rowText(const TextStyle& style, std::string_view text = "");

// The data centre of the game handle (null before it starts).
game::dataCenter::DataCenter* dataCenter();
// The player's level, 0 without a player record.
std::int32_t playerLevel();
// Switches the interface root to the page of the code.
void swapPage(const std::string& code);
// The record of type T behind a row record's `content`: the record itself when it holds one, else
// one read from the object (null for anything else).
template <class T>
std::shared_ptr<T> recordOf(const base::Value& content)
{
    if (auto held = content.template asObject<T>()) return held;
    if (!content.isObject()) return nullptr;
    auto record = base::make<T>();
    if (!record->fromObject(content)) return nullptr;
    return record;
}
std::shared_ptr<net::data::player::EquipData> equipOf(const base::Value& content);
std::shared_ptr<net::data::player::RoleData> roleOf(const base::Value& content);
// Whether `part` is `object` or lies inside it.
bool within(const void* part, const engine::display::DisplayObject* object);
// The text of a field of a record ("" when missing), and its number (0 when missing).
std::string field(const base::Value& record, const char* name);
double number(const base::Value& record, const char* name);
// A field as int(...) reads it (ECMAScript ToInt32: wraps, NaN and infinities give 0).
std::int32_t integer(const base::Value& record, const char* name);
std::int32_t toInt32(double value);
// The refine badge "dengjie_N" of a record's `jingLianLevel`, scaled 0.8 u, at (x, y); null for a
// level outside 1 to 10 or a missing texture.
std::shared_ptr<engine::display::Image> refineBadge(const base::Value& record, double x, double y);
// The grade shown for a piece: the record's `apt` less one for every five advance levels.
std::int64_t shownGrade(const base::Value& record);

// Parts of a page atlas that several rows build alike. A name the atlas lacks (or a null atlas)
// leaves that part out.
using PageAtlas = std::shared_ptr<engine::textures::TextureAtlas>;
// A button of the atlas's skins: up, down and, when named, disabled.
std::shared_ptr<QZButton> pageButton(const PageAtlas& atlas, std::string_view up, std::string_view down,
                                     std::string_view disabled = {});
// The bag rows' plate "qz_ui_disciple_bg": its height scaled by u, as wide as the stage less 10 u, at
// mx 10; null when missing.
std::shared_ptr<engine::display::Image> bagRowPlate(const PageAtlas& atlas);
// The selection rows' plate: "list_select" when selected, else "list_bg", scaled by the screen's
// ratios and centred on the stage, its touches going to the row's tap rule; added below the row's
// other parts. Null when missing.
std::shared_ptr<engine::display::Image> selectPlate(const PageAtlas& atlas, bool selected, QzListRender& row);
// The bag rows' fixed head, added to the row in this order: the plate (as bagRowPlate), the name
// (mx 160, my 10, size NORMAL, brown) and the wearer text beside it (from the plate's middle less
// 10 u, size LITTLE_SMALL, black).
struct BagRowHead {
    std::shared_ptr<engine::display::Image> plate;
    std::shared_ptr<engine::text::TextField> name;
    std::shared_ptr<engine::text::TextField> state;
};
BagRowHead addBagRowHead(QzListRender& row, const PageAtlas& atlas);
// Adds an action button of a bag row, centred on the plate (`plateHeight`) at `x` (NaN: 35 u left
// of the plate's right end, `plateWidth`), its "triggered" going to `trigger`.
void addActionButton(QzListRender& row, const std::shared_ptr<QZButton>& btn, double plateWidth, double plateHeight,
                     const engine::events::EventDispatcher::Listener& trigger, double x = base::NaN);
// A label 150 u wide in the brown of the rows, size LITTLE_SMALL, left aligned, in the bitmap font.
// Like the rows' texts it takes no touches: a tap on it reaches the row's plate under it.
std::shared_ptr<QZIconLabel> rowIconLabel(std::string_view font);

// The equipment rows' captions under the head's name, added in this order: the grade caption
// "label_quality" (5 u right of the name, 40 u below it), the strengthening level with its caption
// icon "label_level" (110 u right of the grade caption), the price caption "label_price" (60 u below
// the level) with the worth and its coin "gold" of "ICON" beside it (4 pixels higher), and the
// attribute line (25 u below the grade caption); none takes touches. Captions the atlas lacks are
// left out.
struct BagRowCaptions {
    std::shared_ptr<engine::display::Image> qualityLabel;
    std::shared_ptr<QZIconLabel> levelLabel;
    std::shared_ptr<engine::display::Image> priceLabel;
    std::shared_ptr<QZIconLabel> priceTxt;
    std::shared_ptr<QZIconLabel> attLabel;
};
BagRowCaptions addBagRowCaptions(QzListRender& row, const PageAtlas& atlas, const engine::text::TextField& name);
// What an equipment row makes anew for each record: the icon (mx 35, my 15, its touches to the
// row's tap rule), the grade icon "icon_apt_" + shown grade beside the grade caption, and the refine
// badge; each replaced one is disposed.
struct BagRowPieces {
    std::shared_ptr<EquipIcon> cell;
    std::shared_ptr<engine::display::Image> qualityIcon;
    std::shared_ptr<engine::display::Image> jinglianIcon;
};
// Fills the head, captions and pieces of an equipment row from its record: name, worth, level,
// the wearer ("已装备于" + name unless `teamMember` is -1) and the attribute (its kind's icon and
// integer part).
void showBagPiece(QzListRender& row, const BagRowHead& head, const BagRowCaptions& captions, BagRowPieces& pieces,
                  const base::Value& record);
// Opens the details of the piece behind a row record's `content`, modal: the gem screens' pop-up
// with the gem switch, else the equipment panel (type 1), both titled "装备信息"; the row's owner
// list stops scrolling, so the finger's release taps nothing.
void openPieceDetails(QzListRender& row, const base::Value& record);

} // namespace qz::ui::components::listRender
