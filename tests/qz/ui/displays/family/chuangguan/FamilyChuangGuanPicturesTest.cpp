// The guild challenge page and its pop-ups through the shared picture fixture: the seven views
// (registration, add bonus, line-up, preparation, fight, prize, the day's result), the
// watch-and-collect pop-up and yesterday's standings.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/common/SwitchConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qz::common::SwitchConfig;

constexpr const char* kGolden = "tests/qz/ui/displays/family/chuangguan/golden/";
constexpr const char* kEvents = R"([{"memberName": "林风", "type": 3, "value": 0, "seconds": 900},
                                    {"memberName": "小樱", "type": 4, "value": 5, "seconds": 30}])";

class FamilyChuangGuanPicturesTest : public screen_test::ScreenPictureTest {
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
    static qz::ui::ScreenData keyed(const char* key, const std::string& json)
    {
        qz::ui::ScreenData data;
        data.keys = {{key, base::Json::parse(json)}};
        return data;
    }
    static qz::ui::ScreenData args(const std::string& json)
    {
        qz::ui::ScreenData data;
        data.args = base::Json::parse(json);
        return data;
    }
    static std::string join(int status, int time)
    {
        return R"({"status": )" + std::to_string(status) + R"(, "time": )" + std::to_string(time) +
               R"(, "attrs": [20, 15, 10, 10], "events": )" + kEvents + "}";
    }
    static std::string prize(int gained)
    {
        return R"({"round": 7, "prizeGained": )" + std::to_string(gained) + R"(, "time": 0, "events": )" + kEvents +
               "}";
    }
};

TEST_F(FamilyChuangGuanPicturesTest, TheSevenViews)
{
    const std::string golden(kGolden);
    expectScreen("0513", keyed("familyChuangGuanOpen", join(0, 0)), golden + "registration");
    expectScreen(
        "0513",
        keyed("familyAddBuffView", std::string(R"({"hp": 3, "atk": 2, "def": 1, "mp": 0, "events": )") + kEvents + "}"),
        golden + "add_bonus");
    expectScreen("0513", keyed("familyChuangGuanOpen", join(2, 0)), golden + "line_up");
    expectScreen("0513", keyed("familyChuangGuanOpen", join(3, 3725)), golden + "preparation");
    expectScreen("0513", keyed("familyChuangGuanOpen", join(4, 0)), golden + "fight");
    expectScreen("0513", keyed("familyGuanZhanOrLingJiangView", prize(0)), golden + "prize");
    expectScreen("0513", keyed("familyGuanZhanOrLingJiangView", prize(1)), golden + "result");
}

TEST_F(FamilyChuangGuanPicturesTest, TheWatchAndCollectPopUpAndYesterdaysStandings)
{
    const std::string golden(kGolden);
    expectScreen("FamilyGuanZhanAndLingJiangPopWindow",
                 args(R"([{"total": 5, "gain": 2, "yinbi": 30000, "itemCount": 3}])"), golden + "watch_and_collect");
    expectScreen("FamilyZhanKuangPopWindow", args(R"([1, {"myrank": 2, "myround": 7,
        "top": [{"bangName": "砂隐忍者村第一家族", "level": 2, "rank": 1, "round": 9, "ling": 40},
                {"bangName": "木叶", "level": 3, "rank": 2, "round": 7, "ling": 55},
                {"bangName": "雾隐", "level": 1, "rank": 5, "round": 3, "ling": 12}],
        "mybang": {"historyRound": 11, "hp": 20, "atk": 15, "def": 10, "mp": 10,
                   "joiners": [{"name": "宇智波佐助的影分身", "level": 35, "ling": 5}, {"name": "小樱", "level": 33, "ling": 3}]}}])"),
                 golden + "standings_yesterday");
}

} // namespace
