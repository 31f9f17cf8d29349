#pragma once
// What the guild tables draw alike (the join page, the ranking and the guild information pop-up):
//
// - columnText: one cell text of the five-column table (FamilyDataManager::tableColumn), or of a
//   column given, 45 u high, "Verdana" at FontSize::NORMAL, centred, untouchable, shrunk to its
//   column rather than wrapped;
// - addTableHead: the pages' head, the title bar with its picture at 128 u, the column headers
//   (the five of the guild table, or those given) 65 u below it (bold), the clouds "left_yun" 75 u
//   below it at both edges (the right one mirrored) and the separator "line" centred with its
//   bottom on the clouds';
// - FamilyRowRender: the list rows' base, which keeps its row on a background `_cellbg` with its
//   texts `_infoArr`, ignores a null row, is the stage's width wide and as high as its background
//   (111 u without one).
#include "qz/ui/components/QzListRender.h"
#include "qz/ui/displays/family/FamilyDataManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObjectContainer;
class Image;
} // namespace engine::display
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::controls {
class ScrollContainer;
}
namespace qz::ui::components {
class QZButton;
class QZTitlePanel;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::family {

using FamilyAtlas = std::shared_ptr<engine::textures::TextureAtlas>;

// Disposes the part (taken off its parent) and clears the reference; nothing for null.
template <class T>
void disposeAndClear(std::shared_ptr<T>& part)
{
    if (part) part->removeFromParent(true);
    part.reset();
}

// The guild pages' back button "btn_backfamily_click" of the page's atlas, 20 u from the stage's
// right edge at `y`, added; the caller listens to it.
std::shared_ptr<components::QZButton> addBackButton(engine::display::DisplayObjectContainer& page,
                                                    const FamilyAtlas& atlas, double y);
// The pages' row list: the stage's width, from `top` down to 10 u above the page area's bottom,
// scrolling vertically only, added; the caller names its rows.
std::shared_ptr<components::QzList> addRowList(engine::display::DisplayObjectContainer& page, double top);

std::shared_ptr<engine::text::TextField> columnText(std::int32_t index, const std::string& text, std::uint32_t colour,
                                                    bool bold, double leaderExtra = 0);
// A column of another table at x, `width` cut to an integer (1 at least).
FamilyTableColumn columnAt(double x, double width);
// The same text in a column of another table (the member list's, the applications').
std::shared_ptr<engine::text::TextField> columnText(const FamilyTableColumn& column, const std::string& text,
                                                    std::uint32_t colour, bool bold);

// An untouchable picture of the atlas scaled by the interface scale.
std::shared_ptr<engine::display::Image> scaledImage(const FamilyAtlas& atlas, const char* name);
// An untouchable "Verdana" text field `width` x `height` (cut to integers, 1 at least).
std::shared_ptr<engine::text::TextField> plainText(double width, double height, std::int32_t size, std::uint32_t colour,
                                                   bool bold = false, const std::string& text = "");
// x of a part `width` wide centred on the stage: (StageWidth - width) shifted right by one bit.
double stageCentredX(double width);

// The parts of the rows that open a strip (the join page's, the member list's):
// - addRowClouds: the clouds "left_yun1" at the bottom corners of the row's background `bg` (the
//   right one mirrored), untouchable; none without the region;
// - addStripBackground: the strip "info_bg2" scaled, `shorter` less high, its top `overlap` above
//   the bottom of `bg`, centred on it;
// - iconButton: a button of the skins as they are and the icons scaled, sized, not added (the
//   strips' buttons, the appointment's).
struct FamilyRowClouds {
    std::shared_ptr<engine::display::Image> left;
    std::shared_ptr<engine::display::Image> right;
};
FamilyRowClouds addRowClouds(engine::display::DisplayObjectContainer& row, const FamilyAtlas& atlas,
                             const engine::display::Image& bg);
std::shared_ptr<engine::display::Image> addStripBackground(engine::display::DisplayObjectContainer& row,
                                                           const FamilyAtlas& atlas, const engine::display::Image& bg,
                                                           double shorter, double overlap);
std::shared_ptr<components::QZButton> iconButton(const FamilyAtlas& atlas, const char* upSkin, const char* downSkin,
                                                 const char* upIcon, const char* downIcon);

// The frames' OK-style button: the frame atlas's "btn_upSkin2" skins with the icon `icon` (and
// `downIcon` pressed, when given), scaled by the interface scale and sized, not added.
std::shared_ptr<components::QZButton> frameButton(const FamilyAtlas& frameAtlas, const char* icon,
                                                  const char* downIcon = nullptr);
// A scrolling column of rows at (x, y) of that size: a vertical layout with a gap of 2 u, the rows
// aligned left. Not added.
std::shared_ptr<kit::controls::ScrollContainer> rowColumn(double x, double y, double width, double height);
// The record pop-ups' event list: StageWidth - 30 u wide, `height` high, centred on the stage,
// scrolling vertically only, one black FamilyEventsInfoRender per event of `events` (an array of
// BangEvent; none for anything else). Not added; the caller places it.
std::shared_ptr<components::QzList> eventsLogList(double height, const base::Value& events);

struct FamilyTableHead {
    std::shared_ptr<components::QZTitlePanel> title;
    // The left cloud and the separator, to place what follows.
    std::shared_ptr<engine::display::Image> cloud;
    std::shared_ptr<engine::display::Image> line;
};
FamilyTableHead addTableHead(engine::display::DisplayObjectContainer& page, const FamilyAtlas& atlas,
                             const std::string& titlePicture, std::uint32_t headerColour, double leaderExtra);
// The same head over other column headers (bold, in `headerColour`).
struct FamilyHeader {
    const char* text;
    FamilyTableColumn column;
};
FamilyTableHead addTableHead(engine::display::DisplayObjectContainer& page, const FamilyAtlas& atlas,
                             const std::string& titlePicture, std::uint32_t headerColour,
                             const std::vector<FamilyHeader>& headers);

class FamilyRowRender : public components::QzListRender {
public:
    using QzListRender::QzListRender;

    using QzListRender::setData;
    void setData(const base::Value& value) override;

    double width() const override;
    double height() const override;
    void dispose() override;

    const std::shared_ptr<engine::display::Image>& cellbg() const { return _cellbg; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& infoArr() const { return _infoArr; }

protected:
    // Disposes the background and the texts.
    void removeParts();

    std::shared_ptr<engine::display::Image> _cellbg;
    std::vector<std::shared_ptr<engine::text::TextField>> _infoArr;
};

} // namespace qz::ui::displays::family
