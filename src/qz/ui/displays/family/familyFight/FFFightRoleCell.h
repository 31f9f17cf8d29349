#pragma once
// One card of the guild fight replay: team 1's fighter of one position on the left and team 2's on
// the right, each with portrait, name and HP, over "fight_cell_bg" across the stage. The fight
// page's card with the guild replay's rules:
//
//   auto card = base::make<FFFightRoleCell>(atlas, true, round->showBuff);  // "ui_fight"
//   card->setData(cardData);   // role1 / role2 as FightRoleEntry, null where nobody stands
//   card->startMoveAni(100 * k, k, FFFightRoleCell::MoveEnd(this, &Page::onCellMoveEnd));
//   card->addDamage(toTeam, damage, report->type);   // the third value is not read
//   card->remvoeDis();   // next round, same team 1: everything but the left portrait goes
//
// Slide: after the delay (a one-shot timeout on the loop clock) a 0.6 s "easeInOut" tween of
// `movePro` on the kit's juggler; the left portrait slides only when the card was made with
// `leftMove` (otherwise it stays where an earlier card put it), the right one always. A card made
// without sliding never calls back. A left fighter entering with no HP shows the defeated mark at
// once; damage never shows less than 0.
#include "qz/ui/displays/fight/FightRoleCell.h"

#include <cstdint>

namespace qz::ui::displays::family::familyFight {

using qz::ui::displays::fight::FightRoleData;
using qz::ui::displays::fight::FightRoleEntry;

class FFFightRoleCell : public qz::ui::displays::fight::FightRoleCell {
public:
    FFFightRoleCell(AtlasPtr atlas, bool tomove, bool leftMove);

    using FightRoleCell::setData;
    void setData(std::shared_ptr<FightRoleData> value);
    // The report type is not read here (no side hides its HP in a guild replay).
    void addDamage(std::int32_t team, std::int32_t damage, std::int32_t unused) override;
    // Removes the card's parts but its left portrait, which stays where it is.
    void remvoeDis();

    bool leftMove() const { return leftMoves_; }
};

} // namespace qz::ui::displays::family::familyFight
