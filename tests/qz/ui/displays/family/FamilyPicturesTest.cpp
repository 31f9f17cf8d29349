// The guild pages through the shared picture fixture: the create-or-join view, the home of a
// leader with 14 events (the challenge switch on), the home with the default notice and no events,
// both guild pop-ups of the home, the join page with a strip open, the ranking and the guild
// information pop-up.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/displays/family/FamilyJoinCell.h"
#include "qz/ui/displays/family/FamilyJoinPage.h"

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

} // namespace
