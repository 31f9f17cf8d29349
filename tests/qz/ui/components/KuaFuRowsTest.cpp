// The cross-server rows: the ranking row's button by type, challenge window and an open arena,
// its name with the server number, its heads, what its buttons send or open and its plate's tap;
// and the report row's names, heads, win mark and watch button.
#include "PageRowsFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/WarDataLink.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/displays/kuafu/KuaFuPkListRender.h"
#include "qz/ui/displays/kuafu/ZhanBaoListRender.h"
#include "qz/ui/displays/pk/UseItemWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace qz::ui::components;
using qz::ui::displays::kuafu::KuaFuPkListRender;
using qz::ui::displays::kuafu::ZhanBaoListRender;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using KuaFuRowsTest = PageRowsTest;

// An opponent the player may attack: type attack, an open arena and canTiaoZhan "1", which is a
// text and not a number. A test overrides just the fields its case is about.
base::Value player(const char* json = "{}")
{
    return recordWith(R"({"type": "attack", "name": "雷影", "level": 40, "rank": 7, "exp": 30, "open": 1,
        "canTiaoZhan": "1", "faces": [1001, 1002], "realmArr": [1, 0], "attrs": [5200, 880, 410, 300],
        "serverid": 2, "playerid": 20011, "poolid": 0})",
                      json);
}

TEST_F(KuaFuRowsTest, TheButtonFollowsTheTypeTheChallengeWindowAndTheOpenArena)
{
    struct Case {
        const char* record;
        const char* skin; // null: no button; "": a button without skins
    };
    // Two rules cross here. A closed arena, open 0, takes the button from attack, beatback and
    // show rows but leaves the own row's refresh. Outside the challenge window, canTiaoZhan "0",
    // an attack row keeps a button without skins, while a beatback row keeps its skin.
    const Case cases[] = {
        {R"({"type": "attack", "canTiaoZhan": "1"})", "qz_ui_btn_pk_attack"},
        {R"({"type": "attack", "canTiaoZhan": "0"})", ""},
        {R"({"type": "beatback", "canTiaoZhan": "0"})", "qz_ui_btn_pk_reattack"},
        {R"({"type": "show"})", "qz_ui_btn_team"},
        {R"({"type": "lower"})", nullptr},
        {R"({"type": "me", "score": 5})", "qz_ui_btn_pk_refresh"},
        {R"({"type": "attack", "open": 0})", nullptr},
        {R"({"type": "beatback", "open": 0})", nullptr},
        {R"({"type": "show", "open": 0})", nullptr},
        {R"({"type": "me", "open": 0})", "qz_ui_btn_pk_refresh"},
    };
    std::vector<base::Value> records;
    for (const Case& c : cases) records.push_back(player(c.record));
    auto l = list<KuaFuPkListRender>(records, 2000); // every row drawn
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].record);
        auto& r = row<KuaFuPkListRender>(*l, std::int32_t(i));
        if (!cases[i].skin) {
            EXPECT_EQ(r.btn(), nullptr);
            continue;
        }
        // The assertion ends the test on a missing button, before the next line would read through
        // a null pointer.
        ASSERT_NE(r.btn(), nullptr);
        EXPECT_EQ(pagePart(r.btn()->defaultSkin(), "PkPage"), cases[i].skin);
    }
}

TEST_F(KuaFuRowsTest, ThePlayerShowsItsServerNumberAndThreeHeadsAtMost)
{
    // The expected prefixes agree with the server id's remainder by 1000: 2001 gives 1 and 1005
    // gives 5, while 3000 and 0 leave 0 and show no prefix. The first record has five faces so
    // that the limit of three heads shows.
    auto l = list<KuaFuPkListRender>(
        {player(R"({"serverid": 2001, "faces": [1234567, 52000005, 52000006, 52000001, 52000002],
                    "realmArr": [0, 1, 0]})"),
         player(R"({"serverid": 3000, "name": "一二三四五六七八九十甲乙丙丁"})"),
         player(R"({"serverid": 0, "faces": [52000006]})"),
         player(R"({"serverid": 1005, "name": "一二三四五六七八九十"})")});
    auto& first = row<KuaFuPkListRender>(*l, 0);
    EXPECT_EQ(first.name()->text(), "[1区]雷影");
    ASSERT_EQ(first.cells().size(), 3u);
    // Face 1234567 leaves 234567 and becomes 10234567; face 52000005 leaves 5 and becomes
    // 10000005.
    const std::int32_t heroes[] = {10234567, 10000005, 10000006}; // 10000000 + face mod 1000000
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* head = dynamic_cast<const RoleHeadCell*>(first.cells()[i].get());
        ASSERT_TRUE(head);
        EXPECT_EQ(head->roleId(), heroes[i]);
        // Heads stand 100 apart from 180 on, so at 180, 280 and 380.
        EXPECT_DOUBLE_EQ(head->mx(), 180 + 100 * double(i));
        EXPECT_NEAR(head->scaleX(), 2.0 / 3, 1e-9);
        // realmArr runs parallel to the faces: its entries are 0, 1, 0, so the middle head alone
        // has the gold plate.
        EXPECT_EQ(bottomPart(*head) == "head_gold", i == 1) << i;
    }
    std::vector<std::string> totals;
    // A missing total turns into the word none, so it shows up as a mismatch in the comparison
    // instead of a null access.
    for (const auto& total : first.totals()) totals.push_back(total ? total->text() : "none");
    EXPECT_THAT(totals, ElementsAre("5200", "880", "410", "300"));

    EXPECT_EQ(row<KuaFuPkListRender>(*l, 1).name()->text(), "一二三四五六七八九十甲乙丙") << "13 characters";
    // Server id 0 marks a computer team. Its face 52000006 is drawn as a plain cell with that very
    // id, whereas the first row, on a real server, turns the same face into hero 10000006.
    const auto& computer = row<KuaFuPkListRender>(*l, 2).cells();
    ASSERT_EQ(computer.size(), 1u);
    EXPECT_FALSE(dynamic_cast<const RoleHeadCell*>(computer[0].get()));
    EXPECT_EQ(partNames(dynamic_cast<const QZCell&>(*computer[0])),
              (std::vector<std::string>{"head_bg", "FaceIcon:52000006"}));
    // The limit of 13 covers the prefix too: [5区] takes four characters, which leaves nine of the
    // ten in the name.
    EXPECT_EQ(row<KuaFuPkListRender>(*l, 3).name()->text(), "[5区]一二三四五六七八九") << "the prefix counts";
}

TEST_F(KuaFuRowsTest, AChallengeBuysChallengesOrWillOrFightsTheRank)
{
    struct Case {
        const char* name;
        const char* panel; // the stored cross-server panel, null for none
        std::int32_t will;
        std::vector<std::string> sent;
        bool purchase;
    };
    // The order of the checks is what these cases fix. With no challenge left the purchase window
    // opens, although a will of 10 would do for a fight. After that the will decides: 3 is enough
    // for request 13_25, and 2 sends 13_8 instead. A panel that was never stored does not block
    // the fight.
    const Case cases[] = {
        {"no challenge left, will 10", R"({"challenge": 0})", 10, {}, true},
        {"will 3", R"({"challenge": 2})", 3, {R"(sendRequest_13_25:{"rank":7})"}, false},
        {"will 2", R"({"challenge": 2})", 2, {"sendRequest_13_8:{}"}, false},
        {"no panel, will 3", nullptr, 3, {R"(sendRequest_13_25:{"rank":7})"}, false},
    };
    for (const char* type : {"attack", "beatback"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(type) + ": " + c.name);
            auto& data = *qz::game::handlers::GameHandle::getInstance().data();
            // The data is shared by all passes of the loop; without the clearing, the case that
            // has no panel could read the one its predecessor stored.
            data.clearClintData();
            if (c.panel) store<qz::net::data::arena::ArenaPanel>("kuaFuPkPlayer", c.panel);
            data.player->yuanqi = c.will;
            // Any value other than 1 would serve. It lets the check after the tap tell a round
            // that was reset from one that was never touched.
            qz::common::WarDataLink::current().setJumpRound(4);
            auto l = list<KuaFuPkListRender>({player(("{\"type\": \"" + std::string(type) + "\"}").c_str())});
            auto& r = row<KuaFuPkListRender>(*l, 0);
            startNetworkClient();
            // Cleared after the client has started, so that requests() holds what the tap sent and
            // nothing from the start.
            traces.clear();
            tap(*r.btn());
            EXPECT_EQ(requests(), c.sent);
            if (!c.sent.empty()) {
                EXPECT_TRUE(qz::ui::common::Loading::isLoading());
            }
            EXPECT_EQ(qz::ui::displays::pk::UseItemWindow::window() != nullptr, c.purchase);
            // Only the fight itself puts the jump round back from 4 to 1, so the check is limited
            // to the cases that send 13_25.
            if (c.sent.size() == 1 && c.sent[0].find("13_25") != std::string::npos) {
                EXPECT_EQ(qz::common::WarDataLink::current().jumpRound(), 1);
            }
            // Loading mark, purchase window and list all outlive a tap. They go before the next
            // pass, whose checks on loading and on the window would otherwise see leftovers.
            qz::ui::common::Loading::hideLoading();
            closePopUps();
            l->removeFromParent(true);
        }
    }
}

TEST_F(KuaFuRowsTest, TheOwnRowTheLineUpAndThePlate)
{
    auto l = list<KuaFuPkListRender>({player(R"({"type": "me", "score": 340, "exp": 0})"),
                                      player(R"({"type": "show"})"), player(R"({"type": "show", "serverid": 0})")});
    auto& me = row<KuaFuPkListRender>(*l, 0);
    EXPECT_EQ(pagePart(me.bg(), "PkPage"), "qz_ui_list_pk_me");
    // The record does carry the name 雷影, but the own row leaves its name field empty and shows the
    // score and points lines instead.
    EXPECT_EQ(me.name()->text(), "");
    EXPECT_EQ(me.scoreLine()->text(), "当前积分：340");
    // An exp of 0 is written out as 0 and does not hide the line.
    EXPECT_EQ(me.pointsLine()->text(), "保持此排名每10分钟获得积分0");
    startNetworkClient();
    traces.clear();
    tap(*me.btn());
    EXPECT_THAT(requests(), ElementsAre("sendRequest_13_2:{}"));
    qz::ui::common::Loading::hideLoading();

    auto& shown = row<KuaFuPkListRender>(*l, 1);
    traces.clear();
    tap(*shown.btn());
    // The request names the player by the record's serverid and playerid, 2 and 20011; the rank
    // that a challenge sends plays no part.
    EXPECT_THAT(requests(), ElementsAre(R"(sendRequest_13_26:{"serverId":2,"playerId":20011})"));
    // Remembers the end of the log, so that the check sees just the lines written by the tap that
    // follows.
    std::size_t before = ui->lines().size();
    tap(*shown.bg());
    EXPECT_THAT(logged(before, "FriendInviteView"), ElementsAre(::testing::EndsWith("},false]")));
    closePopUps();

    auto& computer = row<KuaFuPkListRender>(*l, 2);
    before = ui->lines().size();
    // Button and plate are both tapped before the log is read. Together they must leave exactly
    // one notice and send nothing, since a team with server id 0 has no line-up to ask for.
    traces.clear();
    tap(*computer.btn());
    tap(*computer.bg());
    EXPECT_THAT(logFrom(before), ElementsAre("showSystemNotice 该队伍无法查看阵容"));
    EXPECT_THAT(requests(), IsEmpty());
}

// The two sides give their faces in different forms on purpose, the challenger as a text with
// commas and the defender as an array, so one default row covers both ways of reading them.
base::Value report(const char* json = "{}")
{
    return recordWith(R"({"challenger": {"sid": 1005, "name": "林风", "level": 35, "faces": "1001,1002"},
        "defender": {"sid": 3, "name": "水影", "level": 38, "faces": [3001, 3002]},
        "rank1": 3, "rank2": 7, "reportId": 501, "poolid": 0})",
                      json);
}

TEST_F(KuaFuRowsTest, AReportShowsBothSidesAndMarksTheWinner)
{
    struct Case {
        double rank1, rank2;
        bool challenger;
    };
    // The smaller rank wins, so 3 beats 7. A rank of 0 is no rank and loses to any other here: 0
    // against 5 goes to the defender, 5 against 0 to the challenger. With two zeros the challenger
    // is taken as the winner.
    const Case cases[] = {{3, 7, true}, {7, 3, false}, {0, 5, false}, {5, 0, true}, {0, 0, true}};
    for (const Case& c : cases) EXPECT_EQ(ZhanBaoListRender::challengerWon(c.rank1, c.rank2), c.challenger);

    auto l = list<ZhanBaoListRender>(
        {report(), report(R"({"rank1": 7, "rank2": 3, "challenger": {"sid": 0, "name": "一二三四五六七八九十甲乙",
                                                        "faces": [52000006]}})")});
    auto& r = row<ZhanBaoListRender>(*l, 0);
    EXPECT_EQ(r.name1()->text(), "[5区]林风");
    EXPECT_EQ(r.name2()->text(), "[3区]水影");
    // Reports use the same face rule as the ranking row: 1001 becomes 10000000 + 1001 = 10001001.
    EXPECT_EQ(dynamic_cast<const RoleHeadCell&>(*r.cell1()).roleId(), 10001001) << "the first of a text";
    EXPECT_EQ(dynamic_cast<const RoleHeadCell&>(*r.cell2()).roleId(), 10003001) << "the first of an array";
    ASSERT_NE(r.winImg(), nullptr);
    EXPECT_EQ(pagePart(r.winImg(), "PkPage"), "win");
    // The win mark stands at the x of the winner's head. Here 3 beats 7 and it is the
    // challenger's; in the other row the ranks are swapped and it moves to the second head.
    EXPECT_DOUBLE_EQ(r.winImg()->x(), r.cell1()->x());
    EXPECT_EQ(pagePart(r.btn()->defaultSkin(), "PkPage"), "btn_guanzhan_click");

    auto& other = row<ZhanBaoListRender>(*l, 1);
    // The name has twelve characters and server id 0, so no prefix takes up room; a report row
    // cuts at 10, earlier than the ranking row's 13.
    EXPECT_EQ(other.name1()->text(), "一二三四五六七八九十") << "10 characters";
    EXPECT_EQ(partNames(dynamic_cast<const QZCell&>(*other.cell1())),
              (std::vector<std::string>{"head_bg", "FaceIcon:52000006"}));
    EXPECT_DOUBLE_EQ(other.winImg()->x(), other.cell2()->x());

    startNetworkClient();
    traces.clear();
    tap(*r.btn());
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    EXPECT_THAT(requests(), ElementsAre(R"(sendRequest_13_23:{"reportId":501})"));
}

} // namespace
} // namespace ui_test
