#pragma once
// One row of the arena ranking list ("PkPage"): an opponent (rank, name, level, points, up to three
// heads of the opponent's team and the button of the row's `type`: "attack" and "beatback"
// challenge, "show" shows the opponent's line-up, "lower" has none) or the player's own row ("me":
// the score, the points this rank earns and the refresh button).
//
// The button: a challenge opens the item window for more challenges when the stored arena panel
// has none left, else asks about buying more will when the player has none, else sends the fight
// (serverid, playerid) with the busy indicator, keeping the row's name as
// DataCenter::curSelectPlayerNamePk (the opponent the fight's result pop-up names); "me" asks for the points again; "show" asks the
// line-up manager for the opponent's team, or, for an opponent without a server (`serverid` 0),
// shows "该队伍无法查看阵容". A tap on an opponent's plate (with a server) opens the opponent's
// actions modally and stops the list's scrolling.
//
// Heads: portraits of the face ids for an opponent without a server, else hero heads of
// 10000000 + (face id mod 10000), golden where the row's `realmArr` marks them. Each record
// rebuilds the whole row, disposing what it showed; the same record again changes nothing.
#include "qz/ui/components/listRender/ArenaRowParts.h"

#include <string>

namespace qz::ui::components::listRender {

class PkListRender : public ArenaRow {
public:
    PkListRender();

    // The button's "triggered"; events of any other target are ignored.
    void onTrigger(engine::events::Event* event);

protected:
    void applyData() override;

private:
    // The plate's width; without a plate, the width it would have.
    double plateWidth() const;
    void makeButton(const PageAtlas& atlas, const std::string& type);
    void makeHeads();
};

} // namespace qz::ui::components::listRender
