// The page codes and the registry as the interface root fills it at start-up: the table's counts,
// orders, window kinds, locks, insert positions and single instances; the registry's rules; the
// codes declared and registered to no page.
#include "support/CommonServicesFixture.h"

#include "base/Error.h"
#include "engine/display/Sprite.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/data/QzUiType.h"
#include "qz/ui/data/UiTypeRegistry.h"
#include "qz/ui/data/UiTypeTable.h"
#include "qz/ui/pages/PagePlaceholders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using qz::game::handlers::ScreenDirectory;
using qz::ui::data::QzUiType;
using qz::ui::data::QzWindowType;
using qz::ui::data::UiTypeData;
using qz::ui::data::UiTypeRegistry;
using qz::ui::data::UiTypeTable;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using ScreenClass = UiTypeData::ScreenClass;

// Fills the screen directory and then a registry of its own for each test. The order matters:
// registerAll() looks up the class of each table row in the directory and throws when one is
// missing, as the last test here shows.
class PageRegistryTest : public CommonServicesTest {
protected:
    void SetUp() override
    {
        CommonServicesTest::SetUp();
        qz::ui::pages::PagePlaceholders::addTo(ScreenDirectory::getInstance());
        qz::ui::GameScreens::addTo(ScreenDirectory::getInstance()); // the built pages
        UiTypeTable::registerAll(registry);
    }

    const std::vector<UiTypeData>& listOf(std::string_view code) const
    {
        const auto* list = registry.find(code);
        EXPECT_NE(list, nullptr) << code;
        // Static because the function returns a reference: the empty list has to outlive the call.
        // An unknown code is thus recorded as a failure, and the loops over the result simply run
        // zero times.
        static const std::vector<UiTypeData> none;
        return list ? *list : none;
    }

    std::vector<std::string> classesOf(std::string_view code) const
    {
        std::vector<std::string> names;
        for (const UiTypeData& d : listOf(code)) names.push_back(d.cla.name());
        return names;
    }

    // Every code whose registrations satisfy `test` somewhere.
    template <class Test>
    std::set<std::string> codesWhere(Test test) const
    {
        // A set, so a code counts once even when both of its registrations satisfy the test.
        std::set<std::string> codes;
        for (const std::string& code : registry.codes()) {
            for (const UiTypeData& d : listOf(code)) {
                if (test(d)) codes.insert(code);
            }
        }
        return codes;
    }

    UiTypeRegistry registry;
};

TEST_F(PageRegistryTest, HoldsSeventyThreeCodesOfOneOrTwoRegistrationsAndTakesNoRowTwice)
{
    EXPECT_EQ(registry.codes().size(), 73u);
    EXPECT_EQ(registry.size(), 114u);
    std::map<std::size_t, int> bySize;
    for (const std::string& code : registry.codes()) ++bySize[listOf(code).size()];
    // The three totals agree: 32 codes with one registration and 41 with two make 73 codes and 32
    // + 2 * 41 = 114 registrations.
    EXPECT_THAT(bySize,
                ElementsAre(std::pair<const std::size_t, int>(1, 32), std::pair<const std::size_t, int>(2, 41)));

    // Every row again, even with other options: nothing changes.
    std::map<std::string, std::vector<std::string>> before;
    for (const std::string& code : registry.codes()) before[code] = classesOf(code);
    UiTypeTable::registerAll(registry);
    // The first repeat uses the table's own options and this one different ones, because a
    // registry that compared options as well as classes would accept these rows as new.
    for (const auto& row : UiTypeTable::rows())
        registry.registerUiType(row.code, ScreenDirectory::getInstance().classOf(row.cla),
                                {.index = 3, .type = QzWindowType::POP_UP, .isCache = true, .level = 99, .name = "x"});
    EXPECT_EQ(registry.size(), 114u);
    EXPECT_EQ(registry.codes().size(), 73u);
    for (const auto& [code, names] : before) {
        EXPECT_EQ(classesOf(code), names) << code;
        // Level 99 occurs just in the repeated rows, so finding it would mean that a repeat had
        // overwritten the options of the first registration.
        for (const UiTypeData& d : listOf(code)) EXPECT_NE(d.level, 99) << code;
    }
}

TEST_F(PageRegistryTest, KeepsTheOrderOfRegistration)
{
    // The position of the top bar differs from code to code: it comes before the page in "01" and
    // after it in "0101". Sorting the rows or grouping them by class would therefore change the
    // result.
    EXPECT_THAT(classesOf("01"), ElementsAre("TitleInfoUI", "FirstPage"));
    EXPECT_THAT(classesOf("0101"), ElementsAre("DisciplePage", "TitleInfoUI2"));
    EXPECT_THAT(classesOf("02010301"), ElementsAre("TitleInfoUI2", "SkillThinkPage"));
    EXPECT_THAT(classesOf("01010106"), ElementsAre("TitleInfoUI2", "DiscipleBreakPage"));
    EXPECT_THAT(classesOf("01010107"), ElementsAre("DiscipleBreakPage"));
    // The codes in order of their first registration.
    EXPECT_THAT(std::vector<std::string>(registry.codes().begin(), registry.codes().begin() + 6),
                ElementsAre("01", "02", "03", "05", "06", "0201"));
}

TEST_F(PageRegistryTest, TwelveFullScreenCodesEachOfOnePage)
{
    const auto fullScreen = codesWhere([](const UiTypeData& d) { return d.type == QzWindowType::FULL_SCREEN; });
    EXPECT_THAT(fullScreen, UnorderedElementsAre("00", "0001", "0002", "0003", "08", "0201", "06010105", "07", "0701",
                                                 "0702", "0502", "0515"));
    // A full-screen code has its page alone, with no top bar registered beside it.
    for (const std::string& code : fullScreen) EXPECT_EQ(listOf(code).size(), 1u) << code;
    EXPECT_TRUE(codesWhere([](const UiTypeData& d) { return d.type == QzWindowType::POP_UP; }).empty());
    // This lookup takes the name of a class, not a page code like the checks above.
    EXPECT_TRUE(UiTypeTable::isFullScreen("FightPage"));
    EXPECT_FALSE(UiTypeTable::isFullScreen("FirstPage"));
}

TEST_F(PageRegistryTest, SixCodesAreLockedByTheirFirstRegistration)
{
    std::map<std::string, std::pair<int, std::string>> locks;
    for (const std::string& code : registry.codes()) {
        const UiTypeData& first = listOf(code).front();
        // Only the first registration is asked, so a level on the second one does not lock the
        // code. Level 0 means no lock.
        if (first.level > 0) locks[code] = {first.level, first.name};
    }
    using Lock = std::pair<int, std::string>;
    // The whole map is compared, so a seventh locked code fails the test just as a missing one
    // does.
    EXPECT_EQ(locks, (std::map<std::string, Lock>{{"05", {5, "竞技"}},
                                                  {"0104", {5, "心法"}},
                                                  {"9901", {10, "宝藏巡航"}},
                                                  {"0506", {15, "家族"}},
                                                  {"0503", {19, "忍道"}},
                                                  {"0902", {20, "龟岛"}}}));
    // The lock of "05" sits on its top bar, because that is the class registered first.
    EXPECT_EQ(listOf("05").front().cla.name(), "TitleInfoPk");
    // "9902": the top bar comes first with no level, so the page's name is never shown.
    EXPECT_EQ(listOf("9902").front().level, 0);
    EXPECT_EQ(listOf("9902").back().name, "副本");
}

TEST_F(PageRegistryTest, GuildPagesGoUnderTheBoardsPagesAndTheRestOnTop)
{
    const auto atZero = codesWhere([](const UiTypeData& d) { return d.index == 0; });
    EXPECT_THAT(atZero, UnorderedElementsAre("0506", "0507", "0508", "0509", "0510", "0511", "0512", "0513", "0516"));
    for (const std::string& code : atZero) {
        // Within these codes the index differs by registration: the page is put in at 0, at the
        // bottom, while a TitleInfoUI2 bar keeps -1 and goes on top. Giving the bar 0 as well
        // would put it under what is already there.
        for (const UiTypeData& d : listOf(code))
            EXPECT_EQ(d.index, d.cla.name() == "TitleInfoUI2" ? -1 : 0) << code << " " << d.cla.name();
    }
    // 0 and -1 are the two insert positions the table uses; a row with another index fails here.
    EXPECT_TRUE(codesWhere([](const UiTypeData& d) { return d.index != 0 && d.index != -1; }).empty());
}

TEST_F(PageRegistryTest, OnlyTheTopBarsAreSingleInstancesAndTheSecretShopsBarIsNot)
{
    std::map<std::string, int> cachedCodes;
    for (const std::string& code : registry.codes()) {
        for (const UiTypeData& d : listOf(code)) {
            if (d.isCache) ++cachedCodes[d.cla.name()];
        }
    }
    // The numbers count registrations, not codes' pages: 7 + 30 + 2 + 1 = 40 of the 114 ask for a
    // single instance, and the four classes are all top bars.
    EXPECT_EQ(cachedCodes, (std::map<std::string, int>{
                               {"TitleInfoUI", 7}, {"TitleInfoUI2", 30}, {"TitleInfoPk", 2}, {"TitleInfoUI3", 1}}));
    EXPECT_TRUE(listOf("9901").front().isCache);
    EXPECT_EQ(listOf("0902").front().cla.name(), "TitleInfoUI3");
    // TitleInfoUI3 also appears in the counts above with one cached registration, so being a
    // single instance is an option of the registration and not of the class.
    EXPECT_FALSE(listOf("0902").front().isCache);
}

TEST_F(PageRegistryTest, SixDeclaredCodesLeadNowhere)
{
    EXPECT_EQ(QzUiType::all.size(), 79u);
    std::set<std::string> declared(QzUiType::all.begin(), QzUiType::all.end());
    // A set of the same size shows that no code is declared twice.
    EXPECT_EQ(declared.size(), 79u);
    std::set<std::string> unregistered;
    for (const std::string& code : declared) {
        if (!registry.find(code)) unregistered.insert(code);
    }
    EXPECT_THAT(unregistered, UnorderedElementsAre(QzUiType::SWITCH_ACCOUNT, QzUiType::ROLE_INFO_POP_WINDOW,
                                                   QzUiType::SKILL_INFO_POP_WINDOW, QzUiType::EQUIP_INFO_POP_WINDOW,
                                                   QzUiType::FUMO_INFO_POP_WINDOW, QzUiType::TEAM_TRAIN_PAGE));
    EXPECT_EQ(QzUiType::TEAM_TRAIN_PAGE, "01010108");
    // The check in the other direction: each registered code is declared. With 79 declared and 73
    // registered, the six listed above are exactly the difference.
    for (const std::string& code : registry.codes()) EXPECT_TRUE(declared.count(code)) << code;
    EXPECT_EQ(registry.find(""), nullptr);
}

TEST(UiTypeRegistry, KeepsTheFirstRegistrationOfAClassAndRefusesNoClass)
{
    UiTypeRegistry registry;
    const ScreenClass a = ScreenClass::of<engine::display::Sprite>();
    // A second class with a name and a maker of its own, so the registry sees it as different from
    // `a` although both are made from Sprite. Nothing is built in this test, so the maker may
    // return null.
    const ScreenClass b = ScreenClass::madeBy<engine::display::Sprite>("B", [] { return nullptr; });
    registry.registerUiType("0506", a, {.index = 0, .level = 15, .name = "家族"});
    // Same code and same class, so this call is ignored: the level stays 15, not 1, and the list
    // grows only with `b`.
    registry.registerUiType("0506", a, {.level = 1});
    registry.registerUiType("0506", b);
    const auto& list = *registry.find("0506");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].index, 0);
    EXPECT_EQ(list[0].level, 15);
    EXPECT_EQ(list[0].name, "家族");
    // From here on the defaults of a registration without options: on top, a normal window, a new
    // instance, no lock and no name.
    EXPECT_EQ(list[1].index, -1);
    EXPECT_EQ(list[1].type, QzWindowType::NORMAL);
    EXPECT_FALSE(list[1].isCache);
    EXPECT_EQ(list[1].level, 0);
    EXPECT_EQ(list[1].name, "");
    EXPECT_THROW(registry.registerUiType("01", ScreenClass()), base::ArgumentError);
    // The refused call must not leave an empty list behind under its code, or find() would report
    // a page that does not exist.
    EXPECT_EQ(registry.find("01"), nullptr);
    EXPECT_EQ(registry.size(), 2u);
}

using DirectoryAloneTest = CommonServicesTest;

TEST_F(DirectoryAloneTest, ATableClassMissingFromTheDirectoryRegistersNothing)
{
    // The game package's placeholders alone: the login pages and others are missing.
    UiTypeRegistry registry;
    EXPECT_THROW(UiTypeTable::registerAll(registry), base::Error);
    // Nothing is kept from a failed fill: the registry is as empty as before the call, not filled
    // up to the missing class.
    EXPECT_EQ(registry.size(), 0u);
}

} // namespace
