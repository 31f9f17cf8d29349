#pragma once
// One row of the arena ranking list ("PkPage"): an opponent (rank, name, level, points, up to three
// heads of the opponent's team and the button of the row's `type`: "attack" and "beatback"
// challenge, "show" shows the opponent's line-up, "lower" has none) or the player's own row ("me":
// the score, the points this rank earns and the refresh button).
//
// The button: a challenge opens the item window for more challenges when the stored arena panel
// has none left, else asks about buying more will when the player has none, else sends the fight
// (serverid, playerid) with the busy indicator; "me" asks for the points again; "show" asks the
// line-up manager for the opponent's team, or, for an opponent without a server (`serverid` 0),
// shows "该队伍无法查看阵容". A tap on an opponent's plate (with a server) opens the opponent's
// actions modally and stops the list's scrolling.
//
// Heads: portraits of the face ids for an opponent without a server, else hero heads of
// 10000000 + (face id mod 10000), golden where the row's `realmArr` marks them. Each record
// rebuilds the whole row, disposing what it showed; the same record again changes nothing.
#include "qz/ui/components/listRender/RowParts.h"

#include <memory>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class PkListRender : public RecordRow {
public:
    PkListRender();

    double height() const override;
    // The button's "triggered"; events of any other target are ignored.
    void onTrigger(engine::events::Event* event);
    void dispose() override;

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& name() const { return _name; }
    const std::shared_ptr<QZIconLabel>& level() const { return _level; }
    const std::shared_ptr<engine::text::TextField>& rank() const { return _rank; }
    const std::shared_ptr<engine::text::TextField>& exp() const { return _exp; }
    const std::shared_ptr<QZButton>& btn() const { return _btn; }
    const std::vector<std::shared_ptr<engine::display::DisplayObject>>& cells() const { return _cells; }
    // The own row's score and points lines (null on opponent rows).
    const std::shared_ptr<engine::text::TextField>& scoreLine() const { return _scoreLine; }
    const std::shared_ptr<engine::text::TextField>& pointsLine() const { return _pointsLine; }

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    bool isOwnRow() const;
    // The plate's width; without a plate, the width it would have.
    double plateWidth() const;
    void clear();
    void makeButton(const PageAtlas& atlas, const std::string& type);
    void makeHeads();

    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _name;
    std::shared_ptr<QZIconLabel> _level;
    std::shared_ptr<engine::text::TextField> _rank;
    std::shared_ptr<engine::text::TextField> _exp;
    std::shared_ptr<QZButton> _btn;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _cells;
    std::shared_ptr<engine::text::TextField> _scoreLine;
    std::shared_ptr<engine::text::TextField> _pointsLine;
};

} // namespace qz::ui::components::listRender
