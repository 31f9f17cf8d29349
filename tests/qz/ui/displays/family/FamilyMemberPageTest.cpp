// The guild member list "0510" and the appointment pop-up on the interface root: the list request
// once built, the rows (the viewer's own first, cut names, the trainee's note, lists without
// members), the strips by post and their packing, another server's member with the viewer's player
// id, the four confirmations, post changes, line-up and message, the appointment, and a
// confirmation that outlives its row.
#include "FamilyScreenTest.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyMemberCell.h"
#include "qz/ui/displays/family/FamilyMemberPage.h"
#include "qz/ui/displays/family/FamilyRenMingPopWindow.h"
#include "qz/ui/displays/friend/LeaveMessegeWindow.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qz::ui::displays::family::FamilyDataManager;
using qz::ui::displays::family::FamilyMemberAction;
using qz::ui::displays::family::FamilyMemberCell;
using qz::ui::displays::family::FamilyMemberPage;
using qz::ui::displays::family::FamilyRenMingPopWindow;
using qz::ui::displays::pop::NoticePopWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Action = FamilyMemberAction;
namespace banghui = qz::net::data::banghui;

// Builds one member record as JSON text. Two fields derive from the level so that a row's columns
// can be told apart: level 34 gives arena_rank 41 and total_contrib 3400. The name goes in without
// escaping, so it must hold no quote or backslash.
std::string member(int serverId, int playerId, const std::string& name, int rank, int level = 30)
{
    return R"({"server_id": )" + std::to_string(serverId) + R"(, "player_id": )" + std::to_string(playerId) +
           R"(, "name": ")" + name + R"(", "rank": )" + std::to_string(rank) + R"(, "level": )" +
           std::to_string(level) + R"(, "arena_rank": )" + std::to_string(level + 7) + R"(, "total_contrib": )" +
           std::to_string(level * 100) + R"(, "last_login": 0})";
}

// Wraps member records into a list reply. An empty vector gives "members": [], and "myrank" is 1
// whatever post a test gives the viewer.
base::Value list(const std::vector<std::string>& members)
{
    std::string joined;
    for (const auto& m : members) joined += (joined.empty() ? "" : ",") + m;
    return base::Json::parse(R"({"myrank": 1, "members": [)" + joined + "]}");
}

// The stand-in's guild: the viewer (server 1, player 10001) second, as the leader.
const std::vector<std::string> kGuild = {
    member(1, 10002, "小樱", 2, 33),     member(1, 10001, "林风", 1, 35),       member(2, 20005, "鹿丸", 4),
    member(1, 10003, "日向宁次", 3, 34), member(1, 10004, "猿飞木叶丸", 0, 18), member(3, 10001, "宇智波佐助", 4, 36),
};
// Rows as shown: the viewer first, the rest in the reply's order.
enum Row { OWN, DEPUTY, ORDINARY, ELITE, TRAINEE, TWIN };

// The viewer is the pair of server 1 and player 10001, which must match kGuild[1]; kGuild[5] has
// the same player id on server 3, so a comparison by player id alone would fail several tests
// here.
class FamilyMemberPageTest : public family_test::FamilyScreenTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the viewer's identity is written into the shared data,
        // before a test enters the page.
        FamilyScreenTest::SetUp();
        handle().data()->serverId = 1;
        handle().data()->playerId = 10001;
    }
    static FamilyDataManager& family() { return *qz::ui::data::manager<FamilyDataManager>(); }
    // Null when another page is shown, which the tests use to see that the member page has gone.
    static std::shared_ptr<FamilyMemberPage> page() { return shownPage<FamilyMemberPage>(); }

    // "0510" entered by a viewer of post `myRank`, the stand-in's guild delivered.
    std::shared_ptr<FamilyMemberPage> entered(int myRank, const base::Value& members = list(kGuild))
    {
        // The post is set on the manager before the page is entered. The lists built here keep
        // "myrank" 1, so strips for posts 0, 2, 3 and 4 are expected from the manager's value and
        // not from the reply's.
        family().myRank = myRank;
        // The page has to be up before the reply comes: it starts without rows and fills itself
        // from the delivery.
        go("0510");
        deliver("familyMember", members);
        return page();
    }
    static std::vector<std::string> names(const FamilyMemberPage& shown)
    {
        // Reads the first text field of each row, thus the name as displayed: "猿飞木叶丸" comes back
        // as "猿飞木叶", while the record keeps the full name.
        std::vector<std::string> out;
        for (const auto& cell : shown.cells()) out.push_back(cell->infoArr()[0]->text());
        return out;
    }
    static std::vector<std::string> texts(const FamilyMemberCell& cell)
    {
        // The fields in column order: name, post, level, arena rank, contribution.
        std::vector<std::string> out;
        for (const auto& tf : cell.infoArr()) out.push_back(tf->text());
        return out;
    }
    // The strip's buttons from right to left, as "action" names.
    static std::vector<std::string> stripRightToLeft(const FamilyMemberCell& cell)
    {
        // Indexed by the numeric value of the action, so the order here and the 7 in the loop must
        // follow the enum; a new action needs both changed.
        const char* names[] = {"disband", "leave", "message", "line-up", "appoint", "hand-over", "expel"};
        std::vector<std::pair<double, std::string>> shown;
        for (int a = 0; a < 7; ++a) {
            // button() gives null for an action the strip does not show, so only the buttons
            // present are collected, each with its x for the sort.
            if (const auto btn = cell.button(static_cast<Action>(a))) shown.emplace_back(btn->x(), names[a]);
        }
        // Descending x puts the rightmost button first, which is the message slot on another
        // member's row.
        std::sort(shown.begin(), shown.end(), [](const auto& l, const auto& r) { return l.first > r.first; });
        std::vector<std::string> out;
        for (const auto& [x, name] : shown) out.push_back(name);
        return out;
    }
    // A tap on the row, scrolled into view first, the busy indicator of the last request hidden
    // as its reply would.
    void tapRow(const FamilyMemberCell& cell)
    {
        qz::ui::common::Loading::hideLoading();
        auto& list = *page()->memberList();
        // Clamped to the furthest scroll position, because the last rows cannot be brought up to
        // the top of the list.
        list.setVerticalScrollPosition(std::min(cell.y(), list.maxVerticalScrollPosition()));
        run(1);
        tap(*cell.cellbg());
    }
    // The row's strip opened, scrolled on until its button of `action` is in view (the strip of
    // a low row opens below the list's end), then the button tapped.
    void press(FamilyMemberCell& cell, Action action)
    {
        // The row is tapped only when the button is missing. A strip that is already open, as
        // after an earlier press on the same row, is used as it stands.
        if (!cell.button(action)) tapRow(cell);
        // A failed ASSERT leaves only this helper; the calling test goes on, and its own checks
        // after the press then fail as well.
        ASSERT_TRUE(cell.button(action));
        auto& list = *page()->memberList();
        // The button's box measured in the list's own coordinates, so its bottom edge compares
        // directly with the list's height. With y 380, height 40 and a list 400 high, over is 20
        // and the list scrolls 20 further; zero or less leaves it alone.
        const auto below = cell.button(action)->getBounds(&list);
        const double over = below.y + below.height - list.height();
        if (over > 0) {
            list.setVerticalScrollPosition(
                std::min(list.verticalScrollPosition() + over, list.maxVerticalScrollPosition()));
            run(1);
        }
        tap(*cell.button(action));
        run();
    }
    // The reply to a post change as JSON: whose post it is, by server and player, and the new
    // post.
    std::string rankRes(int serverId, int playerId, int rank) const
    {
        return R"({"server_id": )" + std::to_string(serverId) + R"(, "player_id": )" + std::to_string(playerId) +
               R"(, "rank": )" + std::to_string(rank) + "}";
    }
};

TEST_F(FamilyMemberPageTest, AsksOnceBuiltAndShowsTheViewerFirst)
{
    family().myRank = 1;
    // Marks the end of the trace so far; bodies(from) and sent(from) then see only the requests
    // made after this point.
    const std::size_t from = traces.size();
    go("0510");
    const auto shown = page();
    ASSERT_TRUE(shown);
    EXPECT_THAT(bodies(from), ElementsAre("34/4 {}"));
    EXPECT_THAT(shown->cells(), IsEmpty());

    // This delivery is a typed record, the later ones mostly plain JSON; the page has to read
    // both. Keeping the record here lets the test compare the row's data with it by pointer.
    auto replied = base::make<banghui::BanghuiMemberList>();
    replied->fromObject(list(kGuild));
    deliver("familyMember", base::Value(replied));
    // The viewer is second in the reply and first on screen, and the five-character names are cut
    // to four.
    ASSERT_THAT(names(*shown), ElementsAre("林风", "小樱", "鹿丸", "日向宁次", "猿飞木叶", "宇智波佐"));
    EXPECT_EQ(shown->cells()[OWN]->cellData(), replied->members[1]) << "the reply's own record";
    // From level 34 member() derives 41 and 3400, so a swapped column would show here.
    EXPECT_THAT(texts(*shown->cells()[ELITE]), ElementsAre("日向宁次", "精英", "34", "41", "3400"));
    // The post field can be reached in two ways, by its own accessor and as the second column;
    // both must give the same object, since post changes are checked through the accessor.
    EXPECT_EQ(shown->cells()[ELITE]->zhiwuTf(), shown->cells()[ELITE]->infoArr()[1]);
    EXPECT_EQ(shown->cells()[ELITE]->infoArr()[1]->color(), 0xE87400u);
    EXPECT_EQ(shown->cells()[ELITE]->infoArr()[0]->color(), 0xFFFFFEu);
    // Only the member with post 0 carries the note; the field exists in the other rows too, but
    // with empty text.
    for (const auto& cell : shown->cells()) {
        EXPECT_EQ(cell->shenQingStatsTf()->text(), cell == shown->cells()[TRAINEE] ? "24小时后成为普通成员" : "")
            << cell->infoArr()[0]->text();
    }
    EXPECT_EQ(shown->memberList()->numChildren(), 6);

    // The cases run in turn on one page, so each delivery must also clear the rows of the one
    // before. The whole guild comes after a reply without a list, to show that rows return once
    // there were none.
    struct Case {
        const char* label;
        base::Value value;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"no members", base::Json::parse(R"({"myrank": 1})"), {}},
        {"the viewer last", list({kGuild[2], kGuild[0], kGuild[1]}), {"林风", "鹿丸", "小樱"}},
        {"members of no array", base::Json::parse(R"({"members": "none"})"), {}},
        {"without the viewer", list({kGuild[5], kGuild[0]}), {"宇智波佐", "小樱"}},
        {"entries that are no members",
         base::Json::parse(R"({"members": [null, 4, )" + kGuild[3] + "]}"),
         {"日向宁次"}},
        {"no list", base::Value(), {}},
        {"the whole guild again", list(kGuild), {"林风", "小樱", "鹿丸", "日向宁次", "猿飞木叶", "宇智波佐"}},
        {"an empty list", list({}), {}},
    };
    for (const auto& c : cases) {
        deliver("familyMember", c.value);
        EXPECT_EQ(names(*shown), c.rows) << c.label;
        // Counts the children of the list as well as the cells, so a row dropped from the cells
        // but left on display is noticed.
        EXPECT_EQ(shown->memberList()->numChildren(), static_cast<int>(c.rows.size())) << c.label;
    }
}

TEST_F(FamilyMemberPageTest, TheStripsByPostPackedFromTheMessageSlot)
{
    const auto shown = entered(1);
    const auto& cells = shown->cells();

    tapRow(*cells[DEPUTY]);
    EXPECT_THAT(stripRightToLeft(*cells[DEPUTY]), ElementsAre("message", "line-up", "appoint", "hand-over", "expel"));
    // The appoint slot is centred, the others a button and 20 apart.
    const auto& bg = *cells[DEPUTY]->cellbg();
    // Held by shared pointer, so its position can still be read further down, after this strip has
    // closed.
    const auto appoint = cells[DEPUTY]->button(Action::Appoint);
    // The distance between neighbouring slots: one button width and the scaled gap.
    const double step = appoint->width() + qz::common::QZUtil::uiscaleNum(20);
    // The cast and the shift round down to a whole number: a free width of 501 gives 250, not
    // 250.5. The expected value must be computed in the same way to match.
    EXPECT_DOUBLE_EQ(appoint->x(), static_cast<int>(bg.width() - appoint->width()) >> 1);
    // Slots count from the right, message in slot 0 and appoint in slot 2, so message lies two
    // steps right of the centre and expel, in slot 4, two steps left.
    EXPECT_DOUBLE_EQ(cells[DEPUTY]->button(Action::Message)->x(), appoint->x() + 2 * step);
    EXPECT_DOUBLE_EQ(cells[DEPUTY]->button(Action::Expel)->x(), appoint->x() - 2 * step);
    const double messageSlot = cells[DEPUTY]->button(Action::Message)->x();

    tapRow(*cells[ELITE]);
    EXPECT_FALSE(cells[DEPUTY]->stripOpen()) << "one strip open at a time";
    EXPECT_THAT(stripRightToLeft(*cells[ELITE]), ElementsAre("message", "line-up", "appoint", "expel"));
    // Without the hand-over button, expel moves from slot 4 to slot 3, one step left of the
    // centre, and no gap is left.
    EXPECT_DOUBLE_EQ(cells[ELITE]->button(Action::Expel)->x(), appoint->x() - step) << "in the hand-over's slot";
    tapRow(*cells[TRAINEE]);
    EXPECT_THAT(stripRightToLeft(*cells[TRAINEE]), ElementsAre("message", "line-up", "expel"));

    // Own rows: one button in the message's slot; another server's member with the viewer's player
    // id is another member.
    tapRow(*cells[OWN]);
    EXPECT_THAT(stripRightToLeft(*cells[OWN]), ElementsAre("disband"));
    EXPECT_DOUBLE_EQ(cells[OWN]->button(Action::Disband)->x(), messageSlot);
    EXPECT_TRUE(cells[OWN]->isOwn());
    // The same player id as the viewer's but server 3, so the row counts as another member's and
    // gets a full strip.
    EXPECT_FALSE(cells[TWIN]->isOwn());
    tapRow(*cells[TWIN]);
    EXPECT_THAT(stripRightToLeft(*cells[TWIN]), ElementsAre("message", "line-up", "appoint", "expel"));

    // A deputy: appoint and expel on the leader's row too, leave on the own.
    const base::Value asDeputy = list({member(1, 10001, "林风", 2), member(1, 10002, "小樱", 1), kGuild[4]});
    // The page is entered again with the viewer as deputy. The leader is now an ordinary second
    // row, and the trainee comes third.
    const auto deputy = entered(2, asDeputy);
    tapRow(*deputy->cells()[0]);
    EXPECT_THAT(stripRightToLeft(*deputy->cells()[0]), ElementsAre("leave"));
    tapRow(*deputy->cells()[1]);
    EXPECT_THAT(stripRightToLeft(*deputy->cells()[1]), ElementsAre("message", "line-up", "appoint", "expel"));
    tapRow(*deputy->cells()[2]);
    EXPECT_THAT(stripRightToLeft(*deputy->cells()[2]), ElementsAre("message", "line-up", "expel"));

    // Elite, ordinary and trainee viewers: message and line-up on others; the own row still leave.
    for (int post : {0, 3, 4}) {
        // The post goes to both the manager and the viewer's own record, so the two agree. The
        // other two rows are a deputy and a trainee, to show that the member's post makes no
        // difference for these viewers.
        const auto viewer = entered(post, list({member(1, 10001, "林风", post), kGuild[0], kGuild[4]}));
        tapRow(*viewer->cells()[0]);
        EXPECT_THAT(stripRightToLeft(*viewer->cells()[0]), ElementsAre("leave")) << post;
        for (std::size_t i = 1; i < 3; ++i) {
            tapRow(*viewer->cells()[i]);
            EXPECT_THAT(stripRightToLeft(*viewer->cells()[i]), ElementsAre("message", "line-up")) << post;
        }
    }
}

TEST_F(FamilyMemberPageTest, ConfirmationsAskThenSend)
{
    // One confirmation from the button to its effect. The requests in sent are compared in order
    // and are empty for a cancelled case, and page is the page index expected afterwards. The
    // clickType goes with the action: 0 disband, 1 leave, 2 hand over, 3 expel.
    struct Case {
        const char* label;
        int myRank;
        std::vector<std::string> members;
        std::size_t row;
        Action action;
        // The question names the member in full, so "猿飞木叶丸" appears here with five characters
        // although its row shows four.
        const char* text;
        bool confirm;
        std::vector<std::string> sent;
        const char* page;
        int clickType;
    };
    // Disband and leave switch to the guild page at once, which asks for the guild (34/1).
    const Case cases[] = {
        {"disband", 1, kGuild, OWN, Action::Disband, "你确定要解散家族吗？", true, {"34/9 {}", "34/1 {}"}, "0506", 0},
        {"leave",
         4,
         {kGuild[0], member(1, 10001, "林风", 4)},
         0,
         Action::Leave,
         "你确定要退出家族吗？",
         true,
         {"34/10 {}", "34/1 {}"},
         "0506",
         1},
        {"hand over",
         1,
         kGuild,
         DEPUTY,
         Action::HandOver,
         "你确定要传位给小樱吗？",
         true,
         {R"(34/13 {"server_id":1,"player_id":10002,"rank":1})"},
         "0510",
         2},
        {"expel the other server's member",
         1,
         kGuild,
         TWIN,
         Action::Expel,
         "你确定要将宇智波佐助从家族除名吗？",
         true,
         {R"(34/8 {"server_id":3,"player_id":10001})", "34/4 {}"},
         "0510",
         3},
        {"disband cancelled", 1, kGuild, OWN, Action::Disband, "你确定要解散家族吗？", false, {}, "0510", 0},
        {"expel cancelled",
         2,
         kGuild,
         TRAINEE,
         Action::Expel,
         "你确定要将猿飞木叶丸从家族除名吗？",
         false,
         {},
         "0510",
         3},
    };
    for (const auto& c : cases) {
        // Each case enters the page anew, since a confirmed disband or leave has moved on to the
        // guild page.
        const auto shown = entered(c.myRank, list(c.members));
        // The row is read only up to the answer, because confirming may replace the page it
        // belongs to.
        auto& cell = *shown->cells()[c.row];
        const std::size_t from = traces.size();
        press(cell, c.action);
        EXPECT_EQ(cell.clickType(), c.clickType) << c.label;
        const auto notice = popUp<NoticePopWindow>();
        ASSERT_TRUE(notice) << c.label;
        EXPECT_EQ(notice->titleField()->text(), "提示") << c.label;
        EXPECT_EQ(notice->desc()->text(), c.text) << c.label;
        EXPECT_EQ(cell.confirmation(), notice) << c.label;
        EXPECT_THAT(sent(from), IsEmpty()) << c.label << ": nothing before the answer";
        qz::ui::common::Loading::hideLoading();
        if (c.confirm) {
            // Confirming is checked straight after the tap: the pop-up has closed and the requests
            // are out. Cancelling gets run() before the same checks.
            tap(*notice->okButton());
        } else {
            tap(*notice->exitButton());
            run();
        }
        EXPECT_EQ(popUp<NoticePopWindow>(), nullptr) << c.label;
        EXPECT_EQ(bodies(from), c.sent) << c.label;
        EXPECT_EQ(root().nowPageIndex(), c.page) << c.label;
    }
}

TEST_F(FamilyMemberPageTest, PostChanges)
{
    const auto shown = entered(1);
    const auto& cells = shown->cells();
    tapRow(*cells[OWN]);
    ASSERT_THAT(stripRightToLeft(*cells[OWN]), ElementsAre("disband"));

    // The viewer's own: the post, the viewer's post and the open strip with it.
    deliver("familyMemberRes", base::Json::parse(rankRes(1, 10001, 4)));
    // The viewer's own change reaches three places: the row, the manager's post, and the open
    // strip, which goes from disband to leave without another tap.
    EXPECT_EQ(family().myRank, 4);
    EXPECT_EQ(cells[OWN]->zhiwuTf()->text(), "普通成员");
    EXPECT_EQ(cells[OWN]->cellData()->rank, 4);
    EXPECT_THAT(stripRightToLeft(*cells[OWN]), ElementsAre("leave"));
    EXPECT_EQ(cells[OWN]->strip().closedCount(), 0u) << "the old strip disposed on the next frame";

    // Another member's, and the other server's member with the viewer's player id: only the row.
    auto res = base::make<banghui::ChangeRankRes>();
    // Sent as a typed record where the others are JSON. The player id equals the viewer's, so only
    // the server id keeps the viewer's own post from becoming 2.
    res->fromObject(base::Json::parse(rankRes(3, 10001, 2)));
    deliver("familyMemberRes", base::Value(res));
    EXPECT_EQ(cells[TWIN]->zhiwuTf()->text(), "副族长");
    EXPECT_EQ(family().myRank, 4);
    deliver("familyMemberRes", base::Json::parse(rankRes(1, 10002, 3)));
    EXPECT_EQ(cells[DEPUTY]->zhiwuTf()->text(), "精英");
    EXPECT_EQ(family().myRank, 4);

    // No row of that member, or no change at all: nothing changes.
    std::vector<std::vector<std::string>> before;
    // A copy of every row's texts, taken before the two replies that must have no effect: one for
    // a server without a row here, and one that is a bare number.
    for (const auto& cell : cells) before.push_back(texts(*cell));
    deliver("familyMemberRes", base::Json::parse(rankRes(9, 10001, 1)));
    deliver("familyMemberRes", base::Value(7));
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(texts(*cells[i]), before[i]);
    EXPECT_EQ(family().myRank, 4);
}

TEST_F(FamilyMemberPageTest, LineUpMessageAndBack)
{
    // The second member has server id 0. Its line-up is refused with a notice, while the third,
    // from server 3, can be asked for.
    const auto shown = entered(3, list({member(1, 10001, "林风", 3), member(0, 77, "机器人", 4), kGuild[5]}));
    const auto& cells = shown->cells();
    std::size_t from = traces.size();
    press(*cells[1], Action::LineUp);
    EXPECT_TRUE(noticeShown("该队伍无法查看阵容"));
    press(*cells[2], Action::LineUp);
    // The mark was set before both presses, so this single entry also shows that the refused
    // line-up sent nothing.
    EXPECT_THAT(bodies(from), ElementsAre(R"(9/5 {"serverid":3,"playerid":10001})"));

    from = traces.size();
    press(*cells[2], Action::Message);
    const auto window = popUp<qz::ui::displays::friend_::LeaveMessegeWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->serverId(), 3);
    EXPECT_EQ(window->playerId(), 10001);
    EXPECT_EQ(window->playName(), "宇智波佐助") << "the full name";
    EXPECT_THAT(sent(from), IsEmpty());
    // Closed first, so that the pop-up is off the screen when the back button is tapped.
    window->closeWindow();

    tap(*shown->backBtn());
    run();
    EXPECT_EQ(root().nowPageIndex(), "0506");
    EXPECT_EQ(page(), nullptr);
}

TEST_F(FamilyMemberPageTest, TheAppointmentPopUp)
{
    // The button is a function of the window because every case opens a new one; the two close
    // buttons expect no request.
    struct Case {
        const char* label;
        std::size_t row;
        std::function<std::shared_ptr<qz::ui::components::QZButton>(const FamilyRenMingPopWindow&)> button;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"deputy",
         TWIN,
         [](const auto& w) { return w.fzzBtn(); },
         {R"(34/13 {"server_id":3,"player_id":10001,"rank":2})"}},
        {"elite",
         ORDINARY,
         [](const auto& w) { return w.jyBtn(); },
         {R"(34/13 {"server_id":2,"player_id":20005,"rank":3})"}},
        {"ordinary",
         ELITE,
         [](const auto& w) { return w.cyBtn(); },
         {R"(34/13 {"server_id":1,"player_id":10003,"rank":4})"}},
        {"the post held already",
         DEPUTY,
         [](const auto& w) { return w.fzzBtn(); },
         {R"(34/13 {"server_id":1,"player_id":10002,"rank":2})"}},
        {"close", ELITE, [](const auto& w) { return w.quitBtn(); }, {}},
        {"the frame's close", ELITE, [](const auto& w) { return w.closeButton(); }, {}},
    };
    // One page serves all cases. No reply is delivered in between, so the rows keep their posts
    // and the strips stay as first listed; appointing a deputy to deputy still sends its request.
    const auto shown = entered(1);
    for (const auto& c : cases) {
        auto& cell = *shown->cells()[c.row];
        press(cell, Action::Appoint);
        const auto window = popUp<FamilyRenMingPopWindow>();
        ASSERT_TRUE(window) << c.label;
        EXPECT_EQ(window->titleField()->text(), "任命" + cell.cellData()->name.value_or("")) << c.label;
        EXPECT_EQ(window->sid(), cell.cellData()->server_id);
        EXPECT_EQ(window->pid(), cell.cellData()->player_id);
        // Marked once the window is open, so only what the tapped button sends is counted.
        const std::size_t from = traces.size();
        qz::ui::common::Loading::hideLoading();
        tap(*c.button(*window));
        EXPECT_EQ(bodies(from), c.sent) << c.label;
        EXPECT_EQ(popUp<FamilyRenMingPopWindow>(), nullptr) << c.label << ": closed";
    }
    EXPECT_EQ(shown->cells()[DEPUTY]->zhiwuTf()->text(), "副族长") << "a row changes only with the reply";
}

// A tap on a strip button ends on its row: the strip is built anew, the old button disposed only
// once the touch has been dispatched.
TEST_F(FamilyMemberPageTest, AStripButtonsTapRebuildsTheStripAfterItsDispatch)
{
    const auto shown = entered(1);
    auto& cell = *shown->cells()[ELITE];
    tapRow(cell);
    const auto old = cell.button(Action::LineUp);
    // The centre is worked out while the button is still on display; the touch needs global
    // coordinates.
    const base::Point at = old->localToGlobal(base::Point(old->width() / 2, old->height() / 2));
    qz::ui::common::Loading::hideLoading();
    const std::size_t from = traces.size();
    // Both touch phases are driven by hand, and the clock moves a single frame, so that the state
    // right after the dispatch can be seen. run() would already pass the frame that disposes the
    // old strip.
    step("began", at.x, at.y);
    processor->enqueue(0, "ended", at.x, at.y);
    processor->advanceTime(1.0 / 60);
    EXPECT_THAT(bodies(from), ElementsAre(R"(9/5 {"serverid":1,"playerid":10003})"));
    ASSERT_TRUE(cell.stripOpen());
    EXPECT_NE(cell.button(Action::LineUp), old);
    // The old button leaves the display at once, but its disposal waits, because the touch that
    // caused the rebuild is still being handled on it.
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(cell.strip().closedCount(), 5u) << "four buttons and the strip wait for the next frame";
    run();
    EXPECT_EQ(cell.strip().closedCount(), 0u);
}

// A confirmation open when its row goes (the list delivered again, the page left) goes with it;
// its confirm never reaches the disposed row. Run under ASan too.
TEST_F(FamilyMemberPageTest, AConfirmationGoesWithItsRow)
{
    for (const bool leave : {false, true}) {
        const auto shown = entered(1);
        // The shared pointer keeps the row object alive past its removal, so its state can be read
        // below and its late confirm called.
        const auto old = shown->cells()[TWIN];
        press(*old, Action::Expel);
        const auto notice = popUp<NoticePopWindow>();
        ASSERT_TRUE(notice);
        const std::size_t from = traces.size();
        if (leave) {
            go("0506");
            EXPECT_EQ(page(), nullptr);
        } else {
            // Two lists arrive with no frame run between them, so the rows are rebuilt twice in a
            // row. The second holds only the viewer, which leaves one row.
            handle().sendDataToUI("familyMember", list(kGuild));
            handle().sendDataToUI("familyMember", list({kGuild[1]}));
            run();
            ASSERT_EQ(shown->cells().size(), 1u);
            EXPECT_NE(shown->cells()[0], old);
        }
        EXPECT_EQ(popUp<NoticePopWindow>(), nullptr) << (leave ? "page left" : "rows rebuilt");
        EXPECT_EQ(old->confirmation(), nullptr);
        EXPECT_EQ(old->parent(), nullptr);
        // Called directly, since the pop-up that would call it is gone. The row has to notice that
        // it no longer has a confirmation.
        old->onConfirmExit(); // as a confirm that came late would
        // Leaving for the guild page sends a request of its own, so only the expel is ruled out
        // and not every request.
        for (const auto& request : sent(from)) EXPECT_NE(request, "34/8") << "no expel sent";
    }
}

} // namespace
