// The skill detail pop-up's and the fragment pop-up's golden pictures through the shared fixture
// (golden/*.png): the bag's panel with three seals, the accepted prize (mode 100), a member's own
// skill with its seclusion line (mode 101, no seal area), another player's skill (no buttons), and
// the fragment pop-up with three kinds in a row and five in rows of three.
#include "qz/ui/ContentAtlases.h"
#include "support/ScreenPictures.h"

#include "base/Json.h"

#include <gtest/gtest.h>

namespace {

const char* const kSkill = R"({"itemid": 21030001, "level": 3, "uid": "s1", "teamMember": 1, "memberPos": 0,
    "shenjia": 880, "tuoBen": [{"pos": 0, "id": 28030001}, {"pos": 2, "id": 28030006}, {"pos": 3, "id": 28030008}]})";

class SkillPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        // The skills' per-id pictures beside the interface content.
        beforeStart = [this] { ui_test::putContentPictures(tmp / "storage"); };
    }
    static qz::ui::ScreenData popUp(base::Value args)
    {
        qz::ui::ScreenData data;
        data.args = std::move(args);
        return data;
    }
    void settlePictures() { run(20); }
    void expectPanel(const base::Value& args, const std::string& golden)
    {
        expectScreen("SkillInfoPanel", popUp(args), "tests/qz/ui/displays/skill/golden/" + golden, {},
                     [&] { settlePictures(); });
    }
};

TEST_F(SkillPicturesTest, TheBagsPanelWithThreeSeals)
{
    expectPanel(base::Value::array({base::Json::parse(kSkill), 0, "忍术信息", nullptr, true, true}), "skill_info_bag");
}

TEST_F(SkillPicturesTest, AnAcceptedPrize)
{
    expectPanel(base::Value::array(
                    {base::Json::parse(R"({"itemid": 21030002, "level": 1})"), 100, "意外收获", nullptr, true, true}),
                "skill_info_accept");
}

TEST_F(SkillPicturesTest, AMembersOwnSkillWithItsSeclusionLine)
{
    expectPanel(base::Value::array({base::Json::parse(kSkill), 101, "忍术信息",
                                    base::Json::parse(R"({"biguan_level": 3, "biguan": {"attrType": "HP", "base": 10,
                                        "inc": 2.5}})"),
                                    true, false}),
                "skill_info_member");
}

TEST_F(SkillPicturesTest, AnotherPlayersSkill)
{
    expectPanel(base::Value::array({base::Json::parse(kSkill), 1, "忍术信息", nullptr, false, true}),
                "skill_info_other");
}

TEST_F(SkillPicturesTest, TheFragmentsOfThreeKinds)
{
    expectScreen("SkillInfoPanel2",
                 popUp(base::Value::array({base::Json::parse(R"({"itemid": 21030001, "level": 1})"), 0, "残卷信息",
                                           base::Json::parse(R"({"skillId": 21030001, "canjuanType": 3, "canjuans": [
                                               {"id": 12130001, "count": 2}, {"id": 12330001, "count": 1}]})")})),
                 "tests/qz/ui/displays/skill/golden/skill_fragments_3", {}, [&] { settlePictures(); });
}

TEST_F(SkillPicturesTest, TheFragmentsOfFiveKinds)
{
    expectScreen("SkillInfoPanel2",
                 popUp(base::Value::array({base::Json::parse(R"({"itemid": 21030002, "level": 1})"), 0, "残卷信息",
                                           base::Json::parse(R"({"skillId": 21030002, "canjuanType": 5, "canjuans": [
                                               {"id": 12130002, "count": 1}, {"id": 12230002, "count": 3},
                                               {"id": 12330002, "count": 1}, {"id": 12430002, "count": 2},
                                               {"id": 12530002, "count": 1}]})")})),
                 "tests/qz/ui/displays/skill/golden/skill_fragments_5", {}, [&] { settlePictures(); });
}

} // namespace
