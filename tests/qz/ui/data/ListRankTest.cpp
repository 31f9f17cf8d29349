// The filter pop-up's confirmation over the data centre's five list settings: it writes the
// setting of its own kind and re-delivers only that kind's stored record.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/ui/data/ListRank.h"
#include "qz/ui/displays/pop/GrowthPopWindows.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::data::ListRank;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ListRankTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        for (const char* key : {"RoleBagData", "EquipBagData", "SkillBagData"}) {
            data()->saveClintData(key, std::string(key) + " record");
        }
        watch({"RoleBagData", "EquipBagData", "SkillBagData"});
        mark();
    }
};

TEST_F(ListRankTest, ConfirmingTheSkillFilterRedeliversOnlyTheSkillBag)
{
    const auto pop = qz::ui::data::Screens::popUp("RankPopWindow", base::Value::array({4}));
    ASSERT_NE(qz::ui::data::Screens::openPopUp("RankPopWindow"), nullptr);
    mark();
    std::dynamic_pointer_cast<qz::ui::displays::pop::RankPopWindow>(pop)->confirm("0110", true);

    EXPECT_THAT(log(), ElementsAre("setData SkillBagData \"SkillBagData record\""));
    EXPECT_EQ(ListRank::of(4)->apts, "0110");
    EXPECT_TRUE(ListRank::of(4)->up_down);
    for (std::size_t kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(ListRank::of(kind)->apts, "1111") << kind;
        EXPECT_FALSE(ListRank::of(kind)->up_down) << kind;
    }
    EXPECT_EQ(qz::ui::data::Screens::openPopUp("RankPopWindow"), nullptr);
}

TEST_F(ListRankTest, EachKindRedeliversItsOwnKey)
{
    const struct {
        std::size_t index;
        const char* key;
    } cases[] = {{0, "RoleBagData"}, {1, "EquipBagData"}, {2, "EquipBagData"}, {3, "EquipBagData"}};
    for (const auto& c : cases) {
        mark();
        ListRank::edit(c.index, "0000", false);
        EXPECT_THAT(log(), ElementsAre("setData " + std::string(c.key) + " \"" + c.key + " record\"")) << c.index;
        EXPECT_EQ(ListRank::of(c.index)->apts, "0000");
    }
    // A kind without a setting changes and delivers nothing.
    mark();
    ListRank::edit(5, "0000", true);
    EXPECT_THAT(log(), IsEmpty());
}

TEST_F(ListRankTest, TheDefaultsKeepEveryGradeAndTheBuildersDirection)
{
    const auto rank = ListRank::of(1);
    for (std::int32_t grade = 1; grade <= 4; ++grade) EXPECT_TRUE(ListRank::keeps(rank.get(), true, grade));
    for (const bool descending : {false, true}) {
        EXPECT_EQ(ListRank::descending(rank.get(), true, descending), descending);
    }
    rank->apts = "0000";
    for (std::int32_t grade = 1; grade <= 4; ++grade) EXPECT_FALSE(ListRank::keeps(rank.get(), true, grade));
}

} // namespace
} // namespace ui_test
