// The guild donation and finger-guessing screens through the shared picture fixture: the donation
// page before and after the day's donation, the finger-guessing page with an open duel and with the
// tries used up, the throw pop-up, the result pop-up of a win with two prize rows and of a loss,
// and the record pop-up.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qz::common::SwitchConfig;

// The tests add a picture's name to this folder to get the path that they hand to expectScreen.
constexpr const char* kGolden = "tests/qz/ui/displays/family/golden/";

// Each test describes a screen by its code or window name and by the data it opens with, then
// leaves drawing and comparing to expectScreen. No server answer is delivered here; the data is in
// place from the start.
class FamilyCaiQuanPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        // The switch is set in the hook that runs before the start, and TearDown turns it off
        // again because the values are shared by the whole process.
        beforeStart = [] { SwitchConfig::values().openFamily = true; };
    }
    void TearDown() override
    {
        SwitchConfig::values().openFamily = false;
        ScreenPictureTest::TearDown();
    }
    static qz::ui::ScreenData keyed(const char* key, const std::string& json)
    {
        qz::ui::ScreenData data;
        // The key is the name of the message that would bring the same data to an open page, such
        // as familyCaiQuanOpen.
        data.keys = {{key, base::Json::parse(json)}};
        return data;
    }
    static qz::ui::ScreenData args(const std::string& json)
    {
        qz::ui::ScreenData data;
        // The array holds the window's constructor arguments in their order.
        data.args = base::Json::parse(json);
        return data;
    }
    static std::string duel(int count)
    {
        // Only the number of tries varies, so two pictures made from it differ by that alone.
        return R"({"defender": {"server_id": 1, "player_id": 10002, "rank": 2, "level": 33, "name": "小樱", "vip": 3},
                   "attacker": {"server_id": 1, "player_id": 10003, "rank": 4, "level": 30, "name": "鸣人", "vip": 1},
                   "delay": 45, "caiquan_count": )" +
               std::to_string(count) + R"(, "in_progress": 1, "events": [
                   {"memberName": "小樱", "otherName": "鸣人", "type": 7, "value": 0, "seconds": 60},
                   {"memberName": "宇智波佐助", "otherName": "日向雏田", "type": 7, "value": 2, "seconds": 4000}]})";
    }
};

// Three types of event, of which only type 7 has a second name, with ages of under a minute, over
// an hour and over a day.
constexpr const char* kDonationEvents = R"([
    {"memberName": "林风", "type": 1, "value": 100, "seconds": 30},
    {"memberName": "小樱", "type": 2, "value": 300, "seconds": 4000},
    {"memberName": "鸣人", "otherName": "佐助", "type": 7, "value": 0, "seconds": 90000}])";

TEST_F(FamilyCaiQuanPicturesTest, TheDonationPageBeforeAndAfterTheDaysDonation)
{
    expectScreen("0511", keyed("familyJianShe", std::string(R"({"contrib": 0, "events": )") + kDonationEvents + "}"),
                 std::string(kGolden) + "donation_before");
    // Only `contrib` differs from the call before, so the events look the same in both pictures.
    expectScreen("0511", keyed("familyJianShe", std::string(R"({"contrib": 1, "events": )") + kDonationEvents + "}"),
                 std::string(kGolden) + "donation_after");
}

TEST_F(FamilyCaiQuanPicturesTest, TheFingerGuessingPageWithAnOpenDuelAndWithTheTriesUsedUp)
{
    expectScreen("0512", keyed("familyCaiQuanOpen", duel(1)), std::string(kGolden) + "caiquan_duel");
    // Five tries reach the limit, so the used-up text is drawn although the duel still has 45
    // seconds.
    expectScreen("0512", keyed("familyCaiQuanOpen", duel(5)), std::string(kGolden) + "caiquan_used_up");
}

TEST_F(FamilyCaiQuanPicturesTest, TheThrowPopUp)
{
    // The attacker's first throw: attacker is true and the draw flag false.
    expectScreen("FamilyCaiQuanPopWindow", args("[true, false]"), std::string(kGolden) + "caiquan_throw");
}

TEST_F(FamilyCaiQuanPicturesTest, TheResultOfAWinAndOfALoss)
{
    // The arguments are the outcome, the prize rows, the player's own hand, the other hand and the
    // opponent's name. The loss below passes an empty list, so no prize rows are drawn.
    expectScreen("FamilyCaiQuanResultPopWindow",
                 args(R"([1, [{"itemid": 25000121, "quantity": 3}, {"itemid": -2, "quantity": 3000}],
                          "石头", "剪刀", "鸣人"])"),
                 std::string(kGolden) + "caiquan_win");
    expectScreen("FamilyCaiQuanResultPopWindow", args(R"([-1, [], "布", "石头", "小樱"])"),
                 std::string(kGolden) + "caiquan_loss");
}

TEST_F(FamilyCaiQuanPicturesTest, TheRecordPopUp)
{
    // The outer array is the argument list and its one entry is the whole answer. Values 0, 2 and
    // 1 give a draw and both values that read as a win.
    expectScreen("FamilyCaiQuanZhanJiPopWindow", args(R"([{"events": [
                     {"memberName": "小樱", "otherName": "鸣人", "type": 7, "value": 0, "seconds": 60},
                     {"memberName": "宇智波佐助", "otherName": "日向雏田", "type": 7, "value": 2, "seconds": 4000},
                     {"memberName": "林风", "otherName": "小樱", "type": 7, "value": 1, "seconds": 90000}]}])"),
                 std::string(kGolden) + "caiquan_record");
}

} // namespace
