/*
 * Turns the teams of a fight report into columns of cards and carries these from creation to
 * release. addRoundColumn appends one entry to each of three lists, so one index names the same
 * round in all of them. layColumn takes one finished column, places it and starts its slide, and
 * releaseCards later empties the lists together.
 */
#include "qz/ui/displays/fight/FightColumns.h"

#include "engine/display/Sprite.h"
#include "qz/common/Constants.h"
#include "qz/common/image/RIPicture.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/effects/EffectFactory.h"

namespace qz::ui::displays::fight {

base::Value introEffectKeys()
{
    using Effects = qz::skills::effects::EffectFactory;
    auto entry = [](std::int32_t key, base::Value data) {
        return base::Value::object({{"effectKey", key}, {"data", std::move(data)}});
    };
    // The order is a contract with the pages, which start effects by position: 0 is the fight
    // start and r + 1 the start of round r.
    return base::Value::array({entry(Effects::KEY_FightStart, nullptr), entry(Effects::KEY_RoundStart, 0),
                               entry(Effects::KEY_RoundStart, 1), entry(Effects::KEY_RoundStart, 2)});
}

std::shared_ptr<FightRoleEntry> roleEntryOf(const std::shared_ptr<qz::net::data::fight::FightMember>& member,
                                            std::int32_t poolid)
{
    if (!member) return nullptr;
    auto entry = std::make_shared<FightRoleEntry>();
    entry->name = member->name.value_or("");
    entry->hp = member->hp;
    entry->curhp = member->hp;
    entry->head = qz::common::image::RIFaceIcon::create(member->face, poolid);
    return entry;
}

void addRoundColumn(const qz::net::data::fight::FightTeam& team1, const qz::net::data::fight::FightTeam& team2,
                    const FightRoleCell::AtlasPtr& atlas, std::int32_t poolid, bool morale, bool hideRightHp,
                    CardColumns& cells, IconColumns& left, IconColumns& right)
{
    std::vector<std::shared_ptr<FightRoleCell>> cards;
    IconColumns::value_type lefts, rights;
    // Runs to the longer team: 3 members against 5 give 5 cards, the last two without a left
    // fighter. A null member keeps its row but adds no icon.
    for (std::size_t j = 0; j < team1.members.size() || j < team2.members.size(); ++j) {
        auto card = base::make<FightRoleCell>(atlas, true);
        auto data = std::make_shared<FightRoleData>();
        if (morale) {
            data->qishi1 = team1.qishi;
            data->qishi2 = team2.qishi;
        }
        if (j < team1.members.size()) {
            data->role1 = roleEntryOf(team1.members[j], poolid);
            if (data->role1) lefts.push_back(data->role1->head);
        }
        if (j < team2.members.size()) {
            data->role2 = roleEntryOf(team2.members[j], poolid);
            if (data->role2) {
                data->role2->hpHidden = hideRightHp;
                rights.push_back(data->role2->head);
            }
        }
        card->setData(std::move(data));
        cards.push_back(std::move(card));
    }
    // Pushed even when empty, so that a round without members still holds its index in all three
    // lists.
    cells.push_back(std::move(cards));
    left.push_back(std::move(lefts));
    right.push_back(std::move(rights));
}

std::int32_t layColumn(engine::display::Sprite& panel, const std::vector<std::shared_ptr<FightRoleCell>>& cards,
                       const FightRoleCell::MoveEnd& onEnd)
{
    const double s = qz::common::Constants::uiScale();
    const auto n = std::int32_t(cards.size());
    // Takes a card as 110 × s high. With s = 1, five cards and a stage 768 high, total is 8 + 550
    // = 558 and top is 210 >> 1 = 105.
    const double total = (n - 1) * 2 * s + 110 * s * n;
    const std::int32_t top = std::int32_t(qz::common::Constants::StageHeight - total) >> 1;
    for (std::int32_t i = 0; i < n; ++i) {
        const auto& card = cards[std::size_t(i)];
        card->setY(top + (card->height() + 2 * s) * i);
        card->startMoveAni(100 * i, i, onEnd);
        panel.addChild(card);
    }
    return top;
}

void releaseCards(CardColumns& cells, IconColumns& left, IconColumns& right)
{
    // Cards go first, as they take along the icons still on them; the second pass then meets those
    // with another parent.
    for (const auto& cards : cells) {
        for (const auto& card : cards) {
            if (card && !card->disposed()) card->removeFromParent(true);
        }
    }
    for (auto* side : {&left, &right}) {
        for (const auto& icons : *side) {
            for (const auto& icon : icons) {
                if (icon && icon->parent()) icon->removeFromParent(true); // else its card disposed it
            }
        }
        side->clear();
    }
    cells.clear();
}

} // namespace qz::ui::displays::fight
