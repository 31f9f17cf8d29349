// The guild pages through the shared picture fixture: the create-or-join view, the home of a
// leader with 14 events (the challenge switch on), the home with the default notice and no events,
// both guild pop-ups of the home, the join page with a strip open, the ranking, the guild
// information pop-up, the member list as leader and as ordinary member, the appointment pop-up and
// the applications as leader and as elite.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyJoinCell.h"
#include "qz/ui/displays/family/FamilyJoinPage.h"
#include "qz/ui/displays/family/FamilyMemberCell.h"
#include "qz/ui/displays/family/FamilyMemberPage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qz::common::SwitchConfig;

class FamilyPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [] {
            SwitchConfig::values().openFamily = true;
            SwitchConfig::values().openFamilyChuangGuan = true;
        };
    }
    void TearDown() override
    {
        SwitchConfig::values().openFamily = false;
        SwitchConfig::values().openFamilyChuangGuan = false;
        ScreenPictureTest::TearDown();
    }
    // The open reply: a guild with `events` events of every kind.
    static qz::ui::ScreenData guild(int id, const std::string& notice, int events)
    {
        std::string list;
        const char* names[] = {"林风", "小樱", "鸣人", "卡卡西"};
        for (int i = 0; i < events; ++i) {
            list += std::string(i ? "," : "") + R"({"memberName": ")" + names[i % 4] +
                    R"(", "otherName": "佐助", "type": )" + std::to_string(1 + i % 8) + R"(, "value": )" +
                    std::to_string(1 + i) + R"(, "seconds": )" + std::to_string(i * 5000) + "}";
        }
        qz::ui::ScreenData data;
        data.keys = {{"familyopen", base::Json::parse(R"({"banghui_id": )" + std::to_string(id) +
                                                      R"(, "level": 3, "exp": 1250, "name": "木叶", "memberCount": 12,
                                                      "notice": ")" +
                                                      notice + R"(", "myrank": 1, "events": [)" + list + "]}")}};
        return data;
    }
    // The join page over the ranking with the strip of row `row` open.
    void expectJoinStrip(std::size_t row, const std::string& golden)
    {
        using qz::ui::displays::family::FamilyJoinPage;
        expectScreen("0507", ranking(), "tests/qz/ui/displays/family/golden/" + golden, {}, [this, row] {
            std::shared_ptr<FamilyJoinPage> page;
            const auto& pages = *root().pageBoard();
            for (int i = 0; i < pages.numChildren() && !page; ++i)
                page = std::dynamic_pointer_cast<FamilyJoinPage>(pages.pageAt(i));
            ASSERT_TRUE(page);
            ASSERT_EQ(page->cells().size(), 4u);
            page->cells()[row]->showbtn();
            page->updateFamilyList();
            run();
        });
    }
    // The page of type Page on the page board.
    template <class Page>
    static std::shared_ptr<Page> shown()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto page = std::dynamic_pointer_cast<Page>(pages.pageAt(i))) return page;
        }
        return nullptr;
    }
    // The viewer (server 1, player 10001) of post `myRank`; `key` delivered again with `data`
    // as that viewer sees it.
    void viewAs(int myRank, const char* key, const qz::ui::ScreenData& data)
    {
        handle().data()->serverId = 1;
        handle().data()->playerId = 10001;
        qz::ui::data::manager<qz::ui::displays::family::FamilyDataManager>()->myRank = myRank;
        handle().sendDataToUI(key, data.keys.front().second);
        run();
    }
    // "0510" for the viewer of post `myRank` (the stand-in's guild, the viewer its leader unless
    // `viewerPost` says otherwise) with the strip of row `row` open.
    void expectMembers(int myRank, int viewerPost, std::size_t row, const std::string& golden)
    {
        using qz::ui::displays::family::FamilyMemberPage;
        const auto data = members(viewerPost);
        expectScreen("0510", data, "tests/qz/ui/displays/family/golden/" + golden, {}, [this, myRank, row, data] {
            viewAs(myRank, "familyMember", data);
            const auto page = shown<FamilyMemberPage>();
            ASSERT_TRUE(page);
            ASSERT_EQ(page->cells().size(), 6u);
            page->cells()[row]->showbtn();
            page->updateMemberList();
            run();
        });
    }
    // The stand-in's guild: a deputy, the viewer, an ordinary member of another server, an elite,
    // a trainee with a name of five characters and another server's member with the viewer's
    // player id.
    static qz::ui::ScreenData members(int viewerPost)
    {
        qz::ui::ScreenData data;
        data.keys = {
            {"familyMember",
             base::Json::parse(R"({"myrank": )" + std::to_string(viewerPost) + R"(, "members": [
            {"server_id": 1, "player_id": 10002, "name": "小樱", "rank": 2, "level": 33, "arena_rank": 40, "total_contrib": 3100},
            {"server_id": 1, "player_id": 10001, "name": "林风", "rank": )" +
                               std::to_string(viewerPost) + R"(, "level": 35, "arena_rank": 12, "total_contrib": 5200},
            {"server_id": 2, "player_id": 20005, "name": "鹿丸", "rank": 4, "level": 30, "arena_rank": 0, "total_contrib": 800},
            {"server_id": 1, "player_id": 10003, "name": "日向宁次", "rank": 3, "level": 34, "arena_rank": 25, "total_contrib": 2600},
            {"server_id": 1, "player_id": 10004, "name": "猿飞木叶丸", "rank": 0, "level": 18, "arena_rank": 0, "total_contrib": 0},
            {"server_id": 3, "player_id": 10001, "name": "宇智波佐助", "rank": 4, "level": 36, "arena_rank": 9, "total_contrib": 1500}]})")}};
        return data;
    }
    // The stand-in's five applicants.
    static qz::ui::ScreenData applicants()
    {
        qz::ui::ScreenData data;
        data.keys = {{"familyGuanli", base::Json::parse(R"({"myrank": 1, "members": [
            {"server_id": 3, "player_id": 30007, "name": "雏田", "level": 28, "arena_rank": 156},
            {"server_id": 2, "player_id": 20011, "name": "犬冢牙", "level": 31, "arena_rank": 42},
            {"server_id": 1, "player_id": 10021, "name": "油女志乃", "level": 25, "arena_rank": 310},
            {"server_id": 4, "player_id": 40002, "name": "天天", "level": 33, "arena_rank": 8},
            {"server_id": 2, "player_id": 20019, "name": "宇智波止水君", "level": 30, "arena_rank": 77}]})")}};
        return data;
    }
    void expectApplications(int myRank, const std::string& golden)
    {
        const auto data = applicants();
        expectScreen("0508", data, "tests/qz/ui/displays/family/golden/" + golden, {},
                     [this, myRank, data] { viewAs(myRank, "familyGuanli", data); });
    }
    // The stand-in's ranking: the own guild, then four ranked guilds (one applied to, one whose
    // line-up cannot be seen, the own guild again, one with a leader name of six characters).
    static qz::ui::ScreenData ranking()
    {
        qz::ui::ScreenData data;
        data.keys = {{"familyRankList", base::Json::parse(R"({"banghuis": [
            {"banghui_id": 7, "leader_server_id": 1, "rank": 3, "level": 3, "name": "木叶", "leader_name": "林风", "memberCount": 12},
            {"banghui_id": 9, "leader_server_id": 2, "rank": 1, "level": 5, "name": "砂隐", "leader_name": "我爱罗", "memberCount": 28, "applied": 1},
            {"banghui_id": 11, "leader_server_id": 0, "rank": 2, "level": 4, "name": "雾隐", "leader_name": "鬼灯水月", "memberCount": 21},
            {"banghui_id": 7, "leader_server_id": 1, "rank": 3, "level": 3, "name": "木叶", "leader_name": "林风", "memberCount": 12},
            {"banghui_id": 15, "leader_server_id": 3, "rank": 4, "level": 2, "name": "云隐", "leader_name": "旗木卡卡西君", "memberCount": 9}]})")}};
        return data;
    }
};

TEST_F(FamilyPicturesTest, CreateOrJoin)
{
    expectScreen("0506", guild(0, "", 0), "tests/qz/ui/displays/family/golden/create_or_join");
}

TEST_F(FamilyPicturesTest, TheLeadersHomeWithFourteenEvents)
{
    expectScreen("0506", guild(7, "每天记得建设，周末一起闯关！", 14),
                 "tests/qz/ui/displays/family/golden/home_leader");
}

TEST_F(FamilyPicturesTest, TheHomeWithTheDefaultNotice)
{
    expectScreen("0506", guild(7, "", 0), "tests/qz/ui/displays/family/golden/home_default_notice");
}

TEST_F(FamilyPicturesTest, TheCreationPopUp)
{
    expectScreen("FamilyCreatePopWindow", {}, "tests/qz/ui/displays/family/golden/create_popup");
}

TEST_F(FamilyPicturesTest, TheNoticeEditor)
{
    expectScreen("FamilyModifyNoticePopWindow", {}, "tests/qz/ui/displays/family/golden/notice_editor");
}

TEST_F(FamilyPicturesTest, TheJoinPageWithAStripOpen)
{
    expectJoinStrip(0, "join_strip");      // 砂隐, applied to: join shows cancel
    expectJoinStrip(1, "join_strip_join"); // 雾隐, not applied to: join
}

TEST_F(FamilyPicturesTest, TheRanking)
{
    expectScreen("0509", ranking(), "tests/qz/ui/displays/family/golden/ranking");
}

TEST_F(FamilyPicturesTest, TheGuildInformationPopUp)
{
    qz::ui::ScreenData data;
    data.args = base::Json::parse(R"([{"banghui": {"banghui_id": 9, "leader_server_id": 2, "leader_player_id": 20031,
        "level": 2, "name": "砂隐", "memberCount": 8, "notice": "沙漠之中，风沙为伴。每周六晚上八点家族闯关！"},
        "members": [{"name": "我爱罗", "rank": 1, "level": 38, "arena_rank": 3},
                    {"name": "手鞠", "rank": 2, "level": 36, "arena_rank": 15},
                    {"name": "勘九郎", "rank": 4, "level": 35, "arena_rank": 27}]}])");
    expectScreen("FamilyInfoPopWindow", data, "tests/qz/ui/displays/family/golden/info_popup");
}

TEST_F(FamilyPicturesTest, TheMembersAsLeaderWithADeputysStripOpen)
{
    expectMembers(1, 1, 1, "members_leader"); // 小樱, the deputy: all five actions
}

TEST_F(FamilyPicturesTest, TheMembersAsOrdinaryMemberWithTheOwnStripOpen)
{
    expectMembers(4, 4, 0, "members_ordinary"); // the viewer's own row: leave
}

TEST_F(FamilyPicturesTest, TheAppointmentPopUp)
{
    qz::ui::ScreenData data;
    data.args = base::Json::parse(R"(["宇智波佐助", 3, 10001])");
    expectScreen("FamilyRenMingPopWindow", data, "tests/qz/ui/displays/family/golden/appoint_popup");
}

TEST_F(FamilyPicturesTest, TheApplicationsAsLeaderAndAsElite)
{
    expectApplications(1, "applications_leader");
    expectApplications(3, "applications_elite");
}

} // namespace
