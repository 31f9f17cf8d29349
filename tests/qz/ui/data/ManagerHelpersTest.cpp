// The data managers' shared helpers: the multi-key sort, the list ranking rule and the effect slot
// (with a fake effect set that ends when the test says).
#include "base/Json.h"
#include "base/Numbers.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/SortOn.h"
#include "support/CommonServicesFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using data_test::FakeEffects;
using qz::ui::data::EffectSlot;
using qz::ui::data::ListRank;
using qz::ui::data::SortKey;
using qz::ui::data::sortOn;
using qz::ui::data::UIListRankData;
using ::testing::ElementsAre;

std::vector<std::string> tags(const base::Value& rows)
{
    std::vector<std::string> out;
    for (const auto& row : rows.elements()) out.push_back(row.get("t").toString());
    return out;
}

base::Value rows()
{
    // a-h in input order; "n" a number, "s" a text.
    auto r = base::Json::parse(R"([
        {"t": "a", "n": 3, "s": "beta"},
        {"t": "b", "n": "x", "s": "Alpha"},
        {"t": "c", "n": 1, "s": "alpha"},
        {"t": "d", "n": 3, "s": "Gamma"},
        {"t": "e", "s": "delta"},
        {"t": "f", "n": 2, "s": "BETA"},
        {"t": "g", "n": 1, "s": "Beta"}
    ])");
    r.at(4).set("n", base::NaN); // e: NaN
    return r;
}

struct SortCase {
    const char* name;
    std::vector<SortKey> keys;
    std::vector<std::string> order;
};

TEST(SortOn, ATableOfKeys)
{
    const SortCase cases[] = {
        // Not-numbers (text "x", NaN, absent) come last either way, in their order.
        {"numeric up", {{"n"}}, {"c", "g", "f", "a", "d", "b", "e"}},
        {"numeric down", {{"n", SortKey::Numeric, true}}, {"a", "d", "f", "c", "g", "b", "e"}},
        // Case does not count; ties keep their order.
        {"text up", {{"s", SortKey::Text}}, {"b", "c", "a", "f", "g", "e", "d"}},
        {"text down", {{"s", SortKey::Text, true}}, {"d", "e", "a", "f", "g", "b", "c"}},
        // The second key orders the ties of the first.
        {"two keys", {{"n", SortKey::Numeric, true}, {"s", SortKey::Text, true}}, {"d", "a", "f", "g", "c", "e", "b"}},
        {"no key", {}, {"a", "b", "c", "d", "e", "f", "g"}},
    };
    for (const auto& c : cases) {
        const base::Value r = rows();
        sortOn(r, c.keys);
        EXPECT_EQ(tags(r), c.order) << c.name;
    }
    sortOn(base::Value(7), {{"n"}}); // not an array: nothing
}

TEST(ManagerSupport, NumberedSectionsStopAtTheirFirstGapOrCap)
{
    using qz::ui::data::ManagerSupport;
    base::Value section = base::Value::object();
    for (int i = 0; i < 120; ++i) section.set(std::to_string(i), i);
    EXPECT_EQ(ManagerSupport::numbered(section, 100).length(), 100U);
    EXPECT_EQ(ManagerSupport::numbered(base::Json::parse(R"({"1": 1, "0": 0, "3": 3, "x": 9})")).length(), 2U);
    EXPECT_EQ(ManagerSupport::numbered(base::Value()).length(), 0U);
    // One entry by its number: only a whole number names one.
    EXPECT_EQ(ManagerSupport::numberedEntry(section, 7).toInt(), 7);
    EXPECT_TRUE(ManagerSupport::numberedEntry(section, 7.5).isUndefined());
    EXPECT_TRUE(ManagerSupport::numberedEntry(section, base::NaN).isUndefined());
    EXPECT_TRUE(ManagerSupport::numberedEntry(section, 120).isUndefined());
    EXPECT_TRUE(ManagerSupport::numberedEntry(nullptr, 0).isUndefined());

    const base::Value record = base::Json::parse(R"({"10": {"a": 1}, "x": {"a": 2}, "2": {"a": 3}, "skip": {}})");
    const base::Value rows = ManagerSupport::indexed(record, "skip");
    EXPECT_EQ(base::Json::stringify(rows).value_or(""),
              R"([{"a":3,"index":2},{"a":1,"index":10},{"a":2,"index":"x"}])");
    EXPECT_EQ(ManagerSupport::indexed(nullptr).length(), 0U);
}

TEST(ListRank, TheGradeFilterAndTheDirection)
{
    UIListRankData rank;
    rank.apts = "1101";
    EXPECT_TRUE(ListRank::keeps(&rank, true, 2));
    EXPECT_FALSE(ListRank::keeps(&rank, true, 3));
    EXPECT_TRUE(ListRank::keeps(&rank, false, 3)); // ranking off
    EXPECT_TRUE(ListRank::keeps(nullptr, true, 3));
    EXPECT_TRUE(ListRank::keeps(&rank, true, 0)); // outside 1-4
    EXPECT_TRUE(ListRank::keeps(&rank, true, 5));
    for (const bool descending : {false, true}) {
        EXPECT_EQ(ListRank::descending(&rank, true, descending), descending);
        rank.up_down = true;
        EXPECT_EQ(ListRank::descending(&rank, true, descending), !descending);
        EXPECT_EQ(ListRank::descending(&rank, false, descending), descending);
        rank.up_down = false;
    }
}

class EffectSlotTest : public CommonServicesTest {
protected:
    void SetUp() override
    {
        CommonServicesTest::SetUp();
        FakeEffects::install(log, made);
    }
    std::vector<std::string> log;
    std::vector<std::shared_ptr<FakeEffects>> made;
};

TEST_F(EffectSlotTest, StartsWhenLoadedAndEndsOnceCleared)
{
    EffectSlot slot;
    slot.play(6, "card", [this](std::int32_t index) {
        log.push_back("end " + std::to_string(index) + (made[0]->stop_ ? " attached" : " detached"));
    });
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(base::Json::stringify(made[0]->keys).value_or("?"), R"([{"effectKey":6,"data":"card"}])");
    EXPECT_THAT(log, ::testing::IsEmpty());
    made[0]->loaded();
    made[0]->end(0);
    // Cleared and forgotten before the end function runs; the clear's own end reaches nobody.
    EXPECT_THAT(log, ElementsAre("start 0", "stopAll", "clear", "end 0 detached"));
    EXPECT_EQ(slot.current(), nullptr);
}

TEST_F(EffectSlotTest, ANewEffectClearsTheOneItReplacesWhoseEndNeverRuns)
{
    EffectSlot slot;
    int firstEnds = 0;
    int secondEnds = 0;
    slot.play(6, nullptr, [&](std::int32_t) { ++firstEnds; });
    made[0]->loaded();
    slot.play(6, nullptr, [&](std::int32_t) { ++secondEnds; });
    made[0]->end(0); // a late report of the first
    made[1]->loaded();
    made[1]->end(0);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_THAT(log, ElementsAre("start 0", "stopAll", "clear", "start 0", "stopAll", "clear"));
}

} // namespace
