// The line-up order page "0514" on the interface root: the joiner request once built, the rows and
// their heads, picking and swapping through touches, the tap rule, the order sent (once per change,
// never for no rows), the return to "0513", and a second, shorter list.
#include "qz/ui/displays/family/FamilyScreenTest.h"

#include "engine/text/TextField.h"
#include "kit/display/Scale9Image.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/displays/family/chuangguan/FamilyBuZhenPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qz::ui::displays::family::chuangguan::FamilyBuZhenCell;
using qz::ui::displays::family::chuangguan::FamilyBuZhenPage;
using qz::ui::displays::family::chuangguan::FamilyChuangGuanPage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// Builds one member as JSON text. The name is pasted in unescaped, so a quote or backslash in it
// would break the parse.
std::string member(int server, int player, int face, const char* name, int rank, int level, int ling)
{
    return R"({"server_id": )" + std::to_string(server) + R"(, "player_id": )" + std::to_string(player) +
           R"(, "face": )" + std::to_string(face) + R"(, "name": ")" + name + R"(", "arena_rank": )" +
           std::to_string(rank) + R"(, "level": )" + std::to_string(level) + R"(, "ling": )" + std::to_string(ling) +
           "}";
}

std::string list(const std::vector<std::string>& members)
{
    std::string out = R"({"members": [)";
    // The comma goes before each member but the first, so an empty vector still gives a valid
    // record with an empty members list.
    for (std::size_t i = 0; i < members.size(); ++i) out += (i ? ", " : "") + members[i];
    return out + "]}";
}

// The second face has seven digits, to exercise the cut to six. The third member is on server 2,
// so the ids in the order sent differ in their server part too, and its ling of 0 must still be
// shown as "0".
const std::vector<std::string> kThree = {member(1, 10001, 1001, "林风", 12, 35, 30),
                                         member(1, 10002, 2001002, "小樱", 40, 33, 25),
                                         member(2, 20005, 1003, "鹿丸", 7, 30, 0)};

class FamilyBuZhenPageTest : public family_test::FamilyScreenTest {
protected:
    std::shared_ptr<FamilyBuZhenPage> open()
    {
        go("0514");
        auto page = shownPage<FamilyBuZhenPage>();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one. Callers therefore assert the pointer themselves.
        EXPECT_TRUE(page);
        return page;
    }
    void send(const std::string& json) { deliver("familyBuZhenOpen", base::Json::parse(json)); }
    static std::vector<std::string> row(const FamilyBuZhenCell& cell)
    {
        // Flattens a row to the order name, arena rank, level, ling, head, so that one matcher
        // checks a whole row.
        return {cell.nameTxt()->text(), cell.jingJiTxt()->text(), cell.levelLabel()->text(), cell.lingLable()->text(),
                std::to_string(cell.headRole())};
    }
    static std::vector<std::string> names(const FamilyBuZhenPage& page)
    {
        std::vector<std::string> out;
        for (const auto& cell : page.cells()) out.push_back(cell->nameTxt()->text());
        return out;
    }
    static std::vector<bool> buttons(const FamilyBuZhenPage& page)
    {
        std::vector<bool> out;
        for (const auto& cell : page.cells()) out.push_back(cell->btnVisible());
        return out;
    }
    // A touch on the row's background that ends dx, dy from where it began.
    void press(const FamilyBuZhenCell& cell, double dx = 0, double dy = 0)
    {
        const auto& bg = *cell.bg();
        // The point is a third across and halfway down the background, converted to global
        // coordinates because the touch steps are given in those.
        const base::Point at = bg.localToGlobal(base::Point(bg.width() / 3, bg.height() / 2));
        step("began", at.x, at.y);
        // With no offset there is no "moved" step, so a plain press is just a touch that begins
        // and ends at one point.
        if (dx != 0 || dy != 0) step("moved", at.x + dx, at.y + dy);
        step("ended", at.x + dx, at.y + dy);
        run();
    }
};

TEST_F(FamilyBuZhenPageTest, TheRowsShowTheMembersAndTheirHeads)
{
    const std::size_t from = traces.size();
    const auto page = open();
    ASSERT_TRUE(page);
    EXPECT_THAT(bodies(from), ElementsAre("34/39 {}"));
    send(list(kThree));
    ASSERT_EQ(page->cells().size(), 3u);
    EXPECT_THAT(row(*page->cells()[0]), ElementsAre("林风", "排名：12", "级别：35", "30", "10001001"));
    // Face 2001002 keeps 001002, and the head is 10000000 plus that, 10001002. Face 1001 in the
    // row above gives 10001001 the same way.
    EXPECT_THAT(row(*page->cells()[1]), ElementsAre("小樱", "排名：40", "级别：33", "25", "10001002"))
        << "only the last six digits of the face choose the head";
    EXPECT_THAT(buttons(*page), ElementsAre(false, false, false));
}

TEST_F(FamilyBuZhenPageTest, PickingSwappingAndTheTapRule)
{
    const auto page = open();
    ASSERT_TRUE(page);
    send(list(kThree));
    ASSERT_EQ(page->cells().size(), 3u);
    // A copy of the row pointers, so the checks after the swap look at the same row objects as
    // before it.
    const auto cells = page->cells();

    press(*cells[0]);
    EXPECT_TRUE(cells[0]->select());
    // Picking a row offers the swap button on each of the others and not on the picked one.
    EXPECT_THAT(buttons(*page), ElementsAre(false, true, true));
    // Row 2 now shows its button, so a press on its background changes nothing and row 0 stays
    // picked.
    press(*cells[2]);
    EXPECT_FALSE(cells[2]->select()) << "a row offering its button is not picked";
    EXPECT_EQ(page->selectCell(), cells[0].get());
    press(*cells[0]);
    EXPECT_FALSE(cells[0]->select()) << "the picked row again unpicks";
    EXPECT_EQ(page->selectCell(), nullptr);
    EXPECT_THAT(buttons(*page), ElementsAre(false, false, false));

    // The tap rule looks at the sideways distance: 11 pixels fails it, while the 4 across and 30
    // down that follow pass.
    press(*cells[1], 11, 0);
    EXPECT_FALSE(cells[1]->select()) << "more than 10 pixels sideways is no tap";
    press(*cells[1], 4, 30);
    EXPECT_TRUE(cells[1]->select()) << "vertical drift is still a tap";

    // Row 1 was picked by the last press, which is what makes row 2 offer its button.
    ASSERT_TRUE(cells[2]->btnVisible());
    tap(*cells[2]->btn());
    // Pressing the button on row 2 exchanges its member with that of picked row 1, so 小樱 and 鹿丸
    // change places.
    EXPECT_THAT(names(*page), ElementsAre("林风", "鹿丸", "小樱")) << "the members move, the rows stay";
    EXPECT_THAT(row(*cells[2]), ElementsAre("小樱", "排名：40", "级别：33", "25", "10001002"));
    EXPECT_THAT(row(*cells[1]), ElementsAre("鹿丸", "排名：7", "级别：30", "0", "10001003"));
    // A swap also ends the picking: no row stays selected and every button is hidden again.
    EXPECT_EQ(page->selectCell(), nullptr);
    for (const auto& cell : cells) EXPECT_FALSE(cell->select());
    EXPECT_THAT(buttons(*page), ElementsAre(false, false, false));
}

TEST_F(FamilyBuZhenPageTest, OkSendsAChangedOrderAndReturns)
{
    auto page = open();
    ASSERT_TRUE(page);
    send(list(kThree));
    std::size_t from = traces.size();
    // Each entry is "server:player" in row order, the same form as in the request's guid_list.
    EXPECT_EQ(page->order(), (std::vector<std::string>{"1:10001", "1:10002", "2:20005"}));
    // A change is judged against the order last sent, so the untouched first order counts as one
    // and is sent.
    EXPECT_TRUE(page->isChange(page->order())) << "nothing sent yet";
    tap(*page->okBtn());
    // Contains, not an exact list, because the tap also leads back to "0513", and that page asks
    // for its own state when it is built.
    EXPECT_THAT(bodies(from), Contains(R"(34/40 {"guid_list":["1:10001","1:10002","2:20005"]})"));
    EXPECT_TRUE(shownPage<FamilyChuangGuanPage>()) << "back to 0513";
}

TEST_F(FamilyBuZhenPageTest, TheSameOrderAgainAndNoRowsSendNothing)
{
    const auto page = open();
    ASSERT_TRUE(page);
    std::size_t from = traces.size();
    tap(*page->okBtn());
    // No member record was delivered, so there is no row to send; the button then just returns to
    // the other page.
    EXPECT_THAT(bodies(from), Not(Contains(StartsWith("34/40")))) << "no rows, no order";
    EXPECT_TRUE(shownPage<FamilyChuangGuanPage>()) << "back to 0513 all the same";

    const auto again = open();
    send(list(kThree));
    again->touchEventHandle(nullptr); // stays the page object while the switch is pending
    // The first call sent the order as received. The mark goes after it, so the second call with
    // the same order must add nothing.
    from = traces.size();
    again->touchEventHandle(nullptr);
    EXPECT_THAT(bodies(from), IsEmpty()) << "the order last sent";
    ASSERT_EQ(again->cells().size(), 3u);
    // Picks row 0 and swaps it with row 1, which turns 10001, 10002, 20005 into 10002, 10001,
    // 20005: an order differing from the last one sent, and so sent once.
    again->cellSelectHandler(*again->cells()[0]);
    again->cellPosChangeHandle(*again->cells()[1]);
    again->touchEventHandle(nullptr);
    EXPECT_THAT(bodies(from), ElementsAre(R"(34/40 {"guid_list":["1:10002","1:10001","2:20005"]})"));
    // Lets the pending page switch finish before the fixture is torn down.
    run();
}

TEST_F(FamilyBuZhenPageTest, AShorterListDropsTheRowsBeyondIt)
{
    const auto page = open();
    ASSERT_TRUE(page);
    send(list(kThree));
    ASSERT_EQ(page->cells().size(), 3u);
    // Picks the last row, one that the one-member list below has no place for.
    page->cellSelectHandler(*page->cells()[2]);
    send(list({kThree[1]}));
    EXPECT_THAT(names(*page), ElementsAre("小樱"));
    // The selection has to go with the row, or the page would keep pointing at a row no longer in
    // its list.
    EXPECT_EQ(page->selectCell(), nullptr) << "the picked row went";
    EXPECT_THAT(buttons(*page), ElementsAre(false));
    // The order follows the rows now shown, with nothing left over from the longer list.
    EXPECT_EQ(page->order(), std::vector<std::string>{"1:10002"});
    send(list({}));
    EXPECT_THAT(page->cells(), IsEmpty());
}

} // namespace
