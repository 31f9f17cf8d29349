#pragma once
// What the strip of a member row (FamilyMemberCell) offers, apart from drawing: which actions the
// viewer's post allows on the row's member, and the slot each one takes.
//
// The row is the viewer's own when both its `server_id` and its `player_id` are the viewer's
// (ownRow): a member of another server with the viewer's player id is another member.
//
// | row   | viewer | member                    | actions                                          |
// |-------|--------|---------------------------|--------------------------------------------------|
// | own   | any    | 1 (leader)                | disband                                          |
// | own   | any    | any other                 | leave                                            |
// | other | 1      | 0 (trainee)               | message, line-up, expel                          |
// | other | 1      | 2 (deputy)                | message, line-up, appoint, hand over, expel      |
// | other | 1      | any other                 | message, line-up, appoint, expel                 |
// | other | 2      | 0                         | message, line-up, expel                          |
// | other | 2      | any other (leader too)    | message, line-up, appoint, expel                 |
// | other | any    | any                       | message, line-up                                 |
//
// Slots: the five places of the strip from its right end leftwards (0 the message's place, then
// line-up, appoint, hand over, expel). The actions shown, in the order disband, leave, message,
// line-up, appoint, hand over, expel, take the slots 0, 1, 2, ... in turn (the fifth and later
// all slot 4), so they fill the strip from the message's place leftwards.
#include <array>
#include <cstddef>
#include <cstdint>

namespace qz::ui::displays::family {

enum class FamilyMemberAction : std::uint8_t { Disband, Leave, Message, LineUp, Appoint, HandOver, Expel };

struct FamilyStripButton {
    FamilyMemberAction action;
    std::int32_t slot;
};

// The actions shown on one row, in the order they take their slots.
struct FamilyMemberStrip {
    static constexpr std::int32_t SLOTS = 5;

    std::array<FamilyStripButton, 7> buttons{};
    std::size_t count = 0;

    const FamilyStripButton* begin() const { return buttons.data(); }
    const FamilyStripButton* end() const { return buttons.data() + count; }
    bool shows(FamilyMemberAction action) const;
};

bool ownRow(std::int32_t memberServerId, std::int32_t memberPlayerId, std::int32_t viewerServerId,
            std::int32_t viewerPlayerId);

// The strip of a row (own or not) for the viewer's post and the member's.
FamilyMemberStrip memberStrip(bool own, std::int32_t viewerPost, std::int32_t memberPost);

} // namespace qz::ui::displays::family
