// The guild applications page "0508" on the interface root: the request once built, the rows by
// level and by arena rank, cut names, the row buttons and reject all by the viewer's post, a list
// without members, back; and against the stand-in, the leader's decisions taking the applicants
// off the list, the one approved on the member page.
#include "FamilyScreenTest.h"
#include "FamilyStandInTest.h"

#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyMemberCell.h"
#include "qz/ui/displays/family/FamilyMemberPage.h"
#include "qz/ui/displays/family/FamilyShenQingPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using qz::ui::displays::family::FamilyDataManager;
using qz::ui::displays::family::FamilyShenQingPage;
using qz::ui::displays::family::FamilyShenQingRender;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The stand-in's five applicants (name, level, arena rank).
base::Value applicants()
{
    // The fixture order follows neither sort: levels run 28, 31, 25, 33, 30 and arena ranks 156,
    // 42, 310, 8, 77, so a page that kept the order received would fail both expectations. The
    // last name has six characters, one more than a row shows. The record's myrank stays 1 in all
    // the cases, whatever post the test sets on the manager.
    return base::Json::parse(R"({"myrank": 1, "members": [
        {"server_id": 3, "player_id": 30007, "name": "雏田", "rank": 0, "level": 28, "arena_rank": 156},
        {"server_id": 2, "player_id": 20011, "name": "犬冢牙", "rank": 0, "level": 31, "arena_rank": 42},
        {"server_id": 1, "player_id": 10021, "name": "油女志乃", "rank": 0, "level": 25, "arena_rank": 310},
        {"server_id": 4, "player_id": 40002, "name": "天天", "rank": 0, "level": 33, "arena_rank": 8},
        {"server_id": 2, "player_id": 20019, "name": "宇智波止水君", "rank": 0, "level": 30, "arena_rank": 77}]})");
}

// The rows drawn, in list order.
std::vector<std::shared_ptr<FamilyShenQingRender>> rows(const FamilyShenQingPage& shown)
{
    std::vector<std::shared_ptr<FamilyShenQingRender>> out;
    // The loop has no upper bound of its own: it ends at the first index that gives no row of this
    // type, because the cast then yields null.
    for (int i = 0;; ++i) {
        auto row = std::dynamic_pointer_cast<FamilyShenQingRender>(shown.memberList()->getRenderByIndex(i));
        if (!row) break;
        out.push_back(row);
    }
    // Sorting by each row's own index ties the expectations to list positions, whatever order the
    // lookup returns the renderers in.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
    return out;
}
// Each row as "name level rank".
std::vector<std::string> shownRows(const FamilyShenQingPage& shown)
{
    std::vector<std::string> out;
    for (const auto& row : rows(shown)) {
        std::string line;
        // The separator depends on the line built so far, so the first field gets no leading
        // space; three fields come out as "天天 33 8".
        for (const auto& tf : row->infoArr()) line += (line.empty() ? "" : " ") + tf->text();
        out.push_back(line);
    }
    return out;
}
int listed(const FamilyShenQingPage& shown)
{
    const auto& provider = shown.memberList()->dataProvider();
    // A list that was never given a provider counts as 0, the same as an empty one, so callers may
    // ask before any reply has come.
    return provider ? provider->length() : 0;
}

class FamilyShenQingPageTest : public family_test::FamilyScreenTest {
protected:
    static std::shared_ptr<FamilyShenQingPage> page() { return shownPage<FamilyShenQingPage>(); }

    std::shared_ptr<FamilyShenQingPage> entered(int myRank)
    {
        // The post is set before the page opens and before the list arrives, so building the page
        // and filling the rows both see the case's value.
        qz::ui::data::manager<FamilyDataManager>()->myRank = myRank;
        go("0508");
        deliver("familyGuanli", applicants());
        return page();
    }
};

TEST_F(FamilyShenQingPageTest, RowsByLevelThenByRankAndBack)
{
    qz::ui::data::manager<FamilyDataManager>()->myRank = 4;
    // Marks the end of the trace so far; bodies(from) then holds just what opening the page sent,
    // which must be the one list request.
    const std::size_t from = traces.size();
    go("0508");
    const auto shown = page();
    ASSERT_TRUE(shown);
    EXPECT_THAT(bodies(from), ElementsAre("34/25 {}"));
    // The page opens empty: rows come from the reply, not from building the page.
    EXPECT_EQ(listed(*shown), 0);

    deliver("familyGuanli", applicants());
    // Levels ascend 25, 28, 30, 31, 33. The six-character 宇智波止水君 is drawn as its first five
    // characters.
    const auto byLevel = ElementsAre("油女志乃 25 310", "雏田 28 156", "宇智波止水 30 77", "犬冢牙 31 42", "天天 33 8");
    EXPECT_THAT(shownRows(*shown), byLevel);
    EXPECT_EQ(rows(*shown)[0]->infoArr()[0]->color(), 0xE87400u);
    EXPECT_EQ(rows(*shown)[0]->infoArr()[1]->color(), 0xFFFFFEu);

    const std::size_t sorted = traces.size();
    tap(*shown->jingjiBtn());
    run();
    // Arena ranks ascend 8, 42, 77, 156, 310, which for these five applicants is the level order
    // reversed.
    EXPECT_THAT(shownRows(*shown),
                ElementsAre("天天 33 8", "犬冢牙 31 42", "宇智波止水 30 77", "雏田 28 156", "油女志乃 25 310"));
    tap(*shown->levelBtn());
    run();
    EXPECT_THAT(shownRows(*shown), byLevel);
    // The mark was taken before the first of the two taps, so this covers both sort buttons.
    EXPECT_THAT(sent(sorted), IsEmpty()) << "sorting sends nothing";

    // A list without members, or none: no rows.
    for (const base::Value& none :
         {base::Json::parse(R"({"myrank": 1})"), base::Json::parse(R"({"members": 3})"), base::Value()}) {
        // The full list goes in first each time, so the 0 that follows shows that the bad record
        // cleared five rows and not that the list was empty already.
        deliver("familyGuanli", applicants());
        deliver("familyGuanli", none);
        EXPECT_EQ(listed(*shown), 0);
        // Sorting again after the bad record must not bring back the applicants of the record
        // before it.
        tap(*shown->jingjiBtn());
        EXPECT_EQ(listed(*shown), 0);
    }

    tap(*shown->backBtn());
    run();
    EXPECT_EQ(root().nowPageIndex(), "0506");
    EXPECT_EQ(page(), nullptr);
}

TEST_F(FamilyShenQingPageTest, WhatEachPostMayDo)
{
    struct Case {
        int myRank;
        bool manages;
    };
    // Posts 1 and 2 manage applications; 0, 3 and 4 do not. The record delivered says myrank 1 in
    // every case, so the differing results come from the post held by the manager.
    for (const Case c : {Case{0, false}, Case{3, false}, Case{4, false}, Case{1, true}, Case{2, true}}) {
        const auto shown = entered(c.myRank);
        const auto shownRowsNow = rows(*shown);
        // Stops the test here if rows are missing, since rows 0 and 1 are indexed below.
        ASSERT_EQ(shownRowsNow.size(), 5u) << c.myRank;
        for (const auto& row : shownRowsNow) {
            EXPECT_EQ(row->pizhunBtn()->visible(), c.manages) << c.myRank;
            EXPECT_EQ(row->jujueBtn()->visible(), c.manages) << c.myRank;
        }
        std::size_t from = traces.size();
        if (c.manages) {
            // The row's ids; the row stays.
            tap(*shownRowsNow[0]->pizhunBtn());
            tap(*shownRowsNow[1]->jujueBtn());
            run();
            // In level order row 0 is 油女志乃 (server 1, player 10021) and row 1 is 雏田 (server 3,
            // player 30007). Approving sends 34/6 and rejecting 34/7, each with that row's own
            // ids.
            EXPECT_THAT(bodies(from), ElementsAre(R"(34/6 {"server_id":1,"player_id":10021})",
                                                  R"(34/7 {"server_id":3,"player_id":30007})"))
                << c.myRank;
            EXPECT_EQ(listed(*shown), 5);
            // Moves the mark past the two row requests, so that reject all is checked alone.
            from = traces.size();
        }
        tap(*shown->jujueBtn());
        run();
        if (c.manages) {
            // No reply is delivered here, so the page itself clears its list when it sends the
            // request, unlike the single decisions above, which leave the row in place.
            EXPECT_EQ(listed(*shown), 0) << "emptied at once";
            EXPECT_THAT(shown->applicants().elements(), IsEmpty());
            EXPECT_THAT(bodies(from), ElementsAre("34/24 {}"));
            tap(*shown->jingjiBtn());
            tap(*shown->levelBtn());
            EXPECT_EQ(listed(*shown), 0) << "a sort after it stays empty";
        } else {
            // Without the right, the button answers with a notice alone: no request goes out and
            // the five rows stay.
            EXPECT_TRUE(noticeShown("你没有权限")) << c.myRank;
            EXPECT_THAT(sent(from), IsEmpty());
            EXPECT_EQ(listed(*shown), 5) << "the list kept";
        }
    }
}

// The leader approves 犬冢牙 and rejects 雏田 on the stand-in: each leaves the list as the answer
// comes, and 犬冢牙 is a member on the member page after it.
class FamilyShenQingStandInTest : public family_test::FamilyStandInTest {};

TEST_F(FamilyShenQingStandInTest, ApprovedAndRejectedApplicantsLeaveTheList)
{
    // The server has to run before the page opens, because the page asks for its list as it is
    // built.
    startServer();
    qz::ui::data::manager<FamilyDataManager>()->myRank = 1;
    go("0508");
    std::shared_ptr<FamilyShenQingPage> shown;
    ASSERT_TRUE(until([&] {
        shown = shownPage<FamilyShenQingPage>();
        // The page may not be up on the first turns, so the null check comes before the list is
        // read.
        return shown && listed(*shown) == 5;
    }));
    // Collects the rows afresh on every call, since each answer changes the list and a row kept
    // from before may no longer stand for the same applicant.
    const auto rowOf = [&](const std::string& name) -> std::shared_ptr<FamilyShenQingRender> {
        for (const auto& row : rows(*shown))
            if (row->infoArr()[0]->text() == name) return row;
        return nullptr;
    };
    // Checked first because the next line dereferences the result, which is null for a name not
    // listed.
    ASSERT_TRUE(rowOf("犬冢牙"));
    tap(*rowOf("犬冢牙")->pizhunBtn());
    EXPECT_TRUE(until([&] { return listed(*shown) == 4; })) << "the approved applicant leaves";
    // The other four keep their level order once 犬冢牙 is out.
    EXPECT_THAT(shownRows(*shown), ElementsAre("油女志乃 25 310", "雏田 28 156", "宇智波止水 30 77", "天天 33 8"));
    ASSERT_TRUE(rowOf("雏田"));
    tap(*rowOf("雏田")->jujueBtn());
    EXPECT_TRUE(until([&] { return listed(*shown) == 3; })) << "the rejected applicant leaves";
    EXPECT_EQ(rowOf("雏田"), nullptr);

    go("0510");
    std::shared_ptr<qz::ui::displays::family::FamilyMemberPage> members;
    // Waits for cells as well as for the page, because the members arrive with a later answer.
    ASSERT_TRUE(until([&] {
        members = shownPage<qz::ui::displays::family::FamilyMemberPage>();
        return members && !members->cells().empty();
    }));
    std::vector<std::string> names;
    for (const auto& cell : members->cells()) names.push_back(cell->cellData()->name.value_or(""));
    // The member page is filled from the server's own list, so this shows that the approval took
    // effect there and not just in the applicants' list.
    EXPECT_THAT(names, ::testing::Contains("犬冢牙"));
    EXPECT_THAT(names, ::testing::Not(::testing::Contains("雏田")));
}

} // namespace
