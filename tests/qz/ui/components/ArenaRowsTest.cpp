// The arena rows: the heads an opponent shows (how many, where, which hero, which frame), the own
// row, the button of each type and what it sends or opens, the plate's tap, and a new record
// rebuilding the row while the same one changes nothing.
#include "PageRowsFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/PkListRender.h"

#include "qz/ui/displays/pk/UseItemWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ArenaRowsTest = PageRowsTest;

// A complete record of an opponent, with the fields in json laid over it, so that each test spells
// out only what it changes. The server 2 and player 77 come back in the requests checked below.
base::Value opponent(const char* json = "{}")
{
    return recordWith(R"({"type": "attack", "name": "雷牙", "level": 33, "rank": 12, "exp": 25,
        "faces": [52000005, 52000006], "realmArr": [0, 1], "serverid": 2, "playerid": 77, "poolid": 0})",
                      json);
}

TEST_F(ArenaRowsTest, AnOpponentShowsThreeHeadsAtMostOfItsTeamsHeroes)
{
    // Three records for three kinds of heads: five faces with realm marks, a realm record that has
    // a `value` key of its own, and an opponent without a server.
    auto l = list<PkListRender>(
        {opponent(R"({"faces": [1234567, 52000005, 52000006, 52000001, 52000002], "realmArr": [0, 1, 0]})"),
         opponent(R"({"realmArr": {"value": 1, "0": 1, "1": 1}})"), opponent(R"({"serverid": 0})")});
    auto& r = row<PkListRender>(*l, 0);
    ASSERT_EQ(r.cells().size(), 3u);
    const double mx[] = {180, 280, 380};
    // The hero ids keep the last four digits of the face id behind 1000: 1234567 gives 10004567
    // and 52000005 gives 10000005. The fourth and fifth faces get no head.
    const std::int32_t heroes[] = {10004567, 10000005, 10000006};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* head = dynamic_cast<const RoleHeadCell*>(r.cells()[i].get());
        ASSERT_TRUE(head);
        EXPECT_EQ(head->roleId(), heroes[i]);
        EXPECT_DOUBLE_EQ(head->mx(), mx[i]);
        EXPECT_DOUBLE_EQ(head->my(), 45);
        EXPECT_NEAR(head->scaleX(), 2.0 / 3, 1e-9);
        EXPECT_FALSE(head->touchable());
        // Only the second mark in [0, 1, 0] is set, so only the middle head may have the golden
        // frame. Comparing the two conditions checks both ways at once.
        EXPECT_EQ(bottomPart(*head) == "head_gold", i == 1) << i;
    }
    // A realm record with its own `value`: no golden heads.
    for (const auto& head : row<PkListRender>(*l, 1).cells()) EXPECT_NE(bottomPart(*head), "head_gold");
    // Without a server: portraits of the face ids on the icon atlas's head background.
    const auto& portraits = row<PkListRender>(*l, 2).cells();
    ASSERT_EQ(portraits.size(), 2u);
    EXPECT_FALSE(dynamic_cast<const RoleHeadCell*>(portraits[0].get()));
    EXPECT_EQ(partNames(dynamic_cast<const QZCell&>(*portraits[1])),
              (std::vector<std::string>{"head_bg", "FaceIcon:52000006"}));
}

TEST_F(ArenaRowsTest, TheOwnRowShowsItsScoreAndRefreshesThePoints)
{
    auto me = opponent(R"({"type": "me", "score": 340, "exp": 6})");
    // These two rows are in no list, so their height has to follow from the record alone: 165 for
    // the own row and 150 for any other kind, each times the row's scale.
    PkListRender detached;
    detached.setData(me);
    EXPECT_DOUBLE_EQ(detached.height(), 165 * detached.scaleY()) << "before the plate exists";
    PkListRender other;
    other.setData(opponent());
    EXPECT_DOUBLE_EQ(other.height(), 150 * other.scaleY());

    auto l = list<PkListRender>({me});
    auto& r = row<PkListRender>(*l, 0);
    EXPECT_EQ(pagePart(r.bg(), "PkPage"), "qz_ui_list_pk_me");
    EXPECT_FALSE(r.bg()->touchable());
    // The record does carry two faces; the own row leaves them out.
    EXPECT_TRUE(r.cells().empty());
    EXPECT_EQ(r.scoreLine()->text(), "当前积分：340");
    EXPECT_EQ(r.pointsLine()->text(), "保持此排名每10分钟获得积分6");
    EXPECT_EQ(r.exp()->text(), "+6");
    EXPECT_EQ(r.name()->color(), 0u);
    EXPECT_EQ(pagePart(r.btn()->defaultSkin(), "PkPage"), "qz_ui_btn_pk_refresh");
    startNetworkClient();
    // Emptied right before the tap, so that nothing traced while the row was built or the client
    // started is taken for the tap's doing.
    traces.clear();
    tap(*r.btn());
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    EXPECT_THAT(requests(), ElementsAre("sendRequest_13_2:{}"));
}

TEST_F(ArenaRowsTest, AChallengeUsesAnItemBuysWillOrFights)
{
    // The state before a tap on the challenge button, and everything the tap should lead to.
    struct Case {
        const char* name;
        const char* panel; // the stored arena panel, null for none
        std::int32_t will;
        std::vector<std::string> sent;
        bool purchase;        // the challenge purchase window opened
        const char* opponent; // the opponent kept for the fight's result
    };
    // The rows follow the order of the decisions. No challenge left opens the purchase even with
    // will to spare (5); with challenges left, or no panel stored, a will of 0 sends 13_8; only
    // with both does the fight 13_3 go out and the name get kept.
    const Case cases[] = {
        {"no challenge left", R"({"challenge": 0})", 5, {}, true, ""},
        {"no will", R"({"challenge": 3})", 0, {"sendRequest_13_8:{}"}, false, ""},
        {"no panel, no will", nullptr, 0, {"sendRequest_13_8:{}"}, false, ""},
        {"fight", R"({"challenge": 3})", 1, {R"(sendRequest_13_3:{"serverid":2,"playerid":77})"}, false, "雷牙"},
    };
    // Both types must act alike in all four cases; only the picture on their button differs.
    for (const char* type : {"attack", "beatback"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(type) + ": " + c.name);
            // A reference to data shared by all the cases, so each turn clears it and then sets
            // its own panel, will and name before the row is made.
            auto& data = *qz::game::handlers::GameHandle::getInstance().data();
            data.clearClintData();
            // The key is spelled this way on purpose of the lookup: it is a plain string, and
            // correcting it here alone would store the panel under another name.
            if (c.panel) store<qz::net::data::arena::ArenaPanel>("AreanPanelData", c.panel);
            data.player->yuanqi = c.will;
            data.curSelectPlayerNamePk.clear();
            auto record = opponent();
            record.set("type", type);
            auto l = list<PkListRender>({record});
            auto& r = row<PkListRender>(*l, 0);
            EXPECT_EQ(pagePart(r.btn()->defaultSkin(), "PkPage"),
                      std::string(type) == "attack" ? "qz_ui_btn_pk_attack" : "qz_ui_btn_pk_reattack");
            startNetworkClient();
            traces.clear();
            tap(*r.btn());
            EXPECT_EQ(requests(), c.sent);
            // The purchase sends nothing, so the indicator is only expected where a request is
            // waiting for its answer.
            if (!c.sent.empty()) {
                EXPECT_TRUE(qz::ui::common::Loading::isLoading());
            }
            EXPECT_EQ(qz::ui::displays::pk::UseItemWindow::window() != nullptr, c.purchase);
            // The fight's result names the opponent challenged; no fight asked, none is chosen.
            EXPECT_EQ(data.curSelectPlayerNamePk, c.opponent);
            // The window is looked up through a static call, so one left open by the first case
            // would be found again in the next, which expects none.
            closePopUps();
            l->removeFromParent(true);
        }
    }
}

TEST_F(ArenaRowsTest, TheTeamButtonAndThePlateNeedAServer)
{
    auto l = list<PkListRender>({opponent(R"({"type": "show"})"), opponent(R"({"type": "show", "serverid": 0})"),
                                 opponent(R"({"type": "lower"})")});
    auto& shown = row<PkListRender>(*l, 0);
    // Remembers how long the log is, so that only lines written after this point are compared.
    std::size_t before = ui->lines().size();
    tap(*shown.btn());
    EXPECT_THAT(logFrom(before), ElementsAre("TeamDataManager.requestShowTeam 2 77"));
    before = ui->lines().size();
    tap(*shown.bg());
    // Only the two ends of the line are checked, because the record printed between them is not
    // what matters here; the match also demands that there is exactly one such line.
    EXPECT_THAT(logged(before, "FriendInviteView"), ElementsAre(::testing::StartsWith("FriendInviteView.new [{")));
    EXPECT_THAT(logged(before, "FriendInviteView"), ElementsAre(::testing::EndsWith("},true]")));
    closePopUps();

    auto& serverless = row<PkListRender>(*l, 1);
    before = ui->lines().size();
    tap(*serverless.btn());
    // Button and plate are both tapped, yet a single notice is expected and nothing else, so one
    // of the two taps stays silent and no window opens.
    tap(*serverless.bg());
    EXPECT_THAT(logFrom(before), ElementsAre("showSystemNotice 该队伍无法查看阵容"));

    auto& lower = row<PkListRender>(*l, 2);
    // This type has no button at all, so code that uses btn() has to allow for null.
    EXPECT_EQ(lower.btn(), nullptr);
    before = ui->lines().size();
    tap(*lower.bg());
    EXPECT_THAT(logged(before, "FriendInviteView"), ::testing::SizeIs(1)) << "the plate's tap only";
    EXPECT_THAT(requests(), IsEmpty());
    closePopUps();
}

TEST_F(ArenaRowsTest, ANewRecordRebuildsTheRowAndTheSameOneChangesNothing)
{
    auto record = opponent();
    auto l = list<PkListRender>({record});
    auto& r = row<PkListRender>(*l, 0);
    // Keeping the old plate and head here holds them alive through the rebuild. Their parents can
    // then still be read, and a new plate can't turn up at the old one's address.
    const auto bg = r.bg();
    const auto head = r.cells().front();
    // The identical record must leave the plate in place, so refreshing a list with unchanged data
    // costs no rebuild.
    r.setData(record);
    EXPECT_EQ(r.bg(), bg);
    // One face instead of two, so a head left over from the old record would show in the count.
    // Level, rank and points aren't overridden and must be filled in again from the new record.
    r.setData(opponent(R"({"name": "影丸", "faces": [52000001]})"));
    EXPECT_NE(r.bg(), bg);
    EXPECT_EQ(bg->parent(), nullptr);
    EXPECT_EQ(head->parent(), nullptr);
    EXPECT_EQ(r.cells().size(), 1u);
    EXPECT_EQ(r.name()->text(), "影丸");
    EXPECT_EQ(r.level()->text(), "33");
    EXPECT_EQ(r.rank()->text(), "12");
    EXPECT_EQ(r.exp()->text(), "+25");
}

} // namespace
} // namespace ui_test

namespace ui_test {
namespace {

TEST_F(ArenaRowsTest, WithoutThePagesAtlasTheRowLaysOutOnThePlatesSize)
{
    // Taken away before the list is made, so the rows are built without the atlas from the start.
    qz::ui::common::ScreenAtlases::inst().set("PkPage", nullptr);
    auto l = list<PkListRender>({opponent(R"({"type": "me", "score": 1})"), opponent()});
    for (int i = 0; i < 2; ++i) {
        auto& r = row<PkListRender>(*l, i);
        EXPECT_EQ(r.bg(), nullptr);
        EXPECT_GT(r.rank()->height(), 0);
        // Only the own row has a score line; for the opponent it is null and there is nothing to
        // measure.
        if (r.scoreLine()) {
            EXPECT_GT(r.scoreLine()->width(), 0);
        }
    }
    step(); // the texts draw
}

} // namespace
} // namespace ui_test
