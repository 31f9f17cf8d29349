// The golden pictures of the catalogue's level-up, feature tip, web page, help, challenge-limit,
// lucky-cat, random-event (a soul and a guidance) and automatic-battle pop-ups through the shared
// fixture, each made by name with its opener's arguments over the content build's tables.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/common/Constants.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/golden/catalogue_";

class PopCataloguePicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [] { qz::common::Constants::RatioDPI = 1; }; // a 326-dpi device, as the game sets it
    }
    void expectPopUp(const char* name, const char* args, const char* golden)
    {
        SCOPED_TRACE(name);
        qz::ui::ScreenData data;
        if (args) data = qz::ui::ScreenData::fromJson(base::Json::parse(args));
        expectScreen(name, data, std::string(GOLDEN) + golden);
    }
};

TEST_F(PopCataloguePicturesTest, TheLevelUpAndAFeatureTip)
{
    expectPopUp("LevelUpWindow", "[8]", "levelup");
    expectPopUp("NewFunctionTipPop_XinFa", nullptr, "tip_xinfa");
}

TEST_F(PopCataloguePicturesTest, TheWebPageFrame)
{
    expectPopUp("URLPopWindow", R"(["http://127.0.0.1/notice.html"])", "web_page");
}

TEST_F(PopCataloguePicturesTest, TheHelpTheChallengeLimitAndTheLuckyCat)
{
    expectPopUp("RongHeHelpWindow", "[true]", "ronghe_help");
    expectPopUp("QuestTimePopWindow", R"([{"challengeTimes": 5, "refreshCount": 1, "chapter": 1, "id": 3}])",
                "quest_time");
    expectPopUp("ZhaoCaiResultWindow", R"([{"cost": 100, "ybCount": 150}])", "zhaocai_result");
}

TEST_F(PopCataloguePicturesTest, BothRandomEvents)
{
    expectPopUp("RandomResPopWindow", R"([{"type": 2, "id": 11000123, "num": 1}])", "random_soul");
    expectPopUp("RandomResPopWindow", R"([{"type": 1, "id": 1, "num": 1}])", "random_guidance");
}

TEST_F(PopCataloguePicturesTest, TheAutomaticBattleRules)
{
    expectPopUp("KouYeWindow", "[false, 0, null]", "kouye");
}

} // namespace
