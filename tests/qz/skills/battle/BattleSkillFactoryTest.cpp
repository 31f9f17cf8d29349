// The skill catalogue: its 76 rows, what the factory makes of each kind of id, the lookups by id
// and by class, the random smart id, and the directory's standings.
#include "qz/skills/battle/BattleSkillFactory.h"
#include "base/Class.h"
#include "base/Error.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/SkillDirectory.h"
#include "qz/skills/battle/SkillPlaceholders.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillBaseBuff;
using qz::skills::base::SkillType;
using qz::skills::battle::BattleRes;
using qz::skills::battle::BattleSkillFactory;
using qz::skills::battle::PlaceholderGroup;
using qz::skills::battle::SkillDirectory;
using qz::skills::battle::SkillPlaceholder;

// Gives the name a skill goes by, or an empty string for null. A placeholder is asked first,
// because it carries the name of the class it stands for, which its own C++ type would not tell.
std::string nameOf(const std::shared_ptr<SkillBase>& skill)
{
    if (!skill) return "";
    const auto* placeholder = dynamic_cast<const SkillPlaceholder*>(skill.get());
    // typeid needs the object itself to give its actual class; applied to the pointer it would
    // give the pointer's type.
    const SkillBase& built = *skill;
    return placeholder ? placeholder->placeholderName() : base::classNameOf(typeid(built));
}

// The row order is part of what is checked: five ranges fill rows 0 to 67 (1 + 10 + 16 + 19 + 22 =
// 68) and eight fixed rows follow, 76 in all. Adding or moving a row means changing the ranges
// here too.
TEST(BattleSkillFactoryTest, TheRowsByRangeWithTheirTypesAndOneClassEach)
{
    const auto& rows = BattleSkillFactory::rows();
    ASSERT_EQ(rows.size(), 76u);
    // (first row, last row, type) of each range, and the ids it holds.
    struct Range {
        // Both ends are inclusive, and ids holds one entry for each row from first to last.
        std::size_t first, last;
        std::int32_t type;
        std::vector<std::int32_t> ids;
    };
    // The smart ids skip 21010016, so they are 21010015 and then the eighteen from 21010017 to
    // 21010034, which makes 19 for rows 27 to 45.
    std::vector<std::int32_t> smart{21010015};
    for (std::int32_t id = 21010017; id <= 21010034; ++id) smart.push_back(id);
    std::vector<std::int32_t> buffs;
    for (std::int32_t id = 21030001; id <= 21030018; ++id) buffs.push_back(id);
    for (std::int32_t id = 21040001; id <= 21040004; ++id) buffs.push_back(id);
    std::vector<std::int32_t> single;
    for (std::int32_t id = 21010001; id <= 21010014; ++id) single.push_back(id);
    single.push_back(21010035);
    single.push_back(21010036);
    std::vector<std::int32_t> group;
    for (std::int32_t id = 21020001; id <= 21020010; ++id) group.push_back(id);
    const std::vector<Range> ranges{
        {0, 0, 1, {0}}, {1, 10, 3, group}, {11, 26, 2, single}, {27, 45, 1, smart}, {46, 67, 4, buffs}};
    for (const auto& range : ranges) {
        for (std::size_t r = range.first; r <= range.last; ++r) {
            // The id is found by its distance from the start of the range: row 45 is entry 45 - 27
            // = 18 of the smart ids, which is 21010034.
            EXPECT_EQ(rows[r].id, range.ids[r - range.first]) << "row " << r;
            EXPECT_EQ(rows[r].type, range.type) << "row " << r;
        }
    }
    const std::map<std::int32_t, std::pair<std::int32_t, std::string>> fixed{
        {21019999, {5, "SkillMultiSmart"}}, {21019998, {9, "SkillCounter"}},    {21019997, {9, "SkillRebound"}},
        {21019996, {6, "SkillMultiBuff"}},  {21019995, {7, "SkillRelifeBuff"}}, {21019994, {8, "SkillRemoveBuff"}},
        {21019993, {9, "SkillJueSha"}},     {21019992, {9, "SkillDoubleAtk"}}};
    for (std::size_t r = 68; r < 76; ++r) {
        // The fixed ids run downwards, from 21019999 in row 68 to 21019992 in row 75.
        EXPECT_EQ(rows[r].id, 21019999 - std::int32_t(r - 68));
        EXPECT_EQ(rows[r].type, fixed.at(rows[r].id).first);
        EXPECT_EQ(rows[r].className, fixed.at(rows[r].id).second);
    }
    // Some names by row, and every name once.
    EXPECT_EQ(rows[0].className, "SkillCommonAttack");
    EXPECT_EQ(rows[10].className, "SkillHalVetchGouYu");
    EXPECT_EQ(rows[25].className, "SkillDrelMor");
    EXPECT_EQ(rows[32].className, "SkillPashTor");
    EXPECT_EQ(rows[55].className, "SkillGalDrim");
    EXPECT_EQ(rows[67].className, "SkillJDPZ");
    std::set<std::string_view> names;
    for (const auto& row : rows) {
        // A name used twice would make the insertion fail. The lookup from a class back to its id,
        // checked below, relies on each row having a class of its own.
        EXPECT_TRUE(names.insert(row.className).second) << row.className;
        EXPECT_EQ(BattleSkillFactory::getSkillType(row.id), row.type);
        const auto cls = BattleSkillFactory::getSkillClass(row.id);
        ASSERT_TRUE(cls) << row.className;
        EXPECT_EQ(cls.name(), row.className);
        EXPECT_EQ(BattleSkillFactory::getSkillIdByclass(cls), row.id);
        // What the factory makes answers the row's type, whatever it is made of.
        const auto res = base::make<BattleRes>();
        const auto skill = BattleSkillFactory::createSkill(row.id, res);
        ASSERT_TRUE(skill) << row.id;
        // For a wrapped skill this asks the wrapper, which therefore has to answer with the type
        // of the row it was made for.
        EXPECT_EQ(skill->skillType(), row.type) << row.id;
        // The skill keeps the very resource set it was given, so skills made with one set share
        // what it loads.
        EXPECT_EQ(skill->battleRes(), res);
    }
}

TEST(BattleSkillFactoryTest, WhatTheFactoryMakes)
{
    const SkillDirectory& directory = SkillDirectory::getInstance();
    const auto res = base::make<BattleRes>();

    const auto common = BattleSkillFactory::createSkill(0, res);
    EXPECT_TRUE(BattleSkillFactory::getSkillClass(0).isInstance(*common));
    // Id 0 has the same row type as the smart skills, 1, yet it is not wrapped. The type alone
    // does not decide the wrapping.
    EXPECT_FALSE(directory.findGroup("SkillSmartGroup")->skillClass.isInstance(*common));

    const auto smart = BattleSkillFactory::createSkill(21010021, res);
    EXPECT_TRUE(directory.findGroup("SkillSmartGroup")->skillClass.isInstance(*smart));
    EXPECT_EQ(smart->skillType(), SkillType::TYPE_SMART);
    // One id of type 3 and one of type 2: both go into the same full-screen wrapper, and each
    // keeps its own type.
    for (const std::int32_t id : {21020003, 21010035}) {
        const auto full = BattleSkillFactory::createSkill(id, res);
        EXPECT_TRUE(directory.findGroup("SkillFullScreenGroup")->skillClass.isInstance(*full)) << id;
        EXPECT_EQ(full->skillType(), BattleSkillFactory::getSkillType(id)) << id;
    }
    const auto buff = BattleSkillFactory::createSkill(21030010, res);
    EXPECT_TRUE(BattleSkillFactory::getSkillClass(21030010).isInstance(*buff));
    EXPECT_EQ(buff->skillType(), SkillType::TYPE_BUFF);
    EXPECT_TRUE(std::dynamic_pointer_cast<SkillBaseBuff>(buff));
    const auto multiBuff = BattleSkillFactory::createSkill(21019996, res);
    EXPECT_TRUE(BattleSkillFactory::getSkillClass(21019996).isInstance(*multiBuff));
    EXPECT_FALSE(BattleSkillFactory::getSkillClass(21019995).isInstance(*multiBuff));
    // The multi-target attack is never wrapped.
    EXPECT_TRUE(BattleSkillFactory::getSkillClass(21019999).isInstance(*BattleSkillFactory::createSkill(21019999)));

    // The gap in the smart ids, an id of no range and a negative one all give a null skill, type 0
    // and an empty class. No row has type 0, so it can stand for an unknown id.
    for (const std::int32_t id : {21010016, 12345, -1}) {
        EXPECT_EQ(BattleSkillFactory::createSkill(id, res), nullptr) << id;
        EXPECT_EQ(BattleSkillFactory::getSkillType(id), 0) << id;
        EXPECT_FALSE(BattleSkillFactory::getSkillClass(id)) << id;
    }
    EXPECT_EQ(BattleSkillFactory::getSkillIdByclass(directory.find("SkillRebound")), 21019997);
    // A class without a row and an empty class both give 0, which is also the id of
    // SkillCommonAttack in row 0. A result of 0 therefore does not by itself show that the class
    // has no row.
    EXPECT_EQ(BattleSkillFactory::getSkillIdByclass(BattleSkillFactory::SkillClass::of<SkillBaseBuff>()), 0);
    EXPECT_EQ(BattleSkillFactory::getSkillIdByclass({}), 0);
}

TEST(BattleSkillFactoryTest, PlaceholdersAreNamedAndWrappersHoldTheWrappedClass)
{
    // Each name while its class is not built yet.
    const auto placeholder = [](const char* name) {
        // standingOf() gives an optional, so a name the directory does not know compares as false
        // here and its checks are passed over.
        return SkillDirectory::getInstance().standingOf(name) == SkillDirectory::Standing::Placeholder;
    };
    for (const auto& [id, name] : {std::pair{21019996, "SkillMultiBuff"}, std::pair{21019994, "SkillRemoveBuff"}}) {
        if (placeholder(name)) {
            EXPECT_EQ(nameOf(BattleSkillFactory::createSkill(id)), name);
        }
    }
    if (placeholder("SkillFullScreenGroup")) {
        // The row of 21020003 names SkillWenLoth. The factory returns the group around it, which
        // answers with the full-screen group type and hands out the skill itself through
        // wrapped().
        const auto full = std::dynamic_pointer_cast<PlaceholderGroup>(BattleSkillFactory::createSkill(21020003));
        ASSERT_TRUE(full);
        EXPECT_EQ(full->placeholderName(), "SkillFullScreenGroup");
        EXPECT_EQ(full->skillType(), SkillType::TYPE_FULLSCREEN_QUN);
        EXPECT_EQ(nameOf(full->wrapped()), "SkillWenLoth");
    }
}

TEST(BattleSkillFactoryTest, RandomSmartIdsCoverTheEighteenIds)
{
    std::map<std::int32_t, int> counts;
    for (int i = 0; i < 10000; ++i) ++counts[BattleSkillFactory::getRandSmartSkillId()];
    // The draw takes 21010015 and the seventeen ids from 21010017 to 21010033. The last smart row,
    // 21010034, is never drawn although the factory can make it.
    std::set<std::int32_t> expected{21010015};
    for (std::int32_t id = 21010017; id <= 21010033; ++id) expected.insert(id);
    std::set<std::int32_t> drawn;
    for (const auto& [id, n] : counts) {
        drawn.insert(id);
        // With even chances the count of one id has a standard deviation of about 23, so 400 lies
        // nearly seven deviations below 555 and chance alone will hardly ever fail this.
        EXPECT_GT(n, 400) << id; // 10000 / 18 = 555 each on average
    }
    EXPECT_EQ(drawn, expected);
}

// A class of the directory's own making, to register over a placeholder.
class Built : public SkillBase {};
// A second class, distinct from Built, for the clash of two built classes under one name.
class Other : public SkillBase {};

TEST(BattleSkillFactoryTest, StandingsOfTheDirectory)
{
    // A directory of the test's own, so that what is registered here does not reach the shared
    // instance the other tests use.
    SkillDirectory directory;
    directory.addPlaceholders();
    const auto placeholder = directory.find("SkillGalDrim");
    EXPECT_EQ(directory.standingOf("SkillGalDrim"), SkillDirectory::Standing::Placeholder);
    // A built class takes the name; a placeholder again leaves it; the same class again is nothing.
    const SkillDirectory::SkillClass built(
        "SkillGalDrim", [] { return base::make<Built>(); },
        [](const SkillBase& o) { return dynamic_cast<const Built*>(&o); });
    directory.add(built, SkillDirectory::Standing::Skill);
    directory.add(placeholder, SkillDirectory::Standing::Placeholder);
    directory.add(built, SkillDirectory::Standing::Skill);
    EXPECT_EQ(directory.find("SkillGalDrim"), built);
    EXPECT_EQ(directory.standingOf("SkillGalDrim"), SkillDirectory::Standing::Skill);
    const SkillDirectory::SkillClass other(
        "SkillGalDrim", [] { return base::make<Other>(); },
        [](const SkillBase& o) { return dynamic_cast<const Other*>(&o); });
    // This class has the same name as the one registered, so add() has to tell classes apart by
    // more than their name. Replacing a placeholder is allowed; replacing one built class by
    // another throws, as does adding an empty class.
    EXPECT_THROW(directory.add(other, SkillDirectory::Standing::Skill), base::Error);
    EXPECT_THROW(directory.add({}, SkillDirectory::Standing::Skill), base::Error);
    EXPECT_FALSE(directory.find("SkillNothing"));
    EXPECT_EQ(directory.findGroup("SkillNothing"), nullptr);
    EXPECT_EQ(directory.standingOf("SkillNothing"), std::nullopt);
    // The wrapping groups have a standing just as the single skills do.
    EXPECT_EQ(directory.standingOf("SkillSmartGroup"), SkillDirectory::Standing::Placeholder);
}

} // namespace
