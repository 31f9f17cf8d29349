// The guild ranking page "0509" and the guild information pop-up on the interface root: the
// ranking request once built, the own-guild line and the rows (colours, cut leader names), replies
// without an own guild, taps on rows (the own guild's and a drag send nothing), back; the pop-up's
// texts against the level table, its member rows and both buttons.
#include "FamilyScreenTest.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/displays/family/FamilyInfoPopWindow.h"
#include "qz/ui/displays/family/FamilyRankPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qz::ui::displays::family::FamilyInfoPopWindow;
using qz::ui::displays::family::FamilyInfoRender;
using qz::ui::displays::family::FamilyRankPage;
using qz::ui::displays::family::FamilyRankRender;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds the JSON text of one ranking entry. The leader's player id comes from the guild id (9
// gives 9001), while level 3 and 12 members are fixed, which is why every expected line ends in
// "3", "12". The names are spliced in unescaped, so they must hold no quote or backslash.
std::string guild(int id, int rank, const std::string& name, const std::string& leader, int serverId = 1)
{
    return R"({"banghui_id": )" + std::to_string(id) + R"(, "leader_server_id": )" + std::to_string(serverId) +
           R"(, "leader_player_id": )" + std::to_string(id * 1000 + 1) + R"(, "rank": )" + std::to_string(rank) +
           R"(, "level": 3, "name": ")" + name + R"(", "leader_name": ")" + leader +
           R"(", "memberCount": 12, "applied": 0, "notice": "每天记得建设"})";
}

// Joins the entries into a ranking reply. Order matters to the callers: the page takes the first
// entry for the own-guild line and the others for the rows. No entries give an empty array, not a
// missing one.
base::Value list(const std::vector<std::string>& guilds)
{
    std::string joined;
    for (const auto& g : guilds) joined += (joined.empty() ? "" : ",") + g;
    return base::Json::parse(R"({"banghuis": [)" + joined + "]}");
}

// Copies the texts in field order, so one ElementsAre checks the number of fields, their order and
// their content together.
std::vector<std::string> texts(const std::vector<std::shared_ptr<engine::text::TextField>>& fields)
{
    std::vector<std::string> out;
    for (const auto& tf : fields) out.push_back(tf->text());
    return out;
}

std::vector<std::uint32_t> colours(const std::vector<std::shared_ptr<engine::text::TextField>>& fields)
{
    std::vector<std::uint32_t> out;
    for (const auto& tf : fields) out.push_back(tf->color());
    return out;
}

class FamilyRankPageTest : public family_test::FamilyScreenTest {
protected:
    static std::shared_ptr<FamilyRankPage> page() { return shownPage<FamilyRankPage>(); }
    // Asks for renders from index 0 upwards and stops at the first index that yields none or one
    // of another type. That miss is the loop's only exit.
    static std::vector<std::shared_ptr<FamilyRankRender>> rows(const FamilyRankPage& shown)
    {
        std::vector<std::shared_ptr<FamilyRankRender>> out;
        for (int i = 0;; ++i) {
            auto row = std::dynamic_pointer_cast<FamilyRankRender>(shown.familyList()->getRenderByIndex(i));
            if (!row) break;
            out.push_back(row);
        }
        return out;
    }
    // Counts the entries in the list's data instead of its renders. A list that has no data
    // provider counts as 0, so it compares equal to an empty one.
    static std::size_t listed(const FamilyRankPage& shown)
    {
        const auto& provider = shown.familyList()->dataProvider();
        return provider ? static_cast<std::size_t>(provider->length()) : 0;
    }
};

TEST_F(FamilyRankPageTest, TheOwnLineAndTheRows)
{
    // Set before the page is opened and the reply delivered; guild 7 is then the viewer's own,
    // which the taps on the rows below depend on.
    handle().data()->familyId = 7;
    // The mark is taken before the page opens, so the request sent while it is being built falls
    // inside the checked range.
    const std::size_t from = traces.size();
    go("0509");
    const auto shown = page();
    ASSERT_TRUE(shown);
    EXPECT_THAT(bodies(from), ElementsAre("34/3 {}"));
    EXPECT_THAT(shown->myFamilyTexts(), IsEmpty());

    // Guild 7 comes twice: first for the own line, then as a ranked row. The ranks of the rows run
    // 1, 3, 2, and the checks below find rank 2 in the last row, so the page keeps the reply's
    // order and does not sort.
    deliver("familyRankList", list({guild(7, 3, "木叶", "宇智波佐助"), guild(9, 1, "砂隐", "旗木卡卡西君"),
                                    guild(7, 3, "木叶", "宇智波佐助"), guild(15, 2, "云隐", "雷影")}));
    // Leader names are cut to four characters: the five of 宇智波佐助 become 宇智波佐, while the two of 雷影
    // further down stay whole.
    EXPECT_THAT(texts(shown->myFamilyTexts()), ElementsAre("3", "木叶", "宇智波佐", "3", "12"));
    // The guild name has the same orange in both places; the other fields are near white in the
    // own line but black in the rows.
    EXPECT_THAT(colours(shown->myFamilyTexts()), ElementsAre(0xFFFFFEu, 0xE87400u, 0xFFFFFEu, 0xFFFFFEu, 0xFFFFFEu));
    const auto shownRows = rows(*shown);
    ASSERT_EQ(shownRows.size(), 3u);
    EXPECT_THAT(texts(shownRows[0]->infoArr()), ElementsAre("1", "砂隐", "旗木卡卡", "3", "12"));
    EXPECT_THAT(colours(shownRows[0]->infoArr()), ElementsAre(0u, 0xE87400u, 0u, 0u, 0u));
    EXPECT_THAT(texts(shownRows[2]->infoArr()), ElementsAre("2", "云隐", "雷影", "3", "12"));

    // The own guild's row sends nothing; another's asks for its details; a drag sends nothing.
    std::size_t at = traces.size();
    // Row 1 is guild 7 and row 0 is guild 9. Both taps fall after the same mark, so the single
    // request with bangId 9 also proves that the first tap sent nothing.
    tap(*shownRows[1]->cellbg());
    tap(*shownRows[0]->cellbg());
    EXPECT_THAT(bodies(at), ElementsAre(R"(34/16 {"bangId":9})"));
    at = traces.size();
    const auto& bg = *shownRows[2]->cellbg();
    // The touch is played phase by phase because tap() has no move between its two phases. It ends
    // 40 to the right of where it began.
    const base::Point centre = bg.localToGlobal(base::Point(bg.width() / 2, bg.height() / 2));
    step("began", centre.x, centre.y);
    step("moved", centre.x + 40, centre.y);
    step("ended", centre.x + 40, centre.y);
    run();
    EXPECT_THAT(sent(at), IsEmpty());

    tap(*shown->backBtn());
    run();
    EXPECT_EQ(root().nowPageIndex(), "0506");
}

TEST_F(FamilyRankPageTest, RepliesWithoutRankedOrOwnGuilds)
{
    go("0509");
    const auto shown = page();
    ASSERT_TRUE(shown);
    struct Case {
        const char* label;
        base::Value reply;
        std::vector<std::string> own;
        std::size_t rows;
    };
    // The cases run in this order on one page, so each also checks what the reply before it left
    // behind: "no guilds" must clear the own line filled by the first case, and "both again" must
    // fill it anew. In the null case the first entry still takes the own line's place, leaving
    // that line empty and guild 9 as the one row.
    const Case cases[] = {
        {"only the own guild", list({guild(7, 3, "木叶", "林风")}), {"3", "木叶", "林风", "3", "12"}, 0},
        {"no guilds", list({}), {}, 0},
        {"no list", base::Json::parse("{}"), {}, 0},
        {"a first entry that is no guild",
         base::Json::parse(R"({"banghuis": [null, )" + guild(9, 1, "砂隐", "我爱罗") + "]}"),
         {},
         1},
        {"both again",
         list({guild(7, 3, "木叶", "林风"), guild(9, 1, "砂隐", "我爱罗")}),
         {"3", "木叶", "林风", "3", "12"},
         1},
        {"not a list", base::Value(3), {}, 0},
    };
    for (const auto& c : cases) {
        deliver("familyRankList", c.reply);
        EXPECT_EQ(texts(shown->myFamilyTexts()), c.own) << c.label;
        EXPECT_EQ(listed(*shown), c.rows) << c.label;
    }
}

class FamilyInfoPopWindowTest : public FamilyRankPageTest {
protected:
    // Opens the pop-up by delivering the detail reply over the ranking page, without a tap.
    // `members` is raw JSON placed between the brackets, so "" means no members. The leader's
    // player id is fixed at 20031 and comes back in the line-up request. The result is null if no
    // such pop-up is open.
    std::shared_ptr<FamilyInfoPopWindow> opened(int level, int memberCount, int serverId, const std::string& members)
    {
        go("0509");
        deliver("familyDetail",
                base::Json::parse(R"({"banghui": {"banghui_id": 9, "leader_server_id": )" + std::to_string(serverId) +
                                  R"(, "leader_player_id": 20031, "level": )" + std::to_string(level) +
                                  R"(, "name": "砂隐", "memberCount": )" + std::to_string(memberCount) +
                                  R"(, "notice": "沙漠之中"}, "members": [)" + members + "]}"));
        return popUp<FamilyInfoPopWindow>();
    }
    // Collects the renders as rows() does, then sorts them by their own index, so that position n
    // in the result is the nth member whatever order the list returns them in.
    static std::vector<std::shared_ptr<FamilyInfoRender>> memberRows(const FamilyInfoPopWindow& window)
    {
        std::vector<std::shared_ptr<FamilyInfoRender>> out;
        for (int i = 0;; ++i) {
            auto row = std::dynamic_pointer_cast<FamilyInfoRender>(window.familyInfoList()->getRenderByIndex(i));
            if (!row) break;
            out.push_back(row);
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
};

TEST_F(FamilyInfoPopWindowTest, TheGuildAgainstItsLevel)
{
    struct Case {
        int level;
        int count;
        const char* shown;
    };
    // Level 2 allows 25 members. Level 42 is expected to show a limit of 0, and a count of 99 is
    // shown as it is, not capped at 25.
    for (const Case& c : {Case{2, 8, "人数：8/25"}, Case{42, 8, "人数：8/0"}, Case{2, 99, "人数：99/25"}}) {
        const auto window = opened(c.level, c.count, 2, "");
        ASSERT_TRUE(window);
        EXPECT_EQ(window->titleField()->text(), "家族信息");
        EXPECT_THAT(texts(window->texts()), ElementsAre(std::to_string(c.level), "砂隐", c.shown, "沙漠之中"));
        EXPECT_EQ(window->familyInfoList()->dataProvider()->length(), 0) << "no members, an empty list";
        // popUp() returns the first window of its type, so this one must be gone before the next
        // case opens its own.
        window->closeWindow();
    }
}

TEST_F(FamilyInfoPopWindowTest, MemberRowsAndButtons)
{
    const auto window = opened(2, 8, 2,
                               R"({"name": "我爱罗", "rank": 1, "level": 38, "arena_rank": 3},
                                  {"name": "手鞠姐姐大人", "rank": 2, "level": 36, "arena_rank": 15},
                                  {"name": "勘九郎", "rank": 4, "level": 35, "arena_rank": 27})");
    ASSERT_TRUE(window);
    const auto shownRows = memberRows(*window);
    ASSERT_EQ(shownRows.size(), 3u);
    // The six-character name is cut to four, and rank 2 is shown as its title, not as a number.
    EXPECT_THAT(texts(shownRows[1]->infoArr()), ElementsAre("手鞠姐姐", "副族长", "36", "15"));
    std::vector<bool> strips;
    for (const auto& row : shownRows) strips.push_back(row->stripShown());
    // Of the three rows only the one at index 1 shows its strip.
    EXPECT_THAT(strips, ElementsAre(false, true, false));
    EXPECT_DOUBLE_EQ(shownRows[0]->height(), shownRows[1]->height()) << "the strip sets every row's height";

    // Close only closes; line-up asks for the leader's team and closes.
    std::size_t from = traces.size();
    tap(*window->quitBtn());
    run();
    EXPECT_EQ(popUp<FamilyInfoPopWindow>(), nullptr);
    EXPECT_THAT(sent(from), IsEmpty());

    // The first window is closed by now, so a new one is opened. Its server id 2 and the fixed
    // player id 20031 make up the body expected below.
    const auto second = opened(2, 8, 2, "");
    from = traces.size();
    tap(*second->duixingBtn());
    run();
    EXPECT_THAT(bodies(from), ElementsAre(R"(9/5 {"serverid":2,"playerid":20031})"));
    EXPECT_EQ(popUp<FamilyInfoPopWindow>(), nullptr);

    // A leader server id of 0 marks a team that cannot be viewed: the button shows a notice in
    // place of the request, yet the window still closes.
    const auto noTeam = opened(2, 8, 0, "");
    from = traces.size();
    tap(*noTeam->duixingBtn());
    run();
    EXPECT_TRUE(noticeShown("该队伍无法查看阵容"));
    EXPECT_THAT(sent(from), IsEmpty());
    EXPECT_EQ(popUp<FamilyInfoPopWindow>(), nullptr);
}

} // namespace
