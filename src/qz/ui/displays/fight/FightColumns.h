#pragma once
// What the fight page and the prologue fight page share about their fighter cards: the four intro
// effects' keys, a member's card entry, a round's column laid out and flown in, and the release of
// every card and face icon of a fight.
#include "qz/ui/displays/fight/FightRoleCell.h"

#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::display {
class DisplayObject;
class Sprite;
} // namespace engine::display
namespace qz::net::data::fight {
class FightMember;
class FightTeam;
} // namespace qz::net::data::fight

namespace qz::ui::displays::fight {

using CardColumns = std::vector<std::vector<std::shared_ptr<FightRoleCell>>>;
using IconColumns = std::vector<std::vector<std::shared_ptr<engine::display::DisplayObject>>>;

// The effect set's entries: the fight start, then the round starts of rounds 0, 1 and 2.
base::Value introEffectKeys();
// A member's card entry (its HP full, its face icon of the pool); null for no member.
std::shared_ptr<FightRoleEntry> roleEntryOf(const std::shared_ptr<qz::net::data::fight::FightMember>& member,
                                            std::int32_t poolid);
// Appends a round's column: a card per row while either team has a member there (the left fighter
// team 1's, the right one team 2's), with the teams' morale when `morale`, the right HP hidden when
// `hideRightHp`; the face icons go to `left` and `right` in member order.
void addRoundColumn(const qz::net::data::fight::FightTeam& team1, const qz::net::data::fight::FightTeam& team2,
                    const FightRoleCell::AtlasPtr& atlas, std::int32_t poolid, bool morale, bool hideRightHp,
                    CardColumns& cells, IconColumns& left, IconColumns& right);
// Lays the column's cards on `panel`, 2 × uiScale apart and centred on the stage, and flies them in
// 100 ms apart; gives the column's top.
std::int32_t layColumn(engine::display::Sprite& panel, const std::vector<std::shared_ptr<FightRoleCell>>& cards,
                       const FightRoleCell::MoveEnd& onEnd);
// Disposes every card and every face icon still standing, and empties the three lists.
void releaseCards(CardColumns& cells, IconColumns& left, IconColumns& right);

} // namespace qz::ui::displays::fight
