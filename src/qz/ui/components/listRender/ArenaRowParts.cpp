/*
 * Holds the building steps and the shared behaviour of ranking rows. The free functions create
 * parts, add them to the row they are given and hand them back for the caller to keep; ArenaRow
 * stores such parts, answers taps on the plate and drops everything before a rebuild. Whether a
 * row is the player's own is read from its record each time, so it follows the data.
 */
#include "qz/ui/components/listRender/ArenaRowParts.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

std::shared_ptr<engine::display::Image> arenaPlate(QzListRender& row, const PageAtlas& atlas, bool own)
{
    auto bg = cellPictures::fromAtlas(atlas, own ? "qz_ui_list_pk_me" : "qz_ui_list_pk_other", !own);
    if (!bg) return nullptr;
    if (!own)
        bg->addEventListener(engine::events::TouchEvent::TOUCH,
                             engine::events::EventDispatcher::Listener(&row, &QzListRender::touchEventHandle));
    const double u = Constants::uiScale();
    const double stageWidth = Constants::StageWidth;
    bg->setScale(u);
    // Set after the scale, which would otherwise replace it. With a stage of 640 and u at 1 the
    // plate is 620 wide and starts at x 10.
    bg->setWidth(stageWidth - 20 * u);
    bg->setX(std::floor((stageWidth - bg->width()) / 2));
    row.addChild(bg);
    return bg;
}

ArenaRank arenaRankAndPoints(QzListRender& row, const base::Value& record, double x, double rowHeight)
{
    const double u = Constants::uiScale();
    ArenaRank out;
    out.rank = rowText(
        {std::int32_t(200 * u), std::int32_t(rowHeight), double(FontSize::H2()), "left", "center", 0xFFFFFF, true},
        field(record, "rank"));
    out.rank->setFontName(fonts::FontManager::commonFont()->name());
    out.rank->setX(x);
    out.rank->setY((rowHeight - out.rank->height()) / 2);
    row.addChild(out.rank);

    out.exp = rowText({std::int32_t(100 * u), std::int32_t(40 * u), double(FontSize::NORMAL()), "left", "top", 0},
                      "+" + field(record, "exp"));
    out.exp->setX(x);
    // Measured up from the row's bottom: with a row height of 150, u at 1 and a field 40 high, y
    // is 90.
    out.exp->setY(rowHeight - out.exp->height() - 20 * u);
    row.addChild(out.exp);
    return out;
}

void flattenWithCells(QzListRender& row, const std::vector<std::shared_ptr<engine::display::DisplayObject>>& cells)
{
    row.flatten();
    for (const auto& cell : cells) {
        // Cells that are null or no sprite are passed over by the cast.
        if (auto* sprite = dynamic_cast<engine::display::Sprite*>(cell.get())) sprite->flatten();
    }
}

ArenaRow::ArenaRow(bool ownArena) : RecordRow(false), ownArena_(ownArena) {}

bool ArenaRow::isOwnRow() const
{
    return field(_data, "type") == "me";
}

double ArenaRow::height() const
{
    // Before the plate is built, or when the atlas lacks it, the row still needs a height for its
    // place in the list, hence the fixed figures below.
    if (_bg) return _bg->height();
    return scaleY() * (isOwnRow() ? 165 : 150);
}

void ArenaRow::onTouch(engine::events::TouchEvent* event)
{
    // Only touches handled on the plate count; those from other parts of the row, or arriving
    // after clear, end here.
    if (!event || !_bg || event->currentTarget() != _bg.get()) return;
    // There are no actions to offer on oneself or on an opponent whose server id is 0.
    if (isOwnRow() || number(_data, "serverid") == 0) return;
    data::Screens::popUp("FriendInviteView", base::Value::array({_data, ownArena_}));
    // Keeps the list from scrolling on under the pop-up; a row may have no list.
    if (const auto list = ownerList()) list->stopScrolling();
}

void ArenaRow::clear()
{
    // The getters return these members, so they are emptied along with the children and never hand
    // out a disposed part.
    _bg = nullptr;
    _name = nullptr;
    _level = nullptr;
    _rank = nullptr;
    _exp = nullptr;
    _btn = nullptr;
    _cells.clear();
    _scoreLine = nullptr;
    _pointsLine = nullptr;
    removeChildren(0, -1, true);
}

void ArenaRow::dispose()
{
    // Runs before the base's dispose, and being virtual it also reaches a subclass's own clearing.
    clear();
    RecordRow::dispose();
}

} // namespace qz::ui::components::listRender
