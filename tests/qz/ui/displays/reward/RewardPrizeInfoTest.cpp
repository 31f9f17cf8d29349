// What a tap on a prize icon of a limited-time event row tells, over the content's tables: the
// notices by kind (a missing record tells nothing and lets the list scroll on) and the gift packs.
#include "qz/ui/displays/PrizeListWindowFixture.h"

#include "base/Json.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/reward/RewardPrizeInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Checks showPrizeInfo() by what it leaves behind: lines in the log for notices, pop-up windows
// for gift packs.
class RewardPrizeInfoTest : public PrizeListWindowTest {
protected:
    void SetUp() override
    {
        PrizeListWindowTest::SetUp();
        // The table has to be in storage before the start in the next line, which comes after the
        // content is in place.
        putContentTable(tmp / "storage", "Etc");
        startWithCells();
    }
    // The base class asks for a list, but these tests open no page that has one.
    std::shared_ptr<qz::ui::components::QzList> shownList() const override { return nullptr; }
    // Removes from the top until none is left, which relies on each removal shortening the list.
    static void closePopUps()
    {
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
    }
};

TEST_F(RewardPrizeInfoTest, PrizeTapsTellWhatTheItemIs)
{
    using qz::ui::displays::reward::showPrizeInfo;
    // Starts a new section of the log, so each check below sees just the lines since the latest
    // mark.
    mark();
    EXPECT_TRUE(showPrizeInfo(-2, 5000, {}, 1));
    EXPECT_THAT(log(), ElementsAre("showSystemNotice 5000银币"));
    mark();
    EXPECT_TRUE(showPrizeInfo(14000123, 1, {}, 1));
    EXPECT_THAT(log(), ElementsAre("showSystemNotice 风遁拓本 碎片"));
    mark();
    EXPECT_TRUE(showPrizeInfo(13000002, 1, {}, 1));
    // Matches the end of the sentence alone and leaves the item's name open.
    EXPECT_THAT(log(), ElementsAre(HasSubstr("的碎片，集齐20可合成")));
    mark();
    EXPECT_TRUE(showPrizeInfo(11000002, 1, {}, 1));
    EXPECT_THAT(log(), ElementsAre("showSystemNotice 影丸的灵魂,集齐50可合成")) << "apt 2 reads B";
    mark();
    EXPECT_FALSE(showPrizeInfo(27999999, 1, {}, 1)) << "a gem without record";
    EXPECT_FALSE(showPrizeInfo(14000999, 1, {}, 1)) << "a rubbing without record";
    // Both misses come after the same mark, so one check covers them.
    EXPECT_THAT(log(), ::testing::IsEmpty());

    // Gift packs.
    const auto server = qz::ui::displays::reward::packItems(
        23030001, base::Json::parse(R"({"itemId":23030001,"num":1,"extra":{"name":"神秘礼包",
            "items":[{"itemid":22010001,"quantity":1},{"itemid":-2,"quantity":500}]}})"));
    // The two items listed under "extra" are used as sent.
    EXPECT_EQ(server.length(), 2U);
    // Without "extra" the contents come from the content table: three items, the last being 100 of
    // item -2.
    const auto table = qz::ui::displays::reward::packItems(23000901, base::Json::parse(R"({"itemId":23000901})"));
    ASSERT_EQ(table.length(), 3U);
    EXPECT_EQ(qz::ui::data::ManagerSupport::property(table.at(2), "itemid").toInt(), -2);
    EXPECT_EQ(qz::ui::data::ManagerSupport::property(table.at(2), "quantity").toInt(), 100);
    // Leaves no window open, so the count below can come from the next call alone.
    closePopUps();
    EXPECT_TRUE(showPrizeInfo(23030001, 1,
                              base::Json::parse(R"({"extra":{"name":"n","items":[{"itemid":-2,"quantity":5},
                                  {"itemid":-1,"quantity":5}]}})"),
                              1));
    const auto lists = itemLists();
    // A pack opens a list window in place of a notice: one window for its two items.
    ASSERT_EQ(lists.size(), 1U);
    closePopUps();
}

} // namespace
} // namespace ui_test
