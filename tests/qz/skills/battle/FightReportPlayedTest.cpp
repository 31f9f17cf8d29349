// The fight report as played: what the round player queues for each thing a round record holds,
// and how it configures it (names, kinds, sides, cells, target slots, records written).
#include "base/Class.h"
#include "base/Json.h"
#include "qz/common/QZGameSetting.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleOneRound.h"
#include "qz/skills/battle/SkillPlaceholders.h"
#include "qz/skills/fullScreenSkills/SkillFullScreenGroup.h"
#include "qz/skills/multiSmart/SkillMultiBuff.h"
#include "qz/skills/smartSkills/SkillSmartGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace ui_test {
namespace {

using qz::net::data::fight::FightBuff;
using qz::net::data::fight::FightReportRound;
using qz::skills::base::SkillBase;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleOneRound;
using qz::skills::battle::PlaceholderGroup;
using qz::skills::battle::SkillPlaceholder;
using qz::skills::fullScreenSkills::SkillFullScreenGroup;
using qz::skills::multiSmart::SkillMultiBuff;
using qz::skills::smartSkills::SkillSmartGroup;

// Two teams of five members, faces 1001-1005 and 2001-2005, unless the test's JSON says otherwise.
const std::string kTeams = R"("team1": {"members": [{"face": 1001}, {"face": 1002}, {"face": 1003}, {"face": 1004},
    {"face": 1005}]}, "team2": {"members": [{"face": 2001}, {"face": 2002}, {"face": 2003}, {"face": 2004},
    {"face": 2005}]})";

// Builds round records from short JSON texts, hands them to BattleOneRound and inspects the
// animations it has queued. The queue is filled while the round is being constructed, so most
// tests read it without starting anything; only the test of missing cells calls start. A test
// usually goes from actions or record through play to names, which turns the queue into comparable
// strings, and then looks at single entries. All rounds of a test share the fixture's layer and
// its grid of cells, and since each cell is a sprite of its own, comparing pointers tells exactly
// which team, round and position was chosen.
class FightReportPlayedTest : public SkillFixture {
protected:
    // Gives both sides two rounds of five cells each. Only rounds 0 and 1 exist, which the test
    // with round number 5 relies on. The base SetUp runs first.
    void SetUp() override
    {
        SkillFixture::SetUp();
        for (auto& side : cells) {
            side.resize(2);
            for (auto& round : side) {
                for (int pos = 0; pos < 5; ++pos) round.push_back(base::make<engine::display::Sprite>());
            }
        }
    }

    // Takes the fields without their outer braces, so an empty text stands for the empty object.
    // It uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value; a record that failed to parse is therefore still returned.
    std::shared_ptr<FightReportRound> record(const std::string& fields)
    {
        auto round = base::make<FightReportRound>();
        EXPECT_TRUE(round->fromObject(base::Json::parse("{" + fields + "}"))) << fields;
        return round;
    }
    // The round works on the very record passed in, not on a copy, so a test can look there for
    // what the round wrote. The number picks the row of cells and also decides whether passive
    // buffs are considered.
    std::shared_ptr<BattleOneRound> play(const std::shared_ptr<FightReportRound>& round, std::int32_t number = 0)
    {
        return base::make<BattleOneRound>(number, round, BattleOneRound::OverFunction(), layer, cells, nullptr);
    }
    // Takes one or more actions separated by commas. The joining text starts with a comma because
    // kTeams ends without one.
    std::shared_ptr<BattleOneRound> actions(const std::string& fight, std::int32_t number = 0)
    {
        return play(record(kTeams + R"(, "fight": [)" + fight + "]"), number);
    }
    // The name each queued animation stands for ("SkillSmartGroup(21010021)" for a wrapper).
    static std::vector<std::string> names(const BattleOneRound& round)
    {
        std::vector<std::string> out;
        for (const auto& skill : round.queue()) {
            // A PlaceholderGroup is looked for before a SkillPlaceholder, so an animation that
            // passes both casts keeps its skill id in the name.
            if (const auto* group = dynamic_cast<const PlaceholderGroup*>(skill.get())) {
                out.push_back(group->placeholderName() + "(" + std::to_string(group->skillId()) + ")");
            } else if (const auto* placeholder = dynamic_cast<const SkillPlaceholder*>(skill.get())) {
                out.push_back(placeholder->placeholderName());
            } else if (const auto* smart = dynamic_cast<const SkillSmartGroup*>(skill.get())) {
                out.push_back("SkillSmartGroup(" + std::to_string(smart->skillId()) + ")");
            } else if (const auto* full = dynamic_cast<const SkillFullScreenGroup*>(skill.get())) {
                out.push_back("SkillFullScreenGroup(" + std::to_string(full->skillId()) + ")");
            } else {
                // typeid applied to a reference to a polymorphic type gives the class of the
                // actual object, so this names the derived animation and not SkillBase.
                const qz::skills::base::SkillBase& played = *skill;
                out.push_back(base::classNameOf(typeid(played)));
            }
        }
        return out;
    }
    // Team 1 is side 0 and any other number is side 1. Round and position count from 0 and are not
    // checked, so they must lie inside what SetUp made.
    const std::shared_ptr<engine::display::DisplayObject>& cell(int team, int round, int pos) const
    {
        return cells[team == 1 ? 0 : 1][std::size_t(round)][std::size_t(pos)];
    }

    // Indexed by side, then round, then position.
    BattleOneRound::Cells cells{2};
};

// Passives are taken in turns: the first of each member, then the second of each, with team 1
// finished before team 2 begins. It takes both the setting and round number 0 to get them.
TEST_F(FightReportPlayedTest, PassiveBuffsRoundRobinOnlyOnRoundZeroWithTheSetting)
{
    const std::string teams = R"("team1": {"members": [{"face": 1001, "passiveSkills": [21030001, 21030002]},
        {"face": 1002, "passiveSkills": [21030003]}, {"face": 1003, "passiveSkills": []}]},
        "team2": {"members": [{"face": 2001, "passiveSkills": [21040001, 12345, 21010021]}]})";
    // Member 0 gives 21030001, member 1 gives 21030003, then member 0 is asked again for 21030002.
    // Team 2 adds 21040001, and its other two ids yield nothing.
    const std::vector<std::string> both{"SkillRuVathIlvArro", "SkillLumBrae", "SkillYongHengHestVor", "SkillDDYZ"};
    // getInstance hands out one shared object, so the switch is set explicitly before each part
    // that depends on it.
    auto& setting = qz::common::QZGameSetting::getInstance();

    setting.set_clickBuffOpen(true);
    const auto first = play(record(teams));
    EXPECT_EQ(names(*first), both);
    // The second entry belongs to the second member, which shows the turn-taking: going member by
    // member would put 21030002 of the first member here.
    EXPECT_EQ(first->queue()[1]->targetRole(), cell(1, 0, 1));
    EXPECT_EQ(first->queue()[1]->faceRole(), 1002);
    EXPECT_EQ(first->queue()[3]->targetRole(), cell(2, 0, 0));
    for (const auto& skill : first->queue()) {
        EXPECT_EQ(skill->index(), 0);
        EXPECT_EQ(skill->attactType(), 0);
        EXPECT_EQ(skill->direction(), 0);
        EXPECT_EQ(skill->container(), layer);
    }
    // The unknown id and the passive that is no buff queue nothing, traced once each per set.
    EXPECT_EQ(tracesWith("12345"), 1);
    EXPECT_EQ(tracesWith("21010021"), 1);
    play(record(teams));
    // The counts add up over the whole test, so this is one more trace and not two from one
    // battle.
    EXPECT_EQ(tracesWith("12345"), 2); // a second battle traces again
    // Passing the same Traced object to both rounds makes them share what has already been
    // reported: the count goes from 2 to 3, not to 4.
    const auto traced = std::make_shared<BattleOneRound::Traced>();
    base::make<BattleOneRound>(0, record(teams), BattleOneRound::OverFunction(), layer, cells, nullptr, traced);
    base::make<BattleOneRound>(0, record(teams), BattleOneRound::OverFunction(), layer, cells, nullptr, traced);
    EXPECT_EQ(tracesWith("12345"), 3); // once for both rounds of one battle

    // The setting is still on here, so it is the round number alone that keeps the queue empty;
    // the check after it turns this round, with number 0 and the setting off.
    EXPECT_TRUE(names(*play(record(teams), 1)).empty());
    setting.set_clickBuffOpen(false);
    EXPECT_TRUE(names(*play(record(teams))).empty());
}

// The record also holds an ordinary action with a target, which by itself would queue an attack.
// With isSpecial set, the showdown is the only entry.
TEST_F(FightReportPlayedTest, AShowdownAlone)
{
    const auto round = play(record(kTeams + R"(, "isSpecial": true, "fight": [{"fromTeam": 1, "skill": 0,
        "toTeam": 2, "toList": [{"pos": 0, "damage": 10}]}])"));
    EXPECT_EQ(names(*round), std::vector<std::string>{"SkillBiPing"});
    EXPECT_EQ(round->queue()[0]->container(), layer);
}

// The second action carries a target to revive, a buff and a rebound besides its removed buff, yet
// only the removal is queued.
TEST_F(FightReportPlayedTest, ARemovalAlone)
{
    const auto round = actions(R"({}, {"fromTeam": 2, "fromPos": 3, "skill": 0, "toTeam": 1,
        "toList": [{"pos": 0, "damage": 10, "relife": 1}], "buffList": [{"pos": 0, "buffType": 2}],
        "Rebound": {"pos": 0, "damage": 5}, "removedBuff": [{"pos": 3, "buffType": 1}]})");
    ASSERT_EQ(names(*round), std::vector<std::string>{"SkillRemoveBuff"});
    const auto& removal = round->queue()[0];
    // The empty action before it queues nothing but still counts, so the index is the action's
    // place in the fight list and not its place in the queue.
    EXPECT_EQ(removal->index(), 1);
    EXPECT_EQ(removal->attactType(), SkillBase::REMOVE);
    EXPECT_EQ(removal->direction(), SkillDirection::RIGHT);
    EXPECT_EQ(removal->targetRole(), nullptr);
    // The damage record is one the round made for the removal: its damage is 0 although the
    // action's target has 10 and its rebound 5.
    ASSERT_TRUE(removal->info());
    EXPECT_EQ(removal->info()->team, 2);
    EXPECT_EQ(removal->info()->pos, 3);
    EXPECT_EQ(removal->info()->damage, 0);
    ASSERT_EQ(removal->removeEffects().size(), 1u);
}

// A group skill gets five slots, one for each position of the target team, and a target is placed
// by its pos and not by its order in the list.
TEST_F(FightReportPlayedTest, AGroupSkillFillsTheSlotsOfItsTargets)
{
    const auto round = actions(R"({"fromTeam": 1, "fromPos": 1, "skill": 21020003, "toTeam": 2, "effect": 1,
        "toList": [{"pos": 0, "damage": 100, "effect": 1}, {"pos": 2, "damage": 200, "buffType": 1},
        {"pos": 4, "damage": 300, "effect": 3}]})");
    ASSERT_EQ(names(*round), std::vector<std::string>{"SkillFullScreenGroup(21020003)"});
    const auto& group = round->queue()[0];
    // Positions 0, 2 and 4 are hit, so faces 2001, 2003 and 2005 land in slots 0, 2 and 4, while
    // the slots between them stay 0. The damages line up with them.
    EXPECT_EQ(group->faceEnemys(), (std::vector<std::int32_t>{2001, 0, 2003, 0, 2005}));
    EXPECT_EQ(group->damageEnemys(), (std::vector<std::int32_t>{100, 0, 200, 0, 300}));
    EXPECT_EQ(group->targetRole(), cell(1, 0, 1));
    EXPECT_EQ(group->faceRole(), 1002);
    EXPECT_EQ(group->direction(), SkillDirection::LEFT);
    // Only the target with a buffType is passed on; an effect value alone, as on the other two
    // targets, does not count as a buff.
    ASSERT_EQ(group->telantEffects().size(), 1u);
    EXPECT_EQ(group->telantEffects()[0].asObject<FightBuff>()->pos, 2);
    EXPECT_EQ(group->telantEffects()[0].asObject<FightBuff>()->buffType, 1);
}

// Of three targets only the first supplies face, damage, effect and buff. The lists therefore hold
// one element, unlike the five slots of a group skill.
TEST_F(FightReportPlayedTest, ASingleTargetSkillShowsItsFirstTargetAtTheAttackersPosition)
{
    const auto round = actions(R"({"fromTeam": 2, "fromPos": 3, "skill": 21010021, "toTeam": 1,
        "toList": [{"pos": 1, "damage": 70, "effect": 2, "buffType": 2}, {"pos": 2, "damage": 80},
        {"pos": 4, "damage": 90}]})");
    ASSERT_EQ(names(*round), std::vector<std::string>{"SkillSmartGroup(21010021)"});
    const auto& smart = round->queue()[0];
    EXPECT_EQ(smart->direction(), SkillDirection::RIGHT);
    EXPECT_EQ(smart->targetRole(), cell(2, 0, 3));
    // The enemy cell is at position 3, where the attacker stands, although the target's own pos is
    // 1. The face shown there is still that of the target, 1002.
    EXPECT_EQ(smart->targetEnemy(), cell(1, 0, 3));
    EXPECT_EQ(smart->faceEnemys(), std::vector<std::int32_t>{1002});
    EXPECT_EQ(smart->damageEnemys(), std::vector<std::int32_t>{70});
    EXPECT_EQ(smart->uniqueEffect(), 2);
    ASSERT_EQ(smart->telantEffects().size(), 1u);
    EXPECT_EQ(smart->telantEffects()[0].asObject<FightBuff>()->buffType, 2);
    // A single target on round 1 takes round 1's cells.
    const auto later = actions(R"({"fromTeam": 1, "fromPos": 0, "skill": 0, "toTeam": 2,
        "toList": [{"pos": 4, "damage": 1}]})",
                               1);
    // The same rule on round 1: the target is at 4, but both cells are taken at the attacker's
    // position 0.
    EXPECT_EQ(later->queue()[0]->targetRole(), cell(1, 1, 0));
    EXPECT_EQ(later->queue()[0]->targetEnemy(), cell(2, 1, 0));
}

// A talent of 6, 1 or 2 replaces the common attack that skill 0 would queue, so the list has a
// single entry.
TEST_F(FightReportPlayedTest, TalentFollowUpsInPlaceOfTheMainAnimation)
{
    const std::vector<std::pair<int, std::string>> talents{
        {6, "SkillCounter"}, {1, "SkillJueSha"}, {2, "SkillDoubleAtk"}};
    for (const auto& [talent, name] : talents) {
        const auto round = actions(R"({"fromTeam": 1, "fromPos": 0, "skill": 0, "toTeam": 2, "talent": )" +
                                   std::to_string(talent) + R"(, "toList": [{"pos": 2, "damage": 40, "effect": 1}]})");
        ASSERT_EQ(names(*round), std::vector<std::string>{name});
        const auto& follow = round->queue()[0];
        EXPECT_EQ(follow->attactType(), SkillBase::COUNTER);
        EXPECT_EQ(follow->direction(), SkillDirection::LEFT);
        // The follow-up is placed by its target, not by the attacker: fromPos is 0 and the
        // target's pos is 2, so both cells are at 2 and the face on the acting side is 1003.
        EXPECT_EQ(follow->targetRole(), cell(1, 0, 2));
        EXPECT_EQ(follow->targetEnemy(), cell(2, 0, 2));
        EXPECT_EQ(follow->faceRole(), 1003);
        EXPECT_EQ(follow->faceEnemys(), std::vector<std::int32_t>{2003});
        EXPECT_EQ(follow->damageEnemys(), std::vector<std::int32_t>{40});
    }
    // The loop above has only team 1 acting; this covers the direction when team 2 acts.
    const auto right = actions(R"({"fromTeam": 2, "fromPos": 0, "skill": 0, "toTeam": 1, "talent": 1,
        "toList": [{"pos": 0, "damage": 1}]})");
    EXPECT_EQ(right->queue()[0]->direction(), SkillDirection::RIGHT);
}

// One action with everything in it, to fix the order: main animation, buffs, a revival for each
// target in list order, the rebound, and last the attacker's own revival.
TEST_F(FightReportPlayedTest, MultiBuffRevivalsReboundInOrder)
{
    const auto round = actions(R"({"fromTeam": 1, "fromPos": 0, "skill": 0, "toTeam": 2,
        "toList": [{"pos": 1, "damage": 10, "relife": 1}, {"pos": 3, "damage": 20, "relife": 1}],
        "buffList": [{"pos": 2, "buffType": 2}, {"pos": 4, "buffType": 1}, {"pos": 0, "buffType": 2}],
        "Rebound": {"pos": 0, "damage": 15, "effect": 1, "relife": 1}})");
    ASSERT_EQ(names(*round), (std::vector<std::string>{"SkillCommonAttack", "SkillMultiBuff", "SkillRelifeBuff",
                                                       "SkillRelifeBuff", "SkillRebound", "SkillRelifeBuff"}));
    const auto& q = round->queue();
    const auto multi = std::dynamic_pointer_cast<SkillMultiBuff>(q[1]);
    ASSERT_TRUE(multi);
    // Buffs of type 1 are left out and the rest keep the order of the record, so positions 2, 4
    // and 0 become 2 and 0. The cells below follow the same order and are on the acting team's
    // side.
    EXPECT_EQ(multi->posList(), (std::vector<std::int32_t>{2, 0}));
    EXPECT_EQ(multi->cellList(),
              (std::vector<std::shared_ptr<engine::display::DisplayObject>>{cell(1, 0, 2), cell(1, 0, 0)}));
    EXPECT_EQ(multi->attactType(), SkillBase::BUFF);
    EXPECT_EQ(multi->targetRole(), cell(1, 0, 0));
    // The revivals: records with their team written, on the target team's cells.
    for (int i : {2, 3}) {
        EXPECT_EQ(q[std::size_t(i)]->attactType(), SkillBase::RELIFE);
        EXPECT_EQ(q[std::size_t(i)]->direction(), SkillDirection::LEFT);
        ASSERT_TRUE(q[std::size_t(i)]->info());
        // The JSON of a target names no team; the round fills it in so that the record can stand
        // on its own.
        EXPECT_EQ(q[std::size_t(i)]->info()->team, 2);
    }
    EXPECT_EQ(q[2]->targetRole(), cell(2, 0, 1));
    EXPECT_EQ(q[3]->info()->damage, 20);
    // The rebound from the target team onto the attacker's cell, then the attacker revived.
    EXPECT_EQ(q[4]->attactType(), SkillBase::REBOUND);
    // The sides are swapped for the rebound: team 2 strikes, so the direction is the one team 2
    // has when it acts.
    EXPECT_EQ(q[4]->direction(), SkillDirection::RIGHT);
    EXPECT_EQ(q[4]->targetRole(), cell(2, 0, 0));
    EXPECT_EQ(q[4]->targetEnemy(), cell(1, 0, 0));
    EXPECT_EQ(q[4]->damageEnemys(), std::vector<std::int32_t>{15});
    // Here the team written is the attacker's, because the damage came back to team 1.
    EXPECT_EQ(q[5]->info()->team, 1);
    EXPECT_EQ(q[5]->targetRole(), cell(1, 0, 0));
    EXPECT_EQ(q[5]->direction(), SkillDirection::RIGHT);
    // Six animations from one action all carry that action's index.
    for (const auto& skill : q) EXPECT_EQ(skill->index(), 0);
}

TEST_F(FightReportPlayedTest, WhatQueuesNothing)
{
    // Type-1 buffs only: an empty multi-buff. No targets: nothing, not even the buffs. A rebound of
    // 0: nothing, though it revives. Effect 1: the skill written, no main animation, the rest kept.
    const auto round = actions(R"({"fromTeam": 1, "fromPos": 0, "skill": 0, "toTeam": 2,
        "toList": [{"pos": 0, "damage": 1}], "buffList": [{"pos": 1, "buffType": 1}],
        "Rebound": {"pos": 0, "damage": 0, "relife": 1}},
        {"fromTeam": 1, "fromPos": 0, "skill": 0, "toTeam": 2, "buffList": [{"pos": 1, "buffType": 2}]},
        {"fromTeam": 2, "fromPos": 1, "skill": 21010021, "toTeam": 1, "effect": 1,
         "toList": [{"pos": 0, "damage": 1, "relife": 1}], "buffList": [{"pos": 1, "buffType": 2}]},
        {"fromTeam": 1, "fromPos": 0, "skill": 12345, "toTeam": 2, "toList": [{"pos": 0, "damage": 1}]},
        {"fromTeam": 1, "fromPos": 0, "skill": 21010016, "toTeam": 2, "toList": [{"pos": 0, "damage": 1}]})");
    // The first action gives the attack and the empty multi-buff. The second and the last two give
    // nothing. The third, without a main animation, still gives its multi-buff and one revival.
    EXPECT_EQ(names(*round),
              (std::vector<std::string>{"SkillCommonAttack", "SkillMultiBuff", "SkillMultiBuff", "SkillRelifeBuff"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<SkillMultiBuff>(round->queue()[1])->posList().empty());
    // This entry comes from the third action; the second left no entry but kept its number.
    EXPECT_EQ(round->queue()[2]->index(), 2);
    EXPECT_EQ(tracesWith("12345"), 1);
    EXPECT_EQ(tracesWith("21010016"), 1);
}

// With effect 1 the id 21010021 is replaced by 21019999 in the record itself, so whoever reads the
// report afterwards sees the new id.
TEST_F(FightReportPlayedTest, EffectOneWritesTheMultiTargetSkillIntoTheReport)
{
    const auto round = record(kTeams + R"(, "fight": [{"fromTeam": 1, "skill": 21010021, "toTeam": 2,
        "effect": 1, "toList": [{"pos": 0, "damage": 1}]}])");
    // The returned round is dropped, since constructing it is enough to make the change.
    play(round);
    EXPECT_EQ(round->fight[0]->skill, 21019999);
}

// An action whose cells cannot be found is still queued, with null cells and a face of 0, and it
// must not hold up the actions after it.
TEST_F(FightReportPlayedTest, CellsTheScreenDidNotSupplyAreNone)
{
    // Positions outside the cells, a face past the members, a missing team list.
    const auto round = play(record(R"("team1": {"members": [{"face": 1001}]}, "fight": [
        {"fromTeam": 1, "fromPos": 7, "skill": 0, "toTeam": 2, "toList": [{"pos": 9, "damage": 1}]},
        {"fromTeam": 1, "fromPos": -1, "skill": 0, "toTeam": 2, "toList": [{"pos": 0, "damage": 1}]},
        {"fromTeam": 1, "fromPos": 0, "skill": 0, "toTeam": 2, "toList": [{"pos": 0, "damage": 1}]}])"),
                            5);
    // Fatal on a mismatch, as the lines below index up to the third entry.
    ASSERT_EQ(round->queue().size(), 3u);
    EXPECT_EQ(round->queue()[0]->targetRole(), nullptr);
    EXPECT_EQ(round->queue()[0]->faceEnemys(), std::vector<std::int32_t>{0});
    EXPECT_EQ(round->queue()[2]->faceRole(), 1001);
    EXPECT_EQ(round->queue()[2]->targetRole(), nullptr); // round 5 has no cells
    // Position 5 is past the single member of team 1, and team 2 has no member list; both give 0.
    EXPECT_EQ(round->getFace(1, 5), 0);
    EXPECT_EQ(round->getFace(2, 0), 0);
    EXPECT_GE(tracesWith("no cell for team"), 3);
    // Their turn comes: each ends at once with its notice, without starting, then the round ends.
    std::vector<std::string> heard;
    // Records only the action index of each notice, which is enough to show the order and that
    // none is missing.
    round->setFuncOneFightOver(BattleOneRound::OneFightOverFunction(
        layer,
        [&](std::int32_t, std::int32_t index, std::int32_t, std::shared_ptr<qz::net::data::fight::FightReportDamage>,
            const base::Value&, const base::Value&) { heard.push_back("notice " + std::to_string(index)); }));
    // No frames are stepped afterwards, so all three notices have to arrive within this call.
    round->start();
    EXPECT_EQ(heard, (std::vector<std::string>{"notice 0", "notice 1", "notice 2"}));
    EXPECT_TRUE(round->started().empty());
}

// Covers an action without targets, an empty action and a record that has no fight list.
TEST_F(FightReportPlayedTest, MissingListsReadEmpty)
{
    const auto round = play(record(R"("fight": [{"fromTeam": 1, "skill": 0}, {}])"));
    EXPECT_TRUE(round->queue().empty());
    EXPECT_TRUE(play(record(""))->queue().empty());
}

} // namespace
} // namespace ui_test
