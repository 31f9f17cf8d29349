/*
 * Works out a row's buttons from plain values, with no drawing and no state of its own.
 * memberStrip takes the first line of kRules that fits, which yields a bit mask of actions, and
 * then walks kTakeOrder to turn the mask into buttons with slots.
 */
#include "qz/ui/displays/family/FamilyMemberStrip.h"

namespace qz::ui::displays::family {

namespace {

using Action = FamilyMemberAction;

// Must stay different from every real post, because matches treats it as a wildcard.
constexpr std::int32_t ANY = -1;

// One line of the table: the row's kind, the viewer's and the member's post, the actions.
struct Rule {
    bool own;
    std::int32_t viewer; // ANY or the post
    std::int32_t member; // ANY or the post
    std::uint8_t actions;
};

constexpr std::uint8_t bit(Action a)
{
    // The enum position is the bit: Message (2) gives 4 and LineUp (3) gives 8, so kMessageLineUp
    // is 12. A uint8_t has room for eight actions.
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(a));
}

constexpr std::uint8_t kMessageLineUp = bit(Action::Message) | bit(Action::LineUp);

// Read top down; the first rule that matches gives the actions.
constexpr Rule kRules[] = {
    {true, ANY, 1, bit(Action::Disband)},
    {true, ANY, ANY, bit(Action::Leave)},
    {false, 1, 0, kMessageLineUp | bit(Action::Expel)},
    {false, 1, 2, kMessageLineUp | bit(Action::Appoint) | bit(Action::HandOver) | bit(Action::Expel)},
    {false, 1, ANY, kMessageLineUp | bit(Action::Appoint) | bit(Action::Expel)},
    {false, 2, 0, kMessageLineUp | bit(Action::Expel)},
    {false, 2, ANY, kMessageLineUp | bit(Action::Appoint) | bit(Action::Expel)},
    {false, ANY, ANY, kMessageLineUp},
};

// An action left out here is never shown, even when a rule sets its bit.
constexpr Action kTakeOrder[] = {Action::Disband, Action::Leave,    Action::Message, Action::LineUp,
                                 Action::Appoint, Action::HandOver, Action::Expel};

bool matches(std::int32_t want, std::int32_t post)
{
    return want == ANY || want == post;
}

} // namespace

bool FamilyMemberStrip::shows(FamilyMemberAction action) const
{
    for (const auto& button : *this) {
        if (button.action == action) return true;
    }
    return false;
}

bool ownRow(std::int32_t memberServerId, std::int32_t memberPlayerId, std::int32_t viewerServerId,
            std::int32_t viewerPlayerId)
{
    return memberServerId == viewerServerId && memberPlayerId == viewerPlayerId;
}

FamilyMemberStrip memberStrip(bool own, std::int32_t viewerPost, std::int32_t memberPost)
{
    std::uint8_t actions = 0;
    // Order decides, so narrow rules must stand above the ANY rules. Viewer 1 on another's row
    // with post 2 stops at the fourth rule: 4 + 8 + 16 + 32 + 64 = 124, five buttons in slots 0 to
    // 4.
    for (const Rule& rule : kRules) {
        if (rule.own == own && matches(rule.viewer, viewerPost) && matches(rule.member, memberPost)) {
            actions = rule.actions;
            break;
        }
    }
    FamilyMemberStrip strip;
    for (const Action action : kTakeOrder) {
        if (!(actions & bit(action))) continue;
        const auto k = static_cast<std::int32_t>(strip.count);
        strip.buttons[strip.count++] = {action, k < FamilyMemberStrip::SLOTS ? k : FamilyMemberStrip::SLOTS - 1};
    }
    return strip;
}

} // namespace qz::ui::displays::family
